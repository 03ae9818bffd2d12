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
using vexmere::testing::Text;

class DrawingCycleTest : public ::testing::TestWithParam<RoomStyle> {
protected:
    void SetUp() override {
        view.Params.Style = GetParam();
        BeginShadeTable(view.Shades, host.canvas);
        FinishShadeTable(view.Shades, view.Params, host.canvas);
        view.Next.Resize = true;
        StartCycle();
    }

    // What the paint handling does before the first step.
    void StartCycle() {
        host.solveAndClearEnabled = false;
        BeginDrawingCycle(view.Cursor, host);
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
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_TRUE(host.solveAndClearEnabled);
    EXPECT_EQ(LinesDrawn(), 1);  // the entrance stub of a fresh track
    EXPECT_NE(host.status, Text(TextId::Empty));
}

TEST_P(DrawingCycleTest, WindowStoppingTheLastStepLeavesItsMessage) {
    // The layout step, run from the events of the last wall step, finds the window too small.
    host.onLetEventsRun = [this] {
        if (view.Cursor.DrawPhase != PhaseDone || !view.Cursor.DrawPending) return;
        host.canvas.Clear();
        view.Cursor.DrawPending = false;
        host.status = Text(TextId::TooSmall);
    };
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(host.status, Text(TextId::TooSmall));
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(host.canvas.ops.back().kind, CanvasOp::Clear);
}

TEST_P(DrawingCycleTest, RedrawWithTheSolutionShownEndsWithAnEmptyStatusLine) {
    RunDrawingToEnd(view, host.Host());
    view.Play.ShowSolution();
    StartCycle();
    // Text a handler writes while the last step lets events run does not outlast the finish.
    host.onLetEventsRun = [this] { host.status = Text(TextId::Solved); };
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(host.status, Text(TextId::Empty));
    int solutionLines = 0;
    for (const CanvasOp& op : host.canvas.ops)
        solutionLines += op.kind == CanvasOp::Line && op.Shade() == ShadeSolution;
    EXPECT_GT(solutionLines, 0);
    EXPECT_TRUE(host.solveAndClearEnabled);
}

TEST_P(DrawingCycleTest, SolvedMazeRedrawShowsTheCompletionTimeAgain) {
    RunDrawingToEnd(view, host.Host());
    view.Play.Complete();
    view.Play.HonestClock = PlayClock(42.2);
    view.Timer.ElapsedSeconds = 7;
    host.gameTimerRunning = true;
    StartCycle();
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(host.status, Text(TextId::Completion, 42));
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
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
        host.status = Text(TextId::Empty);
        view.Next.Resize = true;
        StartCycle();
        RunDrawingToEnd(view, host.Host());
        int polygons = 0;
        for (const CanvasOp& op : host.canvas.ops) polygons += op.kind == CanvasOp::Polygon;
        EXPECT_EQ(polygons > 0, c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(host.status == Text(TextId::TooSmall), !c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
        EXPECT_FALSE(view.Cursor.DrawPending);
        EXPECT_EQ(host.solveAndClearEnabled, c.drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, DrawingCycleTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

}  // namespace
}  // namespace vexmere
