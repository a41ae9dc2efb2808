// The rows of the "Attribute History" tab: the change entries of every record of the federate's fourteen
// stores, filtered, newest first, and the table model that shows them.
#pragma once

#include "models/EntityTableRow.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class HlaFederate;

// The filters of the history tab; an empty text (or "All Object Types", "All Attributes") lets every row pass.
struct HistoryFilter {
    QString objectType;    // contained in the short class name, any letter case
    QString instanceName;  // equal with exactMatch, else contained in any letter case
    bool exactMatch = false;
    QString attribute;  // contained in the attribute name, any letter case
    QString value;      // contained in the old or the new value, any letter case
};

// One history entry with the record it belongs to, as views into the trackers: valid only until a history
// next changes (any reflection, prune or clear), so a reader uses it at once.
struct HistoryRowView {
    std::int64_t time = 0;
    EntityRowKind kind = EntityRowKind::Entity;
    const std::string* instanceName = nullptr;
    std::string_view objectTypeName;
    std::string_view attributeName;
    std::string_view oldValue;
    std::string_view newValue;
};

// One shown history row, copied out of its tracker.
struct HistoryRow {
    std::int64_t time = 0;  // ticks (records/Clock.h)
    EntityRowKind kind = EntityRowKind::Entity;
    std::string instanceName;
    std::string objectTypeName;
    std::string attributeName;
    std::string oldValue;
    std::string newValue;
};

struct HistoryCounts {
    std::size_t total = 0;    // entries with an instance name, an object type and an attribute name
    std::size_t matched = 0;  // of those, the ones that pass the filter
};

// Walks the stores (entities, WFD extended attributes, Mimic objects, environment processes, aggregates, the four
// layers, sensors, search lights, laser lights, radio transmitters, radio receivers) and visits the newest `limit`
// matching entries, newest first; equal times keep that walk order. Entries without instance name, object type
// or attribute name are never visited. Only the visited entries are ordered, so a small limit stays cheap.
HistoryCounts visitHistory(const HlaFederate& federate, const HistoryFilter& filter, std::size_t limit,
                           const std::function<void(const HistoryRowView&)>& visit);

// visitHistory with copies of the visited rows.
HistoryCounts collectHistoryRows(const HlaFederate& federate, const HistoryFilter& filter, std::size_t limit,
                                 std::vector<HistoryRow>& rows);

// The object type a history row names to the details look-up: the kind of the store that holds its record.
QString historyKindName(EntityRowKind kind);
// The class name after its last "." (the whole name when it holds none).
QString shortClassName(std::string_view objectTypeName);

// The six columns "Timestamp", "Object Class", "Instance Name", "Attribute", "Old Value", "New Value" over rows
// replaced as a whole at each refresh.
class AttributeHistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit AttributeHistoryModel(QObject* parent = nullptr);

    void setRows(std::vector<HistoryRow> rows);
    void clear();
    const HistoryRow* row(int row) const;
    // The row showing the same change (object, attribute, time and texts) as the given one; -1 when gone.
    int findRow(const HistoryRow& like) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<HistoryRow> m_rows;
};
