/*
 * Tests the application shell helpers: option parsing with its announcement lines, console
 * preparation, the program's identity, the choice of icon from a resources folder in the working
 * directory, and the dark palette and its tool-tip variant. Each test calls the shell helpers
 * directly. The option and palette tests run through tables of cases, and the icon tests use a
 * fixture that swaps the working directory.
 */
#include "ui/ApplicationShell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sstream>

namespace {

// Each case gives the expected result and how many announcement lines are printed. "short form
// twice" expects two lines, so every matching argument prints one. "-u" alone gives false, so the
// first element is always taken as the program name.
TEST(ApplicationShellTest, OnlyTheExactOptionsEnableUnreleasedVersions) {
    struct Case {
        const char* name;
        QStringList arguments;
        bool expected;
        int lines;
    };
    const Case cases[] = {
        {"no arguments", {"vigil"}, false, 0},
        {"long form", {"vigil", "--unreleasedVersions"}, true, 1},
        {"short form twice", {"vigil", "-u", "-u"}, true, 2},
        {"other case", {"vigil", "--UnreleasedVersions", "-U"}, false, 0},
        {"program name alone is not an option", {"-u"}, false, 0},
        {"unknown arguments ignored", {"vigil", "--verbose", "-u", "x"}, true, 1},
    };
    // Each case writes to its own stream, so one case's lines cannot appear in the next case's
    // check.
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(shell::parseUnreleasedVersions(c.arguments, out), c.expected) << c.name;
        std::string expectedOut;
        for (int i = 0; i < c.lines; ++i) expectedOut += "Unreleased versions enabled\n";
        EXPECT_EQ(out.str(), expectedOut) << c.name;
    }
}

// The test process gets no console from the shell, so prepareConsole must print nothing.
TEST(ApplicationShellTest, NoConsoleIsAnnouncedWhereNoneWasAllocated) {
    std::ostringstream out;
    shell::prepareConsole(out);
    EXPECT_EQ(out.str(), "");
}

// Fixed strings: any change to the shell's identity must change this test too.
TEST(ApplicationShellTest, IdentityIsTheProgramsOwn) {
    shell::setApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), "ZEX TRIAD HLA Vigil");
    EXPECT_EQ(QApplication::applicationVersion(), "ZT2025.7");
    EXPECT_EQ(QApplication::organizationName(), "Tarn Analytics");
}

// Runs the icon choice in a working folder holding the given files.
class IconChoiceTest : public ::testing::Test {
protected:
    // The temporary folder becomes the working directory, so that a "resources/" path relative to
    // it lands in the folder. TearDown restores the previous directory so that later tests are not
    // affected.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        QDir(m_folder.path()).mkdir("resources");
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    // QImage::save picks the format from the file suffix. A failed ASSERT here returns only from
    // this helper, not from the test.
    void writeImage(const char* name, int size) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString("resources/%1").arg(name)));
    }
    // The test reads the last available size as the largest; an icon with no sizes gives an
    // invalid QSize.
    QSize largest() const {
        const QList<QSize> sizes = shell::loadApplicationIcon().availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.last();
    }

    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_F(IconChoiceTest, NoFileGivesNoIcon) { EXPECT_TRUE(shell::loadApplicationIcon().isNull()); }

// The two images have different sizes, so the size alone shows which file was loaded: 48 means the
// png.
TEST_F(IconChoiceTest, ThePngWinsOverTheIco) {
    writeImage("app_icon.png", 48);
    writeImage("app_icon.ico", 32);
    EXPECT_EQ(largest(), QSize(48, 48));
}

// The second check shows that a png which cannot be read falls back to the ico instead of giving
// no icon.
TEST_F(IconChoiceTest, TheIcoServesAloneOrBehindAnUnreadablePng) {
    writeImage("app_icon.ico", 32);
    EXPECT_EQ(largest(), QSize(32, 32));
    QFile broken("resources/app_icon.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    EXPECT_EQ(largest(), QSize(32, 32));
}

// Mid is set to a marker colour that the dark roles never set, so seeing it unchanged in every
// group proves the palette starts from base.
TEST(ApplicationShellTest, DarkPaletteSetsItsRolesInEveryGroupAndKeepsTheRest) {
    QPalette base;
    base.setColor(QPalette::Mid, QColor(1, 2, 3));
    const QPalette palette = shell::darkPalette(base);
    struct Role {
        QPalette::ColorRole role;
        QColor colour;
    };
    const Role roles[] = {
        {QPalette::Window, QColor(53, 53, 53)}, {QPalette::WindowText, Qt::white},
        {QPalette::Base, QColor(25, 25, 25)},   {QPalette::AlternateBase, QColor(53, 53, 53)},
        {QPalette::ToolTipBase, Qt::white},     {QPalette::ToolTipText, Qt::white},
        {QPalette::Text, Qt::white},            {QPalette::Button, QColor(53, 53, 53)},
        {QPalette::ButtonText, Qt::white},      {QPalette::BrightText, Qt::red},
        {QPalette::Link, QColor(42, 130, 218)}, {QPalette::Highlight, QColor(42, 130, 218)},
        {QPalette::HighlightedText, Qt::black},
    };
    // Each role must hold in all three colour groups, not only the active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Role& r : roles) {
            EXPECT_EQ(palette.color(group, r.role), r.colour) << group << " " << r.role;
        }
        EXPECT_EQ(palette.color(group, QPalette::Mid), QColor(1, 2, 3));
    }
}

// In the dark palette's table, ToolTipBase and ToolTipText are both white, so toolTipPalette must
// change at least one of them to pass. Lightness runs from 0 to 255, and 150 is the minimum gap
// required.
TEST(ApplicationShellTest, ToolTipsAreReadableOnTheDarkPalette) {
    const QPalette tips = shell::toolTipPalette(shell::darkPalette(QPalette()));
    const QColor text = tips.color(QPalette::ToolTipText);
    const QColor background = tips.color(QPalette::ToolTipBase);
    EXPECT_GT(qAbs(background.lightness() - text.lightness()), 150);
}

}  // namespace
