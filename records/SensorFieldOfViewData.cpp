/*
 * Turns the raw HLA attribute bytes of an aimable system into typed values and renders the
 * record's fields as display text. The static SensorFieldOfViewDecoder methods either check an
 * exact byte length themselves or hand off to shared readers. The helpers in the aimable namespace
 * and in this file turn the stored fields into text, and most of them print "N/A" where a zero
 * value marks the field as not set. Each SensorFieldOfViewData format method passes one field to
 * the matching helper.
 */
#include "records/SensorFieldOfViewData.h"

#include "decoding/ByteOrder.h"
#include "decoding/NumberText.h"

#include <iterator>

namespace {

constexpr double kPi = 3.141592653589793;
// Degrees per radian as the orientation texts use it (the single-angle texts divide by pi instead).
constexpr double kDegreesPerRadian = 57.29577951308232;

// The comparison is exact: -0.0 equals 0.0 and so counts as zero, while a NaN component does not.
bool allZero(const double v[3])
{
    return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0;
}

// Zero radians counts as not set. For example, 0.5 rad becomes 0.5 * 180 / pi = 28.6479, which
// prints as "28.65°".
std::string angleOrNA(double radians)
{
    if (radians == 0.0)
        return "N/A";
    return fixedText(radians * 180.0 / kPi, 2) + "°";
}

// For example, 1.0 prints as "1.00x".
std::string zoomOrNA(double zoom)
{
    return zoom == 0.0 ? std::string("N/A") : fixedText(zoom, 2) + "x";
}

} // namespace

// The code indexes the table directly, so codes 0 to 4 get a name and code 5 gives "Unknown (5)".
// std::to_string promotes the uint8_t to an integer, so the code prints as digits rather than as a
// character.
std::string trackingModeName(std::uint8_t code)
{
    static const char* const kNames[] = {"FixedAngle", "TrackEntity", "TrackLocation", "Scan", "ManualControl"};
    if (code < std::size(kNames))
        return kNames[code];
    return "Unknown (" + std::to_string(code) + ")";
}

bool SensorFieldOfViewDecoder::decodeString(const rti1516e::VariableLengthData& value, std::string& out)
{
    return decodeRawString(value, out);
}

bool SensorFieldOfViewDecoder::decodeEntityIdentifier(const rti1516e::VariableLengthData& value,
                                                      EntityIdentifier& out)
{
    return ::decodeEntityIdentifier(value, out);
}

// Any size other than 8, including empty, returns false and leaves out unchanged. The bytes are
// read in big-endian order.
bool SensorFieldOfViewDecoder::decodeFloat64(const rti1516e::VariableLengthData& value, double& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 8)
        return false;
    out = zexbytes::loadFloat64BE(bytes.data);
    return true;
}

bool SensorFieldOfViewDecoder::decodeVector3Float32(const rti1516e::VariableLengthData& value, double out[3])
{
    return decodeFloat32Vector3(value, out);
}

bool SensorFieldOfViewDecoder::decodeUInt32(const rti1516e::VariableLengthData& value, std::uint32_t& out)
{
    return ::decodeUInt32(value, out);
}

// Any nonzero byte, 0x02 for example, gives true.
bool SensorFieldOfViewDecoder::decodeBoolean(const rti1516e::VariableLengthData& value, bool& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 1)
        return false;
    out = bytes.data[0] != 0;
    return true;
}

// The words go into a local array first, so out is written only after all three have been read.
// Each word is reinterpreted bit for bit; for example, 0x3F800000 becomes 1.0f.
bool SensorFieldOfViewDecoder::decodeVector3Raw32(const rti1516e::VariableLengthData& value, float out[3])
{
    std::uint32_t words[3];
    if (!decodeUInt32Triple(value, words))
        return false;
    for (int i = 0; i < 3; ++i)
        out[i] = zexbytes::bitsToFloat(words[i]);
    return true;
}

bool SensorFieldOfViewDecoder::decodeOctet(const rti1516e::VariableLengthData& value, std::uint8_t& out)
{
    const zexbytes::ByteView bytes = zexbytes::bytesOf(value);
    if (bytes.size != 1)
        return false;
    out = bytes.data[0];
    return true;
}

// The value is decoded into a local WorldLocation and copied afterwards, so out stays untouched
// when decoding fails.
bool SensorFieldOfViewDecoder::decodeWorldLocation(const rti1516e::VariableLengthData& value, double out[3])
{
    WorldLocation location;
    if (!::decodeWorldLocation(value, location))
        return false;
    out[0] = location.x;
    out[1] = location.y;
    out[2] = location.z;
    return true;
}

