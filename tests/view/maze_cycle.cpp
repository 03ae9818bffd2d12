/*
 * Drives a maze view through its timed drawing against a fake host, and computes room positions
 * and canvas counts. Paint begins a cycle; RunCycle then calls Step while the host's timer flag
 * stays set, so it returns no steps if nothing armed the timer.
 */
#include "maze_cycle.h"

#include <algorithm>
#include <cmath>

#include "drawing_cycle.h"

namespace vexmere::testing {

MazeCycle::MazeCycle(RoomStyle roomStyle) : style(roomStyle) { StartAfresh(); }

void MazeCycle::StartAfresh() {
    host = FakeHost();
    view = MazeView();
    view.Params.Style = style;
    MakeShades(view, host.canvas);
    view.Next.Seed = " 45296.52";
    view.Next.Resize = true;
}

bool MazeCycle::Paint() {
    host.SolveAndClearEnabled(false);
    return BeginDrawingCycle(view.Cursor, host);
}

StepRecord MazeCycle::Step() {
    // The log length and phase are read before the step changes them: with 40 ops before and 43
    // after, the record gets the last 3.
    const std::size_t first = host.canvas.ops.size();
    const std::uint8_t phase = view.Cursor.DrawPhase;
    RunDrawingStep(view, host.Host());
    return {phase, {host.canvas.ops.begin() + static_cast<std::ptrdiff_t>(first), host.canvas.ops.end()}};
}

std::vector<StepRecord> MazeCycle::RunCycle() {
    // A timer that is never disarmed would loop for good; the cap turns that into a failed
    // expectation.
    constexpr std::size_t TooMany = 100000;
    std::vector<StepRecord> steps;
    while (host.drawTimerArmed && steps.size() < TooMany) steps.push_back(Step());
    EXPECT_LT(steps.size(), TooMany) << "the drawing timer is never left off";
    return steps;
}

GameText InstructionsOf(RoomStyle style) {
    return {style == RoomStyle::Hex ? TextId::HexInstructions : TextId::SquareInstructions};
}

WorldPoint RoomCentre(const MazeView& view, RoomStyle style, Cell room) {
    // Cell x 3 gives 1.0 and x 7 gives 2.5, one column's 3/2 further.
    if (style == RoomStyle::Hex) return {1.0 + 3.0 * (room.x - 3) / 8.0, std::sqrt(3.0) * room.y / 4.0};
    const double w = view.Params.RelativeWidthOfWall;
    // With w 0.2, cell (1, 1) gives (0.6, 0.6); two cells on adds 1.
    return {(room.x - 1) / 2.0 + (1 + w) / 2, (room.y - 1) / 2.0 + (1 + w) / 2};
}

WorldPoint EntranceEnd(const MazeView& view, RoomStyle style, WorldPoint startCentre) {
    return {startCentre.x, style == RoomStyle::Hex ? 0.0 : view.Params.RelativeWidthOfWall / 2};
}

int CountOps(const std::vector<CanvasOp>& ops, CanvasOp::Kind kind) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

int CountOps(const std::vector<StepRecord>& steps, CanvasOp::Kind kind) {
    int count = 0;
    for (const StepRecord& step : steps) count += CountOps(step.ops, kind);
    return count;
}

}  // namespace vexmere::testing
