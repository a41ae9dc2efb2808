/*
 * Keeps a per-record history of attribute value changes, along with the update-rate rules the
 * records use. recordAttributeChange finds or creates a series for each attribute name, object
 * type and handle hash, then appends a slot with the time and flags to slots_ and the old and new
 * texts to the texts_ arena, and updates the name's counts. pruneHistory, the budget callback and
 * dropFront later remove the oldest slots and release the arena in step with them. Texts that must
 * outlive their arena records are copied into retiredLatest_ and frontOld_, with apartBytes_
 * counting them: a series' latest value, and an old text the first kept entry shares. Readers get
 * maps and vectors built lazily into readerCopies_, which recordKeptTexts, clearHistory and the
 * prune and trim paths discard first. The rule types add update samples in time order and divide
 * by either a fixed ten seconds or the span of the kept samples.
 */
#include "records/AttributeHistoryTracker.h"

#include "records/Clock.h"
#include "records/InternedText.h"
#include "records/Prefetch.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>

namespace {

// These act as the "nothing too old" and "everything too old" bounds of the clamped tick
// arithmetic below.
constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

// now - window without overflowing at the far past of a test clock.
std::int64_t windowStart(std::int64_t now, std::int64_t window)
{
    // Example: with now = kMinTicks + 3 and a window of 10, now - window would underflow, so the
    // start clamps to kMinTicks and every sample counts as inside the window.
    return now < kMinTicks + window ? kMinTicks : now - window;
}

// The first tick that is not older than maxAgeSeconds: entries with a time below it are too old. Integer
// arithmetic keeps an entry exactly at the limit, which doubles of tick counts near 2^57 cannot promise.
std::int64_t ageCutoff(std::int64_t now, double maxAgeSeconds)
{
    // Ticks are floored, so an age of 1.5 ticks keeps an entry 1 tick old and drops one 2 ticks
    // old.
    const double ageTicks = std::floor(maxAgeSeconds * static_cast<double>(kTicksPerSecond));
    if (std::isnan(ageTicks) || ageTicks >= 9.0e18)
        return kMinTicks;
    if (ageTicks <= -9.0e18)
        return kMaxTicks;
    std::int64_t cutoff = 0;
    if (__builtin_sub_overflow(now, static_cast<std::int64_t>(ageTicks), &cutoff))
        return ageTicks > 0 ? kMinTicks : kMaxTicks;
    return cutoff;
}

// Adds a sample taken now. The samples stay in time order, so the old ones are always at the front: after the
// clock stepped back, a sample goes before those taken at the later times the clock showed until then.
template <typename Samples>
void addSample(Samples& history, const UpdateSample& sample)
{
    // A sample no older than the last one is appended; with equal times the new sample goes after
    // the earlier one, so arrival order holds.
    if (history.empty() || history.back().time <= sample.time) {
        history.push_back(sample);
        return;
    }
    std::size_t at = history.size();
    // Example: times [1, 5, 9] and a sample at 4 stop at index 1, giving [1, 4, 5, 9].
    while (at > 0 && history[at - 1].time > sample.time)
        --at;
    // The iterator-and-count form of insert is the one UpdateSampleQueue offers, so the template
    // serves it and std::vector alike.
    auto position = history.begin();
    std::advance(position, at);
    history.insert(position, 1, sample);
}

// Drops the samples older than start; in time order they are at the front.
template <typename Samples>
void dropSamplesBefore(Samples& history, std::int64_t start)
{
    if (history.empty())
        return;
    auto firstKept = history.begin();
    // A sample exactly at start stays; only times below it go.
    while (firstKept != history.end() && firstKept->time < start)
        ++firstKept;
    // The range always starts at begin, which UpdateSampleQueue::erase handles with dropFront
    // rather than a rebuild.
    if (firstKept != history.begin())
        history.erase(history.begin(), firstKept);
}

// The start of text cut to at most limit bytes without splitting a UTF-8 sequence.
std::size_t utf8CutLength(const std::string& text, std::size_t limit)
{
    // Precondition: text is longer than limit, so text[limit] exists and is the first byte cut
    // off.
    std::size_t length = limit;
    // Back over continuation bytes (10xxxxxx) to the lead byte of the sequence that would be split.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    // Example: limit 10, with bytes 9 and 10 forming a two-byte sequence: byte 10 is a
    // continuation, so length backs up to 9 and the whole sequence is cut.
    return length;
}

} // namespace

// ---- tracker ------------------------------------------------------------------------------------------------

AttributeHistoryTracker::AttributeHistoryTracker() = default;

AttributeHistoryTracker::~AttributeHistoryTracker() = default;

