// Text colours that stay readable on the row they are painted on: the contrast ratio of two colours as the web
// accessibility guidelines define it, and a colour moved in lightness only (hue and saturation kept) until it
// reaches a ratio.
#pragma once

#include <QColor>

// (lighter + 0.05) / (darker + 0.05) of the relative luminances: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& first, const QColor& second);

// The colour itself when it already reaches the ratio on the background; otherwise the least lighter or darker
// shade of it (towards whichever side can reach the ratio) that does.
QColor readableOn(const QColor& color, const QColor& background, double ratio = 4.5);
