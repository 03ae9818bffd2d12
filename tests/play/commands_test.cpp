// The commands New, Solve and Clear, the paint scheduling, the two timers and the shutdown steps.
#include "commands.h"
#include "drawing_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "keyboard.h"
#include "layout.h"
#include "play_fixture.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// The status line expected once a drawing has run to its end, which differs between the two
// styles.
GameText Instructions(bool hexRooms) { return Text(hexRooms ? TextId::HexInstructions : TextId::SquareInstructions); }

std::size_t CountOps(const RecordingCanvas& canvas, CanvasOp::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(canvas.ops.begin(), canvas.ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

// Counts by shade in what DrawnLines reads from the recorded operations, so a test can tell
// solution lines from the others.
std::size_t CountLines(const RecordingCanvas& canvas, int shade) {
    const std::vector<Line> lines = DrawnLines(canvas);
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [shade](const Line& line) { return line.shade == shade; }));
}

using CommandsTest = EachStyle;

TEST_P(CommandsTest, SolveDrawsTheSolutionAtOnceWithoutARedraw) {
    // Six seconds on the clock, so that the zero checked below can only come from ShowSolution.
    for (int second = 0; second < 6; ++second) TickGameTimer(view.Timer);
    const int repaints = host.repaintRequests;
    // Worked out before the command runs, while the canvas has not yet recorded its lines.
    const std::vector<Line> solution = ExpectedSolution(view, host.canvas, hex);

    ShowSolution(view, host.Host());

    EXPECT_TRUE(view.Play.SolutionDisplayed());
    EXPECT_EQ(host.status, Text(TextId::Solved));
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
    EXPECT_EQ(DrawnLines(host.canvas), solution);
    // No clearing and no polygons: the solution goes on top of the maze already on the canvas, and
    // no repaint or draw timer is asked for.
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Clear), 0u);
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Polygon), 0u);
    EXPECT_EQ(host.repaintRequests, repaints);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);

    // Keys are refused silently while the solution is shown.
    std::int16_t key = KeysOf(hex, FollowSolution(view, hex).directions.front()).key;
    // The key is the first step of the solution, a move the maze allows, so only the shown
    // solution can be the reason for refusing it. The copy shows whether the handler changed the
    // key.
    const std::int16_t pressed = key;
    Form_KeyDown(view, host.Host(), key);
    EXPECT_EQ(key, pressed);
    EXPECT_EQ(view.Play.UserX, StartRoom(hex).x);
    EXPECT_EQ(view.Play.UserY, StartRoom(hex).y);
}

TEST_P(CommandsTest, SolveTwiceDrawsTheSamePathAgain) {
    ShowSolution(view, host.Host());
    const std::vector<Line> first = DrawnLines(host.canvas);
    // The recorded lines and the status are wiped, so what is checked below must come from the
    // second call.
    host.canvas.ops.clear();
    host.status = Text(TextId::Empty);
    // TickGameTimer is called directly and counts even though the first ShowSolution stopped the
    // host's timer; the second call has three seconds to reset.
    for (int second = 0; second < 3; ++second) TickGameTimer(view.Timer);

    ShowSolution(view, host.Host());

    EXPECT_EQ(DrawnLines(host.canvas), first);
    EXPECT_EQ(host.status, Text(TextId::Solved));
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
}

TEST_P(CommandsTest, ARedrawAfterSolveDrawsTheSolutionAgainWithAnEmptyStatusLine) {
    ShowSolution(view, host.Host());
    host.canvas.ops.clear();
    Repaint();
    const std::vector<Line> lines = DrawnLines(host.canvas);
    const std::vector<Line> solution = ExpectedSolution(view, host.canvas, hex);
    // Stops the test here if too few lines were drawn; otherwise the iterator below would point
    // before the start of the list.
    ASSERT_GE(lines.size(), solution.size());
    // The solution is drawn last, over the track.
    const std::vector<Line> last(lines.end() - static_cast<std::ptrdiff_t>(solution.size()), lines.end());
    EXPECT_EQ(last, solution);
    EXPECT_EQ(host.status, Text(TextId::Empty));
    EXPECT_TRUE(view.Play.SolutionDisplayed());
}

