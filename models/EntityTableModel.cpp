/*
 * Builds the object table as one flat vector of rows drawn from the federate's record stores, and
 * answers the view's questions about that vector. A full rebuild walks the stores in a fixed
 * order: entities (each followed by the records attached to it while it is the selected host),
 * environment processes, aggregates, unhosted radios, unlisted mimic objects, then the four layer
 * kinds. Every rebuild also reapplies the remembered sort and rebuilds a per-kind hash index.
 * Single-row updates use that index to find and repaint a row without a scan. Per-kind sets of
 * cleared names, shared by the rebuild, the clear actions and the update slots, decide which
 * objects stay hidden.
 */
#include "models/EntityTableModel.h"

#include "federate/HlaFederate.h"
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
#include "registry/AttributeConfigRegistry.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <string_view>
#include <unordered_set>

// The sort-value trace lines run once per row and sort; they are off unless enabled by a logging rule
// ("zex.models.sortvalues.debug=true").
Q_LOGGING_CATEGORY(lcSortValues, "zex.models.sortvalues", QtInfoMsg)

namespace {

// A record marked removed keeps its row until this many ticks have passed since its removal time;
// the first rebuild at or after that point drops it.
constexpr std::int64_t kRemovalWindowTicks = 3000000000LL;  // 5 min
// Period of the refresh timer, which triggers a full rebuild on every tick.
constexpr int kRefreshIntervalMs = 1000;

// The enum value indexes the per-kind arrays m_clearedNames and m_rowIndex.
std::size_t slot(EntityRowKind kind) {
    return static_cast<std::size_t>(kind);
}

// Only removed records expire: a record not marked removed passes however old it is. For example,
// removal at tick 1000 expires from tick 3000001000 on, because the comparison is >=.
bool removedTooLongAgo(const RecordFrame& record, std::int64_t now) {
    return record.removed && now - record.removalTime >= kRemovalWindowTicks;
}

// The instance name of the object a record is attached to. Mimic objects name no host instance: they stand
// under the entity whose entity identifier they carry.
const std::string& hostName(const WfdExtendedAttributesData& r) {
    return r.associatedObjectIdentifier;
}
// One overload per attachable record type lets the generic appendAttached lambda read the host of
// whichever store it walks.
const std::string& hostName(const RadioTransmitterData& r) {
    return r.hostObjectIdentifier;
}
const std::string& hostName(const RadioReceiverData& r) {
    return r.hostObjectIdentifier;
}
const std::string& hostName(const SensorFieldOfViewData& r) {
    return r.hostObjectIdentifier;
}
const std::string& hostName(const SearchLightData& r) {
    return r.hostObjectIdentifier;
}
const std::string& hostName(const LaserLightData& r) {
    return r.hostObjectIdentifier;
}

// std::sort is not stable, so records with equal names come in unspecified order. std::string's <
// compares characters, so "B" sorts before "a".
template <typename Record>
void sortByName(std::vector<std::shared_ptr<Record>>& records) {
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a->instanceName < b->instanceName; });
}

}  // namespace

// Both timers are children of the model and are deleted with it. The refresh timer starts at once,
// so a rebuild runs every second from construction on.
EntityTableModel::EntityTableModel(HlaFederate* federate, QObject* parent)
    : QAbstractTableModel(parent),
      m_federate(federate),
      m_refreshTimer(new QTimer(this)),
      m_rebuildTimer(new QTimer(this)) {
    connect(m_refreshTimer, &QTimer::timeout, this, &EntityTableModel::refreshData);
    m_refreshTimer->start(kRefreshIntervalMs);
    m_rebuildTimer->setSingleShot(true);
    // A zero-interval single-shot timer fires once control returns to the event loop, after the
    // signals currently being delivered.
    m_rebuildTimer->setInterval(0);
    connect(m_rebuildTimer, &QTimer::timeout, this, &EntityTableModel::runScheduledRebuild);
    // Builds the attribute columns before any view asks for columnCount.
    resetColumns();
}

EntityTableModel::~EntityTableModel() = default;

int EntityTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EntityTableModel::columnCount(const QModelIndex& parent) const {
    // With two displayed attributes the table has 2 + 5 = 7 columns.
    return parent.isValid() ? 0 : static_cast<int>(m_displayedAttributes.size()) + kFixedColumns;
}

Qt::ItemFlags EntityTableModel::flags(const QModelIndex& index) const {
    // The root (an invalid index) is no item.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void EntityTableModel::refreshData() {
    // Without a federate the model never fills and stays empty.
    if (m_federate) rebuildRows();
}

void EntityTableModel::scheduleRebuild() {
    // While a rebuild is already pending the timer is left alone, so any number of signals before
    // it fires cost one rebuild.
    if (m_federate && !m_rebuildTimer->isActive()) m_rebuildTimer->start();
}

void EntityTableModel::rebuildRows() {
    if (!m_federate) return;
    // Emitted before beginResetModel so that listeners still see the old rows.
    emit rowsAboutToBeRebuilt();
    beginResetModel();
    m_rows.clear();
    const std::int64_t now = Clock::nowTicks();
    const auto& cleared = m_clearedNames;
    // A row qualifies when its name is not cleared for its kind and it has not expired.
    const auto qualifies = [&](const RecordFrame& record, EntityRowKind kind) {
        return cleared[slot(kind)].count(record.instanceName) == 0 && !removedTooLongAgo(record, now);
    };
    // An empty selection never matches, even a record whose name is empty.
    const auto isSelected = [&](const std::string& name) {
        return !m_selectedInstanceName.empty() && name == m_selectedInstanceName;
    };
    // Attached records of one kind under the host, in store order.
    const auto appendAttached = [&](const auto& store, EntityRowKind kind, const std::string& host) {
        for (const auto& entry : store) {
            const auto& record = entry.second;
            if (removedTooLongAgo(*record, now)) continue;
            record->pruneUpdateHistory();
            const std::string& recordHost = hostName(*record);
            // Records with no host never become child rows. Search lights, laser lights, fields of
            // view and extended attributes appear only under a selected entity.
            if (recordHost.empty() || recordHost != host) continue;
            if (cleared[slot(kind)].count(record->instanceName)) continue;
            m_rows.emplace_back(record, true);
        }
    };
    // Mimic objects are matched by entity identifier, not instance name. An entity with an empty
    // identifier gets no mimic children.
    const auto appendMimicChildren = [&](const EntityData& host) {
        for (const auto& entry : m_federate->getMimicObjects()) {
            const auto& record = entry.second;
            if (removedTooLongAgo(*record, now)) continue;
            record->pruneUpdateHistory();
            if (host.entityIdentifier.empty() || record->entityIdentifier != host.entityIdentifier) continue;
            if (cleared[slot(EntityRowKind::MimicObject)].count(record->instanceName)) continue;
            m_rows.emplace_back(record, true);
        }
    };
    // Environment processes pass true and honour cleared names. Aggregates pass false, so their
    // extended-attribute children are listed even after being cleared.
    const auto appendWfdChildren = [&](const std::string& host, bool consultCleared) {
        for (const auto& entry : m_federate->getWfdExtendedAttributes()) {
            const auto& record = entry.second;
            record->pruneUpdateHistory();
            if (removedTooLongAgo(*record, now) || hostName(*record) != host) continue;
            if (consultCleared && cleared[slot(EntityRowKind::WfdExtendedAttributes)].count(record->instanceName))
                continue;
            m_rows.emplace_back(record, true);
        }
    };

    std::vector<std::shared_ptr<EntityData>> entities;
    entities.reserve(m_federate->getEntities().size());
    // Views of the records' names, which live in the store throughout the rebuild.
    std::unordered_set<std::string_view> entityNames;
    entityNames.reserve(m_federate->getEntities().size());
    // entityNames receives every stored entity, listed or not, while entities keeps only those
    // that qualify.
    for (const auto& entry : m_federate->getEntities()) {
        entry.second->pruneUpdateHistory();
        entityNames.insert(entry.second->instanceName);
        if (qualifies(*entry.second, EntityRowKind::Entity)) entities.push_back(entry.second);
    }
    sortByName(entities);
    for (const auto& entity : entities) {
        // Children are appended right after their host so that sortRows can move the host and its
        // children as one block.
        m_rows.emplace_back(entity);
        if (!isSelected(entity->instanceName)) continue;
        const std::string& host = entity->instanceName;
        appendAttached(m_federate->getWfdExtendedAttributes(), EntityRowKind::WfdExtendedAttributes, host);
        appendMimicChildren(*entity);
        appendAttached(m_federate->getRadioTransmitters(), EntityRowKind::RadioTransmitter, host);
        appendAttached(m_federate->getRadioReceivers(), EntityRowKind::RadioReceiver, host);
        appendAttached(m_federate->getSensorFieldsOfView(), EntityRowKind::SensorFieldOfView, host);
        appendAttached(m_federate->getSearchLights(), EntityRowKind::SearchLight, host);
        appendAttached(m_federate->getLaserLights(), EntityRowKind::LaserLight, host);
    }

    std::vector<std::shared_ptr<EnvironmentProcessData>> processes;
    for (const auto& entry : m_federate->getEnvironmentProcesses())
        if (qualifies(*entry.second, EntityRowKind::EnvironmentProcess)) processes.push_back(entry.second);
    sortByName(processes);
    for (const auto& process : processes) {
        m_rows.emplace_back(process);
        // Only the selected process gets its extended-attribute rows beneath it.
        if (isSelected(process->instanceName)) appendWfdChildren(process->instanceName, true);
    }

    std::vector<std::shared_ptr<AggregateData>> aggregates;
    for (const auto& entry : m_federate->getAggregates())
        if (qualifies(*entry.second, EntityRowKind::Aggregate)) aggregates.push_back(entry.second);
    sortByName(aggregates);
    for (const auto& aggregate : aggregates) {
        m_rows.emplace_back(aggregate);
        if (isSelected(aggregate->instanceName)) appendWfdChildren(aggregate->instanceName, false);
    }

    // Radios whose host is no known entity stand at top level.
    const auto appendUnhostedRadios = [&](const auto& store, EntityRowKind kind) {
        std::vector<typename std::decay_t<decltype(store)>::mapped_type> radios;
        for (const auto& entry : store) {
            const auto& record = entry.second;
            record->pruneUpdateHistory();
            // A radio naming any stored entity as host is skipped here, even if that entity is
            // cleared or expired. It then shows only as a child of that host while the host is
            // listed and selected.
            if (!record->hostObjectIdentifier.empty() && entityNames.count(record->hostObjectIdentifier)) continue;
            if (qualifies(*record, kind)) radios.push_back(record);
        }
        sortByName(radios);
        for (const auto& radio : radios) m_rows.emplace_back(radio, false);
    };
    appendUnhostedRadios(m_federate->getRadioTransmitters(), EntityRowKind::RadioTransmitter);
    appendUnhostedRadios(m_federate->getRadioReceivers(), EntityRowKind::RadioReceiver);

    // Mimic objects whose entity is not listed stand at top level, so that every one can be reached.
    std::unordered_set<std::string_view> listedEntityIdentifiers;
    // Only listed entities count. A mimic of a listed but unselected entity therefore shows
    // nowhere until that entity is selected. Empty identifiers never enter the set, so a mimic
    // with an empty identifier always stands at top level.
    for (const auto& entity : entities)
        if (!entity->entityIdentifier.empty()) listedEntityIdentifiers.insert(entity->entityIdentifier);
    std::vector<std::shared_ptr<MimicObjectData>> mimics;
    for (const auto& entry : m_federate->getMimicObjects()) {
        const auto& record = entry.second;
        record->pruneUpdateHistory();
        if (listedEntityIdentifiers.count(record->entityIdentifier)) continue;
        if (qualifies(*record, EntityRowKind::MimicObject)) mimics.push_back(record);
    }
    sortByName(mimics);
    for (const auto& mimic : mimics) m_rows.emplace_back(mimic, false);

    // Layers have no attached records and are always top-level rows.
    const auto appendLayers = [&](const auto& store, EntityRowKind kind) {
        std::vector<typename std::decay_t<decltype(store)>::mapped_type> layers;
        for (const auto& entry : store) {
            entry.second->pruneUpdateHistory();
            if (qualifies(*entry.second, kind)) layers.push_back(entry.second);
        }
        sortByName(layers);
        for (const auto& layer : layers) m_rows.emplace_back(layer);
    };
    appendLayers(m_federate->getLandSurfaces(), EntityRowKind::LandSurface);
    appendLayers(m_federate->getWaterSurfaces(), EntityRowKind::WaterSurface);
    appendLayers(m_federate->getTroposphereLayers(), EntityRowKind::TroposphereLayer);
    appendLayers(m_federate->getSubsurfaceLayers(), EntityRowKind::SubsurfaceLayer);

    // Sorted before the views see the new rows, so the row count never changes outside the reset.
    if (m_sortColumn >= 0 && m_sortColumn < columnCount())
        sortRows();
    else
        indexRows();
    // Both branches rebuild m_rowIndex. A remembered sort column beyond the current column count,
    // for example after the switch to essential columns, leaves rows in build order but stays
    // remembered.
    endResetModel();
    // Emitted after the reset so that the window restores its selection against the new rows.
    emit rowsRebuilt();
}

