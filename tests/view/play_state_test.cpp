// The play of a maze as one state, and how a play starts and starts over.
#include <gtest/gtest.h>

#include "maze_view.h"
#include "room_style.h"

namespace vexmere {
namespace {

struct Flags {
    // Compared as a whole, so one expectation catches a change that sets the right flag but
    // disturbs another.
    bool solved, shown, paused;
    friend bool operator==(const Flags&, const Flags&) = default;
};

Flags FlagsOf(const MazePlay& play) { return {play.UserHasSolved(), play.SolutionDisplayed(), play.Paused()}; }

TEST(PlayState, EachChangeLeadsToItsStateAndTheFlagsReadFromIt) {
    // Each row brings a play into a starting state, applies one change and names the state that
    // must follow. The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*before)(MazePlay&);
        void (*change)(MazePlay&);
        PlayState after;
    };
    const auto none = [](MazePlay&) {};
    const auto solved = [](MazePlay& p) { p.Complete(); };
    const auto shown = [](MazePlay& p) { p.ShowSolution(); };
    const auto paused = [](MazePlay& p) { p.Pause(); };
    // Solved and shown are independent: either order ends in SolvedAndShown, and hiding from there
    // goes back to Solved, not Walking. Pausing a solved play and resuming a shown one leave the
    // state as it was.
    const Case cases[] = {
        {"walking, then solved", none, solved, PlayState::Solved},
        {"walking, then shown", none, shown, PlayState::SolutionShown},
        {"solved, then shown", solved, shown, PlayState::SolvedAndShown},
        {"shown, then solved", shown, solved, PlayState::SolvedAndShown},
        {"shown, then hidden", shown, [](MazePlay& p) { p.HideSolution(); }, PlayState::Walking},
        {"solved and shown, then hidden", [](MazePlay& p) { p.Complete(), p.ShowSolution(); },
         [](MazePlay& p) { p.HideSolution(); }, PlayState::Solved},
        {"walking, then paused", none, paused, PlayState::Paused},
        {"paused, then resumed", paused, [](MazePlay& p) { p.Resume(); }, PlayState::Walking},
        {"solved, then paused", solved, paused, PlayState::Solved},
        {"shown, then resumed", shown, [](MazePlay& p) { p.Resume(); }, PlayState::SolutionShown},
        {"solved and shown, then reset", [](MazePlay& p) { p.Complete(), p.ShowSolution(); },
         [](MazePlay& p) { p.ResetState(); }, PlayState::Walking},
    };
    for (const Case& c : cases) {
        // A fresh play for each row, so no state carries over from the one before.
        MazePlay play;
        c.before(play);
        c.change(play);
        EXPECT_EQ(play.State(), c.after) << c.name;
        // The expected flags come from the expected state: SolvedAndShown must read as {true,
        // true, false}, Paused as {false, false, true}.
        const bool solvedAfter = c.after == PlayState::Solved || c.after == PlayState::SolvedAndShown;
        const bool shownAfter = c.after == PlayState::SolutionShown || c.after == PlayState::SolvedAndShown;
        EXPECT_EQ(FlagsOf(play), (Flags{solvedAfter, shownAfter, c.after == PlayState::Paused})) << c.name;
    }
}

TEST(PlayState, ASolutionOnceShownStaysSeenUntilANewPlay) {
    BuiltMaze maze;
    maze.Style = RoomStyle::Square;
    maze.Maze = MazeGrid(4, 4);
    maze.Maze(1, 1) = CellOpen;
    const MazeParameters params;
    MazePlay play = NewPlayOf(maze, params);
    EXPECT_FALSE(play.SolutionSeen);
    play.ShowSolution();
    // Hiding ends the display but not SolutionSeen, so the restart below starts with the flag set
    // and must keep it.
    play.HideSolution();
    RestartPlay(play, maze, params);
    EXPECT_TRUE(play.SolutionSeen) << "Clear keeps the maze out of the best times";
    EXPECT_EQ(play.State(), PlayState::Walking);
    // The same maze and parameters give an unseen solution here, so the flag belongs to the play
    // and not to the maze.
    EXPECT_FALSE(NewPlayOf(maze, params).SolutionSeen);
}

TEST(PlayState, ANewPlayStartsInTheStartRoomOnAFreshTrack) {
    for (const RoomStyle style : {RoomStyle::Hex, RoomStyle::Square}) {
        BuiltMaze maze;
        maze.Style = style;
        maze.Maze = MazeGrid(14, 8);
        // The entrance lies on the grid's path. Copying that mark into the track would make it
        // look already walked.
        maze.Maze(3, 0) = CellOnPath;
        maze.Maze(5, 5) = CellOpen;
        MazeParameters params;
        params.RelativeWidthOfWall = 0.5;
        const MazePlay play = NewPlayOf(maze, params);
        const GridCell start = MazeRulesOf(style).StartRoom;
        EXPECT_EQ(play.UserX, start.x);
        EXPECT_EQ(play.UserY, start.y);
        // The start room is the one cell checked here that begins as walked; the test never opens
        // it in the grid, so the mark comes from NewPlayOf.
        EXPECT_EQ(play.Track(start.x, start.y), TrackOnPath);
        EXPECT_EQ(play.Track(3, 0), TrackOpen) << "the entrance is open, not walked";
        EXPECT_EQ(play.Track(5, 5), TrackOpen);
        EXPECT_EQ(play.Track(4, 4), TrackClosed);
        // A square room's centre lies half a room and wall along: (1 + 0.5) / 2 = 0.75. The
        // hexagon's centre is one side length from the left edge and does not depend on the wall
        // width.
        EXPECT_EQ(play.UserWorldX, style == RoomStyle::Hex ? 1.0 : 0.75);
        EXPECT_EQ(play.UserWorldY, style == RoomStyle::Hex ? Sqrt3 / 2 : 0.75);
        EXPECT_FALSE(play.HonestClock.Started());
    }
}

}  // namespace
}  // namespace vexmere
