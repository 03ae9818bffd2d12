// The drawing cursor's rules, which keep the drawing sound while window events run between and inside its steps: a
// paint in the middle of a cycle only starts it over, a closing window draws nothing more, and keys act only once a
// drawing is done.
#include "drawing_cursor.h"

#include <gtest/gtest.h>

#include "drawing_cycle.h"
#include "fake_host.h"
#include "shades.h"

namespace vexmere {
namespace {

using testing::FakeHost;

TEST(DrawingCursor, APaintStartsACycleOnlyWhenNoneIsPending) {
    DrawingCursor cursor;
    cursor.DrawPhase = PhaseWalls;
    EXPECT_TRUE(cursor.BeginCycle());
    EXPECT_TRUE(cursor.DrawPending);
    EXPECT_TRUE(cursor.RedrawAll);
    EXPECT_EQ(cursor.DrawPhase, PhaseLayout);

    cursor.RedrawAll = false;
    cursor.DrawPhase = PhaseFloorBands;
    EXPECT_FALSE(cursor.BeginCycle()) << "the cycle pending starts over instead";
    EXPECT_TRUE(cursor.DrawPending);
    EXPECT_TRUE(cursor.RedrawAll);
    EXPECT_EQ(cursor.DrawPhase, PhaseLayout);
}

TEST(DrawingCursor, AClosingWindowNeitherStartsOverNorBeginsACycle) {
    DrawingCursor cursor;
    cursor.Close();
    cursor.StartOver();
    EXPECT_FALSE(cursor.BeginCycle());
    EXPECT_EQ(cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(cursor.DrawPending);
    EXPECT_FALSE(cursor.RedrawAll);
    EXPECT_TRUE(cursor.Closing());
    EXPECT_FALSE(cursor.StepsRemain());
    EXPECT_FALSE(cursor.AcceptsKeys());
}

TEST(DrawingCursor, KeysActOnlyInTheLastPhase) {
    for (std::uint8_t phase = PhaseLayout; phase <= PhaseClosing; ++phase) {
        DrawingCursor cursor;
        cursor.DrawPhase = phase;
        EXPECT_EQ(cursor.AcceptsKeys(), phase == PhaseDone) << int{phase};
        EXPECT_EQ(cursor.StepsRemain(), phase < PhaseDone) << int{phase};
    }
    DrawingCursor finishing;
    finishing.DrawPhase = PhaseDone;
    finishing.DrawPending = true;
    EXPECT_TRUE(finishing.AcceptsKeys());
    EXPECT_FALSE(finishing.Finished()) << "the last step has still to draw the track";
    finishing.DrawPending = false;
    EXPECT_TRUE(finishing.Finished());
}

TEST(DrawingCursor, StoppingAsBlankEndsTheCycle) {
    DrawingCursor cursor;
    ASSERT_TRUE(cursor.BeginCycle());
    cursor.StopAsBlank();
    EXPECT_EQ(cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(cursor.DrawPending);
    EXPECT_TRUE(cursor.BeginCycle()) << "the next paint begins a cycle of its own";
}

// The same rules as the window meets them: events that run inside a step of either style.
class DrawingReentryTest : public ::testing::TestWithParam<RoomStyle> {
protected:
    void SetUp() override {
        view.Params.Style = GetParam();
        BeginShadeTable(view.Shades, host.canvas);
        FinishShadeTable(view.Shades, view.Params, host.canvas);
        view.Next.Seed = " 45296.52";
        view.Next.Resize = true;
        BeginDrawingCycle(view.Cursor, host);
    }

    // Runs the cycle to its end; returns the steps and how often a step found the timer already armed.
    int RunCycle() {
        int steps = 0;
        while (host.drawTimerArmed && steps < 10000) {
            RunDrawingStep(view, host.Host());
            ++steps;
        }
        return steps;
    }

    MazeView view;
    FakeHost host;
};

TEST_P(DrawingReentryTest, APaintInsideAStepStartsTheSameCycleOverWithTheSameMaze) {
    const int undisturbed = RunCycle();
    const std::vector<std::uint8_t> maze = view.Built.Maze.Cells;
    BeginDrawingCycle(view.Cursor, host);
    int paints = 0;
    int armed = 0;
    host.onLetEventsRun = [&] {
        if (paints > 0 || view.Cursor.DrawPhase != PhaseWalls) return;
        ++paints;
        armed += BeginDrawingCycle(view.Cursor, host);
    };
    const int steps = RunCycle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(armed, 0) << "no second cycle";
    EXPECT_GT(steps, undisturbed) << "the cycle started over";
    EXPECT_EQ(view.Built.Maze.Cells, maze);
    EXPECT_TRUE(view.Cursor.Finished());
}

TEST_P(DrawingReentryTest, AWindowClosingInsideAStepStopsAllDrawing) {
    int closes = 0;
    host.onLetEventsRun = [&] {
        if (closes > 0 || view.Cursor.DrawPhase != PhaseWalls) return;
        ++closes;
        view.Cursor.Close();
        host.SetDrawTimer(false);
    };
    RunCycle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(host.drawTimerArmed);
    const std::size_t ops = host.canvas.ops.size();
    host.onLetEventsRun = nullptr;
    EXPECT_FALSE(BeginDrawingCycle(view.Cursor, host));
    RunDrawingStep(view, host.Host());
    EXPECT_EQ(host.canvas.ops.size(), ops);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseClosing);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, DrawingReentryTest, ::testing::Values(RoomStyle::Hex, RoomStyle::Square),
                         [](const ::testing::TestParamInfo<RoomStyle>& info) {
                             return info.param == RoomStyle::Hex ? "Hex" : "Square";
                         });

}  // namespace
}  // namespace vexmere
