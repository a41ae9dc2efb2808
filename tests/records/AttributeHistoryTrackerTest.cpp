/*
 * Tests AttributeHistoryTracker, which turns attribute changes into timed history entries, keeps
 * each name's latest text and per-name statistics, and prunes the history by age and then by
 * count. A FrozenClock pins Clock::nowTicks, so every entry's time is chosen by the test.
 * Table-driven cases check the skipping of equal texts, interval averages, prune thresholds and
 * the cutting of long texts. Two long runs feed thousands of entries both to the tracker and to
 * PlainHistory, a vector model of the same rules, and expectSameHistory compares the two.
 */
#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL; // 2020-09-13, in ticks since 1970

// Truncates toward zero. With ten million ticks per second, seconds(1.5) is 15000000 ticks.
std::int64_t seconds(double s)
{
    return static_cast<std::int64_t>(s * kTicksPerSecond);
}

// Records one change with texts that always differ, so nothing is skipped.
void recordNumbered(AttributeHistoryTracker& tracker, const std::string& name, int n)
{
    // The new text is always one past the old, so each call is a change. The new text carries n,
    // so a test can tell which entry survived a prune.
    tracker.recordAttributeChange(name, "Platform", std::to_string(n - 1), std::to_string(n), 42, 8, false);
}

} // namespace

TEST(AttributeHistoryTrackerTest, EqualTextsAreSkippedUnlessForced)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;

    struct Step
    {
        const char* what;
        const char* oldValue;
        const char* newValue;
        bool force;
        std::size_t entries;
        std::uint64_t changeCount;
        std::uint64_t updateCount;
    };
    // The clock moves one second before each step, so the forced step, the third, is stamped
    // kStart + 3 s. A skipped step adds nothing: the forced repeat then raises updateCount but not
    // changeCount.
    const Step steps[] = {
        {"first value", "", "1", false, 1, 1, 1},
        {"equal texts leave no trace", "1", "1", false, 1, 1, 1},
        {"forced equal texts are recorded but are no change", "1", "1", true, 2, 1, 2},
        {"a changed text counts", "1", "2", false, 3, 2, 3},
        {"forcing a changed text counts too", "2", "3", true, 4, 3, 4},
    };
    for (const Step& step : steps) {
        clock.advance(std::chrono::seconds(1));
        tracker.recordAttributeChange("Marking", "Platform", step.oldValue, step.newValue, 0x1234, 11, step.force);
        SCOPED_TRACE(step.what);
        ASSERT_EQ(tracker.getHistory().size(), step.entries);
        const AttributeStatistics& stats = tracker.getStatistics().at("Marking");
        EXPECT_EQ(stats.changeCount, step.changeCount);
        EXPECT_EQ(stats.updateCount, step.updateCount);
        // Bytes are summed per recorded entry, so with 11 each the total follows updateCount, not
        // changeCount.
        EXPECT_EQ(stats.totalBytes, 11 * step.updateCount);
    }

    // Index 1 is the forced repeat, because the skipped second step left no entry.
    const HistoryEntry& forced = tracker.getHistory()[1];
    EXPECT_EQ(forced.time, kStart + seconds(3));
    EXPECT_EQ(forced.attributeName, "Marking");
    EXPECT_EQ(forced.objectTypeName, "Platform");
    EXPECT_EQ(forced.oldValue, "1");
    EXPECT_EQ(forced.newValue, "1");
    EXPECT_EQ(forced.handleHash, 0x1234u);
    EXPECT_EQ(forced.byteCount, 11u);
    EXPECT_TRUE(forced.forced);
    EXPECT_FALSE(tracker.getHistory()[0].forced);
    EXPECT_EQ(tracker.getLatestValues().at("Marking"), "3");

    // The first entry of an attribute is a change even when forced with equal texts.
    tracker.recordAttributeChange("Damage", "Platform", "x", "x", 0, 0, true);
    // Damage had no earlier entry, so even equal texts count as its first change.
    EXPECT_EQ(tracker.getStatistics().at("Damage").changeCount, 1u);
}

