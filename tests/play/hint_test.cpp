// The hint: from every room the next rooms of the one way to the exit, drawn in the solution colour, and a maze
// that records no time once a hint was taken.
#include "hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "commands.h"
#include "honest_play.h"
#include "layout.h"
#include "maze_codes.h"
#include "play_fixture.h"

namespace vexmere::testing {
namespace {

// Rooms a number of steps from the exit room, found breadth first over the open walls of the maze grid.
std::map<std::pair<int, int>, int> StepsToTheExit(const MazeView& view, bool hexRooms, const RoomLayout& layout) {
    // The walk's last room is the exit room, so the distances are measured back from there.
    const Cell exitRoom = FollowSolution(view, hexRooms).rooms.back();
    std::map<std::pair<int, int>, int> rooms;
    // The map doubles as the list of valid rooms, and -1 stands for a room not reached yet.
    for (const Cell room : layout.Rooms) rooms[{room.x, room.y}] = -1;
    rooms[{exitRoom.x, exitRoom.y}] = 0;
    std::deque<Cell> queue{exitRoom};
    // Rooms leave the queue in order of distance, so the first number a room gets is its smallest.
    while (!queue.empty()) {
        const Cell room = queue.front();
        queue.pop_front();
        for (int d = 0; d < DirectionCount(hexRooms); ++d) {
            const Step s = StepOf(hexRooms, d);
            const Cell wall{room.x + s.dx, room.y + s.dy};
            const auto next = rooms.find({wall.x + s.dx, wall.y + s.dy});
            // The order of these tests matters: a position that is no room stops at the first one,
            // before the iterator is read and before the grid is asked for a wall that may lie
            // outside it.
            if (next == rooms.end() || next->second >= 0 || view.Built.Maze(wall.x, wall.y) == CellClosed) continue;
            // A room is numbered before it is queued, so the number looked up here is already set.
            next->second = rooms.at({room.x, room.y}) + 1;
            queue.push_back({wall.x + s.dx, wall.y + s.dy});
        }
    }
    // A room cut off by closed walls would still hold -1, which the test below asserts against.
    return rooms;
}

class HintTest : public EachStyle {
protected:
    // A failed assertion in here ends this helper, not the test that called it.
    void Open(const MazeCode& code) {
        OpenMazeCode(view, host.Host(), code);
        Repaint();
        ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
    }
    // Moves the user without a walk: grid cell and world position change together, the track stays
    // as it was.
    void PutUserIn(Cell room) {
        view.Play.UserX = room.x;
        view.Play.UserY = room.y;
        const WorldPoint centre = RoomCentre(view, hex, room);
        view.Play.UserWorldX = centre.x;
        view.Play.UserWorldY = centre.y;
    }
};

TEST_P(HintTest, FromEveryRoomAHintShowsTheNextRoomsOfTheOneWayToTheExit) {
    const MazeCode code{StyleOf(hex), 5, 4, DigitsFromValue(20240611)};
    Open(code);
    const RoomLayout layout = LayoutOf(code.Style, code.Columns, code.Rows);
    const std::map<std::pair<int, int>, int> steps = StepsToTheExit(view, hex, layout);
    const std::vector<Cell> solution = FollowSolution(view, hex).rooms;
    int offTheSolution = 0;
    for (const Cell room : layout.Rooms) {
        SCOPED_TRACE(::testing::Message() << "from (" << room.x << ", " << room.y << ")");
        const int toTheExit = steps.at({room.x, room.y});
        ASSERT_GE(toTheExit, 0) << "every room leads to the exit";
        // The way goes on to the neighbour one step nearer the exit, HintRooms times or to the exit room.
        std::vector<GridCell> expected;
        std::vector<Line> lines;
        Cell here = room;
        // Stops after HintRooms rooms or at distance 0. With HintRooms large enough, a start two
        // steps away adds the rooms at distance 1 and 0 and then ends.
        while (expected.size() < HintRooms && steps.at({here.x, here.y}) > 0) {
            for (int d = 0; d < DirectionCount(hex); ++d) {
                const Step s = StepOf(hex, d);
                const auto next = steps.find({here.x + 2 * s.dx, here.y + 2 * s.dy});
                // A neighbour behind a closed wall can be one step nearer too, so the number alone
                // does not prove a way.
                if (next == steps.end() || next->second != steps.at({here.x, here.y}) - 1 ||
                    view.Built.Maze(here.x + s.dx, here.y + s.dy) == CellClosed)
                    continue;
                const Cell nearer{here.x + 2 * s.dx, here.y + 2 * s.dy};
                lines.push_back(ExpectedLine(view, host.canvas, RoomCentre(view, hex, here),
                                             RoomCentre(view, hex, nearer), ShadeSolution));
                expected.push_back({nearer.x, nearer.y});
                // The break must follow at once, or the remaining directions would be tried from
                // the new room within the same round.
                here = nearer;
                break;
            }
        }
        // At exactly HintRooms steps the last room shown is the exit room, so the line out belongs
        // to the hint. From the exit room itself, at distance 0, that line is the whole hint.
        const bool leaves = toTheExit <= static_cast<int>(HintRooms);
        if (leaves) {
            const WorldPoint last = RoomCentre(view, hex, here);
            lines.push_back(ExpectedLine(view, host.canvas, last, {last.x, view.Proj.WorldDepth}, ShadeSolution));
        }
        // The comparison adds 1 for a room that is not on the solution and 0 for one that is.
        offTheSolution += std::find(solution.begin(), solution.end(), room) == solution.end();

        PutUserIn(room);
        const HintWay way = HintWayOf(view);
        EXPECT_EQ(way.Rooms, expected);
        EXPECT_EQ(way.LeavesMaze, leaves);
        // The layer has the size of the picture, so lines computed for host.canvas can be compared
        // with it point by point.
        RecordingCanvas layer(host.canvas.PixelWidth(), host.canvas.PixelHeight(), view.Shades);
        // The previous room's hint left the flag set; without the reset the check after ShowHint
        // would prove nothing.
        view.Play.HintTaken = false;
        ShowHint(view, layer);
        EXPECT_TRUE(view.Play.HintTaken);
        EXPECT_EQ(DrawnLines(layer), lines);
    }
    EXPECT_GT(offTheSolution, 0) << "rooms off the solution, whose ways lead back to it, are among them";
}

TEST_P(HintTest, AHintIsDrawnOnItsLayerAloneAndOnlyInPlay) {
    // Emptied first, so that whatever is found on the picture afterwards came from the hint.
    host.canvas.ops.clear();
    RecordingCanvas layer(host.canvas.PixelWidth(), host.canvas.PixelHeight(), view.Shades);
    ShowHint(view, layer);
    EXPECT_TRUE(host.canvas.DrawingOps().empty()) << "the picture is left as it is";
    EXPECT_FALSE(DrawnLines(layer).empty());

    struct Case {
        const char* name;
        std::function<void(MazeView&)> state;
    };
    const Case cases[] = {
        {"drawing", [](MazeView& v) { v.Cursor.DrawPhase = PhaseWalls; }},
        {"paused", [this](MazeView& v) { TogglePause(v, host.Host()); }},
        {"solution shown", [](MazeView& v) { v.Play.ShowSolution(); }},
        {"solved", [](MazeView& v) { v.Play.Complete(); }},
    };
    // A hint has just been shown and another is still allowed, so the refusals below come from the
    // state a case sets.
    EXPECT_TRUE(CanHint(view));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, as a state such as solved would otherwise carry over to the
        // next.
        view = MazeView();
        LayOut(hex);
        c.state(view);
        EXPECT_FALSE(CanHint(view));
    }
}

TEST_P(HintTest, AHintCostsTheBestTimeOnceAndForAllOfTheMaze) {
    EXPECT_TRUE(HintCostsBestTime(view.Play));
    RecordingCanvas layer(host.canvas.PixelWidth(), host.canvas.PixelHeight(), view.Shades);
    ShowHint(view, layer);
    EXPECT_FALSE(HintCostsBestTime(view.Play)) << "asked once";
    // Six seconds of play, which the unrecorded completion still states.
    host.steadySeconds += 6;
    WalkOut();
    EXPECT_TRUE(host.bestTimes.empty());
    EXPECT_EQ(host.status, Text(TextId::CompletionUnrecordedHint, 6));

    // Clear does not give the time back.
    ClearTracks(view, host, host, host);
    // The cleared maze has to be drawn to its end before it can be walked again.
    Repaint();
    EXPECT_TRUE(view.Play.HintTaken);
    WalkOut();
    EXPECT_TRUE(host.bestTimes.empty());

    // A new maze records again, and a seen solution costs the time as a hint does.
    NewMaze(view);
    LayOutGame(view, host.Host(), WindowFit::Usable);
    Repaint();
    EXPECT_TRUE(HintCostsBestTime(view.Play));
    ShowSolution(view, host.Host());
    EXPECT_FALSE(HintCostsBestTime(view.Play));
    NewMaze(view);
    LayOutGame(view, host.Host(), WindowFit::Usable);
    Repaint();
    WalkOut();
    // The list was still empty after the second walk, so the one entry belongs to this last maze.
    EXPECT_EQ(host.bestTimes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Styles, HintTest, ::testing::Bool(), HexOrSquare);

}  // namespace
}  // namespace vexmere::testing
