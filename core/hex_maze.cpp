// Hexagonal maze: the honeycomb grid, its direction tables, generation, solving and the search.
#include "hex_maze.h"

#include <algorithm>

#include "direction_orders.h"
#include "maze_walk.h"

namespace vexmere {

namespace {

constexpr std::array<std::int16_t, HexDirections> HexBaseX = {-2, -2, 0, 0, +2, +2};
constexpr std::array<std::int16_t, HexDirections> HexBaseY = {-1, +1, -2, +2, -1, +1};
constexpr std::int16_t HexModulus = 727;

// Closed cells (room centres, wall midpoints, corners) of one grid row by x mod 8; the rest is filler.
// Rows with y mod 4 = 0 hold the corner rows of the odd columns' half hexagons, cut off on the grid's edge.
constexpr std::array<std::uint8_t, 8> HexRowPattern(std::int32_t y, std::int32_t maxY) {
    constexpr std::uint8_t C = CellClosed, O = CellOpen;
    switch (y % 4) {
    case 0:
        if (y == 0 || y == maxY) return {O, O, C, C, C, O, O, O};
        return {O, O, C, C, C, O, O, C};
    case 2:
        return {C, O, O, C, O, O, C, C};
    default:
        return {O, C, O, O, O, C, O, O};
    }
}

void FillHexRow(MazeGrid& maze, std::int32_t y) {
    const std::array<std::uint8_t, 8> pattern = HexRowPattern(y, maze.MaxY);
    std::uint8_t* row = &maze(0, y);
    for (std::int32_t x = 0; x <= maze.MaxX; ++x) row[x] = pattern[x % 8];
}

// MaxY is a multiple of 4 and at least 8: the inner rows repeat every four rows, so all but the
// first five and the last are copies.
void FillHexPattern(MazeGrid& maze) {
    for (std::int32_t y = 0; y <= 4; ++y) FillHexRow(maze, y);
    const std::size_t width = static_cast<std::size_t>(maze.MaxX) + 1;
    for (std::int32_t y = 5; y < maze.MaxY; ++y) std::copy_n(&maze(0, y - 4), width, &maze(0, y));
    FillHexRow(maze, maze.MaxY);
}

}  // namespace

constexpr HexDeltaTable HexDeltaX = BuildDirectionOrders(HexBaseX);
constexpr HexDeltaTable HexDeltaY = BuildDirectionOrders(HexBaseY);

MazeSize HexMazeSize(std::int32_t numColumns, std::int32_t numRows) {
    return MazeSize{numColumns, numRows, numColumns * numRows - numColumns / 2, 8 * (numColumns / 2) + 6,
                    4 * numRows};
}

void GenerateHexMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                     const DigitCounter& digits) {
    FillHexPattern(maze);
    RandomRegister reg = SeedRegister(digits);
    const std::int32_t column = NextRandom(reg, HexModulus) % size.NumColumns;
    const std::int32_t row = NextRandom(reg, HexModulus);
    // Odd columns sit half a room lower and hold one room less.
    const std::int32_t x = 4 * column + 3;
    const std::int32_t y = column % 2 == 1 ? 4 * (row % (size.NumRows - 1)) + 4 : 4 * (row % size.NumRows) + 2;
    maze(x, y) = CellOpen;
    CarveMaze(maze, stack, x, y, HexDeltaX, HexDeltaY, reg, HexModulus);
    maze(3, 0) = CellOnPath;
    maze(size.MaxX - 3, size.MaxY) = CellOpen;
}

MazeScore SolveHexMaze(std::span<RoomRecord> stack, MazeGrid& maze) {
    return SolveMaze(stack, maze, 3, 2, HexDeltaX[0], HexDeltaY[0]);
}

SearchResult SearchHexMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                           const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock) {
    // At most four walls of a path room can count, so no maze reaches this.
    const std::int32_t untouchable = 4 * size.NumRooms + 1;
    return RunDifficultySearch(seed, maze, stack, size, budgetSeconds, clock,
                               MazeStyleSteps{GenerateHexMaze, SolveHexMaze, untouchable});
}

}  // namespace vexmere