// Each entry is (hash of instance name, row). For example, rows 3 and 9 of kind Entity named "a"
// both land in the Entity vector as (hash("a"), 3) and (hash("a"), 9).
void EntityTableModel::indexRows() {
    for (auto& index : m_rowIndex) index.clear();
    // Must be the same hash that findRow computes.
    const std::hash<std::string> hash;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (const RecordFrame* record = m_rows[i].record())
            m_rowIndex[slot(m_rows[i].kind)].emplace_back(hash(record->instanceName), static_cast<int>(i));
    // Pairs sort by hash, then by row, which findRow relies on.
    for (auto& index : m_rowIndex) std::sort(index.begin(), index.end());
}

int EntityTableModel::findRow(EntityRowKind kind, const std::string& name) const {
    // Hashes only: the names stay in the records, which may be renamed between rebuilds. Rows of one hash
    // come in row order, so the first whose name matches is the first row of that name.
    const auto& index = m_rowIndex[slot(kind)];
    const std::size_t key = std::hash<std::string>()(name);
    // Every real row is at least 0, so (key, -1) precedes all entries with this hash. The loop
    // compares names because different names can share a hash.
    auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(key, -1));
    for (; it != index.end() && it->first == key; ++it) {
        const RecordFrame* record = m_rows[static_cast<std::size_t>(it->second)].record();
        if (record && record->instanceName == name) return it->second;
    }
    return -1;
}

