// Layer decoders, the GeoReference variant, the unique-identifier text and the layer code names.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "records/EnvironmentLayerTypes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the vector by value, so the caller's bytes stay whole; the vector passed must hold at
// least one byte.
Bytes withoutLastByte(Bytes bytes)
{
    bytes.pop_back();
    return bytes;
}

// Decodes into a default-constructed output and renders it as text, or "unchanged" when the output still
// equals its default afterwards.
template <class T>
std::function<bool(const rti1516e::VariableLengthData&, std::string&)> render(
    bool (*decode)(const rti1516e::VariableLengthData&, T&), std::function<std::string(const T&)> text)
{
    // The lambda keeps its own copies of decode and text. It renders the output whether or not
    // decoding succeeded, so after a failure the text shows what the decoder left in the
    // default-constructed value.
    return [decode, text](const rti1516e::VariableLengthData& value, std::string& out) {
        T result;
        const bool ok = decode(value, result);
        out = text(result);
        return ok;
    };
}

// Writes each field followed by one space with default stream formatting, so 100.5 and 20 become
// "100.5 20 ", trailing space included.
template <class... F>
std::string numbers(F... fields)
{
    std::ostringstream text;
    ((text << fields << ' '), ...);
    return text.str();
}

} // namespace

// Every fixed-layout decoder is tried at exactly its minimum length, with one extra byte, and with
// one byte fewer; the short try must fail and leave the output at its default.
TEST(EnvironmentLayerDecoderTest, FixedLayoutsAtTheirMinimumAndOneByteBelow)
{
    struct Case {
        const char* what;
        Bytes minimum; // exactly the bytes the decoder needs
        std::function<bool(const rti1516e::VariableLengthData&, std::string&)> decode;
        std::string expected;
        // Compared after the short try, which shows the decoder wrote nothing before finding the
        // value too short.
        std::string untouched; // the text of a default output
    };
    const Case cases[] = {
        {"layer: base, thickness", WireWriter().float32BE(100.5f).float32BE(20.0f).raw(),
         render<LayerStruct>(EnvironmentLayerDecoder::decodeLayerStruct,
                             [](const LayerStruct& s) { return numbers(s.base, s.thickness); }),
         "100.5 20 ", "0 0 "},
        {"current: direction, speed", WireWriter().float32BE(270.0f).float32BE(1.5f).raw(),
         render<CurrentStruct>(EnvironmentLayerDecoder::decodeCurrentStruct,
                               [](const CurrentStruct& s) { return numbers(s.direction, s.speed); }),
         "270 1.5 ", "0 0 "},
        {"snow shares the current layout", WireWriter().float32BE(0.25f).float32BE(300.0f).raw(),
         render<SnowStruct>(EnvironmentLayerDecoder::decodeCurrentStruct,
                            [](const SnowStruct& s) { return numbers(s.depth, s.density); }),
         "0.25 300 ", "0 0 "},
        {"precipitation: type, intensity", WireWriter().uint32BE(3).float32BE(0.75f).raw(),
         render<PrecipitationStruct>(EnvironmentLayerDecoder::decodePrecipitationStruct,
                                     [](const PrecipitationStruct& s) { return numbers(s.type, s.intensity); }),
         "3 0.75 ", "0 0 "},
        {"haze shares the precipitation layout", WireWriter().uint32BE(4).float32BE(0.5f).raw(),
         render<HazeStruct>(EnvironmentLayerDecoder::decodePrecipitationStruct,
                            [](const HazeStruct& s) { return numbers(s.type, s.density); }),
         "4 0.5 ", "0 0 "},
        {"cloud: type, coverage, density", WireWriter().uint32BE(2).float32BE(0.5f).float32BE(0.25f).raw(),
         render<CloudStruct>(EnvironmentLayerDecoder::decodeCloudStruct,
                             [](const CloudStruct& s) { return numbers(s.type, s.coverage, s.density); }),
         "2 0.5 0.25 ", "0 0 0 "},
        {"ice: uint16 type, alignment padding, two floats",
         WireWriter().uint16BE(1).zeros(2).float32BE(0.5f).float32BE(0.75f).raw(),
         render<IceStruct>(EnvironmentLayerDecoder::decodeTwelveByteStruct,
                           [](const IceStruct& s) { return numbers(s.type, s.thickness, s.coverage); }),
         "1 0.5 0.75 ", "0 0 0 "},
        {"wave: float, float, uint32, float",
         WireWriter().float32BE(40.0f).float32BE(2.5f).uint32BE(8).float32BE(90.0f).raw(),
         render<WaveStruct>(EnvironmentLayerDecoder::decodeWindVelocityStruct,
                            [](const WaveStruct& s) { return numbers(s.length, s.height, s.period, s.direction); }),
         "40 2.5 8 90 ", "0 0 0 0 "},
        {"unique id: 16 octets copied",
         WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff").raw(),
         [](const rti1516e::VariableLengthData& value, std::string& out) {
             // Zero-filled so that a failed decode renders as the all-zero identifier, which is
             // this case's untouched text.
             std::uint8_t id[16] = {};
             const bool ok = EnvironmentLayerDecoder::decodeUniqueId(value, id);
             out = formatUniqueId(id);
             return ok;
         },
         "00112233-4455-6677-8899-aabbccddeeff", "00000000-0000-0000-0000-000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // WireWriter::toData wraps the bytes as the VariableLengthData the decoders take.
        EXPECT_TRUE(c.decode(WireWriter::toData(c.minimum), text));
        EXPECT_EQ(text, c.expected);

        Bytes longer = c.minimum;
        // An arbitrary trailing byte that the decoder must not read.
        longer.push_back(0xEE);
        EXPECT_TRUE(c.decode(WireWriter::toData(longer), text)) << "extra bytes are ignored";
        EXPECT_EQ(text, c.expected);

        // The text is reused across the three tries because render assigns it on every call,
        // success or not.
        EXPECT_FALSE(c.decode(WireWriter::toData(withoutLastByte(c.minimum)), text));
        EXPECT_EQ(text, c.untouched);
    }
}

// Values of four bytes or more start with a big-endian count; the bytes after it are read as count
// 16-bit units when 2 x count bytes follow, or as count 8-bit characters when only count bytes
// follow. Shorter values are taken as the text.
TEST(EnvironmentLayerDecoderTest, TextFormsAndTheirLimits)
{
    struct Case {
        const char* what;
        Bytes value;
        bool ok;
        std::string text;
    };
    // In the 16-bit case the count 2 is followed by 4 bytes, so the units are 0x0041 and 0x0042,
    // giving "AB". In the largest-count case 2 x 0xFFFFFFFF would become 0xFFFFFFFE in 32 bits;
    // the expected failure with the text untouched shows no such wrap.
    const Case cases[] = {
        {"empty value is an empty text", {}, true, ""},
        {"below four bytes the bytes are the text", {'A', 0}, true, "A"},
        {"below four bytes nothing but NULs fails", {0, 0}, false, ""},
        {"zero count", {0, 0, 0, 0, 'X'}, true, ""},
        {"16-bit units when 2 x count bytes follow", {0, 0, 0, 2, 0, 65, 0, 66}, true, "AB"},
        {"8-bit characters when only count bytes follow", {0, 0, 0, 3, 'A', 'B', 'D'}, true, "ABD"},
        {"units of 128 and above become ?", {0, 0, 0, 2, 0, 233, 0, 66}, true, "?B"},
        {"trailing NUL units are dropped", {0, 0, 0, 3, 0, 'O', 0, 'K', 0, 0}, true, "OK"},
        {"count beyond the data fails", {0, 0, 0, 9, 'A', 'B'}, false, "before"},
        {"largest count does not wrap", {0xFF, 0xFF, 0xFF, 0xFF, 'A', 'B'}, false, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as "before" so the failing cases show whether the text was left alone: failed
        // counts keep it, while the all-NUL short value clears it.
        std::string text = "before";
        EXPECT_EQ(EnvironmentLayerDecoder::decodeText(WireWriter::toData(c.value), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

// Each value is a big-endian uint32 type, then that type's body: two doubles for a point, three
// for a circle, four for a quadrangle; a polygon has 4 bytes of padding, a count, 4 more bytes and
// 16 bytes per point.
TEST(EnvironmentLayerDecoderTest, EveryGeoReferenceVariant)
{
    struct Case {
        const char* what;
        Bytes value;
        std::string text; // formatGeoReferenceVariant after success, "" when decoding fails
    };
    // WireWriter::uuid is given the digits here without hyphens; the expected text shows them
    // printed back in hyphenated groups.
    const Bytes uuid = WireWriter().uuid("0102030405060708090a0b0c0d0e0f10").raw();
    // In the overflow case 0x10000001 points x 16 bytes is 0x100000010, which cut to 32 bits would
    // be 16, exactly the one point supplied; the expected failure shows the size is not cut. Type
    // 5, a path, fails like 0 and 9.
    const Case cases[] = {
        {"point", WireWriter().uint32BE(1).float64BE(52.5).float64BE(-4.25).raw(), "Point(52.5, -4.25)"},
        {"point one byte short", withoutLastByte(WireWriter().uint32BE(1).float64BE(1).float64BE(2).raw()), ""},
        {"circle", WireWriter().uint32BE(2).float64BE(1.5).float64BE(2.5).float64BE(100).raw(),
         "Circle(center: 1.5, 2.5, radius: 100m)"},
        {"circle one byte short",
         withoutLastByte(WireWriter().uint32BE(2).float64BE(1).float64BE(2).float64BE(3).raw()), ""},
        {"polygon: padding to 8, count, 4 bytes, points",
         WireWriter().uint32BE(3).zeros(4).uint32BE(2).zeros(4).float64BE(1).float64BE(2).float64BE(3).float64BE(4)
             .raw(),
         "Polygon(2 points)"},
        {"polygon of no points", WireWriter().uint32BE(3).zeros(4).uint32BE(0).zeros(4).raw(), "Polygon(0 points)"},
        {"polygon missing its padding", WireWriter().uint32BE(3).zeros(3).raw(), ""},
        {"polygon missing the 4 bytes after its count", WireWriter().uint32BE(3).zeros(4).uint32BE(0).zeros(3).raw(),
         ""},
        {"polygon one point short",
         withoutLastByte(WireWriter().uint32BE(3).zeros(4).uint32BE(1).zeros(4).float64BE(1).float64BE(2).raw()), ""},
        {"polygon count that would overflow 32 bits", WireWriter().uint32BE(3).zeros(4).uint32BE(0x10000001).zeros(4)
                                                          .float64BE(1).float64BE(2).raw(),
         ""},
        {"quadrangle", WireWriter().uint32BE(4).float64BE(10).float64BE(-10).float64BE(20).float64BE(-20).raw(),
         "Quadrangle(N:10, S:-10, E:20, W:-20)"},
        {"quadrangle one byte short", withoutLastByte(WireWriter().uint32BE(4).zeros(32).raw()), ""},
        {"path has no decoded form", WireWriter().uint32BE(5).zeros(32).raw(), ""},
        {"uuid", WireWriter().uint32BE(6).bytes(uuid.data(), uuid.size()).raw(),
         "NETN_UUID(01020304-0506-0708-090a-0b0c0d0e0f10)"},
        {"uuid one byte short", WireWriter().uint32BE(6).bytes(uuid.data(), 15).raw(), ""},
        {"entity", WireWriter().uint32BE(7).entityIdentifier(1, 2, 3).raw(), "RPR_Entity(1.2.3)"},
        {"entity one byte short", WireWriter().uint32BE(7).bytes({0, 1, 0, 2, 0}).raw(), ""},
        {"name reference", WireWriter().uint32BE(8).uint32BE(4).rawText("Zone").raw(), "NameReference(Zone)"},
        {"name reference longer than its data", WireWriter().uint32BE(8).uint32BE(40).rawText("Zone").raw(), ""},
        {"type 0 is no variant", WireWriter().uint32BE(0).zeros(32).raw(), ""},
        {"type 9 is no variant", WireWriter().uint32BE(9).zeros(32).raw(), ""},
        {"below four bytes", {0, 0, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeoReferenceVariant variant;
        const bool ok = EnvironmentLayerDecoder::decodeGeoReference(WireWriter::toData(c.value), variant);
        // An empty expected text marks the cases that must fail.
        EXPECT_EQ(ok, !c.text.empty());
        // On failure the polygon must stay empty, so no point from a polygon that does not fit is
        // kept.
        if (ok)
            EXPECT_EQ(formatGeoReferenceVariant(variant), c.text);
        else
            EXPECT_TRUE(variant.polygon.empty()) << "no point is read from a failed polygon";
    }
}

// Types with no decoded body still get a text, including codes outside the known range.
TEST(EnvironmentLayerDecoderTest, VariantTextsWithoutADecodedForm)
{
    GeoReferenceVariant variant;
    variant.type = 5;
    EXPECT_EQ(formatGeoReferenceVariant(variant), "Path (not supported in GeoReferenceVariant)");
    variant.type = 42;
    EXPECT_EQ(formatGeoReferenceVariant(variant), "Unknown GeoReferenceType(42)");
    variant.type = 1;
    // Coordinates print with the stream's default precision: 1234567 becomes 1.23457e+06 while 0.1
    // stays 0.1.
    variant.point = {1234567.0, 0.1};
    EXPECT_EQ(formatGeoReferenceVariant(variant), "Point(1.23457e+06, 0.1)") << "six significant digits";
}

TEST(EnvironmentLayerNamesTest, TablesAtTheirEdges)
{
    struct Case {
        const char* what;
        std::string actual;
        const char* expected;
    };
    // Each name table is checked at its first or last entry and one past it. Bottom type alone
    // appends the code to Unknown for codes past its table, while its code 9 is itself named
    // Unknown; the largest uint32 prints unsigned.
    const Case cases[] = {
        {"sea state first", seaStateName(0), "Calm (Glassy)"},
        {"sea state last", seaStateName(9), "Phenomenal"},
        {"sea state beyond", seaStateName(10), "Unknown"},
        {"bottom type first", bottomTypeName(0), "NoSediment"},
        {"bottom type 9 is a name", bottomTypeName(9), "Unknown"},
        {"bottom type beyond carries its code", bottomTypeName(12), "Unknown_12"},
        {"bottom type largest", bottomTypeName(4294967295u), "Unknown_4294967295"},
        {"haze last", hazeName(4), "Fog"},
        {"haze beyond", hazeName(5), "Unknown"},
        {"precipitation last", precipitationName(5), "Hail"},
        {"precipitation beyond", precipitationName(6), "Unknown"},
        {"moisture last", moistureName(3), "Flooded"},
        {"moisture beyond", moistureName(4), "Unknown"},
        {"ice condition first", iceConditionName(0), "No Ice"},
        {"ice condition beyond", iceConditionName(4), "Unknown"},
        {"ice type last", iceTypeName(1), "Ice"},
        {"ice type beyond", iceTypeName(2), "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(EnvironmentLayerNamesTest, UniqueIdGroupsAndZeroFill)
{
    // All-zero bytes still print every group in full, two hex digits per byte.
    const std::uint8_t zero[16] = {};
    EXPECT_EQ(formatUniqueId(zero), "00000000-0000-0000-0000-000000000000");
    std::uint8_t mixed[16];
    // i x 17 gives 0x00, 0x11, ... 0xff for i = 0 to 15, so each byte shows as a doubled
    // lower-case hex digit, grouped 4-2-2-2-6 bytes.
    for (int i = 0; i < 16; ++i)
        mixed[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(formatUniqueId(mixed), "00112233-4455-6677-8899-aabbccddeeff");
}
