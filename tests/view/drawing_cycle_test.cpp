// How a drawing cycle ends, for both styles, including a window that stops it halfway through a step.
#include "drawing_cycle.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "maze_check.h"
#include "shades.h"

namespace vexmere {
namespace {

using vexmere::testing::CanvasOp;
using vexmere::testing::FakeHost;

class DrawingCycleTest : public ::testing::TestWithParam<RoomStyle> {
protected:
    void SetUp() override {
        host.style = GetParam();
        BeginShadeTable(view, host.canvas);
        FinishShadeTable(view, host.canvas);
        view.Resize = true;
        StartCycle();
    }

    // What the paint handling does before the first step.
    void StartCycle() {
        host.solveAndClearEnabled = false;
        BeginDrawingCycle(view, host);
    }

    int LinesDrawn() const {
        int lines = 0;
        for (const CanvasOp& op : host.canvas.ops) lines += op.kind == CanvasOp::Line;
        return lines;
    }

    MazeView view;
    FakeHost host;
};

TEST_P(DrawingCycleTest, FinishedCycleDrawsTheTrackAndEnablesTheCommands) {
    RunDrawingToEnd(view, host);
    EXPECT_EQ(view.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.DrawPending);
    EXPECT_TRUE(host.solveAndClearEnabled);
    EXPECT_EQ(LinesDrawn(), 1);  // the entrance stub of a fresh track
    EXPECT_NE(host.status, "");
}

TEST_P(DrawingCycleTest, WindowStoppingTheLastStepLeavesItsMessage) {
    // The layout step, run from the events of the last wall step, finds the window too small.
    host.onLetEventsRun = [this] {
        if (view.DrawPhase != PhaseDone || !view.DrawPending) return;
        host.canvas.Clear();
        view.DrawPending = false;
        host.status = TooSmallMessage;
    };
    RunDrawingToEnd(view, host);
    EXPECT_EQ(host.status, TooSmallMessage);
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(host.canvas.ops.back().kind, CanvasOp::Clear);
}

TEST_P(DrawingCycleTest, RedrawWithTheSolutionShownEndsWithAnEmptyStatusLine) {
    RunDrawingToEnd(view, host);
    view.SolutionDisplayed = true;
    StartCycle();
    // Text a handler writes while the last step lets events run does not outlast the finish.
    host.onLetEventsRun = [this] { host.status = "The maze has been solved."; };
    RunDrawingToEnd(view, host);
    EXPECT_EQ(host.status, "");
    int solutionLines = 0;
    for (const CanvasOp& op : host.canvas.ops)
        solutionLines += op.kind == CanvasOp::Line && op.Shade() == ShadeSolution;
    EXPECT_GT(solutionLines, 0);
    EXPECT_TRUE(host.solveAndClearEnabled);
}

TEST_P(DrawingCycleTest, SolvedMazeRedrawShowsTheCompletionTimeAgain) {
    RunDrawingToEnd(view, host);
    view.UserHasSolved = true;
    view.CompletionSeconds = 42;
    view.ElapsedSeconds = 7;
    host.gameTimerRunning = true;
    StartCycle();
    RunDrawingToEnd(view, host);
    EXPECT_EQ(host.status, "Congratulations! You have completed the maze in 42 seconds.");
    EXPECT_EQ(view.ElapsedSeconds, 0);
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(host.showMainWindowCalls, 1);
}

TEST_P(DrawingCycleTest, PictureTooLowForTheModelStopsAsTooSmall) {
    struct PictureCase {
        std::int32_t width, height;
        bool drawn;
    };
    // The bottom 15 pixel rows stay below the model; the scales need one pixel more either way.
    for (const PictureCase& c : {PictureCase{380, 16, false}, PictureCase{380, 17, true}, PictureCase{1, 232, false},
                                 PictureCase{2, 232, true}}) {
        host.SetPictureSize(c.width, c.height);
        host.canvas.ops.clear();
        host.status.clear();
        view.Resize = true;
        StartCycle();
        RunDrawingToEnd(view, host);
        int polygons = 0;
        for (const CanvasOp& op : host.canvas.ops) polygons += op.kind == CanvasOp::Polygon;
        EXPECT_EQ(polygons > 0, c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(host.status == TooSmallMessage, !c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(view.DrawPhase, PhaseDone);
        EXPECT_FALSE(view.DrawPending);
        EXPECT_EQ(host.solveAndClearEnabled, c.drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, DrawingCycleTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

}  // namespace
}  // namespace vexmere
