// The whole window against the embedded RTI: a publishing federate in the same process sends objects and
// interactions, the window's federate pumps them, and the tables, statistics, counts, log and details follow.
#include "ui/MainWindow.h"

#include "PublishingFederate.h"
#include "WireWriter.h"
#include "federate/HlaEvolvedFederate.h"
#include "models/EntityTableModel.h"
#include "models/InteractionTableModel.h"
#include "models/NetworkStatsModel.h"
#include "ui/AttributeHistoryViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Each test gets a window already connected to the federation "Window-Traffic-Test" and a
// publishing federate joined to it. Tests register, update and send through m_publisher, then call
// deliver() before they read the window.
class MainWindowTrafficTest : public ::testing::Test
{
protected:
    // SetUp builds the window with ZEX_BIN_DIR as the working directory, and keeps the previous
    // directory so TearDown can put it back for later tests.
    void SetUp() override
    {
        m_previousDir = QDir::currentPath();
        // An ASSERT in SetUp stops SetUp at once, so no window is built when the directory cannot
        // be changed.
        ASSERT_TRUE(QDir::setCurrent(ZEX_BIN_DIR));
        m_window = std::make_unique<MainWindow>(nullptr, false);
        m_window->resize(1600, 1000);
        // The timer is armed before the click. If the click opens a modal dialog, click() does not
        // return until that dialog closes, so its answer has to be queued already. The zero-delay
        // timer then fires inside the dialog's own event loop. The ASSERT fails the test when no
        // modal widget is active at that moment.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // This name must match the one the publisher joins below, or the two federates never
            // see each other.
            dialog->findChild<QLineEdit*>("federationEdit")->setText("Window-Traffic-Test");
            dialog->accept();
        });
        m_window->findChild<QPushButton*>("connectButton")->click();
        // The publisher is created only after the window has connected, in the same federation.
        m_publisher = std::make_unique<PublishingFederate>(L"Window-Traffic-Test");
    }
    // The publisher goes first, then the window, and the working directory is restored last, after
    // both are destroyed.
    void TearDown() override
    {
        m_publisher.reset();
        m_window.reset();
        QDir::setCurrent(m_previousDir);
    }

    // Discoveries, requests for values and their answers travel both ways; then the window's timers run.
    void deliver()
    {
        // Each round ticks the window's federate synchronously (DirectConnection on this thread)
        // and then lets the publisher evoke. A discovery, the request for its values and their
        // answer need several such hops, which is why there are three rounds.
        for (int round = 0; round < 3; ++round) {
            QMetaObject::invokeMethod(m_window->federate(), "tick", Qt::DirectConnection);
            m_publisher->evoke();
        }
        // Queued signals run first. The rows are then rebuilt directly instead of waiting for the
        // model's periodic rebuild. Flushing the event log last makes its text readable by the
        // assertions.
        QCoreApplication::processEvents();
        m_window->entityModel()->rebuildRows();
        m_window->flushEventLog();
    }

    // Runs the window's queued work (re-filters, then the counts taken after them).
    void settle()
    {
        // Three passes, because the work run in one pass can queue more work, for example a
        // re-filter that queues a recount.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    }

    // Every label starting with the text (the tab's count and the status bar's).
    QStringList labels(const char* text) const
    {
        // Matches come back in findChildren order. A count shown in two places gives two entries.
        QStringList found;
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->text().startsWith(text)) found << l->text();
        return found;
    }

    // Searches only the widgets inside the given tab of the first QTabWidget found. It returns the
    // first widget the predicate accepts, or nullptr.
    template <typename Widget>
    Widget* inTab(int tab, const std::function<bool(Widget*)>& matches) const
    {
        for (Widget* widget : m_window->findChild<QTabWidget*>()->widget(tab)->findChildren<Widget*>())
            if (matches(widget)) return widget;
        return nullptr;
    }

    // Saves a picture of the window for a person to look at, when ZEX_SCREENSHOT_DIR names a folder.
    void saveShot(const QString& name)
    {
        // Without the variable nothing is shown or saved, so the window stays hidden in ordinary
        // runs.
        if (!qEnvironmentVariableIsSet("ZEX_SCREENSHOT_DIR")) return;
        m_window->show();
        QCoreApplication::processEvents();
        m_window->grab().save(qEnvironmentVariable("ZEX_SCREENSHOT_DIR") + "/" + name + ".png");
    }

    // Returns only the first match, or an empty QString when none exists, so a failing EXPECT_EQ
    // prints the empty text.
    QString label(const char* text) const
    {
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->text().startsWith(text)) return l->text();
        return QString();
    }

    // Owned here so TearDown can control the order in which the window and the publisher are
    // destroyed.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PublishingFederate> m_publisher;
    // The working directory before SetUp changed it to ZEX_BIN_DIR.
    QString m_previousDir;
};

