#pragma once

#include <cstdint>
#include <string_view>

// 64-bit FNV-1a over the bytes of a text; the one hash of attribute handle texts and names.
constexpr std::uint64_t fnv1a64(std::string_view text) noexcept
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
