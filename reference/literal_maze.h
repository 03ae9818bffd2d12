// The random source, generation, solving and the difficulty search written down plainly, step by step, with a
// byte grid, bounds tests and the register stepped one value at a time: the yardstick for the search's speed,
// and a second reading of the rules against which the tests hold the program's mazes. It shares nothing with
// core/ but the digit substitution tables and the clock.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "digit_counter.h"
#include "maze_search.h"

namespace vexmere::literal {

struct LiteralResult {
    DigitCounter Counter;
    std::int16_t PathLength;
    std::int16_t PathTouches;
    std::int64_t Candidates;
};

// A maze generated from the digits and solved: its grid row by row (codes 0, 1, 2) and its score.
struct LiteralMaze {
    std::int16_t MaxX;
    std::int16_t MaxY;
    std::vector<std::uint8_t> Cells;
    std::int32_t PathLength;
    std::int32_t PathTouches;
};

// NumColumns odd and >= 3, NumRows >= 2.
LiteralMaze BuildHexMaze(std::int16_t numColumns, std::int16_t numRows, const DigitCounter& digits);
// NumColumns and NumRows >= 2.
LiteralMaze BuildSquareMaze(std::int16_t numColumns, std::int16_t numRows, const DigitCounter& digits);

// NumColumns odd and >= 3, NumRows >= 2, NumRooms <= 8191.
LiteralResult SearchHexMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows, double budgetSeconds,
                            const TimeOfDayClock& clock);
// NumColumns and NumRows >= 2, NumRooms <= 16383.
LiteralResult SearchSquareMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows,
                               double budgetSeconds, const TimeOfDayClock& clock);

}  // namespace vexmere::literal
