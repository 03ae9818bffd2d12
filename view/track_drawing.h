// The user's track and the solution path, drawn over the maze at the height of the wall tops.
#pragma once

#include "maze_view.h"
#include "projection.h"

namespace vexmere {

void DrawHexTrack(MazeView& view, Canvas& canvas);
void DrawHexSolution(MazeView& view, Canvas& canvas);
void DrawSquareTrack(MazeView& view, Canvas& canvas);
void DrawSquareSolution(MazeView& view, Canvas& canvas);

}  // namespace vexmere
