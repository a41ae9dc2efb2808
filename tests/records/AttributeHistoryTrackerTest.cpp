#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL; // 2020-09-13, in ticks since 1970

std::int64_t seconds(double s)
{
    return static_cast<std::int64_t>(s * kTicksPerSecond);
}

// Records one change with texts that always differ, so nothing is skipped.
void recordNumbered(AttributeHistoryTracker& tracker, const std::string& name, int n)
{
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
        EXPECT_EQ(stats.totalBytes, 11 * step.updateCount);
    }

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
        EXPECT_EQ(history.front().newValue, std::to_string(n - static_cast<int>(c.remaining) + 1));
        std::uint64_t counted = 0;
        for (const auto& [name, stats] : tracker.getStatistics())
            counted += stats.updateCount;
        EXPECT_EQ(counted, c.remaining) << "statistics are rebuilt from the entries that remain";
    }
}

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

TEST(AttributeHistoryTrackerTest, CountPruneSortsByTimeAndKeepsTheNewest)
{
    FrozenClock clock(kStart);
    AttributeHistoryTracker tracker;
    for (double s : {5.0, 1.0, 3.0, 4.0}) {
        clock.set(kStart + seconds(s));
        tracker.recordAttributeChange("A", "T", "", std::to_string(static_cast<int>(s)), 0, 1, false);
    }
    clock.set(kStart + seconds(6));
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
    EXPECT_EQ(tracker.getStatistics().at("A").updateCount, 1u);
}
