// EnvironmentProcessData: the record, its value texts, and the Environment Records report and label summary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/EnumerationTexts.h"
#include "records/Clock.h"
#include "records/EnvironmentProcessData.h"

namespace {

// A fixed instant for the frozen clock, compared exactly against the record's stamps.
constexpr std::int64_t kNow = 16000000000000000LL;

using Bytes = std::vector<std::uint8_t>;

// One Environment Record as written by envRecords: its index, its type code and its data bytes.
struct EnvRecord {
    std::uint32_t index;
    std::uint32_t type;
    Bytes data;
    // 0xFFFFFFFF means the size written is data.size(); any other value is written instead, so a
    // head can announce more bytes than follow. The largest size a test can announce this way is
    // 0xFFFFFFFE.
    std::uint32_t announcedSize = 0xFFFFFFFF; // the data's own size unless set
};

// The Environment Records array: count, padding, then each record's head and data.
Bytes envRecords(std::uint32_t count, const std::vector<EnvRecord>& records, const Bytes& tail = {})
{
    WireWriter w;
    // The count written need not match records.size(); tests give a larger count to make the
    // parser run out of data.
    w.uint32BE(count).zeros(4);
    for (const EnvRecord& r : records) {
        const std::uint32_t size = r.announcedSize == 0xFFFFFFFF ? std::uint32_t(r.data.size()) : r.announcedSize;
        // Each head is 16 bytes: index, 4 zero bytes, type and size, all big-endian, followed by
        // the data itself.
        w.uint32BE(r.index).zeros(4).uint32BE(r.type).uint32BE(size).bytes(r.data.data(), r.data.size());
    }
    // The tail goes after the last record, where it can stand for a truncated head or for bytes
    // past the announced records.
    return w.bytes(tail.data(), tail.size()).raw();
}

std::string format(const Bytes& value)
{
    // Every report in this file is made with nullptr as the second argument.
    return EnvironmentProcessData::formatEnvironmentRecords(WireWriter::toData(value), nullptr);
}

std::string summary(const Bytes& value)
{
    return EnvironmentProcessData::summarizeEnvironmentRecords(WireWriter::toData(value));
}

// The 172-byte fixed part of an object state record with the given section sizes.
Bytes objectStateFixed(std::uint8_t labelSize, std::uint16_t subordinates, std::uint8_t parentSize = 0,
                       std::uint16_t userDataSize = 0, std::uint32_t offsetPoints = 0)
{
    // The 64-byte host name field: "Host-1" followed by zero bytes, which the report cuts at the
    // first NUL.
    Bytes name(64, 0);
    const std::string host = "Host-1";
    std::copy(host.begin(), host.end(), name.begin());
    // Field widths add up to 172: 4 + 1 + 1 + 2 + 4 + 1 + 64 + 2 + 4 + 4 + 4 + 3 x 24 + 1 + 4 + 4.
    // The last field is written as 1, which variablePartOf uses to find the end of the fixed part.
    return WireWriter()
        .uint32BE(0x1a2b)
        .octet(2)
        .octet(labelSize)
        .uint16BE(subordinates)
        .uint32BE(0xff0000)
        .octet(parentSize)
        .bytes(name.data(), name.size())
        .uint16BE(userDataSize)
        .float32BE(1.5f)
        .float32BE(2.25f)
        .uint32BE(3)
        .worldLocation(1, 2, 3)
        .worldLocation(4, 5, 6)
        .worldLocation(7, 8, 9)
        .octet(4)
        .uint32BE(offsetPoints)
        .uint32BE(1)
        .raw();
}

// Takes a by value and appends b, leaving the caller's vectors unchanged.
Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The detail lines of the only record of a one-record array.
std::string detailOf(std::uint32_t type, const Bytes& data)
{
    const std::string text = format(envRecords(1, {{0, type, data}}));
    // The size line closes the record head; what follows it, up to the final newline, is the
    // detail, so a record with no detail lines yields an empty string.
    const std::string sizeLine = "    Size: " + std::to_string(data.size()) + " bytes";
    const auto start = text.find(sizeLine);
    // Returns a marker holding the whole output when the head is missing, so a failing comparison
    // shows what was printed.
    if (start == std::string::npos || text.back() != '\n')
        return "<no record block in: " + text + ">";
    const auto from = start + sizeLine.size();
    // The length leaves out the final newline.
    return text.substr(from, text.size() - 1 - from);
}

// The sections after the fixed part of an object state record.
std::string variablePartOf(const Bytes& record)
{
    // Wraps the record as the only record of the array, with type 4.
    const std::string text = format(envRecords(1, {{0, 4, record}}));
    // objectStateFixed writes attach mode 1 as its last field, so this line ends the fixed part;
    // the rest up to the final newline is the variable part.
    const std::string last = "\n    Attach Mode: 1";
    const auto at = text.find(last);
    if (at == std::string::npos)
        return "<no fixed part in: " + text + ">";
    const auto from = at + last.size();
    return text.substr(from, text.size() - 1 - from);
}

} // namespace