namespace aimable {

std::string hostText(const std::string& host)
{
    return host.empty() ? std::string("N/A") : host;
}

// For example, 1, 3, 42 gives "1-3-42". A single nonzero part is enough to print all three, as in
// "0-0-5".
std::string entityIdentifierText(const EntityIdentifier& id)
{
    if (id.site == 0 && id.application == 0 && id.entity == 0)
        return "N/A";
    return std::to_string(id.site) + "-" + std::to_string(id.application) + "-" + std::to_string(id.entity);
}

// This has no zero check; orientationOrNA adds one. For example, psi = 1.0 rad prints as "57.3°".
std::string orientationText(const double orientation[3])
{
    return "Psi: " + fixedText(orientation[0] * kDegreesPerRadian, 1) + "°, Theta: " +
           fixedText(orientation[1] * kDegreesPerRadian, 1) + "°, Phi: " +
           fixedText(orientation[2] * kDegreesPerRadian, 1) + "°";
}

std::string orientationOrNA(const double orientation[3])
{
    return allZero(orientation) ? std::string("N/A") : orientationText(orientation);
}

// Only a point with all three components at zero prints "N/A", so {0, 2.5, -3} prints "0.00, 2.50,
// -3.00 m".
std::string locationText(const double location[3])
{
    if (allZero(location))
        return "N/A";
    return fixedText(location[0], 2) + ", " + fixedText(location[1], 2) + ", " + fixedText(location[2], 2) + " m";
}

// This has no "N/A" case, so a zero offset prints as "X: 0.00 m, Y: 0.00 m, Z: 0.00 m".
std::string targetRelativePositionText(const float position[3])
{
    return "X: " + fixedText(position[0], 2) + " m, Y: " + fixedText(position[1], 2) + " m, Z: " +
           fixedText(position[2], 2) + " m";
}

std::string powerOnText(bool powerOn)
{
    return powerOn ? "On" : "Off";
}

// The top byte needs no mask after the shift of 24. For example, 0xFF000080 prints "RGBA(255, 0,
// 0, 128)". Only exactly 0 is "N/A", so 0x000000FF still prints.
std::string colorText(std::uint32_t color)
{
    if (color == 0)
        return "N/A";
    return "RGBA(" + std::to_string(color >> 24) + ", " + std::to_string((color >> 16) & 0xFF) + ", " +
           std::to_string((color >> 8) & 0xFF) + ", " + std::to_string(color & 0xFF) + ")";
}

} // namespace aimable

SensorFieldOfViewData::SensorFieldOfViewData() = default;

SensorFieldOfViewData::~SensorFieldOfViewData() = default;

// The name depends only on the index; for example, 3 gives "SensorAttribute_3".
std::string SensorFieldOfViewData::attributeName(std::size_t index) const
{
    return "SensorAttribute_" + std::to_string(index);
}

// An empty className falls back to the fixed type name.
std::string SensorFieldOfViewData::objectTypeName() const
{
    return className.empty() ? std::string("SensorFieldOfView") : className;
}

std::string SensorFieldOfViewData::formatHostObjectIdentifier() const
{
    return aimable::hostText(hostObjectIdentifier);
}

std::string SensorFieldOfViewData::formatEntityIdentifier() const
{
    return aimable::entityIdentifierText(entityIdentifier);
}

std::string SensorFieldOfViewData::formatId() const
{
    return id.empty() ? std::string("N/A") : id;
}

std::string SensorFieldOfViewData::formatTargetedEntity() const
{
    return targetedEntity.empty() ? std::string("N/A") : targetedEntity;
}

std::string SensorFieldOfViewData::formatRelativeLocation() const
{
    return aimable::locationText(relativePosition);
}

std::string SensorFieldOfViewData::formatRelativeOrientation() const
{
    return aimable::orientationOrNA(relativeOrientation);
}

std::string SensorFieldOfViewData::formatTargetedLocation() const
{
    return aimable::locationText(targetedLocation);
}

std::string SensorFieldOfViewData::formatTargetRelativePosition() const
{
    return aimable::targetRelativePositionText(targetRelativePosition);
}

std::string SensorFieldOfViewData::formatRadius() const
{
    // A zero radius counts as not set; for example, 12.5 prints as "12.50 m".
    return radius == 0.0 ? std::string("N/A") : fixedText(radius, 2) + " m";
}

std::string SensorFieldOfViewData::formatTrackingMode() const
{
    return trackingModeName(trackingMode);
}

std::string SensorFieldOfViewData::formatPowerOn() const
{
    return aimable::powerOnText(powerOn);
}

// All six angle limits go through angleOrNA, so each one prints in degrees, and a value of exactly
// 0 prints "N/A".
std::string SensorFieldOfViewData::formatMinimumAzimuthAngle() const
{
    return angleOrNA(minimumAzimuthAngle);
}

std::string SensorFieldOfViewData::formatMaximumAzimuthAngle() const
{
    return angleOrNA(maximumAzimuthAngle);
}

std::string SensorFieldOfViewData::formatMinimumElevationAngle() const
{
    return angleOrNA(minimumElevationAngle);
}

std::string SensorFieldOfViewData::formatMaximumElevationAngle() const
{
    return angleOrNA(maximumElevationAngle);
}

std::string SensorFieldOfViewData::formatXHalfAngle() const
{
    return angleOrNA(xHalfAngle);
}

std::string SensorFieldOfViewData::formatYHalfAngle() const
{
    return angleOrNA(yHalfAngle);
}

std::string SensorFieldOfViewData::formatMaximumZoomLevel() const
{
    return zoomOrNA(maximumZoomLevel);
}

std::string SensorFieldOfViewData::formatZoomLevel() const
{
    return zoomOrNA(zoomLevel);
}

std::string SensorFieldOfViewData::formatColor() const
{
    return aimable::colorText(color);
}
