// Walking the maze with the keys of both room styles: moves, refusals, the gate, Escape and completion.
#include "keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string_view>

#include "commands.h"
#include "honest_play.h"
#include "play_fixture.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// Presses keys on a drawn maze and compares track, position, lines, beeps and messages with what
// the grid allows. SetUp looks up the solution once, and the tests follow its directions, stray
// from them or press keys that lead nowhere. A key ends in one of three ways: it moves the user
// and is set to 0, it is refused with a beep and set to 0, or it is ignored and left as it was.
// ExpectRefused and ExpectIgnored check the last two by comparing snapshots taken before and
// after. The cases at the end use small open grids made by hand to reach positions a built maze
// does not offer.
constexpr std::int16_t Escape = 27;

class KeyboardTest : public EachStyle {
protected:
    void SetUp() override {
        EachStyle::SetUp();
        walk = FollowSolution(view, hex);
        // There is one direction for each room: directions[i] leads from rooms[i] to rooms[i + 1],
        // and the last one leads from the exit room out of the maze.
        ASSERT_EQ(walk.rooms.size(), walk.directions.size());
        ASSERT_GE(walk.rooms.size(), 3u);
    }

    // Returns what the handler left of the key, 0 when it was used up.
    std::int16_t PressDirection(int direction) { return Press(KeysOf(hex, direction).key); }
    WorldPoint Centre(Cell room) const { return RoomCentre(view, hex, room); }

    void WalkToTheExit() {
        // The last direction is among them, so the user ends beyond the exit and not in the exit
        // room.
        for (const int direction : walk.directions) ASSERT_EQ(PressDirection(direction), 0);
        ASSERT_TRUE(view.Play.UserHasSolved());
    }

    // Presses a key that must be refused: consumed, one beep, nothing else changed.
    void ExpectRefused(std::int16_t key) {
        const PlayState before = Snapshot(view, host);
        const int beeps = host.beeps;
        EXPECT_EQ(Press(key), 0) << "key " << key;
        EXPECT_EQ(host.beeps, beeps + 1) << "key " << key;
        // The beep was counted apart; the snapshot covers the rest and must be equal in spite of
        // it.
        EXPECT_EQ(Snapshot(view, host), before) << "key " << key;
    }

    // Presses a key that must be ignored: left for the focused control, silent, nothing changed.
    void ExpectIgnored(std::int16_t key) {
        const PlayState before = Snapshot(view, host);
        const int beeps = host.beeps;
        // The key comes back unchanged, which leaves it to the control that has the focus.
        EXPECT_EQ(Press(key), key);
        EXPECT_EQ(host.beeps, beeps) << "key " << key;
        EXPECT_EQ(Snapshot(view, host), before) << "key " << key;
    }

    SolutionWalk walk;
};

