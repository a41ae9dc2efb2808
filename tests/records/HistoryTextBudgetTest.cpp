#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/HistoryTextBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL;
// A text of a few kilobytes per entry, so that every entry takes a chunk of its own in its history's arena.
constexpr std::size_t kTextBytes = 3000;
constexpr std::uint64_t kEntryBytes = 4096;
constexpr std::uint64_t kBudget = 100 * kEntryBytes;

std::string text(const std::string& history, int n)
{
    std::string value = history + std::to_string(n) + ":";
    value.resize(kTextBytes, static_cast<char>('a' + n % 26));
    return value;
}

const char* const kAttributes[] = {"EmbeddedUnitList", "SignalFlags"};

// Each history records two attributes in turn; an entry's old text is the new text of its attribute's entry
// before, so that the arena keeps it once.
void record(AttributeHistoryTracker& tracker, const std::string& name, int from, int to)
{
    for (int n = from; n < to; ++n) {
        Clock::advance(Ticks(1));
        tracker.recordAttributeChange(kAttributes[n % 2], "Platform", text(name, n - 2), text(name, n),
                                      static_cast<std::uint64_t>(n % 2), 100, false);
    }
}

class HistoryTextBudgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryTextBudget::setLimit(kBudget);
        m_before = HistoryTextBudget::heldBytes();
    }
    void TearDown() override { HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes); }

    std::uint64_t held() const { return HistoryTextBudget::heldBytes() - m_before; }

    FrozenClock m_clock{kStart};
    std::uint64_t m_before = 0;
};

} // namespace

// Below the budget every history keeps what its own limits keep; once a change passes it, the largest history
// loses its oldest entries until the sum is under the budget, the others keep theirs, the log is told once, and
// a history that goes counts no more.
TEST_F(HistoryTextBudgetTest, TheLargestHistoriesLoseTheirOldestEntriesOnceTheSumPassesTheBudget)
{
    AttributeHistoryTracker large;
    AttributeHistoryTracker medium;
    AttributeHistoryTracker small;
    record(large, "large", 1, 61);
    record(medium, "medium", 1, 26);
    record(small, "small", 1, 6);
    ASSERT_LT(held(), kBudget);
    EXPECT_EQ(large.historySize(), 60u);
    EXPECT_EQ(medium.historySize(), 25u);
    EXPECT_EQ(small.historySize(), 5u);
    EXPECT_FALSE(HistoryTextBudget::noticePending()) << "below the budget nothing changes";

    // The small history passes the budget, and the large one pays.
    record(small, "small", 6, 26);
    EXPECT_LE(held(), kBudget);
    EXPECT_EQ(small.historySize(), 25u);
    EXPECT_EQ(medium.historySize(), 25u);
    EXPECT_LT(large.historySize(), 60u);
    EXPECT_GT(large.historySize(), 25u) << "cut down to the others' size at most";
    const auto& kept = large.getHistory();
    EXPECT_TRUE(kept.back().newValue == text("large", 60)) << "the newest entries stay";
    EXPECT_TRUE(kept.front().newValue == text("large", 61 - static_cast<int>(kept.size())));
    EXPECT_TRUE(large.getLatestValues().at(kAttributes[0]) == text("large", 60));
    EXPECT_TRUE(large.getLatestValues().at(kAttributes[1]) == text("large", 59));
    EXPECT_EQ(large.getStatistics().at(kAttributes[0]).updateCount +
                  large.getStatistics().at(kAttributes[1]).updateCount,
              kept.size());

    ASSERT_TRUE(HistoryTextBudget::noticePending());
    EXPECT_NE(HistoryTextBudget::takeNotice().find("budget of 409600 bytes"), std::string::npos);
    record(medium, "medium", 26, 60);
    EXPECT_LE(held(), kBudget);
    EXPECT_FALSE(HistoryTextBudget::noticePending()) << "said once";

    const std::uint64_t before = held();
    {
        const AttributeHistoryTracker copy = medium;
        EXPECT_GT(held(), before) << "a copy counts as a history of its own";
    }
    EXPECT_EQ(held(), before);
    large.clearHistory();
    medium.clearHistory();
    small.clearHistory();
    EXPECT_EQ(held(), 0u);
}

