/*
 * Tests the main window by finding its widgets by object name and calling its slots by name
 * through QMetaObject, so no test needs the window's private members. The fixture moves into the
 * program's folder before it builds each window, because the window reads FOM modules and other
 * files relative to it, and it moves back afterwards. A call that opens a modal dialog is preceded
 * by a zero-delay timer. That timer fires inside the dialog's own event loop, does its checks and
 * closes the dialog, and only then does the opening call return. The federate's signals are
 * emitted straight from the tests to drive the window's slots, and pictures are saved only on
 * request.
 */
#include "ui/MainWindow.h"

#include "federate/HlaEvolvedFederate.h"
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <tuple>
#include <memory>

namespace {

// Saves a picture of a widget for a person to look at, when ZEX_SCREENSHOT_DIR names a folder.
void saveShot(QWidget& widget, const QString& name)
{
    // Nothing is saved unless the variable is set; otherwise the picture goes to
    // <folder>/<name>.png.
    if (qEnvironmentVariableIsSet("ZEX_SCREENSHOT_DIR"))
        widget.grab().save(qEnvironmentVariable("ZEX_SCREENSHOT_DIR") + "/" + name + ".png");
}

// Runs in the program's own folder (FOM modules and enumeration files beside it), as the run command does.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so TearDown can return to the folder the test runner started in.
        m_previousDir = QDir::currentPath();
        // ASSERT here stops the test before any window exists if the program's folder cannot be
        // entered.
        ASSERT_TRUE(QDir::setCurrent(ZEX_BIN_DIR));
        // m_unreleased is read only here, so a test that wants the extra version sets it and then
        // calls SetUp again; the assignment destroys the window built before.
        m_window = std::make_unique<MainWindow>(nullptr, m_unreleased);
    }
    void TearDown() override
    {
        // The window is destroyed while the current folder is still the program's folder, and only
        // then is the old folder restored.
        m_window.reset();
        QDir::setCurrent(m_previousDir);
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function
    // that returns a value; the failure message carries the missing name.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The flush comes first so that buffered messages reach the text edit; each block of the log
    // then becomes one list entry.
    QStringList logLines() const
    {
        m_window->flushEventLog();
        return child<QTextEdit>("eventLog")->toPlainText().split('\n');
    }
    // The method is called by name, so it has to be invokable. DirectConnection runs it at once on
    // this thread and writes its answer into result; if the call cannot be made, result stays
    // empty.
    QStringList modules(const QString& version) const
    {
        QStringList result;
        QMetaObject::invokeMethod(m_window.get(), "getFomModulesForVersion", Qt::DirectConnection,
                                  Q_RETURN_ARG(QStringList, result), Q_ARG(QString, version));
        return result;
    }

    // Opens the connection dialog and runs work on it once it is shown; work accepts or rejects it.
    void withConnectionDialog(const std::function<void(QDialog&)>& work)
    {
        // ran proves that the click opened a modal dialog: a zero-delay timer only fires once an
        // event loop runs, so if click() returned without one, ran would still be false.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
            // Closes a dialog that work left open, so that the modal loop ends and click() can
            // return.
            if (dialog->isVisible()) dialog->reject();
        });
        child<QPushButton>("connectButton")->click();
        EXPECT_TRUE(ran);
    }

    // Passed to the MainWindow constructor; true adds a fourth version to the connection dialog.
    bool m_unreleased = false;
    std::unique_ptr<MainWindow> m_window;
    QString m_previousDir;
};

TEST_F(MainWindowTest, DefaultFederationNamesFollowTheVersion)
{
    // The 2024 name keeps the mixed-case "Triad", later versions use capitals, and the RPR-only
    // choice is named after the RPR version.
    EXPECT_EQ(MainWindow::defaultFederationName("2024"), "ZEX-Triad-2024");
    EXPECT_EQ(MainWindow::defaultFederationName("2025"), "ZEX-TRIAD-2025");
    EXPECT_EQ(MainWindow::defaultFederationName("2026"), "ZEX-TRIAD-2026");
    EXPECT_EQ(MainWindow::defaultFederationName("No ZEX TRIAD, RPR FOM only"), "ZEX-RPR-2.0");
}

