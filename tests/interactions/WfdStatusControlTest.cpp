// Status and Control datums, the object-count array, and the block each Warfield datum gets under its line
// in a Data interaction's details.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WfdPayloads.h"
#include "interactions/WfdMessages.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// This is the text for WfdStatusPayload's defaults. It is used by the direct format test and,
// wrapped in blank lines, as the datum block for id 260050.
const std::string goldenStatus =
    "Warfield Status Message\n"
    "========================\n"
    "\n"
    "Version: 0x2a\n"
    "Exercise Start Time: 100.000000 seconds\n"
    "Simulation Time: 250.500000 seconds\n"
    "Sim Start Time: 90.250000 seconds\n"
    "Time Multiplier: 1.00\n"
    "IP Address: 10.0.0.7\n"
    "Port: 5000\n"
    "Control State: Run\n"
    "Simulation Engine ID: 3\n"
    "Scenario Run ID: 5\n"
    "Scenario Capabilities: 0xbeef\n"
    "Application Type: \"SimEngine\"\n"
    "Run Duration Time: 3600.000000 seconds\n"
    "App ID Range Max: 4000000000\n"
    "\n"
    "Status Flags:\n"
    "  Can Simulate: Yes\n"
    "  Is Loaded: Yes\n"
    "  Is Final Status Msg: No\n"
    "  Is Current Parameter DB: Yes\n"
    "  Is Time Managed: No\n"
    "  Resource Monitor Enabled: No\n"
    "  Loaded New Scenario: No\n"
    "  Loading Scenario: No\n"
    "  Importing Scenario: No\n"
    "  Creating Sim Object Group: No\n"
    "  Closing Scenario: No\n"
    "  Rolling Back Scenario: Yes\n"
    "  Hosting Dynamic Terrain Server: No\n"
    "  Reinitializing Scenario: Yes\n"
    "  Saving Scenario: No\n"
    "\n"
    "Object Counts (Kind/Domain):\n"
    "  Kind 1, Domain 2: 12 objects\n"
    "  Kind 3, Domain 1: 4 objects\n";

TEST(WfdStatusMessage, GoldenText)
{
    WfdStatusMessage status;
    ASSERT_TRUE(decodeWfdStatusMessage(WfdStatusPayload().bytes(), status));
    EXPECT_EQ(formatWfdStatusMessage(status), goldenStatus);
}

// Every truncation from 0 to one byte short must fail, so no field, text or object count may be
// read past the end. The size is streamed into the failure message to name the cut.
TEST(WfdStatusMessage, EveryShorterPrefixFails)
{
    const WfdBytes bytes = WfdStatusPayload().bytes();
    for (size_t size = 0; size < bytes.size(); ++size) {
        WfdStatusMessage status;
        EXPECT_FALSE(decodeWfdStatusMessage(WfdBytes(bytes.begin(), bytes.begin() + size), status)) << size;
    }
}

TEST(WfdStatusMessage, TextsWithoutTheirNulFail)
{
    WfdStatusPayload payload;
    payload.ipAddress = std::string(200, '1');  // no NUL before the end once cut
    WfdBytes bytes = payload.bytes();
    // This keeps the bytes before the address plus 150 of its 200 characters. The decode must fail
    // rather than take the text up to the buffer's end.
    bytes.resize(36 + 150);
    WfdStatusMessage status;
    EXPECT_FALSE(decodeWfdStatusMessage(bytes, status));
}

TEST(WfdStatusMessage, EmptyAddressAndNoObjectCounts)
{
    WfdStatusPayload payload;
    payload.ipAddress = "";
    payload.objectCounts.clear();
    payload.controlState = 9;
    WfdStatusMessage status;
    ASSERT_TRUE(decodeWfdStatusMessage(payload.bytes(), status));
    const std::string text = formatWfdStatusMessage(status);
    EXPECT_THAT(text, HasSubstr("\nIP Address: 0.0.0.0\n"));
    EXPECT_THAT(text, HasSubstr("\nControl State: Unknown (9)\n"));
    EXPECT_THAT(text, EndsWith("  Saving Scenario: No\n\n"));
    EXPECT_THAT(text, Not(HasSubstr("Object Counts")));
}

TEST(WfdStatusMessage, RepeatedObjectCountKeyKeepsItsFirstCountAndEntriesAreOrderedByKey)
{
    WfdStatusPayload payload;
    // The high byte of a key is the kind and the low byte the domain, so 0x0301 prints as "Kind 3,
    // Domain 1". The repeated 0x0102 keeps its first count, 12, not 99.
    payload.objectCounts = {{0x0301, 4}, {0x0102, 12}, {0x0102, 99}};
    WfdStatusMessage status;
    ASSERT_TRUE(decodeWfdStatusMessage(payload.bytes(), status));
    EXPECT_EQ(status.objectCounts, (std::map<uint16_t, uint32_t>{{0x0102, 12}, {0x0301, 4}}));
    EXPECT_THAT(formatWfdStatusMessage(status), EndsWith("Object Counts (Kind/Domain):\n"
                                                         "  Kind 1, Domain 2: 12 objects\n"
                                                         "  Kind 3, Domain 1: 4 objects\n"));
}

// The data is a 4-byte entry count of 0xFFFFFFFF, then one 6-byte entry (2-byte key, 4-byte count)
// and one stray byte. That count cannot fit in the 7 bytes left, so the decode fails.
TEST(WfdObjectCountMap, AnEntryCountBeyondTheDataFailsWithoutMovingTheCursor)
{
    const WfdBytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0, 0, 0, 7, 0x09};
    const uint8_t* cursor = bytes.data();
    size_t remaining = bytes.size();
    std::map<uint16_t, uint32_t> counts = {{1, 1}};
    EXPECT_FALSE(decodeObjectCountMap(cursor, remaining, counts));
    // After the failure the cursor and remaining size must still be what was passed in.
    EXPECT_EQ(cursor, bytes.data());
    EXPECT_EQ(remaining, bytes.size());
}

