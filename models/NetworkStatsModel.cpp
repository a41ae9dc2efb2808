/*
 * Counts traffic per HLA class name: each recorded update or interaction raises the class's totals
 * and appends a timestamped sample, and its rate is the sample sum of the last 10 s divided by 10.
 * Classes live in a map keyed by full name, and a class's row is its position in that map, so a
 * new class is inserted at the row its key sorts to. A one-second timer refreshes every class's
 * rates and repaints the whole table.
 */
#include "models/NetworkStatsModel.h"

#include "models/CsvWriter.h"
#include "records/Clock.h"

#include <QLocale>
#include <QTimer>

#include <cmath>
#include <iterator>

namespace {

// Ten seconds in the clock's ticks; older samples leave the window.
constexpr std::int64_t kWindowTicks = 10 * kTicksPerSecond;
constexpr int kColumns = 6;

}  // namespace

void NetworkClassStats::recordUpdate(std::uint32_t bytes)
{
    ++totalUpdates;
    totalBytes += bytes;
    samples.push_back(Sample{bytes, 1, Clock::nowTicks()});
    // The window sums grow with each pushed sample and shrink as refreshRates pops it, so they
    // stay equal to the deque's totals.
    m_windowCount += 1;
    m_windowBytes += bytes;
    refreshRates();
}

void NetworkClassStats::refreshRates()
{
    const std::int64_t now = Clock::nowTicks();
    // A sample exactly 10 s old still counts.
    while (!samples.empty() && now - samples.front().timeTicks > kWindowTicks) {
        m_windowCount -= samples.front().count;
        m_windowBytes -= samples.front().bytes;
        samples.pop_front();
    }
    // Always divided by the full 10 s, even when the samples span less: 5 updates in the first
    // second give 0.5 updates/s.
    updatesPerSec = samples.empty() ? 0.0 : static_cast<double>(m_windowCount) / 10.0;
    bytesPerSec = samples.empty() ? 0.0 : static_cast<double>(m_windowBytes) / 10.0;
}

NetworkStatsModel::NetworkStatsModel(QObject* parent) : QAbstractTableModel(parent)
{
    m_rateTimer = new QTimer(this);
    connect(m_rateTimer, &QTimer::timeout, this, &NetworkStatsModel::updateRates);
    m_rateTimer->start(1000);
}

NetworkStatsModel::~NetworkStatsModel() = default;

int NetworkStatsModel::rowOf(const QString& className) const
{
    // lower_bound gives the row of an existing key or the row a new key will take: with "A" and
    // "C" present, "B" gets row 1.
    return static_cast<int>(std::distance(m_stats.begin(), m_stats.lower_bound(className)));
}

std::shared_ptr<NetworkClassStats> NetworkStatsModel::getOrCreateClassStats(const QString& className,
                                                                            bool isObjectClass)
{
    const auto found = m_stats.find(className);
    // An existing class is returned as it is, keeping the isObjectClass of its first caller.
    if (found != m_stats.end()) return found->second;
    auto stats = std::make_shared<NetworkClassStats>();
    stats->className = className;
    stats->isObjectClass = isObjectClass;
    // The class is announced at the row it takes in key order, so views and selections stay right.
    const int row = rowOf(className);
    beginInsertRows(QModelIndex(), row, row);
    m_stats.emplace(className, stats);
    endInsertRows();
    return stats;
}

void NetworkStatsModel::recordObjectUpdate(const QString& className, std::uint32_t bytes)
{
    getOrCreateClassStats(className, true)->recordUpdate(bytes);
}

void NetworkStatsModel::recordInteraction(const QString& className, std::uint32_t bytes)
{
    getOrCreateClassStats(className, false)->recordUpdate(bytes);
}

void NetworkStatsModel::recordInstanceDiscovered(const QString& className)
{
    ++getOrCreateClassStats(className, true)->instanceCount;
    // Only the Instances cell changes.
    const QModelIndex cell = index(rowOf(className), 5);
    emit dataChanged(cell, cell);
}

void NetworkStatsModel::reset()
{
    beginResetModel();
    // Stats held by other shared pointers stay alive but are no longer shown or refreshed.
    m_stats.clear();
    endResetModel();
}

void NetworkStatsModel::updateRates()
{
    for (auto& entry : m_stats) entry.second->refreshRates();
    if (!m_stats.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

int NetworkStatsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_stats.size());
}

int NetworkStatsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString NetworkStatsModel::formatBytes(std::uint64_t bytes)
{
    if (bytes == 0) return "0 B";
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    int divisions = 0;
    // 1536 bytes divide once to 1.5, giving "1.5 KB"; after four divisions the unit stays TB
    // however large the value.
    while (value >= 1024.0 && divisions < 4) {
        value /= 1024.0;
        ++divisions;
    }
    const QString number = divisions == 0 ? QString::number(static_cast<std::uint64_t>(value))
                                          : QString::number(value, 'f', 1);
    return QString("%1 %2").arg(number, units[divisions]);
}

QVariant NetworkStatsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    // Row r is the r-th map entry; std::next walks there one step at a time.
    const NetworkClassStats& stats = *std::next(m_stats.begin(), index.row())->second;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // The text after the last dot; a name without a dot shows whole, since lastIndexOf returns
        // -1.
        case 0: return stats.className.mid(stats.className.lastIndexOf('.') + 1);
        case 1:
            // Rates under 0.1 show "0.0", under 10 one decimal, otherwise a rounded whole number:
            // 12.6 shows "13".
            if (stats.updatesPerSec < 0.1) return QString("0.0");
            if (stats.updatesPerSec < 10.0) return QString::number(stats.updatesPerSec, 'f', 1);
            return QString::number(static_cast<qint64>(std::llround(stats.updatesPerSec)));
        case 2: return formatBytes(static_cast<std::uint64_t>(stats.bytesPerSec));
        case 3: return QLocale::system().toString(static_cast<qulonglong>(stats.totalUpdates));
        case 4: return formatBytes(stats.totalBytes);
        // Interaction classes have no instances and show "-".
        case 5: return stats.isObjectClass ? QLocale::system().toString(stats.instanceCount) : QString("-");
        default: return {};
        }
    case Qt::ToolTipRole: return index.column() == 0 ? QVariant(stats.className) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant NetworkStatsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headers[] = {"Class Name", "Updates/sec", "Bytes/sec",
                                          "Total Updates", "Total Bytes", "Instances"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
    return QString(headers[section]);
}

bool NetworkStatsModel::exportToCsv(const QString& fileName, QString* errorText) const
{
    // Totals only, no rates; rows follow map order, as in the table.
    QString text = csv::line({"Class Name", "Total Updates", "Total Bytes", "Instances"});
    for (const auto& entry : m_stats) {
        const NetworkClassStats& stats = *entry.second;
        // The full class name always stands in quotes, as readers of this file expect.
        text += csv::quotedCell(stats.className) + ',' + QString::number(stats.totalUpdates) + ',' +
                QString::number(stats.totalBytes) + ',' +
                (stats.isObjectClass ? QString::number(stats.instanceCount) : QString("-")) + '\n';
    }
    return csv::writeFile(fileName, text, errorText);
}
