// Test helpers: the room layout of each style worked out from the cell roles, checks of generated and
// solved mazes against it, and a clock that plays back a script of readings.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "maze_grid.h"
#include "maze_search.h"
#include "room_style.h"

namespace vexmere::testing {

struct Cell {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Step {
    std::int32_t dx;
    std::int32_t dy;
};

// The base steps from a room to its walls, in base order; written out here, independent of the core's tables.
inline constexpr std::array<Step, 6> HexSteps{{{-2, -1}, {-2, +1}, {0, -2}, {0, +2}, {+2, -1}, {+2, +1}}};
inline constexpr std::array<Step, 4> SquareSteps{{{-1, 0}, {0, +1}, {+1, 0}, {0, -1}}};
std::span<const Step> StepsOf(RoomStyle style);

// Both styles as test parameters, named "Hex" and "Square".
inline constexpr RoomStyle BothStyles[] = {RoomStyle::Hex, RoomStyle::Square};
std::string StyleName(const ::testing::TestParamInfo<RoomStyle>& info);
// The same for a parameter that says whether the rooms are hexagonal.
std::string HexOrSquare(const ::testing::TestParamInfo<bool>& info);

// Where the rooms are and how a half step leads from a room to its walls; independent of the core's tables.
struct RoomLayout {
    std::int32_t MaxX;
    std::int32_t MaxY;
    std::vector<Cell> Rooms;
    std::vector<Cell> Corners;
    std::vector<Step> HalfSteps;
    Cell Start;
    Cell Last;
    Cell Entrance;
    Cell Exit;
};

RoomLayout HexLayout(std::int32_t numColumns, std::int32_t numRows);
RoomLayout SquareLayout(std::int32_t numColumns, std::int32_t numRows);
RoomLayout LayoutOf(RoomStyle style, std::int32_t numColumns, std::int32_t numRows);

// A freshly generated maze: every room reached, rooms - 1 passages joining them all, boundary closed but for
// the entrance (1) and the exit (2), corners 0 and filler 2.
::testing::AssertionResult IsPerfectMaze(const MazeGrid& maze, const RoomLayout& layout);

// solved is generated after solving: exactly the entrance, the rooms and passages of the one path and
// the exit changed to 1, and score counts that path's rooms and touches.
::testing::AssertionResult IsSolutionOf(const MazeGrid& solved, const MazeGrid& generated, const RoomLayout& layout,
                                        const MazeScore& score);

// A grid from text rows, row y = 0 first.
MazeGrid GridFromRows(const std::vector<std::string>& rows);

// Plays back readings one per call and then repeats the last one.
TimeOfDayClock ScriptedClock(std::vector<float> readings);

// A time zone, in the form of TZ, in which it is now about midday: the time of day that a test's search reads
// on the real clock cannot pass midnight while it runs.
std::string MiddayTimeZone();

}  // namespace vexmere::testing
