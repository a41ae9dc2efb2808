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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

class MainWindowTrafficTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ZEX_BIN_DIR));
        m_window = std::make_unique<MainWindow>(nullptr, false);
        m_window->resize(1600, 1000);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>("federationEdit")->setText("Window-Traffic-Test");
            dialog->accept();
        });
        m_window->findChild<QPushButton*>("connectButton")->click();
        m_publisher = std::make_unique<PublishingFederate>(L"Window-Traffic-Test");
    }
    void TearDown() override
    {
        m_publisher.reset();
        m_window.reset();
        QDir::setCurrent(m_previousDir);
    }

    // Discoveries, requests for values and their answers travel both ways; then the window's timers run.
    void deliver()
    {
        for (int round = 0; round < 3; ++round) {
            QMetaObject::invokeMethod(m_window->federate(), "tick", Qt::DirectConnection);
            m_publisher->evoke();
        }
        QCoreApplication::processEvents();
        m_window->entityModel()->rebuildRows();
        m_window->flushEventLog();
    }

    QString label(const char* text) const
    {
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->text().startsWith(text)) return l->text();
        return QString();
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PublishingFederate> m_publisher;
    QString m_previousDir;
};

TEST_F(MainWindowTrafficTest, ObjectsInteractionsAndStatisticsFollowTheFederation)
{
    const auto tank = m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.PhysicalEntity.Platform", L"Tank 1");
    m_publisher->update(tank, {{L"Marking", WireWriter().marking("T-72 <b>x</b>").data()}});
    m_publisher->registerInstance(L"HLAobjectRoot.BaseEntity.AggregateEntity", L"1st Platoon");
    const auto radio = m_publisher->registerInstance(L"HLAobjectRoot.EmbeddedSystem.RadioTransmitter", L"Radio A");
    m_publisher->update(radio, {{L"HostObjectIdentifier", WireWriter().rawText("Tank 1").data()}});
    m_publisher->send(L"HLAinteractionRoot.WeaponFire",
                      {{L"EventIdentifier", WireWriter().uint16BE(7).cString("Tank 1").data()},
                       {L"FiringObjectIdentifier", WireWriter().cString("Tank 1").data()}});
    m_publisher->send(L"HLAinteractionRoot.Data",
                      {{L"OriginatingEntity", WireWriter().entityIdentifier(1, 2, 3).data()},
                       {L"ReceivingEntity", WireWriter().entityIdentifier(1, 2, 4).data()},
                       {L"RequestIdentifier", WireWriter().uint32BE(5).data()}});
    deliver();

    EXPECT_EQ(m_window->entityModel()->topLevelObjectCount(), 2);
    EXPECT_EQ(m_window->interactionModel()->rowCount(), 2)
        << m_window->findChild<QTextEdit*>("eventLog")->toPlainText().toStdString();
    EXPECT_GE(m_window->networkStatsModel()->rowCount(), 3);
    QMetaObject::invokeMethod(m_window.get(), "updateStatusBar", Qt::DirectConnection);
    EXPECT_EQ(label("Interactions:"), "Interactions: 2");
    EXPECT_EQ(label("Simulation Objects:"), "Simulation Objects: 2");
    const QString log = m_window->findChild<QTextEdit*>("eventLog")->toPlainText();
    EXPECT_TRUE(log.contains("Simulation object discovered: Tank 1"));
    EXPECT_TRUE(log.contains("WeaponFire interaction received from entity Tank 1"));

    // Selecting the tank shows its details and its radio under it; the selection stays on the tank.
    auto* view = m_window->findChild<QTabWidget*>()->widget(0)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    int tankRow = -1;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data().toString() == "Tank 1") tankRow = row;
    ASSERT_GE(tankRow, 0);
    view->selectRow(tankRow);
    QCoreApplication::processEvents();
    const QModelIndexList selected = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), "Tank 1");
    EXPECT_EQ(view->model()->rowCount(), 3);  // the radio under its host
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

TEST_F(MainWindowTrafficTest, ClosingAConnectedWindowDisconnectsInOrder)
{
    m_window->close();
    m_window->flushEventLog();
    const QStringList lines = m_window->findChild<QTextEdit*>("eventLog")->toPlainText().split('\n');
    QStringList tail;
    for (const QString& line : lines) tail << line.mid(line.indexOf("] ") + 2);
    const int start = tail.indexOf("=== DISCONNECT FUNCTION CALLED ===");
    ASSERT_GE(start, 0);
    const int cleanup = tail.indexOf("Calling federate cleanup...");
    const int lost = tail.indexOf("HLA connection lost");
    const int called = tail.indexOf("Federate cleanup called");
    EXPECT_LT(cleanup, lost);
    EXPECT_LT(lost, called);
    EXPECT_EQ(tail.last(), "Disconnect function completed");
}

TEST_F(MainWindowTrafficTest, AttributeHistoryFollowsTheSelectedObjectAndShowsPickedOnes)
{
    auto* tabs = m_window->findChild<QTabWidget*>();
    auto* viewer = qobject_cast<AttributeHistoryViewer*>(tabs->widget(3));
    ASSERT_NE(viewer, nullptr);
    QStringList boxes;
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
    QMetaObject::invokeMethod(m_window.get(), "showAttributeHistoryForSelected", Qt::DirectConnection);
    m_window->flushEventLog();
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_TRUE(m_window->findChild<QTextEdit*>("eventLog")->toPlainText().contains(
        "Switched to Attribute History for object: Tank 1"));
    auto* history = viewer->findChild<QTableView*>();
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
    EXPECT_FALSE(shown.startsWith("Object not found")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Radio A")) << shown.toStdString();

    QMetaObject::invokeMethod(m_window.get(), "disconnectFromFederation", Qt::DirectConnection);
    EXPECT_EQ(history->model()->rowCount(), 0);
    QMetaObject::invokeMethod(m_window.get(), "exportAttributeHistoryToCsv", Qt::DirectConnection);
    EXPECT_EQ(boxes, QStringList{"Export History: No federation connected."});
}

}  // namespace