namespace {

// Histories of many records at the budget, as users met them: how many, how long their texts are, the budget.
// The budgets are smaller, but each history still holds dozens of the arena's 4 kB chunks at the budget: a trim
// frees whole chunks, so a history of a few chunks loses more than a sixteenth.
struct ManyHistoriesCase
{
    const char* name;
    int histories;
    std::size_t textBytes;
    std::uint64_t budget;
};

constexpr std::uint64_t kMegabyte = 1024 * 1024;

const ManyHistoriesCase kManyHistoriesCases[] = {
    {"TextsOfAChunkEach", 100, 4000, 16 * kMegabyte},
    {"FourTextsToAChunk", 100, 1000, 16 * kMegabyte},
    {"FewHistories", 50, 3000, 16 * kMegabyte},
    {"ShortTexts", 100, 150, 16 * kMegabyte},
    {"AThousandRecords", 1000, 1000, 128 * kMegabyte},
};

const char* const kFourAttributes[] = {"EmbeddedUnitList", "PropulsionSystemsData", "VectoringNozzleSystemData",
                                       "NetnCallsign"};

std::string manyText(int history, int step, std::size_t bytes)
{
    std::string value = std::to_string(history) + "/" + std::to_string(step) + ":";
    value.resize(bytes, static_cast<char>('a' + step % 26));
    return value;
}

void PrintTo(const ManyHistoriesCase& c, std::ostream* out)
{
    *out << c.name;
}

class ManyHistoriesTest : public ::testing::TestWithParam<ManyHistoriesCase>
{
protected:
    void TearDown() override { HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes); }
    FrozenClock m_clock{kStart};
};

} // namespace

