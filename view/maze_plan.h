// The plan of a maze: the maze seen from straight above, for paper. Its walls, the arrows at the entrance and the
// exit, the solution path and the footer line, in plan units (a hexagon's side, a square room's pitch), with x to
// the right and y down the page. Whoever draws it only strokes and fills what it lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "digit_counter.h"
#include "maze_grid.h"
#include "maze_view.h"
#include "room_style.h"

namespace vexmere {

struct PlanSegment {
    WorldPoint From, To;
};

// A shaft from Tail towards Tip, ending where the head's triangle (its first point is Tip) begins.
struct PlanArrow {
    PlanSegment Shaft;
    std::array<WorldPoint, 3> Head;
};

struct PlanBounds {
    double Left, Top, Right, Bottom;
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
};

struct MazePlan {
    // The maze's rooms fill 0..RoomsWidth across and 0..RoomsHeight down; the arrows stand above and below.
    double RoomsWidth, RoomsHeight;
    // Everything drawn, the arrows included (the walls' line width aside).
    PlanBounds Bounds;
    // One segment per standing wall of the grid.
    std::vector<PlanSegment> Walls;
    // The arrow pointing into the entrance and the one pointing out of the exit.
    PlanArrow Entrance, Exit;
    // Empty, or the solution from the entrance through the room centres to the exit.
    std::vector<WorldPoint> Solution;
    // The maze code, which builds the maze again, and the counts the footer line shows beside it.
    std::string Code;
    std::int32_t Columns, Rows, Rooms;
};

// The plan of a maze of the style, built from counter; with the solution when withSolution (the path the solver
// marked in the grid). Hexagons are flat-topped, every other column shifted down by half a room.
MazePlan PlanMaze(const MazeGrid& maze, RoomStyle style, const DigitCounter& counter, bool withSolution);

}  // namespace vexmere
