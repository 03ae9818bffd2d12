// The program's picture: a small hexagonal maze with thick walls and a green track walked through it.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace vexmere {

// The picture on a transparent square of size x size pixels.
QImage RenderProgramPicture(int size);

// Paints the picture on the square of size x size from the painter's origin, on any device (an SVG file too).
void PaintProgramPicture(QPainter& painter, double size);
// Paints the picture's walls and track as filled shapes of one colour on nothing, for the desktop's symbolic
// icon, which the desktop recolours by filling every shape.
void PaintProgramSymbol(QPainter& painter, double size, const QColor& colour);

// The window and desktop icon, rendered at the size each use asks for.
QIcon ProgramIcon();

}  // namespace vexmere
