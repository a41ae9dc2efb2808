/*
 * Looks up the attribute handles of the RadioTransmitter and RadioReceiver classes, then
 * subscribes to both through the declaration helpers. Each look-up table pairs a FOM attribute
 * name with the member that receives its handle and a flag that chooses how success is logged. The
 * subscribe step reads those same members, so it is meant to run after the look-up. Both methods
 * return at once when there is no RTI ambassador.
 */
#include "federate/HlaFederate.h"

#include "federate/DeclarationSteps.h"

using declaration::AttributeLookup;
using declaration::OnSuccess;

// Transmitter and receiver each keep their own handles of the three attributes they inherit from
// EmbeddedSystem; only those three log the handle's text. Both classes are asked whatever their class handle
// holds.
void HlaFederate::acquireRadioAttributeHandles()
{
    // Without an ambassador nothing is looked up, and every handle member keeps its prior value.
    if (!m_rtiAmbassador)
        return;
    // Local arrays rebuilt on each call, because the rows hold addresses of this object's members
    // rather than member pointers.
    const AttributeLookup transmitter[] = {
        {"EntityIdentifier", &m_radioTransmitterEntityIdentifierHandle, OnSuccess::WithHandle},
        {"HostObjectIdentifier", &m_radioTransmitterHostObjectIdentifierHandle, OnSuccess::WithHandle},
        {"RelativePosition", &m_radioTransmitterRelativePositionHandle, OnSuccess::WithHandle},
        {"AntennaPatternData", &m_radioTransmitterAntennaPatternDataHandle, OnSuccess::Plain},
        {"CryptographicMode", &m_radioTransmitterCryptographicModeHandle, OnSuccess::Plain},
        {"CryptoSystem", &m_radioTransmitterCryptoSystemHandle, OnSuccess::Plain},
        {"EncryptionKeyIdentifier", &m_radioTransmitterEncryptionKeyIdentifierHandle, OnSuccess::Plain},
        {"Frequency", &m_radioTransmitterFrequencyHandle, OnSuccess::Plain},
        {"FrequencyBandwidth", &m_radioTransmitterFrequencyBandwidthHandle, OnSuccess::Plain},
        {"RadioIndex", &m_radioTransmitterRadioIndexHandle, OnSuccess::Plain},
        {"RadioInputSource", &m_radioTransmitterRadioInputSourceHandle, OnSuccess::Plain},
        {"RadioSystemType", &m_radioTransmitterRadioSystemTypeHandle, OnSuccess::Plain},
        {"TransmitterOperationalStatus", &m_radioTransmitterTransmitterOperationalStatusHandle, OnSuccess::Plain},
        {"RFModulationSystemType", &m_radioTransmitterRFModulationSystemTypeHandle, OnSuccess::Plain},
        {"RFModulationType", &m_radioTransmitterRFModulationTypeHandle, OnSuccess::Plain},
        {"SpreadSpectrum", &m_radioTransmitterSpreadSpectrumHandle, OnSuccess::Plain},
        {"StreamTag", &m_radioTransmitterStreamTagHandle, OnSuccess::Plain},
        {"TimeHopInUse", &m_radioTransmitterTimeHopInUseHandle, OnSuccess::Plain},
        {"TransmittedPower", &m_radioTransmitterTransmittedPowerHandle, OnSuccess::Plain},
        {"WorldLocation", &m_radioTransmitterWorldLocationHandle, OnSuccess::Plain},
    };
    // Seven rows: the three EmbeddedSystem attributes, then four that only the receiver has.
    const AttributeLookup receiver[] = {
        {"EntityIdentifier", &m_radioReceiverEntityIdentifierHandle, OnSuccess::WithHandle},
        {"HostObjectIdentifier", &m_radioReceiverHostObjectIdentifierHandle, OnSuccess::WithHandle},
        {"RelativePosition", &m_radioReceiverRelativePositionHandle, OnSuccess::WithHandle},
        {"RadioIndex", &m_radioReceiverRadioIndexHandle, OnSuccess::Plain},
        {"ReceivedPower", &m_radioReceiverReceivedPowerHandle, OnSuccess::Plain},
        {"ReceivedTransmitterIdentifier", &m_radioReceiverReceivedTransmitterIdentifierHandle, OnSuccess::Plain},
        {"ReceiverOperationalStatus", &m_radioReceiverReceiverOperationalStatusHandle, OnSuccess::Plain},
    };
    // The string is the class word for the helper's log lines.
    declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_radioTransmitterClassHandle, "RadioTransmitter",
                                  transmitter);
    declaration::lookUpAttributes(*this, *m_rtiAmbassador, m_radioReceiverClassHandle, "RadioReceiver", receiver);
}

void HlaFederate::subscribeRadios()
{
    if (!m_rtiAmbassador)
        return;
    // Unlike the look-up, subscription requires a valid class handle. A class the RTI never
    // resolved is skipped with no failure line.
    if (m_radioTransmitterClassHandle.isValid())
        declaration::subscribeValid(
            *this, *m_rtiAmbassador, m_radioTransmitterClassHandle,
            {m_radioTransmitterEntityIdentifierHandle, m_radioTransmitterHostObjectIdentifierHandle,
             m_radioTransmitterRelativePositionHandle, m_radioTransmitterAntennaPatternDataHandle,
             m_radioTransmitterCryptographicModeHandle, m_radioTransmitterCryptoSystemHandle,
             m_radioTransmitterEncryptionKeyIdentifierHandle, m_radioTransmitterFrequencyHandle,
             m_radioTransmitterFrequencyBandwidthHandle, m_radioTransmitterRadioIndexHandle,
             m_radioTransmitterRadioInputSourceHandle, m_radioTransmitterRadioSystemTypeHandle,
             m_radioTransmitterTransmitterOperationalStatusHandle, m_radioTransmitterRFModulationSystemTypeHandle,
             m_radioTransmitterRFModulationTypeHandle, m_radioTransmitterSpreadSpectrumHandle,
             m_radioTransmitterStreamTagHandle, m_radioTransmitterTimeHopInUseHandle,
             m_radioTransmitterTransmittedPowerHandle, m_radioTransmitterWorldLocationHandle},
            "Successfully subscribed to RadioTransmitter attributes with handle count: ",
            "Failed to subscribe to RadioTransmitter attributes: %1");
    // Checked on its own, so an invalid transmitter class does not keep the receiver from being
    // subscribed.
    if (m_radioReceiverClassHandle.isValid())
        declaration::subscribeValid(
            *this, *m_rtiAmbassador, m_radioReceiverClassHandle,
            {m_radioReceiverEntityIdentifierHandle, m_radioReceiverHostObjectIdentifierHandle,
             m_radioReceiverRelativePositionHandle, m_radioReceiverRadioIndexHandle,
             m_radioReceiverReceivedPowerHandle, m_radioReceiverReceivedTransmitterIdentifierHandle,
             m_radioReceiverReceiverOperationalStatusHandle},
            "Successfully subscribed to RadioReceiver attributes with handle count: ",
            "Failed to subscribe to RadioReceiver attributes: %1");
}
