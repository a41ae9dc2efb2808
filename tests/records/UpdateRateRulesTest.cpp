/*
 * Tests three history rules: TenSecondWindowRule, SixtySecondSpanRule and StoredRateRule. Each
 * keeps a vector of UpdateSample and derives bytes and updates per second from it. The rule
 * functions take no time argument, and each test creates a FrozenClock before calling them, so
 * "now" is kNow and moves only through set or advance. Samples are built by age before now and
 * listed oldest first. The last test puts every rule through the same clock step backwards.
 */
#include "records/AttributeHistoryTracker.h"
#include "records/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A fixed "now" in ticks, from which every sample age is subtracted.
constexpr std::int64_t kNow = 16000000000000000LL;
constexpr std::int64_t kSecond = kTicksPerSecond;

// A sample given by its age rather than its time, so the rows read as "ten seconds old".
struct AgedSample
{
    std::int64_t age; // ticks before now
    std::uint64_t bytes;
};

// Keeps the given order, so the history is oldest first when the rows list older ages first.
std::vector<UpdateSample> samplesAged(const std::vector<AgedSample>& aged)
{
    std::vector<UpdateSample> history;
    for (const AgedSample& s : aged)
        history.push_back({kNow - s.age, s.bytes});
    return history;
}

} // namespace

// The rates always divide by ten seconds, however wide the samples spread. For example, 100 bytes
// give 10 bytes/s and one update gives 0.1/s. The window includes its edge: a sample exactly 10 s
// old counts, but one tick older does not. Two recent samples of 1000 and 4000 bytes give 5000/10
// = 500 and 2/10 = 0.2.
TEST(TenSecondWindowRuleTest, RatesAndPruneAtTheWindowEdge)
{
    struct Case
    {
        const char* what;
        std::vector<AgedSample> samples;
        double bytesPerSecond;
        double updatesPerSecond;
        std::size_t afterPrune;
    };
    const Case cases[] = {
        {"no samples", {}, 0.0, 0.0, 0},
        {"a sample exactly ten seconds old counts", {{10 * kSecond, 100}}, 10.0, 0.1, 1},
        {"one tick older does not", {{10 * kSecond + 1, 100}}, 0.0, 0.0, 0},
        {"bytes and updates of the window", {{2 * kSecond, 1000}, {1 * kSecond, 4000}}, 500.0, 0.2, 2},
        {"old samples are ignored by the rates", {{60 * kSecond, 9999}, {0, 50}}, 5.0, 0.1, 1},
    };
    FrozenClock clock(kNow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UpdateSample> history = samplesAged(c.samples);
        EXPECT_DOUBLE_EQ(TenSecondWindowRule::bytesPerSecond(history), c.bytesPerSecond);
        EXPECT_DOUBLE_EQ(TenSecondWindowRule::updatesPerSecond(history), c.updatesPerSecond);
        // Pruning removes only samples the rates already ignore, so the byte rate after pruning
        // must match the rate before.
        TenSecondWindowRule::pruneUpdateHistory(history);
        EXPECT_EQ(history.size(), c.afterPrune);
        EXPECT_DOUBLE_EQ(TenSecondWindowRule::bytesPerSecond(history), c.bytesPerSecond) << "after prune";
    }
}

// The sample 10 s plus one tick old is dropped and the one exactly 10 s old stays. The new 30-byte
// sample goes last and is stamped with now.
TEST(TenSecondWindowRuleTest, RecordUpdateAppendsAndDropsOldSamples)
{
    FrozenClock clock(kNow);
    std::vector<UpdateSample> history = samplesAged({{10 * kSecond + 1, 1}, {10 * kSecond, 2}});
    TenSecondWindowRule::recordUpdate(history, 30);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].bytes, 2u);
    EXPECT_EQ(history[1].time, kNow);
    EXPECT_EQ(history[1].bytes, 30u);
}

