// Mazes kept as their codes and rooms and brought back: the same maze, track, picture and time, and rooms that are
// no play of the maze refused.
#include "kept_mazes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "commands.h"
#include "layout.h"
#include "maze_tree.h"
#include "play_fixture.h"
#include "play_progress.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// Plays a maze part of the way, takes it from the view as a KeptMaze, puts another maze in its
// place and brings the first one back. BringBackMaze only asks for the maze: its play waits in
// Next.PlayToResume until a repaint has built the grid, so the tests repaint before they compare.
// Kept rooms are judged twice, by FitsItsCode from the code alone and by ResumedPlayOf against the
// walls of the built maze. Grid, track and picture are copied before the maze is left, since the
// view holds one maze at a time.
GridCell ToGrid(Cell cell) { return {cell.x, cell.y}; }

// The same faces and lines, in the same colours and order.
bool SamePicture(const std::vector<CanvasOp>& a, const std::vector<CanvasOp>& b) {
    // Given both ends, std::equal also finds pictures of different length unequal. Kind, points
    // and colour decide; another member of an operation may differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CanvasOp& x, const CanvasOp& y) {
        return x.kind == y.kind && x.points == y.points && x.colour == y.colour;
    });
}

class KeptMazesTest : public EachStyle {
protected:
    void SetUp() override {
        // The base class lays out the maze that FollowSolution reads, so it has to run first.
        EachStyle::SetUp();
        walk = FollowSolution(view, hex);
        // WalkThreeAndBackOne goes as far as the room at index 3.
        ASSERT_GE(walk.rooms.size(), 4u);
    }

    void PressDirection(int direction) { ASSERT_EQ(Press(KeysOf(hex, direction).key), 0); }
    // Three rooms along the solution and one back: a track of three rooms and one backed out of.
    void WalkThreeAndBackOne() {
        for (std::size_t i = 0; i < 3; ++i) PressDirection(walk.directions[i]);
        // The user is back in the room at index 2. Rooms 0 to 2 are on the track and room 3 is
        // marked as backed out of.
        PressDirection(Opposite(hex, walk.directions[2]));
    }
    // Walks on along the solution from its room at index first, out through the exit.
    void WalkOut(std::size_t first = 0) {
        // Looked up again, because the maze on screen may have been left and brought back since
        // SetUp.
        const SolutionWalk solution = FollowSolution(view, hex);
        for (std::size_t i = first; i < solution.directions.size(); ++i) PressDirection(solution.directions[i]);
        ASSERT_TRUE(view.Play.UserHasSolved());
    }
    // The window's New, in a window that can be laid out, drawn to the end.
    void LeaveForANewMaze() {
        // Another time of day gives another seed, so the maze that follows differs from the one
        // left.
        host.timeOfDay += 10;
        NewMaze(view);
        LayOutGame(view, host.Host(), WindowFit::Usable);
        Repaint();
    }
    // The whole picture drawn again, as a tilt or a restore draws it.
    std::vector<CanvasOp> RedrawnPicture() {
        host.canvas.ops.clear();
        // Sets the drawing back to its beginning; the repaint then goes through all of the picture
        // and not just what is still open.
        view.Cursor.StartOver();
        Repaint();
        return host.canvas.DrawingOps();
    }
    void Idle(double seconds) { host.steadySeconds += seconds; }

    SolutionWalk walk;
};

