#pragma once

#include "records/CompactRing.h"
#include "records/HistoryTextBudget.h"
#include "records/TextArena.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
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
// only when it is not the previous entry's new text of the same series, and the latest value of a series is its
// newest entry's new text while it has one. The arena's bytes and the texts kept beside it count against the
// process's budget for history text (records/HistoryTextBudget.h), which may drop a history's oldest entries when a
// change anywhere passes it.
// Statistics follow every append and every prune in the series
// without a rescan, unless the clock stepped back (then a prune sorts and rebuilds as a whole); the maps that
// readers get are made from the series when asked for.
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

    // A copy counts its text against the budget as its own.
    AttributeHistoryTracker(const AttributeHistoryTracker& other);
    AttributeHistoryTracker& operator=(const AttributeHistoryTracker& other);

    // Default name of an attribute given by number; record kinds replace the "Unknown_" prefix.
    virtual std::string attributeName(std::size_t index) const;
    // Object type shown in the history.
    virtual std::string objectTypeName() const;

    // Equal texts leave no trace unless force is set. Texts longer than kMaxTextBytes are cut (historyText), and
    // texts equal once cut are equal.
    void recordAttributeChange(const std::string& attributeName, const std::string& objectTypeName,
                               const std::string& oldValue, const std::string& newValue, std::uint64_t handleHash,
                               std::uint64_t byteCount, bool force);

    // Starts fetching what the next recorded changes touch: the series, the newest entries and their texts.
    void prefetchForChanges() const;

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

    // The newest value text of every attribute name recorded since the last clear, and the statistics of every
    // name with entries. Both are built on the first call after a change and kept until the next change.
    const std::unordered_map<std::string, std::string>& getLatestValues() const;
    const std::unordered_map<std::string, AttributeStatistics>& getStatistics() const;

    // Mean gap in seconds between consecutive entries of the attribute in time order; 0.0 below two entries.
    double averageUpdateInterval(const std::string& attributeName) const;

    // The text the history keeps of a value text.
    static std::string historyText(const std::string& text);

private:
    // Per attribute name: its statistics as they follow every append and prune, kept in the name's first series
    // (a record has a handful of names and each usually has one series, so an entry touches one place).
    struct NameState
    {
        std::uint64_t updateCount = 0; // entries held; none: the name has no statistics
        std::uint64_t totalBytes = 0;
        std::int64_t firstTime = 0; // the oldest entry's time, in recording order
        std::int64_t lastTime = 0;  // the newest entry's time, in recording order
        std::int64_t earliest = 0;  // the smallest and the largest entry time
        std::int64_t latest = 0;
        std::uint64_t changedEntries = 0; // entries whose old and new text differ
        bool firstChanged = false;        // the oldest entry's texts differ
    };

    // Where a series' newest value text is: its newest entry's record, or a copy in retiredLatest_ once its
    // entries left (or were recorded again in time order after the clock stepped back).
    enum class LatestText : std::uint8_t { None, InArena, Retired };

    // The (attribute name, object type, handle hash) of entries, numbered per record in first-seen order.
    struct Series
    {
        const std::string* attributeName = nullptr;  // interned (records/InternedText.h)
        const std::string* objectTypeName = nullptr; // interned
        std::uint64_t handleHash = 0;
        std::uint64_t entries = 0;      // entries held
        std::uint64_t recordedAt = 0;   // the recorded change that last gave it a value, counted per record
        std::uint32_t lastOffset = 0;   // arena record of the newest entry, when entries > 0
        std::uint32_t nameOwner = 0;    // the series holding the name's state: the first series of that name
        LatestText latest = LatestText::None;
        std::uint32_t latestBytes = 0; // of the latest value text
        NameState name; // used in the name's first series only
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
    static AttributeStatistics statisticsOf(const std::string& attributeName, const NameState& state);

    // recordAttributeChange with the texts as they are kept.
    void recordKeptTexts(const std::string& attributeName, const std::string& objectTypeName,
                         std::string_view oldValue, std::string_view newValue, std::uint64_t handleHash,
                         std::uint64_t byteCount, bool force);
    std::uint32_t seriesFor(const std::string& attributeName, const std::string& objectTypeName,
                            std::uint64_t handleHash);
    NameState& stateOf(const Series& series) { return series_[series.nameOwner].name; }
    // Appends one entry (texts already cut) and follows it in the statistics; no prune, no latest value.
    void append(std::int64_t time, std::uint32_t seriesIndex, std::string_view oldValue, std::string_view newValue,
                std::uint64_t byteCount, bool force, bool changed);
    // Keeps a copy of the series' newest value text before the arena lets go of it.
    void retireLatest(std::size_t seriesIndex, std::string_view text);
    // A text kept beside the arena (retiredLatest_, frontOld_): sets or empties it and counts its bytes.
    void keepApart(std::string& place, std::string_view text);
    void dropApart(std::string& place);
    // The entry's record: the byte count, the own old text and the new text.
    TextArena::Record recordOf(const Slot& slot) const;
    HistoryEntryView viewOf(const Slot& slot, std::string_view sharedOld) const;
    // Drops the oldest count entries of a history in time order and updates the statistics to match.
    void dropFront(std::size_t count);
    // Every entry and the statistics go; the series and the latest values stay.
    void dropAllEntries();
    // The general prune: copies out, filters and sorts as the rules say, then records the rest again.
    void pruneByRebuilding(std::int64_t cutoff, std::size_t maxEntries);
    // Drops what the readers were given: the history's copies, the statistics and the latest values.
    void invalidateCopies() const;
    // The bytes of text held: the arena's and those kept beside it.
    std::uint64_t textBytes() const { return texts_.heldBytes() + apartBytes_; }
    // Tells the budget when the bytes of text held, or the latest values' share of them, changed. A new entry
    // often fits in the arena's newest chunk: the bytes held stay, and only the latest values' may change.
    void noteTextBytes()
    {
        if (textBytes() != budget_.bytes() || latestBytes_ != budget_.floor())
            HistoryTextBudget::report(budget_, this, &trimForBudget, textBytes(), latestBytes_);
    }
    // For the budget: drops the oldest entries (in time order) until the text held is at most bytes.
    void dropOldestToBytes(std::uint64_t bytes);
    static void trimForBudget(void* history, std::uint64_t bytes);

    // Up to the most a history holds before a count prune.
    CompactRing<Slot, kMaxEntries + kPruneEvery> slots_;
    std::vector<Series> series_;
    TextArena texts_;
    bool timeOrdered_ = true;         // every entry's time is at or after the one before
    std::size_t seriesHint_ = 0;
    std::uint64_t recordings_ = 0;            // recorded changes since the last clear
    std::vector<std::string> retiredLatest_; // per series, where its latest is LatestText::Retired
    // Per series, when its oldest entry shares its old text with an entry that left: that text.
    std::vector<std::string> frontOld_;
    std::uint64_t apartBytes_ = 0; // of retiredLatest_ and frontOld_
    // Of the latest value texts of all series: what the history holds once the budget has taken every entry.
    std::uint64_t latestBytes_ = 0;
    HistoryTextBudget::Share budget_;
    // What the readers were given, made by their first call after a change and dropped at the next change. Most
    // records are never read this way, so it is held apart; a copy of the tracker starts without it.
    struct ReaderCopies
    {
        std::vector<HistoryEntry> history;
        std::unordered_map<std::string, std::string> latestValues;
        std::unordered_map<std::string, AttributeStatistics> statistics;
        bool historyMade = false;
        bool latestValuesMade = false;
        bool statisticsMade = false;
    };
    class ReaderCopiesSlot
    {
    public:
        ReaderCopiesSlot() = default;
        ReaderCopiesSlot(const ReaderCopiesSlot&) {}
        ReaderCopiesSlot& operator=(const ReaderCopiesSlot&)
        {
            copies.reset();
            return *this;
        }
        ReaderCopies& made()
        {
            if (!copies)
                copies = std::make_unique<ReaderCopies>();
            return *copies;
        }
        std::unique_ptr<ReaderCopies> copies;
    };
    mutable ReaderCopiesSlot readerCopies_;
};