// With a count of 3, old samples go only when the total, counting the new sample, exceeds 3. One
// old plus one young plus the new one make 3, so all stay. Two old plus one young plus the new one
// make 4, so the two 11-second-old samples go. Young samples are never dropped for the count.
TEST(TenSecondWindowRuleTest, CountTriggeredVariantKeepsOldSamplesUpToTheCount)
{
    FrozenClock clock(kNow);
    struct Case
    {
        const char* what;
        std::size_t oldSamples;
        std::size_t youngSamples;
        std::size_t afterRecord;
    };
    const Case cases[] = {
        {"at the count nothing goes", 1, 1, 3},
        {"one above the count the old samples go", 2, 1, 2},
        {"young samples stay even above the count", 0, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UpdateSample> history(c.oldSamples, UpdateSample{kNow - 11 * kSecond, 1});
        history.insert(history.end(), c.youngSamples, UpdateSample{kNow - kSecond, 1});
        TenSecondWindowRule::recordUpdateAboveCount(history, 5, 3);
        EXPECT_EQ(history.size(), c.afterRecord);
        EXPECT_EQ(history.back().time, kNow);
    }
}

// Rates divide by the span from the oldest sample to now. 100 bytes four seconds ago give 25
// bytes/s and 0.25 updates/s. With fewer samples than minimumSamples, the update rate is 0 while
// the byte rate still counts. A span of zero gives 0 rather than dividing by zero. At exactly 60
// s, 600 bytes give 10; one tick older, that sample is left out and 300 bytes over 30 s give 10.
TEST(SixtySecondSpanRuleTest, RatesOverTheSpanFromTheOldestSample)
{
    struct Case
    {
        const char* what;
        std::vector<AgedSample> samples;
        std::size_t minimumSamples;
        double bytesPerSecond;
        double updatesPerSecond;
    };
    const Case cases[] = {
        {"no samples", {}, 1, 0.0, 0.0},
        {"one sample four seconds old", {{4 * kSecond, 100}}, 1, 25.0, 0.25},
        {"the same with two samples required for updates", {{4 * kSecond, 100}}, 2, 25.0, 0.0},
        {"a span of zero gives no rate", {{0, 100}}, 1, 0.0, 0.0},
        {"a sample exactly sixty seconds old counts", {{60 * kSecond, 600}, {0, 0}}, 2, 10.0, 2.0 / 60.0},
        {"one tick older is pruned first", {{60 * kSecond + 1, 600}, {30 * kSecond, 300}}, 1, 10.0, 1.0 / 30.0},
    };
    FrozenClock clock(kNow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UpdateSample> history = samplesAged(c.samples);
        EXPECT_DOUBLE_EQ(SixtySecondSpanRule::bytesPerSecond(history), c.bytesPerSecond);
        EXPECT_DOUBLE_EQ(SixtySecondSpanRule::updatesPerSecond(history, c.minimumSamples), c.updatesPerSecond);
    }
}

// All 100 samples share the same time, so nothing here is too old. The drop on the 101st record
// comes from the count alone: the oldest 100 go, leaving only the new sample.
TEST(SixtySecondSpanRuleTest, RecordUpdateStampsAndDropsTheOldestHundredPastAHundred)
{
    FrozenClock clock(kNow);
    std::vector<UpdateSample> history;
    std::int64_t lastUpdateTime = 0;
    for (int i = 1; i <= 100; ++i)
        SixtySecondSpanRule::recordUpdate(history, lastUpdateTime, i);
    EXPECT_EQ(history.size(), 100u);
    // One tick on, so the new sample's time and lastUpdateTime can be told apart from kNow.
    clock.advance(Ticks(1));
    SixtySecondSpanRule::recordUpdate(history, lastUpdateTime, 101);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].bytes, 101u);
    EXPECT_EQ(lastUpdateTime, kNow + 1);
}