TEST(AttributeHistoryTrackerTest, StatisticsFollowEntryTimes)
{
    struct Case
    {
        const char* what;
        std::vector<double> secondsAfterStart; // recording order
        double averageInterval;
        double firstTime;
        double lastTime;
    };
    // For {3, 0, 1} the span is max 3 minus min 0 over two gaps, giving 1.5. firstTime and
    // lastTime are the first and last recorded times, 3 and 1, not the minimum and maximum.
    const Case cases[] = {
        {"one entry has no interval", {5}, 0.0, 5, 5},
        {"mean of the gaps", {0, 1, 3}, 1.5, 0, 3},
        {"gaps are taken in time order, not recording order", {3, 0, 1}, 1.5, 3, 1},
        {"equal times give zero", {2, 2, 2, 2}, 0.0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrozenClock clock(kStart);
        AttributeHistoryTracker tracker;
        int n = 0;
        for (double s : c.secondsAfterStart) {
            clock.set(kStart + seconds(s));
            recordNumbered(tracker, "Spatial", ++n);
            // Other gets the same n, so its texts differ too, and its entries sit between the
            // Spatial ones.
            recordNumbered(tracker, "Other", n); // interleaved entries of another name do not disturb
        }
        const AttributeStatistics& stats = tracker.getStatistics().at("Spatial");
        EXPECT_EQ(stats.attributeName, "Spatial");
        EXPECT_DOUBLE_EQ(stats.averageUpdateInterval, c.averageInterval);
        EXPECT_DOUBLE_EQ(tracker.averageUpdateInterval("Spatial"), c.averageInterval);
        EXPECT_EQ(stats.firstTime, kStart + seconds(c.firstTime));
        EXPECT_EQ(stats.lastTime, kStart + seconds(c.lastTime));
        EXPECT_EQ(stats.updateCount, c.secondsAfterStart.size());
    }
    AttributeHistoryTracker empty;
    // A name with no entries averages to 0 rather than failing.
    EXPECT_EQ(empty.averageUpdateInterval("Spatial"), 0.0);
}

TEST(AttributeHistoryTrackerTest, PrunesAtEveryThousandthEntryByAgeThenCount)
{
    struct Case
    {
        const char* what;
        int oldEntries;
        std::int64_t advance; // ticks between the old and the new entries
        int newEntries;
        std::size_t remaining;
    };
    // A prune runs when the size reaches a multiple of kPruneEvery. In the second case the old
    // entries are one tick past the hour and go, leaving only the new one. In the third they sit
    // exactly at the cutoff, which is compared strictly, so they stay. In the fourth, all entries
    // share one time, so only the count limit cuts.
    const Case cases[] = {
        {"below a thousand entries nothing is pruned, however old", 998, seconds(7200), 1, 999},
        {"the thousandth entry drops entries older than an hour", 999, seconds(3600) + 1, 1, 1},
        {"an entry exactly an hour old stays", 999, seconds(3600), 1, 1000},
        {"eleven thousand recent entries keep the newest ten thousand", 0, 0, 11000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrozenClock clock(kStart);
        AttributeHistoryTracker tracker;
        int n = 0;
        for (int i = 0; i < c.oldEntries; ++i)
            recordNumbered(tracker, "Old", ++n);
        clock.advance(Ticks(c.advance));
        for (int i = 0; i < c.newEntries; ++i)
            recordNumbered(tracker, "New", ++n);

        const auto& history = tracker.getHistory();
        ASSERT_EQ(history.size(), c.remaining);
        // What is left is always the newest entries, in order.
        EXPECT_EQ(history.back().newValue, std::to_string(n));
        // The oldest survivor is numbered n - remaining + 1. In the second case that is 1000 - 1 +
        // 1, the single new entry.
        EXPECT_EQ(history.front().newValue, std::to_string(n - static_cast<int>(c.remaining) + 1));
        std::uint64_t counted = 0;
        for (const auto& [name, stats] : tracker.getStatistics())
            counted += stats.updateCount;
        // The sum of updateCount over all names must equal the entries left, so pruned entries
        // leave the statistics.
        EXPECT_EQ(counted, c.remaining) << "statistics are rebuilt from the entries that remain";
    }
}

// The Marking entry is two hours old when the 1000th entry triggers a prune, so its entry and
// statistics go while its latest text stays.
TEST(AttributeHistoryTrackerTest, LatestValueOutlivesItsPrunedEntries)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;
    tracker.recordAttributeChange("Marking", "Platform", "", "ALPHA", 0, 4, false);
    clock.advance(std::chrono::hours(2));
    for (int n = 1; n <= 999; ++n)
        recordNumbered(tracker, "Spatial", n);

    EXPECT_EQ(tracker.getHistory().size(), 999u);
    EXPECT_EQ(tracker.getStatistics().count("Marking"), 0u);
    EXPECT_EQ(tracker.getLatestValues().at("Marking"), "ALPHA");
    const AttributeStatistics& spatial = tracker.getStatistics().at("Spatial");
    EXPECT_EQ(spatial.updateCount, 999u);
    EXPECT_EQ(spatial.firstTime, kStart + seconds(7200));
}

// Entries are recorded at 5, 1, 3 and 4 s. None is an hour old at 6 s, so only the count limit of
// 2 cuts. Sorting gives 1, 3, 4, 5 and keeps 4 and 5 in time order. Their average interval is (5 -
// 4) / 1 = 1.0.
TEST(AttributeHistoryTrackerTest, CountPruneSortsByTimeAndKeepsTheNewest)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;
    for (double s : {5.0, 1.0, 3.0, 4.0}) {
        clock.set(kStart + seconds(s));
        tracker.recordAttributeChange("A", "T", "", std::to_string(static_cast<int>(s)), 0, 1, false);
    }
    clock.set(kStart + seconds(6));
    // Called directly, the prune ignores the thousandth-entry rule. The arguments are the entry
    // limit and the age limit in seconds.
    tracker.pruneHistory(2, 3600.0);

    const auto& history = tracker.getHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].newValue, "4");
    EXPECT_EQ(history[1].newValue, "5");
    EXPECT_EQ(tracker.getStatistics().at("A").updateCount, 2u);
    EXPECT_DOUBLE_EQ(tracker.getStatistics().at("A").averageUpdateInterval, 1.0);
}

