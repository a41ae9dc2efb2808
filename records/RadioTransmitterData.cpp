/*
 * Decodes the big-endian wire values of the radio transmitter's attributes into record fields and
 * turns those fields into display texts. Each static decoder takes one attribute value and checks
 * its length before writing, so a false return leaves the old field value in place. The radio
 * helpers hold the "Not Available" and "Not Attached" rules that the receiver reuses, and most
 * format methods treat a zero or empty field as unset.
 */
#include "records/RadioTransmitterData.h"

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"

#include <cinttypes>
#include <cstdio>

namespace radio {

std::string entityIdentifierText(const EntityIdentifier& id)
{
    // Only all three parts at 0 count as no identifier; 0.0.5 is still printed in full.
    if (id.site == 0 && id.application == 0 && id.entity == 0)
        return "Not Available";
    return formatEntityIdentifier(id);
}

std::string hostText(const std::string& host)
{
    return host.empty() ? std::string("Not Attached") : host;
}

std::string relativePositionText(const float position[3])
{
    // An exact origin counts as unset, so a radio at (0, 0, 0) from its host reads "Not
    // Available".
    if (position[0] == 0.0f && position[1] == 0.0f && position[2] == 0.0f)
        return "Not Available";
    return formatFloatVector3(position);
}

std::string powerText(float dBm)
{
    // Only exactly 0.0 counts as unset; -3.5 reads "-3.50 dBm".
    return dBm == 0.0f ? std::string("Not Available") : fixedText(dBm, 2) + " dBm";
}

} // namespace radio

RadioTransmitterData::RadioTransmitterData() = default;

RadioTransmitterData::~RadioTransmitterData() = default;

std::string RadioTransmitterData::attributeName(std::size_t index) const
{
    return "RadioTransmitterAttribute_" + std::to_string(index);
}

std::string RadioTransmitterData::objectTypeName() const
{
    return className.empty() ? std::string("RadioTransmitter") : className;
}

bool RadioTransmitterData::decodeAntennaPatterns(const rti1516e::VariableLengthData& value,
                                                 std::vector<std::vector<std::uint8_t>>& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    // Returning before the clear keeps the previous blob when the value is too short to hold the
    // count word.
    if (bytes.size < 4)
        return false;
    // The announced count is not trusted: whatever follows it is kept whole.
    target.clear();
    // A value of exactly 4 bytes leaves the list empty, which formatAntennaPatternData shows as
    // "Not Available".
    if (bytes.size > 4)
        target.emplace_back(bytes.data + 4, bytes.data + bytes.size);
    return true;
}

bool RadioTransmitterData::decodeModulationType(const rti1516e::VariableLengthData& value, ModulationType& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size == 2) {
        const std::uint16_t major = zexbytes::loadBE16(bytes.data);
        // A 2-byte value with any other major, such as 00 05, returns false and leaves target
        // untouched.
        if (major != 0 && major != 7)
            return false;
        target = {major, 0};
        return true;
    }
    // One or three bytes fail. From four bytes on, the first two are the major and the next two
    // the detail; any further bytes are ignored.
    if (bytes.size < 4)
        return false;
    target.major = zexbytes::loadBE16(bytes.data);
    target.detail = zexbytes::loadBE16(bytes.data + 2);
    return true;
}

bool RadioTransmitterData::decodeRadioType(const rti1516e::VariableLengthData& value, RadioType& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size < 8)
        return false;
    const std::uint8_t* p = bytes.data;
    // Bytes 0, 1, 4 and 5 are single fields, and bytes 2-3 and 6-7 are big-endian uint16, in
    // RadioType's member order. Bytes past 8 are ignored.
    target = {p[0], p[1], zexbytes::loadBE16(p + 2), p[4], p[5], zexbytes::loadBE16(p + 6)};
    return true;
}

bool RadioTransmitterData::decodeRelativePosition(const rti1516e::VariableLengthData& value, float target[3])
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size < 12)
        return false;
    for (int i = 0; i < 3; ++i)
        target[i] = zexbytes::bitsToFloat(zexbytes::loadBE32(bytes.data + 4 * i));
    return true;
}

bool RadioTransmitterData::decodeSpreadSpectrum(const rti1516e::VariableLengthData& value,
                                                std::vector<std::uint8_t>& target)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size == 0)
        return false;
    // assign replaces the old contents with every byte, unparsed.
    target.assign(bytes.data, bytes.data + bytes.size);
    return true;
}

