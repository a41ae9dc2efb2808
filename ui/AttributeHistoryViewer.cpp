/*
 * A widget that shows the attribute-change history of a connected HlaFederate in a table, with
 * filters, manual and timed refresh, clearing and CSV export. The filter controls, the refresh
 * button, the one-second timer and the show event all lead to updateHistoryTable. That method
 * collects at most kMaxShownRows rows, hands them to AttributeHistoryModel, selects the row the
 * operator had picked again and rewrites the status line. m_federate is the shared state: while it
 * is null, refresh, clear and export do nothing but report it. Choosing a row emits
 * objectSelectionRequested, except while m_restoringSelection is set. Message boxes and the save
 * dialog can be replaced by the m_messagePrompter and m_saveFilePrompter callbacks.
 */
#include "ui/AttributeHistoryViewer.h"

#include "federate/HlaFederate.h"
#include "models/AttributeHistoryModel.h"
#include "models/CsvWriter.h"
#include "records/AggregateData.h"
#include "records/Clock.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Index 0 of the two filter combos; clearFilters and setInstanceFilter go back to index 0 to
// select these.
const char* const kAllObjectTypes = "All Object Types";
const char* const kAllAttributes = "All Attributes";

// Uses the view's explicit size, since a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Clears the histories of a store's records, walking a copy of the store.
template <typename Store>
void clearStore(const Store& store) {
    const Store copy = store;
    // Entries whose record pointer is null are skipped.
    for (const auto& entry : copy)
        if (entry.second) entry.second->clearHistory();
}

}  // namespace

// The timer is created stopped even though auto-refresh starts checked; only setFederate or
// toggleAutoRefresh start it, and both need a federate.
AttributeHistoryViewer::AttributeHistoryViewer(QWidget* parent) : QWidget(parent) {
    setupUi();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(1000);
    connect(m_refreshTimer, &QTimer::timeout, this, &AttributeHistoryViewer::autoRefreshTimer);
}

AttributeHistoryViewer::~AttributeHistoryViewer() = default;

