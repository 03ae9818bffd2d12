// What the maze tool's modes share of its counter and seed mode (maze_tool.cpp).
#pragma once

#include <span>

#include "maze_grid.h"
#include "maze_search.h"
#include "tool_args.h"

namespace vexmere {

// The maze of the request, solved, and what chose it.
SearchResult BuildMaze(const MazeRequest& request, MazeGrid& maze, std::span<RoomRecord> stack);

}  // namespace vexmere
