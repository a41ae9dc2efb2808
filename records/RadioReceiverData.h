#pragma once

#include "records/RadioTransmitterData.h"

// The record of one HLAobjectRoot.EmbeddedSystem.RadioReceiver instance. The federate's store keys it by
// instance handle; it holds none itself. Sixty-second span update rates; one sample is enough for the updates
// rate.
struct RadioReceiverData : public SixtySecondSpanFrame<1>
{
    RadioReceiverData();
    ~RadioReceiverData() override;

    // "Unknown" for every index.
    std::string attributeName(std::size_t index) const override;
    // className as stored, also when empty.
    std::string objectTypeName() const override;

    EntityIdentifier entityIdentifier;
    std::string hostObjectIdentifier; // instance name of the host object
    float relativePosition[3] = {0.0f, 0.0f, 0.0f}; // metres
    std::uint16_t radioIndex = 0;
    float receivedPower = 0.0f; // dBm
    std::string receivedTransmitterIdentifier; // instance name of the transmitter
    std::uint16_t receiverOperationalStatus = 0;

    std::string formatEntityIdentifier() const;
    std::string formatHostObjectIdentifier() const;
    std::string formatRelativePosition() const;
    std::string formatRadioIndex() const;
    std::string formatReceivedPower() const;
    std::string formatReceiverOperationalStatus() const;
};
