// The window's reactions to the federate's traffic: log lines, interaction rows, traffic estimates for the
// network statistics, and the details pane kept current for the selected object.
#include "ui/MainWindow.h"

#include "federate/HlaEvolvedFederate.h"
#include "interactions/InteractionData.h"
#include "interactions/RadioSignalData.h"
#include "models/EntityFilterProxyModel.h"
#include "models/EntityTableModel.h"
#include "models/InteractionTableModel.h"
#include "models/NetworkStatsModel.h"
#include "records/RecordFrame.h"
#include "ui/DetailsPane.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

namespace {

// Index of the interactions tab in m_tabWidget; each refresh path compares currentIndex() with it
// before letting interaction details overwrite the shared text pane.
constexpr int kInteractionsTab = 1;
// userProtocolId that makes onApplicationSpecificRadioSignalReceived append a suffix to its log
// line; it does not change the row or the byte estimate.
constexpr std::uint32_t kWarfieldProtocol = 11050;

// Passes the explicit length, so the conversion covers the whole std::string, including any
// embedded zero bytes, instead of stopping at the first one.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

// Substring match in table order, and the first hit wins: "NETN_Platform" contains "Platform"
// before "NETN_" is tried, so it gets 600, not 700. The match is case-sensitive, so "platform"
// falls through to the 500 default.
std::uint32_t MainWindow::estimatedObjectUpdateSize(const QString& className)
{
    // The order of the entries is part of the result, because overlapping class names take the
    // earliest matching entry.
    static const std::pair<const char*, std::uint32_t> sizes[] = {
        {"Platform", 600},    {"Lifeform", 400},           {"Munition", 300},   {"NETN_", 700},
        {"EnvironmentProcess", 600}, {"LandSurface", 550}, {"WaterSurface", 650},
    };
    for (const auto& [part, bytes] : sizes)
        if (className.contains(QLatin1String(part), Qt::CaseSensitive)) return bytes;
    return 500;
}

// The estimate is 100 bytes, plus 8 per fixed datum, plus 8 per variable datum and its value size
// rounded up to a multiple of 8. With 2 fixed datums and one 5-byte value: 100 + 16 + 8 + 8 = 132.
// The sum is built in 64 bits and clamped to UINT32_MAX.
std::uint32_t MainWindow::estimatedDataInteractionSize(const DataInteractionData& data)
{
    std::uint64_t bytes = 100 + 8 * static_cast<std::uint64_t>(data.fixedDatums.size());
    for (const VariableDatum& datum : data.variableDatums) bytes += 8 + (datum.datumValue.size() + 7) / 8 * 8;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX));
}

// Discovery reaches the window through two slots: this one only logs, while
// onEntityDiscoveredWithClass only counts the instance for the class in the network statistics.
void MainWindow::onEntityDiscovered(QString instanceName)
{
    logMessage(QString("Simulation object discovered: %1").arg(instanceName));
}

void MainWindow::onEntityDiscoveredWithClass(QString, QString className)
{
    m_networkStatsModel->recordInstanceDiscovered(className);
}

// Every object update is charged to its class at the name-based estimate, whether or not the
// object is shown.
void MainWindow::onEntityUpdatedWithClass(QString instanceName, QString className)
{
    m_networkStatsModel->recordObjectUpdate(className, estimatedObjectUpdateSize(className));
    continuousRefresh(instanceName);
}

void MainWindow::onEntityRemoved(QString instanceName)
{
    logMessage(QString("Simulation object removed: %1").arg(instanceName));
}

void MainWindow::onAggregateDiscovered(QString instanceName)
{
    logMessage(QString("Aggregate discovered: %1").arg(instanceName));
}

void MainWindow::onAggregateRemoved(QString instanceName)
{
    logMessage(QString("Aggregate removed: %1").arg(instanceName));
}

// These updates only refresh the pane; they add nothing to the network statistics.
void MainWindow::onAggregateUpdated(QString instanceName) { continuousRefresh(instanceName); }
void MainWindow::onSensorFieldOfViewUpdated(QString instanceName) { continuousRefresh(instanceName); }
void MainWindow::onSearchLightUpdated(QString instanceName) { continuousRefresh(instanceName); }
void MainWindow::onLaserLightUpdated(QString instanceName) { continuousRefresh(instanceName); }
void MainWindow::onRadioTransmitterUpdated(QString instanceName) { continuousRefresh(instanceName); }