TEST_P(KeyboardTest, WalkingTheSolutionEndsWithTheCompletionMessage) {
    // Stops one direction short, as the step out of the exit room is checked separately below.
    for (std::size_t i = 0; i + 1 < walk.rooms.size(); ++i) {
        const KeyPair keys = KeysOf(hex, walk.directions[i]);
        host.canvas.ops.clear();
        // The keypad twins walk as well as the navigation keys.
        ASSERT_EQ(Press(i % 2 == 0 ? keys.key : keys.keypad), 0);
        const Cell room = walk.rooms[i + 1];
        ASSERT_EQ(User(), room);
        EXPECT_NEAR(view.Play.UserWorldX, Centre(room).x, 1e-9);
        EXPECT_NEAR(view.Play.UserWorldY, Centre(room).y, 1e-9);
        // The room entered is marked as soon as the key is handled, without waiting for a repaint.
        EXPECT_EQ(view.Play.Track(room.x, room.y), TrackOnPath);
        const Line segment = ExpectedLine(view, host.canvas, Centre(walk.rooms[i]), Centre(room), ShadeAdvance);
        // The segment alone, and nothing redrawn.
        EXPECT_EQ(DrawnLines(host.canvas), std::vector<Line>{segment});
        // Counts operations of every kind, so a clearing or a redrawn face would be noticed as
        // well as a second line.
        EXPECT_EQ(host.canvas.ops.size(), 1u);
        EXPECT_TRUE(TrackIsConsistent(view, hex));
    }
    // The message states the honest time of the walk, not the game timer's count.
    for (int second = 0; second < 40; ++second) TickGameTimer(view.Timer);
    // Stated as 17 whole seconds. The game timer stands at 40, so the message shows which of the
    // two was used.
    host.steadySeconds += 16.6;
    const std::vector<std::uint8_t> trackBefore = view.Play.Track.Cells;
    // The last line runs from the centre of the exit room straight on to the far edge, with x
    // unchanged.
    const WorldPoint exitRoom = Centre(walk.rooms.back());
    host.canvas.ops.clear();

    ASSERT_EQ(PressDirection(walk.directions.back()), 0);

    EXPECT_EQ(
        DrawnLines(host.canvas),
        std::vector<Line>{ExpectedLine(view, host.canvas, exitRoom, {exitRoom.x, view.Proj.WorldDepth}, ShadeAdvance)});
    EXPECT_TRUE(view.Play.UserHasSolved());
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(host.status, Text(TextId::Completion, 17));
    // Completion also sets the game timer's 40 seconds back to zero.
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
    EXPECT_EQ(host.showMainWindowCalls, 1);
    // The step out enters no room, so the track gains no mark.
    EXPECT_EQ(view.Play.Track.Cells, trackBefore);
    EXPECT_TRUE(TrackIsConsistent(view, hex));
    EXPECT_EQ(host.beeps, 0);
}

TEST_P(KeyboardTest, ASolvedMazeIgnoresKeysAndStatesItsTimeAgainWhenRedrawn) {
    host.steadySeconds += 5;
    WalkToTheExit();
    ExpectIgnored(KeysOf(hex, walk.directions.front()).key);
    ExpectIgnored(Escape);
    for (int second = 0; second < 3; ++second) TickGameTimer(view.Timer);
    // Three more seconds on both clocks, while the message of the redraw must still say 5.
    host.steadySeconds += 3;
    Repaint();
    EXPECT_EQ(host.status, Text(TextId::Completion, 5));
}

TEST_P(KeyboardTest, KeysOfTheOtherStyleBeepAreConsumedAndChangeNothing) {
    for (const std::int16_t key : OtherStyleKeys(hex)) ExpectRefused(key);
}

TEST_P(KeyboardTest, WallsAndTheEntranceRefuseTheMove) {
    // The entrance above the start room is open, yet no key leads back out through it.
    const Cell start = StartRoom(hex);
    // Up is direction 2 among hexagonal rooms and direction 3 among square ones.
    const Step up = StepOf(hex, hex ? 2 : 3);
    ASSERT_NE(view.Built.Maze(start.x + up.dx, start.y + up.dy), CellClosed);
    int refusals = 0;
    for (std::size_t i = 0; i < walk.rooms.size(); ++i) {
        const Cell room = walk.rooms[i];
        ASSERT_EQ(User(), room);
        for (int d = 0; d < DirectionCount(hex); ++d) {
            const Step s = StepOf(hex, d);
            const Cell wall{room.x + s.dx, room.y + s.dy};
            // Makes sure that the passage lies inside the grid before it is read below.
            ASSERT_TRUE(wall.x >= 0 && wall.y >= 0 && wall.x <= view.Built.MaxX() && wall.y <= view.Built.MaxY());
            // A passage in row 0 is the entrance. It is open in the grid but has to be refused
            // like a wall, so it is not skipped.
            if (view.Built.Maze(wall.x, wall.y) != CellClosed && wall.y != 0) continue;
            ExpectRefused(KeysOf(hex, d).key);
            ExpectRefused(KeysOf(hex, d).keypad);
            // Counts directions, each tried with both of its keys, so that the test cannot pass
            // without meeting a wall.
            ++refusals;
        }
        // In the exit room the refusals are checked and the walk ends there, without the step out.
        if (i + 1 < walk.rooms.size()) {
            ASSERT_EQ(PressDirection(walk.directions[i]), 0);
        }
        EXPECT_TRUE(TrackIsConsistent(view, hex));
    }
    EXPECT_GT(refusals, 0);
}

