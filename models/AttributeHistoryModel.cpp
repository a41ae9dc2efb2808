/*
 * Gathers the attribute-change history of every object kind the federate tracks, filters it by
 * text, keeps the newest entries and serves them as a six-column Qt table. visitHistory walks each
 * record store in a fixed order through one Collector, which counts every entry, tests it against
 * the filter and holds only the best candidates, then sorts them newest first and hands each to a
 * callback. The row views point into the records themselves, the instance name by address, so
 * collectHistoryRows copies them into owned HistoryRow values. AttributeHistoryModel only holds
 * such rows: setRows replaces them all with a model reset, and data and headerData read them by
 * column.
 */
#include "models/AttributeHistoryModel.h"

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

#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

QString fromView(std::string_view text) {
    // The int cast matches the length parameter this QString overload takes.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char asciiLower(char c) {
    // Folds only A to Z, independent of the locale, so the byte-wise search agrees with QString's
    // folding on ASCII text.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "Contains, in any letter case" over UTF-8 texts. ASCII texts (nearly all of them) are searched byte-wise;
// others go through QString's Unicode case folding, so both give the same answer.
class ContainsMatcher {
public:
    explicit ContainsMatcher(const QString& needle) : m_needle(needle) {
        // The needle is lowered once here, so each test lowers only the text side; a needle "Tank"
        // is stored as "tank".
        const QByteArray lower = needle.toLower().toUtf8();
        m_lower.assign(lower.constData(), static_cast<std::size_t>(lower.size()));
        m_asciiNeedle = isAscii(m_lower);
    }

    bool empty() const { return m_needle.isEmpty(); }

    bool matches(std::string_view text) const {
        // An empty needle accepts every text, which is how the "All ..." choices and blank filter
        // fields pass everything.
        if (m_needle.isEmpty()) return true;
        // The byte-wise path needs both sides ASCII: "M1 TANK" against "tank" compares lowered
        // text bytes with the lowered needle and finds it; a needle or text with any other byte is
        // converted and compared by QString.
        if (m_asciiNeedle && isAscii(text)) {
            const auto found = std::search(text.begin(), text.end(), m_lower.begin(), m_lower.end(),
                                           [](char a, char b) { return asciiLower(a) == b; });
            return found != text.end();
        }
        return fromView(text).contains(m_needle, Qt::CaseInsensitive);
    }

private:
    QString m_needle;
    std::string m_lower;
    bool m_asciiNeedle = true;
};

// A test of a text that many entries share (their series' object type or attribute name): the answer for the
// last text seen is kept, found again by address, since the trackers hold one copy per series.
class CachedTest {
public:
    template <typename Test>
    bool operator()(std::string_view text, const Test& test) {
        // Identity is the address and length, not the content: equal texts at different addresses
        // are tested twice, and only the last text is remembered, so alternating texts are
        // retested every time.
        if (text.data() != m_data || text.size() != m_size) {
            m_data = text.data();
            m_size = text.size();
            m_answer = test(text);
        }
        return m_answer;
    }

private:
    const char* m_data = nullptr;
    // Starts at the largest size so even an empty view with a null address misses on the first
    // call instead of returning the default false.
    std::size_t m_size = static_cast<std::size_t>(-1);
    bool m_answer = false;
};

std::string_view shortView(std::string_view objectTypeName) {
    // Example: "A.B.C" gives "C"; a name without a dot is returned whole, and a trailing dot
    // leaves an empty view.
    const std::size_t dot = objectTypeName.rfind('.');
    return dot == std::string_view::npos ? objectTypeName : objectTypeName.substr(dot + 1);
}

struct Candidate {
    HistoryRowView row;
    // Position in the walk, counted over every entry that has both names, used only to order
    // entries of equal time.
    std::uint64_t sequence = 0;
};

// Newest first; equal times in walk order.
bool comesBefore(const Candidate& a, const Candidate& b) {
    // Example: times 7, 5, 5 with sequences 3, 1, 2 sort as 7/3, 5/1, 5/2; it is a strict order,
    // as nth_element and sort need.
    return a.row.time != b.row.time ? a.row.time > b.row.time : a.sequence < b.sequence;
}

class Collector {
public:
    // The placeholders "All Object Types" and "All Attributes" become empty matchers, which pass
    // everything. With exactMatch the instance is compared by string equality instead, unless the
    // name is empty, in which case neither instance test is active and every instance passes.
    Collector(const HistoryFilter& filter, std::size_t limit)
        : m_type(filter.objectType == "All Object Types" ? QString() : filter.objectType),
          m_instance(filter.exactMatch ? QString() : filter.instanceName),
          m_exactInstance(filter.exactMatch ? filter.instanceName.toStdString() : std::string()),
          m_exact(filter.exactMatch && !filter.instanceName.isEmpty()),
          m_attribute(filter.attribute == "All Attributes" ? QString() : filter.attribute),
          m_value(filter.value),
          m_limit(limit) {}

    template <typename Store>
    void walk(const Store& store, EntityRowKind kind) {
        for (const auto& entry : store) {
            const auto& record = entry.second;
            // Records without a pointer or an instance name are skipped before counting, so their
            // entries are in neither total nor matched.
            if (!record || record->instanceName.empty()) continue;
            // Decided once per record, since every entry of a record shares its instance name.
            const bool instancePasses =
                m_exact ? record->instanceName == m_exactInstance : m_instance.matches(record->instanceName);
            const std::string* name = &record->instanceName;
            record->forEachHistoryEntry([&](const HistoryEntryView& view) {
                // Entries missing a type or attribute name are dropped before counting.
                if (view.objectTypeName.empty() || view.attributeName.empty()) return;
                // total and the sequence grow for every remaining entry before any filter, so
                // total is the unfiltered count and the sequence follows walk order across all
                // stores.
                ++m_counts.total;
                ++m_sequence;
                if (!instancePasses) return;
                // Tested against the short class name after the last dot, with the answer cached
                // per distinct text.
                if (!m_type.empty() && !m_typeCache(view.objectTypeName, [this](std::string_view t) {
                        return m_type.matches(shortView(t));
                    }))
                    return;
                if (!m_attribute.empty() && !m_attributeCache(view.attributeName, [this](std::string_view a) {
                        return m_attribute.matches(a);
                    }))
                    return;
                // A value filter passes when either the old or the new value contains it.
                if (!m_value.empty() && !m_value.matches(view.oldValue) && !m_value.matches(view.newValue)) return;
                // Counts every entry that passes the filters, including those not kept because of
                // the limit, so matched can exceed the rows shown.
                ++m_counts.matched;
                // An entry no newer than one already dropped can never be among the newest `limit`.
                if (m_limit == 0 || (m_dropped && view.time <= m_droppedTime)) return;
                // The view's texts and the name pointer are stored as they are, referring into the
                // record, without copying.
                m_kept.push_back(
                    {{view.time, kind, name, view.objectTypeName, view.attributeName, view.oldValue, view.newValue},
                     m_sequence});
                // Past twice the limit, only the newest `limit` can still be visited.
                if (m_kept.size() > m_limit && m_kept.size() - m_limit >= m_limit) keepNewest();
            });
        }
    }

    HistoryCounts finish(const std::function<void(const HistoryRowView&)>& visit) {
        // A last trim, since the walk trims only at twice the limit; with limit 100 and 150 kept,
        // 50 are dropped here.
        keepNewest();
        // Only the kept entries are sorted fully, because nth_element left them in no particular
        // order.
        std::sort(m_kept.begin(), m_kept.end(), comesBefore);
        // visit sees rows newest first, ties in walk order.
        for (const Candidate& candidate : m_kept) visit(candidate.row);
        return m_counts;
    }

private:
    void keepNewest() {
        // Nothing to drop while at or under the limit; with limit 0 no entry is ever added, so it
        // returns here too.
        if (m_kept.size() <= m_limit) return;
        // Places the best m_limit entries by comesBefore before position m_limit, unordered, and
        // the best of the rest at m_limit.
        std::nth_element(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(m_limit), m_kept.end(),
                         comesBefore);
        // Later entries come after every kept one at equal times, so the newest dropped time bounds them.
        const Candidate& firstDropped = m_kept[m_limit];
        // The bound only rises: it holds the newest time ever dropped.
        if (!m_dropped || firstDropped.row.time > m_droppedTime) m_droppedTime = firstDropped.row.time;
        m_dropped = true;
        m_kept.resize(m_limit);
    }

    ContainsMatcher m_type;
    ContainsMatcher m_instance;
    std::string m_exactInstance;
    bool m_exact = false;
    ContainsMatcher m_attribute;
    ContainsMatcher m_value;
    CachedTest m_typeCache;
    CachedTest m_attributeCache;
    std::size_t m_limit = 0;
    std::uint64_t m_sequence = 0;
    bool m_dropped = false;
    std::int64_t m_droppedTime = 0;
    HistoryCounts m_counts;
    std::vector<Candidate> m_kept;
};

QString plainToolTip(const QString& text) {
    // A tool tip that looks like markup would be rendered as such; network text is shown as it is.
    return Qt::mightBeRichText(text) ? "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>" : text;
}

}  // namespace

