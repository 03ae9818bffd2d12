// The difficulty search shared by both room styles: the clock it reads and what it reports.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "digit_counter.h"
#include "maze_grid.h"

namespace vexmere {

// Seconds since local midnight, in single precision; falls back towards 0 when midnight passes.
using TimeOfDayClock = std::function<float()>;

float LocalSecondsSinceMidnight();

struct SearchResult {
    DigitCounter Counter;  // the chosen maze's counter
    MazeScore Score;       // its PathLength and PathTouches
    std::int64_t Candidates;  // how many candidates were generated and scored
};

// The search budget the game passes.
inline constexpr double SearchBudgetSeconds = 0.25;

// What a room style brings to the search: its generator, its solver and a PathTouches
// start value that no maze of the size reaches.
struct MazeStyleSteps {
    void (*Generate)(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits);
    MazeScore (*Solve)(std::span<RoomRecord> stack, MazeGrid& maze);
    std::int32_t UntouchableTouches;
};

// One candidate per counter value from the hashed seed on, until budgetSeconds have passed on
// clock (or it runs back past midnight); keeps the eligible candidate (a path over at least a
// third of the rooms) with the fewest touches, then the longest path, then the earliest. Leaves
// the chosen maze, solved, in maze. Allocates nothing.
SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style);

}  // namespace vexmere
