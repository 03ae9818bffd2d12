// The program's picture: a small hexagonal maze with thick walls and a green track walked through it.
#pragma once

#include <QIcon>
#include <QImage>

namespace vexmere {

// The picture on a transparent square of size x size pixels.
QImage RenderProgramPicture(int size);

// The window and desktop icon, rendered at the size each use asks for.
QIcon ProgramIcon();

}  // namespace vexmere