TEST_F(MainWindowTest, FomModuleListPerVersion)
{
    // Lists are compared in order, and the RPR module comes first in every version; 2026 adds
    // ZEX-Physical-3, so it has ten modules against nine for 2024 and 2025.
    EXPECT_EQ(modules("No ZEX TRIAD, RPR FOM only"), QStringList{"RPR_FOM_v2.0_1516-2010.xml"});
    EXPECT_EQ(modules("2024"),
              (QStringList{"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml",
                           "ZEX-WFDExt-9_evolved.xml", "ZEX-Mimic-7_evolved.xml", "NETN-MRM.xml", "NETN-METOC.xml",
                           "ZEX-WFDAggregate-6_evolved.xml", "ZEX-METOC-1_evolved.xml"}));
    EXPECT_EQ(modules("2025"),
              (QStringList{"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml",
                           "ZEX-WFDExt-12_evolved.xml", "ZEX-Mimic-7_evolved.xml", "NETN-MRM.xml", "NETN-METOC.xml",
                           "ZEX-WFDAggregate-7_evolved.xml", "ZEX-METOC-3_evolved.xml"}));
    EXPECT_EQ(modules("2026"),
              (QStringList{"RPR_FOM_v2.0_1516-2010.xml", "NETN-BASE.xml", "NETN-Physical.xml",
                           "ZEX-Physical-3_evolved.xml", "ZEX-WFDExt-13_evolved.xml", "ZEX-Mimic-7_evolved.xml",
                           "NETN-MRM.xml", "NETN-METOC.xml", "ZEX-WFDAggregate-7_evolved.xml",
                           "ZEX-METOC-3_evolved.xml"}));
}

// One row per operator action in the dialog: the version chosen, text typed into the federation name before
// that, and what the dialog then shows.
TEST_F(MainWindowTest, ConnectionDialogFollowsTheVersionUnlessTheNameWasTyped)
{
    // modules is the number of rows expected in the dialog's FOM list once the version is chosen.
    struct Case {
        const char* name;
        QString typed;  // empty: the name is left as offered
        QString version;
        QString federation;
        int modules;
    };
    const Case cases[] = {
        {"first opening", "", "2025", "ZEX-TRIAD-2025", 9},
        {"2024 untouched", "", "2024", "ZEX-Triad-2024", 9},
        {"RPR only untouched", "", "No ZEX TRIAD, RPR FOM only", "ZEX-RPR-2.0", 1},
        {"typed name kept", "Exercise North", "2024", "Exercise North", 9},
    };
    for (const Case& c : cases) {
        // A fresh window for each row, so each row starts from the dialog as first offered, with
        // 2025 selected.
        SetUp();
        withConnectionDialog([&](QDialog& dialog) {
            auto* combo = dialog.findChild<QComboBox*>("versionCombo");
            auto* federation = dialog.findChild<QLineEdit*>("federationEdit");
            auto* fomList = dialog.findChild<QListWidget*>("fomList");
            ASSERT_TRUE(combo && federation && fomList);
            // Without unreleased versions, the combo offers three choices.
            EXPECT_EQ(combo->count(), 3) << c.name;
            EXPECT_EQ(combo->currentText(), "2025");
            // The name is typed before the version changes, so the last row shows that the change
            // does not replace a typed name.
            if (!c.typed.isEmpty()) federation->setText(c.typed);
            combo->setCurrentText(c.version);
            EXPECT_EQ(federation->text(), c.federation) << c.name;
            EXPECT_EQ(fomList->count(), c.modules) << c.name;
        });
    }
}

TEST_F(MainWindowTest, UnreleasedVersionsOfferTheFourthChoice)
{
    // Set before SetUp runs again, so that the replacement window offers 2026.
    m_unreleased = true;
    SetUp();
    withConnectionDialog([](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>("versionCombo");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 4);
        combo->setCurrentText("2026");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("federationEdit")->text(), "ZEX-TRIAD-2026");
        // Ten rows, the same count as modules("2026").
        EXPECT_EQ(dialog.findChild<QListWidget*>("fomList")->count(), 10);
        saveShot(dialog, "connection-dialog");
    });
}

