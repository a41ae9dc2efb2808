/*
 * Checks the SensorFieldOfViewDecoder per-type decoders against exact, short and long byte counts,
 * then checks the tracking mode names and the text each SensorFieldOfViewData formatter gives.
 * Each decoder is wrapped in a DecodeToText closure. The closure presets the target field to a
 * sentinel, decodes, and hands back the success flag and the field as text, so one table can show
 * whether a failing decode left the field untouched. Every table row runs under SCOPED_TRACE, so a
 * failure names its row.
 */
#include "records/SensorFieldOfViewData.h"

#include "WireWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Decoder = SensorFieldOfViewDecoder;
// Runs one decoder over a value into a field that starts out non-zero, and gives the field back as text.
using DecodeToText = std::function<bool(const rti1516e::VariableLengthData&, std::string&)>;

// Wraps a one-value decoder. Because the field starts at `start`, a failing case shows whether the
// decoder wrote to it. std::to_string prints the result, so a double gives six decimals and a
// uint8_t gives a number rather than a character.
template <typename T>
DecodeToText scalar(bool (*decode)(const rti1516e::VariableLengthData&, T&), T start)
{
    return [decode, start](const rti1516e::VariableLengthData& value, std::string& text) {
        T field = start;
        const bool ok = decode(value, field);
        text = std::to_string(field);
        return ok;
    };
}

// Wraps a decoder that fills three consecutive values through a pointer. All three slots start at
// 9, so a rejected value reads "9.000000 9.000000 9.000000".
template <typename T>
DecodeToText triple(bool (*decode)(const rti1516e::VariableLengthData&, T*))
{
    return [decode](const rti1516e::VariableLengthData& value, std::string& text) {
        T field[3] = {9, 9, 9};
        const bool ok = decode(value, field);
        text = std::to_string(field[0]) + " " + std::to_string(field[1]) + " " + std::to_string(field[2]);
        return ok;
    };
}

} // namespace

