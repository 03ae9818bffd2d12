// The game's side of the window's layout step, the tilt bar, the style switch and the parameters dialog's OK,
// without a window.
#include <gtest/gtest.h>

#include "commands.h"
#include "drawing_cycle.h"
#include "layout.h"
#include "parameters.h"
#include "play_fixture.h"

namespace vexmere::testing {
namespace {

// Lays out a small maze in a MazeView, changes it through the layout, tilt, style and wall bar
// functions, and then reads back the view's state and the counters and flags of the host that took
// the requests. The layout tests drive LayOutGame with a chosen WindowFit, so no window size is
// involved. Tests that go through a table renew the view for each case but keep the host, so they
// compare its counters as differences. Drawing is carried out only where a test calls RunTimer.
class WindowRulesTest : public LaidOutMaze {
protected:
    // The argument is hexRooms, as the wall bar test shows, so tests start with square rooms
    // unless they lay out again.
    void SetUp() override { LayOut(false); }
};

TEST_F(WindowRulesTest, EachFitOfTheWindowDoesItsOwnToTheGame) {
    struct Case {
        const char* name;
        WindowFit fit;
        bool wasMinimized;
        bool newMaze, blank, minimisedAfter;
        std::uint8_t phase;
    };
    const Case cases[] = {
        {"minimised", WindowFit::Minimised, false, false, true, true, PhaseDone},
        {"too small", WindowFit::TooSmall, true, false, true, false, PhaseDone},
        {"usable", WindowFit::Usable, false, true, false, false, PhaseLayout},
        {"restored from minimised", WindowFit::Usable, true, false, false, false, PhaseLayout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = MazeView();
        LayOut(false);
        view.Shell.WasMinimized = c.wasMinimized;
        // The maze is marked as solved beforehand, so UserHasSolved tells afterwards whether it
        // was kept (true) or is to be replaced (false).
        view.Play.Complete();
        view.Play.ShowSolution();
        // Stopped by hand, so that finding the timer running at the end proves the layout started
        // it.
        host.gameTimerRunning = false;
        host.timeOfDay = 50000.25f;
        const std::string seed = view.Next.Seed;
        const int clears = host.pictureClears;
        const int repaints = host.repaintRequests;

        LayOutGame(view, host.Host(), c.fit);

        EXPECT_EQ(view.Cursor.DrawPhase, c.phase);
        EXPECT_EQ(view.Next.Resize, c.newMaze);
        // The new seed is the host's time of day as text, with a leading space; 50000.25 has an
        // exact float value, so no digits are lost.
        EXPECT_EQ(view.Next.Seed, c.newMaze ? " 50000.25" : seed);
        EXPECT_EQ(view.Play.UserHasSolved(), !c.newMaze);
        EXPECT_EQ(host.pictureClears - clears, c.blank ? 1 : 0);
        EXPECT_EQ(host.repaintRequests - repaints, c.blank ? 0 : 1);
        EXPECT_EQ(view.Shell.WasMinimized, c.minimisedAfter);
        // The equality works both ways: the cases after "too small" share its host, so they also
        // show that its text has been replaced.
        EXPECT_EQ(host.status == Text(TextId::TooSmall), c.fit == WindowFit::TooSmall);
        EXPECT_TRUE(host.gameTimerRunning) << "the clock runs after every layout";
    }
}

TEST_F(WindowRulesTest, AClosingWindowIsLaidOutNoMoreButItsClockRuns) {
    view.Cursor.DrawPhase = PhaseClosing;
    LayOutGame(view, host.Host(), WindowFit::Usable);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_EQ(host.repaintRequests, 0);
    EXPECT_TRUE(host.gameTimerRunning);
}

TEST_F(WindowRulesTest, TiltRedrawsTheSameMazeOnceTheDragEnds) {
    const std::vector<std::uint8_t> maze = view.Built.Maze.Cells;
    FollowTiltDrag(view, host.Host(), 33);
    EXPECT_EQ(view.Params.TiltValue, 33);
    // The readout is 90 less the bar's value: 33 on the bar shows 57, and 60 below shows 30.
    EXPECT_EQ(host.tiltShown, 57);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone) << "a drag only moves the readout";
    EXPECT_FALSE(host.drawTimerArmed);

    ChangeTilt(view, host.Host(), 60);
    EXPECT_EQ(view.Params.TiltDegrees(), 30);
    EXPECT_EQ(host.tiltShown, 30);
    EXPECT_TRUE(host.drawTimerArmed);
    RunTimer(view, host);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_EQ(view.Built.Maze.Cells, maze);
}

TEST_F(WindowRulesTest, AStyleSwitchBuildsAMazeOfTheChosenStyleEvenInATooSmallWindow) {
    view.Play.ShowSolution();
    ASSERT_TRUE(ChangeRoomStyle(view, RoomStyle::Hex));
    LayOutGame(view, host.Host(), WindowFit::TooSmall);
    EXPECT_FALSE(view.Play.SolutionDisplayed());
    // A too small window leaves Resize alone in the first test, so the true here comes from the
    // style switch and must outlive this layout.
    EXPECT_TRUE(view.Next.Resize) << "the maze of the style left is not kept";
    EXPECT_FALSE(ChangeRoomStyle(view, RoomStyle::Hex)) << "the style in force is no change";

    // The usable layout has to come first, as it sets the phase from which the timer then builds
    // the maze.
    LayOutGame(view, host.Host(), WindowFit::Usable);
    ScheduleDrawing(view, host, host);
    RunTimer(view, host);
    EXPECT_EQ(view.Built.Style, RoomStyle::Hex);
    EXPECT_EQ(view.Built.MaxX(), 4 * view.Built.NumColumns + 2);
}

TEST_F(WindowRulesTest, WallBarsApplyOnlyWhatMovedAndTheWalkFollowsTheRoomCentres) {
    struct Case {
        const char* name;
        bool hexRooms;
        WallBars confirmed;
        // Half the change in relative thickness, on both axes: (45 - 25) / 100 / 2 = 0.1.
        // Hexagonal rooms expect no shift.
        double shift;
        bool newMaze, redraw;
    };
    const WallBars opened{25, 25, 200};
    const Case cases[] = {
        {"nothing moved", false, {25, 25, 200}, 0, false, false},
        {"thicker square walls", false, {25, 45, 200}, 0.1, false, true},
        {"thicker hexagonal walls", true, {25, 45, 200}, 0, false, true},
        {"higher walls", false, {25, 25, 300}, 0, false, true},
        {"longer walls", true, {40, 25, 200}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = MazeView();
        LayOut(c.hexRooms);
        host.gameTimerRunning = false;
        const double x = view.Play.UserWorldX;
        const double y = view.Play.UserWorldY;
        const int repaints = host.repaintRequests;

        ApplyWallBars(view, host.Host(), opened, c.confirmed);

        EXPECT_DOUBLE_EQ(view.Play.UserWorldX, x + c.shift);
        EXPECT_DOUBLE_EQ(view.Play.UserWorldY, y + c.shift);
        EXPECT_EQ(view.Next.Resize, c.newMaze);
        EXPECT_EQ(host.gameTimerRunning, c.newMaze) << "a new maze is timed";
        EXPECT_EQ(host.repaintRequests - repaints, c.redraw ? 1 : 0);
        // These hold for bars that did not move too, so a fresh view's parameters must agree with
        // opened: 0.25, 0.25 and 2.0.
        EXPECT_EQ(view.Params.RelativeWidthOfWall, c.confirmed.Thickness / 100.0);
        EXPECT_EQ(view.Params.RelativeHeightOfWall, c.confirmed.Height / 100.0);
        EXPECT_EQ(view.Params.MinWallLengthInInches, c.confirmed.Length / 100.0);
    }
}

}  // namespace
}  // namespace vexmere::testing
