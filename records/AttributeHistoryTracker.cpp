#include "records/AttributeHistoryTracker.h"

#include "records/Clock.h"
#include "records/InternedText.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

// now - window without overflowing at the far past of a test clock.
std::int64_t windowStart(std::int64_t now, std::int64_t window)
{
    return now < kMinTicks + window ? kMinTicks : now - window;
}

// The first tick that is not older than maxAgeSeconds: entries with a time below it are too old. Integer
// arithmetic keeps an entry exactly at the limit, which doubles of tick counts near 2^57 cannot promise.
std::int64_t ageCutoff(std::int64_t now, double maxAgeSeconds)
{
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

// Drops the samples older than start. Samples arrive in time order, so they leave from the front; only a clock
// that stepped back leaves an older sample behind a newer one, and it goes once it reaches the front.
template <typename Samples>
void dropSamplesBefore(Samples& history, std::int64_t start)
{
    if (history.empty())
        return;
    auto firstKept = history.begin();
    while (firstKept != history.end() && firstKept->time < start)
        ++firstKept;
    if (firstKept != history.begin())
        history.erase(history.begin(), firstKept);
}

// The start of text cut to at most limit bytes without splitting a UTF-8 sequence.
std::size_t utf8CutLength(const std::string& text, std::size_t limit)
{
    std::size_t length = limit;
    // Back over continuation bytes (10xxxxxx) to the lead byte of the sequence that would be split.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

} // namespace

// ---- tracker ------------------------------------------------------------------------------------------------

AttributeHistoryTracker::AttributeHistoryTracker() = default;

AttributeHistoryTracker::~AttributeHistoryTracker() = default;

std::string AttributeHistoryTracker::attributeName(std::size_t index) const
{
    return "Unknown_" + std::to_string(index);
}

std::string AttributeHistoryTracker::objectTypeName() const
{
    return "Unknown";
}

std::string AttributeHistoryTracker::historyText(const std::string& text)
{
    if (text.size() <= kMaxTextBytes)
        return text;
    return text.substr(0, utf8CutLength(text, kMaxTextBytes)) + " [... cut, the value text was " +
           std::to_string(text.size()) + " bytes]";
}

void AttributeHistoryTracker::recordAttributeChange(const std::string& attributeName,
                                                    const std::string& objectTypeName, const std::string& oldValue,
                                                    const std::string& newValue, std::uint64_t handleHash,
                                                    std::uint64_t byteCount, bool force)
{
    if (!force && oldValue == newValue)
        return;
    const bool changed = oldValue != newValue;

    const std::uint32_t index = seriesFor(attributeName, objectTypeName, handleHash);
    if (index > kSeriesMask)
        return;
    invalidateCopies();
    if (oldValue.size() > kMaxTextBytes || newValue.size() > kMaxTextBytes) {
        const std::string oldText = historyText(oldValue);
        const std::string newText = historyText(newValue);
        append(Clock::nowTicks(), index, oldText, newText, byteCount, force, changed);
    } else {
        append(Clock::nowTicks(), index, oldValue, newValue, byteCount, force, changed);
    }

    Series& series = series_[index];
    if (!series.links.latest)
        series.links.latest = &latestValues_[*series.attributeName];
    if (newValue.size() > kMaxTextBytes)
        *series.links.latest = historyText(newValue);
    else
        *series.links.latest = newValue;

    if (slots_.size() % kPruneEvery == 0)
        pruneHistory(kMaxEntries, kMaxAgeSeconds);
}

std::uint32_t AttributeHistoryTracker::seriesFor(const std::string& attributeName, const std::string& objectTypeName,
                                                 std::uint64_t handleHash)
{
    // Attributes tend to arrive in the same order every update: start after the last one found.
    const std::size_t count = series_.size();
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = seriesHint_ + k;
        if (i >= count)
            i -= count;
        const Series& series = series_[i];
        if (series.handleHash == handleHash && *series.attributeName == attributeName &&
            *series.objectTypeName == objectTypeName) {
            seriesHint_ = i + 1 < count ? i + 1 : 0;
            return static_cast<std::uint32_t>(i);
        }
    }
    if (count > kSeriesMask)
        return kSeriesMask + 1;
    Series series;
    series.attributeName = &internedText(attributeName);
    series.objectTypeName = &internedText(objectTypeName);
    series.handleHash = handleHash;
    series_.push_back(std::move(series));
    seriesHint_ = 0;
    return static_cast<std::uint32_t>(count);
}

