/*
 * Decodes environment layer attribute values from their big-endian bytes into record types, and
 * formats decoded values and enumeration codes as display text. Each decoder checks the byte count
 * before reading and returns whether the value decoded; bytes past what it reads are ignored.
 * decodeGeoReference reads a 4-byte type code and, for several variants, accepts two layouts: one
 * whose payload starts at byte 8 and one that follows the type directly, chosen by the exact size
 * of the value. Texts come as counted 16-bit units, counted bytes, or a short raw tail.
 */
#include "records/EnvironmentLayerTypes.h"

#include <cstring>
#include <exception>
#include <locale>
#include <sstream>

#include "decoding/ByteOrder.h"

using zexbytes::bitsToFloat;
using zexbytes::bytesOf;
using zexbytes::loadBE16;
using zexbytes::loadBE32;
using zexbytes::loadFloat64BE;

namespace {

float loadFloat32(const std::uint8_t* p)
{
    // The 32 bits are read big-endian and handed to bitsToFloat.
    return bitsToFloat(loadBE32(p));
}

void dropTrailingNuls(std::string& text)
{
    // Erases NULs only at the end. An all-NUL text finds npos and is erased from 0, leaving it
    // empty.
    const auto last = text.find_last_not_of('\0');
    text.erase(last == std::string::npos ? 0 : last + 1);
}

bool decodeTextBytes(const std::uint8_t* data, std::size_t size, std::string& out)
{
    if (size == 0) {
        out.clear();
        return true;
    }
    // Fewer than 4 bytes cannot hold a count, so they are taken as raw text: "AB\0" gives AB, and
    // all NULs give an empty text, which fails.
    if (size < 4) {
        out.assign(reinterpret_cast<const char*>(data), size);
        dropTrailingNuls(out);
        return !out.empty();
    }
    // A big-endian count. Widened to 64 bits, so 2 * count cannot overflow.
    const std::uint64_t count = loadBE32(data);
    const std::uint8_t* cursor = data + 4;
    const std::uint64_t remaining = size - 4;
    if (count == 0) {
        out.clear();
        return true;
    }
    // Tried first: count 16-bit units. A unit above 127 becomes '?', e.g. count 3 with units 0x48
    // 0x49 0xE9 gives HI?.
    if (2 * count <= remaining) {
        out.clear();
        out.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i, cursor += 2) {
            const std::uint16_t unit = loadBE16(cursor);
            out += unit < 128 ? static_cast<char>(unit) : '?';
        }
        dropTrailingNuls(out);
        return true;
    }
    // Otherwise the count is read as bytes. E.g. count 5 with 6 bytes left is too few for 10 bytes
    // of units but enough for 5 bytes.
    if (count <= remaining) {
        out.assign(reinterpret_cast<const char*>(cursor), static_cast<std::size_t>(count));
        dropTrailingNuls(out);
        return true;
    }
    // A count beyond the remaining bytes fits neither form.
    return false;
}

bool decodePolygon(const std::uint8_t* data, std::size_t size, GeoReferenceVariant& variant)
{
    // The point array is 8-aligned from the start of the value: after the 4-byte type come 4 bytes of
    // padding, the uint32 point count, 4 more bytes of padding, then latitude/longitude float64 pairs.
    std::size_t offset = 4;
    // With offset 4 the padding is 4, so the count sits at byte 8 and the points start at byte 16.
    const std::size_t padding = (8 - offset % 8) % 8;
    // The caller has already required at least 4 bytes, so size - offset cannot wrap.
    if (size - offset < padding)
        return false;
    offset += padding;
    if (size - offset < 8)
        return false;
    const std::uint64_t count = loadBE32(data + offset);
    // Skips the count and the padding after it.
    offset += 8;
    // A 64-bit product, so a count up to 2^32 cannot overflow. E.g. 3 points need 48 bytes after
    // the first 16, 64 bytes in all.
    if (count * 16 > size - offset)
        return false;
    variant.polygon.clear();
    variant.polygon.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i, offset += 16)
        variant.polygon.push_back({loadFloat64BE(data + offset), loadFloat64BE(data + offset + 8)});
    return true;
}

std::string unknownWithCode(std::uint32_t code)
{
    return "Unknown_" + std::to_string(code);
}

} // namespace

bool EnvironmentLayerDecoder::decodeUniqueId(const rti1516e::VariableLengthData& value, std::uint8_t (&out)[16])
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 16)
        return false;
    std::memcpy(out, bytes.data, 16);
    return true;
}

bool EnvironmentLayerDecoder::decodeText(const rti1516e::VariableLengthData& value, std::string& out)
{
    const auto bytes = bytesOf(value);
    return decodeTextBytes(bytes.data, bytes.size, out);
}