// The copy takes every stored part but not the reader copies, which the new tracker builds on its
// first read; noteTextBytes runs because the copy holds text bytes of its own.
AttributeHistoryTracker::AttributeHistoryTracker(const AttributeHistoryTracker& other)
    : slots_(other.slots_),
      series_(other.series_),
      texts_(other.texts_),
      timeOrdered_(other.timeOrdered_),
      seriesHint_(other.seriesHint_),
      recordings_(other.recordings_),
      retiredLatest_(other.retiredLatest_),
      frontOld_(other.frontOld_),
      apartBytes_(other.apartBytes_),
      latestBytes_(other.latestBytes_)
{
    noteTextBytes();
}

AttributeHistoryTracker& AttributeHistoryTracker::operator=(const AttributeHistoryTracker& other)
{
    // Self-assignment is skipped; otherwise the old reader copies would describe the replaced
    // history, so they are discarded.
    if (this != &other) {
        slots_ = other.slots_;
        series_ = other.series_;
        texts_ = other.texts_;
        timeOrdered_ = other.timeOrdered_;
        seriesHint_ = other.seriesHint_;
        recordings_ = other.recordings_;
        retiredLatest_ = other.retiredLatest_;
        frontOld_ = other.frontOld_;
        apartBytes_ = other.apartBytes_;
        latestBytes_ = other.latestBytes_;
        invalidateCopies();
        noteTextBytes();
    }
    return *this;
}

std::string AttributeHistoryTracker::attributeName(std::size_t index) const
{
    // Example: index 3 gives "Unknown_3".
    return "Unknown_" + std::to_string(index);
}

std::string AttributeHistoryTracker::objectTypeName() const
{
    return "Unknown";
}

std::string AttributeHistoryTracker::historyText(const std::string& text)
{
    // Texts up to kMaxTextBytes are kept whole; longer ones keep a prefix cut on a UTF-8 boundary,
    // plus a note giving the full size.
    if (text.size() <= kMaxTextBytes)
        return text;
    // The note is added after the cut, so a kept long text can exceed kMaxTextBytes by the note's
    // length.
    return text.substr(0, utf8CutLength(text, kMaxTextBytes)) + " [... cut, the value text was " +
           std::to_string(text.size()) + " bytes]";
}

void AttributeHistoryTracker::recordAttributeChange(const std::string& attributeName,
                                                    const std::string& objectTypeName, const std::string& oldValue,
                                                    const std::string& newValue, std::uint64_t handleHash,
                                                    std::uint64_t byteCount, bool force)
{
    // A change is judged on the texts kept: two long values that differ only past the cut keep equal texts and
    // are no change.
    if (oldValue.size() > kMaxTextBytes || newValue.size() > kMaxTextBytes)
        recordKeptTexts(attributeName, objectTypeName, historyText(oldValue), historyText(newValue), handleHash,
                        byteCount, force);
    else
        recordKeptTexts(attributeName, objectTypeName, oldValue, newValue, handleHash, byteCount, force);
}

void AttributeHistoryTracker::recordKeptTexts(const std::string& attributeName, const std::string& objectTypeName,
                                              std::string_view oldValue, std::string_view newValue,
                                              std::uint64_t handleHash, std::uint64_t byteCount, bool force)
{
    // Only the kept, possibly cut, texts are compared.
    const bool changed = oldValue != newValue;
    // A forced record is stored even when unchanged, with its changed flag clear.
    if (!force && !changed)
        return;

    const std::uint32_t index = seriesFor(attributeName, objectTypeName, handleHash);
    // seriesFor answers kSeriesMask + 1 when every index that fits the mask bits is taken; the
    // change is then dropped without a trace.
    if (index > kSeriesMask)
        return;
    // Reader copies go before append changes the slots and counts.
    invalidateCopies();
    append(Clock::nowTicks(), index, oldValue, newValue, byteCount, force, changed);

    // The new text just stored is the series' latest value.
    Series& series = series_[index];
    // A retired copy of the previous latest value is no longer needed once the arena holds a newer
    // one.
    if (series.latest == LatestText::Retired)
        dropApart(retiredLatest_[index]);
    series.latest = LatestText::InArena;
    // latestBytes_ sums the sizes of every series' latest text: this series' old size leaves and
    // the new one enters.
    latestBytes_ = latestBytes_ - series.latestBytes + newValue.size();
    series.latestBytes = static_cast<std::uint32_t>(newValue.size());
    // recordedAt is a tracker-wide counter, so getLatestValues can tell which series of a shared
    // name was written last.
    series.recordedAt = ++recordings_;

    // Pruning is driven by the slot count, not a timer; a prune that removes slots shifts when the
    // next one falls.
    if (slots_.size() % kPruneEvery == 0)
        pruneHistory(kMaxEntries, kMaxAgeSeconds);
    noteTextBytes();
    HistoryTextBudget::trimIfDue();
}

