#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"
#include "records/HistoryTextBudget.h"

#include <gtest/gtest.h>

#include <string>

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
