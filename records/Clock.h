#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Every record time is a signed 64-bit count of 100 ns ticks since 1970-01-01 00:00 UTC, read through this one
// duration type and this one clock. Tests freeze and move the clock instead of sleeping.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

constexpr std::int64_t kTicksPerSecond = Ticks(std::chrono::seconds(1)).count();

class Clock
{
public:
    // Now in ticks since 1970: the system clock, or the frozen time while a test holds the clock.
    static std::int64_t nowTicks();
    static Ticks now() { return Ticks(nowTicks()); }

    // Freezes the clock at the given ticks since 1970; it stays there until moved or resumed.
    static void setTicks(std::int64_t ticksSince1970);
    // Moves a frozen clock; a running clock is frozen at its current time first.
    static void advance(Ticks by);
    // Back to the system clock.
    static void resume();
    static bool isFrozen();
};

// Freezes the clock for the lifetime of the object and lets it run again afterwards.
class FrozenClock
{
public:
    explicit FrozenClock(std::int64_t ticksSince1970) { Clock::setTicks(ticksSince1970); }
    ~FrozenClock() { Clock::resume(); }
    FrozenClock(const FrozenClock&) = delete;
    FrozenClock& operator=(const FrozenClock&) = delete;

    void advance(Ticks by) { Clock::advance(by); }
    void set(std::int64_t ticksSince1970) { Clock::setTicks(ticksSince1970); }
};

// The local time of day of record ticks as "%H:%M:%S" and three digits of milliseconds ("14:03:07.250"), as the
// interaction and history tables show it. Times before 1970 still get milliseconds 0 to 999.
std::string timeOfDayText(std::int64_t ticks);