TEST_P(CommandsTest, ClearAfterSolveHidesTheSolutionAndRestartsTiming) {
    const SolutionWalk walk = FollowSolution(view, hex);
    // One step along the solution first, so that Clear has a moved player and a marked track to
    // undo as well as the solution.
    std::int16_t key = KeysOf(hex, walk.directions[0]).key;
    Form_KeyDown(view, host.Host(), key);
    ASSERT_EQ(view.Play.UserX, walk.rooms[1].x);
    ShowSolution(view, host.Host());
    for (int second = 0; second < 4; ++second) TickGameTimer(view.Timer);
    const int repaints = host.repaintRequests;

    // Clear draws nothing itself: it asks for one repaint and sets the cursor back to the layout
    // phase with RedrawAll, and the drawing follows from there.
    ClearTracks(view, host, host, host);

    EXPECT_FALSE(view.Play.SolutionDisplayed());
    EXPECT_FALSE(view.Play.UserHasSolved());
    EXPECT_TRUE(host.gameTimerRunning);
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
    EXPECT_TRUE(view.Cursor.RedrawAll);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    EXPECT_EQ(host.repaintRequests, repaints + 1);
    const Cell start = StartRoom(hex);
    EXPECT_EQ(view.Play.UserX, start.x);
    EXPECT_EQ(view.Play.UserY, start.y);
    EXPECT_NEAR(view.Play.UserWorldX, RoomCentre(view, hex, start).x, 1e-9);
    EXPECT_NEAR(view.Play.UserWorldY, RoomCentre(view, hex, start).y, 1e-9);
    // Both bounds are inclusive, so the outer walls are checked too.
    for (std::int32_t y = 0; y <= view.Built.MaxY(); ++y)
        for (std::int32_t x = 0; x <= view.Built.MaxX(); ++x) {
            // The start room alone is on the path; each other cell goes back to closed or open as
            // the maze grid has it, with no trace of the earlier step.
            const std::uint8_t expected = x == start.x && y == start.y          ? TrackOnPath
                                          : view.Built.Maze(x, y) == CellClosed ? TrackClosed
                                                                                : TrackOpen;
            ASSERT_EQ(view.Play.Track(x, y), expected) << x << ", " << y;
        }

    host.canvas.ops.clear();
    Repaint();
    EXPECT_EQ(CountLines(host.canvas, ShadeSolution), 0u);
    EXPECT_EQ(host.status, Instructions(hex));
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

// Presses New from inside a wall step, the moment when two drawing cycles could overlap, and
// checks that the one pending cycle starts over and runs once to its end.
TEST_P(CommandsTest, NewDuringADrawingRestartsItFromPhaseZeroWithoutASecondCycle) {
    // With the solution shown, the test can see that New hides it before the layout runs.
    view.Play.ShowSolution();
    // These three start with values that fail the checks below, so they pass only if pressNew has
    // really set them.
    bool solutionShownAtLayout = true;
    bool armedByTheRepaint = true;
    int eventRunsInTheRepaint = -1;
    // What the window does for New: the game's New, then its layout step (a new seed, a rebuild asked for, a
    // repaint asked for), and the repaint delivered at once.
    const auto pressNew = [&] {
        NewMaze(view);
        solutionShownAtLayout = view.Play.SolutionDisplayed();
        host.timeOfDay = 50123.75f;
        LayOutGame(view, host.Host(), WindowFit::Usable);
        // The first ScheduleDrawing has already let events run, so only the difference across this
        // repaint counts.
        const int runs = host.letEventsRunCalls;
        ScheduleDrawing(view, host, host);
        armedByTheRepaint = host.drawTimerArmed;
        eventRunsInTheRepaint = host.letEventsRunCalls - runs;
    };
    // New pressed while the walls are being drawn: the events that run inside a wall step.
    bool pressed = false;
    // pressed is set before pressNew runs, so events let run inside it cannot press New a second
    // time.
    host.onLetEventsRun = [&] {
        if (pressed || view.Cursor.DrawPhase != PhaseWalls) return;
        pressed = true;
        pressNew();
    };
    // Sets the clock and the expected value together; neither New nor the drawing may change the
    // nine seconds.
    const int elapsed = view.Timer.ElapsedSeconds = 9;
    ScheduleDrawing(view, host, host);
    int ticks = 0;
    // Also stops when a step leaves the timer off, so a drawing that never lets events run in its
    // wall phase fails the assertion below instead of looping forever.
    while (!pressed && host.drawTimerArmed) {
        RunDrawingStep(view, host.Host());
        ++ticks;
    }
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(solutionShownAtLayout);
    // The repaint finds a cycle pending and leaves the timer alone. The interrupted wall step arms
    // it when it goes on, which is why it is armed further down.
    EXPECT_FALSE(armedByTheRepaint);
    EXPECT_EQ(eventRunsInTheRepaint, 0);
    EXPECT_TRUE(view.Cursor.DrawPending);
    // The interrupted step must not move the phase on when it returns, or the new maze would be
    // drawn without its layout.
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    ASSERT_TRUE(host.drawTimerArmed);

    host.canvas.ops.clear();
    // A full cycle's worth of steps and a single Clear: nothing is left over from the interrupted
    // drawing and nothing is drawn twice.
    EXPECT_EQ(RunTimer(view, host), cycleSteps);
    EXPECT_EQ(CountOps(host.canvas, CanvasOp::Clear), 1u);
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_EQ(view.Timer.ElapsedSeconds, elapsed);
    EXPECT_EQ(host.status, Instructions(hex));
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

// Bool() runs each of these tests twice, with false and with true, and HexOrSquare names the runs.
INSTANTIATE_TEST_SUITE_P(Styles, CommandsTest, ::testing::Bool(), HexOrSquare);

// ---- Paint scheduling

class ScheduleDrawingTest : public ::testing::Test {
protected:
    // Both are made anew for each test, so no pending cycle or armed timer carries over.
    MazeView view;
    FakeHost host;
};

struct ScheduleCase {
    const char* name;
    bool pending;         // a cycle already pending...
    std::uint8_t phase;   // ...or not, standing in this phase
    bool armsAndLetsRun;  // the timer armed and events let run once
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ScheduleCase;
// failures then show the name instead of raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds GetParam to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class ScheduleCaseTest : public ScheduleDrawingTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduleCaseTest, StartsTheDrawingOverAndArmsTheTimerOnlyForANewCycle) {
    const ScheduleCase& c = GetParam();
    view.Cursor.DrawPending = c.pending;
    view.Cursor.DrawPhase = c.phase;
    ScheduleDrawing(view, host, host);
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_TRUE(view.Cursor.RedrawAll);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    EXPECT_TRUE(view.Cursor.DrawPending);
    // The fake timer starts unarmed even in the pending case, so false here means that
    // ScheduleDrawing did not touch it.
    EXPECT_EQ(host.drawTimerArmed, c.armsAndLetsRun);
    EXPECT_EQ(host.letEventsRunCalls, c.armsAndLetsRun ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cursors, ScheduleCaseTest,
                         ::testing::Values(ScheduleCase{"AfterAFinishedCycle", false, PhaseDone, true},
                                           ScheduleCase{"DuringAPendingCycle", true, PhaseWalls, false}),
                         [](const ::testing::TestParamInfo<ScheduleCase>& info) {
                             // GoogleTest builds the test names from these, so they must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(ScheduleDrawingTest, APaintWhileEventsRunDoesNotScheduleAgain) {
    int paints = 0;
    host.onLetEventsRun = [&] {
        // The paint inside the hook finds DrawPending already set and returns without letting
        // events run, so the hook runs once. ScheduleDrawing must therefore set the flag before it
        // lets events run; the limit of 3 keeps a failure from recursing without end.
        if (++paints < 3) ScheduleDrawing(view, host, host);
    };
    ScheduleDrawing(view, host, host);
    EXPECT_EQ(host.letEventsRunCalls, 1);
    EXPECT_TRUE(host.drawTimerArmed);
    EXPECT_TRUE(view.Cursor.DrawPending);
}

TEST_F(ScheduleDrawingTest, AClosingWindowStartsNoDrawing) {
    // PhaseClosing outranks a repaint: with no cycle pending, any other phase would start one
    // here.
    view.Cursor.DrawPhase = PhaseClosing;
    host.solveAndClearEnabled = true;
    ScheduleDrawing(view, host, host);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(view.Cursor.DrawPending);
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
    // Params holds the style chosen for the next maze, Built the style of the maze that exists.
    // They are set to differ so that the test shows which one the build reads.
    view.Params.Style = StyleOf(GetParam().hexRooms);
    view.Built.Style =
        StyleOf(!GetParam().hexRooms);  // a new maze takes the chosen style, not the one of the maze held
    view.Next.Seed = " 1000.5";
    // Resize asks the layout step for a new maze. The other flags put the view where
    // ScheduleDrawing would leave it, with the first step due.
    view.Next.Resize = true;
    view.Cursor.RedrawAll = true;
    view.Cursor.DrawPending = true;
    host.drawTimerArmed = true;

    RunDrawingStep(view, host.Host());

    EXPECT_EQ(view.Cursor.DrawPhase, PhaseShapes);
    EXPECT_TRUE(host.drawTimerArmed);
    if (GetParam().hexRooms) {
        // The number of hex columns is odd. For 3 columns and 2 rows the grid runs to 14 and 8 and
        // holds 3 * 2 - 1 = 5 rooms, the integer division taking off one room for each pair of
        // columns.
        EXPECT_EQ(view.Built.NumColumns % 2, 1);
        EXPECT_EQ(view.Built.MaxX(), 4 * view.Built.NumColumns + 2);
        EXPECT_EQ(view.Built.MaxY(), 4 * view.Built.NumRows);
        EXPECT_EQ(view.Built.NumRooms, view.Built.NumColumns * view.Built.NumRows - view.Built.NumColumns / 2);
    } else {
        // A square maze of 3 columns and 2 rows runs to 6 and 4 and has all 6 rooms.
        EXPECT_EQ(view.Built.MaxX(), 2 * view.Built.NumColumns);
        EXPECT_EQ(view.Built.MaxY(), 2 * view.Built.NumRows);
        EXPECT_EQ(view.Built.NumRooms, view.Built.NumColumns * view.Built.NumRows);
    }
    // The bound stored in the grid must agree with the one worked out from the columns, since
    // loops over the maze rely on MaxX().
    EXPECT_EQ(view.Built.Maze.MaxX, view.Built.MaxX());
    EXPECT_EQ(view.Built.Style, view.Params.Style);
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawTimerTest,
                         ::testing::Values(DrawTickCase{"Hex", true}, DrawTickCase{"Square", false}),
                         [](const ::testing::TestParamInfo<DrawTickCase>& info) { return info.param.name; });

TEST(DrawTimer, ATickAfterTheDrawingIsDoneSwitchesTheTimerOffAndDrawsNothing) {
    // Both are end phases: the step switches the timer off and leaves the phase as it is, so a
    // closing window does not turn into a finished drawing.
    for (const std::uint8_t phase : {PhaseDone, PhaseClosing}) {
        MazeView view;
        FakeHost host;
        view.Cursor.DrawPhase = phase;
        host.drawTimerArmed = true;
        RunDrawingStep(view, host.Host());
        EXPECT_FALSE(host.drawTimerArmed);
        EXPECT_TRUE(host.canvas.ops.empty());
        EXPECT_EQ(view.Cursor.DrawPhase, phase);
    }
}

TEST(GameTimer, EachTickCountsOneSecondUpTo32767) {
    struct Case {
        std::int16_t before, after;
    };
    // The last two cases stand at the limit: 32766 still counts up, 32767 stays.
    for (const Case c : {Case{0, 1}, Case{41, 42}, Case{32766, 32767}, Case{32767, 32767}}) {
        MazeView view;
        view.Timer.ElapsedSeconds = c.before;
        TickGameTimer(view.Timer);
        EXPECT_EQ(view.Timer.ElapsedSeconds, c.after) << c.before;
    }
}

TEST(GameTimer, NineHoursOfPlayNeverTurnNegative) {
    MazeView view;
    // 32767 seconds are 9 hours, 6 minutes and 7 seconds. 40000 ticks go well past that, where a
    // 16-bit count without the limit would wrap to negative values.
    for (int second = 0; second < 40000; ++second) TickGameTimer(view.Timer);
    EXPECT_EQ(view.Timer.ElapsedSeconds, 32767);
}

// ---- New, Clear and shutdown

TEST(NewMaze, ClearsTheSolutionBeforeTheLayoutAndKeepsTheTimeRunning) {
    MazeView view;
    view.Play.ShowSolution();
    view.Timer.ElapsedSeconds = 75;
    NewMaze(view);
    EXPECT_FALSE(view.Play.SolutionDisplayed());
    // NewMaze leaves the clock alone, unlike ShowSolution and ClearTracks, which set it to zero.
    EXPECT_EQ(view.Timer.ElapsedSeconds, 75);
}

TEST(ClearTracks, TheSquareStartDependsOnTheWallThickness) {
    struct Case {
        double wall, start;
    };
    // The start is (1 + wall) / 2, halfway between the inner face of the wall and 1: a wall of
    // 0.25 gives 0.625.
    for (const Case c : {Case{0.25, 0.625}, Case{0.5, 0.75}, Case{0.1, 0.55}}) {
        MazeView view;
        FakeHost host;
        view.Params.Style = RoomStyle::Square;
        view.Params.RelativeWidthOfWall = c.wall;
        // Grids made by hand, without a layout, with indices up to 4 as for two by two square
        // rooms. The player stands in the far room at 3, 3, so the return to 1, 1 shows.
        view.Built.Maze = MazeGrid(4, 4);
        view.Play.Track = TrackGrid(4, 4);
        view.Play.UserX = view.Play.UserY = 3;
        ClearTracks(view, host, host, host);
        EXPECT_EQ(view.Play.UserX, 1);
        EXPECT_EQ(view.Play.UserY, 1);
        // 0.55 has no exact binary form, so the comparison allows for rounding in the last places.
        EXPECT_DOUBLE_EQ(view.Play.UserWorldX, c.start);
        EXPECT_DOUBLE_EQ(view.Play.UserWorldY, c.start);
        EXPECT_EQ(view.Play.Track(1, 1), TrackOnPath);
    }
}

TEST(Shutdown, StopDrawingEndsTheCycleForGood) {
    MazeView view;
    FakeHost host;
    // The drawing is stopped halfway, with a cycle pending and the timer armed, so that
    // StopDrawing has something to end.
    view.Cursor.DrawPhase = PhaseWalls;
    view.Cursor.DrawPending = true;
    host.drawTimerArmed = true;
    StopDrawing(view.Cursor, host);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(host.drawTimerArmed);
    // A late repaint or a tick already queued draws nothing and arms nothing.
    ScheduleDrawing(view, host, host);
    RunDrawingStep(view, host.Host());
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(host.drawTimerArmed);
    EXPECT_TRUE(host.canvas.ops.empty());
}

class ReleaseTest : public LaidOutMaze {};

TEST_F(ReleaseTest, ReleaseMazeArraysFreesTheGridsAndTheStack) {
    LayOut(true);
    // Without these two checks the test would also pass on a view that never held a maze.
    ASSERT_FALSE(view.Built.Maze.Cells.empty());
    ASSERT_FALSE(view.Built.RoomStack.empty());
    // Drawing stops first, because a drawing step that ran after the release would find the grids
    // empty.
    StopDrawing(view.Cursor, host);
    ReleaseMazeArrays(view);
    // Capacity, not size: clear() on a vector empties it but keeps its memory, and that would not
    // count as released.
    EXPECT_EQ(view.Built.Maze.Cells.capacity(), 0u);
    EXPECT_EQ(view.Play.Track.Cells.capacity(), 0u);
    EXPECT_EQ(view.Built.RoomStack.capacity(), 0u);
}

}  // namespace
}  // namespace vexmere::testing
