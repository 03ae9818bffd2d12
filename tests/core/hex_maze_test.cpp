// Hexagonal mazes: sizes, direction tables, generation and solving.
#include "hex_maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "maze_check.h"

namespace vexmere {
namespace {

using testing::GridFromRows;
using testing::HexLayout;
using testing::IsPerfectMaze;
using testing::IsSolutionOf;

struct Maze {
    MazeSize Size;
    MazeGrid Grid;
    std::vector<RoomRecord> Stack;
};

// MaxX and MaxY are the last valid coordinates, not counts. The stack has one record more than
// there are rooms.
Maze MakeMaze(std::int32_t columns, std::int32_t rows) {
    const MazeSize size = HexMazeSize(columns, rows);
    return Maze{size, MazeGrid(size.MaxX, size.MaxY), std::vector<RoomRecord>(size.NumRooms + 1)};
}

TEST(HexMazeSize, DerivesGridBoundsAndRoomCount) {
    const MazeSize smallest = HexMazeSize(3, 2);
    EXPECT_EQ(smallest.MaxX, 14);
    EXPECT_EQ(smallest.MaxY, 8);
    // Every second column has one room fewer: 3 columns of 2 rows hold 2 + 1 + 2 = 5 rooms, and 9
    // columns of 4 hold 36 - 4 = 32.
    EXPECT_EQ(smallest.NumRooms, 5);
    const MazeSize picture = HexMazeSize(9, 4);
    EXPECT_EQ(picture.MaxX, 38);
    EXPECT_EQ(picture.MaxY, 16);
    EXPECT_EQ(picture.NumRooms, 32);
    EXPECT_EQ(HexLayout(9, 4).Rooms.size(), 32u);
}

TEST(HexDirections, OrdersFollowTheLexicographicArrangements) {
    const std::int16_t baseX[] = {-2, -2, 0, 0, +2, +2};
    const std::int16_t baseY[] = {-1, +1, -2, +2, -1, +1};
    // Base directions by position.
    const std::pair<int, std::array<int, 6>> orders[] = {
        {0, {0, 1, 2, 3, 4, 5}}, {1, {0, 1, 2, 3, 5, 4}}, {144, {2, 0, 1, 3, 4, 5}},
        {240, {1, 2, 0, 3, 4, 5}}, {719, {5, 4, 3, 2, 1, 0}}};
    // The lexicographic arrangement numbered by order tells where each base direction goes, and
    // the lists above are its inverse. Arrangement 144 is {1, 2, 0, 3, 4, 5}: direction 0 goes to
    // position 1, direction 1 to position 2 and direction 2 to position 0, which read by position
    // is {2, 0, 1, 3, 4, 5}.
    for (const auto& [order, directions] : orders)
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(HexDeltaX[order][p], baseX[directions[p]]) << "order " << order << " position " << p;
            EXPECT_EQ(HexDeltaY[order][p], baseY[directions[p]]) << "order " << order << " position " << p;
        }
}

TEST(HexDirections, EveryOrderIsADifferentArrangementOfTheSixSteps) {
    std::set<std::vector<std::pair<int, int>>> seen;
    for (int order = 0; order < HexOrders; ++order) {
        std::vector<std::pair<int, int>> steps;
        for (int p = 0; p < 6; ++p) steps.push_back({HexDeltaX[order][p], HexDeltaY[order][p]});
        // The steps go into the set before they are sorted. Sorted first, all orders would be
        // equal and the set would hold one entry.
        seen.insert(steps);
        std::sort(steps.begin(), steps.end());
        EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{-2, -1}, {-2, 1}, {0, -2}, {0, 2}, {2, -1}, {2, 1}}));
    }
    EXPECT_EQ(seen.size(), 720u);
}

// The smallest maze from the digits all 0, as its walk-through leaves it.
const std::vector<std::string> SmallestGenerated = {
    "220102222200022", "202220222022202", "022222000222220", "202222222222202", "220202222200022",
    "202220222222202", "022222000222220", "202220222022202", "220002222202022"};