void AttributeHistoryTracker::linkSeries(Series& series)
{
    if (!series.links.statistics)
        series.links.statistics = &statistics_[*series.attributeName];
    if (!series.links.state)
        series.links.state = &nameStates_[*series.attributeName];
}

void AttributeHistoryTracker::append(std::int64_t time, std::uint32_t index, std::string_view oldValue,
                                     std::string_view newValue, std::uint64_t byteCount, bool force, bool changed)
{
    Series& series = series_[index];
    bool shared = false;
    if (series.entries > 0) {
        const std::string_view previousNew = recordOf(Slot{0, series.lastOffset, 0}).second;
        shared = previousNew == oldValue;
    }
    const std::string_view ownOld = shared ? std::string_view() : oldValue;

    const std::uint32_t offset = texts_.append(byteCount, ownOld, newValue);

    Slot slot;
    slot.time = time;
    slot.textOffset = offset;
    slot.seriesAndFlags = index | (force ? kForced : 0u) | (changed ? kChanged : 0u) | (shared ? kOldShared : 0u);
    if (!slots_.empty() && time < slots_.back().time)
        timeOrdered_ = false;
    slots_.push_back(slot);

    series.entries += 1;
    series.lastSequence = frontSequence_ + slots_.size() - 1;
    series.lastOffset = offset;

    linkSeries(series);
    AttributeStatistics& stats = *series.links.statistics;
    NameState& state = *series.links.state;
    if (stats.attributeName.empty()) {
        stats.attributeName = *series.attributeName;
        stats.firstTime = time;
    }
    if (stats.updateCount == 0) {
        state.earliest = state.latest = time;
        state.firstChanged = changed;
    } else {
        state.earliest = std::min(state.earliest, time);
        state.latest = std::max(state.latest, time);
    }
    stats.updateCount += 1;
    stats.totalBytes += byteCount;
    stats.lastTime = time;
    if (changed)
        state.changedEntries += 1;
    stats.averageUpdateInterval = meanInterval(stats.updateCount, state);
    refreshChangeCount(series);
}

void AttributeHistoryTracker::refreshChangeCount(const Series& series)
{
    // The oldest entry of a name always counts as a change; every other one when its texts differ.
    const NameState& state = *series.links.state;
    series.links.statistics->changeCount = state.changedEntries + (state.firstChanged ? 0 : 1);
}

TextArena::Record AttributeHistoryTracker::recordOf(const Slot& slot) const
{
    return texts_.read(slot.textOffset);
}

HistoryEntryView AttributeHistoryTracker::viewOf(const Slot& slot, std::string_view sharedOld) const
{
    const Series& series = series_[slot.seriesAndFlags & kSeriesMask];
    const TextArena::Record record = recordOf(slot);
    HistoryEntryView view;
    view.time = slot.time;
    view.attributeName = *series.attributeName;
    view.objectTypeName = *series.objectTypeName;
    view.oldValue = (slot.seriesAndFlags & kOldShared) ? sharedOld : record.first;
    view.newValue = record.second;
    view.handleHash = series.handleHash;
    view.byteCount = record.number;
    view.forced = (slot.seriesAndFlags & kForced) != 0;
    return view;
}

const std::vector<HistoryEntry>& AttributeHistoryTracker::getHistory() const
{
    if (!copiesValid_) {
        copies_.clear();
        copies_.reserve(slots_.size());
        forEachHistoryEntry([this](const HistoryEntryView& view) {
            copies_.push_back({view.time, std::string(view.attributeName), std::string(view.objectTypeName),
                               std::string(view.oldValue), std::string(view.newValue), view.handleHash,
                               view.byteCount, view.forced});
        });
        copiesValid_ = true;
    }
    return copies_;
}

void AttributeHistoryTracker::invalidateCopies() const
{
    if (copiesValid_) {
        copies_.clear();
        copies_.shrink_to_fit();
        copiesValid_ = false;
    }
}

void AttributeHistoryTracker::clearHistory()
{
    invalidateCopies();
    slots_.clear();
    texts_.clear();
    series_.clear();
    series_.shrink_to_fit();
    seriesHint_ = 0;
    frontSequence_ = 0;
    timeOrdered_ = true;
    latestValues_.clear();
    statistics_.clear();
    nameStates_.clear();
}