HistoryCounts visitHistory(const HlaFederate& federate, const HistoryFilter& filter, std::size_t limit,
                           const std::function<void(const HistoryRowView&)>& visit) {
    Collector collector(filter, limit);
    // Store order fixes the sequence numbers, so at equal times entities come first and radio
    // receivers last.
    collector.walk(federate.getEntities(), EntityRowKind::Entity);
    collector.walk(federate.getWfdExtendedAttributes(), EntityRowKind::WfdExtendedAttributes);
    collector.walk(federate.getMimicObjects(), EntityRowKind::MimicObject);
    collector.walk(federate.getEnvironmentProcesses(), EntityRowKind::EnvironmentProcess);
    collector.walk(federate.getAggregates(), EntityRowKind::Aggregate);
    collector.walk(federate.getLandSurfaces(), EntityRowKind::LandSurface);
    collector.walk(federate.getWaterSurfaces(), EntityRowKind::WaterSurface);
    collector.walk(federate.getTroposphereLayers(), EntityRowKind::TroposphereLayer);
    collector.walk(federate.getSubsurfaceLayers(), EntityRowKind::SubsurfaceLayer);
    collector.walk(federate.getSensorFieldsOfView(), EntityRowKind::SensorFieldOfView);
    collector.walk(federate.getSearchLights(), EntityRowKind::SearchLight);
    collector.walk(federate.getLaserLights(), EntityRowKind::LaserLight);
    collector.walk(federate.getRadioTransmitters(), EntityRowKind::RadioTransmitter);
    collector.walk(federate.getRadioReceivers(), EntityRowKind::RadioReceiver);
    return collector.finish(visit);
}

