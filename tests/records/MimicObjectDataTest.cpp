/*
 * Drives MimicObjectData's static decoders with byte values built by WireWriter and checks both
 * the returned flag and what each decoder leaves in its output. The text tests then check the
 * record's formatters against fixed texts. Outputs start from marker values ("old", 9, a
 * three-entry list), so a field left alone on failure can be told from one cleared or reset on
 * success. Formatters run on a default record with one optional setter applied, so the raw byte
 * fields decide between "Not Available", a byte count and the decoded form.
 */
#include "records/MimicObjectData.h"

#include "WireWriter.h"
#include "decoding/EnumerationMapping.h"
#include "tests/decoding/EnumerationFileFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// uint32 length of `rest`, then `rest`.
WireWriter lengthPrefixed(const WireWriter& rest)
{
    WireWriter w;
    w.uint32BE(static_cast<uint32_t>(rest.size())).bytes(rest.raw().data(), rest.size());
    return w;
}

// Joins body, head, item and each accessory with '|', so an appearance without accessories always
// yields three fields, e.g. {"Sarah", "", "", {}} becomes "Sarah||".
std::string appearanceText(const MimicAppearance& a)
{
    std::string text = a.body + "|" + a.head + "|" + a.item;
    for (const std::string& accessory : a.accessories)
        text += "|" + accessory;
    return text;
}

// std::to_string prints floats and doubles with six decimals, so a speed of 1.5 appears as
// "1.500000".
std::string actionText(const MimicAction& a)
{
    return a.animation + "|" + a.pause + "|" + std::to_string(a.speed) + "|" + std::to_string(a.offset[0]) + "," +
           std::to_string(a.offset[1]) + "," + std::to_string(a.offset[2]) + "|" + std::to_string(a.transitionSpeed);
}

// One patch is six bytes: a big-endian uint16 country, the service octet, a zero octet, then a
// big-endian uint16 number.
WireWriter& patch(WireWriter& w, uint16_t country, uint8_t service, uint16_t number)
{
    return w.uint16BE(country).octet(service).octet(0).uint16BE(number);
}

// The three patches (18 bytes) and the padding to offset 20.
WireWriter patchesHead()
{
    // Three six-byte patches give 18 bytes, and two zero bytes bring the head to 20. The test
    // below reads them back in this order: rank (225, 1, 3), unit (224, 2, 40), personal unit (0,
    // 3, 65535).
    WireWriter w;
    patch(w, 225, 1, 3);
    patch(w, 224, 2, 40);
    patch(w, 0, 3, 65535);
    return w.zeros(2);
}

} // namespace

TEST(MimicObjectDecoderTest, AppearanceTokens)
{
    WireWriter tokens = WireWriter().octet(0).cString("Body").cString("Head").cString("Item").cString("Hat").cString(
        "Gloves");
    // The second token holds a non-printable byte and the final text has no NUL. The expected
    // "Body|Item|" shows that token dropped whole, the next one moving up into head, and the
    // unended tail not kept.
    WireWriter mixed = WireWriter().octet(0).cString("Body").cString("H\x01d").cString("Item").rawText("tail");

    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        const char* appearance;
    };
    // The three failing values leave every field at "old". A value that decodes clears fields with
    // no token, and a length-prefixed text with no NUL at all still becomes the body.
    const Case cases[] = {
        {"empty value", WireWriter(), false, "old|old|old"},
        {"shorter than a length", WireWriter().zeros(3), false, "old|old|old"},
        {"length beyond the bytes", WireWriter().uint32BE(10).rawText("abc"), false, "old|old|old"},
        {"length-prefixed text without NUL", lengthPrefixed(WireWriter().rawText("Sarah")), true, "Sarah||"},
        {"tokens fill body, head, item, accessories", lengthPrefixed(tokens), true, "Body|Head|Item|Hat|Gloves"},
        {"non-printable runs and an unended tail are dropped", lengthPrefixed(mixed), true, "Body|Item|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MimicAppearance appearance{"old", "old", "old", {}};
        EXPECT_EQ(MimicObjectData::decodeAppearance(c.value.data(), appearance), c.ok);
        EXPECT_EQ(appearanceText(appearance), c.appearance);
    }
}

