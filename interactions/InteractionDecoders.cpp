// Parameter readers and the decoders of the WeaponFire, MunitionDetonation, Data and ZEX_Sound interactions.
#include "interactions/InteractionDecoders.h"

#include "interactions/ParameterWalk.h"

#include "decoding/ByteOrder.h"

#include <algorithm>
#include <iostream>

using rti1516e::VariableLengthData;
using zexbytes::bytesOf;

namespace {

// A 16-bit field kept in a 32-bit member.
bool decodeUInt16Widened(const VariableLengthData& value, std::uint32_t& out)
{
    // On a failed read, out is left untouched, so the record keeps its earlier value, which is 0
    // by default.
    std::uint16_t field = 0;
    if (!decodeUInt16(value, field))
        return false;
    out = field;
    return true;
}

// A FixedDatums record is two big-endian 32-bit words, the ID and then the value.
constexpr std::size_t kFixedDatumBytes = 8;
constexpr std::size_t kVariableDatumHeadBytes = 16; // ID, bit length, value count, padding
constexpr std::size_t kArrayHeadPadding = 4;         // after an array count, before 8-byte aligned elements

// Printed both for an empty parameter map and when either entity identifier is missing or fails to
// decode.
const char* const kMissingDataParameters = "Missing required parameters for Data interaction";

} // namespace

bool decodeEventIdentifierParameter(const VariableLengthData& value, EventIdentifier& out)
{
    auto bytes = bytesOf(value);
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    std::uint16_t count = 0;
    // Fewer than two bytes fail. Otherwise the name runs to the first NUL, or to the end when
    // there is none, so 00 05 41 42 00 gives count 5 and name "AB". An empty name is accepted.
    if (!readUInt16BE(cursor, remaining, count))
        return false;
    std::size_t length = 0;
    while (length < remaining && cursor[length] != 0)
        ++length;
    out.eventCount = count;
    out.issuingObjectIdentifier.assign(reinterpret_cast<const char*>(cursor), length);
    return true;
}

bool decodeEntityIdentifierParameter(const VariableLengthData& value, EntityIdentifier& out)
{
    return decodeEntityIdentifier(value, out);
}

bool decodeWorldLocationParameter(const VariableLengthData& value, double (&out)[3])
{
    WorldLocation location;
    // out is written only when the decode succeeds.
    if (!decodeWorldLocation(value, location))
        return false;
    out[0] = location.x;
    out[1] = location.y;
    out[2] = location.z;
    return true;
}

bool decodeVelocityVectorParameter(const VariableLengthData& value, double (&out)[3])
{
    return decodeFloat32Vector3(value, out);
}

bool decodeThreeComponentParameter(const VariableLengthData& value, double (&out)[3])
{
    // The size picks the format: 12 bytes go to the float32 vector reader, and 24 bytes are read
    // as a WorldLocation. Any other size fails and leaves out unchanged. Locations and velocities
    // both come through here, so either width is accepted for either one.
    switch (value.size()) {
    case 12:
        return decodeVelocityVectorParameter(value, out);
    case 24:
        return decodeWorldLocationParameter(value, out);
    default:
        return false;
    }
}

void decodeFixedDatums(const VariableLengthData& value, std::vector<FixedDatum>& out)
{
    const auto bytes = bytesOf(value);
    // There is no count prefix: the value is taken as bare 8-byte records, and a trailing
    // remainder is dropped, so 20 bytes give two datums. Records are appended to out, which is
    // never cleared.
    const std::size_t count = bytes.size / kFixedDatumBytes;
    out.reserve(out.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = bytes.data + i * kFixedDatumBytes;
        out.push_back({zexbytes::loadBE32(record), zexbytes::loadBE32(record + 4)});
    }
}

