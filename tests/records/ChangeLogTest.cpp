#include "records/Clock.h"
#include "records/EntityData.h"
#include "records/HistoryTextBudget.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <string>

namespace {

constexpr std::int64_t kStart = 16000000000000000LL;

void expectSameLog(const ChangeLog& log, const std::deque<AttributeChange>& expected)
{
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const AttributeChange change = log[i];
        SCOPED_TRACE("entry " + std::to_string(i));
        ASSERT_EQ(change.time, expected[i].time);
        ASSERT_EQ(change.attributeName, expected[i].attributeName);
        ASSERT_EQ(change.oldValue, expected[i].oldValue);
        ASSERT_EQ(change.newValue, expected[i].newValue);
    }
}

} // namespace

// The log keeps an old text once when it is the previous new text of its attribute. Every entry must still read
// back as logged, also once the change it shares with has left the log, for attributes that change on every
// update, rarely (their previous change leaves before or after them) or with an old text of their own.
TEST(ChangeLogTest, EveryEntryReadsBackAsLoggedAcrossTheDrops)
{
    FrozenClock clock(kStart);
    EntityData entity;
    std::deque<AttributeChange> expected;
    std::map<std::string, std::string> lastNew;
    std::mt19937 random(7);
    std::int64_t now = kStart;
    const auto log = [&](const std::string& name, const std::string& oldValue, const std::string& newValue) {
        clock.advance(Ticks(3));
        entity.logAttributeChange(name, oldValue, newValue);
        now += 3;
        expected.push_back({now, name, oldValue, newValue});
        lastNew[name] = newValue;
    };

    long long step = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string n = std::to_string(round);
        log("Position", lastNew.count("Position") ? lastNew["Position"] : "X: 0.00", "X: " + n + ".50, Y: -2.00");
        // Every fourth Marking change comes with an old text of its own (a change the log did not see).
        log("Marking", round % 4 == 0 || !lastNew.count("Marking") ? "seen elsewhere" : lastNew["Marking"],
            "M" + std::to_string(random() % 3));
        // Every 300 rounds (600 changes): its previous change is still in the log when it arrives, and leaves
        // before it. Every 700 rounds: its previous change has left already.
        if (round % 300 == 299)
            log("Damage", lastNew.count("Damage") ? lastNew["Damage"] : "NoDamage", "Damage" + n);
        if (round % 700 == 699)
            log("Rare", lastNew.count("Rare") ? lastNew["Rare"] : "", "Rare" + n);
        // A long text, and an empty one, on both sides.
        if (round % 50 == 25)
            log("Articulation", lastNew.count("Articulation") ? lastNew["Articulation"] : "",
                round % 100 == 25 ? std::string(3000, 'a' + static_cast<char>(round % 26)) : std::string());
        while (expected.size() > EntityData::kMaxChangeLog)
            expected.pop_front();
        if (++step % 211 == 0)
            expectSameLog(entity.changeLog, expected);
        if (HasFatalFailure())
            return;
    }
    expectSameLog(entity.changeLog, expected);

    // A copy reads the same, and so does the original after the copy goes on alone.
    EntityData copy = entity;
    expectSameLog(copy.changeLog, expected);
    copy.logAttributeChange("Marking", "M9", "M10");
    expectSameLog(entity.changeLog, expected);
}

namespace {

// The text a log holds, as a copy of it counts: a copy reports all of it afresh.
std::uint64_t heldBytes(const ChangeLog& log)
{
    const std::uint64_t before = HistoryTextBudget::heldBytes();
    const ChangeLog copy = log;
    return HistoryTextBudget::heldBytes() - before;
}

} // namespace

// A rare attribute's entries leave at the cap: the first one's text is copied out of the arena when its chunk
// goes, and that copy goes with the second one, whose chunk the arena still needs. The budget hears of it then,
// not at the entity's next change, which may never come.
TEST(ChangeLogTest, TheBudgetCountsWhatTheLogHoldsAsEntriesLeaveAtTheCap)
{
    FrozenClock clock(kStart);
    EntityData entity;
    const std::uint64_t outside = HistoryTextBudget::heldBytes();
    const std::string rare(3000, 'r');
    entity.logAttributeChange("Articulation", "", rare + "1");
    entity.logAttributeChange("Articulation", rare + "1", rare + "2");
    for (int n = 0; n < 1100; ++n) {
        clock.advance(Ticks(1));
        entity.logAttributeChange("Marking", "M" + std::to_string(n), "M" + std::to_string(n + 1));
        ASSERT_EQ(HistoryTextBudget::heldBytes() - outside, heldBytes(entity.changeLog)) << "after change " << n;
    }
    ASSERT_EQ(entity.changeLog.size(), EntityData::kMaxChangeLog);
    EXPECT_EQ(entity.changeLog.front().attributeName, "Marking");
}
