/*
 * Drives EnumerationMapping's three loaders with XML files written into a temporary folder, then
 * reads names back through its lookups to check which tables each loader fills and which texts
 * absent codes give. Table-driven tests build a new fixture and mapping for each case, so no table
 * carries over from one case to the next. The lookup, enumFile, enumElement and row helpers turn
 * plain tables of cases into documents and queries. Loader lets one table hold all three loaders.
 * The cases cover selection by uid and name, duplicate and malformed rows, built-in names added
 * after a SISO load, broken or cut files that must leave tables unchanged, and the shipped files.
 */
#include "EnumerationFileFixture.h"
#include "decoding/EnumerationMapping.h"

#include <gtest/gtest.h>

#include <QFile>

#include <vector>

namespace {

using Loader = bool (EnumerationMapping::*)(const QString&);

// Selects which of the mapping's five name lookups a case checks, so one list of expected names
// can mix codes from any table.
enum class Table { Datum, RecordType, PartType, RangeType, Country };

// The cases tell that a code is absent by the fallback text they expect this getter to return, not
// by an empty result.
QString lookup(const EnumerationMapping& m, Table table, uint code)
{
    switch (table) {
    case Table::Datum: return m.getDatumName(code);
    case Table::RecordType: return m.getRecordTypeName(code);
    case Table::PartType: return m.getArticulatedPartTypeName(code);
    case Table::RangeType: return m.getRangeTypeName(code);
    case Table::Country: return m.getCountryName(code);
    }
    // Reached only for a value outside the five enumerators, and gives an empty string.
    return {};
}

// One expected lookup. text is either the name a load should leave or the fallback that shows the
// code stayed absent. It is compared with the result of toStdString, which is UTF-8.
struct Name
{
    Table table;
    uint code;
    const char* text; // the lookup's result, a fallback where the code must be absent
};

// One load: the bytes written as enums.xml, the loader run on them, its expected return value and
// the names to check afterwards. result is false both for a broken file and for a sound file with
// none of the selected enums.
struct LoadCase
{
    const char* what;
    Loader loader;
    std::string content;
    bool result;
    std::vector<Name> names;
};

// A sound document with one row in each enum the SISO loader selects, uids 29, 59, 66 and 250. It
// is shared by the cases that expect all four to load and by the WFD case that expects none.
const std::string kSisoEnums = enumFile(enumElement("29", "Country", row("225", "United States")) +
                                        enumElement("59", "Articulated Parts-Type Class", row("1024", "Rudder")) +
                                        enumElement("66", "Variable Record Types", row("7", "Datum Seven")) +
                                        enumElement("250", "Environmental Process-Record Type",
                                                    row("256", "COMBIC State")));

// The document in UTF-16 little-endian with its byte order mark, its declaration naming that encoding.
std::string utf16Document(const std::string& enums)
{
    // The text is built from UTF-8, so each non-ASCII character from enums becomes one QChar here.
    // A character outside the basic plane would become two units, each written separately by the
    // loop.
    const QString text = QString::fromUtf8(("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<ebv>\n" + enums +
                                            "</ebv>\n").c_str());
    // FF FE is the little-endian byte order mark. Each unit then goes out low byte first, so
    // U+010D becomes 0x0D then 0x01, which puts a carriage-return byte inside the name.
    std::string bytes = "\xFF\xFE";
    for (const QChar unit : text) {
        bytes += static_cast<char>(unit.unicode() & 0xFF);
        bytes += static_cast<char>(unit.unicode() >> 8);
    }
    return bytes;
}

} // namespace

