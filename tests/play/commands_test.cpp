// The commands New, Solve and Clear, the paint scheduling, the two timers and the shutdown steps.
#include "commands.h"
#include "drawing_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "keyboard.h"
#include "play_fixture.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

const char* Instructions(bool hexRooms) {
    return hexRooms ? "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze."
                    : "Use the arrow keys to solve the maze.";
}

std::size_t CountOps(const RecordingCanvas& canvas, CanvasOp::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(canvas.ops.begin(), canvas.ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

std::size_t CountLines(const RecordingCanvas& canvas, int shade) {
    const std::vector<Line> lines = DrawnLines(canvas);
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [shade](const Line& line) { return line.shade == shade; }));
}

using CommandsTest = EachStyle;

TEST_P(CommandsTest, SolveDrawsTheSolutionAtOnceWithoutARedraw) {
    for (int second = 0; second < 6; ++second) TickGameTimer(view);
    const int repaints = host.repaintRequests;
    const std::vector<Line> solution = ExpectedSolution(view, host.canvas, hex);

    ShowSolution(view, host);

    EXPECT_TRUE(view.SolutionDisplayed);
    EXPECT_EQ(host.status, "The maze has been solved.");
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(view.ElapsedSeconds, 0);
    EXPECT_EQ(DrawnLines(host.canvas), solution);
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Clear), 0u);
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Polygon), 0u);
    EXPECT_EQ(host.repaintRequests, repaints);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_EQ(view.DrawPhase, PhaseDone);

    // Keys are refused silently while the solution is shown.
    std::int16_t key = KeysOf(hex, FollowSolution(view, hex).directions.front()).key;
    const std::int16_t pressed = key;
    Form_KeyDown(view, host, key);
    EXPECT_EQ(key, pressed);
    EXPECT_EQ(view.UserX, StartRoom(hex).x);
    EXPECT_EQ(view.UserY, StartRoom(hex).y);
}

TEST_P(CommandsTest, SolveTwiceDrawsTheSamePathAgain) {
    ShowSolution(view, host);
    const std::vector<Line> first = DrawnLines(host.canvas);
    host.canvas.ops.clear();
    host.status.clear();
    for (int second = 0; second < 3; ++second) TickGameTimer(view);

    ShowSolution(view, host);

    EXPECT_EQ(DrawnLines(host.canvas), first);
    EXPECT_EQ(host.status, "The maze has been solved.");
    EXPECT_EQ(view.ElapsedSeconds, 0);
}

TEST_P(CommandsTest, ARedrawAfterSolveDrawsTheSolutionAgainWithAnEmptyStatusLine) {
    ShowSolution(view, host);
    host.canvas.ops.clear();
    Repaint();
    const std::vector<Line> lines = DrawnLines(host.canvas);
    const std::vector<Line> solution = ExpectedSolution(view, host.canvas, hex);
    ASSERT_GE(lines.size(), solution.size());
    // The solution is drawn last, over the track.
    const std::vector<Line> last(lines.end() - static_cast<std::ptrdiff_t>(solution.size()), lines.end());
    EXPECT_EQ(last, solution);
    EXPECT_EQ(host.status, "");
    EXPECT_TRUE(view.SolutionDisplayed);
}

