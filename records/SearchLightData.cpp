/*
 * Decodes search light beam attributes from big-endian wire values and renders the search light
 * record's fields as texts. The numeric decoders demand an exact size and leave out untouched on
 * failure. The format methods use the aimable helpers for attributes shared with other aimable
 * records, and show "N/A" where zero or an empty text means unset.
 */
#include "records/SearchLightData.h"

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"

namespace {

// The degrees in one radian (180 / pi), used for the cone angle text.
constexpr double kDegreesPerRadian = 57.29577951308232;

} // namespace

bool SearchLightDecoder::decodeFloat32(const rti1516e::VariableLengthData& value, float& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    // Any size but exactly 4 fails, so a 2- or 8-byte value is rejected rather than cut down, and
    // out keeps its old value.
    if (bytes.size != 4)
        return false;
    out = zexbytes::bitsToFloat(zexbytes::loadBE32(bytes.data));
    return true;
}

bool SearchLightDecoder::decodeString(const rti1516e::VariableLengthData& value, std::string& out)
{
    // Adds no checks of its own; the result is whatever decodeRawString returns.
    return decodeRawString(value, out);
}

bool SearchLightDecoder::decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 4)
        return false;
    out = zexbytes::loadBE32(bytes.data);
    return true;
}

SearchLightData::SearchLightData() = default;

SearchLightData::~SearchLightData() = default;

std::string SearchLightData::attributeName(std::size_t index) const
{
    return "SearchLightAttribute_" + std::to_string(index);
}

std::string SearchLightData::objectTypeName() const
{
    return className.empty() ? std::string("SearchLight") : className;
}

std::string SearchLightData::formatHostObjectIdentifier() const
{
    return aimable::hostText(hostObjectIdentifier);
}

std::string SearchLightData::formatEntityIdentifier() const
{
    return aimable::entityIdentifierText(entityIdentifier);
}

std::string SearchLightData::formatId() const
{
    // An empty id reads "N/A".
    return id.empty() ? std::string("N/A") : id;
}

std::string SearchLightData::formatTargetedEntity() const
{
    // An empty targeted entity name reads "N/A".
    return targetedEntity.empty() ? std::string("N/A") : targetedEntity;
}

std::string SearchLightData::formatRelativeOrientation() const
{
    return aimable::orientationText(relativeOrientation);
}

std::string SearchLightData::formatTargetedLocation() const
{
    return aimable::locationText(targetedLocation);
}

std::string SearchLightData::formatTargetRelativePosition() const
{
    return aimable::targetRelativePositionText(targetRelativePosition);
}

std::string SearchLightData::formatTrackingMode() const
{
    // The tracking mode code is named through trackingModeName; this record adds no table of its
    // own.
    return trackingModeName(trackingMode);
}

std::string SearchLightData::formatPowerOn() const
{
    return aimable::powerOnText(powerOn);
}

std::string SearchLightData::formatIntensity() const
{
    // The percentage is taken in single precision, as the value arrived.
    const float percent = intensity * 100.0f;
    return fixedText(percent, 2) + "%";
}

std::string SearchLightData::formatRange() const
{
    // Only exactly 0 counts as unset; 150.5 reads "150.50 m".
    return range == 0.0f ? std::string("N/A") : fixedText(range, 2) + " m";
}

std::string SearchLightData::formatLightType() const
{
    // Type 0 counts as unset; 3 reads "Type 3".
    return lightType == 0 ? std::string("N/A") : "Type " + std::to_string(lightType);
}

std::string SearchLightData::formatColor() const
{
    return aimable::colorText(color);
}

std::string SearchLightData::formatConeAngle() const
{
    if (coneAngle == 0.0f)
        return "N/A";
    // The float angle is promoted to double for the degree conversion: 1.0 reads "1.00 rad (57.30
    // deg)".
    return fixedText(coneAngle, 2) + " rad (" + fixedText(coneAngle * kDegreesPerRadian, 2) + " deg)";
}
