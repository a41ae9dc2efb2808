#include "records/Clock.h"
#include "records/EntityData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL;
constexpr std::int64_t kSecond = kTicksPerSecond;

} // namespace

TEST(EntityDataTest, NewRecordIsStampedWithItsCreationTime)
{
    FrozenClock clock(kStart);
    auto entity = std::make_shared<EntityData>();
    EXPECT_EQ(entity->lastUpdateTime, kStart);
    EXPECT_EQ(entity->removalTime, 0);
    EXPECT_FALSE(entity->removed);
    EXPECT_EQ(entity->enumerationMapping, nullptr);
    EXPECT_EQ(entity->stateCode, 2);
    EXPECT_TRUE(entity->updateHistory.empty());
}

TEST(EntityDataTest, NamesThroughTheTrackerBase)
{
    std::unique_ptr<AttributeHistoryTracker> record = std::make_unique<EntityData>();
    EXPECT_EQ(record->attributeName(0), "EntityAttribute_0");
    EXPECT_EQ(record->attributeName(17), "EntityAttribute_17");
    EXPECT_EQ(record->objectTypeName(), "Entity");
    static_cast<EntityData&>(*record).className = "Lifeform";
    EXPECT_EQ(record->objectTypeName(), "Lifeform");
}

TEST(EntityDataTest, ChangeLogKeepsTheNewestThousand)
{
    FrozenClock clock(kStart);
    EntityData entity;
    for (int i = 1; i <= 1001; ++i) {
        clock.advance(Ticks(1));
        entity.logAttributeChange("Marking", std::to_string(i - 1), std::to_string(i));
    }
    ASSERT_EQ(entity.changeLog.size(), 1000u);
    EXPECT_EQ(entity.changeLog.front().newValue, "2");
    EXPECT_EQ(entity.changeLog.front().time, kStart + 2);
    EXPECT_EQ(entity.changeLog.back().newValue, "1001");
    EXPECT_EQ(entity.changeLog.back().attributeName, "Marking");
}

