// The user's track and the solution path, drawn over the maze at the height of the wall tops.
#pragma once

#include <vector>

#include "maze_view.h"
#include "projection.h"

namespace vexmere {

// The whole track from the track grid: each passage between two walked rooms as two halves, in the advance
// colour only where both rooms are on the current track; the entrance stub, and the exit stub once solved.
void DrawTrack(const MazeView& view, TrackPen& pen, Canvas& canvas);
// The solution from the marks the solver left in the maze grid: centre to centre, from the far edge above the
// start room to the near edge below the exit room.
void DrawSolution(const MazeView& view, TrackPen& pen, Canvas& canvas);

// A way on from the user's room through rooms, each next to the one before, in the solution colour, and on out to
// the near edge when it leaves through the exit.
void DrawWay(const MazeView& view, TrackPen& pen, Canvas& canvas, const std::vector<GridCell>& rooms, bool leavesMaze);

// One step of the user's walk, from one floor point to another, in a track shade (which the pen keeps).
void DrawWalkSegment(const MazeView& view, TrackPen& pen, Canvas& canvas, int shade, WorldPoint from, WorldPoint to);

}  // namespace vexmere