HistoryCounts collectHistoryRows(const HlaFederate& federate, const HistoryFilter& filter, std::size_t limit,
                                 std::vector<HistoryRow>& rows) {
    // Earlier contents are discarded even when nothing matches.
    rows.clear();
    return visitHistory(federate, filter, limit, [&rows](const HistoryRowView& view) {
        // Copies every view into owned strings, dereferencing the instance name pointer, so the
        // rows no longer refer into the federate's records.
        rows.push_back({view.time, view.kind, *view.instanceName, std::string(view.objectTypeName),
                        std::string(view.attributeName), std::string(view.oldValue), std::string(view.newValue)});
    });
}

QString historyKindName(EntityRowKind kind) {
    switch (kind) {
        case EntityRowKind::Entity:
            return "Entity";
        case EntityRowKind::WfdExtendedAttributes:
            return "WfdExtendedAttributes";
        case EntityRowKind::MimicObject:
            return "MimicObject";
        case EntityRowKind::RadioTransmitter:
            return "RadioTransmitter";
        case EntityRowKind::RadioReceiver:
            return "RadioReceiver";
        case EntityRowKind::EnvironmentProcess:
            return "EnvironmentProcess";
        case EntityRowKind::Aggregate:
            return "Aggregate";
        case EntityRowKind::LandSurface:
            return "LandSurface";
        case EntityRowKind::WaterSurface:
            return "WaterSurface";
        case EntityRowKind::TroposphereLayer:
            return "TroposphereLayer";
        case EntityRowKind::SubsurfaceLayer:
            return "SubsurfaceLayer";
        case EntityRowKind::SensorFieldOfView:
            return "SensorFieldOfView";
        case EntityRowKind::SearchLight:
            return "SearchLight";
        case EntityRowKind::LaserLight:
            return "LaserLight";
    }
    // Reached only for a value outside the listed kinds.
    return "Entity";
}

QString shortClassName(std::string_view objectTypeName) {
    return fromView(shortView(objectTypeName));
}

// ---- The table model ----

AttributeHistoryModel::AttributeHistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void AttributeHistoryModel::setRows(std::vector<HistoryRow> rows) {
    // A full reset rather than row inserts, so attached views re-read every row.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void AttributeHistoryModel::clear() {
    setRows({});
}

const HistoryRow* AttributeHistoryModel::row(int row) const {
    // Negative or past-the-end numbers give nullptr, which data checks before use.
    return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int AttributeHistoryModel::findRow(const HistoryRow& like) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const HistoryRow& r = m_rows[i];
        // All seven fields must be equal; with duplicates the first equal row is returned, and -1
        // means none.
        if (r.time == like.time && r.kind == like.kind && r.instanceName == like.instanceName &&
            r.attributeName == like.attributeName && r.objectTypeName == like.objectTypeName &&
            r.oldValue == like.oldValue && r.newValue == like.newValue)
            return static_cast<int>(i);
    }
    return -1;
}

int AttributeHistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no children, which keeps the model a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AttributeHistoryModel::columnCount(const QModelIndex& parent) const {
    // Six columns, matching the six headers in headerData.
    return parent.isValid() ? 0 : 6;
}

QVariant AttributeHistoryModel::data(const QModelIndex& index, int role) const {
    const HistoryRow* r = row(index.row());
    // Only the display and tool-tip roles carry data.
    if (!r || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    if (role == Qt::ToolTipRole)
        return index.column() == 1 ? QVariant(plainToolTip(QString::fromStdString(r->objectTypeName))) : QVariant();
    switch (index.column()) {
        case 0:
            // timeOfDayText formats the stored time; its text is read as Latin-1.
            return QString::fromLatin1(timeOfDayText(r->time).c_str());
        case 1:
            return shortClassName(r->objectTypeName);
        case 2:
            return QString::fromStdString(r->instanceName);
        case 3:
            return QString::fromStdString(r->attributeName);
        case 4:
            return QString::fromStdString(r->oldValue);
        case 5:
            return QString::fromStdString(r->newValue);
        default:
            return {};
    }
}

QVariant AttributeHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kHeaders[] = {"Timestamp", "Object Class", "Instance Name",
                                           "Attribute", "Old Value",    "New Value"};
    // Vertical headers, other roles and sections outside 0 to 5 get an empty variant.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= 6) return {};
    return QString::fromLatin1(kHeaders[section]);
}
