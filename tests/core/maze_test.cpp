// Mazes of both room styles: sizes, direction tables, generation and solving, one table of cases per style.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "hex_maze.h"
#include "maze_check.h"
#include "room_style.h"
#include "square_maze.h"

namespace vexmere {
namespace {

using testing::GridFromRows;
using testing::IsPerfectMaze;
using testing::IsSolutionOf;
using testing::LayoutOf;
using testing::StepsOf;

// MaxX and MaxY are the last indexes, not the widths: the 3 x 2 hex maze with bounds 14 and 8 is
// drawn in 9 rows of 15 cells.
struct SizeCase {
    std::int32_t Columns, Rows, MaxX, MaxY, NumRooms;
};

// An order and its base directions by position.
struct OrderCase {
    int Order;
    // Entry p is the index into StepsOf of the step tried at position p.
    std::vector<int> Directions;
};

// A maze from the digits all 0, as its walk-through leaves it: generated, then solved (the whole grid where the
// walk-through gives it, else the cells of the path: entrance, rooms, passages and exit).
struct WorkedExample {
    // An empty Generated, Solved, Path or PathDirections leaves out its check, so an example gives
    // only what its walk-through states. The score is always compared.
    std::int32_t Columns, Rows;
    std::vector<std::string> Generated, Solved;
    std::vector<testing::Cell> Path;
    MazeScore Score;
    std::vector<int> PathDirections;  // the DirIndex of each step along the path
};

// The cases hold everything that differs between the styles, so each test body is written once.
// DeltaX and DeltaY are function pointers because the two styles' tables have rows of different
// lengths; the lambdas capture nothing and so convert to them.
struct StyleCase {
    RoomStyle Style;
    std::vector<SizeCase> Sizes;
    int Orders;
    std::int16_t (*DeltaX)(int order, int position);
    std::int16_t (*DeltaY)(int order, int position);
    std::vector<OrderCase> OrderCases;
    std::vector<WorkedExample> Examples;
    std::vector<std::pair<std::int32_t, std::int32_t>> PerfectSizes;
};

// An order's number ranks the arrangement that gives each direction its position, and Directions
// is the inverse of that. Arrangement 144 is 1 2 0 3 4 5, since 144 = 1 * 120 + 1 * 24: direction
// 0 goes to position 1, direction 1 to position 2 and direction 2 to position 0. Read by position
// that is 2 0 1 3 4 5. Orders 144 and 240 are here because they would swap if the two readings
// were confused.
const StyleCase HexCase{
    RoomStyle::Hex,
    {{3, 2, 14, 8, 5}, {9, 4, 38, 16, 32}},
    HexOrders,
    [](int o, int p) { return HexDeltaX[o][p]; },
    [](int o, int p) { return HexDeltaY[o][p]; },
    {{0, {0, 1, 2, 3, 4, 5}},
     {1, {0, 1, 2, 3, 5, 4}},
     {144, {2, 0, 1, 3, 4, 5}},
     {240, {1, 2, 0, 3, 4, 5}},
     {719, {5, 4, 3, 2, 1, 0}}},
    // The path (3,2) (7,4) (11,6): both steps lead to the lower right.
    {{3,
      2,
      {"220102222200022", "202220222022202", "022222000222220", "202222222222202", "220202222200022", "202220222222202",
       "022222000222220", "202220222022202", "220002222202022"},
      {"220102222200022", "202220222022202", "022122000222220", "202221222222202", "220202212200022", "202220222122202",
       "022222000221220", "202220222022202", "220002222201022"},
      {},
      {3, 4},
      {5, 5}}},
    {{3, 2}, {3, 5}, {5, 2}, {9, 4}, {7, 7}, {15, 3}, {21, 11}},
};

// Order 11 shows the inverse again: 11 = 1 * 6 + 2 * 2 + 1 ranks the arrangement 1 3 2 0, which
// puts direction 3 first, then 0, 2 and 1. In the examples the path length counts rooms, so there
// is one direction fewer than the length: 3 rooms and the steps 1 (down) and 2 (right) in the 2 x
// 2 maze.
const StyleCase SquareCase{
    RoomStyle::Square,
    {{2, 2, 4, 4, 4}, {15, 9, 30, 18, 135}},
    SquareOrders,
    [](int o, int p) { return SquareDeltaX[o][p]; },
    [](int o, int p) { return SquareDeltaY[o][p]; },
    {{0, {0, 1, 2, 3}}, {1, {0, 1, 3, 2}}, {11, {3, 0, 2, 1}}, {12, {1, 2, 0, 3}}, {23, {3, 2, 1, 0}}},
    // 2 x 2: start (3,1), discarded order values 27 and 24 on the way to (1,3); the path runs down, then right.
    // 3 x 3: the path runs down the left side, then right along the bottom.
    {{2,
      2,
      {"01000", "02020", "02020", "02220", "00020"},
      {"01000", "01020", "01020", "01110", "00010"},
      {},
      {3, 4},
      {1, 2}},
     {3,
      3,
      {},
      {},
      {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 6}},
      {5, 6},
      {1, 1, 2, 2}}},
    {{2, 2}, {2, 7}, {7, 2}, {3, 3}, {15, 9}, {30, 17}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StyleCase. Without it a failure would print the case as raw bytes.
void PrintTo(const StyleCase& c, std::ostream* out) { *out << (c.Style == RoomStyle::Hex ? "Hex" : "Square"); }

struct Maze {
    MazeSize Size;
    MazeGrid Grid;
    // Generate and Solve are handed the same stack, and after Solve it holds the path's steps from
    // the start on.
    std::vector<RoomRecord> Stack;
};

class MazeTest : public ::testing::TestWithParam<StyleCase> {
protected:
    const StyleCase& style() const { return GetParam(); }
    const MazeRules& rules() const { return MazeRulesOf(style().Style); }

    Maze MakeMaze(std::int32_t columns, std::int32_t rows) const {
        const MazeSize size = rules().SizeOf(columns, rows);
        // The stack gets one record more than there are rooms, so 6 for the 5 rooms of a 3 x 2 hex
        // maze.
        return Maze{size, MazeGrid(size.MaxX, size.MaxY), std::vector<RoomRecord>(size.NumRooms + 1)};
    }
};

TEST_P(MazeTest, SizeDerivesGridBoundsAndRoomCount) {
    for (const SizeCase& c : style().Sizes) {
        const MazeSize size = rules().SizeOf(c.Columns, c.Rows);
        EXPECT_EQ(size.MaxX, c.MaxX) << c.Columns << "x" << c.Rows;
        EXPECT_EQ(size.MaxY, c.MaxY) << c.Columns << "x" << c.Rows;
        EXPECT_EQ(size.NumRooms, c.NumRooms) << c.Columns << "x" << c.Rows;
        // The layout lists its rooms without the core's tables, so this checks the expected count
        // itself as well as SizeOf.
        EXPECT_EQ(LayoutOf(style().Style, c.Columns, c.Rows).Rooms.size(), static_cast<std::size_t>(c.NumRooms));
    }
}

TEST_P(MazeTest, DirectionOrdersFollowTheLexicographicArrangements) {
    const auto steps = StepsOf(style().Style);
    for (const OrderCase& c : style().OrderCases)
        for (std::size_t p = 0; p < steps.size(); ++p) {
            const int position = static_cast<int>(p);
            // The step at position p must be the base step that the case names for p; dx and dy
            // are compared apart because the core keeps them in separate tables.
            EXPECT_EQ(style().DeltaX(c.Order, position), steps[c.Directions[p]].dx)
                << "order " << c.Order << " at " << p;
            EXPECT_EQ(style().DeltaY(c.Order, position), steps[c.Directions[p]].dy)
                << "order " << c.Order << " at " << p;
        }
}

TEST_P(MazeTest, EveryDirectionOrderIsADifferentArrangementOfTheBaseSteps) {
    const auto steps = StepsOf(style().Style);
    std::vector<std::pair<int, int>> base;
    for (const auto& s : steps) base.push_back({s.dx, s.dy});
    // Sorting drops the order of the steps, so an arrangement matches base exactly when it holds
    // the same steps, none missing or repeated.
    std::sort(base.begin(), base.end());
    std::set<std::vector<std::pair<int, int>>> seen;
    for (int order = 0; order < style().Orders; ++order) {
        std::vector<std::pair<int, int>> arrangement;
        for (int p = 0; p < static_cast<int>(steps.size()); ++p)
            arrangement.push_back({style().DeltaX(order, p), style().DeltaY(order, p)});
        // This must come before the sort: sorted arrangements are all alike, and the set would end
        // with one entry.
        seen.insert(arrangement);
        std::sort(arrangement.begin(), arrangement.end());
        EXPECT_EQ(arrangement, base) << "order " << order;
    }
    // A repeated arrangement is stored once and would leave the set smaller than the number of
    // orders.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(style().Orders));
}

TEST_P(MazeTest, MazesFromZeroDigitsMatchTheirWalkThroughs) {
    for (const WorkedExample& example : style().Examples) {
        SCOPED_TRACE(::testing::Message() << example.Columns << "x" << example.Rows);
        Maze maze = MakeMaze(example.Columns, example.Rows);
        rules().Generate(maze.Grid, maze.Stack, maze.Size, DigitCounter{});
        if (!example.Generated.empty()) {
            EXPECT_EQ(maze.Grid.Cells, GridFromRows(example.Generated).Cells);
        }
        // Solve needs the grid and stack as Generate left them and marks the path in that same
        // grid, so the generated cells are compared before it.
        const MazeScore score = rules().Solve(maze.Stack, maze.Grid);
        EXPECT_EQ(score.PathLength, example.Score.PathLength);
        EXPECT_EQ(score.PathTouches, example.Score.PathTouches);
        if (!example.Solved.empty()) {
            EXPECT_EQ(maze.Grid.Cells, GridFromRows(example.Solved).Cells);
        }
        for (std::int32_t y = 0; y <= maze.Size.MaxY && !example.Path.empty(); ++y)
            for (std::int32_t x = 0; x <= maze.Size.MaxX; ++x) {
                const bool onPath =
                    std::find(example.Path.begin(), example.Path.end(), testing::Cell{x, y}) != example.Path.end();
                // The comparison runs over the whole grid and both ways: a path cell left unmarked
                // fails, and so does a marked cell off the path.
                EXPECT_EQ(maze.Grid(x, y) == CellOnPath, onPath) << x << "," << y;
            }
        for (std::size_t i = 0; i < example.PathDirections.size(); ++i)
            EXPECT_EQ(maze.Stack[i].DirIndex, example.PathDirections[i]) << "step " << i;
    }
}

TEST_P(MazeTest, SameDigitsGiveTheSameMazeWhateverTheGridHeldBefore) {
    const SizeCase& size = style().Sizes.back();
    Maze first = MakeMaze(size.Columns, size.Rows);
    const DigitCounter digits = DigitsFromValue(4711);
    rules().Generate(first.Grid, first.Stack, first.Size, digits);
    // The second maze is first generated from other digits and solved, so its grid holds foreign
    // passages and path marks and its stack old records. Generating again from 4711 must overwrite
    // whatever could show through.
    Maze second = MakeMaze(size.Columns, size.Rows);
    rules().Generate(second.Grid, second.Stack, second.Size, DigitsFromValue(815));
    rules().Solve(second.Stack, second.Grid);
    rules().Generate(second.Grid, second.Stack, second.Size, digits);
    EXPECT_EQ(first.Grid.Cells, second.Grid.Cells);
}

TEST_P(MazeTest, EveryMazeIsPerfectAndSolvesAlongItsOnePath) {
    for (auto [columns, rows] : style().PerfectSizes) {
        Maze maze = MakeMaze(columns, rows);
        const testing::RoomLayout layout = LayoutOf(style().Style, columns, rows);
        // The checks below walk the layout's rooms, so they mean nothing unless both sides agree
        // on how many there are.
        ASSERT_EQ(layout.Rooms.size(), static_cast<std::size_t>(maze.Size.NumRooms));
        std::set<std::vector<std::uint8_t>> distinct;
        // The stride spreads 101 counters over the eight-digit range, from 0 to 99998300.
        for (std::int32_t value = 0; value < 99999999; value += 999983) {
            SCOPED_TRACE(::testing::Message() << columns << "x" << rows << " counter " << value);
            rules().Generate(maze.Grid, maze.Stack, maze.Size, DigitsFromValue(value));
            ASSERT_TRUE(IsPerfectMaze(maze.Grid, layout));
            // Solve writes into maze.Grid, so the check of the solution needs this copy of the
            // maze as it was before.
            const MazeGrid generated = maze.Grid;
            // Gathers the different grids of the 101 counters: a maze of nine rooms or more must
            // give at least 11 of them, a smaller one at least 2.
            distinct.insert(generated.Cells);
            const MazeScore score = rules().Solve(maze.Stack, maze.Grid);
            ASSERT_TRUE(IsSolutionOf(maze.Grid, generated, layout, score));
        }
        // The counter really chooses the maze (the smallest sizes have only a few mazes).
        EXPECT_GT(distinct.size(), layout.Rooms.size() >= 9 ? 10u : 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, MazeTest, ::testing::Values(HexCase, SquareCase),
                         [](const ::testing::TestParamInfo<StyleCase>& info) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters, digits or underscores.
                             return info.param.Style == RoomStyle::Hex ? "Hex" : "Square";
                         });

}  // namespace
}  // namespace vexmere
