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

class WindowRulesTest : public LaidOutMaze {
protected:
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
        view.WasMinimized = c.wasMinimized;
        view.UserHasSolved = view.SolutionDisplayed = true;
        host.gameTimerRunning = false;
        host.timeOfDay = 50000.25f;
        const std::string seed = view.Seed;
        const int clears = host.pictureClears;
        const int repaints = host.repaintRequests;

        LayOutGame(view, host, c.fit);

        EXPECT_EQ(view.DrawPhase, c.phase);
        EXPECT_EQ(view.Resize, c.newMaze);
        EXPECT_EQ(view.Seed, c.newMaze ? " 50000.25" : seed);
        EXPECT_EQ(view.UserHasSolved, !c.newMaze);
        EXPECT_EQ(host.pictureClears - clears, c.blank ? 1 : 0);
        EXPECT_EQ(host.repaintRequests - repaints, c.blank ? 0 : 1);
        EXPECT_EQ(view.WasMinimized, c.minimisedAfter);
        EXPECT_EQ(host.status == TooSmallMessage, c.fit == WindowFit::TooSmall);
        EXPECT_TRUE(host.gameTimerRunning) << "the clock runs after every layout";
    }
}

TEST_F(WindowRulesTest, AClosingWindowIsLaidOutNoMoreButItsClockRuns) {
    view.DrawPhase = PhaseClosing;
    LayOutGame(view, host, WindowFit::Usable);
    EXPECT_EQ(view.DrawPhase, PhaseClosing);
    EXPECT_FALSE(view.Resize);
    EXPECT_EQ(host.repaintRequests, 0);
    EXPECT_TRUE(host.gameTimerRunning);
}

TEST_F(WindowRulesTest, TiltRedrawsTheSameMazeOnceTheDragEnds) {
    const std::vector<std::uint8_t> maze = view.Maze.Cells;
    FollowTiltDrag(view, host, 33);
    EXPECT_EQ(view.TiltValue, 33);
    EXPECT_EQ(host.tiltShown, 57);
    EXPECT_EQ(view.DrawPhase, PhaseDone) << "a drag only moves the readout";
    EXPECT_FALSE(host.drawTimerArmed);

    ChangeTilt(view, host, 60);
    EXPECT_EQ(view.TiltDegrees, 30);
    EXPECT_EQ(host.tiltShown, 30);
    EXPECT_TRUE(host.drawTimerArmed);
    RunTimer(view, host);
    EXPECT_EQ(view.DrawPhase, PhaseDone);
    EXPECT_EQ(view.Maze.Cells, maze);
}

TEST_F(WindowRulesTest, AStyleSwitchBuildsAMazeOfTheChosenStyleEvenInATooSmallWindow) {
    host.style = RoomStyle::Hex;
    view.SolutionDisplayed = true;
    host.onLayOut = [this] { LayOutGame(view, host, WindowFit::TooSmall); };
    ChangeRoomStyle(view, host);
    EXPECT_FALSE(view.SolutionDisplayed);
    EXPECT_TRUE(view.Resize) << "the maze of the style left is not kept";
    EXPECT_EQ(host.layOutCalls, 1);

    host.onLayOut = [this] { LayOutGame(view, host, WindowFit::Usable); };
    host.LayOutWindow();
    ScheduleDrawing(view, host);
    RunTimer(view, host);
    EXPECT_EQ(view.Style, RoomStyle::Hex);
    EXPECT_EQ(view.MaxX, 4 * view.NumColumns + 2);
}

TEST_F(WindowRulesTest, WallBarsApplyOnlyWhatMovedAndTheWalkFollowsTheRoomCentres) {
    struct Case {
        const char* name;
        bool hexRooms;
        WallBars confirmed;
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
        const double x = view.UserWorldX;
        const double y = view.UserWorldY;
        const int repaints = host.repaintRequests;

        ApplyWallBars(view, host, opened, c.confirmed);

        EXPECT_DOUBLE_EQ(view.UserWorldX, x + c.shift);
        EXPECT_DOUBLE_EQ(view.UserWorldY, y + c.shift);
        EXPECT_EQ(view.Resize, c.newMaze);
        EXPECT_EQ(host.gameTimerRunning, c.newMaze) << "a new maze is timed";
        EXPECT_EQ(host.repaintRequests - repaints, c.redraw ? 1 : 0);
        EXPECT_EQ(view.RelativeWidthOfWall, c.confirmed.Thickness / 100.0);
        EXPECT_EQ(view.RelativeHeightOfWall, c.confirmed.Height / 100.0);
        EXPECT_EQ(view.MinWallLengthInInches, c.confirmed.Length / 100.0);
    }
}

}  // namespace
}  // namespace vexmere::testing
