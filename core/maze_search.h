// The difficulty search shared by both room styles: the clock it reads and what it reports.
#pragma once

#include <cstdint>
#include <functional>

#include "digit_counter.h"
#include "maze_grid.h"

namespace vexmere {

// Seconds since local midnight, in single precision; falls back towards 0 when midnight passes.
using TimeOfDayClock = std::function<float()>;

float LocalSecondsSinceMidnight();

struct SearchResult {
    DigitCounter Counter;  // the chosen maze's counter
    MazeScore Score;       // its PathLength and PathTouches
    std::int32_t Candidates;  // how many candidates were generated and scored
};

// The search budget the game passes.
inline constexpr double SearchBudgetSeconds = 0.25;

}  // namespace vexmere
