// The aggregate's variable datum report and the five datum record decoders.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "WireWriter.h"
#include "decoding/EnumerationMapping.h"
#include "records/AggregateData.h"
#include "records/VariableDatums.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One datum on the wire: ID, length in bits, payload padded to a multiple of 8 bytes.
WireWriter& datum(WireWriter& w, std::uint32_t id, std::uint32_t bits, const Bytes& payload)
{
    // The length in bits is written as given, separate from the payload size, so a test can
    // announce more or fewer bits than it carries.
    w.uint32BE(id).uint32BE(bits).bytes(payload.data(), payload.size());
    // Pads to the next multiple of 8: a 3-byte payload gets 5 zero bytes, and an 8-byte payload
    // gets none.
    return w.zeros((8 - payload.size() % 8) % 8);
}

// Expects the report to succeed. Without a mapping, each datum is shown by its number.
std::string report(const WireWriter& w, const EnumerationMapping* mapping = nullptr)
{
    std::string text;
    EXPECT_TRUE(AggregateDecoder::decodeVariableDatums(w.data(), text, mapping));
    return text;
}

// A new line indented eight spaces, where a datum's own record lines appear under its "  [n]"
// header line.
const std::string kNest = "\n        ";

} // namespace

TEST(VariableDatumsTest, ReportOfEveryKindOfDatum)
{
    // 88 bytes in all. The first datum is an 8-byte header plus a 14-byte payload padded to 16,
    // which makes 24. Each of the other four is a header plus a payload of up to 8 bytes padded to
    // 8, which makes 16 each.
    WireWriter w;
    // Payload of 14 bytes (112 bits): a 6-byte entity identifier, then the flags and a session ID
    // of 4 bytes each.
    datum(w, 514, 112, WireWriter().entityIdentifier(1, 2, 3).uint32BE(0x1f).uint32BE(42).raw());
    datum(w, 0, 64, Bytes(8));
    datum(w, 33000, 32, {0, 0, 0xAB, 0xCD});
    datum(w, 999, 16, {1, 2});
    datum(w, 33000, 24, {1, 2, 3}); // too short for an appearance: the failure text nests one level deeper
    EXPECT_EQ(report(w), "Variable datums data (88 bytes):"
                         "\n  [0] DatumID: 514, Length: 112 bits" +
                             kNest + "Entity: 1.2.3" + kNest + "WFD Flags: 0x1f" + kNest +
                             "Session ID: 42"
                             "\n  [1] DatumID: 0, Length: 64 bits (Padding)"
                             "\n  [2] DatumID: 33000, Length: 32 bits" +
                             kNest + "Appearance: 0x0000ABCD" +
                             "\n  [3] DatumID: 999, Length: 16 bits"
                             "\n  [4] DatumID: 33000, Length: 24 bits" +
                             kNest + "Appearance Record too short");
}

