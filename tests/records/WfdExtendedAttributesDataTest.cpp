/*
 * Tests WfdExtendedAttributesDecoder's list decoders and fixed-size decoders, then the text
 * formatting of WfdExtendedAttributesData. Local WireWriter helpers build each wire layout. Each
 * list decode starts with a stale element already in its output. The tests show the decoder
 * replaces the list, and on a fault keeps only the elements decoded before it. The formatting
 * tests cover "N/A" for unset fields, named flag bits, numbered list lines, and range names drawn
 * from an EnumerationMapping.
 */
#include "records/WfdExtendedAttributesData.h"

#include "WireWriter.h"
#include "decoding/EnumerationMapping.h"
#include "tests/decoding/EnumerationFileFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Decoder = WfdExtendedAttributesDecoder;

// One extended attribute as the wire carries it: each length on a multiple of 4 from the start of the value.
WireWriter& extendedAttribute(WireWriter& w, const std::string& name, std::size_t dataBytes)
{
    // Both lengths start on a multiple of 4 from the start of the value. With a 4-byte count
    // first, "ab" puts its name length at 4, the name at 8, the data length at 12 and 3 data bytes
    // at 16; the next attribute then starts at 20.
    w.padTo(4).uint32BE(static_cast<uint32_t>(name.size())).rawText(name).padTo(4);
    w.uint32BE(static_cast<uint32_t>(dataBytes));
    // Data bytes run 0, 1, 2 and so on, so the content check below can expect {0, 1, 2}.
    for (std::size_t i = 0; i < dataBytes; ++i)
        w.octet(static_cast<uint8_t>(i));
    return w;
}

std::vector<std::string> namesOf(const std::vector<WfdExtendedAttribute>& attributes)
{
    std::vector<std::string> names;
    for (const auto& a : attributes)
        names.push_back(a.name);
    return names;
}

std::vector<std::string> pairsOf(const std::vector<WfdKeyValuePair>& pairs)
{
    std::vector<std::string> texts;
    for (const auto& p : pairs)
        texts.push_back(p.key + "=" + p.value);
    return texts;
}

// A counted text: length, bytes, NUL and padding of length + 1 to a multiple of 4.
WireWriter& countedText(WireWriter& w, const std::string& text)
{
    // An empty text is only its zero length, with no NUL and no padding.
    w.uint32BE(static_cast<uint32_t>(text.size())).rawText(text);
    if (!text.empty()) {
        w.octet(0);
        // length + 1 padded to 4: "callsign" makes 9 and takes 3 zeros, "x" makes 2 and takes 2,
        // "Eagle 1" makes 8 and takes none.
        w.zeros((4 - (text.size() + 1) % 4) % 4);
    }
    return w;
}

// Takes the writer by value and returns it, so callers assign the result back. The item is a fixed
// 16 bytes: range, type, ID, color and wedge count. Four bytes per wedge follow.
WireWriter rangeItem(WireWriter w, float range, uint16_t propertyType, uint16_t rangeId, uint32_t color,
                     std::vector<uint32_t> wedges)
{
    w.float32BE(range).uint16BE(propertyType).uint16BE(rangeId).uint32BE(color);
    w.uint32BE(static_cast<uint32_t>(wedges.size()));
    for (uint32_t wedge : wedges)
        w.uint32BE(wedge);
    return w;
}

} // namespace

