/*
 * Formats doubles in fixed notation with std::to_chars, so the output does not depend on the
 * locale. fixedText wraps appendFixed, which clamps decimals to 0..64 and writes NaN itself,
 * keeping its sign.
 */
#include "decoding/NumberText.h"

#include <charconv>
#include <cmath>

void appendFixed(std::string& out, double value, int decimals)
{
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    // 309 integer digits for DBL_MAX, a sign, a point and the decimals.
    char buffer[320 + 64];
    if (decimals < 0)
        decimals = 0;
    if (decimals > 64)
        decimals = 64;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, result.ptr);
}

std::string fixedText(double value, int decimals)
{
    std::string out;
    appendFixed(out, value, decimals);
    return out;
}