// Every widget is parented to this viewer or its filter group, and laid out top to bottom: button
// row, filter group, table.
void AttributeHistoryViewer::setupUi() {
    m_mainLayout = new QVBoxLayout(this);

    m_topLayout = new QHBoxLayout;
    m_refreshButton = new QPushButton("Refresh History", this);
    m_refreshButton->setToolTip("Manually refresh the attribute history table");
    m_clearButton = new QPushButton("Clear All History", this);
    m_clearButton->setToolTip("Clear all stored attribute history data");
    m_exportButton = new QPushButton("Export to CSV", this);
    m_exportButton->setToolTip("Export history data to CSV file");
    m_autoRefreshCheckBox = new QCheckBox("Auto-refresh", this);
    m_autoRefreshCheckBox->setToolTip("Automatically refresh history every second");
    m_autoRefreshCheckBox->setChecked(true);
    m_statusLabel = new QLabel("History entries: 0", this);
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setObjectName("historyStatusLabel");
    m_topLayout->addWidget(m_refreshButton);
    m_topLayout->addWidget(m_clearButton);
    m_topLayout->addWidget(m_exportButton);
    m_topLayout->addStretch();
    m_topLayout->addWidget(m_autoRefreshCheckBox);
    m_topLayout->addWidget(m_statusLabel);

    m_filterGroup = new QGroupBox("Filters", this);
    m_filterLayout = new QHBoxLayout(m_filterGroup);
    m_objectTypeFilter = new QComboBox(m_filterGroup);
    m_objectTypeFilter->addItems({kAllObjectTypes, "Entity", "WfdExtendedAttributes", "MimicObject",
                                  "EnvironmentProcess", "Aggregate", "LandSurface", "WaterSurface", "TroposphereLayer",
                                  "SubsurfaceLayer"});
    m_objectTypeFilter->setToolTip("Filter by HLA object type");
    m_instanceFilter = new QLineEdit(m_filterGroup);
    m_instanceFilter->setPlaceholderText("Instance Name...");
    m_instanceFilter->setToolTip("Filter by instance name");
    m_exactMatchCheckBox = new QCheckBox("Exact Match", m_filterGroup);
    m_exactMatchCheckBox->setToolTip("When checked, instance name must match exactly");
    m_attributeFilter = new QComboBox(m_filterGroup);
    m_attributeFilter->setEditable(true);
    m_attributeFilter->addItem(kAllAttributes);
    m_attributeFilter->setToolTip("Filter by attribute name");
    m_valueFilter = new QLineEdit(m_filterGroup);
    m_valueFilter->setPlaceholderText("Value contains...");
    m_valueFilter->setToolTip("Filter by old or new value content");
    m_clearFiltersButton = new QPushButton("Clear Filters", m_filterGroup);
    m_clearFiltersButton->setToolTip("Reset all filters to show all history");
    m_filterLayout->addWidget(new QLabel("Object Type:", m_filterGroup));
    m_filterLayout->addWidget(m_objectTypeFilter);
    m_filterLayout->addWidget(new QLabel("Instance:", m_filterGroup));
    m_filterLayout->addWidget(m_instanceFilter);
    m_filterLayout->addWidget(m_exactMatchCheckBox);
    m_filterLayout->addWidget(new QLabel("Attribute:", m_filterGroup));
    m_filterLayout->addWidget(m_attributeFilter);
    m_filterLayout->addWidget(new QLabel("Value:", m_filterGroup));
    m_filterLayout->addWidget(m_valueFilter);
    m_filterLayout->addWidget(m_clearFiltersButton);

    m_model = new AttributeHistoryModel(this);
    m_historyTable = new QTableView(this);
    m_historyTable->setModel(m_model);
    m_historyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_historyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting stays off, so rows keep the order the model is given, and a selection is found again
    // by content rather than by position.
    m_historyTable->setSortingEnabled(false);
    m_historyTable->setAlternatingRowColors(false);
    m_historyTable->horizontalHeader()->setStretchLastSection(true);
    // Starting widths for the first five columns, kept until the first data arrives and
    // updateHistoryTable fits the columns to their contents once.
    const int widths[] = {100, 120, 150, 150, 200};
    for (int column = 0; column < 5; ++column) m_historyTable->setColumnWidth(column, widths[column]);

    m_mainLayout->addLayout(m_topLayout);
    m_mainLayout->addWidget(m_filterGroup);
    m_mainLayout->addWidget(m_historyTable);

    connect(m_refreshButton, &QPushButton::clicked, this, &AttributeHistoryViewer::refreshHistory);
    connect(m_clearButton, &QPushButton::clicked, this, &AttributeHistoryViewer::clearHistory);
    connect(m_exportButton, &QPushButton::clicked, this, &AttributeHistoryViewer::exportHistory);
    connect(m_autoRefreshCheckBox, &QCheckBox::toggled, this, &AttributeHistoryViewer::toggleAutoRefresh);
    // QOverload picks the int form of currentIndexChanged. Every filter control is wired to
    // onFilterChanged, so each keystroke in a filter field rebuilds the table.
    connect(m_objectTypeFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeHistoryViewer::onFilterChanged);
    connect(m_instanceFilter, &QLineEdit::textChanged, this, &AttributeHistoryViewer::onFilterChanged);
    connect(m_exactMatchCheckBox, &QCheckBox::toggled, this, &AttributeHistoryViewer::onFilterChanged);
    // The attribute combo is editable, so currentTextChanged also fires while the operator types a
    // name that is not in the list.
    connect(m_attributeFilter, &QComboBox::currentTextChanged, this, &AttributeHistoryViewer::onFilterChanged);
    connect(m_valueFilter, &QLineEdit::textChanged, this, &AttributeHistoryViewer::onFilterChanged);
    connect(m_clearFiltersButton, &QPushButton::clicked, this, &AttributeHistoryViewer::clearFilters);
    connect(m_historyTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AttributeHistoryViewer::onHistoryItemSelected);

    // Only widgets that exist at this point get the 9-point font.
    const QFont font(QApplication::font().family(), 9);
    for (QWidget* control : findChildren<QWidget*>()) control->setFont(font);
}

// Never fills the table itself; the first rows come from the show event or the timer. With a null
// federate the timer stops whatever the checkbox says.
void AttributeHistoryViewer::setFederate(HlaFederate* federate) {
    m_federate = federate;
    if (!federate) {
        m_refreshTimer->stop();
        m_model->clear();
        m_statusLabel->setText("History entries: 0 (No federation connected)");
        return;
    }
    m_statusLabel->setText("History entries: 0 (Federation connected - waiting for data)");
    if (m_autoRefreshCheckBox->isChecked()) m_refreshTimer->start();
}

// Blocking both signals turns two changes into one rebuild. The object type goes back to "All
// Object Types", so the instance is found whatever its type. The exact-match box is left as it is.
void AttributeHistoryViewer::setInstanceFilter(const QString& instanceName) {
    {
        const QSignalBlocker edit(m_instanceFilter);
        const QSignalBlocker type(m_objectTypeFilter);
        m_instanceFilter->setText(instanceName);
        m_objectTypeFilter->setCurrentIndex(0);
    }
    onFilterChanged();
}

// This goes through toggled, so a change of state rebuilds the table; setting the state it already
// has does nothing.
void AttributeHistoryViewer::setExactMatch(bool exact) {
    m_exactMatchCheckBox->setChecked(exact);
}