template <typename Visit>
void AttributeHistoryTracker::forEachHistoryEntry(Visit&& visit) const
{
    // The previous new text of every series, for entries that share it as their old text.
    std::vector<std::string_view> previousNew(series_.size());
    for (std::size_t i = 0; i < frontOld_.size(); ++i)
        previousNew[i] = frontOld_[i];
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        const HistoryEntryView view = viewOf(slot, previousNew[index]);
        previousNew[index] = view.newValue;
        visit(view);
    }
}

// The three update-rate rules that the record kinds share. Each works on a record's updateHistory (and, where
// the rule says so, its lastUpdateTime and stored rates) and reads the clock afresh in every call. The samples are
// kept in time order, so the old ones leave from the front: one taken after the clock stepped back goes before
// those stamped with the later times the clock showed until then.
// EntityData keeps its samples in a ring (UpdateSampleQueue): above 100 updates a second its window drops a
// sample on every update, which a vector would pay for by moving the thousand others.
using UpdateSamples = std::vector<UpdateSample>;

// EntityData's samples, oldest first, in a ring that the record holds itself: nothing is allocated before the
// first sample (a federation discovers tens of thousands of entities before most of them update), the old
// samples leave from the front without moving the others, and a busy entity's ring keeps its room (up to the
// 1,001 samples the record holds before it drops the old ones) instead of allocating as it refills.
class UpdateSampleQueue
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = UpdateSample;
        using difference_type = std::ptrdiff_t;
        using pointer = const UpdateSample*;
        using reference = const UpdateSample&;

        const_iterator() = default;
        reference operator*() const { return (*queue_)[index_]; }
        pointer operator->() const { return &(*queue_)[index_]; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        friend class UpdateSampleQueue;
        const_iterator(const UpdateSampleQueue* queue, std::size_t index) : queue_(queue), index_(index) {}
        const UpdateSampleQueue* queue_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    std::size_t size() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, samples_.size()); }
    const UpdateSample& front() const { return samples_.front(); }
    const UpdateSample& back() const { return samples_.back(); }
    const UpdateSample& operator[](std::size_t i) const { return samples_[i]; }

    void push_back(const UpdateSample& sample) { samples_.push_back(sample); }
    iterator erase(const_iterator first, const_iterator last);
    iterator insert(const_iterator at, std::size_t count, const UpdateSample& sample);
    void assign(std::size_t count, const UpdateSample& sample);
    void clear() { samples_.clear(); }

private:
    // Makes the ring hold these samples.
    void refill(const std::vector<UpdateSample>& samples);

    CompactRing<UpdateSample, 1001> samples_;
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
