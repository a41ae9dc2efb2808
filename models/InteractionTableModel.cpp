/*
 * Keeps received interaction records as shared pointers in a vector, each new one inserted at row
 * 0, and shows them in four columns: class name, an event or radio identifier, a one-line content
 * summary and the timestamp. Each column's text comes from helpers that pick the record's kind by
 * class name plus a checked cast. A per-class row count is updated on every insertion, trim and
 * clear, so interactionTypes stays current and interactionTypesChanged fires only when a class
 * appears or its last row leaves. Rows past m_maxRows are dropped after each insertion and on a
 * 30-second timer, and sort reorders rows in place, moving persistent indexes with them.
 */
#include "models/InteractionTableModel.h"

#include "interactions/InteractionData.h"
#include "interactions/InteractionNames.h"
#include "interactions/InteractionTexts.h"
#include "interactions/RadioSignalData.h"
#include "interactions/WfdMessages.h"
#include "models/ColorConfiguration.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int kColumns = 4;
// First-datum id of Data interactions whose value contentText tries to decode as a Deliver Object
// message.
constexpr std::uint32_t kWfdDeliverObjectDatum = 260027;
// User protocol id whose application-specific signal data contentText tries to decode with
// decodeWfdSignalData.
constexpr std::uint32_t kWarfieldProtocol = 11050;

// Gives the record as Record only when its class name equals className and its dynamic type is
// Record; otherwise null. The name is compared first, so the cast runs only for the matching
// class.
template <typename Record>
const Record* as(const InteractionData& interaction, const char* className)
{
    return interaction.interactionClassName == className ? dynamic_cast<const Record*>(&interaction) : nullptr;
}

// The three radio signal kinds whose hostRadioIndex is shown; encoded audio is left out because
// both event columns give it a fixed text.
const RadioSignalData* asIndexedRadio(const InteractionData& interaction)
{
    if (auto* raw = as<RawBinaryRadioSignalData>(interaction, "RawBinaryRadioSignal")) return raw;
    if (auto* index = as<DatabaseIndexRadioSignalData>(interaction, "DatabaseIndexRadioSignal")) return index;
    return as<ApplicationSpecificRadioSignalData>(interaction, "ApplicationSpecificRadioSignal");
}

// Only weapon fire and munition detonation carry an event identifier; null for every other class.
const EventIdentifier* eventIdentifierOf(const InteractionData& interaction)
{
    if (auto* fire = as<WeaponFireData>(interaction, "WeaponFire")) return &fire->eventIdentifier;
    if (auto* detonation = as<MunitionDetonationData>(interaction, "MunitionDetonation"))
        return &detonation->eventIdentifier;
    return nullptr;
}

// Checks run in order: a fire or detonation shows its formatted identifier, an indexed radio with
// hostRadioIndex "3" shows "Radio 3", and a Data record with request identifier 7 shows "Req 7".
QString eventIdText(const InteractionData& interaction)
{
    if (const EventIdentifier* id = eventIdentifierOf(interaction))
        return QString::fromStdString(formatEventIdentifier(*id));
    if (as<EncodedAudioRadioSignalData>(interaction, "EncodedAudioRadioSignal")) return "AudioData";
    if (const RadioSignalData* radio = asIndexedRadio(interaction))
        return QString("Radio %1").arg(QString::fromStdString(radio->hostRadioIndex));
    if (auto* data = as<DataInteractionData>(interaction, "Data"))
        return QString("Req %1").arg(data->requestIdentifier);
    return "N/A";
}

// Sort key of the "Event ID" column: Data rows and unknown classes sort as the empty string.
std::string eventSortKey(const InteractionData& interaction)
{
    if (const EventIdentifier* id = eventIdentifierOf(interaction)) return formatEventIdentifier(*id);
    if (as<EncodedAudioRadioSignalData>(interaction, "EncodedAudioRadioSignal")) return "AudioData";
    // Keys compare as text, so "Radio 10" sorts before "Radio 2".
    if (const RadioSignalData* radio = asIndexedRadio(interaction)) return "Radio " + radio->hostRadioIndex;
    return std::string();
}