TEST_P(KeyboardTest, BackingOutMarksThreeInTheBackoutShadeAndReenteringMarksOne) {
    // The two rooms after the start: the user goes to a, then to b, and the table begins from
    // there.
    const Cell a = walk.rooms[1];
    const Cell b = walk.rooms[2];
    const int ab = walk.directions[1];
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    ASSERT_EQ(PressDirection(ab), 0);

    struct Move {
        int direction;
        Cell from, to;
        int shade;
        // The marks expected on a and b after the move.
        std::uint8_t roomA, roomB;
    };
    // Traced: back to a leaves b backed out of, b again puts it on the track, back to a drops it
    // again, and back to the start drops a too. Going back draws in the backout shade, going
    // forward in the advance shade, even into a room left before.
    const Move moves[] = {
        {Opposite(hex, ab), b, a, ShadeBackout, TrackOnPath, TrackBackedOut},
        {ab, a, b, ShadeAdvance, TrackOnPath, TrackOnPath},
        {Opposite(hex, ab), b, a, ShadeBackout, TrackOnPath, TrackBackedOut},
        {Opposite(hex, walk.directions[0]), a, StartRoom(hex), ShadeBackout, TrackBackedOut, TrackBackedOut},
    };
    for (const Move& move : moves) {
        host.canvas.ops.clear();
        ASSERT_EQ(PressDirection(move.direction), 0);
        EXPECT_EQ(User(), move.to);
        EXPECT_EQ(view.Pen.PenShade, move.shade);
        EXPECT_EQ(DrawnLines(host.canvas),
                  std::vector<Line>{ExpectedLine(view, host.canvas, Centre(move.from), Centre(move.to), move.shade)});
        EXPECT_EQ(view.Play.Track(a.x, a.y), move.roomA);
        EXPECT_EQ(view.Play.Track(b.x, b.y), move.roomB);
        // The start room stays on the track even when the user has backed all the way into it.
        EXPECT_EQ(view.Play.Track(StartRoom(hex).x, StartRoom(hex).y), TrackOnPath);
        EXPECT_TRUE(TrackIsConsistent(view, hex));
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST_P(KeyboardTest, KeysOutsideTheTablesAreIgnored) {
    ExpectIgnored(96);   // keypad 0
    ExpectIgnored(101);  // keypad 5
    // Of the 26 letters six walk, so the other 20 are left for the focused control.
    for (std::int16_t letter = 'A'; letter <= 'Z'; ++letter)
        if (std::string_view("QWEASD").find(static_cast<char>(letter)) == std::string_view::npos) ExpectIgnored(letter);
}

// Letter by letter, the walk leaves the same track, lines, state and beeps as the navigation keys on a copy.
TEST_P(KeyboardTest, LettersWalkTheSolutionAsTheNavigationKeysDo) {
    // View and host are both copied before the first key, so the two walks begin alike and share
    // nothing.
    MazeView byKeys = view;
    FakeHost keyHost = host;
    const auto pressBoth = [&](int direction) {
        EXPECT_EQ(Press(LetterOf(hex, direction)), 0);
        // A variable of its own, because the handler changes the key it is given.
        std::int16_t key = KeysOf(hex, direction).key;
        Form_KeyDown(byKeys, keyHost.Host(), key);
        EXPECT_EQ(Snapshot(view, host), Snapshot(byKeys, keyHost));
        EXPECT_EQ(DrawnLines(host.canvas), DrawnLines(keyHost.canvas));
        EXPECT_EQ(host.beeps, keyHost.beeps);
    };
    // Into a wall of the start room first, then out through the exit.
    for (int d = 0; d < DirectionCount(hex); ++d) {
        const Step s = StepOf(hex, d);
        // The entrance is open in the grid and so is not tried here; just closed walls are.
        if (view.Built.Maze(StartRoom(hex).x + s.dx, StartRoom(hex).y + s.dy) == CellClosed) pressBoth(d);
    }
    // Shows that the start room had a wall to walk into, so the refusals were compared too.
    EXPECT_GT(host.beeps, 0);
    for (const int direction : walk.directions) pressBoth(direction);
    EXPECT_TRUE(view.Play.UserHasSolved());
    EXPECT_EQ(host.status, keyHost.status);
}

TEST_P(KeyboardTest, WhilePausedALetterGoesOnWithPlay) {
    TogglePause(view, host.Host());
    ASSERT_TRUE(view.Play.Paused());
    // The letter is used up by ending the pause, which is why the user is still in the start room.
    EXPECT_EQ(Press(LetterOf(hex, walk.directions[0])), 0);
    EXPECT_FALSE(view.Play.Paused());
    EXPECT_EQ(User(), StartRoom(hex));
}

TEST_P(KeyboardTest, AClosedGateIgnoresEveryKey) {
    struct Gate {
        const char* name;
        std::function<void(MazeView&)> close;
    };
    const std::vector<Gate> gates = {
        {"drawing phase 0", [](MazeView& v) { v.Cursor.DrawPhase = PhaseLayout; }},
        {"drawing phase 1", [](MazeView& v) { v.Cursor.DrawPhase = PhaseShapes; }},
        {"drawing phase 2", [](MazeView& v) { v.Cursor.DrawPhase = PhaseFloorBands; }},
        {"drawing phase 3", [](MazeView& v) { v.Cursor.DrawPhase = PhaseBoundaryFloor; }},
        {"drawing phase 4", [](MazeView& v) { v.Cursor.DrawPhase = PhaseWalls; }},
        {"closing", [](MazeView& v) { v.Cursor.DrawPhase = PhaseClosing; }},
        {"solution shown", [](MazeView& v) { v.Play.ShowSolution(); }},
        {"solved", [](MazeView& v) { v.Play.Complete(); }},
    };
    // Each gate is closed on a copy of the same open view, so one state cannot hide the effect of
    // the next.
    const MazeView open = view;
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        view = open;
        gate.close(view);
        ExpectIgnored(KeysOf(hex, walk.directions.front()).key);
        ExpectIgnored(OtherStyleKeys(hex).front());
        // Even Escape, which otherwise clears the track, does nothing while the gate is closed.
        ExpectIgnored(Escape);
    }
}

TEST_P(KeyboardTest, EscapeClearsTheTrackAndIsNotConsumed) {
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    ASSERT_EQ(PressDirection(walk.directions[1]), 0);
    // Leaves one room on the track and one backed out of, so both kinds of mark have to go.
    ASSERT_EQ(PressDirection(Opposite(hex, walk.directions[1])), 0);
    for (int second = 0; second < 4; ++second) TickGameTimer(view.Timer);
    // Stopped by hand, so that finding it running later shows that Escape started it.
    host.gameTimerRunning = false;
    const int repaints = host.repaintRequests;

    EXPECT_EQ(Press(Escape), Escape);

    std::vector<std::uint8_t> fresh(view.Built.Maze.Cells.size());
    // The fresh track follows the grid: 0 where the maze is closed, 2 where it is open.
    for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = view.Built.Maze.Cells[i] == CellClosed ? 0 : 2;
    const Cell start = StartRoom(hex);
    // Cells lie row by row, MaxX + 1 to a row. With MaxX 4, cell (1, 3) is at 3 * 5 + 1 = 16.
    fresh[static_cast<std::size_t>(start.y * (view.Built.MaxX() + 1) + start.x)] = 1;
    EXPECT_EQ(view.Play.Track.Cells, fresh);
    EXPECT_EQ(User(), start);
    EXPECT_NEAR(view.Play.UserWorldX, Centre(start).x, 1e-9);
    EXPECT_NEAR(view.Play.UserWorldY, Centre(start).y, 1e-9);
    EXPECT_TRUE(host.gameTimerRunning);
    EXPECT_EQ(view.Timer.ElapsedSeconds, 0);
    EXPECT_TRUE(view.Cursor.RedrawAll);
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    // One request, and the drawing set back to its first phase: the clearing itself does not wait
    // for the picture.
    EXPECT_EQ(host.repaintRequests, repaints + 1);
    EXPECT_EQ(host.beeps, 0);

    // The redraw shows the fresh track: just the stub through the entrance.
    host.canvas.ops.clear();
    Repaint();
    const std::vector<Line> lines = DrawnLines(host.canvas);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().shade, ShadeAdvance);
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

TEST_P(KeyboardTest, WithSoundAvailableRefusalsAreSilentAndMovesStillWork) {
    // With this set, a refused key is still used up but makes no beep.
    view.Shell.SoundAvailable = 2;
    const Step up = StepOf(hex, hex ? 2 : 3);
    // One key that belongs to the other style and one that points at the entrance, so both reasons
    // for a refusal are covered.
    for (const std::int16_t key : {OtherStyleKeys(hex).front(), KeysOf(hex, hex ? 2 : 3).key}) {
        const PlayState before = Snapshot(view, host);
        EXPECT_EQ(Press(key), 0);
        EXPECT_EQ(Snapshot(view, host), before);
    }
    EXPECT_EQ(StartRoom(hex).y + up.dy, 0);  // the second key above tried the entrance
    EXPECT_EQ(host.beeps, 0);
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    EXPECT_EQ(User(), walk.rooms[1]);
}

// A layout that clears the solved flag and then finds the window too small ends the cycle with the user still
// beyond the exit; no key may then write outside the grid.
TEST_P(KeyboardTest, AUserLeftBeyondTheExitCannotMove) {
    WalkToTheExit();
    // Takes away the solved state but not the position beyond the exit. With the phase set to done
    // the gate is open, so the refusal has to come from the position itself.
    view.Play.ResetState();
    view.Cursor.DrawPhase = PhaseDone;
    for (int d = 0; d < DirectionCount(hex); ++d) ExpectRefused(KeysOf(hex, d).key);
}

// After a style switch in a window too small to lay out, the maze held is still walked with the keys of its own
// style.
TEST_P(KeyboardTest, TheMazeHeldKeepsItsKeysAfterTheOtherStyleIsChosen) {
    // Changes the style chosen for the next maze; the maze held keeps the style it was built with.
    view.Params.Style = StyleOf(!hex);
    // These keys fit the style just chosen, yet the maze on screen still refuses them.
    ExpectRefused(OtherStyleKeys(hex).front());
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    EXPECT_EQ(User(), walk.rooms[1]);
    EXPECT_TRUE(TrackIsConsistent(view, hex));
}

TEST_P(KeyboardTest, TheTrackCheckFindsABrokenTrack) {
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    ASSERT_EQ(PressDirection(walk.directions[1]), 0);
    ASSERT_TRUE(TrackIsConsistent(view, hex));
    const Cell start = StartRoom(hex);
    const Step first = StepOf(hex, walk.directions[0]);
    // The exit room, which the two steps taken have not made part of the track.
    const Cell far = walk.rooms.back();
    // One fault to each entry: a passage marked as a room, a far room on the track, the user's
    // room backed out of, a gap in the track, a start room off it, a user short of its end, and a
    // closed wall marked open.
    const std::vector<std::function<void(MazeView&)>> breaks = {
        [&](MazeView& v) { v.Play.Track(start.x + first.dx, start.y + first.dy) = TrackOnPath; },
        [&](MazeView& v) { v.Play.Track(far.x, far.y) = TrackOnPath; },
        [&](MazeView& v) { v.Play.Track(v.Play.UserX, v.Play.UserY) = TrackBackedOut; },
        [&](MazeView& v) { v.Play.Track(walk.rooms[1].x, walk.rooms[1].y) = TrackOpen; },
        [&](MazeView& v) { v.Play.Track(start.x, start.y) = TrackBackedOut; },
        [&](MazeView& v) { v.Play.UserX = walk.rooms[1].x, v.Play.UserY = walk.rooms[1].y; },
        [&](MazeView& v) {
            const auto wall = std::find(v.Built.Maze.Cells.begin(), v.Built.Maze.Cells.end(), CellClosed);
            v.Play.Track.Cells[static_cast<std::size_t>(wall - v.Built.Maze.Cells.begin())] = TrackOpen;
        },
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        // Broken on a copy, so the faults do not add up and each has to be found by itself.
        MazeView broken = view;
        breaks[i](broken);
        EXPECT_FALSE(TrackIsConsistent(broken, hex)) << "break " << i;
    }
}

// What a reader of the screen is told after each step: the room by column and row, the ways open from it (the
// entrance shut, the exit open), and the rooms entered since the start, backing out adding none.
TEST_P(KeyboardTest, TheSituationFollowsEveryStep) {
    const auto expectSituation = [&](std::int32_t walked) {
        const UserSituation situation = SituationOf(view);
        const Cell user = User();
        // Hexagonal columns lie 4 apart: x = 3 is column 1, x = 7 is column 2. Where x % 8 is 3
        // the rows begin at y = 2, so y = 6 is row 2; in the columns between they begin at y = 4,
        // so y = 8 is row 2. Square rooms lie 2 apart: x = 3 is column 2.
        const Cell place = hex ? Cell{(user.x - 3) / 4 + 1, user.x % 8 == 3 ? (user.y - 2) / 4 + 1 : user.y / 4}
                               : Cell{(user.x + 1) / 2, (user.y + 1) / 2};
        EXPECT_EQ(situation.Place.x, place.x);
        EXPECT_EQ(situation.Place.y, place.y);
        unsigned open = 0;
        for (int d = 0; d < DirectionCount(hex); ++d) {
            const Step s = StepOf(hex, d);
            const Cell passage{user.x + s.dx, user.y + s.dy};
            // One bit for each direction, so ways open in directions 0 and 3 give 1 + 8 = 9. Row 0
            // is left out because the entrance cannot be walked; the exit's passage is further
            // down and counts.
            if (passage.y > 0 && view.Built.Maze(passage.x, passage.y) != CellClosed) open |= 1u << d;
        }
        EXPECT_EQ(situation.OpenDirections, open) << "room " << user.x << "," << user.y;
        EXPECT_EQ(situation.RoomsWalked, walked);
        EXPECT_TRUE(situation.Drawn);
        // The qualified name is needed, because PlayState alone is the snapshot type in this
        // namespace.
        EXPECT_EQ(situation.State, vexmere::PlayState::Walking);
    };
    expectSituation(0);
    ASSERT_EQ(PressDirection(walk.directions[0]), 0);
    ASSERT_EQ(PressDirection(walk.directions[1]), 0);
    ASSERT_EQ(PressDirection(Opposite(hex, walk.directions[1])), 0);
    // Two rooms were entered and one was left again, and the count stays at 2.
    expectSituation(2);
    for (std::size_t i = 1; i + 1 < walk.directions.size(); ++i) {
        ASSERT_EQ(PressDirection(walk.directions[i]), 0);
        // At i = 1 the room backed out of is entered again and the count is still 2, so a room
        // counts once. At i = 2 a new room makes it 3.
        expectSituation(static_cast<std::int32_t>(i) + 1);
    }
    ASSERT_EQ(PressDirection(walk.directions.back()), 0);
    EXPECT_EQ(SituationOf(view).State, vexmere::PlayState::Solved);
}

INSTANTIATE_TEST_SUITE_P(Styles, KeyboardTest, ::testing::Bool(), HexOrSquare);

// Q and E have no square room to lead to: like the diagonal keys there, they beep, are used up and change nothing.
class SquareRoomLetters : public LaidOutMaze {};

TEST_F(SquareRoomLetters, QAndEAreRefusedInEveryRoomOfTheWalk) {
    // The style is fixed here, as the letters tried have a direction among hexagonal rooms.
    LayOut(false);
    const SolutionWalk walk = FollowSolution(view, false);
    // Ends in the last room but one's step, before the way out, since a solved maze would ignore
    // the letters instead of refusing them.
    for (std::size_t i = 0; i + 1 < walk.directions.size(); ++i) {
        for (const std::int16_t letter : {'Q', 'E'}) {
            const PlayState before = Snapshot(view, host);
            const int beeps = host.beeps;
            EXPECT_EQ(Press(letter), 0);
            EXPECT_EQ(host.beeps, beeps + 1);
            EXPECT_EQ(Snapshot(view, host), before) << "room " << i;
        }
        ASSERT_EQ(Press(KeysOf(false, walk.directions[i]).key), 0);
    }
}

// Grids on which a step of the checked style ends outside: the passage is inside and open, the room beyond is not.
struct OffGridCase {
    const char* name;
    bool hexRooms;
    // Where the user is put, which need not be a room of a real layout or even inside the grid.
    Cell user;
    std::int16_t key;
};

// A 5 x 5 grid open everywhere, with the room (1, 3) on the track.
MazeView OpenGrid(bool hexRooms, Cell user) {
    MazeView view;
    view.Built.Style = StyleOf(hexRooms);
    // The arguments are the highest column and row, so 4 and 4 give five of each.
    view.Built.Maze = MazeGrid(4, 4);
    view.Play.Track = TrackGrid(4, 4);
    std::fill(view.Built.Maze.Cells.begin(), view.Built.Maze.Cells.end(), CellOpen);
    std::fill(view.Play.Track.Cells.begin(), view.Play.Track.Cells.end(), TrackOpen);
    // The case that starts at (1, 5), below the last row, steps up through (1, 4) to this room.
    // With the room on the track the move would be a step back, which has to be refused as well.
    view.Play.Track(1, 3) = TrackOnPath;
    // Opens the gate for keys without a drawing, so the refusals below are about the move.
    view.Cursor.DrawPhase = PhaseDone;
    view.Play.UserX = user.x;
    view.Play.UserY = user.y;
    return view;
}

class OffGridTest : public ::testing::TestWithParam<OffGridCase> {};

TEST_P(OffGridTest, AMoveToARoomOutsideTheGridIsRefused) {
    const OffGridCase& c = GetParam();
    FakeHost host;
    MazeView view = OpenGrid(c.hexRooms, c.user);
    const std::vector<std::uint8_t> track = view.Play.Track.Cells;
    std::int16_t key = c.key;
    Form_KeyDown(view, host.Host(), key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(view.Play.Track.Cells, track);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Cell{view.Play.UserX, view.Play.UserY}), c.user);
    EXPECT_FALSE(view.Play.UserHasSolved());
    EXPECT_TRUE(host.canvas.ops.empty());
}

