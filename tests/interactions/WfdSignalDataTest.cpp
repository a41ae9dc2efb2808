// Warfield signal payloads: the byte layout's edge cases, and the text with its message block.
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

// The smallest payload: both length fields 0, no message data (62 bytes).
WfdSignalPayload emptySignal()
{
    WfdSignalPayload payload;
    // Type 0 is none of the types 1 to 4 that the message-block cases decode, so no message text
    // follows the data lines.
    payload.messageType = 0;
    return payload;
}

// The fixed layout with both lengths zero is 62 bytes. One byte less must make the decode report
// failure instead of reading past the end.
TEST(WfdSignalData, SixtyOneBytesFailAndSixtyTwoDecodeWithEverythingEmpty)
{
    WfdBytes bytes = emptySignal().bytes();
    ASSERT_EQ(bytes.size(), 62u);

    WfdSignalData signal;
    ASSERT_TRUE(decodeWfdSignalData(bytes, signal));
    EXPECT_EQ(signal.commModelName, "");
    EXPECT_EQ(signal.userData, "");
    EXPECT_TRUE(signal.messageData.empty());

    // This cuts the buffer to 61 bytes, one short of the fixed layout.
    bytes.pop_back();
    WfdSignalData shortSignal;
    EXPECT_FALSE(decodeWfdSignalData(bytes, shortSignal));
}

// Each field gets distinct byte values, such as 0x01020304 and 0x0A0B0C0D, so reading with the
// wrong byte order gives a different number.
TEST(WfdSignalData, ReadsTheLittleEndianHeaderAndTheBigEndianMessageFields)
{
    WfdSignalPayload payload;
    // A negative value checks that the site id is read as signed.
    payload.siteId = -2;
    payload.appId = 0x01020304;
    payload.sizeSoFar = 99;
    // The name contains a NUL. It is taken by its length field, not cut at the first NUL, so all 3
    // bytes come back.
    payload.commModelName = std::string("H\0A", 3);
    payload.userData = "user";
    payload.messageType = 0x0104;
    payload.messageSize = 0x0A0B0C0D;
    payload.messageData = {9, 8, 7};

    WfdSignalData signal;
    ASSERT_TRUE(decodeWfdSignalData(payload.bytes(), signal));
    EXPECT_EQ(signal.version, "1.2");
    EXPECT_EQ(signal.siteId, -2);
    EXPECT_EQ(signal.appId, 0x01020304);
    // This is the payload's default. The golden text shows the same value as 66051 and "Version
    // 1.2.3".
    EXPECT_EQ(signal.messageVersionSupported, 0x00010203);
    EXPECT_EQ(signal.sizeSoFar, 99);
    // No length was set on the payload, yet 3 is expected: the written length follows the name's
    // size unless a test overrides it.
    EXPECT_EQ(signal.commModelNameLength, 3);
    EXPECT_EQ(signal.commModelName, std::string("H\0A", 3));
    EXPECT_EQ(signal.userData, "user");
    EXPECT_EQ(signal.messageType, 0x0104);
    EXPECT_EQ(signal.messageSize, 0x0A0B0C0Du);
    EXPECT_EQ(signal.messageData, (std::vector<uint8_t>{9, 8, 7}));
}

TEST(WfdSignalData, VersionTextIsCutAtItsFirstNulOrTakesAllSixBytes)
{
    WfdSignalPayload payload = emptySignal();
    WfdSignalData signal;
    ASSERT_TRUE(decodeWfdSignalData(payload.bytes(), signal));  // '1' '.' '2' and three NULs
    EXPECT_EQ(signal.version, "1.2");

    // Six characters fill the field, so no NUL ends it and all six are taken as the version.
    payload.version = "ABCDEF";
    ASSERT_TRUE(decodeWfdSignalData(payload.bytes(), signal));
    EXPECT_EQ(signal.version, "ABCDEF");
}

// Length fields as sent against the bytes present.
struct LengthCase {
    const char* name;
    // Both lengths are written as given, even when negative or larger than the bytes carried.
    int32_t commModelNameLength;
    int32_t userDataLength;
    std::string carried;  // comm model name and user data bytes actually written
    // This says whether the decode should succeed; the expected strings are checked only when it
    // does.
    bool decodes;
    std::string expectedName;
    std::string expectedUserData;
};

// This makes gtest show the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class WfdSignalLengths : public testing::TestWithParam<LengthCase> {};

// Only commModelName carries bytes. The user data is whatever follows the name's length, so
// "abxyz" with lengths 2 and 3 reads as "ab" and "xyz".
TEST_P(WfdSignalLengths, TakeTheirBytesOrFailWithoutReadingPastTheEnd)
{
    const LengthCase& c = GetParam();
    WfdSignalPayload payload = emptySignal();
    payload.commModelNameLength = c.commModelNameLength;
    payload.userDataLength = c.userDataLength;
    payload.commModelName = c.carried;
    // A nonzero type after the variable part shows where the decoder resumed. If the lengths
    // consumed too many or too few bytes, it would not read back as 3.
    payload.messageType = 3;

    WfdSignalData signal;
    ASSERT_EQ(decodeWfdSignalData(payload.bytes(), signal), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(signal.commModelName, c.expectedName);
        EXPECT_EQ(signal.userData, c.expectedUserData);
        EXPECT_EQ(signal.messageType, 3);  // read right after what the lengths consumed
    }
}

