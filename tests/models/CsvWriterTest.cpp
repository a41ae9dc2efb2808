/*
 * Tests the CSV helpers through their public calls. csv::cell quotes any cell holding a comma,
 * quote or line break and puts an apostrophe before a leading =, +, -, @, tab or carriage return,
 * except for signed numbers and a lone dash. csv::line runs every cell through csv::cell, joins
 * them with commas and ends with a line feed. csv::writeFile writes UTF-8 bytes and reports
 * failure through an optional error string. The last test uses the FileAccessLimits helpers to
 * write as an ordinary user or under a file size limit, then checks what is left on disk.
 */
#include "models/CsvWriter.h"

#include "FileAccessLimits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

TEST(CsvWriterTest, CellsAreQuotedAndDefusedAsNeeded) {
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    // The apostrophe is added before quoting is decided. So "=HYPERLINK(...)" is defused, its
    // inner quotes are doubled, and then the whole cell is quoted because of the comma. A leading
    // carriage return gets the apostrophe and also forces quotes.
    const Case cases[] = {
        {"plain", "Platform", "Platform"},
        {"empty", "", ""},
        {"comma", "a,b", "\"a,b\""},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line feed", "two\nlines", "\"two\nlines\""},
        {"carriage return inside", "a\rb", "\"a\rb\""},
        {"formula", "=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"formula with comma", "=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"plus", "+cmd", "'+cmd"},
        {"minus text", "-cmd|' /C calc'!A0", "'-cmd|' /C calc'!A0"},
        {"at", "@SUM(1)", "'@SUM(1)"},
        {"tab", "\tx", "'\tx"},
        {"leading carriage return", "\rx", "\"'\rx\""},
        {"negative number", "-12.5", "-12.5"},
        {"signed number", "+3", "+3"},
        {"exponent", "-1e5", "-1e5"},
        {"lone dash", "-", "-"},
        {"non-ASCII", "Kraków — 北", "Kraków — 北"},
    };
    for (const Case& c : cases) EXPECT_EQ(csv::cell(c.text), c.expected) << c.name;
}

TEST(CsvWriterTest, LinesJoinCellsAndEndInALineFeed) {
    EXPECT_EQ(csv::line({"Class Name", "Total Updates"}), "Class Name,Total Updates\n");
    // Each cell is escaped on its own before the join: "a,b" is quoted, "=1" gets the apostrophe
    // and "7" is left as it is.
    EXPECT_EQ(csv::line({"a,b", "=1", "7"}), "\"a,b\",'=1,7\n");
    // An empty cell list still produces a line, made of the line feed alone.
    EXPECT_EQ(csv::line({}), "\n");
}

TEST(CsvWriterTest, WritesUtf8Bytes) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/out.csv";
    ASSERT_TRUE(csv::writeFile(path, csv::line({"Kraków", "-12.5", "=x"})));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The non-ASCII letter has to reach the file in its UTF-8 form, not in the local code page.
    EXPECT_EQ(file.readAll(), QByteArray("Krak\xc3\xb3w,-12.5,'=x\n"));
}

TEST(CsvWriterTest, AnUnwritablePathFailsAndWritesNothing) {
    QTemporaryDir folder;
    // The parent folder does not exist, so the open fails before any byte is written. Both the
    // error text and the absence of the file are checked.
    const QString path = folder.path() + "/missing-folder/out.csv";
    QString error;
    EXPECT_FALSE(csv::writeFile(path, "a\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// One row per place a user saves an export to: where the file is, the room left on the disk, and what the
// writer leaves there and says.
TEST(CsvWriterTest, WritesWhereTheUserMayAndNamesTheReasonWhenItCannot) {
    // The 5001-byte text is bigger than the 1000-byte size limit in the second case, so that write
    // stops part-way.
    const QString text = QString(5000, 'x') + "\n";
    struct Case {
        const char* shows;
        bool readOnlyFolder;
        rlim_t room;  // bytes a file may grow to; RLIM_INFINITY for no limit
        bool written;
        QString error;
    };
    const Case cases[] = {
        {"existing file in a folder the user cannot write: written in place", true, RLIM_INFINITY, true, ""},
        {"disk full part-way: the earlier file stays, the reason is named", false, 1000, false,
         "Could not write the file: File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        QTemporaryDir parent;
        const ReadOnlyFolderWithWritableFile place(parent.path(), "out.csv", "earlier\n");
        QString path = place.file();
        // The read-only place is always built. In this case the path moves to a sibling file in
        // the writable parent, seeded with the same "earlier" text, so both cases start from the
        // same content.
        if (!c.readOnlyFolder) {
            path = parent.path() + "/out.csv";
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier\n");
        }
        QString error;
        bool written = false;
        {
            // The user switch and the size limit live in this inner scope so they are lifted
            // before the file is reopened for checking. The optional makes the user switch happen
            // only in the read-only case.
            std::optional<OrdinaryUserFileAccess> user;
            if (c.readOnlyFolder) user.emplace();
            const FileSizeLimit limit(c.room);
            written = csv::writeFile(path, text, &error);
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(error, c.error);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A failed write has to leave the earlier content whole, not a truncated or partly written
        // file.
        EXPECT_EQ(file.readAll(), c.written ? text.toUtf8() : QByteArray("earlier\n"));
        // QDir::Files leaves out the read-only subfolder inside the parent. Only out.csv may
        // remain, with no temporary or backup file beside it.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"out.csv"});
    }
}

}  // namespace
