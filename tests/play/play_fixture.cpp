/*
 * Shared helpers that build a maze on a fake host, drive it with timer steps and key presses, and
 * work out what the tests should then see. Drawing goes through one pair of steps: ScheduleDrawing
 * arms the drawing timer, and RunTimer runs steps until it is no longer armed. The expected
 * solution lines and the keys that walk out of the maze both come from FollowSolution, which reads
 * the marks in the built grid, so a maze must be laid out before either is asked for.
 */
#include "play_fixture.h"

#include "commands.h"
#include "drawing_cycle.h"
#include "keyboard.h"
#include "maze_cycle.h"

namespace vexmere::testing {

std::vector<std::int16_t> OtherStyleKeys(bool hexRooms) {
    if (hexRooms) return {37, 100, 39, 102};
    return {36, 103, 35, 97, 33, 105, 34, 99};
}

int DirectionCount(bool hexRooms) { return hexRooms ? 6 : 4; }

// A step leads from a room to the wall cell beside it; the next room lies two steps away. The
// direction must be from 0 to DirectionCount - 1, since it indexes the table directly.
Step StepOf(bool hexRooms, int direction) {
    return hexRooms ? HexSteps[static_cast<std::size_t>(direction)] : SquareSteps[static_cast<std::size_t>(direction)];
}

KeyPair KeysOf(bool hexRooms, int direction) {
    return hexRooms ? HexKeys[static_cast<std::size_t>(direction)] : SquareKeys[static_cast<std::size_t>(direction)];
}

int Opposite(bool hexRooms, int direction) {
    return hexRooms ? HexOpposite[static_cast<std::size_t>(direction)]
                    : SquareOpposite[static_cast<std::size_t>(direction)];
}

Cell StartRoom(bool hexRooms) { return hexRooms ? Cell{3, 2} : Cell{1, 1}; }

// The directions include the step out through the exit, but the rooms do not include a cell beyond
// it, so a complete walk has as many directions as rooms.
SolutionWalk FollowSolution(const MazeView& view, bool hexRooms) {
    SolutionWalk walk;
    Cell current = StartRoom(hexRooms);
    // The room the entrance passage would lead to, so that the walk never turns back out through it.
    Cell previous = hexRooms ? Cell{3, -2} : Cell{1, -1};
    // Marks that formed a loop would otherwise be followed for ever. The first pass always runs,
    // so the walk holds at least the start room even when it fails.
    while (walk.rooms.size() <= view.Built.Maze.Cells.size()) {
        walk.rooms.push_back(current);
        int found = -1;
        for (int d = 0; d < DirectionCount(hexRooms) && found < 0; ++d) {
            const Step s = StepOf(hexRooms, d);
            const Cell wall{current.x + s.dx, current.y + s.dy};
            const Cell next{current.x + 2 * s.dx, current.y + 2 * s.dy};
            // Only the wall cell has to lie in the grid. The room beyond may be outside it, as it
            // is at the exit.
            if (wall.x < 0 || wall.y < 0 || wall.x > view.Built.MaxX() || wall.y > view.Built.MaxY()) continue;
            if (view.Built.Maze(wall.x, wall.y) == CellOnPath && next != previous) found = d;
        }
        if (found < 0) break;
        walk.directions.push_back(found);
        const Step s = StepOf(hexRooms, found);
        const Cell next{current.x + 2 * s.dx, current.y + 2 * s.dy};
        // Past the last row means out: with MaxY at 4, a step down from y 3 gives 5.
        if (next.y >= view.Built.MaxY()) return walk;
        previous = current;
        current = next;
    }
    ADD_FAILURE() << "the solution marks do not lead to the exit";
    return walk;
}

WorldPoint RoomCentre(const MazeView& view, bool hexRooms, Cell room) {
    return RoomCentre(view, StyleOf(hexRooms), room);
}

// A walk of three rooms gives four lines: one in from the entrance, two between centres, and one
// out to the far edge.
std::vector<Line> ExpectedSolution(const MazeView& view, const Canvas& canvas, bool hexRooms) {
    const SolutionWalk walk = FollowSolution(view, hexRooms);
    const WorldPoint start = RoomCentre(view, hexRooms, walk.rooms.front());
    std::vector<Line> lines{
        ExpectedLine(view, canvas, EntranceEnd(view, StyleOf(hexRooms), start), start, ShadeSolution)};
    for (std::size_t i = 0; i + 1 < walk.rooms.size(); ++i)
        lines.push_back(ExpectedLine(view, canvas, RoomCentre(view, hexRooms, walk.rooms[i]),
                                     RoomCentre(view, hexRooms, walk.rooms[i + 1]), ShadeSolution));
    const WorldPoint last = RoomCentre(view, hexRooms, walk.rooms.back());
    lines.push_back(ExpectedLine(view, canvas, last, {last.x, view.Proj.WorldDepth}, ShadeSolution));
    return lines;
}

// The counts of canvas operations and repaint requests are included so that comparing two
// snapshots also shows drawing that left the play itself unchanged.
PlayState Snapshot(const MazeView& view, const FakeHost& host) {
    return {view.Play.Track.Cells,         view.Play.UserX,        view.Play.UserY,
            view.Play.UserWorldX,          view.Play.UserWorldY,   view.Play.UserHasSolved(),
            view.Play.SolutionDisplayed(), view.Cursor.RedrawAll,  view.Cursor.DrawPhase,
            view.Timer.ElapsedSeconds,     host.canvas.ops.size(), host.repaintRequests,
            host.gameTimerRunning};
}

int RunTimer(MazeView& view, FakeHost& host) {
    constexpr int TooMany = 100000;
    int ticks = 0;
    while (host.drawTimerArmed && ticks < TooMany) {
        RunDrawingStep(view, host.Host());
        ++ticks;
    }
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_LT(ticks, TooMany) << "the drawing timer is never left off";
    return ticks;
}

int DrawNewMaze(MazeView& view, FakeHost& host) {
    MakeShades(view, host.canvas);
    view.Next.Seed = " 45296.52";
    view.Next.Resize = true;
    ScheduleDrawing(view, host, host);
    return RunTimer(view, host);
}

void LaidOutMaze::LayOut(bool hexRooms) {
    hex = hexRooms;
    view.Params.Style = StyleOf(hexRooms);
    cycleSteps = DrawNewMaze(view, host);
    ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
    // Cleared so that a test sees only what is drawn after the layout.
    host.canvas.ops.clear();
    host.gameTimerRunning = true;
}

std::int16_t LaidOutMaze::Press(std::int16_t key) {
    Form_KeyDown(view, host.Host(), key);
    return key;
}

void LaidOutMaze::Repaint() {
    ScheduleDrawing(view, host, host);
    RunTimer(view, host);
}

void LaidOutMaze::WalkOut() {
    // The style comes from the built maze, not from hex, since an opened code can hold the other
    // style.
    const bool hexHeld = view.Built.Style == RoomStyle::Hex;
    for (const int direction : FollowSolution(view, hexHeld).directions)
        ASSERT_EQ(Press(KeysOf(hexHeld, direction).key), 0);
    ASSERT_TRUE(view.Play.UserHasSolved());
}

RoomStyle StyleOf(bool hexRooms) { return hexRooms ? RoomStyle::Hex : RoomStyle::Square; }

}  // namespace vexmere::testing
