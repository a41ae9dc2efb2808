// Hex byte lists of the interaction texts: each byte as two hexadecimal digits and one blank ("0a ").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class HexDigits { Lower, Upper };

// Appends at most `limit` bytes of `data`, and "..." after the last one shown when `size` is larger. With
// a non-negative `wrapIndent`, a line break and that many blanks follow every 16th byte when another byte
// is to be shown, so that the rows line up under the first byte. Nothing is appended at the end.
void appendHexBytes(std::string& out, const uint8_t* data, size_t size, size_t limit, HexDigits digits,
                    int wrapIndent = -1);