TEST(EnvironmentProcessDataTest, RecordBasicsAndTheBoundedUpdateHistory)
{
    FrozenClock clock(kNow);
    const auto record = std::make_shared<EnvironmentProcessData>();
    EXPECT_EQ(record->lastUpdateTime, kNow);
    EXPECT_EQ(record->removalTime, 0);
    EXPECT_EQ(record->attributeName(2), "EnvironmentProcessAttribute_2");
    EXPECT_EQ(record->objectTypeName(), "EnvironmentProcess");
    record->className = "EnvironmentProcess.Smoke";
    EXPECT_EQ(record->objectTypeName(), "EnvironmentProcess.Smoke");

    // A long exercise: one update a second for an hour keeps only the samples of the last ten seconds,
    // both ends included.
    for (int second = 0; second < 3600; ++second) {
        clock.advance(std::chrono::seconds(1));
        record->recordUpdate(100);
    }
    // The last update lands at kNow + 3600 s; the samples from kNow + 3590 s to kNow + 3600 s, 11
    // in all, are within 10 s of it.
    EXPECT_EQ(record->updateHistory.size(), 11u);
    EXPECT_EQ(record->lastUpdateTime, kNow) << "the caller stamps the time";
}

TEST(EnvironmentProcessDataTest, ValueTexts)
{
    EnvironmentProcessData record;
    // Defaults before any attribute arrives: empty identifiers show N/A, the type shows Unknown
    // and the records text says there are none.
    EXPECT_EQ(record.formatProcessIdentifierText(), "N/A");
    EXPECT_EQ(record.formatModelTypeText(), "N/A");
    EXPECT_EQ(record.formatTypeText(), "Unknown");
    EXPECT_EQ(formatEnvironmentTypeOrUnknown(record.environmentType), "Unknown");
    EXPECT_EQ(record.formatActive(), "Inactive");
    EXPECT_EQ(record.formatSequenceNumber(), "0");
    EXPECT_EQ(record.formatEnvironmentRecordsText(nullptr), "No Environment Records");

    // A ProcessIdentifier takes six bytes, read as three big-endian 16-bit numbers; with five
    // bytes the text reports invalid data.
    record.processIdentifier = WireWriter().bytes({0, 1, 0, 2, 0}).data();
    EXPECT_EQ(record.formatProcessIdentifierText(), "Invalid ProcessIdentifier data");
    record.processIdentifier = WireWriter().bytes({0, 1, 0, 2, 0, 3}).data();
    EXPECT_EQ(record.formatProcessIdentifierText(), "1.2.3");
    // ModelType takes four bytes; 70000 does not fit in 16 bits, so the expected text shows all 32
    // are read.
    record.modelType = WireWriter().bytes({0, 0, 1}).data();
    EXPECT_EQ(record.formatModelTypeText(), "Invalid ModelType data");
    record.modelType = WireWriter().uint32BE(70000).data();
    EXPECT_EQ(record.formatModelTypeText(), "Model: 70000");

    // The raw bytes and the decoded fields are set to the same type, and both formatters must give
    // the same text.
    record.environmentType.raw = WireWriter().entityType(4, 2, 7, 1, 3, 9, 8).data();
    record.environmentType.type = {4, 2, 7, 1, 3, 9, 8};
    const std::string type = "Environmental (4), Air (2), Class: 7, Weather (1), Subcategory 3 (3), Specific: 9, "
                             "Extra: 8";
    EXPECT_EQ(record.formatTypeText(), type);
    EXPECT_EQ(formatEnvironmentTypeOrUnknown(record.environmentType), type);

    // Once set, active shows as Active and the sequence number as its decimal digits.
    record.active = true;
    record.sequenceNumber = 65535;
    EXPECT_EQ(record.formatActive(), "Active");
    EXPECT_EQ(record.formatSequenceNumber(), "65535");
}