TEST(AttributeHistoryTrackerTest, ClearEmptiesHistoryLatestValuesAndStatistics)
{
    AttributeHistoryTracker tracker;
    recordNumbered(tracker, "A", 1);
    tracker.clearHistory();
    EXPECT_TRUE(tracker.getHistory().empty());
    EXPECT_TRUE(tracker.getLatestValues().empty());
    EXPECT_TRUE(tracker.getStatistics().empty());
    // A fresh start: the next entry is the attribute's first again.
    recordNumbered(tracker, "A", 2);
    // updateCount restarts at 1, so clearing also dropped the statistics.
    EXPECT_EQ(tracker.getStatistics().at("A").updateCount, 1u);
}

namespace {

// The history rules kept the plain way: every entry a full copy, a prune at every thousandth entry that drops
// old entries, sorts by time when over the count limit and keeps the newest.
struct PlainHistory
{
    std::vector<HistoryEntry> entries;

    void record(HistoryEntry entry)
    {
        entries.push_back(std::move(entry));
        // As in the tracker, a prune happens only when the size is an exact multiple, not on every
        // entry above it.
        if (entries.size() % AttributeHistoryTracker::kPruneEvery != 0)
            return;
        // The comparison below is strict, so an entry exactly kMaxAgeSeconds old survives.
        const std::int64_t cutoff = Clock::nowTicks() - seconds(AttributeHistoryTracker::kMaxAgeSeconds);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [cutoff](const HistoryEntry& e) { return e.time < cutoff; }),
                      entries.end());
        if (entries.size() > AttributeHistoryTracker::kMaxEntries) {
            // stable_sort keeps recording order among equal times, so which tied entries survive
            // is fixed.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const HistoryEntry& a, const HistoryEntry& b) { return a.time < b.time; });
            // Drops the oldest entries from the front and keeps the last kMaxEntries.
            entries.erase(entries.begin(), entries.end() - AttributeHistoryTracker::kMaxEntries);
        }
    }

    // Walks the entries in stored order. The first match sets firstTime, and each later one
    // overwrites lastTime. The first entry and any entry whose texts differ count as changes. The
    // average spans the smallest to the largest time over updateCount - 1 gaps, so out-of-order
    // times still give a non-negative value.
    AttributeStatistics statisticsOf(const std::string& name) const
    {
        AttributeStatistics stats;
        std::int64_t earliest = 0;
        std::int64_t latest = 0;
        for (const HistoryEntry& e : entries) {
            if (e.attributeName != name)
                continue;
            if (stats.updateCount == 0) {
                stats.attributeName = name;
                // earliest and latest start from the first entry's time, so the min and max below
                // are not pinned to 0.
                stats.firstTime = earliest = latest = e.time;
            }
            if (stats.updateCount == 0 || e.oldValue != e.newValue)
                ++stats.changeCount;
            ++stats.updateCount;
            stats.totalBytes += e.byteCount;
            stats.lastTime = e.time;
            earliest = std::min(earliest, e.time);
            latest = std::max(latest, e.time);
        }
        if (stats.updateCount > 1)
            stats.averageUpdateInterval =
                static_cast<double>(latest - earliest) / kTicksPerSecond / static_cast<double>(stats.updateCount - 1);
        return stats;
    }
};