void AttributeHistoryTracker::prefetchForChanges() const
{
    // A record has a handful of series; the newest texts of the last update sit at the end of the arena.
    constexpr std::size_t kMostSeriesBytes = 1024;
    constexpr std::size_t kRecentTextBytes = 512;
    // At most 1024 bytes of the series array are touched, however many series there are.
    prefetchBytes(series_.data(), std::min(series_.size() * sizeof(Series), kMostSeriesBytes));
    if (!slots_.empty())
        prefetchBytes(&slots_.back(), sizeof(Slot));
    texts_.prefetchNewest(kRecentTextBytes);
}

std::uint32_t AttributeHistoryTracker::seriesFor(const std::string& attributeName, const std::string& objectTypeName,
                                                 std::uint64_t handleHash)
{
    // Attributes tend to arrive in the same order every update: start after the last one found.
    const std::size_t count = series_.size();
    // The scan wraps from seriesHint_ back round to it, so each series is checked once before a
    // new one is made; with 4 series and hint 3, i runs 3, 0, 1, 2.
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = seriesHint_ + k;
        if (i >= count)
            i -= count;
        const Series& series = series_[i];
        if (series.handleHash == handleHash && *series.attributeName == attributeName &&
            *series.objectTypeName == objectTypeName) {
            // The next search begins just after this series, wrapping to 0 past the end.
            seriesHint_ = i + 1 < count ? i + 1 : 0;
            return static_cast<std::uint32_t>(i);
        }
    }
    // Indices 0 to kSeriesMask fit the mask bits of seriesAndFlags; past that a series cannot be
    // addressed.
    if (count > kSeriesMask)
        return kSeriesMask + 1;
    Series series;
    // Names are interned, so the pointer comparison below finds an earlier series with the same
    // attribute name.
    series.attributeName = &internedText(attributeName);
    series.objectTypeName = &internedText(objectTypeName);
    series.handleHash = handleHash;
    // nameOwner is the index of the first series with this attribute name: it starts as this new
    // index and is taken from an earlier series that shares the name, so all series of a name
    // point at one owner.
    series.nameOwner = static_cast<std::uint32_t>(count);
    for (const Series& other : series_)
        if (other.attributeName == series.attributeName) {
            series.nameOwner = other.nameOwner;
            break;
        }
    series_.push_back(std::move(series));
    seriesHint_ = 0;
    return static_cast<std::uint32_t>(count);
}

void AttributeHistoryTracker::append(std::int64_t time, std::uint32_t index, std::string_view oldValue,
                                     std::string_view newValue, std::uint64_t byteCount, bool force, bool changed)
{
    Series& series = series_[index];
    // The old text is stored only when it differs from the series' previous new text; otherwise
    // kOldShared marks it. Example: "a" to "b", then "b" to "c": the second entry stores only "c".
    bool shared = false;
    if (series.entries > 0) {
        const std::string_view previousNew = recordOf(Slot{0, series.lastOffset, 0}).second;
        shared = previousNew == oldValue;
    }
    const std::string_view ownOld = shared ? std::string_view() : oldValue;

    // offset locates this entry's arena record of byte count, own old text and new text, as
    // recordOf reads them back.
    const std::uint32_t offset = texts_.append(byteCount, ownOld, newValue);

    Slot slot;
    slot.time = time;
    slot.textOffset = offset;
    // The low bits hold the series index and the bits above kSeriesMask hold the three flags.
    slot.seriesAndFlags = index | (force ? kForced : 0u) | (changed ? kChanged : 0u) | (shared ? kOldShared : 0u);
    // Once a time goes backwards, timeOrdered_ stays false until dropAllEntries or clearHistory
    // resets it, and pruning then takes the rebuilding path.
    if (!slots_.empty() && time < slots_.back().time)
        timeOrdered_ = false;
    slots_.push_back(slot);

    series.entries += 1;
    series.lastOffset = offset;

    // A name's first update sets all its times; later ones widen earliest and latest, while
    // lastTime is just the last appended time, even after the clock stepped back.
    NameState& state = stateOf(series);
    if (state.updateCount == 0) {
        state.firstTime = state.earliest = state.latest = time;
        state.firstChanged = changed;
    } else {
        state.earliest = std::min(state.earliest, time);
        state.latest = std::max(state.latest, time);
    }
    state.updateCount += 1;
    state.totalBytes += byteCount;
    state.lastTime = time;
    if (changed)
        state.changedEntries += 1;
}

void AttributeHistoryTracker::retireLatest(std::size_t index, std::string_view text)
{
    // retiredLatest_ grows lazily, sized to all series, when a series first retires a text.
    if (retiredLatest_.size() <= index)
        retiredLatest_.resize(series_.size());
    // The copy is needed because the arena record that holds the latest text is about to be
    // released.
    keepApart(retiredLatest_[index], text);
    series_[index].latest = LatestText::Retired;
}

