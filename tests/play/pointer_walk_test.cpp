// Walking with the pointer against walking with the keys: a table of clicks and drags, each played on the maze and,
// as the keys that must do the same, on a copy of it; both styles, at several tilts.
#include "pointer_walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "commands.h"
#include "honest_play.h"
#include "keyboard.h"
#include "play_fixture.h"
#include "projection.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// A press of the pointer, or a move with its button held, at a point of the plan.
struct Gesture {
    // True plays a move with the button held, false a new press; Play chooses between pointer.Drag
    // and pointer.Press by it.
    bool drag;
    // Kept in world coordinates, so one case serves every tilt; Play turns it into a pixel only
    // when the gesture is played.
    WorldPoint at;
};

// What a case does with the pointer, and the base directions of the keys that must do the same.
struct Plan {
    // The two lists need not be equally long: a drag may need many gestures for one key, and an
    // empty key list says that the gestures must change nothing.
    std::vector<Gesture> gestures;
    std::vector<int> keys;
};

// The rooms of a maze laid out, as the cases name them.
struct Rooms {
    // Only a reference, so a Rooms must not outlive the view it was made from; the test builds one
    // for each call of a case.
    const MazeView& view;
    bool hex;

    WorldPoint Centre(Cell room) const { return RoomCentre(view, hex, room); }
    // Rooms lie two steps apart with the wall or passage cell between them: right from the square
    // room (1, 1) is the passage (2, 1), then the room (3, 1). The result may lie outside the
    // maze, which the cases of the exit and the entrance rely on.
    Cell Next(Cell room, int direction) const {
        const Step s = StepOf(hex, direction);
        return {room.x + 2 * s.dx, room.y + 2 * s.dy};
    }
    // Up and Down are indices into the base directions of the style, so they must keep the order
    // of HexKeys and SquareKeys.
    int Up() const { return hex ? 2 : 3; }
    int Down() const { return hex ? 3 : 1; }
    // The first room of the solution with a standing wall into another room of the maze, and that wall's direction.
    std::pair<std::size_t, int> FirstWall(const SolutionWalk& walk) const {
        // Rooms are tried in walking order, so the index returned is also the number of steps that
        // WalkTo needs to bring the user to the wall.
        for (std::size_t i = 0; i < walk.rooms.size(); ++i)
            for (int d = 0; d < DirectionCount(hex); ++d) {
                const Step s = StepOf(hex, d);
                const Cell room = Next(walk.rooms[i], d);
                // The far room must lie strictly within the bounds, which rules out the outer
                // walls: up right from the hexagon (3, 2) would be (7, 0), no room. Only then is
                // the cell between the two rooms read.
                if (room.x > 0 && room.x < view.Built.MaxX() && room.y > 0 && room.y < view.Built.MaxY() &&
                    view.Built.Maze(walk.rooms[i].x + s.dx, walk.rooms[i].y + s.dy) == CellClosed)
                    return {i, d};
            }
        // ADD_FAILURE does not leave the function, so a valid index is still returned and the
        // calling case can build its plan without reading past the walk.
        ADD_FAILURE() << "no room of the solution has a wall inside the maze";
        return {0, 0};
    }
    // Clicks along the solution to its room i, and the keys that walk there.
    Plan WalkTo(const SolutionWalk& walk, std::size_t i) const {
        Plan plan;
        // Starts at 1 because the user already stands in room 0; room j is entered by direction j
        // - 1. For i = 0 the plan stays empty.
        for (std::size_t j = 1; j <= i; ++j) {
            plan.gestures.push_back({false, Centre(walk.rooms[j])});
            plan.keys.push_back(walk.directions[j - 1]);
        }
        return plan;
    }
};

// Linear interpolation: part 0 gives from, 1 gives to and 0.5 the point halfway between two room
// centres.
WorldPoint Along(WorldPoint from, WorldPoint to, double part) {
    return {from.x + part * (to.x - from.x), from.y + part * (to.y - from.y)};
}

// The plan is a function because the rooms and directions are known only once a maze of the tested
// style is laid out.
struct PointerCase {
    const char* name;
    std::function<Plan(const Rooms&, const SolutionWalk&)> plan;
};