TEST(EnvironmentRecordsTest, ArrayAndRecordHeads)
{
    // A point record's data: one world location of three doubles, 24 bytes.
    const Bytes position = WireWriter().worldLocation(1, 2, 3).raw();
    const std::string positionBlock = "  Record 0:\n    Index: 5\n    Type: " + environmentRecordTypeName(0x000A0000) +
                                      " (0x000a0000)\n    Size: 24 bytes\n    Position: X: 1.00, Y: 2.00, Z: 3.00\n";
    struct Case {
        const char* what;
        Bytes value;
        std::string text;
    };
    // Every error past the array head names what could not be read, and what was left unread is
    // counted, as the 3 tail bytes in the index case. Asking for 2 records with one supplied stops
    // after the first without a message. With a size of 0xFFFFFFFE and 4 bytes behind it the data
    // is incomplete, and those 4 bytes are counted as unparsed.
    const Case cases[] = {
        {"empty", {}, "Environment Records: (empty)"},
        {"count one byte short", {0, 0, 1}, "Environment Records: (invalid array count)"},
        {"padding one byte short", {0, 0, 0, 1, 0, 0, 0}, "Environment Records: (missing padding after array count)"},
        {"count beyond the records ends quietly", envRecords(2, {{5, 0x000A0000, position}}),
         "Environment Records: 2 record(s)\n" + positionBlock},
        {"bytes after the announced records", envRecords(1, {{5, 0x000A0000, position}}, {9, 9, 9}),
         "Environment Records: 1 record(s)\n" + positionBlock + "  (+3 unparsed bytes)\n"},
        {"index one byte short", envRecords(1, {}, {0, 0, 5}),
         "Environment Records: 1 record(s)\n  Record 0: (error reading index)\n  (+3 unparsed bytes)\n"},
        {"padding after the index one byte short", envRecords(1, {}, {0, 0, 0, 5, 0, 0, 0}),
         "Environment Records: 1 record(s)\n  Record 0: Index=5 (missing padding after index)\n"
         "  (+3 unparsed bytes)\n"},
        {"type one byte short", envRecords(1, {}, {0, 0, 0, 5, 0, 0, 0, 0, 0, 0x0A, 0}),
         "Environment Records: 1 record(s)\n  Record 0: Index=5 (error reading discriminant)\n"
         "  (+3 unparsed bytes)\n"},
        {"size one byte short", envRecords(1, {}, {0, 0, 0, 5, 0, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0}),
         "Environment Records: 1 record(s)\n  Record 0: Index=5, Discriminant=0x000a0000 (error reading variant "
         "size)\n  (+3 unparsed bytes)\n"},
        {"largest size with four bytes of data", envRecords(1, {{5, 0x000A0000, {1, 2, 3, 4}, 0xFFFFFFFE}}),
         "Environment Records: 1 record(s)\n  Record 0: Index=5, Discriminant=0x000a0000, Size=4294967294 "
         "(incomplete variant data)\n  (+4 unparsed bytes)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(format(c.value), c.text);
    }
}

TEST(EnvironmentRecordsTest, ShortRecordGetsTheGenericBlockAndTheNextRecordFollowsIt)
{
    // The first record says point but holds 16 bytes, fewer than a position needs, so it gets only
    // its head; the second record must still begin right after those 16 bytes. Type 4357 is
    // 0x1105, a smoke record of two 16-bit numbers and three floats, 16 bytes.
    const Bytes value = envRecords(2, {{0, 0x000A0000, Bytes(16, 0xEE)}, {1, 4357, WireWriter().uint16BE(1)
                                                                                  .uint16BE(2)
                                                                                  .float32BE(0.5f)
                                                                                  .float32BE(1.25f)
                                                                                  .float32BE(80)
                                                                                  .raw()}});
    EXPECT_EQ(format(value), "Environment Records: 2 record(s)\n"
                             "  Record 0:\n    Index: 0\n    Type: " +
                                 environmentRecordTypeName(0x000A0000) +
                                 " (0x000a0000)\n    Size: 16 bytes\n"
                                 "  Record 1:\n    Index: 1\n    Type: " +
                                 environmentRecordTypeName(4357) +
                                 " (0x00001105)\n    Size: 16 bytes"
                                 "\n    Smoke Agent: 1 (not used)\n    Geometry Index: 2"
                                 "\n    Agent Mass: 0.50 (not used)\n    Density Rate: 1.25 %/sec"
                                 "\n    Density: 80.00 %\n");
}

TEST(EnvironmentRecordsTest, EveryRecordTypeAtItsMinimumAndOneByteBelow)
{
    // 48 bytes: a location, then three floats of extent and three of orientation; the point case
    // uses only the first 24 bytes.
    const Bytes geometry = WireWriter().worldLocation(1, 2, 3).float32BE(4).float32BE(5).float32BE(6)
                               .float32BE(0.5f).float32BE(0.25f).float32BE(-1).raw();
    // Two locations then 16 floats valued 10 to 25: 48 + 64 = 112 bytes.
    Bytes puff = WireWriter().worldLocation(1, 2, 3).worldLocation(4, 5, 6).raw();
    for (int i = 0; i < 16; ++i)
        puff = concat(puff, WireWriter().float32BE(float(10 + i)).raw());
    struct Case {
        const char* what;
        std::uint32_t type;
        Bytes minimum;
        std::string detail;
    };
    // Each minimum is the smallest record that shows detail; one byte less must show the head
    // alone. The sphere needs 32 bytes, the last 4 not shown. Extended data shows an error at 8
    // bytes but nothing at 7, and an object state shows nothing at 148 bytes, fewer than its
    // 172-byte fixed part.
    const Case cases[] = {
        {"point", 0x000A0000, Bytes(geometry.begin(), geometry.begin() + 24),
         "\n    Position: X: 1.00, Y: 2.00, Z: 3.00"},
        {"sphere: 4 trailing bytes not interpreted", 0x00010000,
         concat(WireWriter().worldLocation(1, 2, 3).float32BE(7.5f).raw(), Bytes(4)),
         "\n    Centroid: X: 1.00, Y: 2.00, Z: 3.00\n    Radius: 7.50"},
        {"box", 0x00500000, geometry,
         "\n    Corner: X: 1.00, Y: 2.00, Z: 3.00\n    Extent: X: 4.00, Y: 5.00, Z: 6.00"
         "\n    Orientation: Psi: 0.50, Theta: 0.25, Phi: -1.00"},
        {"second box code", 0x50000000, geometry,
         "\n    Corner: X: 1.00, Y: 2.00, Z: 3.00\n    Extent: X: 4.00, Y: 5.00, Z: 6.00"
         "\n    Orientation: Psi: 0.50, Theta: 0.25, Phi: -1.00"},
        {"puff", 0x70000000, puff,
         "\n    Puff Location: X: 1.00, Y: 2.00, Z: 3.00\n    Origination Location: X: 4.00, Y: 5.00, Z: 6.00"
         "\n    Sigma: X: 10.00, Y: 11.00, Z: 12.00\n    Sigma Velocity: X: 13.00, Y: 14.00, Z: 15.00"
         "\n    Orientation: Psi: 16.00, Theta: 17.00, Phi: 18.00\n    Velocity: X: 19.00, Y: 20.00, Z: 21.00"
         "\n    Angular Velocity: X: 22.00, Y: 23.00, Z: 24.00\n    Centroid Height: 25.00"},
        {"smoke", 4357, WireWriter().uint16BE(3).uint16BE(4).float32BE(1).float32BE(2).float32BE(3).raw(),
         "\n    Smoke Agent: 3 (not used)\n    Geometry Index: 4\n    Agent Mass: 1.00 (not used)"
         "\n    Density Rate: 2.00 %/sec\n    Density: 3.00 %"},
        {"extended data below its three lengths", 8199, Bytes(8), "\n    (error reading length fields)"},
        {"object state below its fixed part shows no detail", 4, Bytes(148), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(detailOf(c.type, c.minimum), c.detail);
        const Bytes shorter(c.minimum.begin(), c.minimum.end() - 1);
        EXPECT_EQ(detailOf(c.type, shorter), "");
    }
    // An unknown type code shows the head only, however much data follows.
    EXPECT_EQ(detailOf(0x1234, Bytes(200, 1)), "") << "a type without a layout";
}

TEST(EnvironmentRecordsTest, ExtendedDataLimits)
{
    struct Case {
        const char* what;
        Bytes data;
        std::string detail;
    };
    // Extended data begins with three big-endian uint32: a total length and the lengths of two
    // strings, whose bytes follow. In the overflow case 0xFFFFFFFF + 2 is reported as 4294967297,
    // so the sum is not cut to 32 bits. At 12 + 53 = 65 bytes the record passes 64, and the detail
    // starts with an ellipsis right after the size line.
    const Case cases[] = {
        {"two strings", WireWriter().uint32BE(5).uint32BE(2).uint32BE(3).rawText("okyes").raw(),
         "\n    Total Data Length: 5\n    String 1 Length: 2\n    String 2 Length: 3"
         "\n    String 1: \"ok\"\n    String 2: \"yes\""},
        {"strings longer than the record", WireWriter().uint32BE(0).uint32BE(4).uint32BE(4).rawText("abcd").raw(),
         "\n    Total Data Length: 0\n    String 1 Length: 4\n    String 2 Length: 4"
         " (incomplete - need 8 bytes for strings, only 4 available)"},
        {"lengths whose sum passes 2^32",
         WireWriter().uint32BE(0).uint32BE(0xFFFFFFFF).uint32BE(2).rawText("ab").raw(),
         "\n    Total Data Length: 0\n    String 1 Length: 4294967295\n    String 2 Length: 2"
         " (incomplete - need 4294967297 bytes for strings, only 2 available)"},
        {"records above 64 bytes start with an ellipsis",
         concat(WireWriter().uint32BE(53).uint32BE(53).uint32BE(0).raw(), Bytes(53, 'x')),
         "...\n    Total Data Length: 53\n    String 1 Length: 53\n    String 2 Length: 0"
         "\n    String 1: \"" + std::string(53, 'x') + "\"\n    String 2: \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(detailOf(8199, c.data), c.detail);
    }
}

TEST(EnvironmentRecordsTest, ObjectStateRecordInFull)
{
    // 44 bytes: two leading bytes, one NUL-terminated subordinate identifier, the 5-byte label,
    // the 3-byte parent, 2 bytes of user data, one 24-byte offset point and 2 leftover bytes.
    const Bytes variable = WireWriter()
                               .zeros(2)
                               .cString("Sub-1")
                               .bytes({'T', 'a', 'n', 'k', 0})
                               .bytes({'H', 'Q', 0})
                               .bytes({0xde, 0xad})
                               .worldLocation(10, 20, 30)
                               .bytes({1, 2})
                               .raw();
    // Label 5, one subordinate, parent 3, user data 2 and one offset point match the sections
    // written above.
    const Bytes record = concat(objectStateFixed(5, 1, 3, 2, 1), variable);
    // 172 fixed bytes plus 44 variable bytes.
    ASSERT_EQ(record.size(), 216u);
    EXPECT_EQ(format(envRecords(1, {{7, 4, record}})),
              "Environment Records: 1 record(s)\n"
              "  Record 0:\n    Index: 7\n    Type: " +
                  environmentRecordTypeName(4) +
                  " (0x00000004)\n    Size: 216 bytes"
                  "\n    Appearance: 0x1a2b"
                  "\n    Force Type: Opposing (2)"
                  "\n    Label Size: 5"
                  "\n    Subordinates: 1"
                  "\n    Color: 0xff0000"
                  "\n    Parent Size: 3"
                  "\n    Host Global ID: \"Host-1\""
                  "\n    User Data Size: 2"
                  "\n    Line Height: 1.50, Width: 2.25"
                  "\n    Version: 3"
                  "\n    Relative Location: X: 1.00, Y: 2.00, Z: 3.00"
                  "\n    Velocity: X: 4.00, Y: 5.00, Z: 6.00"
                  "\n    Acceleration: X: 7.00, Y: 8.00, Z: 9.00"
                  "\n    DR Algorithm: " +
                  deadReckoningAlgorithmName(4) +
                  " (4)"
                  "\n    Offset Points: 1"
                  "\n    Attach Mode: 1"
                  "\n    Variable Part (44 bytes):"
                  "\n      Subordinate Object IDs:"
                  "\n        [0]: \"Sub-1\""
                  "\n      Label: \"Tank\""
                  "\n      Parent: \"HQ\""
                  "\n      User Data (2 bytes): de ad"
                  "\n      Offset Points (1 vectors):"
                  "\n        [0]: X: 10.00, Y: 20.00, Z: 30.00"
                  "\n      Remaining after all sections: 2 bytes (01 02)"
                  "\n");
}

TEST(EnvironmentRecordsTest, ObjectStateVariableSections)
{
    struct Case {
        const char* what;
        Bytes record;
        std::string sections;
    };
    // The variable part opens with two bytes that are not shown; with no subordinates a single
    // empty identifier follows as a placeholder, so three zero bytes are the least that show a
    // section. A section too long for what remains reports the shortfall and leaves nothing for
    // the sections after it. For the largest offset count, 0xFFFFFFFF x 24 = 103079215080 bytes is
    // reported without a 32-bit wrap.
    const Case cases[] = {
        {"fixed part only", objectStateFixed(0, 0), ""},
        {"a variable part of one byte shows no section", concat(objectStateFixed(0, 0), {0}),
         "\n    Variable Part (1 bytes):"},
        {"no subordinates: one empty placeholder", concat(objectStateFixed(0, 0), {0, 0, 0}),
         "\n    Variable Part (3 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"},
        {"no bytes for the announced subordinates", concat(objectStateFixed(0, 2), {0, 0}),
         "\n    Variable Part (2 bytes):\n      (No data remaining for 2 expected subordinates)"},
        {"fewer identifiers than announced", concat(objectStateFixed(0, 3), {0, 0, 'A', 0}),
         "\n    Variable Part (4 bytes):\n      Subordinate Object IDs:\n        [0]: \"A\""
         "\n        (Warning: Only decoded 1 of 3 expected subordinates)"},
        {"identifier without terminator", concat(objectStateFixed(0, 1), {0, 0, 'A', 'B'}),
         "\n    Variable Part (4 bytes):\n      Subordinate Object IDs:\n        [0]: \"AB\" (no null terminator)"},
        {"label beyond the record uses up the rest", concat(objectStateFixed(10, 0, 2), {0, 0, 0, 'a', 'b', 'c'}),
         "\n    Variable Part (6 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"
         "\n      Label: (insufficient data - need 10 bytes, only 3 available)"
         "\n      Parent: (insufficient data - need 2 bytes, only 0 available)"},
        {"user data of 33 bytes is not shown", concat(objectStateFixed(0, 0, 0, 33), concat({0, 0, 0}, Bytes(33, 7))),
         "\n    Variable Part (36 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"
         "\n      User Data (33 bytes): (too large to display - 33 bytes)"},
        {"user data beyond the record", concat(objectStateFixed(0, 0, 0, 9), {0, 0, 0, 1, 2}),
         "\n    Variable Part (5 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"
         "\n      User Data: (insufficient data - need 9 bytes, only 2 available)"},
        {"largest offset point count ends the text", concat(objectStateFixed(0, 0, 0, 0, 0xFFFFFFFF), {0, 0, 0, 1}),
         "\n    Variable Part (4 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"
         "\n      Offset Points: (insufficient data - need 103079215080 bytes for 4294967295 vectors, only 1 "
         "available)"},
        {"33 leftover bytes are not shown", concat(objectStateFixed(0, 0), concat({0, 0, 0}, Bytes(33, 7))),
         "\n    Variable Part (36 bytes):\n      Subordinate Object IDs:"
         "\n        [placeholder]: \"\" (zero-length when no subordinates)"
         "\n      Remaining after all sections: 33 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(variablePartOf(c.record), c.sections);
    }

    // 32 bytes of user data are printed in hex; at 33 the section is only described.
    const Bytes userData32 = concat(objectStateFixed(0, 0, 0, 32), concat({0, 0, 0}, Bytes(32, 0xab)));
    std::string hex = "ab";
    for (int i = 1; i < 32; ++i)
        hex += " ab";
    EXPECT_NE(variablePartOf(userData32).find("\n      User Data (32 bytes): " + hex), std::string::npos);
}

TEST(EnvironmentRecordsTest, ObjectStateSectionsStayInsideTheirRecord)
{
    // The first record announces a 4-byte label but ends before it; the bytes that follow belong to the next
    // record and must be neither shown nor summarised as its label.
    const Bytes first = concat(objectStateFixed(4, 0), {0, 0, 0});
    const Bytes second = WireWriter().rawText("Tank").zeros(20).raw();
    const Bytes value = envRecords(2, {{0, 4, first}, {1, 0x000A0000, second}});
    const std::string text = format(value);
    // The label error must be the last line before Record 1's head, so none of the second record's
    // bytes are shown as this label.
    EXPECT_NE(text.find("\n      Label: (insufficient data - need 4 bytes, only 0 available)\n  Record 1:\n"),
              std::string::npos)
        << text;
    // Empty: the first record's label is out of reach and the second record is a point, which has
    // no label.
    EXPECT_EQ(summary(value), "");
}

TEST(EnvironmentRecordsTest, LabelSummary)
{
    // One subordinate identifier, then the 5-byte label "Tank" with its NUL.
    const Bytes tank1 = concat(objectStateFixed(5, 1), WireWriter().zeros(2).cString("id").rawText("Tank").octet(0)
                                                           .raw());
    // Three identifiers come before the same label, so the summary has to step over each of them.
    const Bytes tank3 = concat(objectStateFixed(5, 3), WireWriter().zeros(2).cString("a").cString("b").cString("c")
                                                           .rawText("Tank").octet(0).raw());
    // Label size 8: "HQ" and six NULs, which the summary cuts at the first NUL.
    const Bytes hq = concat(objectStateFixed(8, 0), WireWriter().zeros(3).rawText("HQ").zeros(6).raw());
    // Label size 0, so the record has no label even though a byte follows.
    const Bytes unlabelled = concat(objectStateFixed(0, 0), {0, 0, 0, 'x'});
    struct Case {
        const char* what;
        Bytes value;
        std::string summary;
    };
    // Only object state types 4 to 9 are searched and labels are joined with "; ". A record of 173
    // bytes, one past the fixed part, yields nothing, and when the second head is cut short the
    // label already found is kept.
    const Case cases[] = {
        {"empty", {}, ""},
        {"one subordinate", envRecords(1, {{0, 4, tank1}}), "Tank"},
        {"label after the third identifier", envRecords(1, {{0, 9, tank3}}), "Tank"},
        {"labels of several records, cut at NUL", envRecords(3, {{0, 5, tank1}, {1, 0x000A0000, Bytes(24)}, {2, 6, hq}}),
         "Tank; HQ"},
        {"no label", envRecords(1, {{0, 4, unlabelled}}), ""},
        {"a type outside 4 to 9", envRecords(1, {{0, 10, tank1}}), ""},
        {"record ends before its variable part", envRecords(1, {{0, 4, Bytes(tank1.begin(), tank1.begin() + 173)}}),
         ""},
        {"labels before a broken record stay", envRecords(2, {{0, 4, tank1}}, {0, 0, 0, 1}), "Tank"},
        {"missing padding after the count", {0, 0, 0, 1, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(summary(c.value), c.summary);
    }
}
