// The two room styles as values, and what the maze core does differently for each: one table per style.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "digit_counter.h"
#include "maze_grid.h"
#include "maze_search.h"

namespace vexmere {

enum class RoomStyle : std::uint8_t { Hex, Square };

// "S" stands for square rooms and any other text for hexagonal ones; a style is written "H" or "S".
RoomStyle StyleFromLetter(std::string_view text);
char StyleLetter(RoomStyle style);

struct GridCell {
    std::int32_t x, y;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct MazeRules {
    // The grid of numColumns x numRows rooms; the counts must meet the style's minimums and maxima.
    MazeSize (*SizeOf)(std::int32_t numColumns, std::int32_t numRows);
    // The largest counts whose grid bounds stay within MaxGridBound.
    std::int32_t MostColumns, MostRows;
    void (*Generate)(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits);
    MazeScore (*Solve)(std::span<RoomRecord> stack, MazeGrid& maze);
    SearchResult (*Search)(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                           const SearchLimits& limits, const TimeOfDayClock& clock);
    // Where the entrance leads: the room every walk and every track starts from.
    GridCell StartRoom;
    // The base steps from a room to its walls (direction order 0); the next room lies twice as far.
    std::span<const std::int16_t> StepX, StepY;
};

const MazeRules& MazeRulesOf(RoomStyle style);

}  // namespace vexmere
