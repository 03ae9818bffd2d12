// Opening a maze by its code: which codes the window can draw, and the maze and play a code gives.
#include "maze_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "commands.h"
#include "honest_play.h"
#include "keyboard.h"
#include "layout.h"
#include "play_fixture.h"
#include "room_scene.h"
#include "shades.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// The grid a counter gives at a style and size, as the maze core generates and solves it.
MazeGrid GridOf(const MazeCode& code) {
    const MazeRules& rules = MazeRulesOf(code.Style);
    const MazeSize size = rules.SizeOf(code.Columns, code.Rows);
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    rules.Generate(maze, stack, size, code.Counter);
    rules.Solve(stack, maze);
    return maze;
}

// The smallest box around every polygon drawn.
struct Extent {
    std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
};

Extent ExtentOfPolygons(const RecordingCanvas& canvas) {
    Extent extent;
    for (const CanvasOp& op : canvas.ops)
        for (const ScreenPoint& point : op.kind == CanvasOp::Polygon ? op.points : std::vector<ScreenPoint>()) {
            extent.left = std::min(extent.left, point.x);
            extent.right = std::max(extent.right, point.x);
            extent.top = std::min(extent.top, point.y);
            extent.bottom = std::max(extent.bottom, point.y);
        }
    return extent;
}

class MazeCodesTest : public EachStyle {
protected:
    void Open(const MazeCode& code) {
        host.canvas.ops.clear();
        OpenMazeCode(view, host.Host(), code);
        Repaint();
    }
    bool HexHeld() const { return view.Built.Style == RoomStyle::Hex; }
};

TEST_P(MazeCodesTest, ACodeBuildsTheMazeOfItsCountsAndCounterAtItsOwnSize) {
    struct Case {
        MazeCode code;
        bool wide;  // wide enough for the walls' height to matter little: the model spans most of the picture
    };
    for (const auto& [code, wide] : {Case{{RoomStyle::Hex, 3, 2, DigitsFromValue(0)}, false},
                                     Case{{RoomStyle::Hex, 51, 23, DigitsFromValue(36470322)}, true},
                                     Case{{RoomStyle::Square, 2, 2, DigitsFromValue(99999999)}, false},
                                     Case{{RoomStyle::Square, 15, 9, DigitsFromValue(1234)}, true}}) {
        SCOPED_TRACE(FormatMazeCode(code));
        ASSERT_EQ(Press(KeysOf(HexHeld(), FollowSolution(view, HexHeld()).directions.front()).key), 0);
        host.timeOfDay += 10;  // a seed the search never gets to use
        Open(code);
        ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
        EXPECT_EQ(view.Built.Style, code.Style) << "the code's style, whichever the window has chosen";
        EXPECT_EQ(view.Built.NumColumns, code.Columns);
        EXPECT_EQ(view.Built.NumRows, code.Rows);
        EXPECT_EQ(view.Built.Maze.Cells, GridOf(code).Cells);
        EXPECT_EQ(view.Built.LastSearch.Counter, code.Counter);
        EXPECT_EQ(view.Built.LastSearch.Candidates, 1) << "no search";
        EXPECT_EQ(view.Built.Code(), code);
        EXPECT_FALSE(view.Next.CodeToBuild);
        // Played as a new maze: the track reset, the user at the start, the instructions shown, the clock on.
        EXPECT_EQ(User(), (Cell{MazeRulesOf(code.Style).StartRoom.x, MazeRulesOf(code.Style).StartRoom.y}));
        EXPECT_TRUE(TrackIsConsistent(view, code.Style == RoomStyle::Hex));
        EXPECT_FALSE(view.Play.UserHasSolved());
        EXPECT_EQ(host.status, Text(SceneRulesOf(code.Style).Instructions));
        EXPECT_TRUE(host.gameTimerRunning);
        EXPECT_TRUE(view.Play.HonestClock.Running());
        // Fitted to the picture, whatever its counts: the model lies in the picture, and a wide one spans most of it.
        const Extent drawn = ExtentOfPolygons(host.canvas);
        EXPECT_GE(drawn.left, 0);
        EXPECT_GE(drawn.top, 0);
        EXPECT_LE(drawn.right, host.canvas.PixelWidth());
        EXPECT_LE(drawn.bottom, host.canvas.PixelHeight());
        EXPECT_GT(drawn.bottom - drawn.top, host.canvas.PixelHeight() / 2);
        if (wide) {
            EXPECT_GT(drawn.right - drawn.left, host.canvas.PixelWidth() * 3 / 4);
        }
    }
}