void EntityTableModel::onEntityDiscovered(QString) {
    // Only entities and aggregates have discovery slots; other kinds enter the table at the
    // periodic refresh.
    scheduleRebuild();
}
void EntityTableModel::onAggregateDiscovered(QString) {
    scheduleRebuild();
}

// A removal only marks the record: the rebuild shows the mark, then every cell is announced as changed.
void EntityTableModel::scheduleRemovalRebuild() {
    // Set before scheduling so that the coalesced rebuild knows at least one removal asked for a
    // repaint.
    m_repaintAfterRebuild = true;
    scheduleRebuild();
}

void EntityTableModel::onEntityRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onWfdExtendedAttributesRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onMimicObjectRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onRadioTransmitterRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onAggregateRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onSensorFieldOfViewRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onSearchLightRemoved(QString) {
    scheduleRemovalRebuild();
}
void EntityTableModel::onLaserLightRemoved(QString) {
    scheduleRemovalRebuild();
}

void EntityTableModel::runScheduledRebuild() {
    // The flag is read and reset before rebuilding, so a later rebuild repaints only if another
    // removal asks.
    const bool repaint = m_repaintAfterRebuild;
    m_repaintAfterRebuild = false;
    rebuildRows();
    // An empty table has no cell to name.
    if (repaint && !m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void EntityTableModel::onEntityUpdated(QString name) {
    updateRow(EntityRowKind::Entity, name);
}
void EntityTableModel::onWfdExtendedAttributesUpdated(QString name) {
    updateRow(EntityRowKind::WfdExtendedAttributes, name);
}
void EntityTableModel::onMimicObjectUpdated(QString name) {
    updateRow(EntityRowKind::MimicObject, name);
}
void EntityTableModel::onRadioTransmitterUpdated(QString name) {
    updateRow(EntityRowKind::RadioTransmitter, name);
}
void EntityTableModel::onAggregateUpdated(QString name) {
    updateRow(EntityRowKind::Aggregate, name);
}
void EntityTableModel::onSensorFieldOfViewUpdated(QString name) {
    updateRow(EntityRowKind::SensorFieldOfView, name);
}
void EntityTableModel::onSearchLightUpdated(QString name) {
    updateRow(EntityRowKind::SearchLight, name);
}
void EntityTableModel::onLaserLightUpdated(QString name) {
    updateRow(EntityRowKind::LaserLight, name);
}

void EntityTableModel::updateRow(EntityRowKind kind, const QString& instanceName) {
    // The name is cleared for this kind only; the same name under another kind stays hidden.
    const std::string name = instanceName.toStdString();
    // A hidden object returns at the next rebuild.
    m_clearedNames[slot(kind)].erase(name);
    // -1 when the object has no row: cleared, expired, a child of an unselected host, or not yet
    // rebuilt. Nothing is then emitted.
    const int row = findRow(kind, name);
    // Repaints every column of that row without changing the row count.
    if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void EntityTableModel::resetColumns() {
    // The column count changes, so views must see a reset. The registry is initialized again
    // before its enabled configurations are read.
    beginResetModel();
    AttributeConfigRegistry::getInstance().initialize();
    applyColumnConfiguration();
    endResetModel();
}

void EntityTableModel::updateColumnConfiguration() {
    resetColumns();
}

void EntityTableModel::setEssentialColumnsOnly(bool essential) {
    // Avoids a needless reset when the mode does not change.
    if (essential == m_essentialColumnsOnly) return;
    m_essentialColumnsOnly = essential;
    resetColumns();
}

void EntityTableModel::applyColumnConfiguration() {
    const auto enabled = AttributeConfigRegistry::getInstance().getEnabledConfigurations();
    // In full mode the columns keep the order the registry returns.
    if (!m_essentialColumnsOnly) {
        m_displayedAttributes = enabled;
        return;
    }
    m_displayedAttributes.clear();
    // Essential mode keeps only configurations whose display name is "EntityType" or "Marking",
    // whichever are enabled.
    for (const AttributeConfig* config : enabled)
        if (config->displayName == "EntityType" || config->displayName == "Marking")
            m_displayedAttributes.push_back(config);
    // Essential columns are ordered by displayOrder.
    std::sort(m_displayedAttributes.begin(), m_displayedAttributes.end(),
              [](const AttributeConfig* a, const AttributeConfig* b) { return a->displayOrder < b->displayOrder; });
}

void EntityTableModel::setSelectedInstanceName(const std::string& name) {
    if (name == m_selectedInstanceName) return;
    m_selectedInstanceName = name;
    // Rebuilds at once rather than through the timer, so the host's child rows appear with the new
    // selection.
    rebuildRows();
}

void EntityTableModel::clearSelectedInstance() {
    // With nothing selected there are no child rows to remove.
    if (m_selectedInstanceName.empty()) return;
    m_selectedInstanceName.clear();
    rebuildRows();
}

void EntityTableModel::clearAllObjects() {
    beginResetModel();
    for (const auto& row : m_rows)
        if (const RecordFrame* record = row.record()) m_clearedNames[slot(row.kind)].insert(record->instanceName);
    m_rows.clear();
    // Empties the index, so updates find no row until the next rebuild.
    indexRows();
    endResetModel();
}

void EntityTableModel::clearRemovedObjects() {
    beginResetModel();
    // The predicate both records the name and selects the row; remove_if applies it exactly once
    // per row. Rows without a record are kept.
    const auto removed = [this](const EntityTableRow& row) {
        const RecordFrame* record = row.record();
        if (!record || !record->removed) return false;
        m_clearedNames[slot(row.kind)].insert(record->instanceName);
        return true;
    };
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), removed), m_rows.end());
    indexRows();
    endResetModel();
}

