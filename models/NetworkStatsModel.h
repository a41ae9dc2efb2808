#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

class QTimer;

// Traffic of one HLA class, object or interaction: totals since the last reset and rates over the last 10 s.
struct NetworkClassStats
{
    struct Sample
    {
        std::uint32_t bytes = 0;
        std::uint32_t count = 1;
        std::int64_t timeTicks = 0;  // clock ticks of the recording (records/Clock.h)
    };

    QString className;
    bool isObjectClass = true;
    double updatesPerSec = 0.0;
    double bytesPerSec = 0.0;
    std::uint64_t totalUpdates = 0;
    std::uint64_t totalBytes = 0;
    std::uint32_t instanceCount = 0;
    std::deque<Sample> samples;  // the last 10 s, oldest first

    void recordUpdate(std::uint32_t bytes);
    // Drops samples older than 10 s and recomputes both rates.
    void refreshRates();

private:
    // Sums over samples, kept as samples come and go so a refresh never walks the window.
    std::uint64_t m_windowCount = 0;
    std::uint64_t m_windowBytes = 0;
};

// The "Network" tab: one row per class name in key order.
class NetworkStatsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit NetworkStatsModel(QObject* parent = nullptr);
    ~NetworkStatsModel() override;

    void recordObjectUpdate(const QString& className, std::uint32_t bytes);
    void recordInteraction(const QString& className, std::uint32_t bytes);
    void recordInstanceDiscovered(const QString& className);
    void reset();
    // Writes "Class Name,Total Updates,Total Bytes,Instances" and one line per class; false when the file
    // could not be written (errorText then says why).
    bool exportToCsv(const QString& fileName, QString* errorText = nullptr) const;
    std::shared_ptr<NetworkClassStats> getOrCreateClassStats(const QString& className, bool isObjectClass);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // 1024-based size text: "512 B", "1.5 KB", ... "TB".
    static QString formatBytes(std::uint64_t bytes);

public slots:
    void updateRates();

private:
    int rowOf(const QString& className) const;

    std::map<QString, std::shared_ptr<NetworkClassStats>> m_stats;
    QTimer* m_rateTimer = nullptr;
};
