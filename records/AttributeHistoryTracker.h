#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One recorded change of one attribute of one object.
struct HistoryEntry
{
    std::int64_t time = 0;        // ticks of 100 ns since 1970 (records/Clock.h)
    std::string attributeName;
    std::string objectTypeName;
    std::string oldValue;
    std::string newValue;
    std::uint64_t handleHash = 0; // fnv1a64 of the attribute handle's text
    std::uint64_t byteCount = 0;  // size of the reflected value
    bool forced = false;          // recorded although old and new text are equal
};

struct AttributeStatistics
{
    std::string attributeName; // empty until the first entry of that name
    std::uint64_t updateCount = 0;
    std::uint64_t totalBytes = 0;
    std::int64_t firstTime = 0;
    std::int64_t lastTime = 0;
    double averageUpdateInterval = 0.0; // seconds
    std::uint64_t changeCount = 0;
};

// One reflected attribute set of a record: when, and how many bytes the whole set held.
struct UpdateSample
{
    std::int64_t time = 0;
    std::uint64_t bytes = 0;
};

// The base of every object record: the record's attribute change history, the newest text of each attribute
// and per-attribute statistics, bounded by an age limit and a count limit applied at every thousandth entry.
class AttributeHistoryTracker
{
public:
    static constexpr std::size_t kPruneEvery = 1000;
    static constexpr std::size_t kMaxEntries = 10000;
    static constexpr double kMaxAgeSeconds = 3600.0;

    AttributeHistoryTracker();
    virtual ~AttributeHistoryTracker();

    AttributeHistoryTracker(const AttributeHistoryTracker&) = default;
    AttributeHistoryTracker& operator=(const AttributeHistoryTracker&) = default;

    // Default name of an attribute given by number; record kinds replace the "Unknown_" prefix.
    virtual std::string attributeName(std::size_t index) const;
    // Object type shown in the history.
    virtual std::string objectTypeName() const;

    // Equal texts leave no trace unless force is set.
    void recordAttributeChange(const std::string& attributeName, const std::string& objectTypeName,
                               const std::string& oldValue, const std::string& newValue, std::uint64_t handleHash,
                               std::uint64_t byteCount, bool force);

    // Recording order; time order once a count prune has sorted it.
    const std::vector<HistoryEntry>& getHistory() const { return history_; }
    void clearHistory();
    // Drops entries older than maxAgeSeconds, then all but the newest maxEntries; rebuilds the statistics.
    // The latest values are kept, also of attributes that lose every entry.
    void pruneHistory(std::size_t maxEntries, double maxAgeSeconds);

    const std::unordered_map<std::string, std::string>& getLatestValues() const { return latestValues_; }
    const std::unordered_map<std::string, AttributeStatistics>& getStatistics() const { return statistics_; }

    // Mean gap in seconds between consecutive entries of the attribute in time order; 0.0 below two entries.
    double averageUpdateInterval(const std::string& attributeName) const;

protected:
    void updateAttributeStatistics(const HistoryEntry& entry);

private:
    // Earliest and latest entry time per attribute name. The gaps between sorted times add up to
    // latest - earliest, so the mean gap needs no rescan of the history on each change.
    struct TimeBounds
    {
        std::int64_t earliest = 0;
        std::int64_t latest = 0;
    };

    // Entries of one name are exactly updateCount of its statistics: the history changes only by appending
    // (statistics updated), pruning (statistics rebuilt) or clearing (statistics cleared).
    static double meanInterval(std::uint64_t entries, const TimeBounds& bounds);

    std::vector<HistoryEntry> history_;
    std::unordered_map<std::string, std::string> latestValues_;
    std::unordered_map<std::string, AttributeStatistics> statistics_;
    std::unordered_map<std::string, TimeBounds> timeBounds_;
};

// The three update-rate rules that the record kinds share. Each works on a record's updateHistory (and, where
// the rule says so, its lastUpdateTime and stored rates) and reads the clock afresh in every call.

// Rates over the samples of the last 10 s; a sample exactly 10 s old still counts.
struct TenSecondWindowRule
{
    static constexpr std::int64_t kWindowTicks = 100000000;

    // Appends {now, bytes} and drops samples older than 10 s. lastUpdateTime is the caller's (touch).
    static void recordUpdate(std::vector<UpdateSample>& history, std::uint64_t bytes);
    // EntityData's variant: old samples are dropped only once the history holds more than maxSamples.
    static void recordUpdateAboveCount(std::vector<UpdateSample>& history, std::uint64_t bytes,
                                       std::size_t maxSamples);
    static void pruneUpdateHistory(std::vector<UpdateSample>& history);
    static double bytesPerSecond(const std::vector<UpdateSample>& history);
    static double updatesPerSecond(const std::vector<UpdateSample>& history);
};

// Rates over the span from the oldest sample kept (at most 60 s old) to now.
struct SixtySecondSpanRule
{
    static constexpr std::int64_t kWindowTicks = 600000000;
    static constexpr std::size_t kMaxSamples = 100;

    // Sets lastUpdateTime, appends {now, bytes}; past 100 samples the oldest 100 go (101 become 1).
    static void recordUpdate(std::vector<UpdateSample>& history, std::int64_t& lastUpdateTime,
                             std::uint64_t bytes);
    static void pruneUpdateHistory(std::vector<UpdateSample>& history);
    // Both prune first; a span of 0 s or less gives 0.0.
    static double bytesPerSecond(std::vector<UpdateSample>& history);
    // minimumSamples: 2 for Mimic objects, 1 for radios.
    static double updatesPerSecond(std::vector<UpdateSample>& history, std::size_t minimumSamples);
};

// Rates computed once per update and stored in the record; no getters.
struct StoredRateRule
{
    static constexpr std::int64_t kWindowTicks = 100000000;

    static void recordUpdate(std::vector<UpdateSample>& history, std::int64_t& lastUpdateTime,
                             double& updatesPerSecondValue, double& bytesPerSecondValue, std::uint64_t bytes);
    // Leaves the stored rates as they are.
    static void pruneUpdateHistory(std::vector<UpdateSample>& history);
};
