// How a drawing cycle runs and ends, the same for both styles: the status line it leaves, a redraw at a new tilt, a
// window that stops it halfway through a step, and the palette bracket on a display of few colours.
#include "drawing_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "maze_check.h"
#include "maze_cycle.h"
#include "shades.h"

namespace vexmere {
namespace {

using testing::CanvasOp;
using testing::Cell;
using testing::CountOps;
using testing::EachStyleCycle;
using testing::Line;
using testing::StepRecord;
using testing::Text;

using DrawingCycleTest = EachStyleCycle;

TEST_P(DrawingCycleTest, FinishedCycleDrawsTheTrackAndEnablesTheCommands) {
    Paint();
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(view.Cursor.DrawPending);
    EXPECT_TRUE(host.solveAndClearEnabled);
    EXPECT_EQ(CountOps(host.canvas.ops, CanvasOp::Line), 1);  // the entrance stub of a fresh track
    EXPECT_EQ(host.status, testing::InstructionsOf(style));
}

TEST_P(DrawingCycleTest, WindowStoppingTheLastStepLeavesItsMessage) {
    // The layout step, run from the events of the last wall step, finds the window too small.
    Paint();
    host.onLetEventsRun = [this] {
        if (view.Cursor.DrawPhase != PhaseDone || !view.Cursor.DrawPending) return;
        host.ClearPicture();
        view.Cursor.StopAsBlank();
        host.status = Text(TextId::TooSmall);
    };
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(host.status, Text(TextId::TooSmall));
    EXPECT_FALSE(host.solveAndClearEnabled);
    EXPECT_EQ(CountOps(host.canvas.ops, CanvasOp::Line), 0);
    EXPECT_EQ(host.canvas.ops.back().kind, CanvasOp::Clear);
}

TEST_P(DrawingCycleTest, RedrawWithTheSolutionShownEndsWithAnEmptyStatusLine) {
    Paint();
    RunDrawingToEnd(view, host.Host());
    view.Play.ShowSolution();
    Paint();
    // Text a handler writes while the last step lets events run does not outlast the finish.
    host.onLetEventsRun = [this] { host.status = Text(TextId::Solved); };
    RunDrawingToEnd(view, host.Host());
    EXPECT_EQ(host.status, Text(TextId::Empty));
    int solutionLines = 0;
    for (const CanvasOp& op : host.canvas.ops) solutionLines += op.kind == CanvasOp::Line && op.shade == ShadeSolution;
    EXPECT_GT(solutionLines, 0);
    EXPECT_TRUE(host.solveAndClearEnabled);
}

TEST_P(DrawingCycleTest, SolvedMazeRedrawShowsTheCompletionTimeAgain) {
    Paint();
    RunDrawingToEnd(view, host.Host());
    view.Play.Complete();
    view.Play.HonestClock = PlayClock(42.2);
    view.Timer.ElapsedSeconds = 7;
    host.gameTimerRunning = true;
    Paint();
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
        Paint();
        RunDrawingToEnd(view, host.Host());
        EXPECT_EQ(CountOps(host.canvas.ops, CanvasOp::Polygon) > 0, c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(host.status == Text(TextId::TooSmall), !c.drawn) << c.width << " x " << c.height;
        EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
        EXPECT_FALSE(view.Cursor.DrawPending);
        EXPECT_EQ(host.solveAndClearEnabled, c.drawn);
    }
}

// The first room the start room opens onto, away from the entrance.
Cell OpenNeighbour(const MazeView& view, RoomStyle style, Cell start) {
    for (const testing::Step& step : testing::StepsOf(style)) {
        const Cell next{start.x + 2 * step.dx, start.y + 2 * step.dy};
        if (next.x < 0 || next.y < 0 || next.x > view.Built.MaxX() || next.y > view.Built.MaxY()) continue;
        if (view.Built.Maze(start.x + step.dx, start.y + step.dy) != CellClosed) return next;
    }
    ADD_FAILURE() << "the start room opens onto no room";
    return start;
}

std::vector<Line> Sorted(std::vector<Line> lines) {
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.from.x, a.from.y, a.to.x, a.to.y, a.shade) <
               std::tie(b.from.x, b.from.y, b.to.x, b.to.y, b.shade);
    });
    return lines;
}