TEST(WfdObjectCountMap, ClearsTheMapAndStopsAfterItsEntries)
{
    // The data is a count of 1, key 0x0102 and count 7, then 0xEE, which must be left unread for
    // the next reader.
    const WfdBytes bytes = {0, 0, 0, 1, 0x01, 0x02, 0, 0, 0, 7, 0xEE};
    const uint8_t* cursor = bytes.data();
    size_t remaining = bytes.size();
    // The map starts non-empty to show that the decode replaces earlier entries instead of adding
    // to them.
    std::map<uint16_t, uint32_t> counts = {{5, 5}};
    ASSERT_TRUE(decodeObjectCountMap(cursor, remaining, counts));
    EXPECT_EQ(counts, (std::map<uint16_t, uint32_t>{{0x0102, 7}}));
    EXPECT_EQ(remaining, 1u);
    EXPECT_EQ(*cursor, 0xEE);
}

TEST(WfdControlMessage, GoldenText)
{
    WfdControlMessage control;
    control.controlType = 3;
    // Control time prints with three decimals, so 12.3456 becomes 12.346, unlike the six decimals
    // of status times.
    control.time = 12.3456;
    // The largest uint32 value must print unsigned.
    control.scenarioRunId = 4294967295u;
    EXPECT_EQ(formatWfdControlMessage(control),
              "WFD Control Message:\n"
              "====================\n"
              "\n"
              "Control Type: Run Duration Control (3)\n"
              "Time: 12.346 seconds\n"
              "Scenario Run ID: 4294967295\n");
}

TEST(WfdSmallFormatters, SecondsHaveSixDecimals)
{
    // The sign is kept, and the value is always padded to six decimals.
    EXPECT_EQ(formatSeconds(12.5), "12.500000 seconds");
    EXPECT_EQ(formatSeconds(-0.25), "-0.250000 seconds");
}

// ---- Datum blocks --------------------------------------------------------------------------------------

struct DatumCase {
    const char* name;
    uint32_t datumId;
    WfdBytes value;
    std::string expected;
};

void PrintTo(const DatumCase& c, std::ostream* os) { *os << c.name; }

class WfdDatumBlock : public testing::TestWithParam<DatumCase> {};

TEST_P(WfdDatumBlock, DecodedTextOrFailureAndRawBytes)
{
    const DatumCase& c = GetParam();
    // The value's own size is passed as the declared length.
    EXPECT_EQ(formatWfdVariableDatumBlock(c.datumId, static_cast<uint32_t>(c.value.size()), c.value), c.expected);
}

// Each byte holds its own index, so the raw hex dumps show which positions were printed.
WfdBytes counting(size_t size)
{
    WfdBytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

// Two extra bytes after a valid control payload; the case expects them to be ignored.
WfdBytes controlWithTrailingBytes()
{
    WfdBytes bytes = WfdControlPayload().bytes();
    bytes.push_back(0xEE);
    bytes.push_back(0xEE);
    return bytes;
}

// Ids 260050, 260020 and 260027 decode as status, control and deliver object. A decoded message
// appears between blank lines. A failure gives an indented line plus at most 32 raw bytes, with
// "..." when more exist. Ids without a decoder, such as 260049 and 11000, show only their first 16
// bytes. Deliver object hex is upper case, the rest lower case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WfdDatumBlock,
    testing::Values(
        DatumCase{"statusDecoded", 260050, WfdStatusPayload().bytes(), "\n" + goldenStatus + "\n"},
        DatumCase{"statusFailureShowsAtMost32RawBytes", 260050, counting(40),
                  "    Failed to decode WFD Status Message\n"
                  "    Raw data (40 bytes): 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 "
                  "18 19 1a 1b 1c 1d 1e 1f ...\n"},
        DatumCase{"controlDecodedIgnoringExtraBytes", 260020,
                  controlWithTrailingBytes(),
                  "\nWFD Control Message:\n"
                  "====================\n"
                  "\n"
                  "Control Type: Run Control (2)\n"
                  "Time: 12.500 seconds\n"
                  "Scenario Run ID: 5\n"
                  "\n"},
        DatumCase{"controlOfFifteenBytesFails", 260020, counting(15),
                  "    Failed to decode WFD Control Message\n"
                  "    Raw data (15 bytes): 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e \n"},
        DatumCase{"deliverObjectDecoded", 260027, WfdDeliverObjectPayload{7, {0xab}}.bytes(),
                  "\nWFD Deliver Object Message:\n"
                  "Content Type: Content Type 7 (7)\n"
                  "Message Data Length: 1 bytes\n"
                  "Message Data (hex): AB \n"
                  "\n"},
        DatumCase{"deliverObjectOfThreeBytesFails", 260027, WfdBytes{1, 2, 3},
                  "    Failed to decode WFD Deliver Object Message\n"
                  "    Raw data (3 bytes): 01 02 03 \n"},
        DatumCase{"otherDatumShowsItsFirstSixteenBytes", 260049, counting(17),
                  "    First bytes: 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f ...\n"},
        DatumCase{"emptyOtherDatum", 11000, WfdBytes{}, "    First bytes: \n"}),
    [](const testing::TestParamInfo<DatumCase>& info) { return std::string(info.param.name); });

}  // namespace