void AttributeHistoryTracker::keepApart(std::string& place, std::string_view text)
{
    // apartBytes_ counts the bytes of every text held outside the arena: the old size leaves, the
    // new one enters.
    apartBytes_ -= place.size();
    place.assign(text.data(), text.size());
    apartBytes_ += place.size();
}

void AttributeHistoryTracker::dropApart(std::string& place)
{
    apartBytes_ -= place.size();
    // Swapping with an empty string frees the capacity, which clear would keep.
    std::string().swap(place);
}

AttributeStatistics AttributeHistoryTracker::statisticsOf(const std::string& attributeName, const NameState& state)
{
    // Example: three entries, the first forced with equal texts and two real changes:
    // changedEntries is 2 and firstChanged is false, so changeCount is 3.
    AttributeStatistics stats;
    stats.attributeName = attributeName;
    stats.updateCount = state.updateCount;
    stats.totalBytes = state.totalBytes;
    stats.firstTime = state.firstTime;
    stats.lastTime = state.lastTime;
    // The mean spreads the span from earliest to latest over updateCount - 1 gaps.
    stats.averageUpdateInterval = meanInterval(state.updateCount, state);
    // The oldest entry of a name always counts as a change; every other one when its texts differ.
    stats.changeCount = state.changedEntries + (state.firstChanged ? 0 : 1);
    return stats;
}

const std::unordered_map<std::string, AttributeStatistics>& AttributeHistoryTracker::getStatistics() const
{
    // Each copy is built on its first read and reused until invalidateCopies drops it, so a
    // returned reference holds only until the next change.
    ReaderCopies& copies = readerCopies_.made();
    if (!copies.statisticsMade) {
        for (std::size_t i = 0; i < series_.size(); ++i) {
            const Series& series = series_[i];
            // Only an owner series carries its name's counts, so each attribute name appears once;
            // names without updates are left out.
            if (series.nameOwner == i && series.name.updateCount > 0)
                copies.statistics.emplace(*series.attributeName, statisticsOf(*series.attributeName, series.name));
        }
        copies.statisticsMade = true;
    }
    return copies.statistics;
}

const std::unordered_map<std::string, std::string>& AttributeHistoryTracker::getLatestValues() const
{
    ReaderCopies& copies = readerCopies_.made();
    if (!copies.latestValuesMade) {
        // Of the series sharing a name, the one recorded last holds the name's latest value.
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        // newest[owner] is the series of that name recorded last, or kNone when none of them has a
        // latest text.
        std::vector<std::size_t> newest(series_.size(), kNone);
        for (std::size_t i = 0; i < series_.size(); ++i) {
            const Series& series = series_[i];
            std::size_t& best = newest[series.nameOwner];
            // LatestText::None means the series never stored a value; the latest values survive
            // pruning through their Retired copies.
            if (series.latest != LatestText::None && (best == kNone || series.recordedAt > series_[best].recordedAt))
                best = i;
        }
        for (std::size_t owner = 0; owner < series_.size(); ++owner) {
            const std::size_t i = newest[owner];
            if (i == kNone)
                continue;
            const Series& series = series_[i];
            // An InArena latest is the new text of the series' last entry; a Retired one was
            // copied aside when its entries were dropped.
            const std::string_view text = series.latest == LatestText::InArena
                                              ? recordOf(Slot{0, series.lastOffset, 0}).second
                                              : std::string_view(retiredLatest_[i]);
            copies.latestValues.emplace(*series.attributeName, std::string(text));
        }
        copies.latestValuesMade = true;
    }
    return copies.latestValues;
}

TextArena::Record AttributeHistoryTracker::recordOf(const Slot& slot) const
{
    return texts_.read(slot.textOffset);
}

HistoryEntryView AttributeHistoryTracker::viewOf(const Slot& slot, std::string_view sharedOld) const
{
    // The series supplies the names and handle hash; the arena record supplies the texts and byte
    // count.
    const Series& series = series_[slot.seriesAndFlags & kSeriesMask];
    const TextArena::Record record = recordOf(slot);
    HistoryEntryView view;
    view.time = slot.time;
    view.attributeName = *series.attributeName;
    view.objectTypeName = *series.objectTypeName;
    // A shared old text comes from the caller: it is the same series' previous new text, which the
    // record does not repeat.
    view.oldValue = (slot.seriesAndFlags & kOldShared) ? sharedOld : record.first;
    view.newValue = record.second;
    view.handleHash = series.handleHash;
    view.byteCount = record.number;
    view.forced = (slot.seriesAndFlags & kForced) != 0;
    return view;
}

