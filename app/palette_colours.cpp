#include "palette_colours.h"

#include <algorithm>
#include <cmath>

namespace vexmere {

namespace {

QColor TurnedHue(const QColor& colour, int degrees) {
    // A grey has no hue to turn.
    if (colour.hsvHue() < 0) return colour;
    return QColor::fromHsv((colour.hsvHue() + degrees + 360) % 360, colour.hsvSaturation(), colour.value()).toRgb();
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mixed(const QColor& colour, const QColor& towards, double part) {
    return QColor::fromRgbF(colour.redF() + part * (towards.redF() - colour.redF()),
                            colour.greenF() + part * (towards.greenF() - colour.greenF()),
                            colour.blueF() + part * (towards.blueF() - colour.blueF()));
}

// On a window darker than its text, a colour is drawn towards the text until it stands out from the window as text
// should (a contrast of 4.5 to 1). A light window keeps the colour as it is.
QColor ReadableOn(QColor colour, const QPalette& palette) {
    constexpr double TextContrast = 4.5;
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (window.lightnessF() >= text.lightnessF()) return colour;
    for (int step = 0; step < 10 && Contrast(colour, window) < TextContrast; ++step) colour = Mixed(colour, text, 0.2);
    return colour;
}

}  // namespace

LinkColours LinkColoursOf(const QPalette& palette) {
    const QColor link = palette.color(QPalette::Link);
    return {link, ReadableOn(TurnedHue(link, -120), palette), ReadableOn(TurnedHue(link, 120), palette)};
}

// Full red at a lightness that follows the text's: #b00000 beside black text, #ff5555 beside white.
QColor WarningColour(const QPalette& palette) {
    const double textLightness = palette.color(QPalette::WindowText).lightnessF();
    return QColor::fromHslF(0.0, 1.0, (88 + 82 * textLightness) / 255).toRgb();
}

}  // namespace vexmere