EntityTableRow EntityTableModel::getRowEntry(int row) const {
    // Out-of-range requests get a default row instead of failing.
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return EntityTableRow();
    return m_rows[static_cast<std::size_t>(row)];
}

int EntityTableModel::topLevelObjectCount() const {
    // Counts rows not marked as children, so rows attached to the selected host are excluded.
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const EntityTableRow& row) { return !row.childRow; }));
}

EntityTableModel::SpecialColumn EntityTableModel::specialColumn(int column) const {
    // Derived from the live column count. With seven columns, column 6 is LastUpdate, 5 is
    // UpdatesPerSecond and 4 is BytesPerSecond.
    const int count = columnCount();
    if (column == count - 1) return SpecialColumn::LastUpdate;
    if (column == count - 2) return SpecialColumn::UpdatesPerSecond;
    if (column == count - 3) return SpecialColumn::BytesPerSecond;
    return SpecialColumn::None;
}

void EntityTableModel::sort(int column, Qt::SortOrder order) {
    // An invalid column is ignored and the previous sort stays remembered.
    if (column < 0 || column >= columnCount()) return;
    m_sortColumn = column;
    m_sortOrder = order;
    // With no rows the sort is only remembered for the next rebuild, and no layout signals are
    // sent.
    if (m_rows.empty()) return;
    // Rows move but none comes or goes: a layout change, with every persistent index carried to its row.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> newRow = sortRows();
    // Persistent indexes still hold old row numbers at this point; newRow maps each to its new
    // position.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRow[static_cast<std::size_t>(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// A row with no record forms its own block and goes after all sortable blocks, in its original
// order.
std::vector<int> EntityTableModel::sortRows() {
    // Blocks: a top-level row and the child rows that follow it, ordered by the top-level row's value.
    struct Block {
        int first;
        int end;
        QString key;
    };
    std::vector<Block> sortable;
    std::vector<Block> rest;
    for (int i = 0; i < static_cast<int>(m_rows.size());) {
        int end = i + 1;
        while (end < static_cast<int>(m_rows.size()) && m_rows[static_cast<std::size_t>(end)].childRow) ++end;
        const EntityTableRow& head = m_rows[static_cast<std::size_t>(i)];
        if (head.record())
            sortable.push_back({i, end, sortValue(head, m_sortColumn)});
        else
            rest.push_back({i, end, QString()});
        i = end;
    }
    const bool numeric = specialColumn(m_sortColumn) != SpecialColumn::None;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    if (numeric) {
        std::vector<std::pair<double, Block>> keyed;
        keyed.reserve(sortable.size());
        // For example, keys "12.5" and "3" become 12.5 and 3, so "3" sorts first in ascending
        // order where text comparison would put "12.5" first.
        for (auto& block : sortable) keyed.emplace_back(block.key.toDouble(), std::move(block));
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : a.first > b.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) sortable[i] = std::move(keyed[i].second);
    } else {
        // Lower-casing makes the text order case-insensitive. QString < compares UTF-16 code
        // units.
        for (auto& block : sortable) block.key = block.key.toLower();
        std::stable_sort(sortable.begin(), sortable.end(), [ascending](const Block& a, const Block& b) {
            // Descending order swaps the arguments rather than negating, which keeps a strict weak
            // ordering. The stable sort leaves ties in build order.
            return ascending ? a.key < b.key : b.key < a.key;
        });
    }

    // The rows move through a buffer kept between sorts, so that neither list is allocated anew each time.
    std::vector<EntityTableRow>& sorted = m_sortBuffer;
    sorted.clear();
    sorted.reserve(m_rows.size());
    std::vector<int> newRow(m_rows.size());
    const auto take = [&](const Block& block) {
        for (int i = block.first; i < block.end; ++i) {
            // Recorded before the push, so newRow[old] is the row's index in the sorted vector.
            newRow[static_cast<std::size_t>(i)] = static_cast<int>(sorted.size());
            sorted.push_back(std::move(m_rows[static_cast<std::size_t>(i)]));
        }
    };
    for (const auto& block : sortable) take(block);
    for (const auto& block : rest) take(block);
    // After the swap the buffer holds the moved-from rows; clearing it keeps its capacity for the
    // next sort.
    m_rows.swap(sorted);
    sorted.clear();
    // Rows moved, so the hash index must point at their new positions.
    indexRows();
    return newRow;
}

