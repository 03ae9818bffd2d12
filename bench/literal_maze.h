// The yardstick for the search's speed: the random source, generation, solving and the difficulty search
// written down plainly, step by step, with a byte grid, bounds tests and the register stepped one value at
// a time. It shares nothing with core/ but the digit substitution tables and the clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "digit_counter.h"
#include "maze_search.h"

namespace vexmere::literal {

struct LiteralResult {
    DigitCounter Counter;
    std::int16_t PathLength;
    std::int16_t PathTouches;
    std::int64_t Candidates;
};

// NumColumns odd and >= 3, NumRows >= 2, NumRooms <= 8191.
LiteralResult SearchHexMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows, double budgetSeconds,
                            const TimeOfDayClock& clock);
// NumColumns and NumRows >= 2, NumRooms <= 16383.
LiteralResult SearchSquareMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows,
                               double budgetSeconds, const TimeOfDayClock& clock);

}  // namespace vexmere::literal