// A name of blanks names nothing: the dialog stays open with a message at each refused field and nothing
// connects.
TEST_F(MainWindowTest, ConnectionDialogRefusesBlankNamesAtTheirFields)
{
    // shows names the row in SCOPED_TRACE output; the two bools say which field's message must
    // appear.
    struct Case {
        const char* shows;
        QString federate;
        QString federation;
        bool federateRefused;
        bool federationRefused;
    };
    // Blank means empty or whitespace only, so " \t" is refused like "".
    const Case cases[] = {
        {"empty federate name", "", "Exercise North", true, false},
        {"blank federation name", "Monitor", "   ", false, true},
        {"both blank", " \t", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        SetUp();
        withConnectionDialog([&](QDialog& dialog) {
            auto* federate = dialog.findChild<QLineEdit*>("federateEdit");
            auto* federation = dialog.findChild<QLineEdit*>("federationEdit");
            ASSERT_TRUE(federate && federation);
            federate->setText(c.federate);
            federation->setText(c.federation);
            // Clicks the dialog's own button instead of calling accept(), so the dialog's check on
            // the names runs.
            dialog.findChild<QPushButton*>("dialogConnectButton")->click();
            // Still visible means the dialog refused to close.
            EXPECT_TRUE(dialog.isVisible());
            // Lays the dialog out now, so the newly shown labels have real geometry before
            // positions are compared.
            dialog.layout()->activate();
            const std::tuple<QLineEdit*, const char*, bool, const char*> fields[] = {
                {federate, "federateNameMessage", c.federateRefused, "Enter a federate name: it cannot be empty."},
                {federation, "federationNameMessage", c.federationRefused,
                 "Enter a federation name: it cannot be empty."},
            };
            // Each tuple holds the field, its message label's name, whether it must be refused and
            // the expected text.
            for (const auto& [field, messageName, refused, text] : fields) {
                auto* message = dialog.findChild<QLabel*>(messageName);
                ASSERT_NE(message, nullptr);
                // isVisibleTo compares against the dialog itself, so the result does not depend on
                // whether the dialog is on screen.
                EXPECT_EQ(message->isVisibleTo(&dialog), refused) << messageName;
                if (!refused) continue;
                EXPECT_EQ(message->text(), text);
                // Right under its field.
                EXPECT_GE(message->geometry().top(), field->geometry().bottom());
                // With a field bottom at 40, for example, the message top must lie between 40 and
                // 52.
                EXPECT_LE(message->geometry().top(), field->geometry().bottom() + 12);
            }
            saveShot(dialog, "connection-dialog-refused");
        });
        // After the refused dialog is rejected, the window still offers Connect and shows no
        // connection.
        EXPECT_TRUE(child<QPushButton>("connectButton")->isVisibleTo(m_window.get()));
        EXPECT_EQ(child<QLabel>("connectionStatusLabel")->text(), "Disconnected");
    }
}

// Every module of a version shows without scrolling, and the list takes the room the dialog gains.
TEST_F(MainWindowTest, ConnectionDialogShowsEveryModuleAndGrowsTheListWithIt)
{
    // Unreleased versions are enabled so that the ten-module list of 2026 is measured as well.
    m_unreleased = true;
    SetUp();
    withConnectionDialog([](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>("versionCombo");
        auto* list = dialog.findChild<QListWidget*>("fomList");
        ASSERT_TRUE(combo && list);
        for (const char* version : {"2025", "2026"}) {
            SCOPED_TRACE(version);
            combo->setCurrentText(version);
            // Lets the list lay out its new rows before they are measured.
            QCoreApplication::processEvents();
            ASSERT_GE(list->count(), 9);
            // If the last row's bottom fits inside the viewport, every row is visible without
            // scrolling.
            EXPECT_LE(list->visualItemRect(list->item(list->count() - 1)).bottom(), list->viewport()->height());
            EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        }
        const int listHeight = list->height();
        // Every one of the 200 extra pixels must go to the list, so the other widgets keep their
        // heights.
        dialog.resize(dialog.width(), dialog.height() + 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(list->height(), listHeight + 200);
    });
}

TEST_F(MainWindowTest, AboutBoxAndColourDialogOpenFromTheirMenus)
{
    QString aboutText;
    // Starts as PlainText, so the RichText check fails if the box was never reached.
    Qt::TextFormat aboutFormat = Qt::PlainText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        aboutText = box->text();
        aboutFormat = box->textFormat();
        EXPECT_EQ(box->windowTitle(), "About ZEX TRIAD HLA Vigil");
        saveShot(*box, "about-box");
        box->accept();
    });
    // Runs synchronously; the timer above fires inside the box's modal loop and accepts it.
    QMetaObject::invokeMethod(m_window.get(), "showAboutDialog", Qt::DirectConnection);
    EXPECT_EQ(aboutFormat, Qt::RichText);
    // The text is checked at its start, in the middle and at its end.
    EXPECT_TRUE(aboutText.startsWith("<h3>ZEX TRIAD HLA Vigil</h3><p><b>Version ZT2025.7 (r286631)</b></p>"));
    EXPECT_TRUE(aboutText.contains("<p><b>HLA Standard:</b> HLA Evolved (IEEE 1516-2010)</p>"));
    EXPECT_TRUE(aboutText.endsWith(
        "<p><b>Compatible with:</b> ZEX TRIAD 2024 & 2025</p><p>Built with Qt and ZEX RTI 5.0</p>"));

    QString colourTitle;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        colourTitle = dialog->windowTitle();
        saveShot(*dialog, "colour-dialog");
        // The colour dialog is expected to be a QDialog; only its title being non-empty is
        // checked.
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QMetaObject::invokeMethod(m_window.get(), "showColorConfigDialog", Qt::DirectConnection);
    EXPECT_FALSE(colourTitle.isEmpty());
}

