#pragma once

#include "records/CompactRing.h"
#include "records/TextArena.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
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

// One entry as the tracker stores it, without copies: the texts point into the tracker and stay valid until
// the history next changes (a recorded change, a prune or a clear).
struct HistoryEntryView
{
    std::int64_t time = 0;
    std::string_view attributeName;
    std::string_view objectTypeName;
    std::string_view oldValue;
    std::string_view newValue;
    std::uint64_t handleHash = 0;
    std::uint64_t byteCount = 0;
    bool forced = false;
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
//
// Storage: an entry is 16 bytes in a ring (pruning drops from the front); the names, object type and handle
// hash of an entry are one small per-record series number; the texts live in a chunked byte arena, an old text
// only when it is not the previous entry's new text of the same series. Statistics follow every append and
// every prune without a rescan, unless the clock stepped back (then a prune sorts and rebuilds as a whole).
class AttributeHistoryTracker
{
public:
    static constexpr std::size_t kPruneEvery = 1000;
    static constexpr std::size_t kMaxEntries = 10000;
    static constexpr double kMaxAgeSeconds = 3600.0;
    // Longer value texts are kept as their first kMaxTextBytes bytes and a note of the full length.
    static constexpr std::size_t kMaxTextBytes = 4096;

    AttributeHistoryTracker();
    virtual ~AttributeHistoryTracker();

    AttributeHistoryTracker(const AttributeHistoryTracker&) = default;
    AttributeHistoryTracker& operator=(const AttributeHistoryTracker&) = default;

    // Default name of an attribute given by number; record kinds replace the "Unknown_" prefix.
    virtual std::string attributeName(std::size_t index) const;
    // Object type shown in the history.
    virtual std::string objectTypeName() const;

    // Equal texts leave no trace unless force is set. Texts longer than kMaxTextBytes are cut (historyText).
    void recordAttributeChange(const std::string& attributeName, const std::string& objectTypeName,
                               const std::string& oldValue, const std::string& newValue, std::uint64_t handleHash,
                               std::uint64_t byteCount, bool force);

    // Recording order; time order once a count prune has sorted it.
    std::size_t historySize() const { return slots_.size(); }
    bool historyEmpty() const { return slots_.empty(); }
    // Visits every entry in that order without copying a text.
    template <typename Visit>
    void forEachHistoryEntry(Visit&& visit) const;
    // The same entries as copies, built on the first call after a change and kept until the next change; a
    // reader that goes over many records prefers forEachHistoryEntry.
    const std::vector<HistoryEntry>& getHistory() const;
    void clearHistory();
    // Drops entries older than maxAgeSeconds, then all but the newest maxEntries; statistics follow.
    // The latest values are kept, also of attributes that lose every entry.
    void pruneHistory(std::size_t maxEntries, double maxAgeSeconds);

    const std::unordered_map<std::string, std::string>& getLatestValues() const { return latestValues_; }
    const std::unordered_map<std::string, AttributeStatistics>& getStatistics() const { return statistics_; }

    // Mean gap in seconds between consecutive entries of the attribute in time order; 0.0 below two entries.
    double averageUpdateInterval(const std::string& attributeName) const;

    // The text the history keeps of a value text.
    static std::string historyText(const std::string& text);

private:
    // Per attribute name: what the statistics need beyond AttributeStatistics to follow a prune.
    struct NameState
    {
        std::int64_t earliest = 0;
        std::int64_t latest = 0;
        std::uint64_t changedEntries = 0; // entries whose old and new text differ
        bool firstChanged = false;        // the oldest entry's texts differ
    };

    // Pointers into the maps, found once per series; a copy of the tracker finds them again.
    struct NodeLinks
    {
        AttributeStatistics* statistics = nullptr;
        NameState* state = nullptr;
        std::string* latest = nullptr;
        NodeLinks() = default;
        NodeLinks(const NodeLinks&) {}
        NodeLinks& operator=(const NodeLinks&) { return *this; }
    };