TEST_P(KeptMazesTest, AMazeLeftComesBackWithItsTrackItsTimeAndItsPicture) {
    WalkThreeAndBackOne();
    Idle(7.5);
    const MazeGrid maze = view.Built.Maze;
    const TrackGrid track = view.Play.Track;
    const Cell user = User();
    // Taken from a full redraw, because the walk drew its lines one move at a time and its
    // operations could not be matched with those of a restored picture.
    const std::vector<CanvasOp> picture = RedrawnPicture();

    const std::optional<KeptMaze> kept = MazeOnScreen(view, host);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Code, view.Built.Code());
    EXPECT_TRUE(HasSteps(*kept));
    // The track is kept in walking order from the start room, and the room backed out of goes into
    // a list of its own.
    EXPECT_EQ(kept->Progress.OnTrack,
              (std::vector<GridCell>{ToGrid(walk.rooms[0]), ToGrid(walk.rooms[1]), ToGrid(walk.rooms[2])}));
    EXPECT_EQ(kept->Progress.BackedOut, std::vector<GridCell>{ToGrid(walk.rooms[3])});
    EXPECT_DOUBLE_EQ(kept->Progress.Seconds, 7.5);
    EXPECT_TRUE(FitsItsCode(*kept));

    LeaveForANewMaze();
    // Makes sure that another maze was on screen, or finding the first one later would prove
    // nothing.
    ASSERT_NE(view.Built.Maze.Cells, maze.Cells);
    Idle(100);

    host.canvas.ops.clear();
    EXPECT_TRUE(BringBackMaze(view, host.Host(), *kept).Code);
    // Neither the time away nor the drawing counts.
    host.onLetEventsRun = [this] { Idle(1); };
    Repaint();
    host.onLetEventsRun = nullptr;

    EXPECT_EQ(view.Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(view.Play.Track.Cells, track.Cells);
    EXPECT_EQ(User(), user);
    EXPECT_NEAR(view.Play.UserWorldX, RoomCentre(view, hex, user).x, 1e-9);
    EXPECT_NEAR(view.Play.UserWorldY, RoomCentre(view, hex, user).y, 1e-9);
    EXPECT_TRUE(TrackIsConsistent(view, hex));
    // The 100 seconds away and the seconds of the drawing are left out, so the clock stands where
    // it stood.
    EXPECT_DOUBLE_EQ(view.Play.HonestClock.Seconds(host.steadySeconds), 7.5);
    EXPECT_TRUE(view.Play.HonestClock.Running());
    EXPECT_TRUE(SamePicture(RedrawnPicture(), picture)) << "the picture of the maze left";
    EXPECT_EQ(view.Next.PlayToResume, std::nullopt) << "gone once built";

    // The walk goes on from the room it was left in, and its time counts on.
    Idle(2);
    // The user stands in the solution's room at index 2, so that direction comes next. The time is
    // 7.5 + 2 = 9.5 seconds, stated in whole seconds as 10.
    WalkOut(2);
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 9.5);
    EXPECT_EQ(host.status, Text(TextId::Completion, 10));
}

TEST_P(KeptMazesTest, ASeenSolutionComesBackSeenAndTheWalkRecordsNoTime) {
    ShowSolution(view, host.Host());
    // Takes the shown solution off the picture so that keys walk again, while the mark that it was
    // seen stays.
    ClearTracks(view, host, host, host);
    Repaint();
    PressDirection(walk.directions[0]);
    const std::optional<KeptMaze> kept = MazeOnScreen(view, host);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Progress.SolutionSeen);

    LeaveForANewMaze();
    ASSERT_TRUE(BringBackMaze(view, host.Host(), *kept).Code);
    Repaint();
    EXPECT_TRUE(view.Play.SolutionSeen);
    // Seen and shown are separate states: a maze restored as shown would ignore the keys pressed
    // below.
    EXPECT_FALSE(view.Play.SolutionDisplayed()) << "walked on, not shown";
    Idle(3);
    // One step was taken before the maze was kept, so the walk resumes at index 1.
    WalkOut(1);
    EXPECT_TRUE(host.bestTimes.empty());
    EXPECT_EQ(host.status, Text(TextId::CompletionUnrecordedSolution, 3));
}