// The five blockers make the whole reset cost one rebuild instead of up to five.
void AttributeHistoryViewer::clearFilters() {
    {
        const QSignalBlocker type(m_objectTypeFilter);
        const QSignalBlocker instance(m_instanceFilter);
        const QSignalBlocker exact(m_exactMatchCheckBox);
        const QSignalBlocker attribute(m_attributeFilter);
        const QSignalBlocker value(m_valueFilter);
        m_objectTypeFilter->setCurrentIndex(0);
        m_instanceFilter->clear();
        m_exactMatchCheckBox->setChecked(false);
        m_attributeFilter->setCurrentIndex(0);
        // setCurrentIndex(0) changes nothing when index 0 is already current but the operator has
        // typed other text, so the edit text is reset as well.
        m_attributeFilter->setEditText(kAllAttributes);
        m_valueFilter->clear();
    }
    onFilterChanged();
}

// updateHistoryTable also returns early while the viewer is hidden.
void AttributeHistoryViewer::refreshHistory() {
    if (m_federate) updateHistoryTable();
}

void AttributeHistoryViewer::autoRefreshTimer() {
    // The timer keeps running while another tab is shown, but only a shown table is worth rebuilding.
    if (isVisible()) refreshHistory();
}

// Switching on without a federate leaves the timer stopped; setFederate starts it later if the box
// is still checked.
void AttributeHistoryViewer::toggleAutoRefresh(bool enabled) {
    if (enabled && m_federate)
        m_refreshTimer->start();
    else
        m_refreshTimer->stop();
}

void AttributeHistoryViewer::onFilterChanged() {
    updateHistoryTable();
}

// Updates are skipped while the viewer is hidden, so showing it catches up straight away.
void AttributeHistoryViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_federate) updateHistoryTable();
}

// Only the instance and value texts are trimmed. The combo texts pass as displayed, including the
// "All ..." entries.
HistoryFilter AttributeHistoryViewer::currentFilter() const {
    HistoryFilter filter;
    filter.objectType = m_objectTypeFilter->currentText();
    filter.instanceName = m_instanceFilter->text().trimmed();
    filter.exactMatch = m_exactMatchCheckBox->isChecked();
    filter.attribute = m_attributeFilter->currentText();
    filter.value = m_valueFilter->text().trimmed();
    return filter;
}