    // The (attribute name, object type, handle hash) of entries, numbered per record in first-seen order.
    struct Series
    {
        const std::string* attributeName = nullptr;  // interned (records/InternedText.h)
        const std::string* objectTypeName = nullptr; // interned
        std::uint64_t handleHash = 0;
        std::uint64_t entries = 0;      // entries held
        std::uint64_t lastSequence = 0; // sequence number of the newest entry, when entries > 0
        std::uint32_t lastOffset = 0; // arena record of the newest entry, when entries > 0
        NodeLinks links;
    };

    // The texts and byte count of an entry are in the arena: the byte count, the own old text's length and the
    // new text's length as LEB128 numbers, then the own old text, then the new text.
    struct Slot
    {
        std::int64_t time = 0;
        std::uint32_t textOffset = 0;     // arena offset of the entry's record
        std::uint32_t seriesAndFlags = 0; // series number in the low 29 bits, flags above
    };
    static_assert(sizeof(Slot) == 16, "history entries stay compact");

    static constexpr std::uint32_t kForced = 0x80000000u;
    static constexpr std::uint32_t kChanged = 0x40000000u;
    static constexpr std::uint32_t kOldShared = 0x20000000u; // the old text is the series' previous new text
    static constexpr std::uint32_t kSeriesMask = 0x1FFFFFFFu;

    static double meanInterval(std::uint64_t entries, const NameState& state);

    std::uint32_t seriesFor(const std::string& attributeName, const std::string& objectTypeName,
                            std::uint64_t handleHash);
    void linkSeries(Series& series);
    // Appends one entry (texts already cut) and follows it in the statistics; no prune, no latest value.
    void append(std::int64_t time, std::uint32_t seriesIndex, std::string_view oldValue, std::string_view newValue,
                std::uint64_t byteCount, bool force, bool changed);
    void refreshChangeCount(const Series& series);
    // The entry's record: the byte count, the own old text and the new text.
    TextArena::Record recordOf(const Slot& slot) const;
    HistoryEntryView viewOf(const Slot& slot, std::string_view sharedOld) const;
    // Drops the oldest count entries of a history in time order and updates the statistics to match.
    void dropFront(std::size_t count);
    // Every entry and the statistics go; the series and the latest values stay.
    void dropAllEntries();
    // The general prune: copies out, filters and sorts as the rules say, then records the rest again.
    void pruneByRebuilding(std::int64_t cutoff, std::size_t maxEntries);
    void invalidateCopies() const;

    // Up to the most a history holds before a count prune.
    CompactRing<Slot, kMaxEntries + kPruneEvery> slots_;
    std::vector<Series> series_;
    TextArena texts_;
    std::uint64_t frontSequence_ = 0; // sequence number of slots_.front()
    bool timeOrdered_ = true;         // every entry's time is at or after the one before
    std::size_t seriesHint_ = 0;
    std::unordered_map<std::string, std::string> latestValues_;
    std::unordered_map<std::string, AttributeStatistics> statistics_;
    std::unordered_map<std::string, NameState> nameStates_;
    mutable std::vector<HistoryEntry> copies_;
    mutable bool copiesValid_ = false;
};

template <typename Visit>
void AttributeHistoryTracker::forEachHistoryEntry(Visit&& visit) const
{
    // The previous new text of every series, for entries that share it as their old text.
    std::vector<std::string_view> previousNew(series_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        const HistoryEntryView view = viewOf(slot, previousNew[index]);
        previousNew[index] = view.newValue;
        visit(view);
    }
}

// The three update-rate rules that the record kinds share. Each works on a record's updateHistory (and, where
// the rule says so, its lastUpdateTime and stored rates) and reads the clock afresh in every call. Samples arrive
// in time order, so the old ones leave from the front.
// EntityData keeps its samples in a deque: above 100 updates a second its window drops a sample on every
// update, which a vector would pay for by moving the thousand others.
using UpdateSamples = std::vector<UpdateSample>;

// A deque of samples made on the first sample: a standard deque takes over half a kilobyte as soon as it
// exists, and a federation discovers tens of thousands of entities before most of them update.
class UpdateSampleQueue
{
public:
    using Samples = std::deque<UpdateSample>;
    using iterator = Samples::iterator;
    using const_iterator = Samples::const_iterator;