// Publishes a platform, an aggregate and a radio hosted on the platform, plus one WeaponFire and
// one Data interaction. It then follows them through the counts, the log, the selection and the
// details pane.
TEST_F(MainWindowTrafficTest, ObjectsInteractionsAndStatisticsFollowTheFederation)
{
    const auto tank = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72 <b>x</b>").data()}});
    m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"1st Platoon");
    const auto radio = m_publisher->registerInstance(L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", L"Radio A");
    // The host is named by the tank's instance name as raw text, which puts the radio under "Tank
    // 1" instead of at top level.
    m_publisher->update(radio, {{L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data()}});
    // The event identifier is a 16-bit number (7) followed by the text "Tank 1". The firing object
    // is the C string "Tank 1", which the log line checked below names.
    m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                      {{L"EventIdentifier", WireWriter().uint16BE(7).cString("Tank 1").data()},
                       {L"FiringObjectIdentifier", WireWriter().cString("Tank 1").data()}});
    m_publisher->send(L"HLAinteractionRoot.Data",
                      {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                       {L"ReceivingEntity", WireWriter().entityIdentifier(1, 2, 4).data()},
                       {L"RequestIdentifier", WireWriter().uint32BE(5).data()}});
    deliver();

    // 2 = "Tank 1" and "1st Platoon". The radio is attached to the tank, so it is not counted.
    EXPECT_EQ(m_window->entityModel()->topLevelObjectCount(), 2);
    // On failure the event log is printed, to show what did arrive.
    EXPECT_EQ(m_window->interactionModel()->rowCount(), 2)
        << m_window->findChild<QTextEdit*>("eventLog")->toPlainText().toStdString();
    // At least three statistics rows; the exact number is not fixed here.
    EXPECT_GE(m_window->networkStatsModel()->rowCount(), 3);
    // Refreshes the status bar now instead of waiting for its timer.
    QMetaObject::invokeMethod(m_window.get(), "updateStatusBar", Qt::DirectConnection);
    EXPECT_EQ(label("Interactions:"), "Interactions: 2");
    EXPECT_EQ(label("Simulation Objects:"), "Simulation Objects: 2");
    const QString log = m_window->findChild<QTextEdit*>("eventLog")->toPlainText();
    EXPECT_TRUE(log.contains("Simulation object discovered: Tank 1"));
    EXPECT_TRUE(log.contains("WeaponFire interaction received from entity Tank 1"));

    // Selecting the tank shows its details and its radio under it; the selection stays on the tank.
    auto* view = m_window->findChild<QTabWidget*>()->widget(0)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // -1 stays when no row reads "Tank 1", and the ASSERT then stops the test. If names repeated,
    // the loop would keep the last match.
    int tankRow = -1;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data().toString() == "Tank 1") tankRow = row;
    ASSERT_GE(tankRow, 0);
    view->selectRow(tankRow);
    QCoreApplication::processEvents();
    const QModelIndexList selected = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), "Tank 1");
    // 3 = "Tank 1", the radio now shown under it, and "1st Platoon".
    EXPECT_EQ(view->model()->rowCount(), 3);  // the radio under its host
    // The text of the last non-log QTextEdit found is taken as the details pane.
    QString shown;
    for (QTextEdit* edit : m_window->findChildren<QTextEdit*>())
        if (edit->objectName() != "eventLog") shown = edit->toPlainText();
    EXPECT_TRUE(shown.startsWith("Entity: Tank 1\n")) << shown.toStdString();

    // A colour change repaints both tables under their proxies with a row selected, and keeps the selection.
    QMetaObject::invokeMethod(m_window.get(), "refreshTablesForColors", Qt::DirectConnection);
    QCoreApplication::processEvents();
    ASSERT_EQ(view->selectionModel()->selectedRows(0).size(), 1);
    EXPECT_EQ(view->selectionModel()->selectedRows(0).first().data().toString(), "Tank 1");

    // The selection follows the object, not the row number, through a rebuild that moves it.
    m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"A Jeep");
    deliver();
    view->sortByColumn(0, Qt::AscendingOrder);
    m_window->entityModel()->rebuildRows();
    const QModelIndexList after = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().data().toString(), "Tank 1");

    // Saves the current tab first, then one picture for each remaining tab.
    if (qEnvironmentVariableIsSet("ZEX_SCREENSHOT_DIR")) {
        // A picture of the window for a person to look at.
        m_window->show();
        QCoreApplication::processEvents();
        m_window->grab().save(qEnvironmentVariable("ZEX_SCREENSHOT_DIR") + "/window-traffic.png");
        auto* tabs = m_window->findChild<QTabWidget*>();
        for (int tab = 1; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const QString folder = qEnvironmentVariable("ZEX_SCREENSHOT_DIR");
            m_window->grab().save(QString("%1/window-tab-%2.png").arg(folder).arg(tab));
        }
    }
}