// Sort keys are strings. The three numeric columns produce text that sortRows converts back to
// numbers.
QString EntityTableModel::sortValue(const EntityTableRow& row, int column) const {
    const SpecialColumn special = specialColumn(column);
    const RecordFrame* record = row.record();
    if (!record) return QString();
    if (column == 0) return QString::fromStdString(record->instanceName);
    if (column == 1) return objectClassText(row);
    if (special == SpecialColumn::LastUpdate) {
        // Whole seconds by integer division, so rows stamped within the same second tie and keep
        // their order.
        const std::int64_t ticks = record->removed ? record->removalTime : record->lastUpdateTime;
        return QString::number(ticks / kTicksPerSecond);
    }
    // The other kinds sort by what their cells show: rates are plain numbers there, attributes texts.
    if (row.kind != EntityRowKind::Entity) return displayData(row, column).toString();

    EntityData& entity = *row.entity;
    if (special != SpecialColumn::None) {
        // A removed entity's rates sort below every real rate in ascending order.
        if (entity.removed) return QStringLiteral("-1");
        entity.pruneUpdateHistory();
        // The update history is pruned before the rates are read from it.
        const double value =
            special == SpecialColumn::UpdatesPerSecond ? entity.updatesPerSecond() : entity.bytesPerSecond();
        return QString::number(value, 'g', 6);
    }
    // Attributes start after the two leading columns, so column 2 maps to attribute 0.
    const int attributeIndex = column - kLeadingColumns;
    const AttributeConfig* config = attributeIndex < static_cast<int>(m_displayedAttributes.size())
                                        ? m_displayedAttributes[static_cast<std::size_t>(attributeIndex)]
                                        : nullptr;
    // A missing attribute or getter yields an empty key, which sorts first in ascending order.
    if (!config || !config->getter) {
        qCDebug(lcSortValues) << "No attribute found for column" << column << "attrIndex" << attributeIndex
                              << "total attrs:" << m_displayedAttributes.size();
        if (column == 2)
            qCDebug(lcSortValues) << "Column 2 issue: attrIndex=" << attributeIndex
                                  << "size=" << m_displayedAttributes.size()
                                  << "has_attr=" << (attributeIndex < int(m_displayedAttributes.size()) ? "yes" : "no")
                                  << "attr_valid=" << (config ? "yes" : "no")
                                  << "has_getter=" << (config && config->getter ? "yes" : "no");
        return QString();
    }
    QString value;
    // A getter that throws produces the text "ERROR", which sorts like any other string.
    try {
        value = QString::fromStdString(config->getter(entity));
    } catch (const std::exception&) {
        value = QStringLiteral("ERROR");
    } catch (...) {
        value = QStringLiteral("ERROR");
    }
    // These traces print only when the lcSortValues category is enabled for debug.
    if (column == 2)
        qCDebug(lcSortValues) << "Column 2 (should be Marking): attrName=" << config->displayName.c_str()
                              << "value=" << value << "entity.marking=" << entity.marking.c_str();
    if (config->displayName == "Marking")
        qCDebug(lcSortValues) << "Entity marking for column" << column << "attrIndex" << attributeIndex
                              << "value:" << value << "entity marking:" << entity.marking.c_str();
    return value;
}