const PointerCase PointerCases[] = {
    {"a click on each room of the solution, and beyond the exit",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         Plan plan{{}, walk.directions};
         // Aims at the room next in the direction taken instead of walk.rooms[i + 1], since the
         // last direction leads out of the maze, where the walk lists no room.
         for (std::size_t i = 0; i < walk.directions.size(); ++i)
             plan.gestures.push_back({false, rooms.Centre(rooms.Next(walk.rooms[i], walk.directions[i]))});
         return plan;
     }},
    {"one drag along the solution and out through the exit",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         // The opening press falls on the user's own room, so it has no key of its own; it only
         // starts the drag.
         Plan plan{{{false, rooms.Centre(walk.rooms.front())}}, walk.directions};
         for (std::size_t i = 0; i < walk.directions.size(); ++i) {
             const WorldPoint from = rooms.Centre(walk.rooms[i]);
             const WorldPoint to = rooms.Centre(rooms.Next(walk.rooms[i], walk.directions[i]));
             // The first two points are still nearer the old room and the last three nearer the
             // next, the halfway point being 0.5. Five moves must therefore make one step, whose
             // key is listed once.
             for (const double part : {0.25, 0.45, 0.6, 0.8, 1.0})
                 plan.gestures.push_back({true, Along(from, to, part)});
         }
         return plan;
     }},
    {"a click on a room behind a wall",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         const auto [i, d] = rooms.FirstWall(walk);
         Plan plan = rooms.WalkTo(walk, i);
         // The blocked click is matched by the key pressed against the same wall, so whatever that
         // key does, beep included, is what the click must do.
         plan.gestures.push_back({false, rooms.Centre(rooms.Next(walk.rooms[i], d))});
         plan.keys.push_back(d);
         return plan;
     }},
    {"a drag lingering in a room behind a wall beeps once",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         const auto [i, d] = rooms.FirstWall(walk);
         Plan plan = rooms.WalkTo(walk, i);
         const WorldPoint from = rooms.Centre(walk.rooms[i]);
         const WorldPoint to = rooms.Centre(rooms.Next(walk.rooms[i], d));
         plan.gestures.push_back({false, from});
         // All five points are past 0.5, even the last one that turns back, so the pointer never
         // leaves the far room and a single refused key is expected.
         for (const double part : {0.7, 0.8, 0.9, 1.0, 0.85}) plan.gestures.push_back({true, Along(from, to, part)});
         plan.keys.push_back(d);
         return plan;
     }},
    {"clicks two rooms on and one back",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         // Reading rooms[2] is covered by the size check in SetUp.
         return Plan{{{false, rooms.Centre(walk.rooms[1])},
                      {false, rooms.Centre(walk.rooms[2])},
                      {false, rooms.Centre(walk.rooms[1])}},
                     {walk.directions[0], walk.directions[1], Opposite(rooms.hex, walk.directions[1])}};
     }},
    {"a drag two rooms on and back to the start",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         // The way back takes the opposite directions in reverse order, the second step being
         // undone first.
         return Plan{{{false, rooms.Centre(walk.rooms[0])},
                      {true, rooms.Centre(walk.rooms[1])},
                      {true, rooms.Centre(walk.rooms[2])},
                      {true, rooms.Centre(walk.rooms[1])},
                      {true, rooms.Centre(walk.rooms[0])}},
                     {walk.directions[0], walk.directions[1], Opposite(rooms.hex, walk.directions[1]),
                      Opposite(rooms.hex, walk.directions[0])}};
     }},
    {"a click above the entrance",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         // The point lies outside the maze above the start room; the click has to match what the
         // up key does there.
         return Plan{{{false, rooms.Centre(rooms.Next(walk.rooms.front(), rooms.Up()))}}, {rooms.Up()}};
     }},
    {"a click two rooms away",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         // Two rooms straight down, in squares from (1, 1) to (1, 5), is no neighbour of the
         // user's room, so no key corresponds to the click.
         const Cell below = rooms.Next(walk.rooms.front(), rooms.Down());
         return Plan{{{false, rooms.Centre(rooms.Next(below, rooms.Down()))}}, {}};
     }},
    {"a click on the user's own room",
     [](const Rooms& rooms, const SolutionWalk& walk) {
         return Plan{{{false, rooms.Centre(walk.rooms.front())}}, {}};
     }},
};