// Negative lengths, including INT32_MIN, consume nothing. Any length beyond the bytes left fails,
// up to INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, WfdSignalLengths,
    testing::Values(LengthCase{"negativeNameLengthConsumesNothing", -5, 0, "", true, "", ""},
                    LengthCase{"negativeUserDataLengthConsumesNothing", 2, INT32_MIN, "ab", true, "ab", ""},
                    LengthCase{"nameAndUserDataSplitTheBytes", 2, 3, "abxyz", true, "ab", "xyz"},
                    LengthCase{"nameLongerThanThePayloadFails", 1000, 0, "abc", false, "", ""},
                    LengthCase{"userDataLongerThanThePayloadFails", 0, 7, "abc", false, "", ""},
                    LengthCase{"largestLengthFails", INT32_MAX, 0, "", false, "", ""}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// The 2-byte message type and 4-byte message size must fit after the name.
TEST(WfdSignalData, MessageTypeAndSizeNeedSixBytesAfterTheLengthFields)
{
    WfdSignalPayload payload = emptySignal();
    payload.commModelName = "abc";
    // With the 3-byte name and no message data the payload is 65 bytes long.
    WfdBytes bytes = payload.bytes();
    bytes.resize(62);  // 56 + 3 name bytes leave 3 of the 6
    WfdSignalData signal;
    EXPECT_FALSE(decodeWfdSignalData(bytes, signal));
}

// ---- Text ----------------------------------------------------------------------------------------------

std::string printed(const WfdSignalPayload& payload)
{
    // EXPECT rather than ASSERT is used because gtest's ASSERT macros need a void function. A
    // failed decode is recorded, and the text of whatever signal holds is still returned.
    WfdSignalData signal;
    EXPECT_TRUE(decodeWfdSignalData(payload.bytes(), signal));
    return formatWfdSignalData(signal);
}

// Type 2 makes the signal decode its message data as a report. Here that data is the bytes of a
// WfdSetRequestPayload whose content is 0a 0b. The hex line shows only the first 16 of its 87
// bytes, followed by "...".
TEST(WfdSignalText, GoldenReportSignal)
{
    WfdSetRequestPayload report;
    report.content = {0x0a, 0x0b};
    WfdSignalPayload payload;
    payload.commModelName = "HLA";
    payload.userData = "u1";
    payload.messageType = 2;
    payload.messageData = report.bytes();

    EXPECT_EQ(printed(payload),
              "Warfield Signal Data\n"
              "=====================\n"
              "\n"
              "WFD Header:\n"
              "  WFD Version: 1.2\n"
              "  Site ID: 10\n"
              "  App ID: 20\n"
              "  WFD Message Version Supported: 66051 (Version 1.2.3)\n"
              "  User Data Length: 2\n"
              "  Comm Model Name Length: 3\n"
              "\n"
              "Split Info:\n"
              "  Original Content Type: 1\n"
              "  Message ID: 42\n"
              "  Chunk Size: 1024\n"
              "  Original Message Size: 0\n"
              "  Sequence Number: 1\n"
              "  Total In Sequence: 1\n"
              "  Size So Far: 0\n"
              "\n"
              "Variable Length Header Data:\n"
              "  Comm Model Name: \"HLA\" (3 bytes)\n"
              "  User Data: \"u1\" (2 bytes)\n"
              "\n"
              "WFD Message:\n"
              "  Message Type: Report Message (2)\n"
              "  Message Size: 87 bytes\n"
              "  Message Data Size: 87 bytes\n"
              "  Message Data (first 16 bytes): 01 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ...\n"
              "WFD Report Message:\n"
              "===================\n"
              "\n"
              "Receiver UUID: \"00112233-4455-6677-8899-aabbccddeeff\"\n"
              "Transmitter UUID: \"radio-7\"\n"
              "Scenario Run ID: 5\n"
              "Report Type: \"Position\"\n"
              "Data Length: 2 bytes\n"
              "Data (hex): 0a 0b \n");
}

// "Message Size" echoes the field as sent (500), while "Message Data Size" counts the 10 bytes
// actually present. The two are printed side by side, not reconciled.
TEST(WfdSignalText, MessageSizeIsShownAsSentBesideTheBytesPresent)
{
    WfdSignalPayload payload;
    payload.messageType = 9;
    payload.messageSize = 500;
    payload.messageData = WfdBytes(10, 0xff);
    const std::string text = printed(payload);
    EXPECT_THAT(text, HasSubstr("\n  Message Size: 500 bytes\n  Message Data Size: 10 bytes\n"));
}

// Type 7 has no message printer, so the text ends after the hex line. With only 2 bytes there is
// no "...", and each byte is followed by a space.
TEST(WfdSignalText, UnknownMessageTypeEndsAfterTheDataLine)
{
    WfdSignalPayload payload;
    payload.messageType = 7;
    payload.messageData = {0x10, 0x0a};
    const std::string text = printed(payload);
    EXPECT_THAT(text, HasSubstr("WFD Header:\n"));
    EXPECT_THAT(text, HasSubstr("Split Info:\n"));
    EXPECT_THAT(text, HasSubstr("Variable Length Header Data:\n"));
    EXPECT_THAT(text, EndsWith("  Message Type: Type 7 (7)\n"
                               "  Message Size: 2 bytes\n"
                               "  Message Data Size: 2 bytes\n"
                               "  Message Data (first 16 bytes): 10 0a \n"));
}

TEST(WfdSignalText, EmptyMessageDataHasNoDumpLine)
{
    // No message data means no hex line at all, not an empty one.
    EXPECT_THAT(printed(emptySignal()), EndsWith("  Message Data Size: 0 bytes\n"));
}

// The message block by type and size of the message data.
struct BlockCase {
    const char* name;
    uint16_t type;
    // This is the signal's message data. Its size is measured against each type's minimum: 11
    // bytes for a task, 77 for a report or set data request, 81 for admin.
    WfdBytes data;
    std::string lastLine;  // the block's only line, or "" when the block is a printed message
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class WfdSignalMessageBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(WfdSignalMessageBlock, ShowsTheSkipTheFailureOrTheMessage)
{
    const BlockCase& c = GetParam();
    WfdSignalPayload payload;
    payload.messageType = c.type;
    payload.messageData = c.data;
    const std::string text = printed(payload);
    // Every case must end with exactly this line. For a printed message, that is the last line of
    // the message printer's own text.
    EXPECT_THAT(text, EndsWith("\n" + c.lastLine + "\n"));
    // A failed decode must show as the skip or "parsing failed" line, never as exception text.
    EXPECT_THAT(text, Not(HasSubstr("exception")));
}

WfdBytes adminBytes()
{
    WfdAdminPayload admin;
    admin.data = {1, 2, 3};
    return admin.bytes();
}

// Below a type's minimum size the decode is skipped. Enough bytes can still fail if the fields do
// not fit, for example 20 or 86 zero bytes for a task, or 81 bytes of 0x01 for an admin.
INSTANTIATE_TEST_SUITE_P(
    Cases, WfdSignalMessageBlock,
    testing::Values(
        BlockCase{"taskUnderElevenBytesIsSkipped", 1, WfdBytes(10, 0),
                  "Task message conditions not met - skipping decode"},
        BlockCase{"taskOfTwentyBytesFailsItsDecode", 1, WfdBytes(20, 0), "Task Message (parsing failed)"},
        BlockCase{"taskOfEightySixBytesFailsItsDecode", 1, WfdBytes(86, 0), "Task Message (parsing failed)"},
        BlockCase{"reportUnderSeventySevenBytesIsSkipped", 2, WfdBytes(76, 0),
                  "Report message conditions not met - skipping decode"},
        BlockCase{"setDataRequestUnderSeventySevenBytesIsSkipped", 3, WfdBytes(76, 0),
                  "Set Data Request message conditions not met - skipping decode"},
        BlockCase{"adminUnderEightyOneBytesIsSkipped", 4, WfdBytes(80, 0),
                  "Admin message conditions not met - skipping decode"},
        BlockCase{"adminWithoutRoomForItsDataSizeFails", 4, WfdBytes(81, 1), "Admin Message (parsing failed)"},
        BlockCase{"taskIsPrinted", 1, WfdTaskPayload().bytes(), "Content Length: 0 bytes"},
        BlockCase{"setDataRequestIsPrinted", 3, WfdSetRequestPayload().bytes(), "Content Length: 0 bytes"},
        BlockCase{"adminIsPrinted", 4, adminBytes(), "Data (hex): 01 02 03 "}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// The signal text must end with the dump line's " ..." followed by exactly what the message's own
// formatter returns. Nothing may be added between them or after.
TEST(WfdSignalText, PrintedMessagesAreTheirPrintersTextUnchanged)
{
    WfdSignalPayload payload;
    payload.messageType = 3;
    payload.messageData = WfdSetRequestPayload().bytes();
    WfdSetRequestMessage request;
    // ASSERT makes sure the expected text comes only from a successful decode of the same bytes.
    ASSERT_TRUE(decodeWfdSetRequestMessage(payload.messageData, request));
    EXPECT_THAT(printed(payload), EndsWith(" ...\n" + formatWfdSetRequestMessage(request)));

    payload.messageType = 4;
    payload.messageData = adminBytes();
    WfdAdminMessage admin;
    ASSERT_TRUE(decodeWfdAdminMessage(payload.messageData, admin));
    EXPECT_THAT(printed(payload), EndsWith(" ...\n" + formatWfdAdminMessage(admin)));
}

}  // namespace
