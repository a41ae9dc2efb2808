// A table of seeded mixed loads over a few entity records under a small budget for history text.
#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/HistoryTextBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL;
constexpr std::uint64_t kKilobyte = 1024;

constexpr int kRecords = 12;
constexpr int kOperations = 6000;
constexpr std::size_t kNames = 4;
// From empty to past the cut (kMaxTextBytes): the long ones take an arena chunk of their own.
const std::size_t kTextLengths[] = {0, 12, 300, 1500, 3900, 5000};

struct MixedLoadCase
{
    const char* name;
    unsigned seed;
    std::uint64_t budget;
};

// Budgets that bite many times over: at the budget, a record holds a few entries of long texts.
const MixedLoadCase kMixedLoadCases[] = {
    {"Budget64K", 1, 64 * kKilobyte},   {"Budget72K", 2, 72 * kKilobyte},   {"Budget80K", 3, 80 * kKilobyte},
    {"Budget96K", 4, 96 * kKilobyte},   {"Budget104K", 5, 104 * kKilobyte}, {"Budget112K", 6, 112 * kKilobyte},
    {"Budget128K", 7, 128 * kKilobyte}, {"Budget144K", 8, 144 * kKilobyte}, {"Budget160K", 9, 160 * kKilobyte},
    {"Budget176K", 10, 176 * kKilobyte},
};

void PrintTo(const MixedLoadCase& c, std::ostream* out)
{
    *out << c.name;
}

struct Change
{
    std::string name;
    std::string oldValue;
    std::string newValue;
};

// What a record was given, oldest first: it keeps the newest of these, in order.
struct Given
{
    std::deque<Change> history;
    std::deque<Change> log;
    std::map<std::string, std::string> historyLatest;
    std::map<std::string, std::string> logLatest;
};

// The text a record holds, as a copy of its history and its log counts it: a copy reports all of it afresh.
std::uint64_t heldBytes(const EntityData& record)
{
    const std::uint64_t before = HistoryTextBudget::heldBytes();
    const AttributeHistoryTracker history = record;
    const ChangeLog log = record.changeLog;
    return HistoryTextBudget::heldBytes() - before;
}

// The record keeps the newest entries it was given, in order; what it dropped is dropped from given.
void expectNewestKept(const EntityData& record, Given& given)
{
    ASSERT_LE(record.historySize(), given.history.size());
    given.history.erase(given.history.begin(),
                        given.history.end() - static_cast<std::ptrdiff_t>(record.historySize()));
    std::size_t i = 0;
    bool same = true;
    record.forEachHistoryEntry([&](const HistoryEntryView& entry) {
        const Change& expected = given.history[i++];
        same = same && entry.attributeName == expected.name && entry.oldValue == expected.oldValue &&
               entry.newValue == expected.newValue;
    });
    ASSERT_TRUE(same) << "history of " << record.historySize() << " entries";

    const ChangeLog& log = record.changeLog;
    ASSERT_LE(log.size(), given.log.size());
    given.log.erase(given.log.begin(), given.log.end() - static_cast<std::ptrdiff_t>(log.size()));
    for (std::size_t k = 0; k < log.size(); ++k) {
        const AttributeChange change = log[k];
        ASSERT_TRUE(change.attributeName == given.log[k].name && change.oldValue == given.log[k].oldValue &&
                    change.newValue == given.log[k].newValue)
            << "log entry " << k << " of " << log.size();
    }
}

// Records take changes into their histories and logs, are copied, cleared, pruned and replaced by new ones, while
// the budget trims; a seed decides which.
class HistoryTextBudgetMixedLoadTest : public ::testing::TestWithParam<MixedLoadCase>
{
protected:
    void SetUp() override
    {
        HistoryTextBudget::setLimit(GetParam().budget);
        m_outside = HistoryTextBudget::heldBytes();
        m_random.seed(GetParam().seed);
        for (int r = 0; r < kRecords; ++r)
            m_records.push_back(std::make_unique<EntityData>());
        m_given.resize(kRecords);
    }
    void TearDown() override
    {
        m_records.clear();
        HistoryTextBudget::setLimit(HistoryTextBudget::kDefaultBytes);
    }

    // The bytes the budget counts for the records.
    std::uint64_t counted() const { return HistoryTextBudget::heldBytes() - m_outside; }

    // Takes one step; says which.
    const char* step()
    {
        m_clock.advance(Ticks(1));
        const std::size_t r = pick(m_records.size());
        EntityData& record = *m_records[r];
        Given& own = m_given[r];
        const std::string name = "Attribute" + std::to_string(pick(kNames));
        const std::size_t what = pick(100);
        if (what < 45) {
            const std::string oldValue = oldText(own.historyLatest, name);
            const std::string newValue = newText();
            record.recordAttributeChange(name, "Platform", oldValue, newValue, 7, newValue.size(), false);
            own.history.push_back({name, AttributeHistoryTracker::historyText(oldValue),
                                   AttributeHistoryTracker::historyText(newValue)});
            own.historyLatest[name] = newValue;
            return "record";
        }
        if (what < 90) {
            const std::string oldValue = oldText(own.logLatest, name);
            const std::string newValue = newText();
            record.logAttributeChange(name, oldValue, newValue);
            own.log.push_back({name, AttributeHistoryTracker::historyText(oldValue),
                               AttributeHistoryTracker::historyText(newValue)});
            own.logLatest[name] = newValue;
            return "log";
        }
        if (what < 94) {
            const std::size_t from = pick(m_records.size());
            record = *m_records[from];
            own = m_given[from];
            return "copy";
        }
        if (what < 96) {
            record.clearHistory();
            own.history.clear();
            return "clear";
        }
        if (what < 98) {
            const std::size_t keep = pick(40);
            record.pruneHistory(keep, AttributeHistoryTracker::kMaxAgeSeconds);
            while (own.history.size() > keep)
                own.history.pop_front();
            return "prune";
        }
        m_records[r] = std::make_unique<EntityData>();
        own = Given();
        return "replace";
    }

