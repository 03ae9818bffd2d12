// Windows are designed in twips (1440 to the inch) and shown at the screen's logical dots per inch.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace vexmere {

struct TwipsRect {
    double Left, Top, Width, Height;
};

inline double TwipsPerPixelX(const QWidget& widget) { return 1440.0 / widget.logicalDpiX(); }
inline double TwipsPerPixelY(const QWidget& widget) { return 1440.0 / widget.logicalDpiY(); }

// Whole pixels, rounded to nearest.
inline int PixelsAcross(const QWidget& widget, double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelX(widget)));
}
inline int PixelsDown(const QWidget& widget, double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelY(widget)));
}

inline QSize PixelSize(const QWidget& widget, double width, double height) {
    return {PixelsAcross(widget, width), PixelsDown(widget, height)};
}

inline QRect PixelRect(const QWidget& widget, const TwipsRect& twips) {
    return {PixelsAcross(widget, twips.Left), PixelsDown(widget, twips.Top), PixelsAcross(widget, twips.Width),
            PixelsDown(widget, twips.Height)};
}

}  // namespace vexmere
