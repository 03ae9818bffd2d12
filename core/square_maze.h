// Square maze: grid layout, direction tables, generation, solving and the difficulty search.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "digit_counter.h"
#include "maze_grid.h"
#include "maze_search.h"

namespace vexmere {

inline constexpr int SquareDirections = 4;
inline constexpr int SquareOrders = 24;

// SquareDeltaX[o][p], SquareDeltaY[o][p]: the step at position p of direction order o.
// Order 0 lists the base directions 0..3: left (-1,0), bottom (0,+1), right (+1,0), top (0,-1).
using SquareDeltaTable = std::array<std::array<std::int16_t, SquareDirections>, SquareOrders>;
extern const SquareDeltaTable SquareDeltaX;
extern const SquareDeltaTable SquareDeltaY;

// NumColumns >= 2, NumRows >= 2.
MazeSize SquareMazeSize(std::int32_t numColumns, std::int32_t numRows);

void GenerateSquareMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits);
MazeScore SolveSquareMaze(std::span<RoomRecord> stack, MazeGrid& maze);
// The search's steps for square rooms.
extern const MazeStyleSteps SquareSearchSteps;
// The difficulty search (RunDifficultySearch) for this style; the second form searches within a budget on
// every hardware thread.
SearchResult SearchSquareMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                              const SearchLimits& limits, const TimeOfDayClock& clock);
SearchResult SearchSquareMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                              double budgetSeconds, const TimeOfDayClock& clock);

}  // namespace vexmere