TEST_P(CommandsTest, ClearAfterSolveHidesTheSolutionAndRestartsTiming) {
    const SolutionWalk walk = FollowSolution(view, hex);
    std::int16_t key = KeysOf(hex, walk.directions[0]).key;
    Form_KeyDown(view, host, key);
    ASSERT_EQ(view.UserX, walk.rooms[1].x);
    ShowSolution(view, host);
    for (int second = 0; second < 4; ++second) TickGameTimer(view);
    const int repaints = host.repaintRequests;

    ClearTracks(view, host);

    EXPECT_FALSE(view.SolutionDisplayed);
    EXPECT_FALSE(view.UserHasSolved);
    EXPECT_TRUE(host.gameTimerRunning);
    EXPECT_EQ(view.ElapsedSeconds, 0);
    EXPECT_TRUE(view.RedrawAll);
    EXPECT_EQ(view.DrawPhase, PhaseLayout);
    EXPECT_EQ(host.repaintRequests, repaints + 1);
    const Cell start = StartRoom(hex);
    EXPECT_EQ(view.UserX, start.x);
    EXPECT_EQ(view.UserY, start.y);
    EXPECT_NEAR(view.UserWorldX, RoomCentre(view, hex, start).x, 1e-9);
    EXPECT_NEAR(view.UserWorldY, RoomCentre(view, hex, start).y, 1e-9);
    for (std::int32_t y = 0; y <= view.MaxY; ++y)
        for (std::int32_t x = 0; x <= view.MaxX; ++x) {
            const std::uint8_t expected = x == start.x && y == start.y    ? TrackOnPath
                                          : view.Maze(x, y) == CellClosed ? TrackClosed
                                                                          : TrackOpen;
            ASSERT_EQ(view.Track(x, y), expected) << x << ", " << y;
        }

    host.canvas.ops.clear();
    Repaint();
    EXPECT_EQ(CountLines(host.canvas, ShadeSolution), 0u);
    EXPECT_EQ(host.status, Instructions(hex));
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

TEST_P(CommandsTest, NewDuringADrawingRestartsItFromPhaseZeroWithoutASecondCycle) {
    view.SolutionDisplayed = true;
    bool solutionShownAtLayout = true;
    bool armedByTheRepaint = true;
    int eventRunsInTheRepaint = -1;
    // What the window does in its layout step: a new seed, a rebuild, and a repaint delivered at once.
    host.onLayOut = [&] {
        solutionShownAtLayout = view.SolutionDisplayed;
        view.Resize = true;
        view.UserHasSolved = false;
        view.SolutionDisplayed = false;
        view.Seed = " 50123.75";
        view.RedrawAll = true;
        view.DrawPhase = PhaseLayout;
        host.RequestRepaint();
        const int runs = host.letEventsRunCalls;
        ScheduleDrawing(view, host);
        armedByTheRepaint = host.drawTimerArmed;
        eventRunsInTheRepaint = host.letEventsRunCalls - runs;
    };
    // New pressed while the walls are being drawn: the events that run inside a wall step.
    bool pressed = false;
    host.onLetEventsRun = [&] {
        if (pressed || view.DrawPhase != PhaseWalls) return;
        pressed = true;
        NewMaze(view, host);
    };
    const int elapsed = view.ElapsedSeconds = 9;
    ScheduleDrawing(view, host);
    int ticks = 0;
    while (!pressed && host.drawTimerArmed) {
        RunDrawingStep(view, host);
        ++ticks;
    }
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(solutionShownAtLayout);
    EXPECT_EQ(host.layOutCalls, 1);
    EXPECT_FALSE(armedByTheRepaint);
    EXPECT_EQ(eventRunsInTheRepaint, 0);
    EXPECT_TRUE(view.DrawPending);
    EXPECT_EQ(view.DrawPhase, PhaseLayout);
    ASSERT_TRUE(host.drawTimerArmed);

    host.canvas.ops.clear();
    EXPECT_EQ(RunTimer(view, host), cycleSteps);
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Clear), 1u);
    EXPECT_FALSE(view.Resize);
    EXPECT_FALSE(view.DrawPending);
    EXPECT_EQ(view.DrawPhase, PhaseDone);
    EXPECT_EQ(view.ElapsedSeconds, elapsed);
    EXPECT_EQ(host.status, Instructions(hex));
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

INSTANTIATE_TEST_SUITE_P(Styles, CommandsTest, ::testing::Bool(), HexOrSquare);

// ---- Paint scheduling

class ScheduleDrawingTest : public ::testing::Test {
protected:
    MazeView view;
    FakeHost host;
};

