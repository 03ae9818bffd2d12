// Square scene: layout, projection parameters and the step-by-step drawing of floor, posts and walls.
#pragma once

#include "maze_view.h"
#include "projection.h"
#include "window_host.h"

namespace vexmere {

void DrawSquareScene(MazeView& view, const GameHost& host);

// The side faces of one block that the eye above the centre line can see.
void DrawSideFaces(const MazeView& view, Canvas& canvas, const WorldPoint (&footprint)[4]);

}  // namespace vexmere
