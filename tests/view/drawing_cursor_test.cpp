// The drawing cursor's rules, which keep the drawing sound while window events run between and inside its steps: a
// paint in the middle of a cycle only starts it over, a closing window draws nothing more, and keys act only once a
// drawing is done.
#include "drawing_cursor.h"

#include <gtest/gtest.h>

#include "drawing_cycle.h"
#include "maze_cycle.h"

namespace vexmere {
namespace {

using testing::CanvasOp;
using testing::CountOps;
using testing::StepRecord;
using testing::Text;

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
using DrawingReentryTest = testing::EachStyleCycle;

TEST_P(DrawingReentryTest, APaintInsideAnyStepStartsThatCycleOverWithTheSameMaze) {
    Paint();
    const std::size_t cycle = RunCycle().size();
    const std::vector<std::uint8_t> maze = view.Built.Maze.Cells;
    for (std::size_t painted = 0; painted < cycle; ++painted) {
        SCOPED_TRACE(::testing::Message() << "a paint in step " << painted);
        StartAfresh();
        Paint();
        std::vector<StepRecord> steps;
        int paints = 0;
        bool armed = false;
        host.onLetEventsRun = [&] {
            if (steps.size() != painted || paints > 0) return;
            ++paints;
            armed = Paint();
        };
        while (host.drawTimerArmed && steps.size() < 2 * cycle + 1) steps.push_back(Step());
        ASSERT_EQ(paints, 1);
        EXPECT_FALSE(armed) << "no second cycle";
        // The step the paint came in, then the whole cycle again from its layout step.
        ASSERT_EQ(steps.size(), painted + 1 + cycle);
        EXPECT_EQ(steps[painted + 1].phase, PhaseLayout);
        EXPECT_EQ(view.Built.Maze.Cells, maze);
        EXPECT_EQ(CountOps(steps, CanvasOp::Clear), 2);
        EXPECT_EQ(CountOps(steps, CanvasOp::Line), 1) << "the cycle finished once";
        EXPECT_TRUE(view.Cursor.Finished());
        EXPECT_TRUE(host.solveAndClearEnabled);
        EXPECT_EQ(host.status, testing::InstructionsOf(style));
    }
}

// Minimised, too small or closing, the window stops the cycle from the events of any step: that step neither arms
// the timer again nor finishes the picture.
TEST_P(DrawingReentryTest, AStopInsideAnyStepIsNotReArmed) {
    Paint();
    const std::size_t cycle = RunCycle().size();
    for (const bool closing : {false, true})
        for (std::size_t stopped = 0; stopped < cycle; ++stopped) {
            SCOPED_TRACE(::testing::Message() << (closing ? "closed" : "stopped as blank") << " in step " << stopped);
            StartAfresh();
            Paint();
            for (std::size_t step = 0; step < stopped; ++step) Step();
            ASSERT_TRUE(host.drawTimerArmed);
            host.status = Text(TextId::TooSmall);
            host.onLetEventsRun = [&] { closing ? view.Cursor.Close() : view.Cursor.StopAsBlank(); };

            const StepRecord step = Step();

            EXPECT_FALSE(host.drawTimerArmed);
            EXPECT_EQ(CountOps(step.ops, CanvasOp::Line), 0) << "no track drawn";
            EXPECT_EQ(view.Cursor.DrawPhase, closing ? PhaseClosing : PhaseDone);
            // The layout step clears the status line before its events run; no later step writes it.
            EXPECT_EQ(host.status, stopped == 0 ? Text(TextId::Empty) : Text(TextId::TooSmall));
            EXPECT_FALSE(host.solveAndClearEnabled);
        }
}

TEST_P(DrawingReentryTest, AWindowClosingInsideAStepStopsAllDrawing) {
    Paint();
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

// A tick that still arrives once the cycle has ended or the window is closing only lets events run.
TEST_P(DrawingReentryTest, ATickAfterTheCycleEndedOrTheWindowClosedOnlyLetsEventsRun) {
    Paint();
    RunCycle();
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "ended");
        closing ? view.Cursor.Close() : view.Cursor.StopAsBlank();
        const std::uint8_t phase = view.Cursor.DrawPhase;
        host.status = Text(TextId::Solved);
        host.solveAndClearEnabled = false;
        const int eventsBefore = host.letEventsRunCalls;

        const StepRecord step = Step();

        EXPECT_TRUE(step.ops.empty());
        EXPECT_EQ(host.letEventsRunCalls, eventsBefore + 1);
        EXPECT_FALSE(host.drawTimerArmed);
        EXPECT_EQ(view.Cursor.DrawPhase, phase);
        EXPECT_EQ(host.status, Text(TextId::Solved));
        EXPECT_FALSE(host.solveAndClearEnabled);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, DrawingReentryTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

}  // namespace
}  // namespace vexmere
