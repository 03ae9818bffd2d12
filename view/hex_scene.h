// Hexagonal scene: layout, projection parameters and the step-by-step drawing of floor, posts and walls.
#pragma once

#include "maze_view.h"
#include "projection.h"
#include "window_host.h"

namespace vexmere {

// One drawing step, the one DrawPhase names; re-arms the drawing timer while steps remain.
void DrawHexScene(MazeView& view, const GameHost& host);

// Vertical end face (endFaces) or side face and top of a triangular corner post A, B, C.
void DrawCornerPost(const MazeView& view, Canvas& canvas, WorldPoint a, WorldPoint b, WorldPoint c, bool endFaces,
                    int sideShade);
// Front face (P3, P2) in frontShade, then the top in shade 12.
void DrawWallBlock(const MazeView& view, Canvas& canvas, const WorldPoint (&corners)[4], int frontShade);

}  // namespace vexmere