// Runs only when continuous refresh is on and the updated instance is the one whose details are
// currently shown. Updates for every other instance are ignored.
void MainWindow::continuousRefresh(const QString& instanceName)
{
    if (!m_continuousRefresh || !isObjectSelected(instanceName)) return;
    // A filter change clears the selection but not the pane: its text stays until another object is selected.
    if (!m_entityTableView->selectionModel()->selectedRows(0).isEmpty()) updateEntityDetails();
    // Entity and interaction details share m_detailsText, so on the interactions tab this second
    // write replaces the entity text.
    if (m_tabWidget->currentIndex() == kInteractionsTab) updateInteractionDetails();
}

// The log line is written only when the interaction model exists and the line is non-empty. The
// statistics are still recorded when there is no model.
void MainWindow::addInteractionRow(const std::shared_ptr<InteractionData>& interaction, const QString& logLine,
                                   const QString& className, std::uint32_t bytes)
{
    // The count and the type list follow the model's own signals.
    if (m_interactionModel) {
        m_interactionModel->addInteraction(interaction);
        if (!logLine.isEmpty()) logMessage(logLine);
    }
    if (m_networkStatsModel) m_networkStatsModel->recordInteraction(className, bytes);
}

// The byte counts passed by these handlers are fixed per-type estimates. Only
// ApplicationSpecificRadioSignal and Data scale with their payload.
void MainWindow::onWeaponFireReceived(std::shared_ptr<WeaponFireData> weaponFire)
{
    addInteractionRow(weaponFire,
                      QString("WeaponFire interaction received from entity %1")
                          .arg(fromUtf8(weaponFire->firingObjectIdentifier)),
                      "WeaponFire", 100);
}

void MainWindow::onMunitionDetonationReceived(std::shared_ptr<MunitionDetonationData> munitionDetonation)
{
    addInteractionRow(munitionDetonation,
                      QString("MunitionDetonation interaction received from entity %1")
                          .arg(fromUtf8(munitionDetonation->firingObjectIdentifier)),
                      "MunitionDetonation", 120);
}

void MainWindow::onEncodedAudioRadioSignalReceived(std::shared_ptr<EncodedAudioRadioSignalData> radioSignal)
{
    addInteractionRow(radioSignal, "EncodedAudioRadioSignal interaction received", "EncodedAudioRadioSignal", 1000);
}

void MainWindow::onRawBinaryRadioSignalReceived(std::shared_ptr<RawBinaryRadioSignalData> radioSignal)
{
    addInteractionRow(radioSignal,
                      QString("RawBinaryRadioSignal interaction received from radio %1")
                          .arg(fromUtf8(radioSignal->hostRadioIndex)),
                      "RawBinaryRadioSignal", 500);
}

void MainWindow::onDatabaseIndexRadioSignalReceived(std::shared_ptr<DatabaseIndexRadioSignalData> radioSignal)
{
    addInteractionRow(radioSignal,
                      QString("DatabaseIndexRadioSignal interaction received from radio %1")
                          .arg(fromUtf8(radioSignal->hostRadioIndex)),
                      "DatabaseIndexRadioSignal", 150);
}

void MainWindow::onApplicationSpecificRadioSignalReceived(
    std::shared_ptr<ApplicationSpecificRadioSignalData> radioSignal)
{
    QString line = QString("ApplicationSpecificRadioSignal interaction received from radio %1")
                       .arg(fromUtf8(radioSignal->hostRadioIndex));
    if (radioSignal->userProtocolId == kWarfieldProtocol) line += " (Warfield Signal)";
    // The estimate is 200 bytes plus the signal data size, built in 64 bits so the clamp to
    // UINT32_MAX below cannot wrap.
    const std::uint64_t bytes = 200 + static_cast<std::uint64_t>(radioSignal->signalData.size());
    addInteractionRow(radioSignal, line, "ApplicationSpecificRadioSignal",
                      static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX)));
}

