// The plan of a maze against its grid: every standing wall once and no other, each as the side of its room, the
// solution through the marked rooms, the arrows at the openings and the footer's code.
#include "maze_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "plan_check.h"

namespace vexmere {
namespace {

using testing::Cell;
using testing::PlannedMaze;
using testing::PlanPointOf;

struct SizeCase {
    std::int32_t Columns, Rows;
};

// Each style needs an entry here, as the fixture looks it up with at(), which throws on a missing
// key. The hexagonal sizes all have an odd number of columns; the square ones mix odd and even.
const std::map<RoomStyle, std::vector<SizeCase>> Sizes{
    {RoomStyle::Hex, {{3, 2}, {9, 4}, {15, 9}, {51, 23}}},
    {RoomStyle::Square, {{2, 2}, {15, 9}, {3, 17}, {40, 25}}},
};
// The footer pads the counter to eight digits, so 0 and 99999999 are the ends of what fits.
constexpr std::int32_t Counters[] = {0, 1234, 99999999};

// Slack for coordinates built from sqrt(3) and halves, which come out equal only up to rounding.
constexpr double Near = 1e-9;

double Distance(WorldPoint a, WorldPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
WorldPoint Middle(const PlanSegment& s) { return {(s.From.x + s.To.x) / 2, (s.From.y + s.To.y) / 2}; }

// A point as a key that tolerates rounding.
std::tuple<long, long> Key(WorldPoint p) { return {std::lround(p.x * 1e6), std::lround(p.y * 1e6)}; }

// A hexagon of side 1 has its corners 1 from its centre; a unit square sqrt(1/2).
double CornerDistance(RoomStyle style) { return style == RoomStyle::Hex ? 1.0 : std::sqrt(0.5); }

class MazePlanTest : public ::testing::TestWithParam<RoomStyle> {
protected:
    // Every size and counter of the style.
    template <typename Check>
    void ForEachMaze(Check check) {
        for (const SizeCase& size : Sizes.at(GetParam()))
            for (std::int32_t counter : Counters) {
                // The trace adds the size and counter to each failure reported inside check, which
                // could not otherwise be told apart among the mazes.
                SCOPED_TRACE(::testing::Message() << size.Columns << "x" << size.Rows << " counter " << counter);
                // An ASSERT that fails inside check returns from that call only, so the remaining
                // sizes and counters are still tested.
                check(testing::BuildMaze(GetParam(), size.Columns, size.Rows, counter));
            }
    }
};

// Matches walls by their middle points: the grid's standing walls go into a map, and each planned
// segment must find its own entry there. Equal counts, no unknown middle and no repeat together
// prove that no standing wall was left out.
TEST_P(MazePlanTest, WallsAreTheGridsStandingWallsEachASideOfItsRoom) {
    ForEachMaze([](const PlannedMaze& maze) {
        const MazePlan plan = PlanMaze(maze.Grid, maze.Style, maze.Counter, false);
        std::map<std::tuple<long, long>, testing::PlanWall> expected;
        // A key already present is kept and not added again, so the map's size counts distinct
        // wall positions.
        for (const testing::PlanWall& wall : testing::WallsOf(maze, true))
            expected.emplace(Key(PlanPointOf(maze.Style, wall.Wall)), wall);
        ASSERT_EQ(plan.Walls.size(), expected.size());
        std::map<std::tuple<long, long>, int> drawn;
        for (const PlanSegment& segment : plan.Walls) {
            const auto found = expected.find(Key(Middle(segment)));
            ASSERT_NE(found, expected.end()) << "a wall at " << Middle(segment).x << ", " << Middle(segment).y;
            EXPECT_EQ(++drawn[found->first], 1) << "drawn twice";
            // The matching middle alone would accept a segment turned the wrong way. A length of 1
            // with both ends at the corner distance from the room's centre makes it a side of that
            // room.
            const WorldPoint centre = PlanPointOf(maze.Style, found->second.Room);
            EXPECT_NEAR(Distance(segment.From, segment.To), 1.0, Near);
            EXPECT_NEAR(Distance(segment.From, centre), CornerDistance(maze.Style), Near);
            EXPECT_NEAR(Distance(segment.To, centre), CornerDistance(maze.Style), Near);
            EXPECT_GE(std::min(segment.From.x, segment.To.x), -Near);
            EXPECT_LE(std::max(segment.From.x, segment.To.x), plan.RoomsWidth + Near);
            EXPECT_GE(std::min(segment.From.y, segment.To.y), -Near);
            EXPECT_LE(std::max(segment.From.y, segment.To.y), plan.RoomsHeight + Near);
        }
    });
}

// The rooms reach the plan's edges: hexagons 3/2 per column and 2 more across, sqrt3 per row; squares 1 each way.
TEST(MazePlan, RoomsFillTheirWidthAndHeight) {
    // Width and Height are worked out by hand. The first hexagon spans 2 and each further column
    // adds 3/2, so 3 columns give 2 + 2 * 1.5 = 5 and 15 give 2 + 14 * 1.5 = 23.
    struct Case {
        RoomStyle Style;
        std::int32_t Columns, Rows;
        double Width, Height;
    };
    for (const Case& c :
         {Case{RoomStyle::Hex, 3, 2, 5.0, 2 * std::sqrt(3.0)}, Case{RoomStyle::Hex, 15, 9, 23.0, 9 * std::sqrt(3.0)},
          Case{RoomStyle::Square, 2, 2, 2.0, 2.0}, Case{RoomStyle::Square, 15, 9, 15.0, 9.0}}) {
        const PlannedMaze maze = testing::BuildMaze(c.Style, c.Columns, c.Rows, 1234);
        const MazePlan plan = PlanMaze(maze.Grid, maze.Style, maze.Counter, false);
        EXPECT_NEAR(plan.RoomsWidth, c.Width, Near);
        EXPECT_NEAR(plan.RoomsHeight, c.Height, Near);
        // Each extreme starts at the opposite edge, so the walls themselves must carry it to its
        // place; a plan without walls fails.
        double left = c.Width, right = 0, top = c.Height, bottom = 0;
        for (const PlanSegment& s : plan.Walls) {
            left = std::min({left, s.From.x, s.To.x});
            right = std::max({right, s.From.x, s.To.x});
            top = std::min({top, s.From.y, s.To.y});
            bottom = std::max({bottom, s.From.y, s.To.y});
        }
        EXPECT_NEAR(left, 0.0, Near);
        EXPECT_NEAR(right, c.Width, Near);
        EXPECT_NEAR(top, 0.0, Near);
        EXPECT_NEAR(bottom, c.Height, Near);
    }
}

// Checks the two ends of the path first, then that the points between them are the marked rooms,
// each visited once and each a neighbour of the one before.
TEST_P(MazePlanTest, SolutionRunsFromTheEntranceThroughTheMarkedRoomsToTheExit) {
    ForEachMaze([](const PlannedMaze& maze) {
        EXPECT_TRUE(PlanMaze(maze.Grid, maze.Style, maze.Counter, false).Solution.empty());
        const std::vector<WorldPoint> path = PlanMaze(maze.Grid, maze.Style, maze.Counter, true).Solution;
        // The path holds one point per room plus the two openings, so a solution of 10 rooms has
        // 12 points.
        ASSERT_EQ(path.size(), static_cast<std::size_t>(maze.Score.PathLength) + 2);
        EXPECT_EQ(Key(path.front()), Key(PlanPointOf(maze.Style, maze.Layout.Entrance)));
        EXPECT_EQ(Key(path.back()), Key(PlanPointOf(maze.Style, maze.Layout.Exit)));
        EXPECT_EQ(Key(path[1]), Key(PlanPointOf(maze.Style, maze.Layout.Start)));
        EXPECT_EQ(Key(path[path.size() - 2]), Key(PlanPointOf(maze.Style, maze.Layout.Last)));
        std::map<std::tuple<long, long>, int> visits;
        for (const Cell& room : testing::PathRooms(maze)) visits[Key(PlanPointOf(maze.Style, room))] = 0;
        // With as many marked rooms as inner points, visiting none twice means that none is
        // missed.
        ASSERT_EQ(visits.size(), path.size() - 2);
        // Neighbouring centres lie two half-heights apart: 2 * sqrt(3)/2 for hexagons of side 1,
        // and 1 for unit squares.
        const double roomPitch = maze.Style == RoomStyle::Hex ? std::sqrt(3.0) : 1.0;
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const auto found = visits.find(Key(path[i]));
            ASSERT_NE(found, visits.end()) << "point " << i << " is no marked room's centre";
            EXPECT_EQ(++found->second, 1) << "room visited twice";
            // Point 0 is the entrance and not a room's centre, so the pitch holds only from the
            // second room on.
            if (i > 1) {
                EXPECT_NEAR(Distance(path[i - 1], path[i]), roomPitch, Near) << "not a neighbour at " << i;
            }
        }
    });
}

// Since y grows downwards, an arrow pointing down has its tip, Head[0], at the largest y. Head[1]
// and Head[2] are the base corners, level with the shaft's lower end.
TEST_P(MazePlanTest, ArrowsPointDownIntoTheEntranceAndOutOfTheExitWithinTheBounds) {
    ForEachMaze([](const PlannedMaze& maze) {
        const MazePlan plan = PlanMaze(maze.Grid, maze.Style, maze.Counter, false);
        const WorldPoint entrance = PlanPointOf(maze.Style, maze.Layout.Entrance);
        const WorldPoint exit = PlanPointOf(maze.Style, maze.Layout.Exit);
        for (const auto& [arrow, x] : {std::pair{plan.Entrance, entrance.x}, std::pair{plan.Exit, exit.x}}) {
            EXPECT_NEAR(arrow.Shaft.From.x, x, Near);
            EXPECT_NEAR(arrow.Shaft.To.x, x, Near);
            EXPECT_NEAR(arrow.Head[0].x, x, Near);
            EXPECT_LT(arrow.Shaft.From.y, arrow.Shaft.To.y);
            EXPECT_LT(arrow.Shaft.To.y, arrow.Head[0].y) << "the tip is below the shaft";
            EXPECT_NEAR(arrow.Head[1].y, arrow.Shaft.To.y, Near);
            EXPECT_NEAR(arrow.Head[2].y, arrow.Shaft.To.y, Near);
            // The base corners lie evenly about the shaft: at x 4, corners at 3.8 and 4.2 add up
            // to 8.
            EXPECT_NEAR(arrow.Head[1].x + arrow.Head[2].x, 2 * x, Near);
            // The shaft's start and the tip are the arrow's highest and lowest points by the
            // checks above, so the rest lies between them.
            for (const WorldPoint& p : {arrow.Shaft.From, arrow.Head[0]}) {
                EXPECT_GE(p.y, plan.Bounds.Top - Near);
                EXPECT_LE(p.y, plan.Bounds.Bottom + Near);
            }
        }
        EXPECT_LT(plan.Entrance.Head[0].y, 0.0) << "the entrance arrow stops above the maze";
        EXPECT_GT(plan.Exit.Shaft.From.y, plan.RoomsHeight) << "the exit arrow starts below it";
        EXPECT_NEAR(plan.Bounds.Left, 0.0, Near);
        EXPECT_NEAR(plan.Bounds.Right, plan.RoomsWidth, Near);
        // The bounds end exactly at the arrows, with no margin, while the rooms alone set the
        // width.
        EXPECT_NEAR(plan.Bounds.Top, plan.Entrance.Shaft.From.y, Near);
        EXPECT_NEAR(plan.Bounds.Bottom, plan.Exit.Head[0].y, Near);
    });
}

// The TEST_P bodies above run only through this line, once per listed style.
INSTANTIATE_TEST_SUITE_P(BothStyles, MazePlanTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

// The code is the style's letter, columns x rows, and the counter padded with zeros to eight
// digits, so 1234 becomes 00001234.
TEST(MazePlan, FooterNamesTheMazeByItsCodeAndCountsItsRooms) {
    struct Case {
        RoomStyle Style;
        std::int32_t Columns, Rows, Counter;
        const char* Code;
        std::int32_t Rooms;
    };
    // Square rooms are columns times rows, 15 * 9 = 135. With hexagons every second column has one
    // room fewer: 9 * 4 - 4 = 32, and 51 * 23 - 25 = 1148.
    for (const Case& c : {Case{RoomStyle::Square, 15, 9, 1234, "S15x9-00001234", 135},
                          Case{RoomStyle::Hex, 9, 4, 36470322, "H9x4-36470322", 32},
                          Case{RoomStyle::Hex, 51, 23, 0, "H51x23-00000000", 1148}}) {
        const testing::PlannedMaze maze = testing::BuildMaze(c.Style, c.Columns, c.Rows, c.Counter);
        const MazePlan plan = PlanMaze(maze.Grid, c.Style, maze.Counter, false);
        EXPECT_EQ(plan.Code, c.Code);
        EXPECT_EQ(plan.Columns, c.Columns);
        EXPECT_EQ(plan.Rows, c.Rows);
        EXPECT_EQ(plan.Rooms, c.Rooms);
    }
}

}  // namespace
}  // namespace vexmere