TEST_F(ScheduleDrawingTest, ArmsTheDrawingTimerAndLetsEventsRun) {
    view.DrawPhase = PhaseDone;
    ScheduleDrawing(view, host);
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_TRUE(view.RedrawAll);
    EXPECT_EQ(view.DrawPhase, PhaseLayout);
    EXPECT_TRUE(view.DrawPending);
    EXPECT_TRUE(host.drawTimerArmed);
    EXPECT_EQ(host.letEventsRunCalls, 1);
}

TEST_F(ScheduleDrawingTest, APendingCycleOnlyStartsOver) {
    view.DrawPending = true;
    view.DrawPhase = PhaseWalls;
    ScheduleDrawing(view, host);
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_TRUE(view.RedrawAll);
    EXPECT_EQ(view.DrawPhase, PhaseLayout);
    EXPECT_TRUE(view.DrawPending);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_EQ(host.letEventsRunCalls, 0);
}

TEST_F(ScheduleDrawingTest, APaintWhileEventsRunDoesNotScheduleAgain) {
    int paints = 0;
    host.onLetEventsRun = [&] {
        if (++paints < 3) ScheduleDrawing(view, host);
    };
    ScheduleDrawing(view, host);
    EXPECT_EQ(host.letEventsRunCalls, 1);
    EXPECT_TRUE(host.drawTimerArmed);
    EXPECT_TRUE(view.DrawPending);
}

TEST_F(ScheduleDrawingTest, AClosingWindowStartsNoDrawing) {
    view.DrawPhase = PhaseClosing;
    host.solveAndClearEnabled = true;
    ScheduleDrawing(view, host);
    EXPECT_EQ(view.DrawPhase, PhaseClosing);
    EXPECT_FALSE(view.DrawPending);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_EQ(host.letEventsRunCalls, 0);
}

// ---- Timers

struct DrawTickCase {
    const char* name;
    bool hexRooms;
};

class DrawTimerTest : public ::testing::TestWithParam<DrawTickCase> {};

TEST_P(DrawTimerTest, ATickThatBuildsAMazeBuildsOneOfTheChosenStyle) {
    MazeView view;
    FakeHost host;
    host.style = StyleOf(GetParam().hexRooms);
    view.Style = StyleOf(!GetParam().hexRooms);  // a new maze takes the chosen style, not the one of the maze held
    view.Seed = " 1000.5";
    view.Resize = true;
    view.RedrawAll = true;
    view.DrawPending = true;
    host.drawTimerArmed = true;

    RunDrawingStep(view, host);

    EXPECT_EQ(view.DrawPhase, PhaseShapes);
    EXPECT_TRUE(host.drawTimerArmed);
    if (GetParam().hexRooms) {
        EXPECT_EQ(view.NumColumns % 2, 1);
        EXPECT_EQ(view.MaxX, 4 * view.NumColumns + 2);
        EXPECT_EQ(view.MaxY, 4 * view.NumRows);
        EXPECT_EQ(view.NumRooms, view.NumColumns * view.NumRows - view.NumColumns / 2);
    } else {
        EXPECT_EQ(view.MaxX, 2 * view.NumColumns);
        EXPECT_EQ(view.MaxY, 2 * view.NumRows);
        EXPECT_EQ(view.NumRooms, view.NumColumns * view.NumRows);
    }
    EXPECT_EQ(view.Maze.MaxX, view.MaxX);
    EXPECT_EQ(view.Style, host.style);
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawTimerTest,
                         ::testing::Values(DrawTickCase{"Hex", true}, DrawTickCase{"Square", false}),
                         [](const ::testing::TestParamInfo<DrawTickCase>& info) { return info.param.name; });

TEST(DrawTimer, ATickAfterTheDrawingIsDoneSwitchesTheTimerOffAndDrawsNothing) {
    for (const std::uint8_t phase : {PhaseDone, PhaseClosing}) {
        MazeView view;
        FakeHost host;
        view.DrawPhase = phase;
        host.drawTimerArmed = true;
        RunDrawingStep(view, host);
        EXPECT_FALSE(host.drawTimerArmed);
        EXPECT_TRUE(host.canvas.ops.empty());
        EXPECT_EQ(view.DrawPhase, phase);
    }
}