// The cases pin that built-in names such as Datum 513 and record type 4 follow a file read to its
// end without an XML error, whatever the return value. The sound file with none of the four enums
// gets them, but the file cut inside enum 250 does not.
TEST(EnumerationMappingTest, LoadersReadTheirSelectedEnums)
{
    // The record-type fallback is upper case with eight hex digits, so 256 shows as 0X00000100. In
    // the skipped-rows case, code 16 checks that 0x10 was not read as hex, code 0 that 4294967296
    // did not wrap to zero, and code 13 covers a row with no description attribute.
    const LoadCase cases[] = {
        {"the four SISO enums fill their tables, then the built-ins are added",
         &EnumerationMapping::loadSisoEnumerations, kSisoEnums, true,
         {{Table::Country, 225, "United States"},
          {Table::PartType, 1024, "Rudder"},
          {Table::Datum, 7, "Datum Seven"},
          {Table::RecordType, 256, "COMBIC State"},
          {Table::Datum, 513, "WFD Subordinate Order"},
          {Table::Datum, 516, "WFD Extended Data Record"},
          {Table::RecordType, 4, "Object State Record V1"},
          {Table::RecordType, 0xA0000000u, "Fixed Cylinder Geometry Record"}}},
        {"an enum of a selected uid under another name or letter case is ignored",
         &EnumerationMapping::loadSisoEnumerations,
         enumFile(enumElement("59", "Articulated Parts", row("1024", "A")) +
                  enumElement("59", "articulated parts-type class", row("1056", "B")) +
                  enumElement("590", "Articulated Parts-Type Class", row("1088", "C"))),
         false,
         {{Table::PartType, 1024, "Unknown Parts Type (1024)"},
          {Table::PartType, 1056, "Unknown Parts Type (1056)"},
          {Table::PartType, 1088, "Unknown Parts Type (1088)"}}},
        {"a UTF-16 file is read as its bytes stand, a 0x0D byte (U+010D) included",
         &EnumerationMapping::loadSisoEnumerations,
         utf16Document(enumElement("29", "Country", row("208", "Sloven\u010Dina"))), true,
         {{Table::Country, 208, "Sloven\u010Dina"}}},
        {"the later of two rows for one code wins", &EnumerationMapping::loadSisoEnumerations,
         enumFile(enumElement("29", "Country", row("1", "First") + row("1", "Second"))), true,
         {{Table::Country, 1, "Second"}}},
        {"rows with a value that is not a decimal uint or with no description are skipped",
         &EnumerationMapping::loadSisoEnumerations,
         enumFile(enumElement("29", "Country",
                              row("0x10", "Hex") + row("4294967296", "Too big") + row("", "Empty") +
                                  row("-1", "Negative") + row("12", "") + "    <enumrow value=\"13\"/>\n" +
                                  row("4294967295", "Largest") + row("14", "Good"))),
         true,
         {{Table::Country, 16, "Unknown Country Code (16)"},
          {Table::Country, 0, "Unknown Country Code (0)"},
          {Table::Country, 12, "Unknown Country Code (12)"},
          {Table::Country, 13, "Unknown Country Code (13)"},
          {Table::Country, 4294967295u, "Largest"},
          {Table::Country, 14, "Good"}}},
        {"built-in names replace the file's names of the same codes", &EnumerationMapping::loadSisoEnumerations,
         enumFile(enumElement("66", "Variable Record Types", row("513", "Something else")) +
                  enumElement("250", "Environmental Process-Record Type", row("4", "Other text"))),
         true,
         {{Table::Datum, 513, "WFD Subordinate Order"}, {Table::RecordType, 4, "Object State Record V1"}}},
        {"a sound file with none of the four enums gives false, yet the built-ins are added",
         &EnumerationMapping::loadSisoEnumerations, enumFile(enumElement("1", "Other", row("1", "x"))), false,
         {{Table::RecordType, 2952790016u, "Articulating Cylinder Geometry Record"},
          {Table::Datum, 514, "WFD Object Data"}}},
        {"a file cut short inside enum 250 keeps none of its rows and adds no built-ins",
         &EnumerationMapping::loadSisoEnumerations,
         "<ebv>" + enumElement("29", "Country", row("1", "One")) +
             "<enum uid=\"250\" name=\"Environmental Process-Record Type\">" + row("256", "COMBIC State") +
             "<enumrow value=\"257\" descr",
         false,
         {{Table::Country, 1, "Unknown Country Code (1)"},
          {Table::RecordType, 256, "UNKNOWN RECORD TYPE 0X00000100"},
          {Table::RecordType, 257, "UNKNOWN RECORD TYPE 0X00000101"},
          {Table::RecordType, 4, "UNKNOWN RECORD TYPE 0X00000004"},
          {Table::Datum, 513, "Unknown DatumID 513"}}},
        {"the ZEX loader reads enum 59 only", &EnumerationMapping::loadZexEnumerations,
         enumFile(enumElement("59", "Articulated Parts-Type Class", row("6144", "Mast")) +
                  enumElement("29", "Country", row("225", "United States"))),
         true,
         {{Table::PartType, 6144, "Mast"},
          {Table::Country, 225, "Unknown Country Code (225)"},
          {Table::RecordType, 4, "UNKNOWN RECORD TYPE 0X00000004"}}},
        {"the WFD loader reads the range rings", &EnumerationMapping::loadWfdEnumerations,
         enumFile(enumElement("2000000", "Warfield Range Rings", row("1", "Weapon Range"))), true,
         {{Table::RangeType, 1, "Weapon Range"}}},
        {"the WFD loader finds nothing in a SISO file", &EnumerationMapping::loadWfdEnumerations, kSisoEnums,
         false, {{Table::RangeType, 1, "Unknown Range Type (1)"}, {Table::PartType, 1024, "Unknown Parts Type (1024)"}}},
    };
    // The fixture, mapping and catcher are created inside the loop, so each case starts from empty
    // tables and a new folder. The catcher keeps expected parse warnings off the console, and they
    // are not checked here.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        EnumerationFileFixture files;
        EnumerationMapping mapping;
        WarningCatcher catcher;
        // Calls the case's loader through the member pointer on this mapping, with the path that
        // write returned.
        EXPECT_EQ((mapping.*c.loader)(files.write("enums.xml", c.content)), c.result);
        for (const Name& n : c.names)
            EXPECT_EQ(lookup(mapping, n.table, n.code).toStdString(), n.text) << "code " << n.code;
    }
}