const std::vector<HistoryEntry>& AttributeHistoryTracker::getHistory() const
{
    ReaderCopies& copies = readerCopies_.made();
    if (!copies.historyMade) {
        // Every entry is copied into owning strings, which is the costly read; the result is kept
        // until the next change.
        copies.history.reserve(slots_.size());
        forEachHistoryEntry([&copies](const HistoryEntryView& view) {
            copies.history.push_back({view.time, std::string(view.attributeName), std::string(view.objectTypeName),
                                      std::string(view.oldValue), std::string(view.newValue), view.handleHash,
                                      view.byteCount, view.forced});
        });
        copies.historyMade = true;
    }
    return copies.history;
}

void AttributeHistoryTracker::invalidateCopies() const
{
    // Resetting the pointer drops every cached copy at once.
    readerCopies_.copies.reset();
}

void AttributeHistoryTracker::clearHistory()
{
    // Unlike dropAllEntries, this removes the series too, so latest values and statistics go, and
    // the vectors are swapped empty to free their memory.
    invalidateCopies();
    slots_.clear();
    texts_.clear();
    series_.clear();
    series_.shrink_to_fit();
    seriesHint_ = 0;
    timeOrdered_ = true;
    recordings_ = 0;
    std::vector<std::string>().swap(retiredLatest_);
    std::vector<std::string>().swap(frontOld_);
    apartBytes_ = 0;
    latestBytes_ = 0;
    noteTextBytes();
}

void AttributeHistoryTracker::pruneHistory(std::size_t maxEntries, double maxAgeSeconds)
{
    if (slots_.empty())
        return;
    invalidateCopies();
    // Entries whose time is below the cutoff are too old.
    const std::int64_t cutoff = ageCutoff(Clock::nowTicks(), maxAgeSeconds);
    // Out-of-order slots cannot be cut as a prefix, so the whole history is rebuilt.
    if (!timeOrdered_) {
        pruneByRebuilding(cutoff, maxEntries);
        noteTextBytes();
        return;
    }
    // In time order the entries too old are a prefix, and the count limit takes the oldest of the rest.
    std::size_t low = 0;
    std::size_t high = slots_.size();
    // A lower-bound search for the first slot that is not older than the cutoff.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (slots_[middle].time < cutoff)
            low = middle + 1;
        else
            high = middle;
    }
    const std::size_t left = slots_.size() - low;
    // Example: 10 slots, 3 of them older than the cutoff, and maxEntries 5: low is 3 and left is
    // 7, so 3 + 2 = 5 front slots go.
    dropFront(low + (left > maxEntries ? left - maxEntries : 0));
    noteTextBytes();
}

void AttributeHistoryTracker::trimForBudget(void* history, std::uint64_t bytes)
{
    // The budget calls back through a plain function and a void pointer; history must point to an
    // AttributeHistoryTracker.
    static_cast<AttributeHistoryTracker*>(history)->dropOldestToBytes(bytes);
}

void AttributeHistoryTracker::dropOldestToBytes(std::uint64_t bytes)
{
    invalidateCopies();
    // Rounds repeat until the text bytes fit or no entries are left.
    while (textBytes() > bytes && !slots_.empty()) {
        if (!timeOrdered_) {
            // Sorted by time and recorded again in that order, less the oldest.
            pruneByRebuilding(kMinTicks, slots_.size() - 1);
            continue;
        }
        // Dropping the oldest entries whose texts add up to the excess frees about the excess: the entries'
        // records lie in the arena in recording order. The arena frees whole chunks only, so another round may
        // follow. A round reads the entries it drops, never the whole history: the budget trims thousands of
        // histories.
        const std::uint64_t excess = textBytes() - bytes;
        std::size_t count = 0;
        std::uint64_t dropped = 0;
        while (count < slots_.size() && dropped < excess) {
            const TextArena::Record record = recordOf(slots_[count]);
            // Each record counts as its two texts plus 3 bytes. Example: an excess of 100 with
            // records of 40 text bytes each stops after 3 records, since 43 + 43 + 43 = 129.
            dropped += 3 + record.first.size() + record.second.size();
            ++count;
        }
        // count is at least one, since the excess is positive and slots remain.
        dropFront(count);
    }
    noteTextBytes();
}

void AttributeHistoryTracker::dropAllEntries()
{
    // Latest texts still in the arena are copied aside first, because clearing the arena below
    // frees them.
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (series_[i].latest == LatestText::InArena)
            retireLatest(i, recordOf(Slot{0, series_[i].lastOffset, 0}).second);
    // With no entries left, no first entry can share an old text, so the front copies go.
    for (std::string& text : frontOld_)
        dropApart(text);
    slots_.clear();
    texts_.clear();
    // Series keep their names, owners and latest texts; only their entry counts and name states
    // are reset.
    for (Series& series : series_) {
        series.entries = 0;
        series.name = NameState();
    }
    // This does not discard reader copies; its callers do that first.
    timeOrdered_ = true;
}

