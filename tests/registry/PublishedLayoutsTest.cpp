// Values laid out as the published RPR FOM 2.0 and NETN modules define them, written byte by byte, each beside a
// value in the older layout that must read as it always did. Layouts that cannot be told apart have no older row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/HlaReaders.h"
#include "decoding/NumberText.h"
#include "records/AggregateData.h"
#include "records/EntityData.h"
#include "records/EnvironmentLayerTypes.h"
#include "records/EnvironmentProcessData.h"
#include "records/RadioTransmitterData.h"
#include "registry/AttributeConfigRegistry.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Data = rti1516e::VariableLengthData;

// Hexadecimal digits, blanks ignored: "0400 0000" is four bytes.
Bytes hex(const std::string& digits) {
    Bytes bytes;
    int high = -1;
    for (const char c : digits) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        const int nibble = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    return bytes;
}

// Field bytes used by several rows (big-endian IEEE 754).
const std::string kPosition123 = "3FF0000000000000 4000000000000000 4008000000000000";  // float64 1, 2, 3
const std::string kOrientation = "3DCCCCCD 3E4CCCCD 3E99999A";                          // float32 0.1, 0.2, 0.3
const std::string kVelocity = "41200000 C0A00000 3F800000";                             // float32 10, -5, 1
const std::string kTwelveOther = "42F60000 42F60000 42F60000";                          // float32 123 x3: never shown
const std::string kHead = " 00000000000000 ";  // padding after the algorithm octet
const std::string kNotFrozen = " 00 000000 ";  // IsFrozen and 3 padding octets

// The entity's three Spatial texts after applying the value to an entity that stood at (7, 7, 7), or the
// messages of a refused value.
std::string spatialText(const Data& value) {
    AttributeConfigRegistry& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    EntityData entity;
    for (double* v : {entity.position, entity.velocity, entity.orientation}) std::fill(v, v + 3, 7.0);
    std::string messages;
    const auto collect = [&messages](const std::string& m) { messages += "[" + m + "]"; };
    if (!registry.applyAttributeValue(entity, "Spatial_Position", value, collect)) return "refused " + messages;
    return registry.getEntityAttributeValue(entity, "Spatial_Position") + " | " +
           registry.getEntityAttributeValue(entity, "Spatial_Orientation") + " | " +
           registry.getEntityAttributeValue(entity, "Spatial_Velocity") + messages;
}

std::string entityText(const char* key, const Data& value) {
    AttributeConfigRegistry& registry = AttributeConfigRegistry::getInstance();
    registry.initialize();
    EntityData entity;
    if (!registry.applyAttributeValue(entity, key, value, nullptr)) return "refused";
    return registry.getEntityAttributeValue(entity, key);
}

std::string datumsText(const Data& value) {
    std::string text;
    AggregateDecoder::decodeVariableDatums(value, text, nullptr);
    return text;
}

std::string callsignText(const Data& value) {
    std::string text = "unchanged";
    AggregateDecoder::decodeCallsign(value, text);
    return text;
}

std::string geoText(const Data& value) {
    GeoReferenceVariant variant;
    return EnvironmentLayerDecoder::decodeGeoReference(value, variant) ? formatGeoReferenceVariant(variant) : "refused";
}

std::string radioTypeText(const Data& value) {
    RadioTransmitterData record;
    RadioTransmitterData::decodeRadioType(value, record.radioSystemType);
    return record.formatRadioSystemType();
}

std::string modulationText(const Data& value) {
    RadioTransmitterData record;
    record.modulationType = {3, 2};  // "Angle (Detail: 2)" stays when the value is refused
    RadioTransmitterData::decodeModulationType(value, record.modulationType);
    return record.formatModulationType();
}

// The detail lines of the single environment record in the value.
std::string environmentRecordText(const Data& value) {
    const std::string text = EnvironmentProcessData::formatEnvironmentRecords(value, nullptr);
    const auto start = text.find("\n    Corner");
    return start == std::string::npos ? text : text.substr(start, text.size() - start - 1);
}

std::string waveText(const Data& value) {
    WaveStruct wave;
    if (!EnvironmentLayerDecoder::decodeWindVelocityStruct(value, wave)) return "refused";
    return "length " + fixedText(wave.length, 1) + ", height " + fixedText(wave.height, 1) + ", period " +
           std::to_string(wave.period) + ", direction " + fixedText(wave.direction, 1);
}

// One environment record array holding a single record of the type and data given.
std::string environmentRecord(const std::string& type, const std::string& size, const std::string& data) {
    return "00000001 00000000  00000000 00000000 " + type + " " + size + " " + data;
}

