/*
 * Two proxies over the monitor's tables. EntityFilterProxyModel keeps an object row when its kind
 * name contains the type filter and its instance name matches the name filter, both ignoring case;
 * the name match is a substring or the whole name, as exactMatch selects. Its three setters store
 * the new value, skip unchanged values and post one invalidateFilter call to the event loop.
 * Sorting is handed to the object table itself. InteractionFilterProxyModel keeps rows whose
 * first-column text equals the chosen class, re-filters at once and lists the classes present.
 */
#include "models/EntityFilterProxyModel.h"

#include "models/EntityTableModel.h"
#include "models/InteractionTableModel.h"
#include "records/RecordFrame.h"

#include <QDebug>
#include <QMetaObject>

#include <exception>

namespace {

// Type names the object-type filter matches, by row kind; radios, sensors and lights are "Unknown".
QString typeName(EntityRowKind kind)
{
    // Radio, sensor and light rows fall to the default, so a type filter hides them unless the
    // filter is the all-types text, empty, or a substring of "Unknown".
    switch (kind) {
    case EntityRowKind::Entity: return "Entity";
    case EntityRowKind::WfdExtendedAttributes: return "WfdExtendedAttributes";
    case EntityRowKind::MimicObject: return "MimicObject";
    case EntityRowKind::EnvironmentProcess: return "EnvironmentProcess";
    case EntityRowKind::Aggregate: return "Aggregate";
    case EntityRowKind::LandSurface: return "LandSurface";
    case EntityRowKind::WaterSurface: return "WaterSurface";
    case EntityRowKind::TroposphereLayer: return "TroposphereLayer";
    case EntityRowKind::SubsurfaceLayer: return "SubsurfaceLayer";
    default: return "Unknown";
    }
}

// The name the instance filter reads: empty for radios, sensors and lights.
QString filterName(const EntityTableRow& row)
{
    // These kinds give an empty name, so once a name filter is set they never pass: empty text
    // neither contains nor equals a non-empty filter.
    switch (row.kind) {
    case EntityRowKind::RadioTransmitter:
    case EntityRowKind::RadioReceiver:
    case EntityRowKind::SensorFieldOfView:
    case EntityRowKind::SearchLight:
    case EntityRowKind::LaserLight: return QString();
    default: break;
    }
    // A row without a record also gives an empty name and is hidden by any name filter.
    const RecordFrame* record = row.record();
    return record ? QString::fromStdString(record->instanceName) : QString();
}

}  // namespace

EntityFilterProxyModel::EntityFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

EntityFilterProxyModel::~EntityFilterProxyModel() = default;

void EntityFilterProxyModel::setObjectTypeFilter(const QString& objectType)
{
    // An unchanged value returns before anything is queued, so sending the same text again costs
    // no re-filter.
    if (objectType == m_objectTypeFilter) return;
    m_objectTypeFilter = objectType;
    queueRefilter("setObjectTypeFilter");
}

void EntityFilterProxyModel::setInstanceNameFilter(const QString& instanceName)
{
    if (instanceName == m_instanceNameFilter) return;
    m_instanceNameFilter = instanceName;
    queueRefilter("setInstanceNameFilter");
}

void EntityFilterProxyModel::setExactMatch(bool exactMatch)
{
    if (exactMatch == m_exactMatch) return;
    m_exactMatch = exactMatch;
    queueRefilter("setExactMatch");
}

void EntityFilterProxyModel::queueRefilter(const char* setterName)
{
    // The new value is already stored, so with no source model it is kept and simply applies at
    // the next re-filter.
    if (!sourceModel()) {
        qDebug().noquote() << QString("WARNING: %1 called with null source model").arg(setterName);
        return;
    }
    const int rows = sourceModel()->rowCount(QModelIndex());
    if (rows < 0) {
        qDebug().noquote() << QString("WARNING: %1 - source model has invalid row count:").arg(setterName) << rows;
        return;
    }
    // The posted call runs only once control is back in the event loop, so filterAcceptsRow still
    // sees the old rows until then.
    try {
        // The functor form: invalidateFilter is no invokable method, so queuing it by name fails.
        QMetaObject::invokeMethod(this, [this] { invalidateFilter(); }, Qt::QueuedConnection);
    } catch (const std::exception& e) {
        qDebug().noquote() << QString("EXCEPTION in %1 invokeMethod:").arg(setterName) << e.what();
    } catch (...) {
        qDebug().noquote() << QString("UNKNOWN EXCEPTION in %1 invokeMethod").arg(setterName);
    }
}

void EntityFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    // The proxy's own sort column is not changed, so rows keep the table's order; any other source
    // gets the proxy's usual row-by-row sort.
    if (qobject_cast<EntityTableModel*>(sourceModel())) {
        sourceModel()->sort(column, order);
        return;
    }
    QSortFilterProxyModel::sort(column, order);
}

bool EntityFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // No source model, or a row outside the source, gives an invalid index and the row is
    // rejected.
    const QModelIndex index = sourceModel() ? sourceModel()->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid()) return false;
    const auto* table = qobject_cast<const EntityTableModel*>(sourceModel());
    // Any source other than the object table has every valid row accepted.
    if (!table) return true;
    const EntityTableRow row = table->getRowEntry(sourceRow);

    // Substring match: "layer" keeps both TroposphereLayer and SubsurfaceLayer rows, and "Surface"
    // keeps land and water surfaces.
    if (!m_objectTypeFilter.isEmpty() && m_objectTypeFilter != "All Object Types" &&
        !typeName(row.kind).contains(m_objectTypeFilter, Qt::CaseInsensitive)) {
        return false;
    }
    if (m_instanceNameFilter.isEmpty()) return true;
    const QString name = filterName(row);
    // Both ignore case: the filter "tank" keeps "Tank_01" only in substring mode, and keeps "TANK"
    // in either mode.
    return m_exactMatch ? name.compare(m_instanceNameFilter, Qt::CaseInsensitive) == 0
                        : name.contains(m_instanceNameFilter, Qt::CaseInsensitive);
}

InteractionFilterProxyModel::InteractionFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

InteractionFilterProxyModel::~InteractionFilterProxyModel() = default;

void InteractionFilterProxyModel::setInteractionTypeFilter(const QString& interactionType)
{
    // Unlike the object proxy, there is no equality check and no queuing: every call re-filters at
    // once.
    m_interactionTypeFilter = interactionType;
    invalidateFilter();
}

QStringList InteractionFilterProxyModel::availableInteractionTypes() const
{
    QStringList types;
    const QAbstractItemModel* source = sourceModel();
    if (!source) return types;
    // The interaction table keeps its set of classes as rows come and go; other tables are read row by row.
    if (const auto* table = qobject_cast<const InteractionTableModel*>(source)) return table->interactionTypes();
    // Other sources are scanned in full; repeats are dropped, and the case-sensitive sort puts
    // "Zeta" before "alpha".
    for (int row = 0; row < source->rowCount(); ++row) {
        const QString name = source->index(row, 0).data(Qt::DisplayRole).toString();
        if (!name.isEmpty() && !types.contains(name)) types << name;
    }
    types.sort(Qt::CaseSensitive);
    return types;
}

bool InteractionFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel()) return false;
    const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data(Qt::DisplayRole).toString();
    // Empty or "All" keeps every row; any other value must equal the first column's text exactly,
    // case included.
    return m_interactionTypeFilter.isEmpty() || m_interactionTypeFilter == "All" || name == m_interactionTypeFilter;
}