// The counts read the rows a filter lets through once it has applied, as "shown / total" on both tabs; the
// status bar's refresh every second keeps them, and the clear buttons are followed at once.
TEST_F(MainWindowTrafficTest, CountsShowTheFilteredRowsOfTheTotalAndFollowTheClearButtons)
{
    // Three top-level objects: two platforms and an aggregate. The two WeaponFire and one Data
    // interactions below make the starting counts 3 and 3.
    const wchar_t* platform = L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform";
    m_publisher->registerInstance(platform, L"Tank 1");
    const auto tank2 = m_publisher->registerInstance(platform, L"Tank 2");
    m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"1st Platoon");
    const auto fire = [&] {
        m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                          {{L"FiringObjectIdentifier", WireWriter().cString("Tank 1").data()}});
    };
    const auto data = [&] {
        m_publisher->send(L"HLAinteractionRoot.Data",
                          {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                           {L"ReceivingEntity", WireWriter().entityIdentifier(1, 2, 4).data()},
                           {L"RequestIdentifier", WireWriter().uint32BE(5).data()}});
    };
    fire();
    fire();
    data();
    deliver();

    // The controls are found by their visible texts. The type filter is taken as the first combo
    // box in the interactions tab.
    auto* name = inTab<QLineEdit>(0, [](QLineEdit* e) { return e->placeholderText() == "Instance Name..."; });
    auto* exact = inTab<QCheckBox>(0, [](QCheckBox* b) { return b->text() == "Exact Match"; });
    auto* types = inTab<QComboBox>(1, [](QComboBox*) { return true; });
    const auto clearButton = [&](int tab, const char* text) {
        return inTab<QPushButton>(tab, [text](QPushButton* b) { return b->text() == text; });
    };
    // Stops here so the steps below never dereference a missing control.
    ASSERT_TRUE(name && exact && types && clearButton(0, "Clear All") && clearButton(0, "Clear Removed") &&
                clearButton(1, "Clear All"));

    // One row of the table of steps. "does" names the step in failure traces, "act" changes the
    // window, and the two strings are the expected count labels after settle().
    struct Step {
        const char* does;
        std::function<void()> act;
        QString objects;
        QString interactions;
    };
    // Worked counts: the exact name "Tank 1" leaves 1 of 3 objects and "Tank" leaves Tank 1 and
    // Tank 2 (2 of 3). WeaponFire leaves 2 of 3 interactions, and a new Data interaction raises
    // the total to 4 while the shown count stays 2. Deleting Tank 2 and clearing removed rows
    // leaves 2 objects, and the clear buttons bring both counts to 0.
    const Step steps[] = {
        {"no filter", [] {}, "Simulation Objects: 3", "Interactions: 3"},
        {"exact name",
         [&] {
             exact->setChecked(true);
             name->setText("Tank 1");
         },
         "Simulation Objects: 1 / 3", "Interactions: 3"},
        {"part of a name, right after",
         [&] {
             exact->setChecked(false);
             name->setText("Tank");
         },
         "Simulation Objects: 2 / 3", "Interactions: 3"},
        {"interaction type", [&] { types->setCurrentText("WeaponFire"); }, "Simulation Objects: 2 / 3",
         "Interactions: 2 / 3"},
        {"status bar refresh",
         [&] { QMetaObject::invokeMethod(m_window.get(), "updateStatusBar", Qt::DirectConnection); },
         "Simulation Objects: 2 / 3", "Interactions: 2 / 3"},
        {"interaction of another type arrives",
         [&] {
             data();
             deliver();
         },
         "Simulation Objects: 2 / 3", "Interactions: 2 / 4"},
        {"filters cleared",
         [&] {
             name->clear();
             types->setCurrentText("All");
         },
         "Simulation Objects: 3", "Interactions: 4"},
        {"removed object cleared",
         [&] {
             m_publisher->deleteInstance(tank2);
             deliver();
             clearButton(0, "Clear Removed")->click();
         },
         "Simulation Objects: 2", "Interactions: 4"},
        {"everything cleared",
         [&] {
             clearButton(0, "Clear All")->click();
             clearButton(1, "Clear All")->click();
         },
         "Simulation Objects: 0", "Interactions: 0"},
    };
    // Steps run in order, and each one starts from the state the previous one left.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.does);
        step.act();
        settle();
        // The object count appears twice, on the tab and on the status bar, so the expected text
        // is doubled. The interaction count appears in exactly one label.
        EXPECT_EQ(labels("Simulation Objects:").join(" | ").toStdString(),
                  (step.objects + " | " + step.objects).toStdString());
        EXPECT_EQ(labels("Interactions:").join(" | ").toStdString(), step.interactions.toStdString());
        // Pictures are taken only in steps where both counts are filtered.
        if (step.objects.contains('/') && step.interactions.contains('/')) {
            m_window->findChild<QTabWidget*>()->setCurrentIndex(0);
            saveShot("counts-filtered-objects");
            m_window->findChild<QTabWidget*>()->setCurrentIndex(1);
            saveShot("counts-filtered-interactions");
        }
    }
    // The type list lost the classes whose rows were cleared.
    EXPECT_EQ(types->count(), 1);
    EXPECT_EQ(types->currentText(), "All");
}