// The content text, or with kindOnly the text the sort compares (no Deliver Object decoding).
std::string contentText(const InteractionData& interaction, bool kindOnly)
{
    if (eventIdentifierOf(interaction)) return "-";
    if (auto* data = as<DataInteractionData>(interaction, "Data")) {
        if (data->variableDatums.empty()) return "-";
        const VariableDatum& first = data->variableDatums.front();
        // With kindOnly every Deliver Object row gets the same datum name as its key, so the
        // stable sort keeps those rows in their current relative order instead of decoding each
        // one per comparison. kindOnly changes only Data rows; signal rows are decoded either way.
        if (first.datumId != kWfdDeliverObjectDatum || kindOnly) return builtinDatumName(first.datumId);
        WfdDeliverObjectMessage message;
        // A value that fails to decode still shows as a Deliver Object message, with "Unknown" as
        // its content type.
        return decodeWfdDeliverObjectMessage(first.datumValue, message)
                   ? "WFD Deliver Object Message - " + contentTypeName(message)
                   : "WFD Deliver Object Message - Unknown";
    }
    if (auto* signal = as<ApplicationSpecificRadioSignalData>(interaction, "ApplicationSpecificRadioSignal")) {
        // Other protocols show a protocol name; a Warfield signal that fails to decode shows the
        // generic "Warfield Signal".
        if (signal->userProtocolId != kWarfieldProtocol) return userProtocolName(signal->userProtocolId);
        WfdSignalData decoded;
        return decodeWfdSignalData(signal->signalData, decoded) ? messageTypeName(decoded) : "Warfield Signal";
    }
    if (auto* raw = as<RawBinaryRadioSignalData>(interaction, "RawBinaryRadioSignal"))
        return tacticalDataLinkTypeName(raw->tacticalDataLinkType);
    if (auto* index = as<DatabaseIndexRadioSignalData>(interaction, "DatabaseIndexRadioSignal"))
        return tacticalDataLinkTypeName(index->tacticalDataLinkType);
    if (as<EncodedAudioRadioSignalData>(interaction, "EncodedAudioRadioSignal")) return "Audio Data";
    return "-";
}

}  // namespace

InteractionTableModel::InteractionTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The timer is a child of the model and is deleted with it; every 30 s it runs cleanup.
    m_cleanupTimer = new QTimer(this);
    m_cleanupTimer->setInterval(30000);
    connect(m_cleanupTimer, &QTimer::timeout, this, &InteractionTableModel::cleanup);
    m_cleanupTimer->start();
}

InteractionTableModel::~InteractionTableModel() = default;

void InteractionTableModel::addInteraction(std::shared_ptr<InteractionData> interaction)
{
    // A null record is ignored, so m_rows holds no null and data can dereference every row.
    if (!interaction) return;
    // The class is counted before the row is inserted; the result says whether this is its first
    // row.
    const bool newType = countType(*interaction, +1);
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.insert(m_rows.begin(), std::move(interaction));
    endInsertRows();
    // The limit is applied right after insertion, so the table briefly holds m_maxRows + 1 rows;
    // trimming may emit interactionTypesChanged on its own before the signal below.
    if (m_limitEnabled && rowCount() > m_maxRows) trimToMaxRows();
    if (newType) emit interactionTypesChanged();
}

void InteractionTableModel::clear()
{
    const bool hadTypes = !m_rowsPerType.empty();
    beginResetModel();
    m_rows.clear();
    m_rowsPerType.clear();
    endResetModel();
    if (hadTypes) emit interactionTypesChanged();
}

bool InteractionTableModel::countType(const InteractionData& interaction, int change)
{
    const std::string& name = interaction.interactionClassName;
    // Unnamed records are never counted, so they never appear in interactionTypes and never
    // trigger the signal.
    if (name.empty()) return false;
    // The first WeaponFire row takes its count from 0 to 1 and returns true; a second returns
    // false.
    if (change > 0) return ++m_rowsPerType[name] == 1;
    const auto it = m_rowsPerType.find(name);
    // A name not in the map, or one still held by other rows, reports no change; only a count
    // reaching 0 erases the entry and returns true.
    if (it == m_rowsPerType.end() || --it->second > 0) return false;
    m_rowsPerType.erase(it);
    return true;
}

QStringList InteractionTableModel::interactionTypes() const
{
    QStringList types;
    types.reserve(static_cast<int>(m_rowsPerType.size()));
    for (const auto& entry : m_rowsPerType) types << QString::fromStdString(entry.first);
    // The shown names' order (UTF-16), which may differ from the bytes' order outside ASCII.
    types.sort(Qt::CaseSensitive);
    return types;
}

