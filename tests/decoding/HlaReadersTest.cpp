// Cursor readers and fixed-record decoders: exact width, one byte short, and oversized values.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/HlaReaders.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The decoders take rti1516e::VariableLengthData, so every byte vector goes through
// WireWriter::toData before a decode call.
rti1516e::VariableLengthData dataOf(const Bytes& bytes)
{
    return WireWriter::toData(bytes);
}

// ---- Cursor readers ------------------------------------------------------------------------------------

// Runs one reader over (cursor, remaining) with its output preset to a sentinel; `text` receives the output.
using ReaderRun = std::function<bool(const uint8_t*&, size_t&, std::string& text)>;

// Adapts a typed reader into the one ReaderRun signature so that all cases fit one table. The
// output starts at the sentinel, so a failed read can be checked for leaving it alone. The text
// form is the string itself, "true"/"false", or std::to_string; for a double that gives six
// decimals (-1.5 becomes "-1.500000"), which is why the double case builds its expectation with
// std::to_string too.
template <class T, class Reader>
ReaderRun readerRun(Reader reader, T sentinel)
{
    return [reader, sentinel](const uint8_t*& cursor, size_t& remaining, std::string& text) {
        T out = sentinel;
        const bool ok = reader(cursor, remaining, out);
        if constexpr (std::is_same_v<T, std::string>)
            text = out;
        else if constexpr (std::is_same_v<T, bool>)
            text = out ? "true" : "false";
        else
            text = std::to_string(out);
        return ok;
    };
}

// One reader case. Each sentinel differs from its expected text, so a reader that writes nothing
// cannot pass the success checks.
struct ReaderCase {
    const char* name;
    Bytes field;  // exactly the bytes the reader consumes
    ReaderRun run;
    std::string expected;
    std::string sentinel;  // the output's preset text, which a failed read must leave alone
};

// Worked values: 0xAB is 171; 0x12,0x34 big-endian is 0x1234 = 4660; bytes 1,0,0,0 are 2^24 =
// 16777216 big-endian but 1 little-endian; 0x0102030405060708 is 72623859790382856. The boolean
// cases preset the opposite value so that both outcomes are actually written.
std::vector<ReaderCase> readerCases()
{
    return {
        {"octet", {0xAB}, readerRun<uint8_t>(readOctet, 7), "171", "7"},
        {"booleanNonZeroIsTrue", {0x02}, readerRun<bool>(readBoolean, false), "true", "false"},
        {"booleanZeroIsFalse", {0x00}, readerRun<bool>(readBoolean, true), "false", "true"},
        {"uint16BigEndian", {0x12, 0x34}, readerRun<uint16_t>(readUInt16BE, 7), "4660", "7"},
        {"uint32BigEndian", {1, 0, 0, 0}, readerRun<uint32_t>(readUInt32BE, 7), "16777216", "7"},
        {"uint32LittleEndian", {1, 0, 0, 0}, readerRun<uint32_t>(readUInt32LE, 7), "1", "7"},
        {"uint64BigEndian", {1, 2, 3, 4, 5, 6, 7, 8}, readerRun<uint64_t>(readUInt64BE, 7), "72623859790382856", "7"},
        {"float64BigEndian", WireWriter().float64BE(-1.5).raw(), readerRun<double>(readFloat64BE, 7.0),
         std::to_string(-1.5), std::to_string(7.0)},
        {"cStringConsumesItsNul", {'A', 'B', 0}, readerRun<std::string>(readCString, std::string("old")), "AB",
         "old"},
    };
}

// Lets gtest print a case by its name rather than dumping the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class CursorReader : public testing::TestWithParam<ReaderCase> {};