// The change log keeps a long text as the history does: its first few kilobytes, cut between characters, and
// a note of its length.
TEST(EntityDataTest, ChangeLogCutsLongTextsAsTheHistoryDoes)
{
    constexpr std::size_t kLimit = AttributeHistoryTracker::kMaxTextBytes;
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const struct
    {
        const char* what;
        std::string oldValue;
        std::string newValue;
    } cases[] = {
        {"a megabyte", "short", std::string(1 << 20, 'x')},
        {"a character across the limit", std::string(kLimit - 1, 'a') + euro, "short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntityData entity;
        entity.logAttributeChange("Embedded Units", c.oldValue, c.newValue);
        ASSERT_EQ(entity.changeLog.size(), 1u);
        // Compared whole, not printed: the texts run to a megabyte.
        EXPECT_TRUE(entity.changeLog.back().oldValue == AttributeHistoryTracker::historyText(c.oldValue));
        EXPECT_TRUE(entity.changeLog.back().newValue == AttributeHistoryTracker::historyText(c.newValue));
        EXPECT_LT(entity.changeLog.back().oldValue.size(), kLimit + 64);
        EXPECT_LT(entity.changeLog.back().newValue.size(), kLimit + 64);
    }
}

// Whether a value changed is judged on the texts kept, by the history and the change log alike: two long texts
// that differ only past the cut keep equal texts, so neither view shows a change.
TEST(EntityDataTest, HistoryAndChangeLogJudgeAChangeOnTheTextsTheyKeep)
{
    constexpr std::size_t kLimit = AttributeHistoryTracker::kMaxTextBytes;
    const std::string before(kLimit + 1000, 'a');
    std::string pastTheCut = before;
    pastTheCut[kLimit + 500] = 'b';
    std::string beforeTheCut = before;
    beforeTheCut[kLimit - 500] = 'b';
    const struct
    {
        const char* what;
        std::string newValue;
        std::size_t entries;
    } cases[] = {
        {"differing only past the cut", pastTheCut, 0},
        {"differing in length past the cut", before + "b", 1},
        {"differing before the cut", beforeTheCut, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntityData entity;
        entity.recordAttributeChange("EmbeddedUnitList", "Platform", before, c.newValue, 1, 10, false);
        entity.logAttributeChange("Embedded Units", before, c.newValue);
        ASSERT_EQ(entity.getHistory().size(), c.entries);
        ASSERT_EQ(entity.changeLog.size(), c.entries);
        if (c.entries == 0)
            continue;
        const HistoryEntry& entry = entity.getHistory()[0];
        EXPECT_TRUE(entry.oldValue != entry.newValue);
        EXPECT_TRUE(entity.changeLog[0].oldValue == entry.oldValue);
        EXPECT_TRUE(entity.changeLog[0].newValue == entry.newValue);
    }
}

// After the clock steps back, the samples taken since then grow old behind the ones taken before: every sample
// older than the window goes, wherever it stands.
TEST(EntityDataTest, UpdateSamplesOlderThanTheWindowGoAfterTheClockStepsBack)
{
    FrozenClock clock(kStart);
    EntityData entity;
    entity.recordUpdate(1);
    clock.set(kStart - 3600 * kSecond);
    entity.recordUpdate(2);
    clock.advance(std::chrono::seconds(11));
    entity.recordUpdate(3);
    entity.pruneUpdateHistory();
    std::vector<std::uint64_t> kept;
    for (const UpdateSample& sample : entity.updateHistory)
        kept.push_back(sample.bytes);
    EXPECT_EQ(kept, (std::vector<std::uint64_t>{3, 1})) << "oldest first; the sample 11 s old is gone";
}

TEST(EntityDataTest, UpdateHistoryDropsOldSamplesOnlyPastAThousand)
{
    struct Case
    {
        const char* what;
        std::size_t oldSamples;   // 11 s old
        std::size_t youngSamples; // 1 s old, 100 bytes each
        std::size_t afterRecord;
        std::size_t afterPrune;
    };
    const Case cases[] = {
        {"a thousand young samples plus one: nothing to drop", 0, 1000, 1001, 1001},
        {"five hundred with two hundred old: kept until the prune", 200, 300, 501, 301},
        {"past a thousand the old samples go at once", 700, 300, 301, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrozenClock clock(kStart);
        EntityData entity;
        entity.updateHistory.assign(c.oldSamples, UpdateSample{kStart - 11 * kSecond, 7});
        entity.updateHistory.insert(entity.updateHistory.end(), c.youngSamples,
                                    UpdateSample{kStart - kSecond, 100});
        entity.recordUpdate(100);
        EXPECT_EQ(entity.updateHistory.size(), c.afterRecord);

        // The rates see only the last 10 s, before and after the prune.
        const double bytes = (c.youngSamples + 1) * 100 / 10.0;
        const double updates = (c.youngSamples + 1) / 10.0;
        EXPECT_DOUBLE_EQ(entity.bytesPerSecond(), bytes);
        EXPECT_DOUBLE_EQ(entity.updatesPerSecond(), updates);
        entity.pruneUpdateHistory();
        EXPECT_EQ(entity.updateHistory.size(), c.afterPrune);
        EXPECT_DOUBLE_EQ(entity.bytesPerSecond(), bytes);
        EXPECT_DOUBLE_EQ(entity.updatesPerSecond(), updates);
    }
}

// Two hundred updates a second for fifteen seconds: the samples outgrow the room a record usually needs, wrap
// around and leave from the front, and the window still holds every sample of the last ten seconds in order.
TEST(EntityDataTest, AnEntityUpdatingFasterThanAThousandSamplesKeepsItsWholeWindowInOrder)
{
    FrozenClock clock(kStart);
    EntityData entity;
    constexpr std::int64_t kStep = kSecond / 200;
    for (int i = 0; i < 3000; ++i) {
        clock.advance(Ticks(kStep));
        entity.recordUpdate(static_cast<std::uint64_t>(i % 7));
    }
    const std::int64_t now = kStart + 3000 * kStep;
    ASSERT_EQ(entity.updateHistory.size(), 2001u) << "10 s of samples, the one exactly 10 s old included";
    EXPECT_EQ(entity.updateHistory.front().time, now - 10 * kSecond);
    EXPECT_EQ(entity.updateHistory.back().time, now);
    std::int64_t expected = now - 10 * kSecond;
    std::uint64_t bytes = 0;
    for (const UpdateSample& sample : entity.updateHistory) {
        ASSERT_EQ(sample.time, expected);
        expected += kStep;
        bytes += sample.bytes;
    }
    EXPECT_DOUBLE_EQ(entity.updatesPerSecond(), 200.1);
    EXPECT_DOUBLE_EQ(entity.bytesPerSecond(), static_cast<double>(bytes) / 10.0);
}

TEST(EntityDataTest, TouchAndRemovalStamps)
{
    FrozenClock clock(kStart);
    EntityData entity;
    clock.advance(std::chrono::seconds(5));
    entity.recordUpdate(10);
    EXPECT_EQ(entity.lastUpdateTime, kStart) << "recordUpdate leaves the stamp to touch";
    entity.touch();
    EXPECT_EQ(entity.lastUpdateTime, kStart + 5 * kSecond);

    entity.markRemoved();
    EXPECT_TRUE(entity.removed);
    EXPECT_EQ(entity.removalTime, kStart + 5 * kSecond);
    clock.advance(std::chrono::seconds(1));
    entity.markRemoved();
    EXPECT_TRUE(entity.removed);
    EXPECT_EQ(entity.removalTime, kStart + 6 * kSecond);
}
