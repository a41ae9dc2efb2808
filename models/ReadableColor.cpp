#include "models/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor withLightness(const QColor& color, double lightness)
{
    const QColor hsl = color.toHsl();
    // Through whole 8-bit channels, as the colour will be painted and compared.
    return QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF()).rgba());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& color, const QColor& background, double ratio)
{
    if (!color.isValid() || !background.isValid() || contrastRatio(color, background) >= ratio)
        return color;
    // White and black are the ends of the lightness scale: go towards the one that reaches further.
    const bool lighter = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    double near = color.toHsl().lightnessF();
    double far = lighter ? 1.0 : 0.0;
    for (int step = 0; step < 20; ++step) {
        const double middle = (near + far) / 2;
        if (contrastRatio(withLightness(color, middle), background) >= ratio)
            far = middle;
        else
            near = middle;
    }
    // Whole channel values can land a hair under the ratio: step on until the rounded colour reaches it.
    QColor result = withLightness(color, far);
    for (int k = 0; k < 10 && contrastRatio(result, background) < ratio; ++k) {
        far = lighter ? std::min(1.0, far + 0.004) : std::max(0.0, far - 0.004);
        result = withLightness(color, far);
    }
    return result;
}
