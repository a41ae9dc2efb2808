#pragma once

#include <cstddef>

// Asks the processor to start fetching the cache lines of [address, address + bytes) without waiting for them.
// A record that has gone cold is then fetched in one round of parallel memory reads instead of one line at a time
// as the code reaches each structure. A hint only: it never changes what the program computes.
inline void prefetchBytes(const void* address, std::size_t bytes)
{
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::size_t kLine = 64;
    const char* at = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += kLine)
        __builtin_prefetch(at + offset);
#else
    (void)address;
    (void)bytes;
#endif
}