bool decodeVariableDatumSet(const VariableLengthData& value, std::vector<VariableDatum>& out)
{
    const auto bytes = bytesOf(value);
    const std::uint8_t* cursor = bytes.data;
    std::size_t remaining = bytes.size;
    std::uint32_t count = 0;
    if (!readUInt32BE(cursor, remaining, count))
        return false;
    // An empty array may end right after its count: the padding only precedes a first element.
    if (count == 0)
        return true;
    // A non-empty array needs its 4 padding bytes after the count; without them the whole set
    // fails.
    if (remaining < kArrayHeadPadding)
        return false;
    cursor += kArrayHeadPadding;
    remaining -= kArrayHeadPadding;

    // The count only bounds the loop; each datum must bring its own bytes, so a huge count costs nothing.
    for (std::uint32_t i = 0; i < count && remaining >= kVariableDatumHeadBytes; ++i) {
        const std::uint32_t datumId = zexbytes::loadBE32(cursor);
        const std::uint32_t bits = zexbytes::loadBE32(cursor + 4);
        const std::uint32_t words = zexbytes::loadBE32(cursor + 8);
        cursor += kVariableDatumHeadBytes;
        remaining -= kVariableDatumHeadBytes;
        // The value's own word count says where the next datum starts (a datum of 0 bits still carries one
        // word); the last value may end without its padding. The bit length must fit in those words.
        // 64-bit: (bits + 7) / 8 in 32 bits wraps to 0 for lengths above 0xFFFFFFF8.
        const std::uint64_t length = (static_cast<std::uint64_t>(bits) + 7) / 8;
        const auto span = static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t(words) * 8, remaining));
        // A datum whose bits overrun its words or the remaining bytes ends decoding; the datums
        // before it are kept and true is still returned.
        if (length > span)
            break;
        const auto byteLength = static_cast<std::size_t>(length);
        VariableDatum datum;
        datum.datumId = datumId;
        datum.datumLength = static_cast<std::uint32_t>(byteLength);
        datum.datumValue.assign(cursor, cursor + byteLength);
        // Moving by span rather than byteLength skips the padding up to the next datum.
        cursor += span;
        remaining -= span;
        out.push_back(std::move(datum));
    }
    return true;
}

bool decodeWeaponFireParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                                WeaponFireData& record)
{
    // Each named parameter goes to its reader, and the reader's result is returned to
    // walkParameters. Matching is by name, so order does not matter, and a repeated parameter
    // overwrites the earlier value.
    return walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
        if (name == "EventIdentifier")
            return decodeEventIdentifierParameter(value, record.eventIdentifier);
        if (name == "FiringObjectIdentifier")
            return decodeRawString(value, record.firingObjectIdentifier);
        if (name == "MunitionObjectIdentifier")
            return decodeRawString(value, record.munitionObjectIdentifier);
        if (name == "TargetObjectIdentifier")
            return decodeRawString(value, record.targetObjectIdentifier);
        if (name == "InitialVelocityVector")
            return decodeThreeComponentParameter(value, record.initialVelocityVector);
        if (name == "FiringLocation")
            return decodeThreeComponentParameter(value, record.firingLocation);
        if (name == "WarheadType")
            return decodeUInt16Widened(value, record.warheadType);
        if (name == "FuseType")
            return decodeUInt16Widened(value, record.fuseType);
        if (name == "QuantityFired")
            return decodeUInt16Widened(value, record.quantityFired);
        if (name == "RateOfFire")
            return decodeUInt16Widened(value, record.rateOfFire);
        return true; // FireControlSolutionRange, FireMissionIndex, MunitionType and anything else
    });
}

bool decodeMunitionDetonationParameters(const rti1516e::ParameterHandleValueMap& values,
                                        const ParameterNameMap& names, MunitionDetonationData& record)
{
    return walkParameters(values, names, [&record](const std::string& name, const VariableLengthData& value) {
        if (name == "DetonationLocation")
            return decodeThreeComponentParameter(value, record.detonationLocation);
        if (name == "DetonationResultCode") {
            const auto bytes = bytesOf(value);
            // The result code is the single octet read from the start of the value.
            return readFirstOctet(bytes.data, bytes.size, record.detonationResultCode);
        }
        if (name == "EventIdentifier")
            return decodeEventIdentifierParameter(value, record.eventIdentifier);
        if (name == "FiringObjectIdentifier")
            return decodeRawString(value, record.firingObjectIdentifier);
        if (name == "MunitionObjectIdentifier")
            return decodeRawString(value, record.munitionObjectIdentifier);
        if (name == "TargetObjectIdentifier")
            return decodeRawString(value, record.targetObjectIdentifier);
        if (name == "FinalVelocityVector")
            return decodeThreeComponentParameter(value, record.finalVelocityVector);
        if (name == "RelativeDetonationLocation")
            return decodeThreeComponentParameter(value, record.relativeDetonationLocation);
        if (name == "WarheadType")
            return decodeUInt16Widened(value, record.warheadType);
        if (name == "FuseType")
            return decodeUInt16Widened(value, record.fuseType);
        if (name == "MunitionType") {
            std::uint32_t kind = 0;
            // The numeric kind is decoded into a local and dropped; only the text is kept, and it
            // replaces "Unknown".
            return decodeEntityTypeText(value, kind, record.munitionType);
        }
        if (name == "QuantityFired")
            return decodeUInt16Widened(value, record.quantityFired);
        if (name == "RateOfFire")
            return decodeUInt16Widened(value, record.rateOfFire);
        return true; // ArticulatedPartData and anything else
    });
}