// Each reader must succeed with exactly its field and with one spare byte, moving the cursor and
// shrinking the count by the field width only. With one byte too few it must fail and leave the
// cursor, the count and the output unchanged.
TEST_P(CursorReader, ConsumesExactlyItsFieldOrNothing)
{
    const ReaderCase& c = GetParam();
    Bytes buffer = c.field;
    // The spare 0xEE byte is in the buffer for every run, so a reader that over-reads is caught by
    // the cursor check even when the count would allow it.
    buffer.push_back(0xEE);  // a following field that must stay unread

    // For uint16 this runs with 2 and then 3 bytes available, expecting 0 and then 1 byte
    // remaining afterwards.
    for (size_t available : {c.field.size(), c.field.size() + 1}) {
        const uint8_t* cursor = buffer.data();
        size_t remaining = available;
        std::string text;
        ASSERT_TRUE(c.run(cursor, remaining, text)) << "with " << available << " bytes";
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(cursor, buffer.data() + c.field.size());
        EXPECT_EQ(remaining, available - c.field.size());
    }

    const uint8_t* cursor = buffer.data();
    // Every field is at least one byte long, so this never wraps; for the octet and boolean cases
    // it is 0.
    size_t remaining = c.field.size() - 1;
    std::string text;
    EXPECT_FALSE(c.run(cursor, remaining, text));
    EXPECT_EQ(cursor, buffer.data());
    EXPECT_EQ(remaining, c.field.size() - 1);
    EXPECT_EQ(text, c.sentinel);
}

// The case names become the test names, so they must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Readers, CursorReader, testing::ValuesIn(readerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CursorReader, CStringStopsAtFirstNulAndFailsWithoutOne)
{
    const Bytes withNul = {'A', 'B', 0, 'X'};
    const uint8_t* cursor = withNul.data();
    size_t remaining = withNul.size();
    std::string out;
    ASSERT_TRUE(readCString(cursor, remaining, out));
    EXPECT_EQ(out, "AB");
    EXPECT_EQ(*cursor, 'X');
    EXPECT_EQ(remaining, 1u);

    // The NUL lies just past the bytes the caller handed over: it must not be found.
    cursor = withNul.data();
    // The count of 2 covers only 'A' and 'B'; the NUL at index 2 is outside the span handed over.
    remaining = 2;
    out = "old";
    EXPECT_FALSE(readCString(cursor, remaining, out));
    EXPECT_EQ(out, "old");

    // The cursor is still at the start here, so this checks that an empty span fails outright.
    remaining = 0;
    EXPECT_FALSE(readCString(cursor, remaining, out));
}

