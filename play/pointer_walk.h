// Walking with the pointer: a mouse, or a finger through the mouse events the toolkit makes of a touch.
#pragma once

#include <optional>

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// A press on a room next to the user's walks there as its key would; a drag walks on into each room the pointer
// passes into, once per room, so that a wall beeps once however the pointer lingers. Points are pixels of the
// picture.
class PointerWalk {
public:
    void Press(MazeView& view, const GameHost& host, double x, double y);
    // The pointer moved with its button held.
    void Drag(MazeView& view, const GameHost& host, double x, double y);

private:
    std::optional<GridCell> lastRoom_;
};

}  // namespace vexmere