void AttributeHistoryTracker::pruneHistory(std::size_t maxEntries, double maxAgeSeconds)
{
    if (slots_.empty())
        return;
    invalidateCopies();
    const std::int64_t cutoff = ageCutoff(Clock::nowTicks(), maxAgeSeconds);
    if (!timeOrdered_) {
        pruneByRebuilding(cutoff, maxEntries);
        return;
    }
    // In time order the entries too old are a prefix, and the count limit takes the oldest of the rest.
    std::size_t low = 0;
    std::size_t high = slots_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (slots_[middle].time < cutoff)
            low = middle + 1;
        else
            high = middle;
    }
    const std::size_t left = slots_.size() - low;
    dropFront(low + (left > maxEntries ? left - maxEntries : 0));
}

void AttributeHistoryTracker::dropAllEntries()
{
    slots_.clear();
    texts_.clear();
    for (Series& series : series_) {
        series.entries = 0;
        series.links.statistics = nullptr;
        series.links.state = nullptr;
    }
    statistics_.clear();
    nameStates_.clear();
    timeOrdered_ = true;
}

void AttributeHistoryTracker::dropFront(std::size_t count)
{
    if (count == 0)
        return;
    if (count >= slots_.size()) {
        // Nothing is left: no statistics either; the latest values stay.
        dropAllEntries();
        frontSequence_ += count;
        return;
    }

    // Take the dropped entries out of the counts; remember each series' last dropped new text, which its first
    // kept entry may share as its old text.
    std::vector<std::string_view> lastDroppedNew(series_.size());
    std::vector<char> seriesTouched(series_.size(), 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        Series& series = series_[index];
        linkSeries(series);
        const TextArena::Record record = recordOf(slot);
        series.links.statistics->updateCount -= 1;
        series.links.statistics->totalBytes -= record.number;
        if (slot.seriesAndFlags & kChanged)
            series.links.state->changedEntries -= 1;
        series.entries -= 1;
        lastDroppedNew[index] = record.second;
        seriesTouched[index] = 1;
    }

    // Names left without entries lose their statistics; the others need their oldest kept entry.
    std::vector<AttributeStatistics*> namesPending;
    std::size_t seriesPending = 0;
    for (std::size_t index = 0; index < series_.size(); ++index) {
        if (!seriesTouched[index])
            continue;
        Series& series = series_[index];
        if (series.entries > 0)
            ++seriesPending;
        else
            seriesTouched[index] = 0;
        AttributeStatistics* stats = series.links.statistics;
        if (stats && stats->updateCount > 0 &&
            std::find(namesPending.begin(), namesPending.end(), stats) == namesPending.end())
            namesPending.push_back(stats);
    }
    for (Series& series : series_) {
        if (series.links.statistics && series.links.statistics->updateCount == 0) {
            const std::string name = *series.attributeName;
            for (Series& other : series_)
                if (*other.attributeName == name) {
                    other.links.statistics = nullptr;
                    other.links.state = nullptr;
                }
            statistics_.erase(name);
            nameStates_.erase(name);
        }
    }

    for (std::size_t i = count; i < slots_.size() && (seriesPending > 0 || !namesPending.empty()); ++i) {
        Slot& slot = slots_[i];
        const std::uint32_t index = slot.seriesAndFlags & kSeriesMask;
        Series& series = series_[index];
        if (seriesTouched[index]) {
            seriesTouched[index] = 0;
            --seriesPending;
            if (slot.seriesAndFlags & kOldShared) {
                // Its old text was the dropped entry's new text: give it a copy of its own.
                const TextArena::Record record = recordOf(slot);
                const std::string oldText(lastDroppedNew[index]);
                const std::string newText(record.second);
                const std::uint32_t offset = texts_.append(record.number, oldText, newText);
                slot.textOffset = offset;
                slot.seriesAndFlags &= ~kOldShared;
                if (series.lastSequence == frontSequence_ + i)
                    series.lastOffset = offset;
            }
        }
        AttributeStatistics* stats = series.links.statistics;
        const auto pending = std::find(namesPending.begin(), namesPending.end(), stats);
        if (pending != namesPending.end()) {
            namesPending.erase(pending);
            NameState& state = *series.links.state;
            stats->firstTime = slot.time;
            state.earliest = slot.time;
            state.firstChanged = (slot.seriesAndFlags & kChanged) != 0;
            stats->averageUpdateInterval = meanInterval(stats->updateCount, state);
            refreshChangeCount(series);
        }
    }

    slots_.dropFront(count);
    frontSequence_ += count;

    // The oldest arena record still used; copies given above sit at the end.
    const std::uint32_t base = texts_.base();
    std::uint32_t oldest = slots_[0].textOffset - base;
    for (std::size_t i = 1; i < slots_.size(); ++i)
        oldest = std::min(oldest, slots_[i].textOffset - base);
    texts_.releaseBefore(base + oldest);
}