void AttributeHistoryTracker::dropFront(std::size_t count)
{
    if (count == 0)
        return;
    if (count >= slots_.size()) {
        // Nothing is left: no statistics either; the latest values stay.
        dropAllEntries();
        return;
    }

    // Take the dropped entries out of the counts; remember each series' last dropped new text, which its first
    // kept entry may share as its old text.
    std::vector<std::string_view> lastDroppedNew(series_.size());
    std::vector<char> seriesTouched(series_.size(), 0);
    // The views in lastDroppedNew point into the arena and stay valid until releaseBefore at the
    // end, after every copy aside is made.
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        Series& series = series_[index];
        NameState& state = stateOf(series);
        const TextArena::Record record = recordOf(slot);
        // Each dropped slot takes its byte count, and one change if it was marked changed, out of
        // the name's totals.
        state.updateCount -= 1;
        state.totalBytes -= record.number;
        if (slot.seriesAndFlags & kChanged)
            state.changedEntries -= 1;
        series.entries -= 1;
        // Slots run oldest first, so after the loop this holds each series' newest dropped text.
        lastDroppedNew[index] = record.second;
        seriesTouched[index] = 1;
    }

    // A series left without entries keeps its latest text apart; a name left without entries loses its
    // statistics; the other names need their oldest kept entry, and the other series the old text that entry may
    // share with the last one dropped.
    std::vector<char> namePending(series_.size(), 0);
    std::size_t namesPending = 0;
    std::size_t seriesPending = 0;
    for (std::size_t index = 0; index < series_.size(); ++index) {
        if (!seriesTouched[index])
            continue;
        Series& series = series_[index];
        if (series.entries > 0) {
            ++seriesPending;
        } else {
            // Clearing the mark leaves this series out of the scan below, which looks only for
            // series that keep entries.
            seriesTouched[index] = 0;
            // The series' last entry was dropped, so its last dropped new text is its latest
            // value.
            if (series.latest == LatestText::InArena)
                retireLatest(index, lastDroppedNew[index]);
            if (index < frontOld_.size())
                dropApart(frontOld_[index]);
        }
        NameState& state = stateOf(series);
        // A name with no updates left returns to a blank state, which getStatistics skips.
        if (state.updateCount == 0)
            state = NameState();
        else if (!namePending[series.nameOwner]) {
            // Each pending name is counted once, however many of its series were touched.
            namePending[series.nameOwner] = 1;
            ++namesPending;
        }
    }

    // The scan stops as soon as every pending series and name has been seen.
    for (std::size_t i = count; i < slots_.size() && (seriesPending > 0 || namesPending > 0); ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        Series& series = series_[index];
        if (seriesTouched[index]) {
            seriesTouched[index] = 0;
            --seriesPending;
            // Its old text was the dropped entry's new text: keep that beside the arena, which lets it go. A copy
            // in the arena would sit after the newest entries, and only dropping them all would free it.
            if (slot.seriesAndFlags & kOldShared) {
                // frontOld_ grows lazily to the number of series.
                if (frontOld_.size() <= index)
                    frontOld_.resize(series_.size());
                keepApart(frontOld_[index], lastDroppedNew[index]);
            } else if (index < frontOld_.size()) {
                dropApart(frontOld_[index]);
            }
        }
        // dropFront runs only on time-ordered slots, so the first kept slot of a name gives its
        // new firstTime and earliest; latest and lastTime stay, since no newer entry was dropped.
        if (namePending[series.nameOwner]) {
            namePending[series.nameOwner] = 0;
            --namesPending;
            NameState& state = stateOf(series);
            state.firstTime = slot.time;
            state.earliest = slot.time;
            state.firstChanged = (slot.seriesAndFlags & kChanged) != 0;
        }
    }

    slots_.dropFront(count);
    // The entries' records lie in the arena in recording order.
    texts_.releaseBefore(slots_[0].textOffset);
}