    UpdateSampleQueue() = default;
    UpdateSampleQueue(const UpdateSampleQueue& other)
        : samples_(other.samples_ ? std::make_unique<Samples>(*other.samples_) : nullptr)
    {
    }
    UpdateSampleQueue& operator=(const UpdateSampleQueue& other)
    {
        if (this != &other)
            samples_ = other.samples_ ? std::make_unique<Samples>(*other.samples_) : nullptr;
        return *this;
    }
    UpdateSampleQueue(UpdateSampleQueue&&) = default;
    UpdateSampleQueue& operator=(UpdateSampleQueue&&) = default;

    std::size_t size() const { return samples_ ? samples_->size() : 0; }
    bool empty() const { return !samples_ || samples_->empty(); }
    iterator begin() { return made().begin(); }
    iterator end() { return made().end(); }
    const_iterator begin() const { return samples_ ? samples_->cbegin() : none().cbegin(); }
    const_iterator end() const { return samples_ ? samples_->cend() : none().cend(); }
    const UpdateSample& front() const { return samples_->front(); }
    const UpdateSample& back() const { return samples_->back(); }
    const UpdateSample& operator[](std::size_t i) const { return (*samples_)[i]; }

    void push_back(const UpdateSample& sample) { made().push_back(sample); }
    iterator erase(const_iterator first, const_iterator last) { return made().erase(first, last); }
    iterator insert(const_iterator at, std::size_t count, const UpdateSample& sample)
    {
        return made().insert(at, count, sample);
    }
    void assign(std::size_t count, const UpdateSample& sample) { made().assign(count, sample); }
    void clear() { samples_.reset(); }

private:
    Samples& made()
    {
        if (!samples_)
            samples_ = std::make_unique<Samples>();
        return *samples_;
    }
    static const Samples& none()
    {
        static const Samples empty;
        return empty;
    }

    std::unique_ptr<Samples> samples_;
};

// Rates over the samples of the last 10 s; a sample exactly 10 s old still counts. The functions templated on
// Samples take an UpdateSamples or an UpdateSampleQueue.
struct TenSecondWindowRule
{
    static constexpr std::int64_t kWindowTicks = 100000000;

    // Appends {now, bytes} and drops samples older than 10 s. lastUpdateTime is the caller's (touch).
    static void recordUpdate(UpdateSamples& history, std::uint64_t bytes);
    // EntityData's variant: old samples are dropped only once the history holds more than maxSamples.
    template <typename Samples>
    static void recordUpdateAboveCount(Samples& history, std::uint64_t bytes, std::size_t maxSamples);
    template <typename Samples>
    static void pruneUpdateHistory(Samples& history);
    template <typename Samples>
    static double bytesPerSecond(const Samples& history);
    template <typename Samples>
    static double updatesPerSecond(const Samples& history);
};

// Rates over the span from the oldest sample kept (at most 60 s old) to now.
struct SixtySecondSpanRule
{
    static constexpr std::int64_t kWindowTicks = 600000000;
    static constexpr std::size_t kMaxSamples = 100;

    // Sets lastUpdateTime, appends {now, bytes}; past 100 samples the oldest 100 go (101 become 1).
    static void recordUpdate(UpdateSamples& history, std::int64_t& lastUpdateTime, std::uint64_t bytes);
    static void pruneUpdateHistory(UpdateSamples& history);
    // Both prune first; a span of 0 s or less gives 0.0.
    static double bytesPerSecond(UpdateSamples& history);
    // minimumSamples: 2 for Mimic objects, 1 for radios.
    static double updatesPerSecond(UpdateSamples& history, std::size_t minimumSamples);
};

// Rates computed once per update and stored in the record; no getters.
struct StoredRateRule
{
    static constexpr std::int64_t kWindowTicks = 100000000;

    static void recordUpdate(UpdateSamples& history, std::int64_t& lastUpdateTime, double& updatesPerSecondValue,
                             double& bytesPerSecondValue, std::uint64_t bytes);
    // Leaves the stored rates as they are.
    static void pruneUpdateHistory(UpdateSamples& history);
};
