// Fixed-notation number text that does not depend on the process locale (Qt applications set the user's
// locale at start-up, which would turn printf's decimal point into a comma in many of them).
#pragma once

#include <string>

// Same digits as printf("%.*f", decimals, value), always with '.'; "nan", "-nan", "inf", "-inf" as printf.
std::string fixedText(double value, int decimals);
// Appends fixedText(value, decimals) to out without a temporary.
void appendFixed(std::string& out, double value, int decimals);
