// The operator's use of the tables: the selected object followed into the object table, the selection kept
// across rebuilds, the filters and their counts, the context menu, the jumps to and from the attribute
// history, the clear buttons and the exports.
#include "ui/MainWindow.h"

#include "federate/HlaEvolvedFederate.h"
#include "models/CsvWriter.h"
#include "models/EntityFilterProxyModel.h"
#include "models/EntityTableModel.h"
#include "models/InteractionTableModel.h"
#include "models/NetworkStatsModel.h"
#include "records/AggregateData.h"
#include "records/EntityData.h"
#include "records/EnvironmentProcessData.h"
#include "records/LandSurfaceData.h"
#include "records/LaserLightData.h"
#include "records/MimicObjectData.h"
#include "records/RadioReceiverData.h"
#include "records/RadioTransmitterData.h"
#include "records/SearchLightData.h"
#include "records/SensorFieldOfViewData.h"
#include "records/SubsurfaceLayerData.h"
#include "records/TroposphereLayerData.h"
#include "records/WaterSurfaceData.h"
#include "records/WfdExtendedAttributesData.h"
#include "records/RecordFrame.h"
#include "ui/AttributeHistoryViewer.h"
#include "ui/DetailsPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <exception>

namespace {

// The index openHistoryFor passes to m_tabWidget->setCurrentIndex to bring up the attribute
// history; it has to stay the position of that tab in m_tabWidget, or the jumps from the object
// table open a different tab.
constexpr int kHistoryTab = 3;

// Gives an empty string for a row without a record; the callers below read an empty name as "no
// object" and do nothing with it.
QString instanceNameOf(const EntityTableRow& row)
{
    const RecordFrame* record = row.record();
    return record ? QString::fromStdString(record->instanceName) : QString();
}

// The record of the given kind's store whose instance name matches, as a row of that kind.
template <typename Store>
bool findInStore(const Store& store, const std::string& name, EntityTableRow& row)
{
    // Linear scan of the whole store: the first record in the store's iteration order whose
    // instance name matches wins, and null records are skipped, so a duplicate name always
    // resolves to the same one of them.
    for (const auto& [handle, record] : store) {
        if (record && record->instanceName == name) {
            row = EntityTableRow(record, false);
            return true;
        }
    }
    return false;
}

// The same scan as findInStore, but the row is built with the one-argument EntityTableRow
// constructor instead of passing false; showObjectDetailsFromHistory picks one of the two for each
// object class.
template <typename Store>
bool findTopLevel(const Store& store, const std::string& name, EntityTableRow& row)
{
    for (const auto& [handle, record] : store) {
        if (record && record->instanceName == name) {
            row = EntityTableRow(record);
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- Selection ----

void MainWindow::onEntitySelectionChanged()
{
    // onEntityFilterChanged sets this flag while it clears the selection, so the selection changes
    // a re-filter causes neither move the model's selected instance nor refresh the details.
    if (m_filterUpdateInProgress) return;
    QItemSelectionModel* selection = m_entityTableView->selectionModel();
    const QModelIndexList selected = selection->selectedRows(0);
    if (selected.isEmpty()) {
        // Blocked so that clearing the instance, and the setCurrentIndex below, cannot re-enter
        // this slot through the selection model's signals.
        const QSignalBlocker blocker(selection);
        m_entityModel->clearSelectedInstance();
    } else {
        // The view holds proxy indices; the model's rows are read by source row, so every look-up
        // goes through the proxy mapping first.
        const QModelIndex source = m_entityProxyModel->mapToSource(selected.first());
        if (!source.isValid()) {
            m_entityModel->clearSelectedInstance();
        } else {
            const EntityTableRow chosen = m_entityModel->getRowEntry(source.row());
            const QString name = instanceNameOf(chosen);
            const QSignalBlocker blocker(selection);
            // An attached row leaves its host the model's selected instance, so the host stays expanded and the
            // row stays listed.
            if (!chosen.childRow) m_entityModel->setSelectedInstanceName(name.toStdString());
            // Setting the selected instance can rebuild the table and move rows, so the source row
            // found above may be stale: the object is found again by kind and instance name and
            // selected at its new row. If the proxy hides that row, nothing is reselected; only
            // the first match is used.
            for (int row = 0; row < m_entityModel->rowCount(); ++row) {
                const EntityTableRow entry = m_entityModel->getRowEntry(row);
                if (entry.kind == chosen.kind && entry.record() && instanceNameOf(entry) == name) {
                    const QModelIndex shown = m_entityProxyModel->mapFromSource(m_entityModel->index(row, 0));
                    if (shown.isValid())
                        selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
                    break;
                }
            }
        }
    }
    // Runs on every branch, so the details pane also follows a cleared selection.
    updateEntityDetails();
}

void MainWindow::onInteractionSelectionChanged() { updateInteractionDetails(); }

// The selection is kept by object (kind and instance name), not by row number: a rebuild moves rows.
void MainWindow::saveTableSelection()
{
    // Everything is reset first, so any early return below leaves kind -1 and
    // restoreTableSelection does nothing.
    m_savedSelectedRow = -1;
    m_savedSelectedColumn = -1;
    m_savedSelection = {};
    const QModelIndexList selected = m_entityTableView->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) return;
    const QModelIndex source = m_entityProxyModel->mapToSource(selected.first());
    if (!source.isValid()) return;
    const EntityTableRow row = m_entityModel->getRowEntry(source.row());
    if (!row.record()) return;
    // Kept for the record only; the restore locates the row again by object and uses just the
    // column.
    m_savedSelectedRow = selected.first().row();
    m_savedSelectedColumn = m_entityTableView->selectionModel()->currentIndex().column();
    m_savedSelection = {static_cast<int>(row.kind), instanceNameOf(row), row.childRow};
}

void MainWindow::restoreTableSelection()
{
    // Copied and then cleared, so a second restore without a new save is a no-op.
    const SavedSelection saved = m_savedSelection;
    // currentIndex() can be invalid and give column -1; qMax keeps index(row, column) valid by
    // falling back to column 0.
    const int column = qMax(0, m_savedSelectedColumn);
    m_savedSelectedRow = -1;
    m_savedSelectedColumn = -1;
    m_savedSelection = {};
    if (saved.kind < 0) return;
    QItemSelectionModel* selection = m_entityTableView->selectionModel();
    // Blocked so that reselecting does not run onEntitySelectionChanged, which would set the
    // selected instance again and could rebuild the table once more.
    const QSignalBlocker blocker(selection);
    for (int row = 0; row < m_entityModel->rowCount(); ++row) {
        const EntityTableRow entry = m_entityModel->getRowEntry(row);
        // All three must match: a host row and a row attached under it can carry the same instance
        // name, and childRow tells them apart.
        if (static_cast<int>(entry.kind) != saved.kind || entry.childRow != saved.childRow || !entry.record() ||
            instanceNameOf(entry) != saved.instanceName)
            continue;
        const QModelIndex shown = m_entityProxyModel->mapFromSource(m_entityModel->index(row, column));
        if (shown.isValid()) {
            selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
        // Only the first matching row is tried; if the filter hides it, the code falls through and
        // clears the selection.
        break;
    }
    // The object is no longer listed (or filtered out): nothing stays selected.
    selection->clear();
    // Forgets the object the details pane follows, so later updates stop refreshing a row that is
    // no longer selected.
    m_shownInstanceName.clear();
}

// ---- Filters ----

void MainWindow::onEntityFilterChanged()
{
    // Re-entry guard; the flag also makes onEntitySelectionChanged ignore the selection clear made
    // below.
    if (m_filterUpdateInProgress) return;
    m_filterUpdateInProgress = true;
    // The flag is reset on this early return too, otherwise every later filter change would be
    // ignored.
    if (!m_entityProxyModel || !m_entityProxyModel->sourceModel()) {
        m_filterUpdateInProgress = false;
        return;
    }
    const QString type = m_objectTypeFilter->currentText();
    const QString name = m_instanceNameFilter->text().trimmed();
    const bool exact = m_exactMatchCheckBox->isChecked();
    // Any exception from the three setters is logged and the flag reset; the selection then stays
    // as it was and no count is queued.
    try {
        m_entityProxyModel->setObjectTypeFilter(type);
        m_entityProxyModel->setInstanceNameFilter(name);
        m_entityProxyModel->setExactMatch(exact);
    } catch (const std::exception& e) {
        logMessage(QString("EXCEPTION in onEntityFilterChanged: %1").arg(e.what()));
        m_filterUpdateInProgress = false;
        return;
    } catch (...) {
        logMessage("UNKNOWN EXCEPTION in onEntityFilterChanged");
        m_filterUpdateInProgress = false;
        return;
    }
    m_entityTableView->selectionModel()->clear();
    // Queued behind the re-filter, which the proxy runs from the event loop.
    queueObjectCount();
    m_filterUpdateInProgress = false;
}

void MainWindow::onInteractionFilterChanged()
{
    // With no proxy the filter is skipped, but the count label is still refreshed.
    if (m_interactionProxyModel)
        m_interactionProxyModel->setInteractionTypeFilter(m_interactionTypeFilter->currentText());
    updateInteractionCount();
}

void MainWindow::queueObjectCount()
{
    // Coalesces: while a count is queued, further calls add nothing, so a burst of row changes in
    // one event-loop turn produces one recount.
    if (m_objectCountQueued) return;
    m_objectCountQueued = true;
    QMetaObject::invokeMethod(this, [this] { updateObjectCount(); }, Qt::QueuedConnection);
}

void MainWindow::updateObjectCount()
{
    // Cleared before the checks, so an early return does not stop later counts from being queued.
    m_objectCountQueued = false;
    if (!m_entityModel || !m_entityProxyModel || !m_objectCountLabel) return;
    // Objects, not rows: the rows attached under the selected host are not counted.
    const int total = m_entityModel->topLevelObjectCount();
    QString text = QString("Simulation Objects: %1").arg(total);
    // A filter counts as set only by a type other than "All Object Types" or a non-empty name; the
    // exact-match box alone never switches to the "shown / total" form.
    if (m_entityProxyModel->objectTypeFilter() != "All Object Types" ||
        !m_entityProxyModel->instanceNameFilter().isEmpty()) {
        // Walks the visible proxy rows and skips the attached rows; e.g. 4 visible rows, one of
        // them attached, out of 10 objects gives "Simulation Objects: 3 / 10".
        int shown = 0;
        for (int row = 0; row < m_entityProxyModel->rowCount(); ++row) {
            const QModelIndex source = m_entityProxyModel->mapToSource(m_entityProxyModel->index(row, 0));
            if (!m_entityModel->getRowEntry(source.row()).childRow) ++shown;
        }
        text = QString("Simulation Objects: %1 / %2").arg(shown).arg(total);
    }
    m_objectCountLabel->setText(text);
    m_statusObjectCountLabel->setText(text);
}

void MainWindow::updateInteractionCount()
{
    if (!m_interactionModel || !m_interactionProxyModel || !m_interactionCountLabel) return;
    // Here every model row counts; with "All" chosen the label shows just that total, otherwise
    // the proxy's row count over it.
    const int total = m_interactionModel->rowCount();
    const QString type = m_interactionTypeFilter->currentText();
    m_interactionCountLabel->setText(
        type == "All" ? QString("Interactions: %1").arg(total)
                      : QString("Interactions: %1 / %2").arg(m_interactionProxyModel->rowCount()).arg(total));
}

void MainWindow::updateInteractionTypeFilter()
{
    if (!m_interactionProxyModel || !m_interactionTypeFilter) return;
    QStringList entries{"All"};
    entries << m_interactionProxyModel->availableInteractionTypes();
    // Rebuilt only when the set of types changed, so the operator's choice stays put.
    if (entries == m_offeredInteractionTypes) return;
    m_offeredInteractionTypes = entries;
    // Remembered before the combo box is emptied, so the choice can be found again in the new
    // list.
    const QString chosen = m_interactionTypeFilter->currentText();
    {
        // Blocked so that clear and addItems do not fire the filter slot with the intermediate
        // texts.
        const QSignalBlocker blocker(m_interactionTypeFilter);
        m_interactionTypeFilter->clear();
        m_interactionTypeFilter->addItems(entries);
        // indexOf gives -1 for a type no longer offered; qMax turns that into 0, the "All" entry.
        // E.g. "Data" vanishes, the box falls back to "All".
        m_interactionTypeFilter->setCurrentIndex(qMax(0, entries.indexOf(chosen)));
    }
    // The signals were blocked, so when the choice changed the filter and count have to be applied
    // by hand.
    if (m_interactionTypeFilter->currentText() != chosen) onInteractionFilterChanged();
}

void MainWindow::resetEntityFilters()
{
    m_objectTypeFilter->setCurrentIndex(0);
    m_instanceNameFilter->clear();
    m_exactMatchCheckBox->setChecked(false);
}

void MainWindow::resetInteractionFilter() { m_interactionTypeFilter->setCurrentIndex(0); }

// ---- Context menu and the attribute history ----

void MainWindow::showEntityContextMenu(const QPoint& position)
{
    // A right click below the last row hits no index and opens no menu.
    const QModelIndex index = m_entityTableView->indexAt(position);
    if (!index.isValid()) return;
    // The selection below may rebuild the table and move every row: the object's name travels on, not its row.
    const QString name = instanceNameOf(m_entityModel->getRowEntry(m_entityProxyModel->mapToSource(index).row()));
    QItemSelectionModel* selection = m_entityTableView->selectionModel();
    // Only an unselected row is selected; this is not blocked, so onEntitySelectionChanged runs
    // and may rebuild the table before the menu opens.
    if (!selection->isRowSelected(index.row(), QModelIndex()))
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QPoint global = m_entityTableView->viewport()->mapToGlobal(position);
    // The 10 ms delay lets the selection's consequences settle before the modal menu runs; with
    // this as context the pending call is dropped if the window is destroyed first.
    QTimer::singleShot(10, this, [this, name, global] { execEntityContextMenu(name, global); });
}

void MainWindow::execEntityContextMenu(const QString& instanceName, const QPoint& globalPosition)
{
    QMenu menu(this);
    QAction* history = menu.addAction("Show Attribute History");
    // exec blocks until the menu closes and returns a null action when it is dismissed, which
    // leaves early here.
    if (menu.exec(globalPosition) != history) return;
    if (!instanceName.isEmpty()) openHistoryFor(instanceName);
}

void MainWindow::showAttributeHistoryForSelected()
{
    // The button path logs why it does nothing, unlike the context menu, which stays silent.
    const QModelIndexList selected = m_entityTableView->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) {
        logMessage("No object selected - please select an object to view its attribute history");
        return;
    }
    const QModelIndex source = m_entityProxyModel->mapToSource(selected.first());
    if (!source.isValid()) {
        logMessage("Error: Could not map selection to source model.");
        return;
    }
    const QString name = instanceNameOf(m_entityModel->getRowEntry(source.row()));
    if (name.isEmpty()) {
        logMessage("Unable to determine instance name for selected object");
        return;
    }
    openHistoryFor(name);
    logMessage(QString("Switched to Attribute History for object: %1").arg(name));
}

void MainWindow::showObjectDetailsFromHistory(QString objectType, QString instanceName)
{
    const std::string name = instanceName.toStdString();
    EntityTableRow row;
    bool found = false;
    // Dispatched on the history's object-type string; an unknown type leaves found false and falls
    // through to the "not found" text.
    if (objectType == "Entity") found = findTopLevel(m_federate->getEntities(), name, row);
    else if (objectType == "WfdExtendedAttributes")
        found = findInStore(m_federate->getWfdExtendedAttributes(), name, row);
    else if (objectType == "MimicObject") found = findInStore(m_federate->getMimicObjects(), name, row);
    else if (objectType == "RadioTransmitter") found = findInStore(m_federate->getRadioTransmitters(), name, row);
    else if (objectType == "RadioReceiver") found = findInStore(m_federate->getRadioReceivers(), name, row);
    else if (objectType == "EnvironmentProcess") found = findTopLevel(m_federate->getEnvironmentProcesses(), name, row);
    else if (objectType == "Aggregate") found = findTopLevel(m_federate->getAggregates(), name, row);
    else if (objectType == "LandSurface") found = findTopLevel(m_federate->getLandSurfaces(), name, row);
    else if (objectType == "WaterSurface") found = findTopLevel(m_federate->getWaterSurfaces(), name, row);
    else if (objectType == "TroposphereLayer") found = findTopLevel(m_federate->getTroposphereLayers(), name, row);
    else if (objectType == "SubsurfaceLayer") found = findTopLevel(m_federate->getSubsurfaceLayers(), name, row);
    else if (objectType == "SensorFieldOfView") found = findInStore(m_federate->getSensorFieldsOfView(), name, row);
    else if (objectType == "SearchLight") found = findInStore(m_federate->getSearchLights(), name, row);
    else if (objectType == "LaserLight") found = findInStore(m_federate->getLaserLights(), name, row);

    // Null both when nothing was found and when rowDetails returns a null string; an empty but
    // non-null result is shown as an empty pane.
    const QString text = found ? DetailsPane::rowDetails(row, &m_federate->getEnumerationMapping()) : QString();
    if (text.isNull()) {
        m_detailsText->setPlainText(QString("Object not found: %1 (%2)\n\nThe object may have been removed from the "
                                            "federation or is not currently available.")
                                        .arg(instanceName, objectType));
        qDebug() << "MainWindow: Object not found in history lookup:" << objectType << instanceName;
        return;
    }
    m_detailsText->setPlainText(text);
}

// ---- Clear buttons ----

void MainWindow::clearEntityList()
{
    m_entityModel->clearAllObjects();
    logMessage("Simulation object list cleared");
}

void MainWindow::clearRemovedEntities()
{
    m_entityModel->clearRemovedObjects();
    logMessage("Removed simulation objects cleared");
}

void MainWindow::clearInteractions()
{
    m_interactionModel->clear();
    updateStatusBar();
}

void MainWindow::clearNetworkStats()
{
    m_networkStatsModel->reset();
    logMessage("Network statistics cleared");
}

// ---- Exports ----

QString MainWindow::askSaveFileName(const QString& title, const QString& proposedName, const QString& filter)
{
    // With a prompter set no dialog opens, so tests can give a path or an empty string for a
    // cancel.
    if (m_saveFilePrompter) return m_saveFilePrompter(title, proposedName, filter);
    return QFileDialog::getSaveFileName(this, title, proposedName, filter);
}

void MainWindow::exportLogToFile()
{
    // The proposed file name carries the current date and time down to the second, so repeated
    // exports do not clash.
    const QString path = askSaveFileName(
        "Export Event Log",
        QString("zex_triad_hla_vigil_event_log_%1.txt").arg(QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss")),
        "Text Files (*.txt);;All Files (*)");
    if (path.isEmpty()) return;
    // Written first so that lines still waiting for the 150 ms write also land in the export.
    flushEventLog();
    // A title, the generation time and a 40-character rule of '=' come before the log text.
    const QString text = QString("ZEX TRIAD HLA Vigil Event Log\nGenerated: %1\n%2\n\n")
                             .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), QString(40, '=')) +
                         m_eventLog->toPlainText();
    QString error;
    // On failure the error text and the path are shown and no success box follows.
    if (!csv::writeFile(path, text, &error)) {
        QMessageBox::warning(this, "Export Error", QString("%1\nFile: %2").arg(error, path));
        return;
    }
    QMessageBox::information(this, "Export Complete", QString("Event log exported successfully to:\n%1").arg(path));
}

void MainWindow::exportNetworkStatsToCsv()
{
    const QString path = askSaveFileName("Export Network Statistics", "network_stats.csv", "CSV Files (*.csv)");
    if (path.isEmpty()) return;
    QString error;
    // The model writes the file; success is only logged, whereas the event-log export shows a box.
    if (!m_networkStatsModel->exportToCsv(path, &error)) {
        QMessageBox::warning(this, "Export Error", QString("%1\nFile: %2").arg(error, path));
        return;
    }
    logMessage(QString("Network statistics exported to %1").arg(path));
}

void MainWindow::openHistoryFor(const QString& instanceName)
{
    // Filters first: set while the tab is hidden they cost nothing, and showing the tab rebuilds it once.
    m_historyViewer->setInstanceFilter(instanceName);
    // Exact matching keeps a name such as "tank1" from also listing "tank10".
    m_historyViewer->setExactMatch(true);
    m_tabWidget->setCurrentIndex(kHistoryTab);
}

void MainWindow::exportAttributeHistoryToCsv()
{
    // The button checks for a missing viewer; openHistoryFor does not.
    if (!m_historyViewer) {
        QMessageBox::information(this, "Export Attribute History", "Attribute History viewer is not available.");
        return;
    }
    m_historyViewer->exportHistory();
}