std::string RadioTransmitterData::formatEntityIdentifier() const
{
    return radio::entityIdentifierText(entityIdentifier);
}

std::string RadioTransmitterData::formatHostObjectIdentifier() const
{
    return radio::hostText(hostObjectIdentifier);
}

std::string RadioTransmitterData::formatRelativePosition() const
{
    return radio::relativePositionText(relativePosition);
}

std::string RadioTransmitterData::formatAntennaPatternData() const
{
    if (antennaPatterns.empty())
        return "Not Available";
    // decodeAntennaPatterns keeps at most one element, so once data has arrived this reads "1
    // pattern(s)".
    return std::to_string(antennaPatterns.size()) + " pattern(s)";
}

std::string RadioTransmitterData::formatCryptographicMode() const
{
    return cryptoModeName(cryptographicMode);
}

std::string RadioTransmitterData::formatCryptoSystem() const
{
    return cryptoSystemName(cryptoSystem);
}

std::string RadioTransmitterData::formatEncryptionKeyIdentifier() const
{
    // Key 0 counts as no key.
    return encryptionKeyIdentifier == 0 ? std::string("Not Available") : std::to_string(encryptionKeyIdentifier);
}

std::string RadioTransmitterData::formatFrequency() const
{
    if (frequency == 0)
        return "Not Available";
    // Converts hertz to megahertz: 30000000 gives "30.000 MHz".
    return fixedText(static_cast<double>(frequency) / 1000000.0, 3) + " MHz";
}

std::string RadioTransmitterData::formatFrequencyBandwidth() const
{
    if (frequencyBandwidth == 0.0f)
        return "Not Available";
    // Converts hertz to kilohertz: 25000.0 gives "25.000 kHz".
    return fixedText(frequencyBandwidth / 1000.0, 3) + " kHz";
}

std::string RadioTransmitterData::formatRadioIndex() const
{
    return std::to_string(radioIndex);
}

std::string RadioTransmitterData::formatRadioInputSource() const
{
    return radioInputSourceName(radioInputSource);
}

std::string RadioTransmitterData::formatRadioSystemType() const
{
    const RadioType& t = radioSystemType;
    // The codes are printed as numbers, with no table lookup. The uint8 fields are promoted by
    // to_string, so they print as digits rather than characters: 1, 2, 225, 1, 0, 5 gives
    // "1.2.225.1.0.5".
    return std::to_string(t.kind) + "." + std::to_string(t.domain) + "." + std::to_string(t.country) + "." +
           std::to_string(t.category) + "." + std::to_string(t.nomenclatureVersion) + "." +
           std::to_string(t.nomenclature);
}

std::string RadioTransmitterData::formatModulationSystemType() const
{
    return modulationSystemName(modulationSystemType);
}

std::string RadioTransmitterData::formatModulationType() const
{
    return formatModulationTypeDetail(modulationType);
}

std::string RadioTransmitterData::formatSpreadSpectrum() const
{
    if (spreadSpectrum.empty())
        return "Not Available";
    return "Variant (" + std::to_string(spreadSpectrum.size()) + " bytes)";
}

std::string RadioTransmitterData::formatStreamTag() const
{
    if (streamTag == 0)
        return "Not Available";
    char buffer[24];
    // Uppercase hex, zero-padded to 16 digits; "0x" plus 16 digits plus the NUL is 19 characters,
    // within the 24-byte buffer.
    std::snprintf(buffer, sizeof buffer, "0x%016" PRIX64, streamTag);
    return buffer;
}

std::string RadioTransmitterData::formatTimeHopInUse() const
{
    return timeHopInUse ? "Yes" : "No";
}

std::string RadioTransmitterData::formatTransmitterOperationalStatus() const
{
    return transmitterOperationalStatusName(transmitterOperationalStatus);
}

std::string RadioTransmitterData::formatTransmittedPower() const
{
    return radio::powerText(transmittedPower);
}

std::string RadioTransmitterData::formatWorldLocation() const
{
    // The coordinates are copied in x, y, z order because formatDoubleVector3 takes an array.
    const double location[3] = {worldLocation.x, worldLocation.y, worldLocation.z};
    return formatDoubleVector3(location);
}