TEST_F(MainWindowTest, EventLogShowsNetworkTextAsPlainText)
{
    // Markup, an image tag, a percent sign, a %1 placeholder and an entity: matching the line's
    // end shows each is kept literally, not rendered, substituted or decoded.
    const QString hostile = "<b>Tank</b> <img src=x> 50% %1 &amp;";
    m_window->logMessage(hostile);
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    // Each log line begins with a bracketed prefix that ends in "] ", followed by the message.
    EXPECT_TRUE(lines.last().endsWith("] " + hostile)) << lines.last().toStdString();
}

TEST_F(MainWindowTest, EventLogDropsTheOldestHundredLinesPastAThousand)
{
    auto* log = child<QTextEdit>("eventLog");
    m_window->flushEventLog();
    // Message "line i" lands in block i, whatever the number of start-up lines, so numbering stays
    // aligned.
    const int initial = log->document()->blockCount();  // the start-up line
    // Fills the log to exactly 1000 lines.
    for (int i = initial; i < 1000; ++i) m_window->logMessage(QString("line %1").arg(i));
    EXPECT_EQ(logLines().size(), 1000);
    m_window->logMessage("line 1000");
    const QStringList lines = logLines();
    // The 1001st line triggers the trim: 1001 minus the 100 oldest leaves 901.
    EXPECT_EQ(lines.size(), 901);
    EXPECT_TRUE(lines.first().endsWith("] line 100")) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().endsWith("] line 1000"));
}

TEST_F(MainWindowTest, ConnectingThroughTheDialogJoinsAndClosingDisconnectsCleanly)
{
    // The dialog is accepted directly with the offered federate name, which is "ZEX TRIAD HLA
    // Vigil".
    withConnectionDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("federationEdit")->setText("Window-Connect-Test");
        dialog.accept();
    });
    EXPECT_EQ(child<QLabel>("connectionStatusLabel")->text(),
              "Federation Name: Window-Connect-Test    Federate Name: ZEX TRIAD HLA Vigil");
    // Once connected, Connect is hidden and Disconnect takes its place.
    EXPECT_FALSE(child<QPushButton>("connectButton")->isVisibleTo(m_window.get()));
    EXPECT_TRUE(child<QPushButton>("disconnectButton")->isVisibleTo(m_window.get()));
    const QStringList lines = logLines();
    EXPECT_FALSE(lines.filter("HLA connection established").isEmpty());
    // The completion message must appear exactly once.
    EXPECT_TRUE(lines.filter("HLA federation connection process completed").size() == 1);

    // Destroying a connected window resigns through the federate's destructor without reaching the window.
    m_window.reset();
}