void AttributeHistoryTracker::pruneByRebuilding(std::int64_t cutoff, std::size_t maxEntries)
{
    // Each kept entry is copied into owning strings with its changed flag, because dropAllEntries
    // frees the arena before they are appended again.
    struct Kept
    {
        HistoryEntry entry;
        bool changed;
    };
    std::vector<Kept> kept;
    kept.reserve(slots_.size());
    std::size_t i = 0;
    forEachHistoryEntry([&](const HistoryEntryView& view) {
        // i walks slots_ alongside forEachHistoryEntry, so that visit must follow slots_ order for
        // each flag to match its entry.
        const bool changed = (slots_[i++].seriesAndFlags & kChanged) != 0;
        if (view.time < cutoff)
            return;
        kept.push_back({{view.time, std::string(view.attributeName), std::string(view.objectTypeName),
                         std::string(view.oldValue), std::string(view.newValue), view.handleHash, view.byteCount,
                         view.forced},
                        changed});
    });
    // The oldest entries are cut only when more than maxEntries remain; a rebuild that keeps them
    // all re-appends in the old order and may leave timeOrdered_ false.
    if (kept.size() > maxEntries) {
        const auto byTime = [](const Kept& a, const Kept& b) { return a.entry.time < b.entry.time; };
        // Entries arrive in time order unless the clock stepped back; sort only then.
        if (!std::is_sorted(kept.begin(), kept.end(), byTime))
            std::stable_sort(kept.begin(), kept.end(), byTime);
        // Keeps the newest maxEntries entries.
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - maxEntries));
    }

    // Every series' latest text becomes Retired here, and append does not make it InArena again.
    dropAllEntries();
    for (const Kept& k : kept) {
        const HistoryEntry& e = k.entry;
        // seriesFor finds the existing series again, and append recomputes sharing and the name
        // states from the kept entries alone.
        append(e.time, seriesFor(e.attributeName, e.objectTypeName, e.handleHash), e.oldValue, e.newValue,
               e.byteCount, e.forced, k.changed);
    }
}

double AttributeHistoryTracker::averageUpdateInterval(const std::string& attributeName) const
{
    // Only the owner series holds a name's counts; an unknown name gives 0.
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (series_[i].nameOwner == i && *series_[i].attributeName == attributeName)
            return meanInterval(series_[i].name.updateCount, series_[i].name);
    return 0.0;
}

double AttributeHistoryTracker::meanInterval(std::uint64_t entries, const NameState& state)
{
    // With no update or only one, there is no interval.
    if (entries < 2)
        return 0.0;
    // Unsigned difference: latest >= earliest, and the span of a test clock may exceed int64.
    const std::uint64_t span = static_cast<std::uint64_t>(state.latest) - static_cast<std::uint64_t>(state.earliest);
    // Example: 3 updates at 0 s, 2 s and 6 s give a span of 6 s over 2 gaps, so 3 s.
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond) / static_cast<double>(entries - 1);
}

UpdateSampleQueue::iterator UpdateSampleQueue::erase(const_iterator first, const_iterator last)
{
    // An empty or reversed range erases nothing.
    if (first.index_ >= last.index_)
        return first;
    if (first.index_ == 0) {
        // The usual erase: the old samples leave from the front.
        samples_.dropFront(last.index_);
        return begin();
    }
    // Any other range rebuilds the queue from a copy without it; the returned iterator points at
    // the element now at the range's start.
    std::vector<UpdateSample> kept(begin(), end());
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(first.index_),
               kept.begin() + static_cast<std::ptrdiff_t>(last.index_));
    refill(kept);
    return const_iterator(this, first.index_);
}

UpdateSampleQueue::iterator UpdateSampleQueue::insert(const_iterator at, std::size_t count, const UpdateSample& sample)
{
    // A single sample, or samples at the end, go in one at a time; a larger count in the middle
    // rebuilds the queue once.
    if (at.index_ == samples_.size() || count == 1) {
        for (std::size_t i = 0; i < count; ++i)
            samples_.insert(at.index_, sample);
        return const_iterator(this, at.index_);
    }
    std::vector<UpdateSample> all(begin(), end());
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(at.index_), count, sample);
    refill(all);
    return const_iterator(this, at.index_);
}

void UpdateSampleQueue::assign(std::size_t count, const UpdateSample& sample)
{
    // Replaces everything with count copies of sample.
    samples_.clear();
    for (std::size_t i = 0; i < count; ++i)
        samples_.push_back(sample);
}

void UpdateSampleQueue::refill(const std::vector<UpdateSample>& samples)
{
    samples_.clear();
    for (const UpdateSample& sample : samples)
        samples_.push_back(sample);
}

void TenSecondWindowRule::recordUpdate(std::vector<UpdateSample>& history, std::uint64_t bytes)
{
    // One clock reading serves both the sample and the window, so the new sample always lies
    // inside the window it sets.
    const std::int64_t now = Clock::nowTicks();
    addSample(history, {now, bytes});
    dropSamplesBefore(history, windowStart(now, kWindowTicks));
}

template <typename Samples>
void TenSecondWindowRule::recordUpdateAboveCount(Samples& history, std::uint64_t bytes, std::size_t maxSamples)
{
    addSample(history, {Clock::nowTicks(), bytes});
    // Samples are trimmed only once more than maxSamples are held, so older ones can linger; the
    // rate functions skip them by time.
    if (history.size() > maxSamples)
        dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}

template <typename Samples>
void TenSecondWindowRule::pruneUpdateHistory(Samples& history)
{
    dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}