TEST(WfdExtendedAttributesDecoderTest, ExtendedAttributesKeepWhatPrecedesTheFault)
{
    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        std::vector<std::string> names;
    };
    // Announces 3 attributes but carries 2, and is used both as a row itself and as the start of
    // the truncated row.
    auto two = [] {
        WireWriter w;
        w.uint32BE(3);
        extendedAttribute(w, "ab", 3);
        extendedAttribute(w, "speed", 0);
        return w;
    };
    WireWriter valid;
    valid.uint32BE(2);
    extendedAttribute(valid, "ab", 3);
    extendedAttribute(valid, "speed", 0);

    WireWriter truncatedThird = two();
    truncatedThird.uint32BE(4).rawText("xy"); // name announces 4 bytes, carries 2

    WireWriter longName;
    longName.uint32BE(2);
    extendedAttribute(longName, "ok", 1);
    // 1025 bytes is one above the name limit; the data limit is 10240 bytes. The last row shows
    // that 1024 and 10240 are both accepted.
    extendedAttribute(longName, std::string(1025, 'n'), 0);

    WireWriter longData;
    longData.uint32BE(2);
    extendedAttribute(longData, "ok", 1);
    extendedAttribute(longData, "big", 10241);

    WireWriter boundsHold;
    boundsHold.uint32BE(1);
    extendedAttribute(boundsHold, std::string(1024, 'n'), 10240);

    // A count above 1000 fails before any element is read. A short or over-limit element fails
    // after keeping those before it. A failure on the count itself leaves the list empty.
    const Case cases[] = {
        {"two elements with padding", valid, true, {"ab", "speed"}},
        {"count 0", WireWriter().uint32BE(0), true, {}},
        {"shorter than a count", WireWriter().bytes({0, 0, 1}), false, {}},
        {"1001 elements announced", WireWriter().uint32BE(1001).zeros(64), false, {}},
        {"third element truncated", truncatedThird, false, {"ab", "speed"}},
        {"count beyond the elements", two(), false, {"ab", "speed"}},
        {"name of 1025 bytes", longName, false, {"ok"}},
        {"data of 10241 bytes", longData, false, {"ok"}},
        {"name of 1024 and data of 10240 bytes", boundsHold, true, {std::string(1024, 'n')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row expects "stale" gone, so the list is cleared before decoding, even when
        // decoding fails at once.
        std::vector<WfdExtendedAttribute> out = {{"stale", {1}}};
        EXPECT_EQ(Decoder::decodeExtendedAttributes(c.value.data(), out), c.ok);
        EXPECT_EQ(namesOf(out), c.names);
    }

    std::vector<WfdExtendedAttribute> out;
    ASSERT_TRUE(Decoder::decodeExtendedAttributes(valid.data(), out));
    EXPECT_EQ(out[0].data, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_TRUE(out[1].data.empty());
}

TEST(WfdExtendedAttributesDecoderTest, KeyValuePairsInEitherLayout)
{
    WireWriter counted;
    counted.uint32BE(2);
    countedText(counted, "callsign");
    countedText(counted, "Eagle 1");
    countedText(counted, "x");
    countedText(counted, "");

    // The same pairs in the second layout: NUL-terminated texts with no lengths and no padding.
    // Both layouts must give the same result.
    WireWriter terminated;
    terminated.uint32BE(2).cString("callsign").cString("Eagle 1").cString("x").cString("");

    WireWriter terminatedTruncated;
    // The fourth text lacks its NUL, so the second pair fails and only "a=1" is kept.
    terminatedTruncated.uint32BE(2).cString("a").cString("1").cString("b").rawText("2");

    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        std::vector<std::string> pairs;
    };
    const Case cases[] = {
        {"counted texts with NUL and padding", counted, true, {"callsign=Eagle 1", "x="}},
        {"bare NUL-terminated texts", terminated, true, {"callsign=Eagle 1", "x="}},
        {"last text without terminator", terminatedTruncated, false, {"a=1"}},
        {"count 0", WireWriter().uint32BE(0), true, {}},
        {"shorter than a count", WireWriter().bytes({0, 0, 0}), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WfdKeyValuePair> out = {{"stale", "stale"}};
        EXPECT_EQ(Decoder::decodeKeyValuePairs(c.value.data(), out), c.ok);
        EXPECT_EQ(pairsOf(out), c.pairs);
    }
}

TEST(WfdExtendedAttributesDecoderTest, MarkingsAreNulTerminatedPairs)
{
    std::vector<WfdKeyValuePair> out = {{"stale", "stale"}};
    // Markings are read only as NUL-terminated pairs.
    EXPECT_TRUE(Decoder::decodeMarkings(WireWriter().uint32BE(1).cString("Hull").cString("F-101").data(), out));
    EXPECT_EQ(pairsOf(out), std::vector<std::string>{"Hull=F-101"});
    // Count 2 with one pair present: the decode fails and the pair read before the fault stays.
    EXPECT_FALSE(Decoder::decodeMarkings(WireWriter().uint32BE(2).cString("Hull").cString("F-101").data(), out));
    EXPECT_EQ(pairsOf(out), std::vector<std::string>{"Hull=F-101"}) << "the pair before the missing one stays";
    // Too short for a count: the decode fails and the earlier result is cleared.
    EXPECT_FALSE(Decoder::decodeMarkings(WireWriter().bytes({0, 0, 1}).data(), out));
    EXPECT_TRUE(out.empty());
}

TEST(WfdExtendedAttributesDecoderTest, RangeItemsAndTheirWedges)
{
    // An 8-byte header: the count, then 4 more bytes.
    WireWriter one = WireWriter().uint32BE(1).zeros(4);
    one = rangeItem(one, 5000.0f, 5, 3, 0xff0000, {90, 180});

    WireWriter secondCut = WireWriter().uint32BE(2).zeros(4);
    secondCut = rangeItem(secondCut, 100.0f, 1, 1, 1, {});
    secondCut.float32BE(200.0f).uint16BE(1); // 6 of the 16 bytes of an item

    // A wedge count far beyond the bytes must neither size the list nor be kept.
    WireWriter hugeWedgeCount = WireWriter().uint32BE(2).zeros(4);
    hugeWedgeCount = rangeItem(hugeWedgeCount, 100.0f, 1, 1, 1, {7});
    hugeWedgeCount.float32BE(200.0f).uint16BE(1).uint16BE(1).uint32BE(1).uint32BE(0xFFFFFFFF).uint32BE(9);

    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        std::size_t items;
    };
    // Fewer than 8 bytes fails. A second item cut short, or one with too many wedges announced,
    // fails but keeps the first item. A count with no items behind it fails and leaves nothing.
    const Case cases[] = {
        {"7 bytes", WireWriter().zeros(7), false, 0},
        {"8 bytes with count 0", WireWriter().zeros(8), true, 0},
        {"one item with two wedges", one, true, 1},
        {"second item shorter than 16 bytes", secondCut, false, 1},
        {"wedge count beyond the bytes", hugeWedgeCount, false, 1},
        {"count beyond the items", WireWriter().uint32BE(3).zeros(4), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with two default items, so each row's size shows that the output was replaced
        // rather than appended to.
        std::vector<WfdRangeItem> out(2);
        EXPECT_EQ(Decoder::decodeRangeItems(c.value.data(), out), c.ok);
        EXPECT_EQ(out.size(), c.items);
    }

    std::vector<WfdRangeItem> out;
    ASSERT_TRUE(Decoder::decodeRangeItems(one.data(), out));
    EXPECT_EQ(out[0].range, 5000.0f);
    EXPECT_EQ(out[0].propertyType, 5);
    EXPECT_EQ(out[0].rangeId, 3);
    EXPECT_EQ(out[0].color, 0xff0000u);
    EXPECT_EQ(out[0].wedges, (std::vector<uint32_t>{90, 180}));
}

TEST(WfdExtendedAttributesDecoderTest, TextAndNumberDecodersKeepTheFieldOnAWrongSize)
{
    using DecodeToText = std::function<bool(const rti1516e::VariableLengthData&, std::string&)>;
    // Both text decoders are stored straight into the std::function, and the text starts as
    // "previous" in the loop below.
    const DecodeToText vector3 = Decoder::decodeVector3Text;
    const DecodeToText pair = Decoder::decodeUInt16PairText;
    const DecodeToText exact = [](const rti1516e::VariableLengthData& v, std::string& text) {
        uint32_t number = 7;
        const bool ok = Decoder::decodeExactUInt32(v, number);
        text = std::to_string(number);
        return ok;
    };
    struct Case
    {
        const char* what;
        DecodeToText decode;
        WireWriter value;
        bool ok;
        std::string text;
    };
    // A vector needs at least 12 bytes and notes any extra bytes. The address needs exactly 4
    // bytes, read as two big-endian 16-bit numbers: 0x000A and 0x0014 print as "10.20". The
    // session ID needs exactly 4 bytes. On a wrong size the field keeps its previous value.
    const Case cases[] = {
        {"vector of 12 bytes", vector3, WireWriter().float32Vector3(1, 2, 3), true,
         "1.000000, 2.000000, 3.000000 (32-bit)"},
        {"vector of 16 bytes", vector3, WireWriter().float32Vector3(1.5f, -2, 0).zeros(4), true,
         "1.500000, -2.000000, 0.000000 (32-bit + 4 extra bytes)"},
        {"vector of 11 bytes", vector3, WireWriter().zeros(11), false, "previous"},
        {"address of 4 bytes", pair, WireWriter().bytes({0x00, 0x0A, 0x00, 0x14}), true, "10.20"},
        {"address of 3 bytes", pair, WireWriter().zeros(3), false, "previous"},
        {"address of 5 bytes", pair, WireWriter().zeros(5), false, "previous"},
        {"session id of 4 bytes", exact, WireWriter().uint32BE(4000000000u), true, "4000000000"},
        {"session id of 3 bytes", exact, WireWriter().zeros(3), false, "7"},
        {"session id of 5 bytes", exact, WireWriter().zeros(5), false, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "previous";
        EXPECT_EQ(c.decode(c.value.data(), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

TEST(WfdExtendedAttributesTextTest, RangePropertyTypeNames)
{
    // Below 100, 0 and 7 have names and 8 to 99 print as Invalid(n). From 100 up the hundreds pick
    // a version label and the remainder picks the type: 105 gives V2, 204 gives V3, and 350 gives
    // V3 with an unnamed 50.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "Unknown"},         {7, "Generic"},           {8, "Invalid(8)"},       {12, "Invalid(12)"},
        {99, "Invalid(99)"},    {105, "V2 SensorRange"},  {204, "V3 RangeProperty"}, {350, "V3 Invalid(50)"},
        {401, "V4 BallisticGun"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(rangePropertyTypeName(code), name) << code;
}

TEST(WfdExtendedAttributesTextTest, FlagsNameTheirBits)
{
    // Zero reads "N/A". Otherwise the decimal value comes first, then the named set bits in rising
    // order, then any bits without a name as one hex UnknownBits. For example, 0x121 = 289 is 0x1,
    // 0x20 and an unnamed 0x100.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "N/A"},
        {0x80, "128 (IsClutterEntity)"},
        {0x3, "3 (WfdSimulated, IsSubordinateOfForce)"},
        {0x121, "289 (WfdSimulated, ExecutingPlan, UnknownBits(0x100))"},
        {0xF0000000u, "4026531840 (UnknownBits(0xf0000000))"},
    };
    WfdExtendedAttributesData record;
    for (const auto& [flags, text] : cases) {
        record.wfdFlags = flags;
        EXPECT_EQ(record.formatWfdFlags(), text) << flags;
    }
}

TEST(WfdExtendedAttributesTextTest, SingleValuesReadNAUntilSet)
{
    WfdExtendedAttributesData record;
    using Format = std::string (WfdExtendedAttributesData::*)() const;
    // A default record reads "N/A" for every one of these fields, lists included.
    const Format formatters[] = {
        &WfdExtendedAttributesData::formatAssociatedObjectIdentifier,
        &WfdExtendedAttributesData::formatObjectDataVersion,
        &WfdExtendedAttributesData::formatPropertyVersion,
        &WfdExtendedAttributesData::formatAssociatedEntityIdentifier,
        &WfdExtendedAttributesData::formatObjectLabel,
        &WfdExtendedAttributesData::formatEchelonId,
        &WfdExtendedAttributesData::formatOverlayParent,
        &WfdExtendedAttributesData::formatWfdFlags,
        &WfdExtendedAttributesData::formatSessionId,
        &WfdExtendedAttributesData::formatMessageVersionSupported,
        &WfdExtendedAttributesData::formatRulesOfEngagement,
        &WfdExtendedAttributesData::formatBoundingVolume,
        &WfdExtendedAttributesData::formatBoundingVolumeOffset,
        &WfdExtendedAttributesData::formatSimEngineAddress,
        &WfdExtendedAttributesData::formatMarkings,
        &WfdExtendedAttributesData::formatExtendedData,
        &WfdExtendedAttributesData::formatRangeItems,
        &WfdExtendedAttributesData::formatExtendedAttributes,
    };
    for (Format format : formatters)
        EXPECT_EQ((record.*format)(), "N/A");

    record.associatedObjectIdentifier = "Tank_1";
    record.objectDataVersion = 65; // a number, not the letter A
    record.propertyVersion = 4294967295u;
    // One non-zero part is enough to print the identifier, here joined by dots.
    record.associatedEntityIdentifier = {1, 0, 0};
    record.sessionId = 12;
    EXPECT_EQ(record.formatAssociatedObjectIdentifier(), "Tank_1");
    EXPECT_EQ(record.formatObjectDataVersion(), "65");
    EXPECT_EQ(record.formatPropertyVersion(), "4294967295");
    EXPECT_EQ(record.formatAssociatedEntityIdentifier(), "1.0.0");
    EXPECT_EQ(record.formatSessionId(), "12");
}

TEST(WfdExtendedAttributesTextTest, ListsShowACountAndNumberedLines)
{
    WfdExtendedAttributesData record;
    record.markings = {{"Hull", "F-101"}, {"Name", "Kestrel"}};
    record.extendedData = {{"callsign", "Eagle 1"}};
    std::vector<uint8_t> forty(40);
    for (std::size_t i = 0; i < forty.size(); ++i)
        forty[i] = static_cast<uint8_t>(i * 7);
    record.extendedAttributes = {{"empty", {}}, {"two", {0x0a, 0xff}}, {"forty", forty}};

    // Lists print "[n label]" then one numbered, indented line per element.
    EXPECT_EQ(record.formatMarkings(), "[2 markings]\n  1. Hull: F-101\n  2. Name: Kestrel");
    EXPECT_EQ(record.formatExtendedData(), "[1 key-value pairs]\n  1. callsign: Eagle 1");
    // Attribute data prints as hex after its size and is omitted when empty. At 40 bytes only the
    // first 32 are shown, followed by "...".
    EXPECT_EQ(record.formatExtendedAttributes(),
              "[3 extended attributes]\n"
              "  1. \"empty\": 0 bytes\n"
              "  2. \"two\": 2 bytes (0x0aff)\n"
              "  3. \"forty\": 40 bytes (0x00070e151c232a31383f464d545b626970777e858c939aa1a8afb6bdc4cbd2d9...)");
}

TEST(WfdExtendedAttributesTextTest, RangeItemNamesComeFromTheMapping)
{
    WfdExtendedAttributesData record;
    record.rangeItems = {{5000.0f, 105, 1, 0xff00, {1, 2, 3}}, {12.3f, 3, 9, 0, {}}};
    // Without a mapping an item shows "ID n". The property type comes from rangePropertyTypeName,
    // so 105 shows "V2 SensorRange" and 3 shows "MissileSystem". The range shows one decimal.
    // Wedges are counted only when there are some.
    EXPECT_EQ(record.formatRangeItems(), "[2 range items]\n"
                                         "  1. ID 1: Range 5000.0m (V2 SensorRange, Color 0xff00) [3 wedges]\n"
                                         "  2. ID 9: Range 12.3m (MissileSystem, Color 0x0)");

    EnumerationFileFixture files;
    EnumerationMapping mapping;
    ASSERT_TRUE(mapping.loadWfdEnumerations(
        files.write("wfd.xml", enumFile(enumElement("2000000", "Warfield Range Rings", row("1", "Weapon Range"))))));
    // The record keeps this pointer for later formatting, so the mapping must outlive the format
    // call below. Item 1 now takes its name from the loaded row, and the unmapped 9 reads "Unknown
    // Range Type (9)".
    record.setEnumerationMapping(&mapping);
    EXPECT_EQ(record.formatRangeItems(), "[2 range items]\n"
                                         "  1. Weapon Range: Range 5000.0m (V2 SensorRange, Color 0xff00) [3 wedges]\n"
                                         "  2. Unknown Range Type (9): Range 12.3m (MissileSystem, Color 0x0)");
}