// Checks four things: that the tracker's history matches the model field by field and in order,
// that forEachHistoryEntry visits the same entries, and that the four names used by the long runs
// have the model's statistics. The statistics map may hold only names that still have entries.
void expectSameHistory(const AttributeHistoryTracker& tracker, const PlainHistory& plain)
{
    const auto& history = tracker.getHistory();
    ASSERT_EQ(history.size(), plain.entries.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HistoryEntry& got = history[i];
        const HistoryEntry& want = plain.entries[i];
        // A single assertion stops at the first differing entry, with a message showing both
        // sides.
        ASSERT_TRUE(got.time == want.time && got.attributeName == want.attributeName &&
                    got.objectTypeName == want.objectTypeName && got.oldValue == want.oldValue &&
                    got.newValue == want.newValue && got.handleHash == want.handleHash &&
                    got.byteCount == want.byteCount && got.forced == want.forced)
            << "entry " << i << ": " << got.attributeName << " " << got.oldValue << " -> " << got.newValue
            << ", expected " << want.attributeName << " " << want.oldValue << " -> " << want.newValue;
    }
    std::size_t visited = 0;
    // The visit must yield the stored old texts in stored order and reach every entry.
    tracker.forEachHistoryEntry([&](const HistoryEntryView& view) {
        EXPECT_EQ(view.oldValue, history[visited].oldValue);
        ++visited;
    });
    EXPECT_EQ(visited, history.size());

    std::size_t names = 0;
    for (const char* name : {"Spatial", "Marking", "Damage", "Rare"}) {
        const AttributeStatistics want = plain.statisticsOf(name);
        const auto found = tracker.getStatistics().find(name);
        if (want.updateCount == 0) {
            // A name whose entries were all pruned must have no statistics left.
            EXPECT_EQ(found, tracker.getStatistics().end()) << name << " lost every entry";
            continue;
        }
        ++names;
        ASSERT_NE(found, tracker.getStatistics().end()) << name;
        const AttributeStatistics& got = found->second;
        EXPECT_EQ(got.attributeName, want.attributeName);
        EXPECT_EQ(got.updateCount, want.updateCount) << name;
        EXPECT_EQ(got.totalBytes, want.totalBytes) << name;
        EXPECT_EQ(got.firstTime, want.firstTime) << name;
        EXPECT_EQ(got.lastTime, want.lastTime) << name;
        EXPECT_EQ(got.changeCount, want.changeCount) << name;
        EXPECT_DOUBLE_EQ(got.averageUpdateInterval, want.averageUpdateInterval) << name;
        EXPECT_DOUBLE_EQ(tracker.averageUpdateInterval(name), want.averageUpdateInterval) << name;
    }
    // No statistics remain for names the model has no entries for.
    EXPECT_EQ(tracker.getStatistics().size(), names);
}

} // namespace

