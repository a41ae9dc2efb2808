/*
 * Writes each byte as two digits of the chosen alphabet, high nibble first, then a blank: 0xA5
 * gives "a5 " or "A5 ".
 */
#include "interactions/HexDump.h"

void appendHexBytes(std::string& out, const uint8_t* data, size_t size, size_t limit, HexDigits digits,
                    int wrapIndent)
{
    static const char lower[] = "0123456789abcdef";
    static const char upper[] = "0123456789ABCDEF";
    const char* alphabet = digits == HexDigits::Upper ? upper : lower;
    const size_t shown = size < limit ? size : limit;
    for (size_t i = 0; i < shown; ++i) {
        out += alphabet[data[i] >> 4];
        out += alphabet[data[i] & 0x0F];
        out += ' ';
        // The test i + 1 < shown keeps a break off the end: with 32 bytes shown, the line breaks
        // once, after the 16th byte.
        if (wrapIndent >= 0 && (i + 1) % 16 == 0 && i + 1 < shown) {
            out += '\n';
            out.append(static_cast<size_t>(wrapIndent), ' ');
        }
    }
    if (size > limit)
        out += "...";
}
