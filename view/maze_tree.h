// The rooms of a maze as a tree: in a perfect maze one way joins any two rooms, and one leads from each room out
// through the exit.
#pragma once

#include <cstdint>
#include <vector>

#include "maze_view.h"

namespace vexmere {

// Whether the cell is a room of a grid of the style with these bounds: on the rooms' lattice, inside the walls.
bool IsRoomCell(RoomStyle style, std::int32_t maxX, std::int32_t maxY, GridCell cell);

// The rooms one step on from a room of the maze, through the passages that stand open; never the way out.
std::vector<GridCell> RoomsNextTo(const BuiltMaze& maze, GridCell room);

// Whether an open passage of the room leads out through the exit.
bool LeadsOut(const BuiltMaze& maze, GridCell room);

// The rooms from a room of the maze to the one the exit leads out of, both included; empty when the cell is no
// room of the maze or no way leads out.
std::vector<GridCell> WayToExit(const BuiltMaze& maze, GridCell from);

}  // namespace vexmere