TEST_P(DrawingCycleTest, TiltOnlyRedrawKeepsMazeTrackAndPosition) {
    Paint();
    const std::size_t undisturbed = RunCycle().size();
    // The user has walked one room on.
    const Cell start = testing::LayoutOf(style, view.Built.NumColumns, view.Built.NumRows).Start;
    const Cell there = OpenNeighbour(view, style, start);
    view.Play.Track(there.x, there.y) = TrackOnPath;
    view.Play.UserX = there.x;
    view.Play.UserY = there.y;
    const MazeGrid maze = view.Built.Maze;
    const TrackGrid track = view.Play.Track;
    const std::string seed = view.Next.Seed;
    const DigitCounter counter = view.Built.LastSearch.Counter;
    host.canvas.ops.clear();

    view.Params.TiltValue = 30;
    Paint();
    const std::size_t steps = RunCycle().size();

    EXPECT_EQ(steps, undisturbed);
    EXPECT_EQ(view.Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(view.Play.Track.Cells, track.Cells);
    EXPECT_EQ(view.Built.LastSearch.Counter, counter);
    EXPECT_EQ(view.Next.Seed, seed);
    EXPECT_EQ(view.Play.UserX, there.x);
    EXPECT_EQ(view.Play.UserY, there.y);
    EXPECT_NEAR(view.Proj.SinTilt, std::sin(std::numbers::pi / 3), 1e-15);
    EXPECT_EQ(host.canvas.DrawingOps().front().kind, CanvasOp::Clear);
    // The track comes back from the grid at the new tilt: the entrance stub and both halves of the step.
    const WorldPoint from = testing::RoomCentre(view, style, start);
    const WorldPoint to = testing::RoomCentre(view, style, there);
    const WorldPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const std::vector<Line> expected = {
        ExpectedLine(view, host.canvas, testing::EntranceEnd(view, style, from), from, ShadeAdvance),
        ExpectedLine(view, host.canvas, from, middle, ShadeAdvance),
        ExpectedLine(view, host.canvas, to, middle, ShadeAdvance),
    };
    EXPECT_EQ(Sorted(DrawnLines(host.canvas)), Sorted(expected));
    EXPECT_EQ(host.status, testing::InstructionsOf(style));
}

INSTANTIATE_TEST_SUITE_P(BothStyles, DrawingCycleTest, ::testing::ValuesIn(testing::BothStyles), testing::StyleName);

// ---- The colours of a display: direct colours, or a palette of the shades on a display of few colours

class ColourDeviceTest : public ::testing::TestWithParam<std::tuple<RoomStyle, bool>>, public testing::MazeCycle {
protected:
    ColourDeviceTest() : MazeCycle(std::get<0>(GetParam())) {}
    bool Palette() const { return std::get<1>(GetParam()); }
};

TEST_P(ColourDeviceTest, EveryStepDrawsItsShadesInsideThePaletteBracketOnlyOnAPaletteDisplay) {
    constexpr PaletteId outside = 77;
    if (Palette()) host.canvas = testing::RecordingCanvas(380, 232, 8, 20);
    MakeShades(view, host.canvas);
    ASSERT_EQ(view.Shades.UsePalette, Palette());
    host.canvas.currentPalette = outside;
    int eventsWithPaletteSelected = 0;
    host.onLetEventsRun = [&] { eventsWithPaletteSelected += host.canvas.currentPalette != outside; };
    Paint();

    int drawn = 0;
    for (const StepRecord& step : RunCycle()) {
        if (!Palette()) {
            EXPECT_EQ(CountOps(step.ops, CanvasOp::SelectPalette) + CountOps(step.ops, CanvasOp::RealizePalette), 0);
        }
        PaletteId selected = outside;
        bool realized = false;
        for (const CanvasOp& op : step.ops) {
            if (op.kind == CanvasOp::SelectPalette) {
                selected = op.palette;
                realized = false;
            }
            realized |= op.kind == CanvasOp::RealizePalette;
            if (op.kind != CanvasOp::Polygon && op.kind != CanvasOp::Line) continue;
            ++drawn;
            // A shade of the table, as a palette index or a direct colour as the display takes it.
            EXPECT_NE(op.shade, -1) << "colour " << op.colour << " in phase " << int{step.phase};
            if (Palette()) {
                EXPECT_EQ(selected, view.Shades.PaletteHandle);
                EXPECT_TRUE(realized);
            }
        }
        EXPECT_EQ(selected, outside) << "the palette before the step is back at its end";
    }
    EXPECT_EQ(eventsWithPaletteSelected, 0);
    EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ColourDeviceTest,
                         ::testing::Combine(::testing::ValuesIn(testing::BothStyles), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RoomStyle, bool>>& info) {
                             return std::string(std::get<0>(info.param) == RoomStyle::Hex ? "Hex" : "Square") +
                                    (std::get<1>(info.param) ? "Palette" : "DirectColour");
                         });

}  // namespace
}  // namespace vexmere