    FrozenClock m_clock{kStart};
    std::vector<std::unique_ptr<EntityData>> m_records;
    std::vector<Given> m_given;

private:
    std::size_t pick(std::size_t count) { return static_cast<std::size_t>(m_random() % count); }
    std::string newText()
    {
        std::string text = std::to_string(++m_texts) + ":";
        text.resize(std::max(text.size(), kTextLengths[pick(std::size(kTextLengths))]), 'a' + m_texts % 26);
        return text;
    }
    // Mostly the name's newest text, which the history and the log keep once; now and then one of its own.
    std::string oldText(const std::map<std::string, std::string>& latest, const std::string& name)
    {
        const auto found = latest.find(name);
        return found == latest.end() || pick(5) == 0 ? newText() : found->second;
    }

    std::uint64_t m_outside = 0;
    std::mt19937 m_random;
    int m_texts = 0;
};

} // namespace

// After every step the budget counts exactly the text the records hold (a count above it trims others for
// nothing), and every record keeps its newest entries in order.
TEST_P(HistoryTextBudgetMixedLoadTest, TheCountIsTheTextHeldAfterEveryStep)
{
    for (int n = 0; n < kOperations; ++n) {
        const char* done = step();
        std::uint64_t held = 0;
        for (const auto& record : m_records)
            held += heldBytes(*record);
        ASSERT_EQ(counted(), held) << "after step " << n << " (" << done << ")";
        // Reading every entry back costs more than a step: now and then, and at the end.
        if (n % 97 == 0 || n + 1 == kOperations)
            for (int r = 0; r < kRecords; ++r) {
                SCOPED_TRACE("record " + std::to_string(r) + " after step " + std::to_string(n));
                expectNewestKept(*m_records[r], m_given[r]);
                if (HasFatalFailure())
                    return;
            }
    }
}

// A history keeps the latest value of every attribute whatever the budget says. After every change the text held
// is within the budget, or, where those latest values come within a sixteenth of it, at most a sixteenth of the
// budget above them. (A copy counts at once and is trimmed from the next change on.)
TEST_P(HistoryTextBudgetMixedLoadTest, EveryChangeLeavesTheTextWithinTheBudgetOrJustAboveTheLatestValues)
{
    const std::uint64_t budget = GetParam().budget;
    for (int n = 0; n < kOperations; ++n) {
        const std::string done = step();
        if (done != "record" && done != "log")
            continue;
        std::uint64_t latest = 0;
        for (const auto& record : m_records)
            for (const auto& [name, text] : record->getLatestValues())
                latest += text.size();
        ASSERT_LE(counted(), std::max(budget, latest + budget / 16))
            << "after step " << n << " (" << done << "), the latest values holding " << latest;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryTextBudgetMixedLoadTest, ::testing::ValuesIn(kMixedLoadCases),
                         [](const ::testing::TestParamInfo<MixedLoadCase>& info) { return info.param.name; });

namespace {

// The caps: a history keeps at most kMaxEntries (pruned every kPruneEvery) and a log a thousand entries, each
// dropping its oldest as it goes on. What they drop leaves the count as it leaves the record.
TEST(HistoryTextBudgetCapsTest, TheCountIsTheTextHeldAsTheCapsDrop)
{
    FrozenClock clock(kStart);
    EntityData record;
    Given given;
    const std::uint64_t outside = HistoryTextBudget::heldBytes() - heldBytes(record);
    const auto text = [](int n) {
        std::string value = std::to_string(n) + ":";
        value.resize(std::max(value.size(), kTextLengths[n % 3]), 'a' + n % 26);
        return value;
    };
    const int historyChanges = static_cast<int>(AttributeHistoryTracker::kMaxEntries) + 2000;
    const int logChanges = 1500;
    for (int n = 0; n < historyChanges; ++n) {
        clock.advance(Ticks(1));
        const std::string name = "Attribute" + std::to_string(n % kNames);
        const std::string oldValue = text(n);
        const std::string newValue = text(n + 1);
        record.recordAttributeChange(name, "Platform", oldValue, newValue, 7, newValue.size(), false);
        given.history.push_back({name, oldValue, newValue});
        if (n < logChanges) {
            record.logAttributeChange(name, oldValue, newValue);
            given.log.push_back({name, oldValue, newValue});
        }
        // Copying ten thousand entries costs more than a change: every change around the caps, now and then
        // elsewhere.
        const int sincePrune = n % static_cast<int>(AttributeHistoryTracker::kPruneEvery);
        if (n < logChanges || sincePrune < 3 || sincePrune > 996 || n % 499 == 0) {
            ASSERT_EQ(HistoryTextBudget::heldBytes() - outside, heldBytes(record)) << "after change " << n;
        }
    }

    EXPECT_LE(record.historySize(), AttributeHistoryTracker::kMaxEntries + AttributeHistoryTracker::kPruneEvery);
    EXPECT_GE(record.historySize(), AttributeHistoryTracker::kMaxEntries);
    EXPECT_EQ(record.changeLog.size(), 1000u);
    expectNewestKept(record, given);
}

} // namespace