TEST(SensorFieldOfViewDecoderTest, SizeRulesAndWireForms)
{
    const DecodeToText float64 = scalar<double>(Decoder::decodeFloat64, 9.0);
    const DecodeToText boolean = scalar<bool>(Decoder::decodeBoolean, false);
    const DecodeToText octet = scalar<uint8_t>(Decoder::decodeOctet, 9);
    const DecodeToText uint32 = scalar<uint32_t>(Decoder::decodeUInt32, 9);
    const DecodeToText raw32 = triple<float>(Decoder::decodeVector3Raw32);
    const DecodeToText float32Vector = triple<double>(Decoder::decodeVector3Float32);
    const DecodeToText location = triple<double>(Decoder::decodeWorldLocation);
    // The free formatEntityIdentifier joins the parts with dots, so the sentinel {9, 9, 9} reads
    // "9.9.9". The member of the same name, tested below, joins them with dashes.
    const DecodeToText entityId = [](const rti1516e::VariableLengthData& value, std::string& text) {
        EntityIdentifier id{9, 9, 9};
        const bool ok = Decoder::decodeEntityIdentifier(value, id);
        text = formatEntityIdentifier(id);
        return ok;
    };
    // The text starts as "previous". The empty-value row expects "" with success, which shows that
    // an empty value clears the text rather than keeping it.
    const DecodeToText string = [](const rti1516e::VariableLengthData& value, std::string& text) {
        text = "previous";
        return Decoder::decodeString(value, text);
    };

    struct Case
    {
        const char* what;
        DecodeToText decode;
        WireWriter value;
        bool ok;
        const char* text;
    };
    // The rows pin down each size rule. float64 needs exactly 8 bytes, so 7 and 9 both fail.
    // boolean and octet need exactly 1 byte, and any non-zero byte such as 2 reads as true. uint32
    // needs at least 4 bytes and reads the first 4 of 6. The three-value decoders need 12 or 24
    // bytes. The entity identifier fails on 5 bytes. A string stops at its NUL and ignores what
    // follows.
    const Case cases[] = {
        {"float64 of 8 bytes", float64, WireWriter().float64BE(-2.5), true, "-2.500000"},
        {"float64 of 7 bytes", float64, WireWriter().zeros(7), false, "9.000000"},
        {"float64 of 9 bytes", float64, WireWriter().float64BE(1).zeros(1), false, "9.000000"},
        {"boolean byte 2 is true", boolean, WireWriter().octet(2), true, "1"},
        {"boolean of 2 bytes", boolean, WireWriter().octet(1).octet(1), false, "0"},
        {"octet of 1 byte", octet, WireWriter().octet(3), true, "3"},
        {"octet of 0 bytes", octet, WireWriter(), false, "9"},
        {"octet of 2 bytes", octet, WireWriter().octet(3).octet(3), false, "9"},
        {"uint32 takes the first 4 of 6 bytes", uint32, WireWriter().uint32BE(70000).zeros(2), true, "70000"},
        {"uint32 of 3 bytes", uint32, WireWriter().zeros(3), false, "9"},
        {"raw words are float bits", raw32, WireWriter().float32Vector3(1, 2, 3), true,
         "1.000000 2.000000 3.000000"},
        {"raw words of 11 bytes", raw32, WireWriter().zeros(11), false, "9.000000 9.000000 9.000000"},
        {"float32 vector widened", float32Vector, WireWriter().float32Vector3(0.5f, -1, 4), true,
         "0.500000 -1.000000 4.000000"},
        {"world location of 24 bytes", location, WireWriter().worldLocation(1e6, -2, 3.25), true,
         "1000000.000000 -2.000000 3.250000"},
        {"world location of 23 bytes", location, WireWriter().zeros(23), false, "9.000000 9.000000 9.000000"},
        {"entity identifier", entityId, WireWriter().entityIdentifier(1, 2, 3), true, "1.2.3"},
        {"entity identifier of 5 bytes", entityId, WireWriter().zeros(5), false, "9.9.9"},
        {"string up to the NUL", string, WireWriter().cString("Host").rawText("junk"), true, "Host"},
        {"empty string", string, WireWriter(), true, ""},
    };
    // A fresh text for each row, written by the wrapper on both success and failure, so the second
    // expectation always checks this row's output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        EXPECT_EQ(c.decode(c.value.data(), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

// Codes 0 to 4 have names. Any other code prints as "Unknown (n)" in decimal, up to 255.
TEST(SensorFieldOfViewTextTest, TrackingModeNames)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "FixedAngle"},    {1, "TrackEntity"}, {2, "TrackLocation"},   {3, "Scan"},
        {4, "ManualControl"}, {5, "Unknown (5)"}, {255, "Unknown (255)"},
    };
    // The uint8_t code is cast to int so a failure message prints it as a number.
    for (const auto& [code, name] : cases)
        EXPECT_EQ(trackingModeName(code), name) << int(code);
}

