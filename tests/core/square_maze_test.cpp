// Square mazes: sizes, direction tables, generation and solving.
#include "square_maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "maze_check.h"

namespace vexmere {
namespace {

using testing::GridFromRows;
using testing::IsPerfectMaze;
using testing::IsSolutionOf;
using testing::SquareLayout;

struct Maze {
    MazeSize Size;
    MazeGrid Grid;
    std::vector<RoomRecord> Stack;
};

// The grid runs from 0 to MaxX and MaxY inclusive, and the stack gets one record more than there
// are rooms.
Maze MakeMaze(std::int32_t columns, std::int32_t rows) {
    const MazeSize size = SquareMazeSize(columns, rows);
    return Maze{size, MazeGrid(size.MaxX, size.MaxY), std::vector<RoomRecord>(size.NumRooms + 1)};
}

// A room takes two grid cells each way, counting one wall beside it, so 15 columns end at index 30
// and 9 rows at 18, the last wall; 15 * 9 gives 135 rooms.
TEST(SquareMazeSize, DerivesGridBoundsAndRoomCount) {
    const MazeSize picture = SquareMazeSize(15, 9);
    EXPECT_EQ(picture.MaxX, 30);
    EXPECT_EQ(picture.MaxY, 18);
    EXPECT_EQ(picture.NumRooms, 135);
}

// An order's lexicographic arrangement gives the position of each direction, while the table here
// lists the direction at each position, its inverse. Arrangement 11 is 1,3,2,0: direction 0 is
// tried second, 1 last, 2 third and 3 first, hence 3,0,2,1. Orders 0, 1 and 23 are their own
// inverses, so only 11 and 12 would show the two readings swapped.
TEST(SquareDirections, OrdersFollowTheLexicographicArrangements) {
    // Directions 0 to 3 are left, down, right and up, with y growing downwards.
    const std::int16_t baseX[] = {-1, 0, +1, 0};
    const std::int16_t baseY[] = {0, +1, 0, -1};
    const std::pair<int, std::array<int, 4>> orders[] = {
        {0, {0, 1, 2, 3}}, {1, {0, 1, 3, 2}}, {11, {3, 0, 2, 1}}, {12, {1, 2, 0, 3}}, {23, {3, 2, 1, 0}}};
    for (const auto& [order, directions] : orders)
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(SquareDeltaX[order][p], baseX[directions[p]]) << "order " << order << " position " << p;
            EXPECT_EQ(SquareDeltaY[order][p], baseY[directions[p]]) << "order " << order << " position " << p;
        }
}

TEST(SquareDirections, EveryOrderIsADifferentArrangementOfTheFourSteps) {
    std::set<std::vector<std::pair<int, int>>> seen;
    for (int order = 0; order < SquareOrders; ++order) {
        std::vector<std::pair<int, int>> steps;
        for (int p = 0; p < 4; ++p) steps.push_back({SquareDeltaX[order][p], SquareDeltaY[order][p]});
        // Inserted before the sort, which would make all the arrangements equal.
        seen.insert(steps);
        std::sort(steps.begin(), steps.end());
        EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    }
    EXPECT_EQ(seen.size(), 24u);
}

TEST(GenerateSquareMaze, TwoByTwoFromZeroDigitsMatchesItsWalkThrough) {
    // Start (3,1); discarded order values 27 and 24 on the way to (1,3).
    Maze maze = MakeMaze(2, 2);
    GenerateSquareMaze(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
    // Rooms lie at odd coordinates, 0 is a wall and 2 an open cell. The entrance at (1,0) already
    // holds 1 before any solving, while the exit at (3,4) holds 2.
    EXPECT_EQ(maze.Grid.Cells, GridFromRows({"01000", "02020", "02020", "02220", "00020"}).Cells);
}

TEST(SolveSquareMaze, TwoByTwoFromZeroDigitsHasItsKnownPathAndScore) {
    Maze maze = MakeMaze(2, 2);
    GenerateSquareMaze(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
    const MazeScore score = SolveSquareMaze(maze.Stack, maze.Grid);
    // The rooms (1,1), (1,3) and (3,3); passages, entrance and exit do not count.
    EXPECT_EQ(score.PathLength, 3);
    EXPECT_EQ(score.PathTouches, 4);
    // The dead end at (3,1) and (3,2) keeps its 2, as only the path turns to 1.
    EXPECT_EQ(maze.Grid.Cells, GridFromRows({"01000", "01020", "01020", "01110", "00010"}).Cells);
    // After solving, the stack holds the path from the entrance room onwards, each record with the
    // direction that leaves its room.
    EXPECT_EQ(maze.Stack[0].DirIndex, 1);  // down
    EXPECT_EQ(maze.Stack[1].DirIndex, 2);  // right
}

TEST(SolveSquareMaze, ThreeByThreeFromZeroDigitsRunsDownThenRight) {
    Maze maze = MakeMaze(3, 3);
    GenerateSquareMaze(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
    const MazeScore score = SolveSquareMaze(maze.Stack, maze.Grid);
    EXPECT_EQ(score.PathLength, 5);
    EXPECT_EQ(score.PathTouches, 6);
    // Eleven cells: five rooms, the four passages between them, the entrance and the exit.
    const std::set<std::pair<int, int>> path = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                                {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 6}};
    for (std::int32_t y = 0; y <= maze.Size.MaxY; ++y)
        for (std::int32_t x = 0; x <= maze.Size.MaxX; ++x)
            EXPECT_EQ(maze.Grid(x, y) == CellOnPath, path.count({x, y}) == 1) << x << "," << y;
}

TEST(GenerateSquareMaze, SameDigitsGiveTheSameMazeWhateverTheGridHeldBefore) {
    Maze first = MakeMaze(15, 9);
    const DigitCounter digits = DigitsFromValue(4711);
    GenerateSquareMaze(first.Grid, first.Stack, first.Size, digits);
    Maze second = MakeMaze(15, 9);
    // Another maze, generated and solved, leaves path marks and used stack records behind, which
    // the next generation must overwrite completely.
    GenerateSquareMaze(second.Grid, second.Stack, second.Size, DigitsFromValue(815));
    SolveSquareMaze(second.Stack, second.Grid);
    GenerateSquareMaze(second.Grid, second.Stack, second.Size, digits);
    EXPECT_EQ(first.Grid.Cells, second.Grid.Cells);
}

TEST(GenerateSquareMaze, EveryMazeIsPerfectAndSolvesAlongItsOnePath) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{2, 2}, {2, 7}, {7, 2}, {3, 3}, {15, 9}, {30, 17}};
    for (auto [columns, rows] : sizes) {
        Maze maze = MakeMaze(columns, rows);
        const testing::RoomLayout layout = SquareLayout(columns, rows);
        std::set<std::vector<std::uint8_t>> distinct;
        // The stride gives 101 counters from 0 to 99998300, spread over the whole range.
        for (std::int32_t value = 0; value < 99999999; value += 999983) {
            SCOPED_TRACE(::testing::Message() << columns << "x" << rows << " counter " << value);
            GenerateSquareMaze(maze.Grid, maze.Stack, maze.Size, DigitsFromValue(value));
            ASSERT_TRUE(IsPerfectMaze(maze.Grid, layout));
            // Solving marks the path in the same grid, so the unsolved maze is copied first, to be
            // counted and to check the solution against.
            const MazeGrid generated = maze.Grid;
            distinct.insert(generated.Cells);
            const MazeScore score = SolveSquareMaze(maze.Stack, maze.Grid);
            ASSERT_TRUE(IsSolutionOf(maze.Grid, generated, layout, score));
        }
        // The counter really chooses the maze (a 2 x 2 maze has only four).
        EXPECT_GT(distinct.size(), layout.Rooms.size() >= 9 ? 10u : 1u);
    }
}

}  // namespace
}  // namespace vexmere