// Recording prunes anything older than ten seconds, appends the new sample, and stores both rates
// over the window. First call: 20 bytes at exactly 10 s plus 10 new give 30/10 = 3.0 bytes/s and
// 2/10 = 0.2 updates/s.
TEST(StoredRateRuleTest, RecordUpdateStoresTheRatesOfTheLastTenSeconds)
{
    FrozenClock clock(kNow);
    std::vector<UpdateSample> history = samplesAged({{10 * kSecond + 1, 700}, {10 * kSecond, 20}});
    std::int64_t lastUpdateTime = 0;
    // The −1 starting values show that recordUpdate writes both rates.
    double updatesPerSecondValue = -1.0;
    double bytesPerSecondValue = -1.0;

    StoredRateRule::recordUpdate(history, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, 10);
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(lastUpdateTime, kNow);
    EXPECT_DOUBLE_EQ(updatesPerSecondValue, 0.2);
    EXPECT_DOUBLE_EQ(bytesPerSecondValue, 3.0);

    // Alone in its window, a sample gives a tenth of an update per second.
    clock.advance(std::chrono::seconds(11));
    // Eleven seconds on, both earlier samples are out of the window, so 40 bytes give 4.0 and one
    // update gives 0.1.
    StoredRateRule::recordUpdate(history, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, 40);
    EXPECT_DOUBLE_EQ(updatesPerSecondValue, 0.1);
    EXPECT_DOUBLE_EQ(bytesPerSecondValue, 4.0);

    // Pruning leaves the stored figures alone.
    clock.advance(std::chrono::seconds(11));
    // Another eleven seconds empties the history. The stored rates are written only by
    // recordUpdate, so they keep the last figures.
    StoredRateRule::pruneUpdateHistory(history);
    EXPECT_TRUE(history.empty());
    EXPECT_DOUBLE_EQ(updatesPerSecondValue, 0.1);
}

// A clock that steps back leaves samples from its future before the ones taken since; those grow old behind
// them and go all the same, under every rule, and the stored rates count only the window.
TEST(UpdateRateRulesTest, SamplesOlderThanTheWindowGoAfterTheClockStepsBack)
{
    // Captureless lambdas convert to these plain function pointers, which is why the shared
    // outputs below are static locals: a lambda can use a static without capturing it.
    struct Rule
    {
        const char* what;
        std::int64_t window;
        void (*record)(std::vector<UpdateSample>&, std::uint64_t);
        void (*prune)(std::vector<UpdateSample>&);
    };
    static std::int64_t lastUpdateTime = 0;
    static double updatesPerSecondValue = 0.0;
    static double bytesPerSecondValue = 0.0;
    const Rule rules[] = {
        {"ten-second window", 10 * kSecond, &TenSecondWindowRule::recordUpdate,
         &TenSecondWindowRule::pruneUpdateHistory<UpdateSamples>},
        {"sixty-second span", 60 * kSecond,
         [](std::vector<UpdateSample>& h, std::uint64_t b) { SixtySecondSpanRule::recordUpdate(h, lastUpdateTime, b); },
         &SixtySecondSpanRule::pruneUpdateHistory},
        {"stored rates",
         10 * kSecond,
         [](std::vector<UpdateSample>& h, std::uint64_t b) {
             StoredRateRule::recordUpdate(h, lastUpdateTime, updatesPerSecondValue, bytesPerSecondValue, b);
         },
         &StoredRateRule::pruneUpdateHistory},
    };
    // Sequence: record 1 at kNow, step the clock back an hour, record 2, step forward by the
    // window plus one tick, record 3, then prune. Sample 2 is then one tick too old and goes.
    // Sample 1 lies in the clock's future and stays. The expected {3, 1} shows the kept samples
    // ordered by time, not by when they were recorded.
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.what);
        FrozenClock clock(kNow);
        std::vector<UpdateSample> history;
        rule.record(history, 1);
        clock.set(kNow - 3600 * kSecond);
        rule.record(history, 2);
        clock.advance(Ticks(rule.window + 1));
        rule.record(history, 3);
        rule.prune(history);
        std::vector<std::uint64_t> kept;
        for (const UpdateSample& sample : history)
            kept.push_back(sample.bytes);
        EXPECT_EQ(kept, (std::vector<std::uint64_t>{3, 1})) << "oldest first";
    }
    // Only the stored-rate rule writes these values. At its last record, samples 3 and 1 are in
    // the window and sample 2 is not, so the rule stores 2/10 = 0.2 updates/s and (3 + 1)/10 = 0.4
    // bytes/s.
    EXPECT_DOUBLE_EQ(updatesPerSecondValue, 0.2);
    EXPECT_DOUBLE_EQ(bytesPerSecondValue, 0.4);
}
