// Test helpers for maze plans: mazes built from a counter, and where their cells lie on the plan, worked out
// here from the rooms' shapes rather than taken from the plan's code.
#pragma once

#include <cstdint>
#include <vector>

#include "maze_check.h"
#include "maze_grid.h"
#include "maze_view.h"
#include "room_style.h"

namespace vexmere::testing {

struct PlannedMaze {
    RoomStyle Style;
    DigitCounter Counter;
    MazeGrid Grid;  // solved: the path marked
    MazeScore Score;
    RoomLayout Layout;
};

PlannedMaze BuildMaze(RoomStyle style, std::int32_t columns, std::int32_t rows, std::int32_t counter);

// The plan point of a room centre or a wall middle: hexagons of side 1 whose top-left room's left corner is at
// (0, sqrt3/2), square rooms of pitch 1 from (0, 0).
WorldPoint PlanPointOf(RoomStyle style, Cell cell);

struct PlanWall {
    Cell Wall;
    Cell Room;  // a room it bounds
};

// Every wall of the grid once, with a room it bounds, standing (closed) or open.
std::vector<PlanWall> WallsOf(const PlannedMaze& maze, bool standing);

// The solution's rooms: every room the solver marked.
std::vector<Cell> PathRooms(const PlannedMaze& maze);

}  // namespace vexmere::testing