class PointerWalkTest : public LaidOutMaze, public ::testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    void SetUp() override {
        LayOut(std::get<0>(GetParam()));
        // The tilt is changed after LayOut, so the drawing has to start over and finish before any
        // test projects a point with view.Proj.
        view.Params.TiltValue = static_cast<std::int16_t>(std::get<1>(GetParam()));
        view.Cursor.StartOver();
        Repaint();
        ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
        // Drops the lines of the maze itself, so that DrawnLines later compares only what the
        // walking draws.
        host.canvas.ops.clear();
        walk = FollowSolution(view, hex);
        ASSERT_GE(walk.rooms.size(), 3u);
    }

    // Plays the gestures where their points show at the wall tops.
    void Play(const std::vector<Gesture>& gestures) {
        const std::int32_t h = host.canvas.PixelHeight();
        for (const Gesture& gesture : gestures) {
            // Projected at the height of the wall tops, not the floor; half a pixel is then added
            // to aim inside the pixel and not at its corner.
            const ScreenPoint pixel =
                ProjectPoint(view.Proj, h, gesture.at.x, gesture.at.y, view.Params.RelativeHeightOfWall);
            if (gesture.drag)
                pointer.Drag(view, host.Host(), pixel.x + 0.5, pixel.y + 0.5);
            else
                pointer.Press(view, host.Host(), pixel.x + 0.5, pixel.y + 0.5);
        }
    }

    SolutionWalk walk;
    PointerWalk pointer;
};

TEST_P(PointerWalkTest, EachClickAndDragWalksAsTheKeysOfTheSameRooms) {
    // Every case starts from these copies, since the one before it has moved the user and left
    // beeps, status and lines behind.
    const MazeView start = view;
    const FakeHost startHost = host;
    for (const PointerCase& c : PointerCases) {
        SCOPED_TRACE(c.name);
        view = start;
        host = startHost;
        // A fresh pointer keeps the drag of one case from running on into the next.
        pointer = PointerWalk();
        const Plan plan = c.plan(Rooms{view, hex}, walk);
        // Copied after the reset and before any gesture, so both sides start equal.
        MazeView byKeys = view;
        FakeHost keyHost = host;
        for (const int direction : plan.keys) {
            // A new variable for each press, because the handler may change the key code it is
            // given.
            std::int16_t key = KeysOf(hex, direction).key;
            Form_KeyDown(byKeys, keyHost.Host(), key);
        }
        Play(plan.gestures);
        EXPECT_EQ(Snapshot(view, host), Snapshot(byKeys, keyHost));
        EXPECT_EQ(DrawnLines(host.canvas), DrawnLines(keyHost.canvas));
        // Beeps and status are not part of PlayState, so they are compared on their own.
        EXPECT_EQ(host.beeps, keyHost.beeps);
        EXPECT_EQ(host.status, keyHost.status);
        // Comparing the two sides would miss an error they share; this checks the track itself.
        EXPECT_TRUE(TrackIsConsistent(view, hex));
    }
}

TEST_P(PointerWalkTest, AClickFarFromTheUserDoesNothing) {
    const PlayState before = Snapshot(view, host);
    pointer.Press(view, host.Host(), host.canvas.PixelWidth() - 1, host.canvas.PixelHeight() - 1);
    pointer.Press(view, host.Host(), -500, 1e6);
    EXPECT_EQ(Snapshot(view, host), before);
    EXPECT_EQ(host.beeps, 0);
}

TEST_P(PointerWalkTest, WhilePausedAClickOnANeighbourGoesOnAsAWalkingKeyDoes) {
    // Paused before the copy is made, so the click and the key both meet a paused game.
    TogglePause(view, host.Host());
    ASSERT_TRUE(view.Play.Paused());
    MazeView byKeys = view;
    FakeHost keyHost = host;
    std::int16_t key = KeysOf(hex, walk.directions[0]).key;
    Form_KeyDown(byKeys, keyHost.Host(), key);
    Play({{false, RoomCentre(view, hex, walk.rooms[1])}});
    EXPECT_FALSE(view.Play.Paused());
    EXPECT_EQ(Snapshot(view, host), Snapshot(byKeys, keyHost));
}

TEST_P(PointerWalkTest, WhileTheMazeIsDrawnOrShownSolvedAClickDoesNothing) {
    for (const auto& close : std::vector<std::function<void(MazeView&)>>{
             [](MazeView& v) { v.Cursor.DrawPhase = PhaseWalls; }, [](MazeView& v) { v.Play.ShowSolution(); }}) {
        MazeView closed = view;
        close(closed);
        // Play works on the fixture's view, so the closed copy is swapped in and the untouched
        // view is kept in closed until the swap at the end of the round.
        std::swap(view, closed);
        const PlayState before = Snapshot(view, host);
        Play({{false, RoomCentre(view, hex, walk.rooms[1])}, {true, RoomCentre(view, hex, walk.rooms[2])}});
        EXPECT_EQ(Snapshot(view, host), before);
        EXPECT_EQ(host.beeps, 0);
        std::swap(view, closed);
    }
}

// Two styles at three tilts make six runs of each test, with names such as HexAt30 and SquareAt60.
INSTANTIATE_TEST_SUITE_P(StylesAndTilts, PointerWalkTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(30, 45, 60)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Hex" : "Square") + "At" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vexmere::testing
