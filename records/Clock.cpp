/*
 * Implements the one clock that record times read. While a test holds it, a frozen tick count in
 * two atomics replaces the system clock, and resume switches back to the system clock. setTicks
 * writes the ticks before raising the flag with release order, so a reader that sees the flag with
 * acquire order also sees those ticks. timeOfDayText turns record ticks into local time text,
 * flooring each division so that times before 1970 still split into a whole second and 0 to 999
 * milliseconds.
 */
#include "records/Clock.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

// The program reads the clock on the GUI thread only; atomics keep a test's frozen time visible to any other
// thread that happens to read it.
std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_frozenTicks{0};

std::int64_t systemTicks()
{
    // duration_cast truncates the system clock's duration to whole 100 ns ticks.
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Division rounding towards minus infinity.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    // C++ division truncates towards zero, so a negative value with a remainder needs one less:
    // -15 / 10 gives -1 with remainder -5, so the result is -2.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

std::int64_t Clock::nowTicks()
{
    if (g_frozen.load(std::memory_order_acquire))
        return g_frozenTicks.load(std::memory_order_relaxed);
    return systemTicks();
}

void Clock::setTicks(std::int64_t ticksSince1970)
{
    g_frozenTicks.store(ticksSince1970, std::memory_order_relaxed);
    g_frozen.store(true, std::memory_order_release);
}

void Clock::advance(Ticks by)
{
    if (!g_frozen.load(std::memory_order_acquire))
        setTicks(systemTicks());
    g_frozenTicks.fetch_add(by.count(), std::memory_order_relaxed);
}

void Clock::resume()
{
    g_frozen.store(false, std::memory_order_release);
}

bool Clock::isFrozen()
{
    return g_frozen.load(std::memory_order_acquire);
}

std::string timeOfDayText(std::int64_t ticks)
{
    // At 10000 ticks a millisecond, -5000 ticks floors to -1 ms, which then floors to second -1
    // with 999 milliseconds.
    const std::int64_t totalMilliseconds = floorDivide(ticks, kTicksPerSecond / 1000);
    const std::int64_t wholeSeconds = floorDivide(totalMilliseconds, 1000);
    const auto milliseconds = static_cast<int>(totalMilliseconds - wholeSeconds * 1000);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char clock[16] = {};
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    char text[24];
    std::snprintf(text, sizeof text, "%s.%03d", clock, milliseconds);
    return text;
}