// Started from a folder without the FOM modules, the connection fails after the RTI took it: the window then looks
// disconnected, the status bar keeps the failure through its periodic refresh until the next attempt, and the error
// names the folder searched.
TEST_F(MainWindowTest, AFailedConnectionLooksDisconnectedAndKeepsItsFailureUntilTheNextAttempt)
{
    // An empty folder removed when the test ends, with no FOM modules in it.
    QTemporaryDir empty;
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    // Native separators, because the error message shows the folder in that form.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    // Connects under the given federation name and then forces the status bar refresh instead of
    // waiting for its timer.
    const auto connectAs = [this](const QString& federation) {
        withConnectionDialog([federation](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("federationEdit")->setText(federation);
            dialog.accept();
        });
        QMetaObject::invokeMethod(m_window.get(), "updateStatusBar", Qt::DirectConnection);
    };
    connectAs("Window-Failed-Test");

    saveShot(*m_window, "failed_connection");
    EXPECT_EQ(child<QLabel>("connectionStatusLabel")->text().toStdString(), "Disconnected");
    EXPECT_TRUE(child<QPushButton>("connectButton")->isVisibleTo(m_window.get()));
    EXPECT_FALSE(child<QPushButton>("disconnectButton")->isVisibleTo(m_window.get()));
    EXPECT_EQ(child<QLabel>("statusLabel")->text().toStdString(), "Connection failed");
    // The error names the missing primary module and the folder searched, and it is logged once.
    EXPECT_EQ(logLines()
                  .filter("ERROR: Primary FOM file does not exist: RPR_FOM_v2.0_1516-2010.xml (searched in " + folder +
                          ")")
                  .size(),
              1);

    // Back in the program's folder, the same name connects, and the refreshed status no longer
    // shows the failure.
    ASSERT_TRUE(QDir::setCurrent(ZEX_BIN_DIR));
    connectAs("Window-Failed-Test");
    EXPECT_TRUE(child<QPushButton>("disconnectButton")->isVisibleTo(m_window.get()));
    EXPECT_TRUE(child<QLabel>("statusLabel")->text().startsWith("Updated: "))
        << child<QLabel>("statusLabel")->text().toStdString();
}

// The federate's server watch reports a silent server, then its answer: the status bar says so through its periodic
// refresh, which would otherwise show a clock that suggests all is well.
TEST_F(MainWindowTest, TheStatusBarSaysWhenTheServerIsNotAnsweringAndWhenItAnswersAgain)
{
    withConnectionDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("federationEdit")->setText("Window-Silence-Test");
        dialog.accept();
    });
    // Forces one status refresh and returns the label's text.
    const auto refreshedStatus = [this] {
        QMetaObject::invokeMethod(m_window.get(), "updateStatusBar", Qt::DirectConnection);
        return child<QLabel>("statusLabel")->text().toStdString();
    };

    // The time is when the server stopped answering, not when the notice came.
    const QDateTime stopped = QDateTime::currentDateTime().addSecs(-5);
    // Emitted here in place of the federate's server watch.
    emit m_window->federate()->serverNotAnswering(stopped);
    const std::string silent = refreshedStatus();
    saveShot(*m_window, "server_not_answering");
    // rfind with position 0 tests for a prefix; the time shown is the one carried by the signal,
    // formatted as hh:mm:ss.
    EXPECT_EQ(silent.rfind("RTI server not answering since " + stopped.toString("hh:mm:ss").toStdString(), 0), 0u)
        << silent;
    EXPECT_NE(silent.find(" - objects kept"), std::string::npos) << silent;

    // The status returns to the "Updated: " clock and notes when answers resumed, while the
    // connection stays up.
    emit m_window->federate()->serverAnsweringAgain();
    const std::string again = refreshedStatus();
    EXPECT_EQ(again.rfind("Updated: ", 0), 0u) << again;
    EXPECT_NE(again.find(" - RTI server answering again since "), std::string::npos) << again;
    EXPECT_TRUE(child<QPushButton>("disconnectButton")->isVisibleTo(m_window.get()));
}

TEST_F(MainWindowTest, DisconnectWhileDisconnectedTouchesNothing)
{
    // With nothing connected, the call writes three log lines and changes nothing else; those must
    // be the last three lines, in order.
    QMetaObject::invokeMethod(m_window.get(), "disconnectFromFederation", Qt::DirectConnection);
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[lines.size() - 3].endsWith("] === DISCONNECT FUNCTION CALLED ==="));
    EXPECT_TRUE(lines[lines.size() - 2].endsWith("] Current connection state: m_isConnected = 0"));
    EXPECT_TRUE(lines.last().endsWith("] Already disconnected - no action needed"));
}

