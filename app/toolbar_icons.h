// The pictures of the main window's six toolbar buttons, drawn at whatever size they are shown.
#pragma once

#include <QIcon>

namespace vexmere {

enum class ToolbarIconKind { New, Solve, Clear, Configure, Hexagon, Square };

// A scalable icon: every pixmap is painted afresh at the requested device size, so it stays crisp
// on high-density screens; the disabled mode is a faded grey rendering of the same drawing.
QIcon ToolbarIcon(ToolbarIconKind kind);

}  // namespace vexmere