// Many thousands of entries of names that change at different paces, with old texts that are and are not the
// previous new text, forced repeats, a long text, an hour-long pause and a clock that steps back: after every
// entry around each prune, and at the end, the history and statistics are exactly those of the plain rules.
TEST(AttributeHistoryTrackerTest, HistoryAndStatisticsFollowThePlainRulesAcrossRingWrapsAndPrunes)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;
    PlainHistory plain;
    std::map<std::string, std::string> previous;
    // Even with up to five digits appended, this text stays under the limit, so the tracker keeps
    // it whole and it matches the model's full copy.
    const std::string longText(AttributeHistoryTracker::kMaxTextBytes - 10, 'L');

    // The model gets an entry only when forced or when the texts differ, which mirrors the
    // tracker's skip rule. previous keeps each name's last new text.
    const auto record = [&](const std::string& name, std::string oldValue, std::string newValue,
                            std::uint64_t bytes, bool force) {
        tracker.recordAttributeChange(name, "Platform", oldValue, newValue, std::hash<std::string>()(name), bytes,
                                      force);
        previous[name] = newValue;
        if (force || oldValue != newValue)
            plain.record({Clock::nowTicks(), name, "Platform", oldValue, newValue, std::hash<std::string>()(name),
                          bytes, force});
    };

    for (int step = 1; step <= 26000; ++step) {
        // Every seventh step repeats the time, giving ties for the sorts.
        clock.advance(Ticks(step % 7 == 0 ? 0 : 5000)); // equal times now and then
        // After this jump, the next prune removes every earlier entry, including Rare's two.
        if (step == 9000)
            clock.advance(std::chrono::hours(1)); // everything older goes at the next prune
        if (step == 21500)
            clock.advance(-std::chrono::seconds(30)); // entries out of time order until a prune sorts them

        record("Spatial", previous["Spatial"], "X: " + std::to_string(step), 60, false);
        if (step % 3 == 0) // an old text that is not the previous new text
            record("Marking", "[Previous value not tracked]", step % 2 ? "ALPHA" : "BRAVO", 11, false);
        if (step % 50 == 0) // repeats: forced ones are entries, plain ones are not
            record("Damage", previous["Damage"], previous["Damage"], 4, step % 100 == 0);
        if (step % 50 == 25)
            record("Damage", previous["Damage"], step % 4 == 1 ? "Destroyed" : longText + std::to_string(step), 4,
                   false);
        if (step == 100 || step == 200) // lost at the hour-long pause, latest value kept
            record("Rare", previous["Rare"], "R" + std::to_string(step), 1, false);

        // The full comparison runs only within two entries of a prune and every 500 steps, which
        // bounds its cost.
        const std::size_t phase = tracker.historySize() % AttributeHistoryTracker::kPruneEvery;
        if (step % 500 == 0 || phase < 3 || phase > 997)
            expectSameHistory(tracker, plain);
        // Stops the run at the first failing step and reports that step.
        if (::testing::Test::HasFailure())
            FAIL() << "at step " << step;
    }
    expectSameHistory(tracker, plain);
    // Rare's entries were pruned, but its latest text remains.
    EXPECT_EQ(tracker.getLatestValues().at("Rare"), "R200");
    EXPECT_EQ(tracker.getLatestValues().at("Spatial"), "X: 26000");
}