TEST_P(KeptMazesTest, ANewMazeAskedForBeforeTheOneComingBackIsBuiltTakesItsPlaceWithANewPlay) {
    WalkThreeAndBackOne();
    const std::optional<KeptMaze> kept = MazeOnScreen(view, host);
    ASSERT_TRUE(kept);
    LeaveForANewMaze();
    ASSERT_TRUE(BringBackMaze(view, host.Host(), *kept).Code);
    // A seed that builds the maze kept again, so that only the play tells the new maze from the one coming back.
    host.timeOfDay = 45296.52f;
    NewMaze(view);
    LayOutGame(view, host.Host(), WindowFit::Usable);
    Repaint();
    // With equal codes, the start room and the zero time below can come only from a new play, not
    // from the kept one.
    ASSERT_EQ(view.Built.Code(), kept->Code);
    EXPECT_EQ(User(), StartRoom(hex));
    EXPECT_DOUBLE_EQ(view.Play.HonestClock.Seconds(host.steadySeconds), 0);
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

TEST_P(KeptMazesTest, TheMazeOnScreenIsTheOneBuiltOrTheOneACodeIsAboutToBuild) {
    const GridCell start = MazeRulesOf(StyleOf(hex)).StartRoom;
    // A maze of the other room style, so that an answer taken from the maze already built could
    // not match it.
    const MazeCode other{StyleOf(!hex), 5, 4, DigitsFromValue(1234)};
    // Four seconds and a set flag tell this play from the fresh one that opening the same code
    // gives.
    const KeptMaze comingBack{other, {{MazeRulesOf(other.Style).StartRoom}, {}, 4, true, false}};
    struct Case {
        const char* name;
        std::function<void()> make;
        std::optional<KeptMaze> expected;
    };
    // The expected values are computed here, while the lambdas run later. The last case may read
    // the code now because LayOut builds the same maze again in each round.
    const Case cases[] = {
        {"before the first maze", [this] { view = MazeView(); }, std::nullopt},
        {"a new maze from a seed about to be built", [this] { AskForNewMaze(view, host, host); }, std::nullopt},
        {"a maze of a code about to be built", [&] { OpenMazeCode(view, host.Host(), other); },
         KeptMaze{other, {{MazeRulesOf(other.Style).StartRoom}, {}, 0, false, false}}},
        {"a maze about to come back", [&] { BringBackMaze(view, host.Host(), comingBack); }, comingBack},
        {"a maze walked out", [this] { WalkOut(); }, KeptMaze{view.Built.Code(), {{start}, {}, 0, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = MazeView();
        LayOut(hex);
        c.make();
        // Both sides are optionals, so an empty answer matches nullopt alone.
        EXPECT_EQ(MazeOnScreen(view, host), c.expected);
    }
}

TEST_P(KeptMazesTest, AMazeTheWindowCannotShowIsRefusedAndNothingChanges) {
    PressDirection(walk.directions[0]);
    const KeptMaze tooLarge{{StyleOf(hex), 301, 9, DigitsFromValue(7)},
                            {{MazeRulesOf(StyleOf(hex)).StartRoom}, {}, 0, false, false}};
    // Compared after the refusal, which must not ask for a repaint.
    const int repaints = host.repaintRequests;
    const CodeCheck check = BringBackMaze(view, host.Host(), tooLarge);
    EXPECT_FALSE(check.Code);
    EXPECT_EQ(check.Problem, CodeProblem::TooManyRooms);
    EXPECT_FALSE(view.Next.Resize);
    // Neither a layout nor a play is left waiting, so the next repaint cannot bring the refused
    // maze in.
    EXPECT_EQ(view.Next.PlayToResume, std::nullopt);
    EXPECT_EQ(host.repaintRequests, repaints);
    EXPECT_NE(User(), StartRoom(hex)) << "the play on screen goes on";
}

// A track along the solution that then steps through a standing wall into the room beyond.
std::vector<GridCell> TrackThroughAWall(const BuiltMaze& maze, const SolutionWalk& walk) {
    const MazeRules& rules = MazeRulesOf(maze.Style);
    std::vector<GridCell> track;
    // Follows the solution to the first room with a closed wall and a room behind it. That room
    // cannot be on the track yet: the same wall, seen from an earlier room, would have ended the
    // search there.
    for (const Cell room : walk.rooms) {
        track.push_back(ToGrid(room));
        for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
            const GridCell wall{room.x + rules.StepX[k], room.y + rules.StepY[k]};
            const GridCell beyond{wall.x + rules.StepX[k], wall.y + rules.StepY[k]};
            // The room test comes first, so the wall is read only between two rooms of the grid.
            if (IsRoomCell(maze.Style, maze.MaxX(), maze.MaxY(), beyond) && maze.Maze(wall.x, wall.y) == CellClosed) {
                track.push_back(beyond);
                return track;
            }
        }
    }
    // Empty when no room of the walk has such a wall, which the callers assert against.
    return {};
}

TEST_P(KeptMazesTest, RoomsThatAreNoPlayOfTheMazeAreRefused) {
    const BuiltMaze& maze = view.Built;
    const GridCell start = ToGrid(walk.rooms[0]);
    const GridCell first = ToGrid(walk.rooms[1]);
    const GridCell second = ToGrid(walk.rooms[2]);
    const std::vector<GridCell> throughAWall = TrackThroughAWall(maze, walk);
    ASSERT_FALSE(throughAWall.empty());
    // Not a number compares false with everything, so a mere test for below zero would let it
    // pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        PlayProgress progress;
        // What the two judges say: fitsItsCode needs no built maze, isAPlay holds the rooms
        // against its walls.
        bool fitsItsCode, isAPlay;
    };
    // The wall's cell lies halfway between two rooms: for (1, 3) and (3, 3) it is 1 + (3 - 1) / 2
    // = 2, so (2, 3). The judges disagree in two cases. The upper limit on the time belongs to the
    // check by code, and the closed wall is found by the check on the built maze.
    const Case cases[] = {
        {"a track and a room backed out of", {{start, first}, {second}, 3, false, false}, true, true},
        {"no track", {{}, {}, 0, false, false}, false, false},
        {"a track from another room", {{first, second}, {}, 0, false, false}, false, false},
        {"a room left out", {{start, second}, {}, 0, false, false}, false, false},
        {"a room twice", {{start, first, start}, {}, 0, false, false}, false, false},
        {"a room both on the track and backed out of", {{start, first}, {first}, 0, false, false}, false, false},
        {"a wall's cell",
         {{start}, {{first.x + (second.x - first.x) / 2, first.y + (second.y - first.y) / 2}}, 0, false, false},
         false,
         false},
        {"beyond the grid", {{start}, {{maze.MaxX() + 2, maze.MaxY() + 2}}, 0, false, false}, false, false},
        {"no time", {{start}, {}, nan, false, false}, false, false},
        {"a time below none", {{start}, {}, -1, false, false}, false, false},
        {"a time of more than a year", {{start}, {}, LongestKeptSeconds + 1, false, false}, false, true},
        // Only the maze built knows its walls.
        {"a track through a wall", {throughAWall, {}, 0, false, false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitsItsCode({maze.Code(), c.progress}), c.fitsItsCode);
        EXPECT_EQ(ResumedPlayOf(maze, view.Params, c.progress).has_value(), c.isAPlay);
    }
}

TEST_P(KeptMazesTest, AKeptTrackThatWalksThroughAWallGivesWayToANewPlayOfTheMaze) {
    const std::vector<GridCell> throughAWall = TrackThroughAWall(view.Built, walk);
    ASSERT_FALSE(throughAWall.empty());
    const MazeGrid maze = view.Built.Maze;
    // The 30 seconds belong to a play that will be refused, so they must not turn up in the new
    // one.
    const KeptMaze kept{view.Built.Code(), {throughAWall, {}, 30, false, false}};
    LeaveForANewMaze();
    // Accepted at this point, since the code itself is good. The track is refused when the maze
    // has been built and its walls are known.
    ASSERT_TRUE(BringBackMaze(view, host.Host(), kept).Code);
    Repaint();
    EXPECT_EQ(view.Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(User(), StartRoom(hex));
    EXPECT_TRUE(TrackIsConsistent(view, hex));
    // The maze is the one asked for, but the play starts from nothing: start room, fresh track, no
    // time.
    EXPECT_DOUBLE_EQ(view.Play.HonestClock.Seconds(host.steadySeconds), 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, KeptMazesTest, ::testing::Bool(), HexOrSquare);

}  // namespace
}  // namespace vexmere::testing