// A default-constructed record reads "N/A" for a zero or empty value in most formatters. Two
// exceptions: the target relative position always prints its three axes, and power prints "Off".
TEST(SensorFieldOfViewTextTest, FormattersShowNAForUnsetValues)
{
    using Format = std::string (SensorFieldOfViewData::*)() const;
    struct Case
    {
        const char* what;
        // The setter may be nullptr, which leaves the record as constructed.
        std::function<void(SensorFieldOfViewData&)> set;
        Format format;
        const char* text;
    };
    // Worked numbers: orientation is stored in radians and shown in degrees with one decimal.
    // Other angles show two decimals, so 0.5 rad gives 28.6479° shown as "28.65°". Metres show two
    // decimals, so 4000000.126 becomes "4000000.13". Color is packed with red in the top byte and
    // alpha in the low byte, so 0xFF800040 gives RGBA(255, 128, 0, 64) and 1 gives alpha 1 only.
    const Case cases[] = {
        {"host unset", nullptr, &SensorFieldOfViewData::formatHostObjectIdentifier, "N/A"},
        {"host", [](auto& r) { r.hostObjectIdentifier = "Tank_1"; },
         &SensorFieldOfViewData::formatHostObjectIdentifier, "Tank_1"},
        {"entity identifier of zeros", nullptr, &SensorFieldOfViewData::formatEntityIdentifier, "N/A"},
        {"entity identifier joined by dashes", [](auto& r) { r.entityIdentifier = {0, 0, 7}; },
         &SensorFieldOfViewData::formatEntityIdentifier, "0-0-7"},
        {"id unset", nullptr, &SensorFieldOfViewData::formatId, "N/A"},
        {"targeted entity unset", nullptr, &SensorFieldOfViewData::formatTargetedEntity, "N/A"},
        {"relative location of zeros", nullptr, &SensorFieldOfViewData::formatRelativeLocation, "N/A"},
        {"relative location", [](auto& r) { r.relativePosition[2] = -1.25; },
         &SensorFieldOfViewData::formatRelativeLocation, "0.00, 0.00, -1.25 m"},
        {"orientation of zeros", nullptr, &SensorFieldOfViewData::formatRelativeOrientation, "N/A"},
        {"orientation in degrees",
         [](auto& r) {
             // π/2 radians becomes 90.0°, and −π/4 becomes −45.0°.
             r.relativeOrientation[0] = 1.5707963267948966;
             r.relativeOrientation[2] = -0.7853981633974483;
         },
         &SensorFieldOfViewData::formatRelativeOrientation, "Psi: 90.0°, Theta: 0.0°, Phi: -45.0°"},
        {"targeted location", [](auto& r) { r.targetedLocation[0] = 4000000.126; },
         &SensorFieldOfViewData::formatTargetedLocation, "4000000.13, 0.00, 0.00 m"},
        {"target relative position is never N/A", nullptr, &SensorFieldOfViewData::formatTargetRelativePosition,
         "X: 0.00 m, Y: 0.00 m, Z: 0.00 m"},
        {"radius unset", nullptr, &SensorFieldOfViewData::formatRadius, "N/A"},
        {"radius", [](auto& r) { r.radius = 1500; }, &SensorFieldOfViewData::formatRadius, "1500.00 m"},
        {"tracking mode", [](auto& r) { r.trackingMode = 3; }, &SensorFieldOfViewData::formatTrackingMode, "Scan"},
        {"power off", nullptr, &SensorFieldOfViewData::formatPowerOn, "Off"},
        {"angle unset", nullptr, &SensorFieldOfViewData::formatMinimumAzimuthAngle, "N/A"},
        {"angle in degrees", [](auto& r) { r.maximumElevationAngle = 0.5; },
         &SensorFieldOfViewData::formatMaximumElevationAngle, "28.65°"},
        {"half angle", [](auto& r) { r.yHalfAngle = -0.1; }, &SensorFieldOfViewData::formatYHalfAngle, "-5.73°"},
        {"zoom unset", nullptr, &SensorFieldOfViewData::formatZoomLevel, "N/A"},
        {"zoom factor", [](auto& r) { r.maximumZoomLevel = 2.5; }, &SensorFieldOfViewData::formatMaximumZoomLevel,
         "2.50x"},
        {"color unset", nullptr, &SensorFieldOfViewData::formatColor, "N/A"},
        {"color alpha only", [](auto& r) { r.color = 1; }, &SensorFieldOfViewData::formatColor, "RGBA(0, 0, 0, 1)"},
        {"color bytes", [](auto& r) { r.color = 0xFF800040u; }, &SensorFieldOfViewData::formatColor,
         "RGBA(255, 128, 0, 64)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each row, so one row's setter never leaks into the next.
        SensorFieldOfViewData record;
        if (c.set)
            c.set(record);
        // Calls the formatter through the member-function pointer on this row's record.
        EXPECT_EQ((record.*c.format)(), c.text);
    }
}