void AttributeHistoryTracker::pruneByRebuilding(std::int64_t cutoff, std::size_t maxEntries)
{
    struct Kept
    {
        HistoryEntry entry;
        bool changed;
    };
    std::vector<Kept> kept;
    kept.reserve(slots_.size());
    std::size_t i = 0;
    forEachHistoryEntry([&](const HistoryEntryView& view) {
        const bool changed = (slots_[i++].seriesAndFlags & kChanged) != 0;
        if (view.time < cutoff)
            return;
        kept.push_back({{view.time, std::string(view.attributeName), std::string(view.objectTypeName),
                         std::string(view.oldValue), std::string(view.newValue), view.handleHash, view.byteCount,
                         view.forced},
                        changed});
    });
    if (kept.size() > maxEntries) {
        const auto byTime = [](const Kept& a, const Kept& b) { return a.entry.time < b.entry.time; };
        // Entries arrive in time order unless the clock stepped back; sort only then.
        if (!std::is_sorted(kept.begin(), kept.end(), byTime))
            std::stable_sort(kept.begin(), kept.end(), byTime);
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - maxEntries));
    }

    dropAllEntries();
    frontSequence_ = 0;
    for (const Kept& k : kept) {
        const HistoryEntry& e = k.entry;
        append(e.time, seriesFor(e.attributeName, e.objectTypeName, e.handleHash), e.oldValue, e.newValue,
               e.byteCount, e.forced, k.changed);
    }
}

double AttributeHistoryTracker::averageUpdateInterval(const std::string& attributeName) const
{
    const auto stats = statistics_.find(attributeName);
    const auto state = nameStates_.find(attributeName);
    if (stats == statistics_.end() || state == nameStates_.end())
        return 0.0;
    return meanInterval(stats->second.updateCount, state->second);
}

double AttributeHistoryTracker::meanInterval(std::uint64_t entries, const NameState& state)
{
    if (entries < 2)
        return 0.0;
    // Unsigned difference: latest >= earliest, and the span of a test clock may exceed int64.
    const std::uint64_t span = static_cast<std::uint64_t>(state.latest) - static_cast<std::uint64_t>(state.earliest);
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond) / static_cast<double>(entries - 1);
}

void TenSecondWindowRule::recordUpdate(std::vector<UpdateSample>& history, std::uint64_t bytes)
{
    const std::int64_t now = Clock::nowTicks();
    history.push_back({now, bytes});
    dropSamplesBefore(history, windowStart(now, kWindowTicks));
}

template <typename Samples>
void TenSecondWindowRule::recordUpdateAboveCount(Samples& history, std::uint64_t bytes, std::size_t maxSamples)
{
    history.push_back({Clock::nowTicks(), bytes});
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
    const std::int64_t start = windowStart(Clock::nowTicks(), kWindowTicks);
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        if (s.time >= start)
            sum += s.bytes;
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
    return static_cast<double>(count) / 10.0;
}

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
    lastUpdateTime = now;
    history.push_back({now, bytes});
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
    if (__builtin_sub_overflow(now, history.front().time, &span))
        return now > history.front().time ? std::numeric_limits<double>::max() : 0.0;
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond);
}

} // namespace

double SixtySecondSpanRule::bytesPerSecond(std::vector<UpdateSample>& history)
{
    pruneUpdateHistory(history);
    if (history.empty())
        return 0.0;
    const double span = spanSeconds(history, Clock::nowTicks());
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
    if (history.empty() || history.size() < minimumSamples)
        return 0.0;
    const double span = spanSeconds(history, Clock::nowTicks());
    if (span <= 0.0)
        return 0.0;
    return static_cast<double>(history.size()) / span;
}

void StoredRateRule::recordUpdate(std::vector<UpdateSample>& history, std::int64_t& lastUpdateTime,
                                  double& updatesPerSecondValue, double& bytesPerSecondValue, std::uint64_t bytes)
{
    const std::int64_t now = Clock::nowTicks();
    lastUpdateTime = now;
    history.push_back({now, bytes});
    dropSamplesBefore(history, windowStart(now, kWindowTicks));
    // Every sample left is at or after the window's start.
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        sum += s.bytes;
    updatesPerSecondValue = static_cast<double>(history.size()) / 10.0;
    bytesPerSecondValue = static_cast<double>(sum) / 10.0;
}

void StoredRateRule::pruneUpdateHistory(std::vector<UpdateSample>& history)
{
    dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}