TEST(GameTimer, EachTickCountsOneSecondUpTo32767) {
    struct Case {
        std::int16_t before, after;
    };
    for (const Case c : {Case{0, 1}, Case{41, 42}, Case{32766, 32767}, Case{32767, 32767}}) {
        MazeView view;
        view.ElapsedSeconds = c.before;
        TickGameTimer(view);
        EXPECT_EQ(view.ElapsedSeconds, c.after) << c.before;
    }
}

TEST(GameTimer, NineHoursOfPlayNeverTurnNegative) {
    MazeView view;
    for (int second = 0; second < 40000; ++second) TickGameTimer(view);
    EXPECT_EQ(view.ElapsedSeconds, 32767);
}

// ---- New, Clear and shutdown

TEST(NewMaze, ClearsTheSolutionBeforeTheLayoutAndKeepsTheTimeRunning) {
    MazeView view;
    FakeHost host;
    view.SolutionDisplayed = true;
    view.ElapsedSeconds = 75;
    bool shownDuringLayout = true;
    host.onLayOut = [&] { shownDuringLayout = view.SolutionDisplayed; };
    NewMaze(view, host);
    EXPECT_EQ(host.layOutCalls, 1);
    EXPECT_FALSE(shownDuringLayout);
    EXPECT_EQ(view.ElapsedSeconds, 75);
}

TEST(ClearTracks, TheSquareStartDependsOnTheWallThickness) {
    struct Case {
        double wall, start;
    };
    for (const Case c : {Case{0.25, 0.625}, Case{0.5, 0.75}, Case{0.1, 0.55}}) {
        MazeView view;
        FakeHost host;
        host.style = RoomStyle::Square;
        view.RelativeWidthOfWall = c.wall;
        view.MaxX = view.MaxY = 4;
        view.Maze = MazeGrid(4, 4);
        view.Track = TrackGrid(4, 4);
        view.UserX = view.UserY = 3;
        ClearTracks(view, host);
        EXPECT_EQ(view.UserX, 1);
        EXPECT_EQ(view.UserY, 1);
        EXPECT_DOUBLE_EQ(view.UserWorldX, c.start);
        EXPECT_DOUBLE_EQ(view.UserWorldY, c.start);
        EXPECT_EQ(view.Track(1, 1), TrackOnPath);
    }
}

TEST(Shutdown, StopDrawingEndsTheCycleForGood) {
    MazeView view;
    FakeHost host;
    view.DrawPhase = PhaseWalls;
    view.DrawPending = true;
    host.drawTimerArmed = true;
    StopDrawing(view, host);
    EXPECT_EQ(view.DrawPhase, PhaseClosing);
    EXPECT_FALSE(host.drawTimerArmed);
    // A late repaint or a tick already queued draws nothing and arms nothing.
    ScheduleDrawing(view, host);
    RunDrawingStep(view, host);
    EXPECT_EQ(view.DrawPhase, PhaseClosing);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_TRUE(host.canvas.ops.empty());
}

class ReleaseTest : public LaidOutMaze {};

TEST_F(ReleaseTest, ReleaseMazeArraysFreesTheGridsAndTheStack) {
    LayOut(true);
    ASSERT_FALSE(view.Maze.Cells.empty());
    ASSERT_FALSE(view.RoomStack.empty());
    StopDrawing(view, host);
    ReleaseMazeArrays(view);
    EXPECT_EQ(view.Maze.Cells.capacity(), 0u);
    EXPECT_EQ(view.Track.Cells.capacity(), 0u);
    EXPECT_EQ(view.RoomStack.capacity(), 0u);
}

}  // namespace
}  // namespace vexmere::testing
