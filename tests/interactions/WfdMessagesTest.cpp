// The Task, Report, Set Data Request and Admin messages, their UUID fields and bounded texts, the Deliver
// Object datum that carries them, and the hex byte lists of their texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "WfdPayloads.h"
#include "interactions/HexDump.h"
#include "interactions/WfdMessages.h"

namespace {

using testing::EndsWith;

// Splits text at each newline; std::getline yields no empty element after a final newline, so a
// text ending in "\n" gives exactly one element per printed line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// ---- UUID fields ---------------------------------------------------------------------------------------

struct UuidCase {
    // Printed by PrintTo and used as the test name, so it must be a valid and unique gtest name.
    const char* name;
    // The whole field as sent: an encoding octet followed by the UUID bytes or text.
    WfdBytes field;
    std::string expected;
};

// Makes gtest show only the case name in failure output instead of the field's raw bytes.
void PrintTo(const UuidCase& c, std::ostream* os) { *os << c.name; }

class WfdUuid : public testing::TestWithParam<UuidCase> {};

TEST_P(WfdUuid, TextFollowsTheEncodingOctet)
{
    const UuidCase& c = GetParam();
    EXPECT_EQ(formatUuid(c.field.data(), c.field.size()), c.expected);
}

// Returns a copy holding only the first count bytes, leaving the caller's field unchanged; every
// case here passes a count no larger than the field.
WfdBytes firstBytes(WfdBytes field, size_t count)
{
    field.resize(count);
    return field;
}

// The first octet selects the encoding. An empty field is too short, and encoding 0 means unset.
// Raw encoding needs the encoding octet plus 16 bytes, 17 in all, and prints them as lowercase
// grouped hex; 16 octets fail. Encodings 2 and 3 are text ending at a NUL, or at the field end
// when 35 text octets follow with no NUL. Text that is empty, including the encoding octet alone,
// gives the empty-string marker, and any other encoding is named with its unsigned value.
INSTANTIATE_TEST_SUITE_P(
    Cases, WfdUuid,
    testing::Values(
        UuidCase{"emptyFieldIsTooShort", {}, "[Invalid UUID - too short]"},
        UuidCase{"encodingZeroIsUnset", wfdUuidNone(), "[No UUID set]"},
        UuidCase{"rawBytesAsLowercaseGroups", wfdUuidRaw("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"),
                 "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"},
        UuidCase{"rawBytesNeedSeventeenOctets",
                 firstBytes(wfdUuidRaw("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"), 16),
                 "[Invalid UUID - insufficient data for standard UUID]"},
        UuidCase{"rawBytesInExactlySeventeenOctets",
                 firstBytes(wfdUuidRaw("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"), 17),
                 "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"},
        UuidCase{"textUpToItsNul", wfdUuidText("sensor-12"), "sensor-12"},
        UuidCase{"encodingThreeIsTextToo", wfdUuidText("abc", 3), "abc"},
        UuidCase{"textFillingTheFieldWithoutNul", wfdUuidText(std::string(35, 'u')), std::string(35, 'u')},
        UuidCase{"textWithNulAtOctetOneIsEmpty", wfdUuidText(""), "[Empty UUID string]"},
        UuidCase{"textEncodingAloneIsEmpty", {2}, "[Empty UUID string]"},
        UuidCase{"otherEncodingIsNamed", wfdUuidEncoding(9), "[Unknown UUID encoding type: 9]"},
        UuidCase{"highEncodingIsUnsigned", wfdUuidEncoding(200), "[Unknown UUID encoding type: 200]"}),
    [](const testing::TestParamInfo<UuidCase>& info) { return std::string(info.param.name); });

// ---- Decoders ------------------------------------------------------------------------------------------

TEST(WfdTaskMessage, DecodesEveryField)
{
    // Fields left unset keep the payload helper's defaults (transmitter "radio-7", scenario 5,
    // task ID 1001, type "MoveTo"), while the flags are flipped from those defaults to show that
    // each is read from its own position.
    WfdTaskPayload payload;
    payload.head.receiver = wfdUuidNone();
    payload.independentlyTasked = false;
    payload.affectsIndependentTaskStatus = true;
    // The largest 32-bit value checks that the tracking number is decoded unsigned and in full.
    payload.taskTrackingNumber = 0xFFFFFFFF;
    payload.content = {5, 6};

    WfdTaskMessage task;
    ASSERT_TRUE(decodeWfdTaskMessage(payload.bytes(), task));
    EXPECT_EQ(task.receiverUuid, "[No UUID set]");
    EXPECT_EQ(task.transmitterUuid, "radio-7");
    EXPECT_EQ(task.scenarioRunId, 5u);
    EXPECT_FALSE(task.independentlyTasked);
    EXPECT_EQ(task.taskId, 1001u);
    EXPECT_EQ(task.taskTrackingNumber, 0xFFFFFFFFu);
    EXPECT_TRUE(task.affectsIndependentTaskStatus);
    EXPECT_EQ(task.taskType, "MoveTo");
    EXPECT_EQ(task.content, (std::vector<uint8_t>{5, 6}));
}

TEST(WfdTaskMessage, TaskTypeWithoutNulTakesSixtyFourBytesAndLeavesTheRestAsContent)
{
    WfdTaskPayload payload;
    // 120 unterminated characters: the decoder caps the task type at 64 bytes, and the remaining
    // 120 - 64 = 56 bytes become the content.
    payload.taskType = std::string(120, 'x');
    payload.taskTypeTerminated = false;
    WfdTaskMessage task;
    ASSERT_TRUE(decodeWfdTaskMessage(payload.bytes(), task));
    EXPECT_EQ(task.taskType, std::string(64, 'x'));
    EXPECT_EQ(task.content, std::vector<uint8_t>(56, 'x'));
}

TEST(WfdSetRequestMessage, BoundedTextEdges)
{
    WfdSetRequestPayload payload;
    // Three text bytes with no NUL and nothing after them: the text ends at the end of the
    // payload, and the content is empty.
    payload.requestType = "abc";
    payload.requestTypeTerminated = false;
    WfdSetRequestMessage request;
    ASSERT_TRUE(decodeWfdSetRequestMessage(payload.bytes(), request));  // no NUL, fewer than 64 bytes left
    EXPECT_EQ(request.requestType, "abc");
    EXPECT_TRUE(request.content.empty());

    payload.requestType = std::string(70, 'r');  // a NUL beyond 64 bytes still ends the text
    payload.requestTypeTerminated = true;
    payload.content = {1};
    ASSERT_TRUE(decodeWfdSetRequestMessage(payload.bytes(), request));
    // Because a NUL follows the 70 characters, the whole text is kept past 64, and the content
    // starts after the NUL.
    EXPECT_EQ(request.requestType, std::string(70, 'r'));
    EXPECT_EQ(request.content, std::vector<uint8_t>{1});
}

// The shortest payload each decoder accepts, and one byte less.
struct MinimumCase {
    // The shortest payload a decoder accepts, paired with a one-argument decode function so that
    // all four decoders fit one field type.
    const char* name;
    WfdBytes accepted;
    bool (*decode)(const WfdBytes&);
};

void PrintTo(const MinimumCase& c, std::ostream* os) { *os << c.name; }

class WfdMessageMinimum : public testing::TestWithParam<MinimumCase> {};

TEST_P(WfdMessageMinimum, OneByteLessFails)
{
    const MinimumCase& c = GetParam();
    EXPECT_TRUE(c.decode(c.accepted));
    // Dropping the last byte must turn acceptance into failure, which pins each minimum exactly.
    EXPECT_FALSE(c.decode(WfdBytes(c.accepted.begin(), c.accepted.end() - 1)));
}

// Adapts a two-argument decoder to the one-argument pointer MinimumCase needs, discarding the
// decoded message; each template instance is a separate function with its own address.
template <class Message, bool (*Decode)(const WfdBytes&, Message&)>
bool decodes(const WfdBytes& bytes)
{
    Message message;
    return Decode(bytes, message);
}

WfdBytes shortestTask()
{
    WfdTaskPayload payload;
    // With an empty task type, the only text byte left is its NUL, which gives the 87-byte
    // minimum.
    payload.taskType = "";
    return payload.bytes();  // 86 fixed bytes and the NUL of an empty task type
}

// The shared head of two UUID fields and a scenario run ID takes 76 bytes, so this is 76 plus the
// NUL of an empty request type: 77.
WfdBytes shortestSetRequest()
{
    WfdSetRequestPayload payload;
    payload.requestType = "";
    return payload.bytes();
}

// 76 head bytes, the NUL of an empty content type and a four-byte data size: 81.
WfdBytes shortestAdmin()
{
    WfdAdminPayload payload;
    payload.contentType = "";
    return payload.bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WfdMessageMinimum,
    testing::Values(MinimumCase{"taskOfEightySevenBytes", shortestTask(),
                                decodes<WfdTaskMessage, decodeWfdTaskMessage>},
                    MinimumCase{"setRequestOfSeventySevenBytes", shortestSetRequest(),
                                decodes<WfdSetRequestMessage, decodeWfdSetRequestMessage>},
                    MinimumCase{"adminOfEightyOneBytes", shortestAdmin(),
                                decodes<WfdAdminMessage, decodeWfdAdminMessage>},
                    MinimumCase{"deliverObjectOfFourBytes", WfdBytes{0, 0, 0, 1},
                                decodes<WfdDeliverObjectMessage, decodeWfdDeliverObjectMessage>}),
    [](const testing::TestParamInfo<MinimumCase>& info) { return std::string(info.param.name); });

// The truncated payload holds the 76-byte head, the 10 text bytes and 3 of the 4 data-size bytes,
// so decoding must fail instead of reading past the end.
TEST(WfdAdminMessage, DataSizeMustFollowTheContentType)
{
    WfdAdminPayload payload;
    payload.contentType = std::string(10, 'c');
    payload.contentTypeTerminated = false;
    WfdBytes bytes = payload.bytes();
    bytes.resize(76 + 10 + 3);  // the text, then three of the data size's four bytes
    WfdAdminMessage admin;
    EXPECT_FALSE(decodeWfdAdminMessage(bytes, admin));
}

// ---- Texts ---------------------------------------------------------------------------------------------

TEST(WfdMessageText, GoldenTask)
{
    // Every field keeps the helper's default except the three content bytes, so this text also
    // fixes how each default is printed.
    WfdTaskPayload payload;
    payload.content = {1, 2, 3};
    WfdTaskMessage task;
    ASSERT_TRUE(decodeWfdTaskMessage(payload.bytes(), task));
    EXPECT_EQ(formatWfdTaskMessage(task),
              "WFD Task Message:\n"
              "=================\n"
              "\n"
              "Receiver UUID: \"00112233-4455-6677-8899-aabbccddeeff\"\n"
              "Transmitter UUID: \"radio-7\"\n"
              "Scenario Run ID: 5\n"
              "Independently Tasked: Yes\n"
              "Task ID: 1001\n"
              "Task Tracking Number: 77\n"
              "Affects Independent Task Status: No\n"
              "Task Type: \"MoveTo\"\n"
              "Content Length: 3 bytes\n"
              "Content (hex): 01 02 03 \n");
}

// The report formatter takes the same decoded message as the set request formatter; only the title
// and the labels of the type and length lines differ.
TEST(WfdMessageText, GoldenSetRequestAndReportOfTheSameMessage)
{
    WfdSetRequestMessage request;
    ASSERT_TRUE(decodeWfdSetRequestMessage(WfdSetRequestPayload().bytes(), request));
    const std::string head =
        "Receiver UUID: \"00112233-4455-6677-8899-aabbccddeeff\"\n"
        "Transmitter UUID: \"radio-7\"\n"
        "Scenario Run ID: 5\n";
    EXPECT_EQ(formatWfdSetRequestMessage(request),
              "WFD Set Request Message:\n"
              "========================\n"
              "\n" +
                  head +
                  "Request Type: \"Position\"\n"
                  "Content Length: 0 bytes\n");
    EXPECT_EQ(formatWfdReportMessage(request),
              "WFD Report Message:\n"
              "===================\n"
              "\n" +
                  head +
                  "Report Type: \"Position\"\n"
                  "Data Length: 0 bytes\n");
}

// The declared data size of 9 is printed as sent, next to the 2 bytes actually present, so
// decoding accepts a size that does not match the data.
TEST(WfdMessageText, GoldenAdminShowsDataSizeAsSentAndTheBytesPresent)
{
    WfdAdminPayload payload;
    payload.head.receiver = wfdUuidNone();
    payload.head.transmitter = wfdUuidText("t", 3);
    payload.head.scenarioRunId = 9;
    payload.dataSize = 9;
    payload.data = {0xde, 0xad};
    WfdAdminMessage admin;
    ASSERT_TRUE(decodeWfdAdminMessage(payload.bytes(), admin));
    EXPECT_EQ(formatWfdAdminMessage(admin),
              "WFD Admin Message:\n"
              "==================\n"
              "\n"
              "Receiver UUID: \"[No UUID set]\"\n"
              "Transmitter UUID: \"t\"\n"
              "Scenario Run ID: 9\n"
              "Content Type: \"Config\"\n"
              "Data Size: 9 bytes\n"
              "Actual Data Length: 2 bytes\n"
              "Data (hex): de ad \n");
}

// Admin data is listed up to 256 bytes, 16 per row. Continuation rows are indented 12 spaces to
// match "Data (hex): ", and "..." follows the last shown row because 300 bytes exceed the limit.
TEST(WfdMessageText, AdminDataOfThreeHundredBytesShows256InSixteenLinesAndAnEllipsis)
{
    WfdAdminMessage admin;
    admin.data.assign(300, 0x0a);
    const std::vector<std::string> lines = linesOf(formatWfdAdminMessage(admin));
    std::string fullRow;
    for (int i = 0; i < 16; ++i)
        fullRow += "0a ";

    // Nine lines come before the data: the title, the rule, a blank line, three head lines,
    // content type, data size and actual length; 16 data rows follow.
    ASSERT_EQ(lines.size(), 9u + 16u);
    EXPECT_EQ(lines[9], "Data (hex): " + fullRow);
    for (size_t i = 10; i < 24; ++i)
        EXPECT_EQ(lines[i], std::string(12, ' ') + fullRow) << "row " << i;
    EXPECT_EQ(lines[24], std::string(12, ' ') + fullRow + "...");
}

// Task content is listed up to 64 bytes, so 65 bytes give four rows of 16 and an ellipsis, with
// continuation rows indented 15 spaces to match "Content (hex): ".
TEST(WfdMessageText, TaskContentShowsSixtyFourBytesWrappedUnderTheFirst)
{
    WfdTaskMessage task;
    task.content.assign(65, 0xff);
    std::string fullRow;
    for (int i = 0; i < 16; ++i)
        fullRow += "ff ";
    const std::string indent(15, ' ');
    EXPECT_THAT(formatWfdTaskMessage(task), EndsWith("Content (hex): " + fullRow + "\n" + indent + fullRow + "\n" +
                                                     indent + fullRow + "\n" + indent + fullRow + "...\n"));
}

// ---- Deliver Object ------------------------------------------------------------------------------------

TEST(WfdDeliverObjectText, GoldenTaskWithTheUppercaseDump)
{
    WfdTaskPayload task;
    task.content = {1, 2, 3};
    WfdDeliverObjectMessage message;
    // The delivered object starts with content type 1, so the formatter decodes the rest as a task
    // and prints it between the header and the dump.
    ASSERT_TRUE(decodeWfdDeliverObjectMessage(WfdDeliverObjectPayload{1, task.bytes()}.bytes(), message));
    // 20 spaces match "Message Data (hex): ". The dump uses uppercase digits and stops after 64 of
    // the 96 bytes, which are the 86 fixed bytes, "MoveTo" with its NUL (7) and 3 content bytes.
    const std::string indent(20, ' ');
    EXPECT_EQ(formatWfdDeliverObjectMessage(message),
              "WFD Deliver Object Message:\n"
              "Content Type: Task Message (1)\n"
              "Message Data Length: 96 bytes\n"
              "\n"
              "WFD Task Message:\n"
              "=================\n"
              "\n"
              "Receiver UUID: \"00112233-4455-6677-8899-aabbccddeeff\"\n"
              "Transmitter UUID: \"radio-7\"\n"
              "Scenario Run ID: 5\n"
              "Independently Tasked: Yes\n"
              "Task ID: 1001\n"
              "Task Tracking Number: 77\n"
              "Affects Independent Task Status: No\n"
              "Task Type: \"MoveTo\"\n"
              "Content Length: 3 bytes\n"
              "Content (hex): 01 02 03 \n"
              "\n"
              "Message Data (hex): 01 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE \n" +
                  indent + "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \n" + indent +
                  "00 00 00 00 02 72 61 64 69 6F 2D 37 00 00 00 00 \n" + indent +
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ...\n");
}

// A content type that names a message, paired with the line printed when that message fails to
// decode.
struct DeliveredFailureCase {
    const char* name;
    uint32_t contentType;
    std::string line;
};

void PrintTo(const DeliveredFailureCase& c, std::ostream* os) { *os << c.name; }

class WfdDeliverObjectFailure : public testing::TestWithParam<DeliveredFailureCase> {};

TEST_P(WfdDeliverObjectFailure, NamesTheMessageThenDumpsItsBytes)
{
    const DeliveredFailureCase& c = GetParam();
    WfdDeliverObjectMessage message;
    message.contentType = c.contentType;
    // Two bytes are far shorter than any of the four message minimums, so each decode fails, and
    // the bytes are still dumped after the failure line.
    message.messageData = {0x00, 0xab};
    EXPECT_THAT(formatWfdDeliverObjectMessage(message),
                EndsWith("Message Data Length: 2 bytes\n\n" + c.line + "\nMessage Data (hex): 00 AB \n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WfdDeliverObjectFailure,
    testing::Values(DeliveredFailureCase{"task", 1, "Task Message (parsing failed)"},
                    DeliveredFailureCase{"report", 2, "Report Message (parsing failed)"},
                    DeliveredFailureCase{"setRequest", 3, "Set Request Message (parsing failed)"},
                    DeliveredFailureCase{"admin", 4, "Admin Message (parsing failed)"}),
    [](const testing::TestParamInfo<DeliveredFailureCase>& info) { return std::string(info.param.name); });

// A content type outside 1 to 4 gets no decode attempt and no blank line before the dump, and
// empty data gets no dump line at all.
TEST(WfdDeliverObjectText, OtherContentIsOnlyDumpedAndEmptyContentNotAtAll)
{
    WfdDeliverObjectMessage message;
    message.contentType = 0xFFFFFFFF;
    message.messageData = {1};
    EXPECT_EQ(formatWfdDeliverObjectMessage(message),
              "WFD Deliver Object Message:\n"
              "Content Type: Content Type 4294967295 (4294967295)\n"
              "Message Data Length: 1 bytes\n"
              "Message Data (hex): 01 \n");
    message.contentType = 0;
    message.messageData.clear();
    EXPECT_EQ(formatWfdDeliverObjectMessage(message),
              "WFD Deliver Object Message:\n"
              "Content Type: Unknown Radio Message (0)\n"
              "Message Data Length: 0 bytes\n");
}

// ---- Names ---------------------------------------------------------------------------------------------

TEST(WfdNames, EveryListedCodeAndTheFallbacks)
{
    // Each name function has its own fallback form: "Content Type N", "Type N", "Control Type N"
    // or "Unknown (N)". The set request name here differs from the failure line used for content
    // type 3.
    const std::vector<std::pair<uint32_t, std::string>> contentTypes = {
        {0, "Unknown Radio Message"}, {1, "Task Message"},  {2, "Report Message"},
        {3, "Set Data Request Message"}, {4, "Admin Message"}, {5, "Content Type 5"}};
    for (const auto& [code, name] : contentTypes) {
        WfdDeliverObjectMessage message;
        message.contentType = code;
        EXPECT_EQ(contentTypeName(message), name);
    }
    const std::vector<std::pair<uint16_t, std::string>> messageTypes = {
        {0, "Unknown"}, {1, "Task Message"}, {2, "Report Message"}, {3, "Set Data Request Message"},
        {4, "Admin Message"}, {65535, "Type 65535"}};
    for (const auto& [code, name] : messageTypes) {
        WfdSignalData signal;
        signal.messageType = code;
        EXPECT_EQ(messageTypeName(signal), name);
    }
    const std::vector<std::pair<uint32_t, std::string>> controlTypes = {
        {0, "Unknown Control"},      {1, "Pause Control"},  {2, "Run Control"},  {3, "Run Duration Control"},
        {4, "Run Complete Control"}, {5, "Rewind Control"}, {6, "Step Control"}, {7, "Control Type 7"}};
    for (const auto& [code, name] : controlTypes) {
        WfdControlMessage message;
        message.controlType = code;
        EXPECT_EQ(controlTypeName(message), name);
    }
    const std::vector<std::pair<uint16_t, std::string>> states = {
        {0, "Halt"}, {1, "Freeze"}, {2, "Run"}, {3, "Shutdown"}, {4, "Unknown (4)"}};
    for (const auto& [code, name] : states) {
        WfdStatusMessage message;
        message.controlState = code;
        EXPECT_EQ(controlStateName(message), name);
    }
}

// ---- Hex byte lists ------------------------------------------------------------------------------------

struct HexCase {
    // size is the number of generated bytes, limit the most shown before "...", and wrapIndent the
    // number of spaces after each inserted newline, with -1 meaning no wrapping.
    const char* name;
    size_t size;
    size_t limit;
    HexDigits digits;
    int wrapIndent;
    std::string expected;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << c.name; }

class HexBytes : public testing::TestWithParam<HexCase> {};

TEST_P(HexBytes, ListsTwoDigitsAndABlankPerByte)
{
    const HexCase& c = GetParam();
    std::vector<uint8_t> bytes(c.size);
    // Bytes count up from 0xF0 and wrap in uint8_t, so the 17th byte, 0xF0 + 16, is 0x00.
    for (size_t i = 0; i < c.size; ++i)
        bytes[i] = static_cast<uint8_t>(0xF0 + i);
    // The leading "<" shows that appendHexBytes appends to existing text instead of replacing it.
    std::string out = "<";
    appendHexBytes(out, bytes.data(), bytes.size(), c.limit, c.digits, c.wrapIndent);
    EXPECT_EQ(out, "<" + c.expected);
}

const std::string sixteen = "f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa fb fc fd fe ff ";

// A newline and the indent are inserted after the 16th byte only when wrapping is on and another
// byte will be shown; none is added when the 16th byte is the last one shown, even if an ellipsis
// follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexBytes,
    testing::Values(HexCase{"nothing", 0, 16, HexDigits::Lower, -1, ""},
                    HexCase{"lowercase", 2, 16, HexDigits::Lower, -1, "f0 f1 "},
                    HexCase{"uppercase", 2, 16, HexDigits::Upper, -1, "F0 F1 "},
                    HexCase{"longerThanTheLimitEndsWithEllipsis", 3, 2, HexDigits::Lower, -1, "f0 f1 ..."},
                    HexCase{"noWrapKeepsOneLine", 17, 32, HexDigits::Lower, -1, sixteen + "00 "},
                    HexCase{"wrapsAfterSixteenWhenMoreAreShown", 17, 32, HexDigits::Lower, 2,
                            sixteen + "\n  00 "},
                    HexCase{"noWrapAfterTheLastByteShown", 16, 16, HexDigits::Lower, 2, sixteen},
                    HexCase{"noWrapBeforeTheEllipsis", 17, 16, HexDigits::Lower, 2, sixteen + "..."}),
    [](const testing::TestParamInfo<HexCase>& info) { return std::string(info.param.name); });

}  // namespace
