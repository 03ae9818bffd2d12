// Square maze: the grid, its direction tables, generation, solving and the search.
#include "square_maze.h"

#include <algorithm>

#include "direction_orders.h"
#include "maze_walk.h"

namespace vexmere {

namespace {

constexpr std::array<std::int16_t, SquareDirections> SquareBaseX = {-1, 0, +1, 0};
constexpr std::array<std::int16_t, SquareDirections> SquareBaseY = {0, +1, 0, -1};
constexpr std::int16_t SquareModulus = 29;

// Three draws make a number up to 24388, so even wide mazes can start in any column or row.
std::int32_t DrawTriple(RandomRegister& reg) {
    std::int32_t value = 0;
    for (int i = 0; i < 3; ++i) value = value * SquareModulus + NextRandom(reg, SquareModulus);
    return value;
}

}  // namespace

constexpr SquareDeltaTable SquareDeltaX = BuildDirectionOrders(SquareBaseX);
constexpr SquareDeltaTable SquareDeltaY = BuildDirectionOrders(SquareBaseY);

MazeSize SquareMazeSize(std::int32_t numColumns, std::int32_t numRows) {
    return MazeSize{numColumns, numRows, numColumns * numRows, 2 * numColumns, 2 * numRows};
}

void GenerateSquareMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                        const DigitCounter& digits) {
    std::fill(maze.Cells.begin(), maze.Cells.end(), CellClosed);
    RandomRegister reg = SeedRegister(digits);
    const std::int32_t x = 2 * (DrawTriple(reg) % size.NumColumns) + 1;
    const std::int32_t y = 2 * (DrawTriple(reg) % size.NumRows) + 1;
    maze(x, y) = CellOpen;
    CarveMaze(maze, stack, x, y, SquareDeltaX, SquareDeltaY, reg, SquareModulus);
    maze(1, 0) = CellOnPath;
    maze(size.MaxX - 1, size.MaxY) = CellOpen;
}

MazeScore SolveSquareMaze(std::span<RoomRecord> stack, MazeGrid& maze) {
    return SolveMaze(stack, maze, 1, 1, SquareDeltaX[0], SquareDeltaY[0]);
}

SearchResult SearchSquareMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                              const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock) {
    // At most two walls of a path room can count, so no maze reaches this.
    const std::int32_t untouchable = 2 * size.NumRooms + 1;
    return RunDifficultySearch(seed, maze, stack, size, budgetSeconds, clock,
                               MazeStyleSteps{GenerateSquareMaze, SolveSquareMaze, untouchable});
}

}  // namespace vexmere