TEST_P(MazeCodesTest, TheCodeOfASearchedMazeBuildsItAgainInAnotherPicture) {
    FakeHost searching;
    searching.clockStep = 0.002f;
    searching.limits.BudgetSeconds = 0.05;
    MazeView searched;
    searched.Params.Style = StyleOf(hex);
    DrawNewMaze(searched, searching);
    ASSERT_GT(searched.Built.LastSearch.Candidates, 1);

    host.SetPictureSize(640, 400);
    view.Params.Style = StyleOf(!hex);
    Open(searched.Built.Code());

    EXPECT_EQ(view.Built.Maze.Cells, searched.Built.Maze.Cells);
    EXPECT_EQ(view.Built.Code(), searched.Built.Code());
}

TEST_P(MazeCodesTest, NewAndResizesAfterwardsBuildMazesSizedToTheWindowAgain) {
    const MazeView windowSized = view;
    const MazeCode small{StyleOf(hex), 3, 2, DigitsFromValue(5)};
    Open(small);
    ASSERT_EQ(view.Built.NumColumns, 3);

    NewMaze(view);
    LayOutGame(view, host.Host(), WindowFit::Usable);
    Repaint();
    EXPECT_EQ(view.Built.NumColumns, windowSized.Built.NumColumns);
    EXPECT_EQ(view.Built.NumRows, windowSized.Built.NumRows);

    // A layout before the code's maze is built wins too.
    OpenMazeCode(view, host.Host(), small);
    LayOutGame(view, host.Host(), WindowFit::Usable);
    Repaint();
    EXPECT_EQ(view.Built.NumColumns, windowSized.Built.NumColumns);
    EXPECT_FALSE(view.Next.CodeToBuild);
}

TEST_P(MazeCodesTest, OpeningACodeEndsAPauseAndGivesANewHonestTime) {
    host.steadySeconds += 50;
    TogglePause(view, host.Host());
    Open({StyleOf(hex), 5, 3, DigitsFromValue(77)});
    EXPECT_FALSE(view.Play.Paused());
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    host.steadySeconds += 6;
    WalkOut();
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 6);
    EXPECT_EQ(FormatMazeCode(host.bestTimes[0].code), hex ? "H5x3-00000077" : "S5x3-00000077");
}

INSTANTIATE_TEST_SUITE_P(Styles, MazeCodesTest, ::testing::Bool(), HexOrSquare);