// A later ZEX load overwrites a part-type name that the SISO load put in, instead of skipping a
// code already present.
TEST(EnumerationMappingTest, ZexNamesReplaceSisoNamesOfTheSameCode)
{
    EnumerationFileFixture files;
    EnumerationMapping mapping;
    // ASSERT ends the test if the first load fails, because the checks after it would prove
    // nothing then.
    ASSERT_TRUE(mapping.loadSisoEnumerations(files.write("siso.xml", kSisoEnums)));
    ASSERT_TRUE(mapping.loadZexEnumerations(files.write(
        "zex.xml", enumFile(enumElement("59", "Articulated Parts-Type Class", row("1024", "ZEX Rudder"))))));
    EXPECT_EQ(mapping.getArticulatedPartTypeName(1024), "ZEX Rudder");
    EXPECT_TRUE(mapping.hasArticulatedPartType(1024));
}

// Each failure must give exactly one warning, whose start names the loader's file or the parse
// error, and must leave no built-in names behind.
TEST(EnumerationMappingTest, FailuresWarnOnTheConsoleAndKeepTheTables)
{
    struct Case
    {
        const char* what;
        Loader loader;
        bool missing;
        const char* warningStart;
    };
    const Case cases[] = {
        {"missing SISO file", &EnumerationMapping::loadSisoEnumerations, true, "Cannot open SISO-REF-010.xml file: "},
        {"missing ZEX file", &EnumerationMapping::loadZexEnumerations, true, "Cannot open ZEX-Enums.xml file: "},
        {"missing WFD file", &EnumerationMapping::loadWfdEnumerations, true, "Cannot open WFD-Enums.xml file: "},
        {"broken SISO file", &EnumerationMapping::loadSisoEnumerations, false, "XML parsing error: "},
        {"broken ZEX file", &EnumerationMapping::loadZexEnumerations, false, "XML parsing error in ZEX-Enums.xml: "},
        {"broken WFD file", &EnumerationMapping::loadWfdEnumerations, false, "XML parsing error in WFD-Enums.xml: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnumerationFileFixture files;
        EnumerationMapping mapping;
        // A missing file gets a path in the folder that is never written. The broken file leaves
        // enum unclosed, so the reader meets </ebv> while still inside it.
        const QString path = c.missing ? files.missingPath("absent.xml")
                                       : files.write("broken.xml", "<ebv><enum uid=\"29\" name=\"Country\"></ebv>");
        // Created after the file is prepared, so only the loader's own warnings are counted.
        WarningCatcher catcher;
        EXPECT_FALSE((mapping.*c.loader)(path));
        ASSERT_EQ(catcher.warnings.size(), 1);
        const QString warning = catcher.warnings.front();
        EXPECT_TRUE(warning.startsWith(QLatin1String(c.warningStart))) << warning.toStdString();
        if (c.missing) {
            // For a missing file, the warning must end with the exact path given to the loader, in
            // double quotes.
            EXPECT_TRUE(warning.endsWith("\"" + path + "\"")) << warning.toStdString();
        }
        // Record type 4 is a built-in name that a SISO load adds, so its absence shows that
        // nothing was added.
        EXPECT_FALSE(mapping.hasRecordType(4)) << "no built-ins after a failed load";
    }
}

// Rows read before the XML error must not stay behind: a broken file changes no table, whichever loader reads it.
TEST(EnumerationMappingTest, BrokenFileChangesNoTableItsRowsReached)
{
    // One loader, with the uid and name it selects and the table its rows fill.
    struct Case
    {
        const char* what;
        Loader loader;
        std::string uid;
        std::string name;
        Table table;
    };
    const Case cases[] = {
        {"SISO countries", &EnumerationMapping::loadSisoEnumerations, "29", "Country", Table::Country},
        {"ZEX part types", &EnumerationMapping::loadZexEnumerations, "59", "Articulated Parts-Type Class",
         Table::PartType},
        {"WFD range types", &EnumerationMapping::loadWfdEnumerations, "2000000", "Warfield Range Rings",
         Table::RangeType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnumerationFileFixture files;
        EnumerationMapping mapping;
        // The sound file first puts code 7 in the table, so the broken load has a row it could
        // change and a code 8 it could add.
        const QString good = files.write("good.xml", enumFile(enumElement(c.uid, c.name, row("7", "Kept"))));
        ASSERT_TRUE((mapping.*c.loader)(good));
        // Well formed up to the unclosed <ebv>: two rows are read before the reader finds the error.
        const QString broken = files.write(
            "broken.xml", "<ebv>\n" + enumElement(c.uid, c.name, row("7", "Changed") + row("8", "Added")));
        WarningCatcher catcher;

        EXPECT_FALSE((mapping.*c.loader)(broken));

        // Both the changed row 7 and the added row 8 must be dropped with the failed load. A
        // fallback starting with Unknown shows that 8 is still absent.
        EXPECT_EQ(lookup(mapping, c.table, 7), "Kept");
        EXPECT_TRUE(lookup(mapping, c.table, 8).startsWith("Unknown", Qt::CaseInsensitive))
            << lookup(mapping, c.table, 8).toStdString();
    }
}

// Loads every prefix of one document, from the empty file up to the full text without its final
// newline. No prefix may leave a name other than the file's own or a fallback.
TEST(EnumerationMappingTest, EveryCutOfAFileEndsAndKeepsOnlyWhatItRead)
{
    const std::vector<Name> rows = {
        {Table::Country, 1, "One"},       {Table::Country, 2, "Two"},        {Table::PartType, 1024, "Rudder"},
        {Table::PartType, 1056, "Flap"}, {Table::RecordType, 300, "Rec"}, {Table::Datum, 7, "Seven"},
    };
    // The comment and the unknown other element between the two Country rows check that the reader
    // steps over them inside an enum. The four enums come in a different order from kSisoEnums.
    const std::string full = enumFile(
        enumElement("29", "Country", row("1", "One") + "    <!-- note -->\n    <other/>\n" + row("2", "Two")) +
        enumElement("59", "Articulated Parts-Type Class", row("1024", "Rudder") + row("1056", "Flap")) +
        enumElement("250", "Environmental Process-Record Type", row("300", "Rec")) +
        enumElement("66", "Variable Record Types", row("7", "Seven")));
    // Length through the end of the six-character closing tag. full ends with a newline after it,
    // so complete is full.size() minus 1, and that last prefix tried has its result left
    // unchecked.
    const std::size_t complete = full.rfind("</ebv>") + 6;

    EnumerationFileFixture files;
    // One folder and one catcher serve every prefix. cut.xml is truncated and rewritten each time,
    // and the catcher swallows the many parse warnings.
    WarningCatcher catcher;
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        // A new mapping for each prefix, so rows read from a longer cut never mix in.
        EnumerationMapping mapping;
        const bool loaded = mapping.loadSisoEnumerations(files.write("cut.xml", full.substr(0, length)));
        if (length < complete) {
            EXPECT_FALSE(loaded);
        }
        // A cut may lose rows, never alter one.
        for (const Name& n : rows) {
            const QString name = lookup(mapping, n.table, n.code);
            // Case-insensitive, so both the mixed-case Unknown fallbacks and the upper-case
            // record-type fallback count as absent.
            EXPECT_TRUE(name == QLatin1String(n.text) || name.startsWith("Unknown", Qt::CaseInsensitive))
                << name.toStdString();
        }
    }
}

// A mapping that was never loaded must give each table's own fallback. For example, 305441741
// shows as 0X1234ABCD and 4096 as 0X00001000, both padded to eight upper-case digits.
TEST(EnumerationMappingTest, AbsentCodesGiveFallbackTexts)
{
    const EnumerationMapping empty;
    EXPECT_EQ(empty.getRecordTypeName(305441741), "UNKNOWN RECORD TYPE 0X1234ABCD");
    EXPECT_EQ(empty.getRecordTypeName(4096), "UNKNOWN RECORD TYPE 0X00001000");
    EXPECT_EQ(empty.getDatumName(7), "Unknown DatumID 7");
    EXPECT_EQ(empty.getCountryName(999), "Unknown Country Code (999)");
    EXPECT_EQ(empty.getArticulatedPartTypeName(4294967295u), "Unknown Parts Type (4294967295)");
    EXPECT_EQ(empty.getRangeTypeName(0), "Unknown Range Type (0)");
    // A mapping that was never loaded holds no built-ins either, record type 4 included.
    EXPECT_FALSE(empty.hasDatum(7) || empty.hasRecordType(4) || empty.hasArticulatedPartType(0) ||
                 empty.hasRangeType(0));
}

// Loads the three files from the source tree twice on one mapping and expects the same names both
// times, so a reload only writes equal values over existing ones.
TEST(EnumerationMappingTest, ShippedFilesLoadAndLoadingThemAgainChangesNothing)
{
    const QString folder = QStringLiteral(ZEX_SOURCE_DIR "/enumerations/");
    EnumerationMapping mapping;
    // Each load must succeed and emit no warning. Any warning that does appear is printed with the
    // failure.
    auto loadAll = [&] {
        WarningCatcher catcher;
        EXPECT_TRUE(mapping.loadSisoEnumerations(folder + "SISO-REF-010.xml"));
        EXPECT_TRUE(mapping.loadZexEnumerations(folder + "ZEX-Enums.xml"));
        EXPECT_TRUE(mapping.loadWfdEnumerations(folder + "WFD-Enums.xml"));
        EXPECT_TRUE(catcher.warnings.isEmpty()) << catcher.warnings.join('\n').toStdString();
    };
    auto snapshot = [&] {
        QStringList names;
        // Every code is looked up in all five tables, so a change to any of those fifty names
        // shows up in the comparison.
        for (uint code : {0u, 1u, 4u, 225u, 256u, 513u, 1024u, 4096u, 6144u, 2952790016u})
            names << mapping.getCountryName(code) << mapping.getArticulatedPartTypeName(code)
                  << mapping.getDatumName(code) << mapping.getRecordTypeName(code) << mapping.getRangeTypeName(code);
        return names;
    };
    loadAll();
    EXPECT_EQ(mapping.getCountryName(225), "United States of America");
    EXPECT_EQ(mapping.getArticulatedPartTypeName(1024), "Rudder");
    EXPECT_TRUE(mapping.hasRangeType(1));
    const QStringList first = snapshot();
    loadAll();
    EXPECT_EQ(snapshot(), first);
}