std::shared_ptr<InteractionData> InteractionTableModel::getInteraction(int row) const
{
    if (row < 0 || row >= rowCount()) return nullptr;
    return m_rows[static_cast<std::size_t>(row)];
}

void InteractionTableModel::refreshColors()
{
    if (m_rows.empty()) return;
    // Only the foreground role is announced, so views refetch colours without recomputing the
    // other text.
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1), {Qt::ForegroundRole});
}

void InteractionTableModel::cleanup()
{
    // Same check as addInteraction, so a tick on a table within the limit does nothing.
    if (m_limitEnabled && rowCount() > m_maxRows) trimToMaxRows();
}

void InteractionTableModel::trimToMaxRows()
{
    // With m_maxRows 1000 and 1003 rows, rows 1000 to 1002 are counted out and then removed in one
    // block.
    const int count = rowCount();
    if (count <= m_maxRows) return;
    bool typeLeft = false;
    // The dropped rows are counted out while still in m_rows; any class losing its last row sets
    // typeLeft, and the signal goes out once after the removal.
    for (auto row = m_rows.begin() + m_maxRows; row != m_rows.end(); ++row) typeLeft |= countType(**row, -1);
    beginRemoveRows(QModelIndex(), m_maxRows, count - 1);
    m_rows.erase(m_rows.begin() + m_maxRows, m_rows.end());
    endRemoveRows();
    if (typeLeft) emit interactionTypesChanged();
}

int InteractionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int InteractionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant InteractionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headers[] = {"Type", "Event ID", "Content", "Time"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
    return QString(headers[section]);
}

std::string InteractionTableModel::getContentText(const InteractionData& interaction)
{
    return contentText(interaction, false);
}

QVariant InteractionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const InteractionData& interaction = *m_rows[static_cast<std::size_t>(index.row())];
    // The text colour comes from ColorConfiguration by class name, for every column alike.
    if (role == Qt::ForegroundRole)
        return ColorConfiguration::instance()->getInteractionColor(
            QString::fromStdString(interaction.interactionClassName));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
    case 0: return QString::fromStdString(interaction.interactionClassName);
    case 1: return eventIdText(interaction);
    case 2: return QString::fromStdString(getContentText(interaction));
    case 3: return QString::fromStdString(interaction.formatTimestamp());
    default: return {};
    }
}

void InteractionTableModel::sort(int column, Qt::SortOrder order)
{
    if (m_rows.empty()) return;
    // Key of columns 0 to 2; it is recomputed on each comparison, not cached.
    const auto key = [column](const InteractionData& record) -> std::string {
        switch (column) {
        case 0: return record.interactionClassName;
        case 1: return eventSortKey(record);
        case 2: return contentText(record, true);
        default: return std::string();
        }
    };
    std::vector<std::pair<std::shared_ptr<InteractionData>, int>> keyed;
    keyed.reserve(m_rows.size());
    // Each record is paired with its old row so the old-to-new row map can be built after sorting.
    for (std::size_t i = 0; i < m_rows.size(); ++i) keyed.emplace_back(m_rows[i], static_cast<int>(i));
    const auto less = [&](const std::shared_ptr<InteractionData>& a, const std::shared_ptr<InteractionData>& b) {
        // Time compares raw timestamps, not formatted text; columns outside 0 to 3 compare equal,
        // so the stable sort leaves the order unchanged.
        if (column == 3) return a->timestamp < b->timestamp;
        if (column < 0 || column > 3) return false;
        return key(*a) < key(*b);
    };

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // Descending swaps the arguments instead of negating less, so equal keys still compare
        // equal and keep their order.
        return order == Qt::AscendingOrder ? less(a.first, b.first) : less(b.first, a.first);
    });
    // Selections and other persistent indexes follow their records to the new rows.
    std::vector<int> newRowOf(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        m_rows[i] = keyed[i].first;
        // newRowOf is indexed by old row: if the record at old row 0 lands at row 2, newRowOf[0]
        // is 2.
        newRowOf[static_cast<std::size_t>(keyed[i].second)] = static_cast<int>(i);
    }
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& old : from)
        to << index(newRowOf[static_cast<std::size_t>(old.row())], old.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
