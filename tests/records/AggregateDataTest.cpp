// AggregateData: the record frame, the name tables, the list texts and the attribute decoders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "records/AggregateData.h"
#include "records/Clock.h"

namespace {

// A fixed starting time for FrozenClock, so that stamps can be compared exactly.
constexpr std::int64_t kNow = 16000000000000000LL;

using Bytes = std::vector<std::uint8_t>;
using Value = rti1516e::VariableLengthData;

Value valueOf(const Bytes& bytes)
{
    return WireWriter::toData(bytes);
}

// Wraps each item in brackets, so an empty item shows as "[]" and an empty list as "". "[A]"
// therefore means exactly one text.
std::string joined(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& item : list)
        text += "[" + item + "]";
    return text;
}

} // namespace

// The update history keeps a sample that is exactly 10 s old. At kNow + 10 s the kNow sample
// stays; one tick later, the next recordUpdate drops it, which leaves the 20- and 30-byte samples.
TEST(AggregateDataTest, FrameKeepsTenSecondsAndStaysRemoved)
{
    FrozenClock clock(kNow);
    const auto record = std::make_shared<AggregateData>();
    EXPECT_EQ(record->lastUpdateTime, kNow);
    EXPECT_EQ(record->removalTime, 0);
    // Index 3 is given the generic "AggregateAttribute_" prefix followed by the index.
    EXPECT_EQ(record->attributeName(3), "AggregateAttribute_3");
    EXPECT_EQ(record->objectTypeName(), "Aggregate");
    // A set className takes the place of the default type name "Aggregate".
    record->className = "NETN_Aggregate";
    EXPECT_EQ(record->objectTypeName(), "NETN_Aggregate");

    record->recordUpdate(10);
    clock.advance(std::chrono::seconds(10));
    record->recordUpdate(20);
    EXPECT_EQ(record->updateHistory.size(), 2u) << "a sample exactly 10 s old stays";
    clock.advance(Ticks(1));
    record->recordUpdate(30);
    ASSERT_EQ(record->updateHistory.size(), 2u);
    EXPECT_EQ(record->updateHistory.front().bytes, 20u);
    EXPECT_EQ(record->lastUpdateTime, kNow) << "recordUpdate leaves the time to touch";

    // touch reads the clock, now kNow + 10 s + 1 tick, which is why lastUpdateTime only moves
    // here.
    record->touch();
    EXPECT_EQ(record->lastUpdateTime, kNow + 10 * kTicksPerSecond + 1);
    // markRemoved stamps removalTime from the same clock. It equals the touch stamp because the
    // clock has not moved since.
    record->markRemoved();
    EXPECT_TRUE(record->removed);
    EXPECT_EQ(record->removalTime, kNow + 10 * kTicksPerSecond + 1);
}

// Each table is checked at its last known value (5 here) and the first value past it, which is
// shown as "Unknown (n)". 4294967295 is the largest uint32 value.
TEST(AggregateDataTest, NameTablesAtTheirEdges)
{
    EXPECT_EQ(aggregateStateName(0), "Other");
    EXPECT_EQ(aggregateStateName(5), "Partially Disaggregated");
    EXPECT_EQ(aggregateStateName(6), "Unknown (6)");
    EXPECT_EQ(aggregateStateName(200), "Unknown (200)");
    EXPECT_EQ(formationName(5), "Column");
    EXPECT_EQ(formationName(6), "Unknown (6)");
    EXPECT_EQ(formationName(4294967295u), "Unknown (4294967295)");

    AggregateData record;
    record.aggregateState = 3;
    record.formation = 2;
    EXPECT_EQ(record.formatAggregateState(), "Fully Disaggregated");
    EXPECT_EQ(record.formatFormation(), "Vee");
}

TEST(AggregateDataTest, ListTexts)
{
    AggregateData record;
    EXPECT_EQ(record.formatSubordinateEntities(), "None");
    record.entityIdentifiers = {"A", "B"};
    record.subAggregateIdentifiers = {"S1"};
    record.availableAggregateTypes = {"T1", "T2", "T3"};
    EXPECT_EQ(record.formatSubordinateEntities(), "A, B");
    EXPECT_EQ(record.formatSubordinateAggregates(), "S1");
    EXPECT_EQ(record.formatAggregateTypes(), "T1, T2, T3");
}

