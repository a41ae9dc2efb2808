/*
 * Checks the process-wide Clock: a FrozenClock pins Clock::nowTicks for its scope and can move it
 * both ways, after which the clock follows system time again. Also checks fnv1a64 against fixed
 * hash values.
 */
#include "records/Clock.h"
#include "records/NameHash.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(ClockTest, FrozenClockHoldsMovesAndRunsAgainAfterItsScope)
{
    const std::int64_t systemNow =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    {
        FrozenClock clock(1234567890123456789LL);
        EXPECT_EQ(Clock::nowTicks(), 1234567890123456789LL);
        EXPECT_EQ(Clock::nowTicks(), 1234567890123456789LL);
        clock.advance(std::chrono::seconds(10));
        // Ten seconds is 100000000 ticks, ten million per second.
        EXPECT_EQ(Clock::nowTicks(), 1234567890123456789LL + 100000000);
        // A negative advance moves the frozen clock back by one tick.
        clock.advance(Ticks(-1));
        EXPECT_EQ(Clock::nowTicks(), 1234567890123456789LL + 99999999);
    }
    EXPECT_FALSE(Clock::isFrozen());
    // Running again on the system clock, in 100 ns ticks since 1970 (within a minute of the reference).
    EXPECT_NEAR(static_cast<double>(Clock::nowTicks()), static_cast<double>(systemNow), 60.0 * kTicksPerSecond);
}

TEST(ClockTest, AdvancingARunningClockFreezesItFromNow)
{
    // The clock is running here, so advance freezes it at the current time plus one second.
    // Resuming before the checks keeps a failure from leaving it frozen.
    const std::int64_t before = Clock::nowTicks();
    Clock::advance(std::chrono::seconds(1));
    const std::int64_t frozen = Clock::nowTicks();
    Clock::resume();
    EXPECT_GE(frozen, before + kTicksPerSecond);
    // A margin of up to a minute allows for slow runs.
    EXPECT_LT(frozen, before + 61 * kTicksPerSecond);
}

TEST(NameHashTest, MatchesFnv1a64ReferenceValues)
{
    struct Case
    {
        const char* text;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {"", 0xcbf29ce484222325ULL},
        {"a", 0xaf63dc4c8601ec8cULL},
        {"foobar", 0x85944171f73967e8ULL},
        // Bytes above 127 are hashed as unsigned octets, whatever the signedness of char.
        {"\xff", 0xaf64724c8602eb6eULL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnv1a64(c.text), c.hash) << '"' << c.text << '"';
    // fnv1a64 is constexpr, so it can also be checked at compile time.
    static_assert(fnv1a64("a") == 0xaf63dc4c8601ec8cULL, "usable at compile time");
}
