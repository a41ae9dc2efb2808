#include "records/AttributeHistoryTracker.h"

#include "records/Clock.h"

#include <algorithm>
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

void dropSamplesBefore(std::vector<UpdateSample>& history, std::int64_t start)
{
    history.erase(std::remove_if(history.begin(), history.end(),
                                 [start](const UpdateSample& s) { return s.time < start; }),
                  history.end());
}

} // namespace

AttributeHistoryTracker::AttributeHistoryTracker()
{
    history_.reserve(kPruneEvery);
}

AttributeHistoryTracker::~AttributeHistoryTracker() = default;

std::string AttributeHistoryTracker::attributeName(std::size_t index) const
{
    return "Unknown_" + std::to_string(index);
}

std::string AttributeHistoryTracker::objectTypeName() const
{
    return "Unknown";
}

void AttributeHistoryTracker::recordAttributeChange(const std::string& attributeName,
                                                    const std::string& objectTypeName, const std::string& oldValue,
                                                    const std::string& newValue, std::uint64_t handleHash,
                                                    std::uint64_t byteCount, bool force)
{
    if (!force && oldValue == newValue)
        return;

    HistoryEntry entry;
    entry.time = Clock::nowTicks();
    entry.attributeName = attributeName;
    entry.objectTypeName = objectTypeName;
    entry.oldValue = oldValue;
    entry.newValue = newValue;
    entry.handleHash = handleHash;
    entry.byteCount = byteCount;
    entry.forced = force;
    history_.push_back(std::move(entry));

    const HistoryEntry& stored = history_.back();
    latestValues_[stored.attributeName] = stored.newValue;
    updateAttributeStatistics(stored);

    if (history_.size() % kPruneEvery == 0)
        pruneHistory(kMaxEntries, kMaxAgeSeconds);
}

void AttributeHistoryTracker::clearHistory()
{
    history_.clear();
    latestValues_.clear();
    statistics_.clear();
    timeBounds_.clear();
}

void AttributeHistoryTracker::pruneHistory(std::size_t maxEntries, double maxAgeSeconds)
{
    if (history_.empty())
        return;

    const std::int64_t cutoff = ageCutoff(Clock::nowTicks(), maxAgeSeconds);
    history_.erase(std::remove_if(history_.begin(), history_.end(),
                                  [cutoff](const HistoryEntry& e) { return e.time < cutoff; }),
                   history_.end());

    if (history_.size() > maxEntries) {
        const auto byTime = [](const HistoryEntry& a, const HistoryEntry& b) { return a.time < b.time; };
        // Entries arrive in time order unless the clock stepped back; sort only then.
        if (!std::is_sorted(history_.begin(), history_.end(), byTime))
            std::stable_sort(history_.begin(), history_.end(), byTime);
        history_.erase(history_.begin(),
                       history_.begin() + static_cast<std::ptrdiff_t>(history_.size() - maxEntries));
    }

    statistics_.clear();
    timeBounds_.clear();
    for (const HistoryEntry& entry : history_)
        updateAttributeStatistics(entry);
}

void AttributeHistoryTracker::updateAttributeStatistics(const HistoryEntry& entry)
{
    AttributeStatistics& stats = statistics_[entry.attributeName];
    if (stats.attributeName.empty()) {
        stats.attributeName = entry.attributeName;
        stats.firstTime = entry.time;
    }
    stats.updateCount += 1;
    stats.totalBytes += entry.byteCount;
    stats.lastTime = entry.time;

    auto [bounds, inserted] = timeBounds_.try_emplace(entry.attributeName);
    if (inserted) {
        bounds->second.earliest = entry.time;
        bounds->second.latest = entry.time;
    } else {
        bounds->second.earliest = std::min(bounds->second.earliest, entry.time);
        bounds->second.latest = std::max(bounds->second.latest, entry.time);
    }

    stats.averageUpdateInterval = meanInterval(stats.updateCount, bounds->second);
    if (stats.updateCount == 1 || entry.oldValue != entry.newValue)
        stats.changeCount += 1;
}

double AttributeHistoryTracker::averageUpdateInterval(const std::string& attributeName) const
{
    const auto stats = statistics_.find(attributeName);
    const auto bounds = timeBounds_.find(attributeName);
    if (stats == statistics_.end() || bounds == timeBounds_.end())
        return 0.0;
    return meanInterval(stats->second.updateCount, bounds->second);
}

double AttributeHistoryTracker::meanInterval(std::uint64_t entries, const TimeBounds& bounds)
{
    if (entries < 2)
        return 0.0;
    // Unsigned difference: latest >= earliest, and the span of a test clock may exceed int64.
    const std::uint64_t span = static_cast<std::uint64_t>(bounds.latest) - static_cast<std::uint64_t>(bounds.earliest);
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond) / static_cast<double>(entries - 1);
}

void TenSecondWindowRule::recordUpdate(std::vector<UpdateSample>& history, std::uint64_t bytes)
{
    const std::int64_t now = Clock::nowTicks();
    history.push_back({now, bytes});
    dropSamplesBefore(history, windowStart(now, kWindowTicks));
}

void TenSecondWindowRule::recordUpdateAboveCount(std::vector<UpdateSample>& history, std::uint64_t bytes,
                                                 std::size_t maxSamples)
{
    history.push_back({Clock::nowTicks(), bytes});
    if (history.size() > maxSamples)
        dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}

void TenSecondWindowRule::pruneUpdateHistory(std::vector<UpdateSample>& history)
{
    dropSamplesBefore(history, windowStart(Clock::nowTicks(), kWindowTicks));
}

double TenSecondWindowRule::bytesPerSecond(const std::vector<UpdateSample>& history)
{
    const std::int64_t start = windowStart(Clock::nowTicks(), kWindowTicks);
    std::uint64_t sum = 0;
    for (const UpdateSample& s : history)
        if (s.time >= start)
            sum += s.bytes;
    return static_cast<double>(sum) / 10.0;
}

double TenSecondWindowRule::updatesPerSecond(const std::vector<UpdateSample>& history)
{
    const std::int64_t start = windowStart(Clock::nowTicks(), kWindowTicks);
    std::size_t count = 0;
    for (const UpdateSample& s : history)
        if (s.time >= start)
            ++count;
    return static_cast<double>(count) / 10.0;
}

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
