// Texts that must fit a dialog whatever they hold: a reason quoting a pasted code, a path of any length.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace vexmere {

// The text as word wrap lays it out in width pixels on at most lines lines: a word wider than the width, which
// word wrap would leave running off the side, may break after any of its characters and loses its middle to an
// ellipsis beyond half the lines, and a text still longer than the lines loses its end to one.
QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int lines);

}  // namespace vexmere
