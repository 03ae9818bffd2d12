// Colours of our own taken from the widget palette, so that they read on light and dark desktops alike.
#pragma once

#include <QColor>
#include <QPalette>

namespace vexmere {

struct LinkColours {
    QColor Idle, Hover, Pressed;
};

// The palette's link colour, and for the pointer over a link and pressed on it the same colour with its hue turned
// a third of the way round either way: on the default palette's pure blue, pure green and pure red. On a dark
// window the turned colours are lightened as far as text needs to read.
LinkColours LinkColoursOf(const QPalette& palette);

// A red for error texts that reads on the palette's window: a dark red beside dark text, a light one beside light
// text on a dark window.
QColor WarningColour(const QPalette& palette);

}  // namespace vexmere
