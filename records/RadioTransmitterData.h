#pragma once

#include "decoding/HlaReaders.h"
#include "records/RecordFrame.h"

#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"

#include <cstdint>
#include <string>
#include <vector>

// The published RadioTypeStruct (8 bytes): kind, domain, country (uint16), category, nomenclature version,
// nomenclature (uint16). The first five bytes match an entity type; the last three do not.
struct RadioType
{
    std::uint8_t kind = 0;
    std::uint8_t domain = 0;
    std::uint16_t country = 0;
    std::uint8_t category = 0;
    std::uint8_t nomenclatureVersion = 0;
    std::uint16_t nomenclature = 0;
};

struct ModulationType
{
    std::uint16_t major = 0; // modulationMajorName
    std::uint16_t detail = 0;
};

// Code-to-text tables of the radio attributes: a code outside a table gives "Unknown (<code>)", except the
// major modulation, which gives "Unknown".
std::string cryptoSystemName(std::uint16_t code);
std::string cryptoModeName(std::uint32_t code);
std::string radioInputSourceName(std::uint8_t code);
std::string modulationSystemName(std::uint16_t code);
std::string modulationMajorName(std::uint16_t code);
std::string transmitterOperationalStatusName(std::uint8_t code);
std::string receiverOperationalStatusName(std::uint16_t code);
// "Amplitude", or "Amplitude (Detail: 7)" when the detail is not 0.
std::string formatModulationTypeDetail(const ModulationType& modulationType);

// Texts that the transmitter and the receiver show alike for their EmbeddedSystem attributes.
namespace radio {

// "site.application.entity", or "Not Available" when all three are 0.
std::string entityIdentifierText(const EntityIdentifier& id);
// The host's instance name, or "Not Attached".
std::string hostText(const std::string& host);
// "(x, y, z)" with six decimals, or "Not Available" when all three are 0.
std::string relativePositionText(const float position[3]);
// "12.50 dBm", or "Not Available" for exactly 0.
std::string powerText(float dBm);

} // namespace radio

// The record of one HLAobjectRoot.EmbeddedSystem.RadioTransmitter instance. The federate's store keys it by
// instance handle; it holds none itself. Sixty-second span update rates; one sample is enough for the updates
// rate.
struct RadioTransmitterData : public SixtySecondSpanFrame<1>
{
    RadioTransmitterData();
    ~RadioTransmitterData() override;

    std::string attributeName(std::size_t index) const override;
    std::string objectTypeName() const override;

    EntityIdentifier entityIdentifier;
    std::string hostObjectIdentifier; // instance name of the host object
    float relativePosition[3] = {0.0f, 0.0f, 0.0f}; // metres
    std::vector<std::vector<std::uint8_t>> antennaPatterns; // at most one unparsed blob
    std::uint32_t cryptographicMode = 0;
    std::uint16_t cryptoSystem = 0;
    std::uint16_t encryptionKeyIdentifier = 0;
    std::uint64_t frequency = 0;     // hertz
    float frequencyBandwidth = 0.0f; // hertz
    std::uint16_t radioIndex = 0;
    std::uint8_t radioInputSource = 0;
    RadioType radioSystemType;
    std::uint16_t modulationSystemType = 0;
    ModulationType modulationType;
    std::vector<std::uint8_t> spreadSpectrum; // raw variant record
    std::uint64_t streamTag = 0;
    bool timeHopInUse = false;
    std::uint8_t transmitterOperationalStatus = 0;
    float transmittedPower = 0.0f; // dBm
    WorldLocation worldLocation;   // geocentric metres

    // uint32 element count (not used further), then the rest of the value kept as one blob. False, field
    // untouched, under 4 bytes.
    static bool decodeAntennaPatterns(const rti1516e::VariableLengthData& value,
                                      std::vector<std::vector<std::uint8_t>>& target);
    // The RFModulationType variant: uint16 major, uint16 detail. Majors Other (0) and CPSM (7) carry no detail
    // and arrive as the 2-byte major alone (detail 0); any other value needs 4 bytes.
    static bool decodeModulationType(const rti1516e::VariableLengthData& value, ModulationType& target);
    // The 8-byte RadioTypeStruct; false, field untouched, under 8 bytes.
    static bool decodeRadioType(const rti1516e::VariableLengthData& value, RadioType& target);
    // Three float32; also the receiver's.
    static bool decodeRelativePosition(const rti1516e::VariableLengthData& value, float target[3]);
    // A copy of every byte; false, field untouched, for an empty value.
    static bool decodeSpreadSpectrum(const rti1516e::VariableLengthData& value, std::vector<std::uint8_t>& target);

    std::string formatEntityIdentifier() const;
    std::string formatHostObjectIdentifier() const;
    std::string formatRelativePosition() const;
    std::string formatAntennaPatternData() const;
    std::string formatCryptographicMode() const;
    std::string formatCryptoSystem() const;
    std::string formatEncryptionKeyIdentifier() const;
    std::string formatFrequency() const;          // "30.000 MHz"
    std::string formatFrequencyBandwidth() const; // "25.000 kHz"
    std::string formatRadioIndex() const;
    std::string formatRadioInputSource() const;
    std::string formatRadioSystemType() const; // "kind.domain.country.category.version.nomenclature"
    std::string formatModulationSystemType() const;
    std::string formatModulationType() const;
    std::string formatSpreadSpectrum() const;
    std::string formatStreamTag() const; // "0x000000000000001A"
    std::string formatTimeHopInUse() const;
    std::string formatTransmitterOperationalStatus() const;
    std::string formatTransmittedPower() const;
    std::string formatWorldLocation() const; // "Not Set" when all three are 0
};