// Names recorded under several series (two handles, two object types), series that lose every entry and come
// back, a prune that empties the history and a clock that steps back: each name's latest value is the one
// recorded last under any of its series, its statistics those of the plain rules over all of them, and a copy
// of the tracker reads the same.
TEST(AttributeHistoryTrackerTest, NamesUnderSeveralSeriesKeepTheirLatestValueAndStatisticsAcrossPrunes)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;
    PlainHistory plain;
    std::map<std::string, std::string> latest;
    std::map<std::string, std::string> previousOfSeries;

    // Old texts are kept per name, type and hash series, so one name can carry different old texts
    // at once. latest changes only when an entry is recorded.
    const auto record = [&](const std::string& name, const std::string& type, std::uint64_t hash,
                            const std::string& newValue) {
        // A reference into the map, so the assignment at the end updates this series' last text.
        std::string& oldValue = previousOfSeries[name + "|" + type + "|" + std::to_string(hash)];
        tracker.recordAttributeChange(name, type, oldValue, newValue, hash, newValue.size(), false);
        if (oldValue != newValue) {
            plain.record({Clock::nowTicks(), name, type, oldValue, newValue, hash, newValue.size(), false});
            latest[name] = newValue;
        }
        oldValue = newValue;
    };
    const auto expectSameLatest = [&](const AttributeHistoryTracker& reader) {
        const auto& values = reader.getLatestValues();
        // Copies into an ordered map, so the comparison does not depend on the order of
        // getLatestValues.
        const std::map<std::string, std::string> got(values.begin(), values.end());
        EXPECT_EQ(got, latest);
    };

    for (int step = 1; step <= 24000; ++step) {
        clock.advance(Ticks(step % 7 == 0 ? 0 : 5000));
        // Every entry is now more than an hour old, so the direct prune empties the history.
        if (step == 8000) {
            // An hour later a prune empties the history; every latest value stays.
            clock.advance(std::chrono::hours(1));
            tracker.pruneHistory(AttributeHistoryTracker::kMaxEntries, AttributeHistoryTracker::kMaxAgeSeconds);
            ASSERT_TRUE(tracker.historyEmpty());
            plain.entries.clear();
            expectSameHistory(tracker, plain);
            expectSameLatest(tracker);
        }
        if (step == 19000)
            clock.advance(-std::chrono::seconds(30)); // out of time order until a prune sorts and rebuilds

        // Neighbouring steps share a text but alternate between hashes 1 and 2. Each series last
        // saw an older value, so every call records.
        record("Spatial", "Platform", step % 2 ? 1 : 2, "X: " + std::to_string(step / 2));
        if (step % 3 == 0)
            record("Marking", step % 2 ? "Platform" : "Lifeform", 3, step % 5 ? "ALPHA" : "BRAVO");
        if (step % 40 == 0)
            record("Damage", "Platform", 4, step % 80 ? "Slight" : "Destroyed " + std::to_string(step));
        // Step 8100 records with old text R100, remembered by the series although its entry was
        // pruned at step 8000.
        if (step == 100 || step == 8100) // a series that lost every entry comes back
            record("Rare", "Platform", 5, "R" + std::to_string(step));
        if (step == 4000 || step == 12000 || step == 12100) // and another series of the name takes over
            record("Rare", "Lifeform", 6, "L" + std::to_string(step));

        const std::size_t phase = tracker.historySize() % AttributeHistoryTracker::kPruneEvery;
        if (step % 500 == 0 || phase < 3 || phase > 997) {
            expectSameHistory(tracker, plain);
            expectSameLatest(tracker);
        }
        if (::testing::Test::HasFailure())
            FAIL() << "at step " << step;
    }
    // The Lifeform series recorded last, at step 12100, so its text is the latest.
    EXPECT_EQ(tracker.getLatestValues().at("Rare"), "L12100");
    // The copy must read back the same history, statistics and latest values.
    const AttributeHistoryTracker copy = tracker;
    expectSameHistory(copy, plain);
    expectSameLatest(copy);
}

// A history text keeps at most a few kilobytes of a value's text, cut between characters, with the length the
// text had; the entry's byte count stays the value's true size.
TEST(AttributeHistoryTrackerTest, LongTextsAreCutWithTheirLengthAndKeepTheTrueByteCount)
{
    constexpr std::size_t kLimit = AttributeHistoryTracker::kMaxTextBytes;
    struct Case
    {
        const char* what;
        std::string text;
        std::size_t keptBytes; // of the text before the note
    };
    // One character that takes three bytes.
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const Case cases[] = {
        {"a text at the limit is kept whole", std::string(kLimit, 'a'), kLimit},
        {"one byte more is cut", std::string(kLimit + 1, 'a'), kLimit},
        {"a character across the limit goes whole", std::string(kLimit - 1, 'a') + euro, kLimit - 1},
        {"a megabyte keeps the limit", std::string(1 << 20, 'x'), kLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttributeHistoryTracker tracker;
        // The byte count is deliberately unrelated to the text length, to show it is stored as
        // given and not derived from the cut text.
        tracker.recordAttributeChange("EmbeddedUnitList", "Platform", "", c.text, 1, c.text.size() / 2 + 7, false);
        const HistoryEntry& entry = tracker.getHistory().at(0);
        EXPECT_EQ(entry.byteCount, c.text.size() / 2 + 7);
        EXPECT_EQ(entry.newValue.compare(0, c.keptBytes, c.text, 0, c.keptBytes), 0);
        // The latest value holds the cut text, the same as the entry.
        EXPECT_EQ(tracker.getLatestValues().at("EmbeddedUnitList"), entry.newValue);
        if (c.keptBytes == c.text.size()) {
            EXPECT_EQ(entry.newValue, c.text);
            continue;
        }
        // After the kept bytes comes a note giving the text's full length. For the megabyte case
        // that is 1048576 bytes.
        EXPECT_EQ(entry.newValue.substr(c.keptBytes),
                  " [... cut, the value text was " + std::to_string(c.text.size()) + " bytes]");
    }
}