bool decodeDataInteractionParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                                     DataInteractionData& record)
{
    // An empty map fails before any walking, with the same message as a missing entity.
    if (values.empty()) {
        std::cout << kMissingDataParameters << std::endl;
        return false;
    }
    bool haveOriginating = false;
    bool haveReceiving = false;
    const bool walked = walkParameters(values, names, [&](const std::string& name, const VariableLengthData& value) {
        if (name == "OriginatingEntity") {
            // The flag follows the last decode of this parameter, so a repeat that fails clears an
            // earlier success.
            haveOriginating = decodeEntityIdentifierParameter(value, record.originatingEntity);
            return haveOriginating;
        }
        if (name == "ReceivingEntity") {
            haveReceiving = decodeEntityIdentifierParameter(value, record.receivingEntity);
            return haveReceiving;
        }
        if (name == "RequestIdentifier")
            return decodeUInt32(value, record.requestIdentifier);
        if (name == "FixedDatums") {
            // FixedDatums cannot fail: a short value only yields fewer records.
            decodeFixedDatums(value, record.fixedDatums);
            return true;
        }
        if (name == "VariableDatumSet")
            return decodeVariableDatumSet(value, record.variableDatums);
        // Unknown names are printed but never fail the interaction.
        std::cout << "Unknown parameter name: " << name << std::endl;
        return true;
    });
    if (!walked)
        return false;
    // Only the two entity identifiers are required; RequestIdentifier and both datum lists may be
    // absent.
    if (!haveOriginating || !haveReceiving) {
        std::cout << kMissingDataParameters << std::endl;
        return false;
    }
    return true;
}

bool decodeZexSoundParameters(const rti1516e::ParameterHandleValueMap& values, const ParameterNameMap& names,
                              ZEX_SoundData& record)
{
    // Unlike the Data decoder, an empty map fails here without a message.
    if (values.empty())
        return false;
    bool haveSoundType = false;
    bool haveLocation = false;
    bool haveDecibelLevel = false;
    const bool walked = walkParameters(values, names, [&](const std::string& name, const VariableLengthData& value) {
        if (name == "SourceObjectIdentifier")
            return decodeRawString(value, record.sourceObjectIdentifier);
        if (name == "SoundType") {
            haveSoundType = decodeEntityType(value, record.soundType);
            return haveSoundType;
        }
        if (name == "RelativePosition") {
            // Bit patterns of three float32; a short value is no failure, it only zeroes the position.
            std::uint32_t words[3] = {0, 0, 0};
            decodeUInt32Triple(value, words);
            for (int i = 0; i < 3; ++i)
                record.relativePosition[i] = zexbytes::bitsToFloat(words[i]);
            return true;
        }
        if (name == "Location") {
            haveLocation = decodeWorldLocation(value, record.location);
            return haveLocation;
        }
        if (name == "DecibelLevel") {
            std::uint32_t bits = 0;
            // A failed read fails the walk and leaves haveDecibelLevel false.
            if (!decodeUInt32(value, bits))
                return false;
            record.decibelLevel = zexbytes::bitsToFloat(bits);
            haveDecibelLevel = true;
            return true;
        }
        return true;
    });
    // SourceObjectIdentifier and RelativePosition are optional. A false result can still leave
    // fields of the record that were already written.
    return walked && haveSoundType && haveLocation && haveDecibelLevel;
}