// The details pane starts at about a third of the window, and the history's columns are as wide as the texts
// they first show.
TEST_F(MainWindowTrafficTest, DetailsPaneAndHistoryColumnsFitTheirTexts)
{
    // The long instance name and the deep class path give the details pane and the history wide
    // texts to fit.
    const auto water = m_publisher->registerInstance(
        L"HLAobjectRoot.METOC_Root.EnvironmentCondition.Weather.WaterSurface.ZEX_WaterSurface",
        L"North Sea surface of the northern exercise area");
    m_publisher->update(water, {{L"Choppiness", WireWriter().float32BE(0.5f).data()}});
    deliver();
    m_window->show();
    settle();

    QWidget* details = nullptr;
    for (QGroupBox* box : m_window->findChildren<QGroupBox*>())
        if (box->title() == "Details") details = box;
    ASSERT_NE(details, nullptr);
    // The details box width as a fraction of the window width. For example, 520 / 1600 = 0.325
    // lies inside the expected range.
    const double share = static_cast<double>(details->width()) / m_window->width();
    EXPECT_GT(share, 0.30) << details->width();
    EXPECT_LT(share, 0.37) << details->width();

    auto* tabs = m_window->findChild<QTabWidget*>();
    // Tab 3 is the attribute history.
    tabs->setCurrentIndex(3);
    settle();
    auto* history = tabs->widget(3)->findChild<QTableView*>();
    ASSERT_GT(history->model()->rowCount(), 0);
    // Every column but the last, which stretches to the table's edge.
    const QAbstractItemView* view = history;  // the view's measure of a column's texts is public only there
    // The loop condition "column + 1 < count" leaves the last column out.
    for (int column = 0; column + 1 < history->model()->columnCount(); ++column)
        EXPECT_GE(history->columnWidth(column), view->sizeHintForColumn(column))
            << history->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    saveShot("history-columns");
}

