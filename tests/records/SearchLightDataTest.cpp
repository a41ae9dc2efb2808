/*
 * Tests the search light beam decoders on exact and wrong sizes, then the SearchLightData and
 * LaserLightData formatters on default records with one field set per case. Together they show
 * where the two records format the same kind of value differently.
 */
#include "records/LaserLightData.h"
#include "records/SearchLightData.h"

#include "WireWriter.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SearchLightDecoderTest, BeamValuesNeedExactlyFourBytes)
{
    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        float number;
        uint32_t code;
    };
    // Both decoders accept exactly four bytes read big-endian, so 0x3F000000 decodes as the IEEE
    // 754 float 0.5. Three or five bytes fail and leave the 9 markers.
    const Case cases[] = {
        {"4 bytes", WireWriter().uint32BE(0x3F000000), true, 0.5f, 0x3F000000},
        {"3 bytes", WireWriter().zeros(3), false, 9.0f, 9},
        {"5 bytes", WireWriter().float32BE(0.5f).zeros(1), false, 9.0f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float number = 9.0f;
        uint32_t code = 9;
        EXPECT_EQ(SearchLightDecoder::decodeFloat32(c.value.data(), number), c.ok);
        EXPECT_EQ(SearchLightDecoder::decodeUInt32(c.value.data(), code), c.ok);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(code, c.code);
    }
}

TEST(SearchLightTextTest, BeamAndSharedTexts)
{
    using Format = std::string (SearchLightData::*)() const;
    struct Case
    {
        const char* what;
        std::function<void(SearchLightData&)> set;
        Format format;
        const char* text;
    };
    // Zero orientation and zero intensity print as values, with intensity as the fraction times
    // 100. Zero range, light type and cone angle give "N/A". The cone angle shows radians and
    // degrees, 0.5 rad being 28.65 deg. Color bytes are taken from the most significant byte as
    // red, green, blue and alpha, and the entity identifier is joined with dashes.
    const Case cases[] = {
        {"orientation of zeros is shown", nullptr, &SearchLightData::formatRelativeOrientation,
         "Psi: 0.0°, Theta: 0.0°, Phi: 0.0°"},
        {"intensity 0 is a value", nullptr, &SearchLightData::formatIntensity, "0.00%"},
        {"intensity as percentage", [](auto& r) { r.intensity = 0.5f; }, &SearchLightData::formatIntensity,
         "50.00%"},
        {"range unset", nullptr, &SearchLightData::formatRange, "N/A"},
        {"range", [](auto& r) { r.range = 250.5f; }, &SearchLightData::formatRange, "250.50 m"},
        {"light type unset", nullptr, &SearchLightData::formatLightType, "N/A"},
        {"light type unsigned", [](auto& r) { r.lightType = 4000000000u; }, &SearchLightData::formatLightType,
         "Type 4000000000"},
        {"cone angle unset", nullptr, &SearchLightData::formatConeAngle, "N/A"},
        {"cone angle", [](auto& r) { r.coneAngle = 0.5f; }, &SearchLightData::formatConeAngle,
         "0.50 rad (28.65 deg)"},
        {"color", [](auto& r) { r.color = 0x00FF00FFu; }, &SearchLightData::formatColor, "RGBA(0, 255, 0, 255)"},
        {"id", [](auto& r) { r.id = "SL-2"; }, &SearchLightData::formatId, "SL-2"},
        {"entity identifier", [](auto& r) { r.entityIdentifier = {1, 2, 3}; },
         &SearchLightData::formatEntityIdentifier, "1-2-3"},
        {"power on", [](auto& r) { r.powerOn = true; }, &SearchLightData::formatPowerOn, "On"},
        {"tracking mode outside the table", [](auto& r) { r.trackingMode = 9; },
         &SearchLightData::formatTrackingMode, "Unknown (9)"},
        {"target relative position", [](auto& r) { r.targetRelativePosition[1] = 2.5f; },
         &SearchLightData::formatTargetRelativePosition, "X: 0.00 m, Y: 2.50 m, Z: 0.00 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SearchLightData record;
        if (c.set)
            c.set(record);
        EXPECT_EQ((record.*c.format)(), c.text);
    }
}

TEST(LaserLightTextTest, BeamAndSharedTexts)
{
    using Format = std::string (LaserLightData::*)() const;
    struct Case
    {
        const char* what;
        std::function<void(LaserLightData&)> set;
        Format format;
        const char* text;
    };
    // Unlike the search light, a zero orientation gives "N/A", and 0.5 rad on theta prints as
    // 28.6° with one decimal. Spread is printed as received with a degree sign and no conversion,
    // and wavelength with one decimal.
    const Case cases[] = {
        {"orientation of zeros", nullptr, &LaserLightData::formatRelativeOrientation, "N/A"},
        {"orientation", [](auto& r) { r.relativeOrientation[1] = 0.5; }, &LaserLightData::formatRelativeOrientation,
         "Psi: 0.0°, Theta: 28.6°, Phi: 0.0°"},
        {"spread unset", nullptr, &LaserLightData::formatSpread, "N/A"},
        {"spread in degrees as received", [](auto& r) { r.spread = 0.5f; }, &LaserLightData::formatSpread, "0.50°"},
        {"wavelength unset", nullptr, &LaserLightData::formatWavelength, "N/A"},
        {"wavelength", [](auto& r) { r.wavelength = 1064.0f; }, &LaserLightData::formatWavelength, "1064.0 nm"},
        {"targeted location of zeros", nullptr, &LaserLightData::formatTargetedLocation, "N/A"},
        {"host unset", nullptr, &LaserLightData::formatHostObjectIdentifier, "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaserLightData record;
        if (c.set)
            c.set(record);
        // Each case formats a fresh record, so only its own setter's field differs from the
        // defaults.
        EXPECT_EQ((record.*c.format)(), c.text);
    }
}
