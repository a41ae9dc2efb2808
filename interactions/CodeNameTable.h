// Exact-match look-up in a table of (code, text) rows sorted by code.
#pragma once

#include "decoding/EnumerationTexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The row's text, or null when no row has the code.
template <std::size_t N>
const char* findCodeName(const CodeName (&table)[N], std::uint32_t code)
{
    const auto found = std::lower_bound(std::begin(table), std::end(table), code,
                                        [](const CodeName& row, std::uint32_t c) { return row.code < c; });
    return found != std::end(table) && found->code == code ? found->name : nullptr;
}