template <typename Samples>
double TenSecondWindowRule::bytesPerSecond(const Samples& history)
{
    // The rates do not prune; samples before the start are skipped.
    const std::int64_t start = windowStart(Clock::nowTicks(), kWindowTicks);
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        if (s.time >= start)
            sum += s.bytes;
    // The divisor is a fixed 10 s whatever span the samples cover: 3 samples of 400 bytes in the
    // window give 120 bytes per second.
    return static_cast<double>(sum) / 10.0;
}

template <typename Samples>
double TenSecondWindowRule::updatesPerSecond(const Samples& history)
{
    const std::int64_t start = windowStart(Clock::nowTicks(), kWindowTicks);
    std::size_t count = 0;
    for (const UpdateSample& s : history)
        if (s.time >= start)
            ++count;
    // Example: 25 samples in the window give 2.5 updates per second, even if they all arrived
    // within the last second.
    return static_cast<double>(count) / 10.0;
}

// The templates are defined in this file, so each container type used elsewhere needs its own
// instantiation.
template void TenSecondWindowRule::recordUpdateAboveCount(UpdateSamples&, std::uint64_t, std::size_t);
template void TenSecondWindowRule::recordUpdateAboveCount(UpdateSampleQueue&, std::uint64_t, std::size_t);
template void TenSecondWindowRule::pruneUpdateHistory(UpdateSamples&);
template void TenSecondWindowRule::pruneUpdateHistory(UpdateSampleQueue&);
template double TenSecondWindowRule::bytesPerSecond(const UpdateSamples&);
template double TenSecondWindowRule::bytesPerSecond(const UpdateSampleQueue&);
template double TenSecondWindowRule::updatesPerSecond(const UpdateSamples&);
template double TenSecondWindowRule::updatesPerSecond(const UpdateSampleQueue&);

void SixtySecondSpanRule::recordUpdate(std::vector<UpdateSample>& history, std::int64_t& lastUpdateTime,
                                       std::uint64_t bytes)
{
    const std::int64_t now = Clock::nowTicks();
    // lastUpdateTime is the time of this call, even if the clock stepped back.
    lastUpdateTime = now;
    addSample(history, {now, bytes});
    if (history.size() > kMaxSamples)
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(kMaxSamples));
}

void SixtySecondSpanRule::pruneUpdateHistory(std::vector<UpdateSample>& history)
{
    dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}

namespace {

// Seconds from the first kept sample to now; 0 or less means no rate.
double spanSeconds(const std::vector<UpdateSample>& history, std::int64_t now)
{
    std::int64_t span = 0;
    // Example: now 5 s after the oldest kept sample gives 5.0; a difference beyond int64 gives the
    // largest double when now is later, and 0 otherwise.
    if (__builtin_sub_overflow(now, history.front().time, &span))
        return now > history.front().time ? std::numeric_limits<double>::max() : 0.0;
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond);
}

} // namespace

double SixtySecondSpanRule::bytesPerSecond(std::vector<UpdateSample>& history)
{
    // Here the rates prune the history first and divide by the span from the oldest kept sample to
    // now. Example: 100 bytes 4 s ago and 100 bytes 2 s ago give 200 / 4 = 50 bytes per second.
    pruneUpdateHistory(history);
    if (history.empty())
        return 0.0;
    const double span = spanSeconds(history, Clock::nowTicks());
    // A single sample taken at now, or a clock gone back before the oldest sample, gives no rate.
    if (span <= 0.0)
        return 0.0;
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        sum += s.bytes;
    return static_cast<double>(sum) / span;
}

double SixtySecondSpanRule::updatesPerSecond(std::vector<UpdateSample>& history, std::size_t minimumSamples)
{
    pruneUpdateHistory(history);
    // Fewer samples than minimumSamples give 0.
    if (history.empty() || history.size() < minimumSamples)
        return 0.0;
    const double span = spanSeconds(history, Clock::nowTicks());
    if (span <= 0.0)
        return 0.0;
    // Example: 6 samples with the oldest 3 s ago give 2 updates per second.
    return static_cast<double>(history.size()) / span;
}

void StoredRateRule::recordUpdate(std::vector<UpdateSample>& history, std::int64_t& lastUpdateTime,
                                  double& updatesPerSecondValue, double& bytesPerSecondValue, std::uint64_t bytes)
{
    const std::int64_t now = Clock::nowTicks();
    lastUpdateTime = now;
    addSample(history, {now, bytes});
    dropSamplesBefore(history, windowStart(now, kWindowTicks));
    // Every sample left is at or after the window's start.
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        sum += s.bytes;
    // Both rates are stored at each update with a fixed 10 s divisor and are not recomputed
    // between updates; pruneUpdateHistory below leaves them unchanged.
    updatesPerSecondValue = static_cast<double>(history.size()) / 10.0;
    bytesPerSecondValue = static_cast<double>(sum) / 10.0;
}

void StoredRateRule::pruneUpdateHistory(std::vector<UpdateSample>& history)
{
    dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}