// Each case's output starts as "keep". A "keep" case expects a failed decode to leave it
// untouched. The numeric wrappers always write their number, so a failed one shows "0", the value
// it was initialised to.
TEST(AggregateDecoderTest, TextDecodersAtTheirMinimumAndBelow)
{
    using Decode = std::function<bool(const Value&, std::string&)>;
    // Adapts a numeric decoder to the Decode signature by writing the number as text, whether or
    // not decoding succeeded.
    const auto decodeUInt8 = [](const Value& v, std::string& out) {
        std::uint8_t n = 0;
        const bool ok = AggregateDecoder::decodeUInt8(v, n);
        out = std::to_string(n);
        return ok;
    };
    const auto decodeUInt16 = [](const Value& v, std::string& out) {
        std::uint16_t n = 0;
        const bool ok = AggregateDecoder::decodeUInt16(v, n);
        out = std::to_string(n);
        return ok;
    };
    const auto decodeUInt32 = [](const Value& v, std::string& out) {
        std::uint32_t n = 0;
        const bool ok = AggregateDecoder::decodeUInt32(v, n);
        out = std::to_string(n);
        return ok;
    };
    const auto decodeDamage = [](const Value& v, std::string& out) {
        std::uint8_t n = 0;
        const bool ok = AggregateDecoder::decodeEnum32LowByte(v, n);
        out = std::to_string(n);
        return ok;
    };
    struct Case {
        const char* what;
        Decode decode;
        Bytes value;
        bool ok;
        std::string text; // "keep" when the output must not change
    };
    // Worked values: uint16 {1, 2} reads big-endian as 1*256 + 2 = 258, and uint32 {0, 0, 1, 0} as
    // 256. uint8 {7, 9} uses only the first byte. The damage decoder needs four bytes and keeps
    // the low byte, 3. An identifier written as three fields fails when given five bytes, as does
    // a type one byte short. A 15-byte UUID fails.
    const Case cases[] = {
        {"identifier", AggregateDecoder::decodeEntityIdentifier, WireWriter().entityIdentifier(1, 2, 300).raw(), true,
         "1.2.300"},
        {"identifier one byte short", AggregateDecoder::decodeEntityIdentifier, {0, 1, 0, 2, 0}, false, "keep"},
        {"type: seven fields joined by dots", AggregateDecoder::decodeEntityType,
         WireWriter().entityType(11, 1, 225, 3, 4, 5, 6).raw(), true, "11.1.225.3.4.5.6"},
        {"type one byte short", AggregateDecoder::decodeEntityType, {1, 1, 0, 225, 1, 1, 1}, false, "keep"},
        {"force", AggregateDecoder::decodeForceIdentifier, {2}, true, "Opposing"},
        {"force of nothing", AggregateDecoder::decodeForceIdentifier, {}, false, "keep"},
        {"marking skips the character set", AggregateDecoder::decodeMarking, WireWriter().marking("PLT1").raw(), true,
         "PLT1"},
        {"uuid of exactly 16 bytes", AggregateDecoder::decodeUuid,
         WireWriter().uuid("00112233-4455-6677-8899-aabbccddeeff").raw(), true,
         "00112233-4455-6677-8899-aabbccddeeff"},
        {"uuid of 15 bytes", AggregateDecoder::decodeUuid, Bytes(15, 1), false, "keep"},
        {"string cut at its NUL", AggregateDecoder::decodeString, {'A', 'B', 0, 'D'}, true, "AB"},
        {"string of nothing", AggregateDecoder::decodeString, {}, true, ""},
        {"callsign", AggregateDecoder::decodeStringAttribute, {'C', 'S'}, true, "CS"},
        {"uint8", decodeUInt8, {7, 9}, true, "7"},
        {"uint8 of nothing", decodeUInt8, {}, false, "0"},
        {"uint16", decodeUInt16, {1, 2}, true, "258"},
        {"uint16 one byte short", decodeUInt16, {1}, false, "0"},
        {"uint32", decodeUInt32, {0, 0, 1, 0}, true, "256"},
        {"uint32 one byte short", decodeUInt32, {0, 0, 1}, false, "0"},
        {"damage: low byte of a 32-bit enumeration", decodeDamage, {0, 0, 0, 3}, true, "3"},
        {"damage one byte short", decodeDamage, {0, 0, 3}, false, "0"},
        {"silent aggregates note", AggregateDecoder::decodeSilentAggregates, Bytes(12), true,
         "Silent aggregates data (12 bytes)"},
        {"silent entities note", AggregateDecoder::decodeSilentEntities, {}, true, "Silent entities data (0 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for every case, so one case's output cannot carry into the next.
        std::string text = "keep";
        EXPECT_EQ(c.decode(valueOf(c.value), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

// decodeSpatial first needs 16 bytes or it reports "Data too small". It then needs an 8-byte
// header plus three big-endian float64 values, 32 bytes in all, or it reports "Invalid spatial
// data".
TEST(AggregateDecoderTest, SpatialNeedsTheWholeWorldLocation)
{
    // The octet and seven zero bytes form the 8 bytes the decoder skips; x = 1, y = -2.5 and z = 3
    // follow them.
    const Bytes location = WireWriter().octet(2).zeros(7).float64BE(1).float64BE(-2.5).float64BE(3).raw();
    struct Case {
        const char* what;
        Bytes value;
        bool ok;
        const char* text;
    };
    const Case cases[] = {
        {"below the 16-byte minimum", Bytes(location.begin(), location.begin() + 15), false, "Data too small"},
        {"16 bytes pass the minimum but hold no location", Bytes(location.begin(), location.begin() + 16), false,
         "Invalid spatial data"},
        {"one byte short of the location", Bytes(location.begin(), location.end() - 1), false,
         "Invalid spatial data"},
        {"the location with two decimals", location, true, "(1.00, -2.50, 3.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // A null logger: the decoder is expected to run without one.
        EXPECT_EQ(AggregateDecoder::decodeSpatial(valueOf(c.value), text, nullptr), c.ok);
        EXPECT_EQ(text, c.text);
    }

    std::vector<std::string> log;
    std::string text;
    // With a logger, each step writes a line; the sizes trace 32 bytes in, 8 skipped and 24 left
    // for the three coordinates.
    AggregateDecoder::decodeSpatial(valueOf(location), text, [&log](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(log, (std::vector<std::string>{
                       "AggregateDecoder::decodeSpatial called with data size: 32",
                       "Starting spatial decode with 32 bytes",
                       "After skipping 8 bytes, remaining: 24",
                       "Successfully read spatial coordinates: x=1.000000, y=-2.500000, z=3.000000",
                       "Spatial string set to: (1.00, -2.50, 3.00)",
                   }));
}

// Every case starts from a "stale" entry. The expected lists never contain it, so each decoder
// must clear its output, even when it fails.
TEST(AggregateDecoderTest, ListDecoders)
{
    using DecodeList = bool (*)(const Value&, std::vector<std::string>&);
    struct Case {
        const char* what;
        DecodeList decode;
        Bytes value;
        bool ok;
        std::string list;
    };
    // The count only limits the loop. A count of 2 over 'A', 0, 0, 'B' spends one step on the
    // empty text between the two NULs and yields only [A]. A count of 0xFFFFFFFF stops when the
    // bytes run out. Fewer than four count bytes fail.
    const Case cases[] = {
        {"empty text uses up one of the count", AggregateDecoder::decodeStringArray,
         WireWriter().uint32BE(2).bytes({'A', 0, 0, 'B'}).raw(), true, "[A]"},
        {"last text without NUL", AggregateDecoder::decodeStringArray,
         WireWriter().uint32BE(2).cString("X1").rawText("Y2").raw(), true, "[X1][Y2]"},
        {"count larger than the texts", AggregateDecoder::decodeStringArray,
         WireWriter().uint32BE(0xFFFFFFFF).cString("only").raw(), true, "[only]"},
        {"zero count", AggregateDecoder::decodeStringArray, WireWriter().uint32BE(0).cString("ignored").raw(), true,
         ""},
        {"count one byte short", AggregateDecoder::decodeStringArray, {0, 0, 1}, false, ""},
        {"articulated parameters as one byte dump", AggregateDecoder::decodeArticulatedParameters, {0x0A, 0xFF, 0},
         true, "[0a ff 00]"},
        {"no articulated parameters", AggregateDecoder::decodeArticulatedParameters, {}, true, ""},
        {"available types note", AggregateDecoder::decodeAvailableTypes, Bytes(5), true,
         "[Available types data present (5 bytes)]"},
        {"no available types", AggregateDecoder::decodeAvailableTypes, {}, true, ""},
        {"aggregate types note", AggregateDecoder::decodeAggregateTypes, Bytes(3), true,
         "[Aggregate types data present (3 bytes)]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> list = {"stale"};
        EXPECT_EQ(c.decode(valueOf(c.value), list), c.ok);
        EXPECT_EQ(joined(list), c.list) << "the list is cleared first";
    }
}