// The window in SetUp is connected, so closing it runs the disconnect. The log lines must then
// appear in this order.
TEST_F(MainWindowTrafficTest, ClosingAConnectedWindowDisconnectsInOrder)
{
    m_window->close();
    m_window->flushEventLog();
    const QStringList lines = m_window->findChild<QTextEdit*>("eventLog")->toPlainText().split('\n');
    QStringList tail;
    // Each log line carries a prefix ending in "] ". Only the text after it is kept, so the
    // messages can be matched whole.
    for (const QString& line : lines) tail << line.mid(line.indexOf("] ") + 2);
    // Only the first occurrence of each message counts.
    const int start = tail.indexOf("=== DISCONNECT FUNCTION CALLED ===");
    ASSERT_GE(start, 0);
    const int cleanup = tail.indexOf("Calling federate cleanup...");
    const int lost = tail.indexOf("HLA connection lost");
    const int called = tail.indexOf("Federate cleanup called");
    EXPECT_LT(cleanup, lost);
    EXPECT_LT(lost, called);
    // The very last line of the log must be the completion message.
    EXPECT_EQ(tail.last(), "Disconnect function completed");
}

// Checks that the history opens on the selected object with exact matching, that a picked row
// shows that object's details, and that disconnecting empties the history.
TEST_F(MainWindowTrafficTest, AttributeHistoryFollowsTheSelectedObjectAndShowsPickedOnes)
{
    auto* tabs = m_window->findChild<QTabWidget*>();
    auto* viewer = qobject_cast<AttributeHistoryViewer*>(tabs->widget(3));
    ASSERT_NE(viewer, nullptr);
    QStringList boxes;
    // Records each message box as "title: text" and answers Ok, instead of opening a modal box
    // that would block the test.
    viewer->m_messagePrompter = [&](QMessageBox::Icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons) {
        boxes << title + ": " + text;
        return QMessageBox::Ok;
    };
    const auto tank = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72").data()}});
    const auto radio = m_publisher->registerInstance(L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", L"Radio A");
    m_publisher->update(radio, {{L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data()}});
    deliver();
    m_window->show();

    auto* objects = tabs->widget(0)->findChild<QTableView*>();
    for (int row = 0; row < objects->model()->rowCount(); ++row)
        if (objects->model()->index(row, 0).data().toString() == "Tank 1") objects->selectRow(row);
    // Opens the history for the row selected above and switches to tab 3.
    QMetaObject::invokeMethod(m_window.get(), "showAttributeHistoryForSelected", Qt::DirectConnection);
    m_window->flushEventLog();
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_TRUE(m_window->findChild<QTextEdit*>("eventLog")->toPlainText().contains(
        "Switched to Attribute History for object: Tank 1"));
    auto* history = viewer->findChild<QTableView*>();
    // One row, for the tank's Marking update only. Column 2 holds the instance name.
    ASSERT_EQ(history->model()->rowCount(), 1);
    EXPECT_EQ(history->model()->index(0, 2).data().toString(), "Tank 1");
    for (QCheckBox* box : viewer->findChildren<QCheckBox*>()) {
        if (box->text() == "Exact Match") {
            EXPECT_TRUE(box->isChecked());
        }
    }

    // A picked radio row shows that radio in the details pane.
    viewer->clearFilters();
    for (int row = 0; row < history->model()->rowCount(); ++row)
        if (history->model()->index(row, 2).data().toString() == "Radio A") history->selectRow(row);
    QString shown;
    for (QTextEdit* edit : m_window->findChildren<QTextEdit*>())
        if (edit->objectName() != "eventLog") shown = edit->toPlainText();
    // The details pane must find the radio picked in the history, not report a missing object.
    EXPECT_FALSE(shown.startsWith("Object not found")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Radio A")) << shown.toStdString();

    // Disconnecting must empty the history. Exporting afterwards then shows the "No federation
    // connected." box, which the prompter records.
    QMetaObject::invokeMethod(m_window.get(), "disconnectFromFederation", Qt::DirectConnection);
    EXPECT_EQ(history->model()->rowCount(), 0);
    QMetaObject::invokeMethod(m_window.get(), "exportAttributeHistoryToCsv", Qt::DirectConnection);
    EXPECT_EQ(boxes, QStringList{"Export History: No federation connected."});
}

}  // namespace
