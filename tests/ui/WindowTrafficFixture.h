// The whole window against the embedded RTI: the window connects through its own dialog, a publishing federate
// joins the same federation in this process, and deliver() carries the traffic both ways.
#pragma once

#include "ui/MainWindow.h"

#include "PublishingFederate.h"
#include "federate/HlaEvolvedFederate.h"
#include "models/EntityFilterProxyModel.h"
#include "models/EntityTableModel.h"
#include "records/RecordFrame.h"
#include "ui/AttributeHistoryViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <memory>

class WindowTrafficFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ZEX_BIN_DIR));
        m_window = std::make_unique<MainWindow>(nullptr, m_fomVersion == "2026");
        m_window->resize(1600, 1000);
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* version = dialog->findChild<QComboBox*>("versionCombo");
            version->setCurrentIndex(version->findText(m_fomVersion));
            dialog->findChild<QLineEdit*>("federationEdit")->setText(QString::fromStdWString(m_federationName));
            dialog->accept();
        });
        m_window->findChild<QPushButton*>("connectButton")->click();
        m_publisher = std::make_unique<PublishingFederate>(m_federationName);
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

    QTabWidget* tabs() const { return m_window->findChild<QTabWidget*>(); }
    QTableView* objectView() const { return tabs()->widget(0)->findChild<QTableView*>(); }
    AttributeHistoryViewer* historyViewer() const { return qobject_cast<AttributeHistoryViewer*>(tabs()->widget(3)); }

    // The object table row (as the view shows it) of the object of this kind and instance name; -1 when none.
    int viewRowOf(EntityRowKind kind, const std::string& instanceName) const
    {
        QAbstractItemModel* shown = objectView()->model();
        auto* proxy = qobject_cast<EntityFilterProxyModel*>(shown);
        for (int row = 0; row < shown->rowCount(); ++row) {
            const EntityTableRow entry =
                m_window->entityModel()->getRowEntry(proxy->mapToSource(shown->index(row, 0)).row());
            if (entry.kind == kind && entry.record() && entry.record()->instanceName == instanceName) return row;
        }
        return -1;
    }
    // The record behind the selected object row; null when nothing is selected.
    const RecordFrame* selectedRecord() const
    {
        const QModelIndexList selected = objectView()->selectionModel()->selectedRows(0);
        if (selected.isEmpty()) return nullptr;
        auto* proxy = qobject_cast<EntityFilterProxyModel*>(objectView()->model());
        return m_window->entityModel()->getRowEntry(proxy->mapToSource(selected.first()).row()).record();
    }
    QString detailsText() const
    {
        QString shown;
        for (QTextEdit* edit : m_window->findChildren<QTextEdit*>())
            if (edit->objectName() != "eventLog") shown = edit->toPlainText();
        return shown;
    }
    // The instance names of the rows the history tab shows.
    QStringList historyInstanceNames() const
    {
        QStringList names;
        QAbstractItemModel* rows = historyViewer()->findChild<QTableView*>()->model();
        for (int row = 0; row < rows->rowCount(); ++row) names << rows->index(row, 2).data().toString();
        return names;
    }

    // The version chosen in the connection dialog ("2026" also offers the unreleased modules) and the
    // federation joined. An execution lives on in the embedded RTI with the modules it was created from, so
    // each version needs a federation name of its own.
    QString m_fomVersion = "2025";
    std::wstring m_federationName = L"Window-Traffic-Test";
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PublishingFederate> m_publisher;
    QString m_previousDir;
};