bool EnvironmentLayerDecoder::decodeGeoReference(const rti1516e::VariableLengthData& value,
                                                 GeoReferenceVariant& variant)
{
    // Any std::exception thrown while decoding, such as a failed allocation for polygon or text,
    // is returned as a failed decode.
    try {
        const auto bytes = bytesOf(value);
        if (bytes.size < 4)
            return false;
        // The type is written before its payload is checked, so a failed decode can still change
        // variant.type.
        variant.type = loadBE32(bytes.data);
        const std::uint8_t* p = bytes.data + 4;
        const std::size_t remaining = bytes.size - 4;
        // Read only when an exact size matches the layout whose payload follows 4 bytes of padding
        // after the type.
        const std::uint8_t* aligned = bytes.data + 8; // the published alternatives start here
        switch (variant.type) {
        case 1:
            // 24 bytes is exactly type, padding and two float64 values. Any other size of at least
            // 20 bytes reads them straight after the type.
            if (bytes.size == 24) {
                variant.point = {loadFloat64BE(aligned), loadFloat64BE(aligned + 8)};
                return true;
            }
            if (remaining < 16)
                return false;
            variant.point = {loadFloat64BE(p), loadFloat64BE(p + 8)};
            return true;
        case 2:
            // 28 bytes either way; in the older layout bytes 4..7 are the top half of the latitude, zero only
            // for a latitude of exactly +0 (or a subnormal one).
            if (bytes.size == 28 && loadBE32(p) == 0) {
                // Here the radius is a float32 after the two float64 values, widened on
                // assignment.
                variant.circle = {loadFloat64BE(aligned), loadFloat64BE(aligned + 8), loadFloat32(aligned + 16)};
                return true;
            }
            if (remaining < 24)
                return false;
            variant.circle = {loadFloat64BE(p), loadFloat64BE(p + 8), loadFloat64BE(p + 16)};
            return true;
        case 3:
            return decodePolygon(bytes.data, bytes.size, variant);
        case 4:
            // 40 bytes is type, padding and two corner points. Any other size of at least 36 bytes
            // holds north, south, east and west float64 edges right after the type.
            if (bytes.size == 40) {
                // Reset first so that the fields of the other quadrangle form keep no earlier
                // values.
                variant.quadrangle = {};
                variant.quadrangle.corners = true;
                variant.quadrangle.point1 = {loadFloat64BE(aligned), loadFloat64BE(aligned + 8)};
                variant.quadrangle.point2 = {loadFloat64BE(aligned + 16), loadFloat64BE(aligned + 24)};
                return true;
            }
            if (remaining < 32)
                return false;
            variant.quadrangle = {};
            variant.quadrangle.north = loadFloat64BE(p);
            variant.quadrangle.south = loadFloat64BE(p + 8);
            variant.quadrangle.east = loadFloat64BE(p + 16);
            variant.quadrangle.west = loadFloat64BE(p + 24);
            return true;
        case 6:
            if (remaining < 16)
                return false;
            // The 16 bytes follow the type directly, with no padding.
            std::memcpy(variant.uuid, p, 16);
            return true;
        case 7:
            if (remaining < 6)
                return false;
            // Three big-endian uint16 values: site, application, entity.
            variant.entity = {loadBE16(p), loadBE16(p + 2), loadBE16(p + 4)};
            return true;
        case 8:
            // The same text rules as decodeText, applied to the bytes after the type.
            return decodeTextBytes(p, remaining, variant.nameReference);
        default: // 5 (Path) has no decoded form; other codes are not variants
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

bool EnvironmentLayerDecoder::decodeLayerStruct(const rti1516e::VariableLengthData& value, LayerStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 8)
        return false;
    out = {loadFloat32(bytes.data), loadFloat32(bytes.data + 4)};
    return true;
}

bool EnvironmentLayerDecoder::decodeCurrentStruct(const rti1516e::VariableLengthData& value, CurrentStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 8)
        return false;
    out = {loadFloat32(bytes.data), loadFloat32(bytes.data + 4)};
    return true;
}

bool EnvironmentLayerDecoder::decodeCurrentStruct(const rti1516e::VariableLengthData& value, SnowStruct& out)
{
    CurrentStruct two;
    if (!decodeCurrentStruct(value, two))
        return false;
    // SnowStruct shares CurrentStruct's wire form of two float32 values, taken over field by
    // field.
    out = {two.direction, two.speed};
    return true;
}

bool EnvironmentLayerDecoder::decodePrecipitationStruct(const rti1516e::VariableLengthData& value,
                                                        PrecipitationStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 8)
        return false;
    out = {loadBE32(bytes.data), loadFloat32(bytes.data + 4)};
    return true;
}

bool EnvironmentLayerDecoder::decodePrecipitationStruct(const rti1516e::VariableLengthData& value, HazeStruct& out)
{
    PrecipitationStruct same;
    if (!decodePrecipitationStruct(value, same))
        return false;
    // HazeStruct shares the uint32 type and float32 intensity of PrecipitationStruct.
    out = {same.type, same.intensity};
    return true;
}

bool EnvironmentLayerDecoder::decodeCloudStruct(const rti1516e::VariableLengthData& value, CloudStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 12)
        return false;
    out = {loadBE32(bytes.data), loadFloat32(bytes.data + 4), loadFloat32(bytes.data + 8)};
    return true;
}