// The far room of a step is two steps away: from (1, 2), key 33 passes (3, 1) and would end at (5,
// 0), one column beyond the last, which is 4.
INSTANTIATE_TEST_SUITE_P(Steps, OffGridTest,
                         ::testing::Values(OffGridCase{"UpOverTheFarEdge", true, {3, 3}, 38},
                                           OffGridCase{"UpRightPastTheRightEdge", true, {1, 2}, 33},
                                           OffGridCase{"UpLeftPastTheLeftEdge", true, {3, 2}, 36},
                                           OffGridCase{"UpFromBelowTheGrid", false, {1, 5}, 38}),
                         [](const ::testing::TestParamInfo<OffGridCase>& info) { return info.param.name; });

// Row 4 is the last of the grid, and a step that reaches it counts as leaving the maze. That is
// why column 5, outside the grid as it is, does not refuse the move here, and the user is left
// standing at (5, 4).
TEST(OffGrid, AStepReachingTheLastRowLeavesThroughTheExit) {
    FakeHost host;
    MazeView view = OpenGrid(true, {1, 2});
    std::int16_t key = 34;  // PgDn: passage (3, 3), room (5, 4) on the last row
    Form_KeyDown(view, host.Host(), key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(view.Play.UserHasSolved());
    EXPECT_EQ(view.Play.UserX, 5);
    EXPECT_EQ(view.Play.UserY, 4);
}

}  // namespace
}  // namespace vexmere::testing