// readFirstOctet takes the pointer and size by value, so only the output is checked: it is set on
// success and kept when the size is 0.
TEST(CursorReader, FirstOctetCopiesWithoutMovingAndRefusesEmpty)
{
    const Bytes bytes = {7, 8};
    uint8_t out = 0;
    ASSERT_TRUE(readFirstOctet(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out, 7);
    out = 42;
    EXPECT_FALSE(readFirstOctet(bytes.data(), 0, out));
    EXPECT_EQ(out, 42);
}

// ---- Fixed-record decoders -----------------------------------------------------------------------------

struct DecodeResult {
    // Whether the decoder reported success.
    bool ok;
    // The output rendered by the case's show function, compared as text.
    std::string text;
    bool untouched;  // every output still holds its preset
};
using DecoderRun = std::function<DecodeResult(const rti1516e::VariableLengthData&)>;

// Wraps a single-output decoder. The output starts at the preset (T{} unless one is given), and
// untouched is judged with ==, so T must be comparable.
template <class T, class Decoder, class Show>
DecoderRun decoderRun(Decoder decode, Show show, T preset = T{})
{
    return [=](const rti1516e::VariableLengthData& value) {
        T out = preset;
        const bool ok = decode(value, out);
        return DecodeResult{ok, show(out), out == preset};
    };
}

// Array outputs go through std::array so they can be preset and compared.
template <class E, class Decoder, class Show>
DecoderRun arrayDecoderRun(Decoder decode, Show show)
{
    // The preset 7, 8, 9 is nonzero, so a decoder that zero-fills its three-element destination
    // before failing is caught by the untouched check.
    return [=](const rti1516e::VariableLengthData& value) {
        const std::array<E, 3> preset = {E(7), E(8), E(9)};
        std::array<E, 3> out = preset;
        const bool ok = decode(value, out.data());
        return DecodeResult{ok, show(out.data()), out == preset};
    };
}

// Identity formatter, so string outputs fit the same show slot as numbers.
std::string asText(const std::string& s) { return s; }
template <class N>
std::string number(N n)
{
    return std::to_string(n);
}

// A fixed-size decoder case. The test derives the oversized, one-short and empty inputs from the
// valid bytes.
struct DecoderCase {
    const char* name;
    Bytes valid;  // the smallest value the decoder accepts
    DecoderRun run;
    std::string expected;
};

std::vector<DecoderCase> decoderCases()
{
    // One entity type value is shared by the three entity type decoders, so they are checked
    // against the same bytes.
    const auto entityTypeBytes = WireWriter().entityType(1, 2, 225, 1, 3, 4, 0).raw();
    // decodeEntityTypeText writes two outputs, so it gets its own runner; untouched requires both
    // the kind preset 99 and the text "old" to survive.
    const auto decodeEntityTypeTextRun = [](const rti1516e::VariableLengthData& value) {
        uint32_t kind = 99;
        std::string text = "old";
        const bool ok = decodeEntityTypeText(value, kind, text);
        return DecodeResult{ok, std::to_string(kind) + " " + text, kind == 99 && text == "old"};
    };
    // Worked values: 0x01,0x02 is 258; 0xDEADBEEF is 3735928559; the enum value 0x7F7F7F05 keeps
    // its low byte, 5. A kind of 12 gives code 0 "Unknown". In the expected unicode text the é
    // becomes "?".
    return {
        {"boolean8", {0x05}, decoderRun<bool>(decodeBoolean8, [](bool b) { return b ? "true" : "false"; }), "true"},
        {"enum32KeepsLowByte", {0x7F, 0x7F, 0x7F, 0x05}, decoderRun<uint8_t>(decodeEnum32LowByte, number<int>),
         "5"},
        {"uint16", {0x01, 0x02}, decoderRun<uint16_t>(decodeUInt16, number<unsigned>), "258"},
        {"uint32", {0xDE, 0xAD, 0xBE, 0xEF}, decoderRun<uint32_t>(decodeUInt32, number<uint32_t>), "3735928559"},
        {"entityIdentifier", WireWriter().entityIdentifier(1, 65535, 3).raw(),
         decoderRun<EntityIdentifier>(decodeEntityIdentifier, formatEntityIdentifier), "1.65535.3"},
        {"entityType", entityTypeBytes, decoderRun<EntityType>(decodeEntityType, formatEntityType),
         "1.2.225.1.3.4.0"},
        {"entityTypeStruct", entityTypeBytes, decoderRun<EntityType>(decodeEntityTypeStruct, formatEntityType),
         "1.2.225.1.3.4.0"},
        {"worldLocation", WireWriter().worldLocation(1.5, -2.25, 6378137.125).raw(),
         decoderRun<WorldLocation>(decodeWorldLocation,
                                   [](const WorldLocation& l) {
                                       // formatDoubleVector3 takes an array of three doubles, so
                                       // one is built from the struct's fields.
                                       const double v[3] = {l.x, l.y, l.z};
                                       return formatDoubleVector3(v);
                                   }),
         "(1.500000, -2.250000, 6378137.125000)"},
        {"float32Vector3Widened", WireWriter().float32Vector3(0.1f, -1.25f, 3.0f).raw(),
         arrayDecoderRun<double>(decodeFloat32Vector3, formatDoubleVector3),
         // 0.1f widened keeps the float's own value, not 0.1.
         "(0.100000, -1.250000, 3.000000)"},
        {"uint32Triple", WireWriter().uint32Triple(1, 0x01000000, 0xFFFFFFFF).raw(),
         arrayDecoderRun<uint32_t>(decodeUInt32Triple,
                                   [](const uint32_t* v) {
                                       // Each element is shown in full; 0x01000000 is 16777216 and
                                       // 0xFFFFFFFF is 4294967295.
                                       return number(v[0]) + " " + number(v[1]) + " " + number(v[2]);
                                   }),
         "1 16777216 4294967295"},
        {"entityIdentifierText", WireWriter().entityIdentifier(65535, 0, 10).raw(),
         decoderRun<std::string>(decodeEntityIdentifierText, asText, std::string("old")), "65535.0.10"},
        {"entityTypeTextPlatform", entityTypeBytes, decodeEntityTypeTextRun, "1 Platform (1,2,225,1,3,4,0)"},
        {"entityTypeTextKindAboveNineIsCodeZero", WireWriter().entityType(12, 0, 0, 0, 0, 0, 0).raw(),
         decodeEntityTypeTextRun, "0 Unknown (12,0,0,0,0,0,0)"},
        {"forceIdentifier", {2}, decoderRun<std::string>(decodeForceIdentifier, asText, std::string("old")),
         "Opposing"},
        {"unicodeString", WireWriter().unicodeString(u"A\u00e9").raw(),
         decoderRun<std::string>(decodeHlaUnicodeString, asText, std::string("old")), "A?"},
        {"unicodeStringAlias", WireWriter().unicodeString(std::string("Hi")).raw(),
         decoderRun<std::string>(decodeHlaUnicodeStringAlias, asText, std::string("old")), "Hi"},
        {"lengthPrefixedKeepsNuls", WireWriter().lengthPrefixedString(std::string("ab\0cd", 5)).raw(),
         decoderRun<std::string>(decodeLengthPrefixedString, asText, std::string("old")), std::string("ab\0cd", 5)},
    };
}

void PrintTo(const DecoderCase& c, std::ostream* os) { *os << c.name; }

class FixedDecoder : public testing::TestWithParam<DecoderCase> {};

// Trailing bytes past the record are ignored, so the oversized value gives the same text as the
// exact one.
TEST_P(FixedDecoder, DecodesValidIgnoresTrailingBytesAndRefusesShortValues)
{
    const DecoderCase& c = GetParam();

    const DecodeResult exact = c.run(dataOf(c.valid));
    EXPECT_TRUE(exact.ok);
    EXPECT_EQ(exact.text, c.expected);

    // Three 0xEE bytes are appended; the decoders are expected to read only their fixed width from
    // the front.
    Bytes oversized = c.valid;
    oversized.insert(oversized.end(), {0xEE, 0xEE, 0xEE});
    const DecodeResult over = c.run(dataOf(oversized));
    EXPECT_TRUE(over.ok);
    EXPECT_EQ(over.text, c.expected);

    // Checks one byte short and empty. For one-byte valid values both sizes are 0, so that run
    // happens twice.
    for (size_t size : {c.valid.size() - 1, size_t(0)}) {
        // Standard output is captured only so any failure text stays off the console; what was
        // captured is discarded.
        testing::internal::CaptureStdout();  // the unicode decoder explains its failures there
        const DecodeResult shortResult = c.run(dataOf(Bytes(c.valid.begin(), c.valid.begin() + size)));
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(shortResult.ok) << size << " bytes";
        EXPECT_TRUE(shortResult.untouched) << size << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Decoders, FixedDecoder, testing::ValuesIn(decoderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes 0 to 3 have their own names. Both 4 and 255 are expected to give the last name, "Unknown".
TEST(FixedDecoder, ForceIdentifierNames)
{
    const char* const expected[] = {"Other", "Friendly", "Opposing", "Neutral", "Unknown"};
    for (uint8_t code : {0, 1, 2, 3, 4, 255}) {
        std::string out;
        ASSERT_TRUE(decodeForceIdentifier(dataOf({code}), out));
        // Clamps the table index, so 255 maps to expected[4] instead of reading past the array.
        EXPECT_EQ(out, expected[code < 4 ? code : 4]) << int(code);
    }
}

// Unlike the fixed decoders above, this one rejects oversized input: 15, 17 and 0 bytes all fail
// and keep the output.
TEST(FixedDecoder, UuidNeedsExactlySixteenOctets)
{
    // WireWriter builds the 16 octets from the text form, and the decoder must render them back to
    // the same lowercase, hyphenated text.
    const Bytes sixteen = WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff").raw();
    std::string out = "old";
    ASSERT_TRUE(decodeUuid(dataOf(sixteen), out));
    EXPECT_EQ(out, "00112233-4455-6677-8899-aabbccddeeff");

    Bytes seventeen = sixteen;
    seventeen.push_back(0);
    for (const Bytes& wrong : {Bytes(sixteen.begin(), sixteen.end() - 1), seventeen, Bytes()}) {
        out = "old";
        EXPECT_FALSE(decodeUuid(dataOf(wrong), out)) << wrong.size() << " bytes";
        EXPECT_EQ(out, "old");
    }
}

// ---- Unicode strings: counts the value cannot hold ---------------------------------------------------

struct UnicodeCase {
    const char* name;
    Bytes value;
    bool ok;
    // Compared on both success and failure; on failure it must still be "old".
    std::string text;    // the output afterwards (preset "old")
};

void PrintTo(const UnicodeCase& c, std::ostream* os) { *os << c.name; }

class UnicodeString : public testing::TestWithParam<UnicodeCase> {};

// A bad value fails without a word on the console: a publisher may send one on every update.
TEST_P(UnicodeString, DecodesOrFailsSilentlyAndKeepsOutput)
{
    const UnicodeCase& c = GetParam();
    std::string out = "old";
    testing::internal::CaptureStdout();
    const bool ok = decodeHlaUnicodeString(dataOf(c.value), out);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(out, c.text);
}

// Worked counts: a count of 0 gives ""; U+1F600 is two UTF-16 units, so it adds two marks; three
// bytes cannot hold the 4-byte count; a count of 3 with two units fails. The largest count needs 2
// x (2^32 - 1) = 8589934590 bytes of units, while the value has only its 4-byte header.
INSTANTIATE_TEST_SUITE_P(
    Counts, UnicodeString,
    testing::Values(
        UnicodeCase{"emptyCountGivesEmptyText", WireWriter().unicodeStringHeader(0).raw(), true, ""},
        UnicodeCase{"surrogatePairBecomesTwoMarks", WireWriter().unicodeString(u"x\U0001F600").raw(), true, "x??"},
        UnicodeCase{"tooShortForCount", {0, 0, 0}, false, "old"},
        UnicodeCase{"countBeyondUnits", WireWriter().unicodeStringHeader(3).uint16BE('a').uint16BE('b').raw(), false,
                    "old"},
        // 2 x 2^31 wraps to 0 in 32 bits; the need must stay 2^32 and nothing may be allocated for it.
        UnicodeCase{"countOfTwoToThe31DoesNotWrap", WireWriter().unicodeStringHeader(0x80000000u).uint16BE('a').raw(),
                    false, "old"},
        UnicodeCase{"largestCount", WireWriter().unicodeStringHeader(0xFFFFFFFFu).raw(), false, "old"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Text-rule decoders (no minimum size) ------------------------------------------------------------

struct TextCase {
    const char* name;
    // Held as std::function so that decoders with the same signature can share one table.
    std::function<bool(const rti1516e::VariableLengthData&, std::string&)> decode;
    Bytes value;
    bool ok;
    std::string text;  // the output afterwards (preset "old")
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextDecoder : public testing::TestWithParam<TextCase> {};

// Unlike the fixed decoders, these have no minimum size, so the empty input is a case of its own.
TEST_P(TextDecoder, TakesBytesUpToFirstNul)
{
    const TextCase& c = GetParam();
    std::string out = "old";
    EXPECT_EQ(c.decode(dataOf(c.value), out), c.ok);
    EXPECT_EQ(out, c.text);
}

// The raw decoder clears its output on empty input, but the NUL-terminated one fails and keeps it.
// A marking's first byte is a character set byte that is skipped, so {1} and {} both give "".
// Marking bytes are copied as they are, including 0xFF, which is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextDecoder,
    testing::Values(
        TextCase{"rawEmptyClears", decodeRawString, {}, true, ""},
        TextCase{"rawStopsAtNul", decodeRawString, {'A', 'B', 0, 'X'}, true, "AB"},
        TextCase{"rawWithoutNulTakesAll", decodeRawString, {'A', 'B', 'C'}, true, "ABC"},
        TextCase{"nulTerminatedEmptyFails", decodeNulTerminatedString, {}, false, "old"},
        TextCase{"nulTerminatedStopsAtNul", decodeNulTerminatedString, {'A', 'B', 0, 'X'}, true, "AB"},
        TextCase{"nulTerminatedWithoutNulTakesAll", decodeNulTerminatedString, {'h'}, true, "h"},
        TextCase{"markingSkipsCharacterSet", decodeMarking, {1, 'A', 'B', 0, 'X'}, true, "AB"},
        TextCase{"markingOfOneByteIsEmpty", decodeMarking, {1}, true, ""},
        TextCase{"markingOfNothingIsEmpty", decodeMarking, {}, true, ""},
        TextCase{"markingHasNoElevenCharacterLimit", decodeMarking, WireWriter().marking("ABCDEFGHIJKLMN").raw(), true,
                 "ABCDEFGHIJKLMN"},
        TextCase{"markingPaddedByEncoder", decodeMarking, WireWriter().marking("TANK01").raw(), true, "TANK01"},
        TextCase{"markingBytesKeptUnvalidated", decodeMarking, {1, 0xC3, 0xA9, 0xFF}, true, "\xC3\xA9\xFF"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Articulated parameters --------------------------------------------------------------------------

TEST(ArticulatedParameters, WholeRecordsOnly)
{
    // Two back-to-back records with no count prefix.
    const auto twoRecords = WireWriter()
                                .articulatedParameter(3, 0x0102, 0xAABBCC01, 4096, 11, 1.5f)
                                .articulatedParameter(0, 0, 2, 0xFFFFFFFF, 0, -0.25f)
                                .raw();
    // The output starts with five stale elements, so the decoder must replace the contents rather
    // than append to them.
    std::vector<ArticulatedParameter> out(5);
    ASSERT_TRUE(decodeArticulatedParameters(dataOf(twoRecords), out));
    ASSERT_EQ(out.size(), 2u);
    // Only the low byte of the 32-bit parameter type is kept. That byte is 1 (an attached part) in the first
    // record, so bytes 12..19 (11 as uint32, then 1.5f = 3F C0 00 00) are its store type as well.
    const ArticulatedParameter first{0x01, 3, 0x0102, 4096, 11, 1.5, {0, 0, 11, 0x3F, 0xC0, 0, 0}};
    // The parameter type's low byte is 2, not 1, so this record carries no store type bytes.
    const ArticulatedParameter second{2, 0, 0, 0xFFFFFFFF, 0, -0.25, {}};
    EXPECT_EQ(out[0], first);
    EXPECT_EQ(out[1], second);

    // A count prefix in front of the records is not a whole number of records.
    Bytes withPrefix = WireWriter().uint32BE(2).raw();
    withPrefix.insert(withPrefix.end(), twoRecords.begin(), twoRecords.end());
    // Refilled with stale elements to show that a failed decode empties the output rather than
    // keeping it.
    out.resize(3);
    EXPECT_FALSE(decodeArticulatedParameters(dataOf(withPrefix), out));
    EXPECT_TRUE(out.empty());

    out.resize(3);
    // Empty data is a valid list of zero records: it succeeds and also clears the stale elements.
    EXPECT_TRUE(decodeArticulatedParameters(dataOf({}), out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