bool EnvironmentLayerDecoder::decodeTwelveByteStruct(const rti1516e::VariableLengthData& value, IceStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 12)
        return false;
    // A uint16 at byte 0; bytes 2 and 3 are not read; float32 values at bytes 4 and 8.
    out = {loadBE16(bytes.data), loadFloat32(bytes.data + 4), loadFloat32(bytes.data + 8)};
    return true;
}

bool EnvironmentLayerDecoder::decodeWindVelocityStruct(const rti1516e::VariableLengthData& value, WaveStruct& out)
{
    const auto bytes = bytesOf(value);
    if (bytes.size < 16)
        return false;
    // float32, float32, uint32 and float32 at bytes 0, 4, 8 and 12.
    out = {loadFloat32(bytes.data), loadFloat32(bytes.data + 4), loadBE32(bytes.data + 8),
           loadFloat32(bytes.data + 12)};
    return true;
}

std::string formatUniqueId(const std::uint8_t id[16])
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit groups, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        // High nibble first, in lowercase hex.
        text += digits[id[i] >> 4];
        text += digits[id[i] & 0x0f];
    }
    return text;
}

std::string formatGeoReferenceVariant(const GeoReferenceVariant& variant)
{
    std::ostringstream text;
    // The classic locale keeps a '.' decimal point and no digit grouping, whatever the global
    // locale is.
    text.imbue(std::locale::classic());
    switch (variant.type) {
    case 1:
        text << "Point(" << variant.point.latitude << ", " << variant.point.longitude << ")";
        break;
    case 2:
        text << "Circle(center: " << variant.circle.latitude << ", " << variant.circle.longitude
             << ", radius: " << variant.circle.radius << "m)";
        break;
    case 3:
        // Only the point count is shown, not the points themselves.
        text << "Polygon(" << variant.polygon.size() << " points)";
        break;
    case 4:
        if (variant.quadrangle.corners) {
            text << "Quadrangle(P1: " << variant.quadrangle.point1.latitude << ", "
                 << variant.quadrangle.point1.longitude << ", P2: " << variant.quadrangle.point2.latitude << ", "
                 << variant.quadrangle.point2.longitude << ")";
            break;
        }
        text << "Quadrangle(N:" << variant.quadrangle.north << ", S:" << variant.quadrangle.south
             << ", E:" << variant.quadrangle.east << ", W:" << variant.quadrangle.west << ")";
        break;
    case 5:
        text << "Path (not supported in GeoReferenceVariant)";
        break;
    case 6:
        text << "NETN_UUID(" << formatUniqueId(variant.uuid) << ")";
        break;
    case 7:
        text << "RPR_Entity(" << variant.entity.site << "." << variant.entity.application << "."
             << variant.entity.entity << ")";
        break;
    case 8:
        text << "NameReference(" << variant.nameReference << ")";
        break;
    default:
        text << "Unknown GeoReferenceType(" << variant.type << ")";
        break;
    }
    return text.str();
}

std::string seaStateName(std::uint16_t code)
{
    static const char* const names[] = {"Calm (Glassy)", "Calm (Rippled)", "Smooth (Wavelets)", "Slight",
                                        "Moderate",      "Rough",          "Very Rough",        "High",
                                        "Very High",     "Phenomenal"};
    // Codes 0 to 9 index the table; any other code gives Unknown.
    return code < 10 ? names[code] : "Unknown";
}

std::string bottomTypeName(std::uint32_t code)
{
    static const char* const names[] = {"NoSediment", "Sand", "Mud",   "Clay",       "Silt",
                                        "Gravel",     "Rock", "Coral", "HardBottom", "Unknown"};
    // Unlike the other names, an out-of-range bottom code keeps its number, e.g. Unknown_12. Code
    // 9 is the table's own Unknown.
    return code < 10 ? std::string(names[code]) : unknownWithCode(code);
}

std::string hazeName(std::uint32_t code)
{
    static const char* const names[] = {"None", "Light Haze", "Moderate Haze", "Heavy Haze", "Fog"};
    return code < 5 ? names[code] : "Unknown";
}

std::string precipitationName(std::uint32_t code)
{
    static const char* const names[] = {"None", "Light Rain", "Moderate Rain", "Heavy Rain", "Snow", "Hail"};
    return code < 6 ? names[code] : "Unknown";
}

std::string moistureName(std::uint16_t code)
{
    static const char* const names[] = {"Dry", "Slightly Wet", "Wet", "Flooded"};
    return code < 4 ? names[code] : "Unknown";
}

std::string iceConditionName(std::uint16_t code)
{
    static const char* const names[] = {"No Ice", "Thin Ice", "Thick Ice", "Frozen"};
    return code < 4 ? names[code] : "Unknown";
}

std::string iceTypeName(std::uint16_t code)
{
    static const char* const names[] = {"None", "Ice"};
    // Only codes 0 and 1 have names.
    return code < 2 ? names[code] : "Unknown";
}