TEST(MimicObjectDecoderTest, ActionReadsWhatIsThere)
{
    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        std::string action;
    };
    // Read order: length-prefixed animation, length-prefixed pause, float64 speed, three float32
    // offsets, float64 transition speed. A first length of 100 with far fewer bytes leaves the
    // animation empty, and reading goes on with the pause right after that four-byte length. Six
    // bytes where an 8-byte float64 is due reset the numbers to 0 instead of keeping 9. Only the
    // empty value fails and leaves the action untouched.
    const Case cases[] = {
        {"every field",
         WireWriter().lengthPrefixedString("walk").lengthPrefixedString("idle").float64BE(1.5).float32Vector3(1, 2, 3)
             .float64BE(0.25),
         true, "walk|idle|1.500000|1.000000,2.000000,3.000000|0.250000"},
        {"first length beyond the bytes: pause read after it",
         WireWriter().uint32BE(100).lengthPrefixedString("idle").float64BE(2), true,
         "|idle|2.000000|0.000000,0.000000,0.000000|0.000000"},
        {"short tail leaves the numbers at 0", WireWriter().lengthPrefixedString("run").uint32BE(0).zeros(6), true,
         "run||0.000000|0.000000,0.000000,0.000000|0.000000"},
        {"empty value changes nothing", WireWriter(), false, "old|old|9.000000|9.000000,9.000000,9.000000|9.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MimicAction action{"old", "old", 9, {9, 9, 9}, 9};
        EXPECT_EQ(MimicObjectData::decodeAction(c.value.data(), action), c.ok);
        EXPECT_EQ(actionText(action), c.action);
    }
}