// Every history takes its changes in turn, four attributes round and round, until the budget bites; one more
// pass gives each history its newest entry. A trim takes each history down by about its share: each keeps its
// newest entries and nearly all it held, in order, with statistics for every attribute, and the text held
// (its arena and the texts kept beside it) stays within the budget after every change.
TEST_P(ManyHistoriesTest, ATrimTakesEachHistoryDownByItsShareAndKeepsTheNewest)
{
    const ManyHistoriesCase& c = GetParam();
    HistoryTextBudget::setLimit(c.budget);
    ASSERT_EQ(HistoryTextBudget::heldBytes(), 0u);
    std::vector<std::unique_ptr<AttributeHistoryTracker>> histories;
    for (int h = 0; h < c.histories; ++h)
        histories.push_back(std::make_unique<AttributeHistoryTracker>());
    std::vector<std::size_t> most(histories.size(), 0);
    const auto record = [&](int h, int step) {
        most[h] = std::max(most[h], histories[h]->historySize());
        Clock::advance(Ticks(1));
        const int attribute = step % 4;
        histories[h]->recordAttributeChange(kFourAttributes[attribute], "Platform",
                                            manyText(h, step - 4, c.textBytes), manyText(h, step, c.textBytes),
                                            static_cast<std::uint64_t>(attribute), c.textBytes, false);
    };

    int step = 0;
    for (; !HistoryTextBudget::noticePending(); ++step) {
        ASSERT_LT(step, 100000) << "the budget never bit";
        for (int h = 0; h < c.histories; ++h)
            record(h, step);
    }
    for (int h = 0; h < c.histories; ++h) {
        record(h, step);
        ASSERT_LE(HistoryTextBudget::heldBytes(), c.budget) << "after a change of history " << h;
    }

    for (int h = 0; h < c.histories; ++h) {
        SCOPED_TRACE("history " + std::to_string(h));
        const AttributeHistoryTracker& history = *histories[h];
        ASSERT_GE(history.historySize() * 10, most[h] * 9) << "of " << most[h] << " entries";
        // The entries kept are the newest ones, in order.
        int expected = step + 1 - static_cast<int>(history.historySize());
        bool inOrder = true;
        history.forEachHistoryEntry([&](const HistoryEntryView& entry) {
            inOrder = inOrder && entry.newValue == manyText(h, expected, c.textBytes) &&
                      entry.oldValue == manyText(h, expected - 4, c.textBytes);
            ++expected;
        });
        ASSERT_TRUE(inOrder);
        std::uint64_t counted = 0;
        for (const auto& [name, statistics] : history.getStatistics())
            counted += statistics.updateCount;
        ASSERT_EQ(history.getStatistics().size(), 4u);
        ASSERT_EQ(counted, history.historySize());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ManyHistoriesTest, ::testing::ValuesIn(kManyHistoriesCases),
                         [](const ::testing::TestParamInfo<ManyHistoriesCase>& info) { return info.param.name; });

// A series whose entries all left keeps its latest text beside the history, and that text counts as held.
TEST_F(HistoryTextBudgetTest, TheLatestTextOfASeriesWithoutEntriesCounts)
{
    AttributeHistoryTracker history;
    record(history, "aged", 1, 3);
    m_clock.advance(Ticks(3601 * kTicksPerSecond));
    history.pruneHistory(AttributeHistoryTracker::kMaxEntries, AttributeHistoryTracker::kMaxAgeSeconds);
    ASSERT_TRUE(history.historyEmpty());
    ASSERT_EQ(history.getLatestValues().size(), 2u);
    EXPECT_GE(held(), 2 * kTextBytes);
    history.clearHistory();
    EXPECT_EQ(held(), 0u);
}

// A history of many attributes, each changed once, holds mostly latest values, which no trim takes; another has
// long runs of entries. As the second grows past the budget, the first, the larger, gives all its entries, and then
// the second pays for itself: the sum stays within the budget, the first keeps every latest value and the second
// its newest entries.
TEST_F(HistoryTextBudgetTest, AHistoryOfLatestValuesGivesItsEntriesAndTheOthersPayTheRest)
{
    constexpr int kWideAttributes = 80; // their latest values: 240,000 of the 409,600 bytes
    AttributeHistoryTracker wide;
    for (int a = 0; a < kWideAttributes; ++a)
        wide.recordAttributeChange("Attribute" + std::to_string(a), "Platform", "", text("wide", a), 1, 100, false);
    AttributeHistoryTracker deep;
    for (int n = 1; n <= 300; ++n) {
        record(deep, "deep", n, n + 1);
        ASSERT_LE(held(), kBudget) << "after entry " << n << " of the deep history";
    }
    EXPECT_TRUE(wide.historyEmpty());
    const auto& latest = wide.getLatestValues();
    ASSERT_EQ(latest.size(), static_cast<std::size_t>(kWideAttributes));
    for (int a = 0; a < kWideAttributes; ++a)
        EXPECT_TRUE(latest.at("Attribute" + std::to_string(a)) == text("wide", a)) << "attribute " << a;
    const auto& kept = deep.getHistory();
    EXPECT_GE(kept.size(), 30u) << "of the 41 entries that fit beside the latest values";
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(kept[i].newValue == text("deep", 301 - static_cast<int>(kept.size() - i))) << "entry " << i;
}

// Many entities log changes with long values: the text of all their change logs stays within the budget, and
// each log keeps its newest entries.
TEST_F(HistoryTextBudgetTest, ChangeLogsOfManyEntitiesStayWithinTheBudget)
{
    constexpr int kEntities = 200;
    constexpr int kChanges = 30;
    constexpr std::uint64_t kLogBudget = 4 * kMegabyte; // 18 MB of new texts are logged
    HistoryTextBudget::setLimit(kLogBudget);
    std::vector<std::unique_ptr<EntityData>> entities;
    for (int e = 0; e < kEntities; ++e)
        entities.push_back(std::make_unique<EntityData>());
    for (int n = 0; n < kChanges; ++n)
        for (int e = 0; e < kEntities; ++e) {
            Clock::advance(Ticks(1));
            entities[e]->logAttributeChange("Marking", text(std::to_string(e), n - 1), text(std::to_string(e), n));
        }

    std::uint64_t logged = 0;
    for (int e = 0; e < kEntities; ++e) {
        SCOPED_TRACE("entity " + std::to_string(e));
        const ChangeLog& log = entities[e]->changeLog;
        ASSERT_GE(log.size(), 2u);
        for (std::size_t i = 0; i < log.size(); ++i) {
            const AttributeChange change = log[i];
            const int n = kChanges - static_cast<int>(log.size() - i);
            ASSERT_EQ(change.newValue, text(std::to_string(e), n));
            ASSERT_EQ(change.oldValue, text(std::to_string(e), n - 1));
            logged += change.newValue.size();
        }
    }
    EXPECT_LE(logged, kLogBudget);
    EXPECT_LE(held(), kLogBudget);
    EXPECT_TRUE(HistoryTextBudget::noticePending()) << "the log hears of it as of the histories";
}