// The same after solving: path (3,2) (7,4) (11,6) with the passages between marked 1.
const std::vector<std::string> SmallestSolved = {
    "220102222200022", "202220222022202", "022122000222220", "202221222222202", "220202212200022",
    "202220222122202", "022222000221220", "202220222022202", "220002222201022"};

TEST(GenerateHexMaze, SmallestMazeFromZeroDigitsMatchesItsWalkThrough) {
    Maze maze = MakeMaze(3, 2);
    GenerateHexMaze(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
    EXPECT_EQ(maze.Grid.Cells, GridFromRows(SmallestGenerated).Cells);
}

TEST(SolveHexMaze, SmallestMazeFromZeroDigitsHasItsKnownPathAndScore) {
    Maze maze = MakeMaze(3, 2);
    GenerateHexMaze(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
    const MazeScore score = SolveHexMaze(maze.Stack, maze.Grid);
    EXPECT_EQ(score.PathLength, 3);
    // The touches are the two left walls of the first room and the two right walls of the last,
    // all leading off the grid. The middle room (7, 4) adds none.
    EXPECT_EQ(score.PathTouches, 4);
    EXPECT_EQ(maze.Grid.Cells, GridFromRows(SmallestSolved).Cells);
    // Both steps of the path lead to the lower right.
    EXPECT_EQ(maze.Stack[0].DirIndex, 5);
    EXPECT_EQ(maze.Stack[1].DirIndex, 5);
}

TEST(GenerateHexMaze, SameDigitsGiveTheSameMazeWhateverTheGridHeldBefore) {
    Maze first = MakeMaze(9, 4);
    const DigitCounter digits = DigitsFromValue(4711);
    GenerateHexMaze(first.Grid, first.Stack, first.Size, digits);
    Maze second = MakeMaze(9, 4);
    GenerateHexMaze(second.Grid, second.Stack, second.Size, DigitsFromValue(815));
    // Solving leaves path marks in the grid on top of the other maze, so the next generation has
    // to reset those cells as well as the walls.
    SolveHexMaze(second.Stack, second.Grid);
    GenerateHexMaze(second.Grid, second.Stack, second.Size, digits);
    EXPECT_EQ(first.Grid.Cells, second.Grid.Cells);
}

TEST(GenerateHexMaze, EveryMazeIsPerfectAndSolvesAlongItsOnePath) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{3, 2}, {3, 5}, {5, 2}, {9, 4}, {7, 7}, {15, 3}, {21, 11}};
    for (auto [columns, rows] : sizes) {
        Maze maze = MakeMaze(columns, rows);
        const testing::RoomLayout layout = HexLayout(columns, rows);
        ASSERT_EQ(layout.Rooms.size(), static_cast<std::size_t>(maze.Size.NumRooms));
        std::set<std::vector<std::uint8_t>> distinct;
        // The step gives 101 counters for each size, from 0 to 99998300.
        for (std::int32_t value = 0; value < 99999999; value += 999983) {
            SCOPED_TRACE(::testing::Message() << columns << "x" << rows << " counter " << value);
            GenerateHexMaze(maze.Grid, maze.Stack, maze.Size, DigitsFromValue(value));
            ASSERT_TRUE(IsPerfectMaze(maze.Grid, layout));
            // SolveHexMaze marks its path in the same grid, so the copy must be taken before it
            // runs; IsSolutionOf finds the expected path in that copy.
            const MazeGrid generated = maze.Grid;
            distinct.insert(generated.Cells);
            const MazeScore score = SolveHexMaze(maze.Stack, maze.Grid);
            ASSERT_TRUE(IsSolutionOf(maze.Grid, generated, layout, score));
        }
        // The counter really chooses the maze (the smallest sizes have only a few mazes).
        EXPECT_GT(distinct.size(), layout.Rooms.size() >= 9 ? 10u : 1u);
    }
}

}  // namespace
}  // namespace vexmere
