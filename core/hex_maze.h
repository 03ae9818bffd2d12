// Hexagonal maze: grid layout, direction tables, generation, solving and the difficulty search.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "digit_counter.h"
#include "maze_grid.h"
#include "maze_search.h"

namespace vexmere {

inline constexpr int HexDirections = 6;
inline constexpr int HexOrders = 720;

// HexDeltaX[o][p], HexDeltaY[o][p]: the step at position p of direction order o.
// Order 0 lists the base directions 0..5: (-2,-1) (-2,+1) (0,-2) (0,+2) (+2,-1) (+2,+1).
using HexDeltaTable = std::array<std::array<std::int16_t, HexDirections>, HexOrders>;
extern const HexDeltaTable HexDeltaX;
extern const HexDeltaTable HexDeltaY;

// NumColumns odd and >= 3, NumRows >= 2.
MazeSize HexMazeSize(std::int32_t numColumns, std::int32_t numRows);

// maze sized MaxX x MaxY of size; stack holds at least NumRooms + 1 records.
void GenerateHexMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits);
// maze freshly generated; marks the solution with CellOnPath and scores it.
MazeScore SolveHexMaze(std::span<RoomRecord> stack, MazeGrid& maze);
// The search's steps for hexagonal rooms.
extern const MazeStyleSteps HexSearchSteps;
// The difficulty search (RunDifficultySearch) for this style; the second form searches within a budget on
// every hardware thread.
SearchResult SearchHexMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                           const SearchLimits& limits, const TimeOfDayClock& clock);
SearchResult SearchHexMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                           double budgetSeconds, const TimeOfDayClock& clock);

}  // namespace vexmere