void MainWindow::onDataInteractionReceived(std::shared_ptr<DataInteractionData> dataInteraction)
{
    // An empty line means Data interactions add a row and statistics but never write to the log.
    addInteractionRow(dataInteraction, QString(), "Data", estimatedDataInteractionSize(*dataInteraction));
}

void MainWindow::updateNetworkStatsDisplay()
{
    // The model repaints its own cells every second; the label follows the class count.
    if (m_networkStatsModel && m_networkStatsLabel)
        m_networkStatsLabel->setText(QString("Network Stats: %1 classes").arg(m_networkStatsModel->rowCount()));
}

// Unlike continuousRefresh, this refresh runs regardless of the checkbox and regardless of which
// instance changed.
void MainWindow::refreshDetails()
{
    updateEntityDetails();
    if (m_tabWidget->currentIndex() == kInteractionsTab) updateInteractionDetails();
}

void MainWindow::toggleContinuousRefresh()
{
    // The flag mirrors the checkbox. Turning it on refreshes at once, so the pane does not wait
    // for the next update of the shown object.
    m_continuousRefresh = m_continuousRefreshCheckBox->isChecked();
    if (m_continuousRefresh) {
        logMessage("Continuous refresh enabled - details will update automatically when selected entity changes");
        updateEntityDetails();
        if (m_tabWidget->currentIndex() == kInteractionsTab) updateInteractionDetails();
    } else {
        logMessage("Continuous refresh disabled");
    }
}

// ---- Details pane ----

QString MainWindow::formatObjectDetails(const EntityTableRow& row) const
{
    return DetailsPane::formatObjectDetails(row, &m_federate->getEnumerationMapping());
}

bool MainWindow::isObjectSelected(const QString& instanceName) const
{
    // An empty shown name never matches, so when nothing is shown no update triggers a refresh.
    return !m_shownInstanceName.isEmpty() && m_shownInstanceName == instanceName;
}

void MainWindow::updateEntityDetails()
{
    // Every failure path below clears m_shownInstanceName, which stops continuous refresh until a
    // row is successfully shown again.
    const QModelIndexList selected = m_entityTableView->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) {
        m_shownInstanceName.clear();
        m_detailsText->clear();
        m_detailsText->setPlaceholderText("Select a simulation object to view detailed information...");
        return;
    }
    // The selection is in proxy (filtered) row numbers, so the first selected row is mapped back
    // to the source model before the row data is read.
    const QModelIndex source = m_entityProxyModel->mapToSource(m_entityProxyModel->index(selected.first().row(), 0));
    if (!source.isValid()) {
        m_shownInstanceName.clear();
        m_detailsText->setPlainText("Error: Could not map selection to source model.");
        return;
    }
    const EntityTableRow row = m_entityModel->getRowEntry(source.row());
    const QString text = DetailsPane::rowDetails(row, &m_federate->getEnumerationMapping());
    if (text.isNull()) {
        m_shownInstanceName.clear();
        m_detailsText->setPlaceholderText("Error: Could not retrieve entity data.");
        return;
    }
    const RecordFrame* record = row.record();
    // A row without a record leaves the shown name empty, so its text is displayed but never
    // refreshed automatically.
    m_shownInstanceName = record ? QString::fromStdString(record->instanceName) : QString();
    m_detailsText->setPlainText(text);
}

void MainWindow::updateInteractionDetails()
{
    QItemSelectionModel* selection = m_interactionTableView->selectionModel();
    // A missing selection model is treated like an empty selection.
    const QModelIndexList selected = selection ? selection->selectedRows(0) : QModelIndexList();
    if (selected.isEmpty()) {
        m_detailsText->setPlainText("Select an interaction to view detailed information...");
        return;
    }
    const QModelIndex source =
        m_interactionProxyModel->mapToSource(m_interactionProxyModel->index(selected.first().row(), 0));
    const std::shared_ptr<InteractionData> interaction =
        source.isValid() ? m_interactionModel->getInteraction(source.row()) : nullptr;
    if (!interaction) {
        m_detailsText->setPlainText("No interaction data available.");
        return;
    }
    m_detailsText->setPlainText(fromUtf8(interaction->toDetailedString()));
}
