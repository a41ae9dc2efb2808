// The colour dialog: its layout, picking a colour through the colour chooser, and reset.
#include "ui/ColorConfigDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class ColorConfigDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Unless a platform is already chosen, Qt renders offscreen so the dialogs can open
        // without a display. This must happen before the QApplication is built.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The dialog edits the program's colour store; its settings live in a folder of this run.
        static QTemporaryDir settingsDir;
        // Points native user-scope settings at the temporary folder. The folder is static, so it
        // outlives every test in the run.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        // argc and argv are static because QApplication keeps references to them for its whole
        // life. The instance is made once and kept, and this step is skipped when another suite
        // has already made one.
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
    }

    // The colour store is one shared instance, so each test puts it back to defaults. Otherwise a
    // colour picked here would show up in the next test.
    void TearDown() override { ColorConfiguration::instance()->resetToDefaults(); }

    static QPushButton* button(QDialog& dialog, const QString& text) {
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        // A non-fatal failure that names the missing text; the null goes back to the caller.
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // The colour button beside the label.
    static QPushButton* colorButton(QDialog& dialog, const QString& label) {
        for (auto* box : dialog.findChildren<QGroupBox*>()) {
            auto* grid = box->layout();
            // Each group's layout holds a label followed by its button, so item i+1 is the button.
            // Stopping while i+1 < count keeps that index in range, and a box without a layout is
            // skipped.
            for (int i = 0; grid && i + 1 < grid->count(); ++i) {
                auto* text = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
                if (text && text->text() == label) return qobject_cast<QPushButton*>(grid->itemAt(i + 1)->widget());
            }
        }
        ADD_FAILURE() << "no colour button for " << label.toStdString();
        return nullptr;
    }

    // Answers the next colour chooser with the colour, or cancels it when the colour is invalid.
    static void answerColorChooser(const QColor& color) {
        // click() opens the chooser modally and does not return until it closes. So the answer is
        // queued beforehand and runs from inside the chooser's own event loop.
        QTimer::singleShot(0, [color] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "Choose Color");
            if (color.isValid()) {
                chooser->setCurrentColor(color);
                chooser->accept();
            } else {
                chooser->reject();
            }
        });
    }
};

TEST_F(ColorConfigDialogTest, TitleSizeGroupsAndButtons) {
    ColorConfigDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Color Configuration");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.minimumSize(), QSize(650, 550));
    EXPECT_EQ(dialog.maximumSize(), QSize(650, 550));

    QStringList boxes;
    for (auto* box : dialog.findChildren<QGroupBox*>()) boxes << box->title();
    EXPECT_EQ(boxes, QStringList({"Simulation Object Types", "Interaction Types"}));

    // Each label paired with its default colour, written as the hex text the button's style sheet
    // carries.
    const std::pair<const char*, const char*> colours[] = {
        {"Entity:", "#64c8ff"},         {"Environment Process:", "#64ff96"},
        {"Aggregate:", "#ffc864"},      {"WFD Extended Attributes:", "#ffffff"},
        {"Mimic Object:", "#ffffff"},   {"Radio Transmitter:", "#c8c8ff"},
        {"Radio Receiver:", "#b4dcff"}, {"METOC:", "#00b4b4"},
        {"Sensor:", "#ffff00"},         {"Search Light:", "#ffc800"},
        {"Laser Light:", "#ff00ff"},
        {"Weapon Fire:", "#ff6464"},    {"Munition Detonation:", "#ff9632"},
        {"Radio Signal:", "#64c8ff"},   {"Data:", "#c864ff"},
    };
    for (const auto& c : colours) {
        SCOPED_TRACE(c.first);
        QPushButton* b = colorButton(dialog, c.first);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(50, 25));
        EXPECT_EQ(b->styleSheet(), QString("background-color: %1; border: 1px solid black;").arg(c.second));
    }
    QPushButton* ok = button(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    for (const char* text : {"Reset to Defaults", "Apply", "Cancel"}) EXPECT_NE(button(dialog, text), nullptr);
}

TEST_F(ColorConfigDialogTest, PickedColourIsStoredAndShownAndResetRestoresIt) {
    ColorConfigDialog dialog;
    QPushButton* metoc = colorButton(dialog, "METOC:");
    QPushButton* data = colorButton(dialog, "Data:");
    ASSERT_NE(metoc, nullptr);
    ASSERT_NE(data, nullptr);

    // Queued before the click, so the chooser that METOC's button opens accepts this colour. The
    // colour is stored and then shown as #123456 in the button's style.
    answerColorChooser(QColor(0x12, 0x34, 0x56));
    metoc->click();
    EXPECT_EQ(ColorConfiguration::instance()->getObjectTypeColor(ColorConfiguration::METOC), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(metoc->styleSheet().contains("#123456"));

    // An invalid colour makes the chooser reject, so Data keeps its default, the same colour as
    // #c864ff in the layout test.
    answerColorChooser(QColor());
    data->click();
    EXPECT_EQ(ColorConfiguration::instance()->getInteractionTypeColor(ColorConfiguration::Data), QColor(200, 100, 255));

    button(dialog, "Reset to Defaults")->click();
    // Reset takes METOC back to (0, 180, 180), shown as #00b4b4.
    EXPECT_EQ(ColorConfiguration::instance()->getObjectTypeColor(ColorConfiguration::METOC), QColor(0, 180, 180));
    EXPECT_TRUE(metoc->styleSheet().contains("#00b4b4"));
}

TEST_F(ColorConfigDialogTest, CancelKeepsWhatWasPicked) {
    ColorConfigDialog dialog;
    answerColorChooser(QColor(1, 2, 3));
    colorButton(dialog, "Entity:")->click();
    // Cancel closes the dialog as rejected, but a colour picked before it stays in the settings,
    // read back here from the program's own settings keys.
    button(dialog, "Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(QSettings("ZEX Technologies", "zexTriadHlaVigil").value("ObjectTypeColors/Entity").value<QColor>(),
              QColor(1, 2, 3));
}

}  // namespace