// Faults in the datum list become lines of the report, and the decode itself still succeeds.
TEST(VariableDatumsTest, LengthsAndLeftovers)
{
    struct Case {
        const char* what;
        Bytes value;
        std::string text;
    };
    WireWriter truncated;
    datum(truncated, 999, 8, {1});
    // 16 bytes of the first datum, then an 8-byte header announcing 16 payload bytes with only 8
    // behind it: 32 bytes in all.
    truncated.uint32BE(515).uint32BE(128).rawText("Wedge").zeros(3);
    WireWriter huge;
    // Rounding 0xFFFFFFFF bits up to bytes gives 536870912. That sum would wrap to 0 in 32-bit
    // arithmetic, so the expected text checks that no wrap happens.
    huge.uint32BE(513).uint32BE(0xFFFFFFFF).zeros(8);
    WireWriter oddBits;
    // 33 bits round up to 5 bytes. The subordinate-order record is given those 5 bytes, not the 8
    // the padding occupies: 4 for the count and 1 left over.
    datum(oddBits, 513, 33, {0, 0, 0, 0, 0x77});
    WireWriter trailing;
    // A zero-length datum takes only its 8-byte header, leaving 3 bytes that are too few for
    // another header.
    datum(trailing, 0, 0, {}).zeros(3);
    const Case cases[] = {
        {"no datums", {}, "No variable datums data"},
        {"second datum announces more than remains", truncated.raw(),
         "Variable datums data (32 bytes):\n  [0] DatumID: 999, Length: 8 bits"
         "\n  [1] DatumID: 515, Length: 128 bits (data truncated, expected 16 bytes, have 8)"
         "\n  Remaining 8 bytes (incomplete datum or padding)"},
        {"a length near 2^32 bits does not wrap to a small payload", huge.raw(),
         "Variable datums data (16 bytes):\n  [0] DatumID: 513, Length: 4294967295 bits"
         " (data truncated, expected 536870912 bytes, have 8)"
         "\n  Remaining 8 bytes (incomplete datum or padding)"},
        {"33 bits fill 8 bytes but the record sees 5", oddBits.raw(),
         "Variable datums data (16 bytes):\n  [0] DatumID: 513, Length: 33 bits" + kNest +
             "Number of subordinate entities: 0" + kNest + "Remaining data: 1 bytes"},
        {"fewer than 8 bytes after the last datum", trailing.raw(),
         "Variable datums data (11 bytes):\n  [0] DatumID: 0, Length: 0 bits (Padding)"
         "\n  Remaining 3 bytes (incomplete datum or padding)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // Every row expects success, including the truncated ones: the report describes the fault
        // rather than failing.
        EXPECT_TRUE(AggregateDecoder::decodeVariableDatums(WireWriter::toData(c.value), text, nullptr));
        EXPECT_EQ(text, c.text);
    }
}

TEST(VariableDatumsTest, MappingNamesTheDatums)
{
    const std::string path = ::testing::TempDir() + "variable_datums_enums.xml";
    // The ofstream is a temporary, so the file is closed and flushed at the end of this statement,
    // before it is loaded.
    std::ofstream(path) << "<enums><enum uid=\"66\" name=\"Variable Record Types\">"
                           "<enumrow value=\"33000\" description=\"Entity Appearance\"/></enum></enums>";
    EnumerationMapping mapping;
    ASSERT_TRUE(mapping.loadSisoEnumerations(QString::fromStdString(path)));

    // 16 + 8 + 16 = 40 bytes. 33000 takes its name from the file. 513 is not in the file yet still
    // gets a name. 99 gets the "Unknown DatumID" form.
    WireWriter w;
    datum(w, 33000, 32, {0, 0, 0, 1});
    datum(w, 99, 0, {});
    datum(w, 513, 32, {0, 0, 0, 0});
    EXPECT_EQ(report(w, &mapping), "Variable datums data (40 bytes):"
                                   "\n  [0] Entity Appearance (33000), Length: 32 bits" +
                                       kNest + "Appearance: 0x00000001" +
                                       "\n  [1] Unknown DatumID 99 (99), Length: 0 bits"
                                       "\n  [2] WFD Subordinate Order (513), Length: 32 bits" +
                                       kNest + "Number of subordinate entities: 0");
}

// Record decoders take a pointer and a length. Their success text starts with the nested line
// break, while their failure text is a bare sentence. The rows show each minimum and what a short
// tail does. Object data needs 6 bytes. Subordinate order needs a 4-byte count and stops at the
// last whole identifier, even when the count says more. Extended data needs two 4-byte lengths,
// whose sum 0xFFFFFFFF + 2 is compared as 4294967297 without wrapping. Appearance needs 4 bytes
// and prints eight hex digits.
TEST(VariableDatumsTest, RecordDecodersAtTheirMinimumAndBelow)
{
    using Decode = bool (*)(const std::uint8_t*, std::size_t, std::string&);
    struct Case {
        const char* what;
        Decode decode;
        Bytes payload;
        bool ok;
        std::string text;
    };
    const Case cases[] = {
        {"object data: identifier only", decodeWfdObjectData, {0, 1, 0, 2, 0, 3}, true, kNest + "Entity: 1.2.3"},
        {"object data one byte short", decodeWfdObjectData, {0, 1, 0, 2, 0}, false, "WFD Object Data too short"},
        {"object data with flags and a short tail", decodeWfdObjectData, {0, 1, 0, 2, 0, 3, 0, 0, 1, 0, 9, 9}, true,
         kNest + "Entity: 1.2.3" + kNest + "WFD Flags: 0x100" + kNest + "Additional data: 2 bytes"},
        {"subordinate order", decodeWfdSubordinateOrder, WireWriter().uint32BE(2).entityIdentifier(1, 1, 1)
                                                             .entityIdentifier(1, 1, 2).raw(),
         true,
         kNest + "Number of subordinate entities: 2" + kNest + "[0] 1.1.1" + kNest + "[1] 1.1.2"},
        {"subordinate count beyond the identifiers", decodeWfdSubordinateOrder,
         WireWriter().uint32BE(0xFFFFFFFF).entityIdentifier(4, 5, 6).bytes({7, 7}).raw(), true,
         kNest + "Number of subordinate entities: 4294967295" + kNest + "[0] 4.5.6" + kNest +
             "Remaining data: 2 bytes"},
        {"subordinate order one byte short", decodeWfdSubordinateOrder, {0, 0, 0}, false,
         "WFD Subordinate Order too short"},
        {"formation name cut at its NUL", decodeFormationNameRecord, {'V', 'e', 'e', 0, 'x'}, true,
         kNest + "Formation Name: \"Vee\""},
        {"formation name without NUL", decodeFormationNameRecord, {'L'}, true, kNest + "Formation Name: \"L\""},
        {"formation name of nothing", decodeFormationNameRecord, {}, false, "Formation Name record is empty"},
        {"extended data", decodeWfdExtendedDataRecord,
         WireWriter().uint32BE(2).uint32BE(3).rawText("hithere").octet(0).raw(), true,
         kNest + "First string (2 bytes): \"hi\"" + kNest + "Second string (3 bytes): \"the\"" + kNest +
             "Remaining data: 3 bytes"},
        {"extended data one byte short", decodeWfdExtendedDataRecord, Bytes(7), false,
         "WFD Extended Data Record too short"},
        {"extended data lengths whose sum passes 2^32", decodeWfdExtendedDataRecord,
         WireWriter().uint32BE(0xFFFFFFFF).uint32BE(2).rawText("ab").raw(), false,
         kNest + "First string length: 4294967295" + kNest + "Second string length: 2" + kNest +
             "Error: Not enough data for strings (have 2 bytes, need 4294967297)"},
        {"appearance", decodeAppearanceRecord, {0xDE, 0xAD, 0xBE, 0xEF}, true, kNest + "Appearance: 0xDEADBEEF"},
        {"appearance one byte short", decodeAppearanceRecord, {0, 0, 0}, false, "Appearance Record too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        // The record decoders take the payload as a pointer and size, so an empty Bytes passes a
        // zero length.
        EXPECT_EQ(c.decode(c.payload.data(), c.payload.size(), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}