struct LayoutCase {
    const char* name;
    std::function<std::string(const Data&)> text;
    std::string published;
    std::string publishedText;
    std::string older;  // empty where the two layouts cannot be told apart
    std::string olderText;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kSpatialPublishedText =
    "X: 1.00, Y: 2.00, Z: 3.00 | Psi: 0.10, Theta: 0.20, Phi: 0.30 | X: 10.00, "
    "Y: -5.00, Z: 1.00";

std::vector<LayoutCase> layoutCases() {
    const auto spatial = [](const char* name, const char* algorithm, const std::string& published,
                            const std::string& publishedText, const std::string& older, const std::string& olderText) {
        return LayoutCase{name,
                          spatialText,
                          algorithm + kHead + published,
                          publishedText,
                          older.empty() ? "" : algorithm + kHead + older,
                          olderText};
    };
    const std::string noVelocity =
        "X: 1.00, Y: 2.00, Z: 3.00 | Psi: 0.10, Theta: 0.20, Phi: 0.30 | X: 0.00, "
        "Y: 0.00, Z: 0.00";
    // In the older layout the orientation starts at 32 and the velocity at 44.
    const std::string olderOrientation = kPosition123 + " " + kOrientation;
    return {
        spatial("SpatialStatic48", "01", kPosition123 + kNotFrozen + kOrientation, noVelocity, olderOrientation,
                noVelocity),
        spatial("SpatialFP60", "02", kPosition123 + kNotFrozen + kOrientation + " " + kVelocity, kSpatialPublishedText,
                olderOrientation, noVelocity),
        spatial("SpatialRP72", "03", kPosition123 + kNotFrozen + kOrientation + " " + kVelocity + " " + kTwelveOther,
                kSpatialPublishedText, olderOrientation + " " + kTwelveOther, noVelocity),
        spatial("SpatialRV84", "04",
                kPosition123 + kNotFrozen + kOrientation + " " + kVelocity + " " + kTwelveOther + " " + kTwelveOther,
                kSpatialPublishedText, olderOrientation + " " + kVelocity + " " + kTwelveOther, kSpatialPublishedText),
        spatial("SpatialFV72", "05", kPosition123 + kNotFrozen + kOrientation + " " + kVelocity + " " + kTwelveOther,
                kSpatialPublishedText, olderOrientation + " " + kVelocity, kSpatialPublishedText),
        spatial("SpatialRVBodyAxis84", "08",
                kPosition123 + kNotFrozen + kOrientation + " " + kVelocity + " " + kTwelveOther + " " + kTwelveOther,
                kSpatialPublishedText, olderOrientation + " " + kVelocity + " " + kTwelveOther, kSpatialPublishedText),
        // Algorithm Other has no body: a valid value that leaves the entity where it was.
        {"SpatialOtherIsOneOctet", spatialText, "00",
         "X: 7.00, Y: 7.00, Z: 7.00 | Psi: 7.00, Theta: 7.00, Phi: 7.00 | X: 7.00, Y: 7.00, Z: 7.00",
         "00" + kHead + olderOrientation, noVelocity},
        {"VariableDatumsSixteenByteHeader", datumsText,
         // ID 33000, 32 bits, 1 word, padding, the word (appearance 0x63 then 4 padding octets)
         "000080E8 00000020 00000001 00000000 00000063 00000000",
         "Variable datums data (24 bytes):\n  [0] DatumID: 33000, Length: 32 bits\n        Appearance: 0x00000063",
         "000080E8 00000020 00000063 00000000",
         "Variable datums data (16 bytes):\n  [0] DatumID: 33000, Length: 32 bits\n        Appearance: 0x00000063"},
        {"VariableDatumsOlderPayloadLookingLikeAHeader", datumsText,
         // two published datums: a 64-bit appearance word, then a formation name of 40 bits in one word
         "000080E8 00000040 00000001 00000000 00000001 00000000"
         "00000203 00000028 00000001 00000000 5745444745000000",
         "Variable datums data (48 bytes):\n  [0] DatumID: 33000, Length: 64 bits\n        Appearance: 0x00000001"
         "\n  [1] DatumID: 515, Length: 40 bits\n        Formation Name: \"WEDGE\"",
         // older: an appearance of 1 whose padding is zero looks like a published header, but the array does
         // not walk to its end that way
         "000080E8 00000020 00000001 00000000 00000203 00000020 00000000 00000000",
         "Variable datums data (32 bytes):\n  [0] DatumID: 33000, Length: 32 bits\n        Appearance: 0x00000001"
         "\n  [1] DatumID: 515, Length: 32 bits\n        Formation Name: \"\""},
        {"VariableDatumsZeroBitsStillCarryOneWord", datumsText,
         // an appearance, a datum of 0 bits with its one word of zeros, then a formation name
         "000080E8 00000020 00000001 00000000 0000006300000000"
         "00002AF8 00000000 00000001 00000000 0000000000000000"
         "00000203 00000028 00000001 00000000 5745444745000000",
         "Variable datums data (72 bytes):\n  [0] DatumID: 33000, Length: 32 bits\n        Appearance: 0x00000063"
         "\n  [1] DatumID: 11000, Length: 0 bits"
         "\n  [2] DatumID: 515, Length: 40 bits\n        Formation Name: \"WEDGE\"",
         "", ""},
        {"CallsignUnicodeString", callsignText, "00000005 0045 0041 0047 004C 00E9", "EAGL?", "4541474C4500", "EAGLE"},
        {"GeoReferencePointAlignedTo8", geoText, "00000001 00000000 404A400000000000 C011000000000000",
         "Point(52.5, -4.25)", "00000001 404A400000000000 C011000000000000", "Point(52.5, -4.25)"},
        {"GeoReferenceCircleFloat32Radius", geoText, "00000002 00000000 3FF8000000000000 4004000000000000 42C80000",
         "Circle(center: 1.5, 2.5, radius: 100m)", "00000002 3FF8000000000000 4004000000000000 4059000000000000",
         "Circle(center: 1.5, 2.5, radius: 100m)"},
        {"GeoReferenceQuadrangleTwoCorners", geoText,
         "00000004 00000000 4024000000000000 C034000000000000 C024000000000000 4034000000000000",
         "Quadrangle(P1: 10, -20, P2: -10, 20)",
         "00000004 4024000000000000 C024000000000000 4034000000000000 C034000000000000",
         "Quadrangle(N:10, S:-10, E:20, W:-20)"},
        {"AttachedPartStationAndStoreType", [](const Data& v) { return entityText("ArticulatedParametersArray", v); },
         // change, padding, attached to 0, type 1, station 5, store type 2.1.225.2.3.4.0
         "00 00 0000 00000001 00000005 02 01 00E1 02 03 04 00",
         "1 parameter(s):\n  1. Station: 5, Store Type: 2.1.225.2.3.4.0",
         // type 0: class 4096, type metric 11 (azimuth), value 1.5
         "00 00 0000 00000000 00001000 0000000B 3FC00000",
         "1 parameter(s):\n  1. Class: tank or APC turret, Type: Azimuth, Value: 1.50"},
        {"RadioSystemTypeNomenclature", radioTypeText, "07 01 00E1 02 03 0405", "7.1.225.2.3.1029", "", ""},
        {"MeasuredSpeedUnsigned", [](const Data& v) { return entityText("LiveEntityMeasuredSpeed", v); }, "9C40",
         "4000.0 m/s", "", ""},
        {"ModelTypeOneOctet", EnvironmentProcessData::formatModelType, "03", "Model: 3", "00000007", "Model: 7"},
        {"ModulationCpsmAlone", modulationText, "0007", "CPSM", "0001 0007", "Amplitude (Detail: 7)"},
        {"ModulationOtherAlone", modulationText, "0000", "Other", "0002", "Angle (Detail: 2)"},
        {"RectVol2With88Bytes", environmentRecordText,
         environmentRecord("50000000", "00000058",
                           kPosition123 + " 41200000 41A00000 41F00000"  // dimensions 10, 20, 30
                               + " 3F800000 3F800000 3F800000"           // dimension rates
                               + " 3F000000 3E800000 40000000"           // orientation 0.5, 0.25, 2
                               + " " + kTwelveOther + " " + kTwelveOther + " 00000000"),
         "\n    Corner: X: 1.00, Y: 2.00, Z: 3.00\n    Extent: X: 10.00, Y: 20.00, Z: 30.00"
         "\n    Orientation: Psi: 0.50, Theta: 0.25, Phi: 2.00",
         environmentRecord("50000000", "00000030",
                           kPosition123 + " 41200000 41A00000 41F00000 3F000000 3E800000 40000000"),
         "\n    Corner: X: 1.00, Y: 2.00, Z: 3.00\n    Extent: X: 10.00, Y: 20.00, Z: 30.00"
         "\n    Orientation: Psi: 0.50, Theta: 0.25, Phi: 2.00"},
        // WaveStruct: length, height, period (int32 seconds), direction.
        {"WaveLengthHeightPeriodDirection", waveText, "42C80000 40200000 00000008 43870000",
         "length 100.0, height 2.5, period 8, direction 270.0", "", ""},
    };
}

class PublishedLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PublishedLayout, ReadsThePublishedValueAndTheOlderOneAsBefore) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(c.text(WireWriter::toData(hex(c.published))), c.publishedText);
    if (!c.older.empty()) {
        EXPECT_EQ(c.text(WireWriter::toData(hex(c.older))), c.olderText);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PublishedLayout, testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The published sizes are exact: the same algorithm one byte longer is read in the older layout, and one byte
// shorter than the older need is refused as before.
TEST(PublishedSpatialSize, OnlyTheExactSizeIsReadAsPublished) {
    const Bytes published = hex("04" + kHead + kPosition123 + kNotFrozen + kOrientation + " " + kVelocity + " " +
                                kTwelveOther + " " + kTwelveOther);
    ASSERT_EQ(published.size(), 84u);
    Bytes longer = published;
    longer.push_back(0);
    // Read from 32 on, the frozen flag and padding become the first orientation component.
    EXPECT_EQ(spatialText(WireWriter::toData(longer)),
              "X: 1.00, Y: 2.00, Z: 3.00 | Psi: 0.00, Theta: 0.10, Phi: 0.20 | X: 0.30, Y: 10.00, Z: -5.00");
    EXPECT_EQ(spatialText(WireWriter::toData(hex("00"))).find("refused"), std::string::npos);
    EXPECT_EQ(spatialText(WireWriter::toData(hex("01"))),
              "refused [Spatial data too small: 1 bytes (minimum 16)][Failed to decode spatial attribute: "
              "Spatial_Position]");
}

}  // namespace