TEST(CheckMazeCode, RefusesWhatTheWindowCannotDrawAndSaysWhy) {
    // The worked-example picture, 5700 x 3480 twips, at the shortest wall (0.20 inch = 288 twips) and walls a
    // quarter of a wall length thick: square rooms Int(5700 / 288 - 0.25) = 19 across and Int(19 x 3465 / 5700) =
    // 11 down; hexagonal ones Int((5700 / 288 - 2 - 0.25 / sqrt3) x 2 / 3 + 1) = 12, made odd, 11 across and
    // Int((3465 / 5700 x (0.25 / sqrt3 + 10 x 1.5 + 2) - 0.25) / sqrt3) = 5 down.
    MazeParameters params;
    struct Case {
        const char* text;
        double wallHeight;
        CodeProblem problem;
        CodeFault fault;
        std::int32_t mostColumns, mostRows;
    };
    const Case cases[] = {
        {"S15x9-00001234", 2.0, CodeProblem::None, CodeFault::None, 0, 0},
        {"S19x11-00000001", 2.0, CodeProblem::None, CodeFault::None, 0, 0},
        {"S20x2-00000001", 2.0, CodeProblem::TooManyRooms, CodeFault::None, 19, 11},
        {"S2x12-00000001", 2.0, CodeProblem::TooManyRooms, CodeFault::None, 19, 11},
        {"H11x5-00000001", 2.0, CodeProblem::None, CodeFault::None, 0, 0},
        {"H13x2-00000001", 2.0, CodeProblem::TooManyRooms, CodeFault::None, 11, 5},
        {"H3x6-00000001", 2.0, CodeProblem::TooManyRooms, CodeFault::None, 11, 5},
        {"H8191x8191-00000000", 2.0, CodeProblem::TooManyRooms, CodeFault::None, 11, 5},
        {"", 2.0, CodeProblem::NoCode, CodeFault::Form, 0, 0},
        {"S15x9-123", 2.0, CodeProblem::NoCode, CodeFault::Form, 0, 0},
        {"s15x9-00001234", 2.0, CodeProblem::NoCode, CodeFault::Form, 0, 0},
        {"H4x9-00001234", 2.0, CodeProblem::NoCode, CodeFault::HexCounts, 0, 0},
        {"S1x9-00001234", 2.0, CodeProblem::NoCode, CodeFault::SquareCounts, 0, 0},
        {"S16384x2-00000000", 2.0, CodeProblem::NoCode, CodeFault::SquareCounts, 0, 0},
        {"S2x2-00000000", 2.0, CodeProblem::None, CodeFault::None, 0, 0},
        {"S2x2-00000000", 2.25, CodeProblem::TooNarrow, CodeFault::None, 0, 0},
        {"S2x2-00000000", 4.0, CodeProblem::TooNarrow, CodeFault::None, 0, 0},
        {"H3x2-00000000", 4.0, CodeProblem::None, CodeFault::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at wall height " + std::to_string(c.wallHeight));
        params.RelativeHeightOfWall = c.wallHeight;
        const CodeCheck check = CheckMazeCode(c.text, params, WorkedExampleTwips);
        EXPECT_EQ(check.Code.has_value(), c.problem == CodeProblem::None);
        EXPECT_EQ(check.Problem, c.problem);
        EXPECT_EQ(check.Fault, c.fault);
        EXPECT_EQ(check.Text, c.text);
        if (check.Problem == CodeProblem::TooManyRooms) {
            EXPECT_EQ(check.MostColumns, c.mostColumns);
            EXPECT_EQ(check.MostRows, c.mostRows);
        }
        if (check.Problem == CodeProblem::TooNarrow) {
            EXPECT_EQ(check.WallHeight, c.wallHeight);
        }
        if (check.Code) {
            EXPECT_EQ(FormatMazeCode(*check.Code), c.text);
        }
    }
}

// The window's own mazes are never refused: at every wall length the parameters allow, the maze the layout gives
// the picture passes.
TEST(CheckMazeCode, TheWindowsOwnMazesPassAtEveryWallLength) {
    MazeParameters params;
    for (const RoomStyle style : BothStyles)
        for (int length = 20; length <= 50; ++length) {
            SCOPED_TRACE(std::string(1, StyleLetter(style)) + " at " + std::to_string(length));
            const RoomCounts counts =
                SceneRulesOf(style).RoomCountsFor(WorkedExampleTwips, length / 100.0, params.RelativeWidthOfWall);
            const auto code = [&](std::int64_t columns, std::int64_t rows) {
                return std::string(1, StyleLetter(style)) + std::to_string(columns) + "x" + std::to_string(rows) +
                       "-00000001";
            };
            EXPECT_TRUE(CheckMazeCode(code(counts.Columns, counts.Rows), params, WorkedExampleTwips).Code);
        }
}

}  // namespace
}  // namespace vexmere::testing