void AttributeHistoryViewer::updateHistoryTable() {
    if (!m_federate) {
        m_model->clear();
        m_statusLabel->setText("History entries: 0 (No federation connected)");
        return;
    }
    // A hidden table is not rebuilt; showEvent rebuilds it when the tab comes back.
    if (!isVisible()) return;

    // The picked row is found again by what it shows, since new entries move it down.
    std::optional<HistoryRow> picked;
    // Single selection mode means at most one row. It is copied by value because setRows replaces
    // the rows the model holds.
    const QModelIndexList selected = m_historyTable->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        if (const HistoryRow* row = m_model->row(selected.first().row())) picked = *row;

    std::vector<HistoryRow> rows;
    // Fills rows with at most kMaxShownRows matching entries and returns the total and matched
    // counts used by showCounts.
    const HistoryCounts counts = collectHistoryRows(*m_federate, currentFilter(), kMaxShownRows, rows);
    // Taken before the move, after which rows must not be read.
    const std::size_t shown = rows.size();
    m_model->setRows(std::move(rows));
    // Once, when the first rows show: later the operator's widths stay, and a rebuild measures nothing.
    if (!m_columnsSized && m_model->rowCount() > 0) {
        m_historyTable->resizeColumnsToContents();
        m_columnsSized = true;
    }

    // When the picked row is no longer among the rows (filtered out or cleared), findRow gives a
    // negative index and nothing is selected by this code.
    if (picked) {
        const int row = m_model->findRow(*picked);
        if (row >= 0) {
            // select emits selectionChanged; the flag makes onHistoryItemSelected ignore it, so a
            // refresh never sends a new object-selection request.
            m_restoringSelection = true;
            m_historyTable->selectionModel()->select(m_model->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_restoringSelection = false;
        }
    }
    showCounts(counts, shown);
}

// Picks one of four texts. Example: total 500, matched 120, shown 100 gives "History entries: 500
// (showing the newest 100 of 120 after filters)". Total 40, matched 10, shown 10 gives "(showing
// 10 after filters)". Total 5000, matched 5000, shown 1000 gives "(showing the newest 1000)". When
// shown equals total, only the count appears.
void AttributeHistoryViewer::showCounts(const HistoryCounts& counts, std::size_t shown) {
    const QString total = QString::number(counts.total);
    QString text;
    if (shown == counts.total)
        text = QString("History entries: %1").arg(total);
    else if (shown == counts.matched)
        text = QString("History entries: %1 (showing %2 after filters)").arg(total, QString::number(shown));
    else if (counts.matched == counts.total)
        text = QString("History entries: %1 (showing the newest %2)").arg(total, QString::number(shown));
    else
        text = QString("History entries: %1 (showing the newest %2 of %3 after filters)")
                   .arg(total, QString::number(shown), QString::number(counts.matched));
    m_statusLabel->setText(text);
}

void AttributeHistoryViewer::onHistoryItemSelected() {
    // Ignores the selection this viewer sets itself, an empty selection, and an index the model
    // has no row for.
    if (m_restoringSelection) return;
    const QModelIndexList selected = m_historyTable->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    const HistoryRow* row = m_model->row(selected.first().row());
    if (!row) return;
    // Sends the kind as a name together with the instance name.
    emit objectSelectionRequested(historyKindName(row->kind), QString::fromStdString(row->instanceName));
}

QMessageBox::StandardButton AttributeHistoryViewer::ask(QMessageBox::Icon icon, const QString& title,
                                                        const QString& text, QMessageBox::StandardButtons buttons) {
    // When set, the callback replaces the modal box completely and its answer is returned as it
    // is.
    if (m_messagePrompter) return m_messagePrompter(icon, title, text, buttons);
    QMessageBox box(icon, title, text, buttons, this);
    // Plain text, so error messages and file paths are never read as rich text.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AttributeHistoryViewer::clearHistory() {
    if (!m_federate) {
        ask(QMessageBox::Information, "Clear History", "No federation connected.");
        return;
    }
    // Any answer but Yes returns without clearing, including closing the box.
    if (ask(QMessageBox::Question, "Clear History",
            "Are you sure you want to clear all attribute history?\nThis cannot be undone.",
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Clears the histories of fourteen stores one after another. An exception stops the rest and
    // is shown as a warning.
    try {
        clearStore(m_federate->getEntities());
        clearStore(m_federate->getWfdExtendedAttributes());
        clearStore(m_federate->getMimicObjects());
        clearStore(m_federate->getRadioTransmitters());
        clearStore(m_federate->getRadioReceivers());
        clearStore(m_federate->getEnvironmentProcesses());
        clearStore(m_federate->getAggregates());
        clearStore(m_federate->getLandSurfaces());
        clearStore(m_federate->getWaterSurfaces());
        clearStore(m_federate->getTroposphereLayers());
        clearStore(m_federate->getSubsurfaceLayers());
        clearStore(m_federate->getSensorFieldsOfView());
        clearStore(m_federate->getSearchLights());
        clearStore(m_federate->getLaserLights());
        // Inside the try, so the table is refreshed only after every store has been cleared.
        updateHistoryTable();
    } catch (const std::exception& e) {
        ask(QMessageBox::Warning, "Clear History Error", QString("Error clearing history: %1").arg(e.what()));
    } catch (...) {
        ask(QMessageBox::Warning, "Clear History Error", "Unknown error occurred while clearing history");
    }
}

void AttributeHistoryViewer::exportHistory() {
    if (!m_federate) {
        ask(QMessageBox::Information, "Export History", "No federation connected.");
        return;
    }
    const QString title = "Export Attribute History";
    // Proposes a file name stamped with the local time in the form yyyyMMdd_hhmmss.
    const QString proposed =
        QString("attribute_history_%1.csv").arg(QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss"));
    const QString filter = "CSV Files (*.csv)";
    const QString path = m_saveFilePrompter ? m_saveFilePrompter(title, proposed, filter)
                                            : QFileDialog::getSaveFileName(this, title, proposed, filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;

    // Every entry, whatever the filters and the table's limit show.
    QString text = csv::line({"Timestamp", "Object Type", "Instance Name", "Attribute Name", "Old Value", "New Value"});
    std::size_t written = 0;
    // An empty HistoryFilter and the largest size_t as the limit visit every entry. written counts
    // data lines only, not the header.
    visitHistory(*m_federate, HistoryFilter{}, std::numeric_limits<std::size_t>::max(), [&](const HistoryRowView& row) {
        // The time is written as time of day only, and the object type in its short class name.
        text += csv::line({QString::fromLatin1(timeOfDayText(row.time).c_str()), shortClassName(row.objectTypeName),
                           QString::fromStdString(*row.instanceName), fromView(row.attributeName),
                           fromView(row.oldValue), fromView(row.newValue)});
        ++written;
    });
    QString error;
    // The whole CSV is built in memory and written once. On failure, the writer's error and the
    // path are shown and no completion message follows.
    if (!csv::writeFile(path, text, &error)) {
        ask(QMessageBox::Warning, "Export Error", QString("%1\nFile: %2").arg(error, path));
        return;
    }
    ask(QMessageBox::Information, "Export Complete",
        QString("Attribute history exported successfully to:\n%1\n\nRows exported: %2")
            .arg(path, QString::number(written)));
}