TEST(MimicObjectDecoderTest, ShapeVariationsKeepTheCompleteOnes)
{
    struct Case
    {
        const char* what;
        WireWriter value;
        bool ok;
        std::size_t count;
    };
    // A uint32 element count comes first, then for each element a uint16 link index, a uint16
    // shape index, a uint32 pixel length and that many bytes. Once the count is read, the
    // three-entry list is replaced by the complete elements, even when the decoder reports
    // failure. A 50-byte run with 10 bytes present, or a count of 0xFFFFFFFF with one element,
    // leaves one entry. Only a value too short for the count keeps all 3.
    const Case cases[] = {
        {"two elements",
         WireWriter().uint32BE(2).uint16BE(1).uint16BE(2).uint32BE(3).bytes({7, 8, 9}).uint16BE(4).uint16BE(5)
             .uint32BE(0),
         true, 2},
        {"second pixel run cut short",
         WireWriter().uint32BE(2).uint16BE(1).uint16BE(2).uint32BE(0).uint16BE(4).uint16BE(5).uint32BE(50).zeros(10),
         false, 1},
        {"count far beyond the bytes", WireWriter().uint32BE(0xFFFFFFFF).uint16BE(1).uint16BE(2).uint32BE(0), false,
         1},
        {"shorter than a count leaves the list", WireWriter().zeros(3), false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MimicShapeVariation> list(3);
        EXPECT_EQ(MimicObjectData::decodeShapeVariations(c.value.data(), list), c.ok);
        EXPECT_EQ(list.size(), c.count);
    }
    std::vector<MimicShapeVariation> list;
    MimicObjectData::decodeShapeVariations(cases[0].value.data(), list);
    EXPECT_EQ(list[0].linkIndex, 1);
    EXPECT_EQ(list[0].shapeIndex, 2);
    EXPECT_EQ(list[0].pixelData, (std::vector<uint8_t>{7, 8, 9}));
    EXPECT_EQ(list[1].shapeIndex, 5);
}

TEST(MimicObjectDecoderTest, CharacterScale)
{
    float scale[3] = {1, 1, 1};
    // Three float32 values need 12 bytes; 11 bytes fail and leave the scale at 1.
    EXPECT_FALSE(MimicObjectData::decodeCharacterScale(WireWriter().zeros(11).data(), scale));
    EXPECT_EQ(scale[0], 1.0f);
    EXPECT_TRUE(MimicObjectData::decodeCharacterScale(WireWriter().float32Vector3(2, 1, 0.5f).data(), scale));
    EXPECT_EQ(scale[0], 2.0f);
    EXPECT_EQ(scale[2], 0.5f);
}

TEST(MimicObjectDecoderTest, CharacterPatchesFillWhatTheyCan)
{
    const WireWriter head = patchesHead();
    struct Case
    {
        const char* what;
        WireWriter value;
        bool numbersSet;
        const char* name;
    };
    // Numbers are set only from 22 bytes on, so 21 bytes leave them at 0. The name is a uint32
    // length at offset 20 followed by its text. Twenty-two bytes, or a length of 6 with only five
    // bytes after it, keep "old", while a length of 0 clears it.
    const Case cases[] = {
        {"21 bytes are ignored", WireWriter(head).zeros(1), false, "old"},
        {"22 bytes set the numbers and keep the name", WireWriter(head).zeros(2), true, "old"},
        {"full value", WireWriter(head).uint32BE(5).rawText("Smith"), true, "Smith"},
        {"name length beyond the bytes", WireWriter(head).uint32BE(6).rawText("Smith"), true, "old"},
        {"name length 0", WireWriter(head).uint32BE(0), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MimicCharacterPatches patches;
        patches.name = "old";
        MimicObjectData::decodeCharacterPatches(c.value.data(), patches);
        EXPECT_EQ(patches.name, c.name);
        EXPECT_EQ(patches.rank.country, c.numbersSet ? 225 : 0);
        EXPECT_EQ(patches.unit.patch, c.numbersSet ? 40 : 0);
        EXPECT_EQ(patches.personalUnit.service, c.numbersSet ? 3 : 0);
        EXPECT_EQ(patches.personalUnit.patch, c.numbersSet ? 65535 : 0);
    }
}

TEST(MimicObjectTextTest, FormattersPreferTheDecodedForm)
{
    using Format = std::string (MimicObjectData::*)() const;
    struct Case
    {
        const char* what;
        std::function<void(MimicObjectData&)> set;
        Format format;
        std::string text;
    };
    // The preview shows the first eight bytes in uppercase hex followed by "...". Index 7 (0xAB)
    // is the last byte shown.
    MimicShapeVariation tenPixels{3, 4, {0, 1, 2, 3, 4, 5, 6, 0xAB, 8, 9}};
    // Received bytes with decoded fields still at their defaults show only a byte count:
    // appearance bytes alone, a unit scale, blank patches, and even action data whose only set
    // field is offset[0]. No bytes at all give "Not Available". Empty strings print as "(empty)".
    // Patches formatted without a mapping print raw country codes.
    const Case cases[] = {
        {"object identifier as stored", nullptr, &MimicObjectData::formatObjectIdentifier, ""},
        {"entity identifier unset", nullptr, &MimicObjectData::formatEntityIdentifier, "Not Available"},
        {"character type unset", nullptr, &MimicObjectData::formatCharacterType, "Not Available"},
        {"visible", nullptr, &MimicObjectData::formatVisible, "Visible"},
        {"hidden", [](auto& r) { r.visible = false; }, &MimicObjectData::formatVisible, "Hidden"},
        {"body weight unset", nullptr, &MimicObjectData::formatBodyWeight, "Not Available"},
        {"body weight", [](auto& r) { r.bodyWeight = 80.5f; }, &MimicObjectData::formatBodyWeight, "80.500000"},
        {"appearance never received", nullptr, &MimicObjectData::formatAppearance, "Not Available"},
        {"appearance bytes only", [](auto& r) { r.appearanceData = std::string("\0\0\0\1x", 5); },
         &MimicObjectData::formatAppearance, "Appearance Data (5 bytes)"},
        {"appearance decoded",
         [](auto& r) {
             r.appearanceData = "x";
             r.appearance = {"Sarah", "", "", {"Hat", "Gloves"}};
         },
         &MimicObjectData::formatAppearance,
         "  Body: Sarah\n  Head: (empty)\n  Item: (empty)\n  Accessories: Hat, Gloves\n"},
        {"action with only an offset shows its size",
         [](auto& r) {
             r.actionData = std::string(20, '\0');
             r.action.offset[0] = 1;
         },
         &MimicObjectData::formatAction, "Action Data (20 bytes)"},
        {"action decoded",
         [](auto& r) {
             r.actionData = "x";
             r.action = {"walk", "", 1.5, {0, 0.5f, 0}, 0};
         },
         &MimicObjectData::formatAction,
         "  Animation: walk\n  Pause: (empty)\n  Speed: 1.500000\n  Offset: (0.000000, 0.500000, 0.000000)\n"
         "  TransitionSpeed: 0.000000\n"},
        {"shape variations never received", nullptr, &MimicObjectData::formatShapeVariation, "Not Available"},
        {"shape variations of an empty list", [](auto& r) { r.shapeVariationData = "x"; },
         &MimicObjectData::formatShapeVariation, "(no shape variations)"},
        {"shape variations with and without pixels",
         [&](auto& r) {
             r.shapeVariationData = "x";
             r.shapeVariations = {tenPixels, {1, 2, {}}};
         },
         &MimicObjectData::formatShapeVariation,
         "Shape Variations (2):\n"
         "  [0] LinkIndex: 3, ShapeIndex: 4, PixelData: 10 bytes [00 01 02 03 04 05 06 AB...]\n"
         "  [1] LinkIndex: 1, ShapeIndex: 2, PixelData: 0 bytes\n"},
        {"unit scale shows its size", [](auto& r) { r.characterScaleData = std::string(12, 'x'); },
         &MimicObjectData::formatCharacterScale, "Character Scale Data (12 bytes)"},
        {"scale",
         [](auto& r) {
             r.characterScaleData = "x";
             r.characterScale[2] = 0.5f;
         },
         &MimicObjectData::formatCharacterScale, "Scale: (1.000000, 1.000000, 0.500000)"},
        {"patches never received", nullptr, &MimicObjectData::formatCharacterPatches, "Not Available"},
        {"blank patches show their size", [](auto& r) { r.characterPatchesData = std::string(22, '\0'); },
         &MimicObjectData::formatCharacterPatches, "Character Patches Data (22 bytes)"},
        {"patches without a mapping show country codes",
         [](auto& r) {
             r.characterPatchesData = "x";
             r.characterPatches = {{225, 1, 3}, {0, 0, 0}, {0, 0, 7}, "Smith"};
         },
         &MimicObjectData::formatCharacterPatches,
         "Character Patches:\n  Rank: Country:225 Service:1 Patch:3\n  Unit: Country:0 Service:0 Patch:0\n"
         "  Personal Unit: Country:0 Service:0 Patch:7\n  Name: \"Smith\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MimicObjectData record;
        if (c.set)
            c.set(record);
        EXPECT_EQ((record.*c.format)(), c.text);
    }
}

TEST(MimicObjectTextTest, PatchCountriesComeFromTheMapping)
{
    // The fixture writes the file that loadSisoEnumerations reads, listing only country 225. Code
    // 13 therefore falls back to "Unknown Country Code (13)", while service and patch print as
    // given.
    EnumerationFileFixture files;
    EnumerationMapping mapping;
    ASSERT_TRUE(mapping.loadSisoEnumerations(
        files.write("siso.xml", enumFile(enumElement("29", "Country", row("225", "United States of America"))))));
    EXPECT_EQ(MimicObjectData::formatServicePatch({225, 1, 3}, &mapping),
              "Country:United States of America Service:1 Patch:3");
    EXPECT_EQ(MimicObjectData::formatServicePatch({13, 0, 0}, &mapping),
              "Country:Unknown Country Code (13) Service:0 Patch:0");
}