TEST_F(MainWindowTest, ErrorsGatherInOneBoxOpenedFromTheEventLoop)
{
    HlaEvolvedFederate* federate = m_window->federate();
    // Markup in the message is kept to check that the box shows it as plain text.
    emit federate->errorOccurred("first <b>failure</b>");
    emit federate->errorOccurred("second failure");
    // Nothing opens inside the emitting call.
    EXPECT_TRUE(m_window->findChildren<QMessageBox*>().isEmpty());
    // Opens one box holding the first two errors; a third error after it is open joins that box
    // instead of opening another.
    QCoreApplication::processEvents();
    emit federate->errorOccurred("third failure");
    QCoreApplication::processEvents();
    const auto boxes = m_window->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->windowTitle(), "HLA Error");
    EXPECT_EQ(boxes[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(boxes[0]->text(), "first <b>failure</b>\nsecond failure\nthird failure");
    // Not modal, so the box does not block the window while more errors arrive.
    EXPECT_FALSE(boxes[0]->isModal());
    // Every error is logged as well, each marked "ERROR: ".
    EXPECT_EQ(logLines().filter("ERROR: ").size(), 3);
}

TEST_F(MainWindowTest, InteractionTypeChoiceSurvivesNewInteractions)
{
    HlaEvolvedFederate* federate = m_window->federate();
    QComboBox* combo = nullptr;
    // The interaction-type filter is the combo whose first entry is "All"; if several match, the
    // last one found is used.
    for (QComboBox* candidate : m_window->findChildren<QComboBox*>())
        if (candidate->findText("All") == 0) combo = candidate;
    ASSERT_NE(combo, nullptr);
    emit federate->weaponFireReceived(std::make_shared<WeaponFireData>());
    emit federate->dataInteractionReceived(std::make_shared<DataInteractionData>());
    ASSERT_EQ(combo->count(), 3);  // All, Data, WeaponFire
    combo->setCurrentText("WeaponFire");
    // A type already listed adds no entry and leaves the chosen entry alone.
    emit federate->weaponFireReceived(std::make_shared<WeaponFireData>());
    EXPECT_EQ(combo->currentText(), "WeaponFire");
    // A new type adds an entry, and the operator's choice still holds.
    emit federate->applicationSpecificRadioSignalReceived(std::make_shared<ApplicationSpecificRadioSignalData>());
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), "WeaponFire");
    const QStringList lines = logLines();
    // With default-built data, nothing follows "from radio ".
    EXPECT_TRUE(lines.last().endsWith("] ApplicationSpecificRadioSignal interaction received from radio "));
}

// Receives the URLs the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Each URL the window asked to open, in order.
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, so it must stay a slot; the moc
    // include at the end of the file makes that possible.
    void open(const QUrl& url) { urls << url; }
};

TEST_F(MainWindowTest, DocumentsOpenThroughTheDesktopOrSayWhereTheyAreMissing)
{
    UrlRecorder recorder;
    // Sends file URLs to the recorder instead of the desktop.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    // The documents are looked up next to the executable; the user guide is created empty and the
    // change log is removed, so one exists and one is missing.
    const QString docs = QCoreApplication::applicationDirPath() + "/docs";
    QDir().mkpath(docs);
    QFile guide(docs + "/user_guide.html");
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    QFile::remove(docs + "/changelog.html");

    QMetaObject::invokeMethod(m_window.get(), "showUserGuide", Qt::DirectConnection);
    // An existing document is handed to the desktop as a local file URL.
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(docs + "/user_guide.html"));

    QString boxTitle, boxText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxTitle = box->windowTitle();
            boxText = box->text();
            box->accept();
        }
    });
    QMetaObject::invokeMethod(m_window.get(), "showChangeLog", Qt::DirectConnection);
    // A missing document opens nothing and shows a box with its full path instead.
    EXPECT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(boxTitle, "Change Log Not Found");
    EXPECT_EQ(boxText, "Change log not found at:\n" + docs +
                           "/changelog.html\n\nPlease ensure the documentation files are installed with the "
                           "application.");
    // From here on, file URLs go to the platform's own handler.
    QDesktopServices::unsetUrlHandler("file");

    // The offscreen platform has no desktop to open files with: the user is told where the document is.
    boxTitle.clear();
    boxText.clear();
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxTitle = box->windowTitle();
            boxText = box->text();
            box->accept();
        }
    });
    QMetaObject::invokeMethod(m_window.get(), "showUserGuide", Qt::DirectConnection);
    EXPECT_EQ(boxTitle, "Cannot Open User Guide");
    EXPECT_EQ(boxText, "No program could be started to show the user guide.\n\nIt is at:\n" + docs +
                           "/user_guide.html");
    // Removes the empty guide that the test created.
    QFile::remove(docs + "/user_guide.html");
}

}  // namespace

#include "MainWindowTest.moc"
