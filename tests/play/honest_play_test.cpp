// The honest time of play: when its clock runs, what a pause hides and stops, and which completions count.
#include "honest_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "commands.h"
#include "drawing_cycle.h"
#include "keyboard.h"
#include "layout.h"
#include "play_fixture.h"
#include "room_scene.h"
#include "shades.h"
#include "track_check.h"

namespace vexmere::testing {
namespace {

// Plays mazes against a steady clock that the tests move by hand, and compares the seconds
// recorded at the exit with those that passed in play. Idle moves that clock, and RepaintSlowly
// lets it run while a maze is drawn. Commands such as New, Clear or the end of a pause ask for a
// drawing, which a repaint must finish before the walk can go on. The fixture remembers how far
// the solution has been walked, so a test that puts the user back at the start must also call
// WalkFromTheStart.
constexpr std::int16_t Escape = 27;
constexpr std::int16_t LetterZ = 90;
// For letters the key code is the character code. A is one of the walking letters, Z is not.
constexpr std::int16_t LetterA = 65;

class HonestPlayTest : public EachStyle {
protected:
    // Walks on along the solution from where the last walk stopped: count rooms, or out through the exit.
    void WalkOn(std::size_t count = std::numeric_limits<std::size_t>::max()) {
        // The solution is looked up at the first step and then kept, so the later parts of a walk
        // follow the same list even when the maze was hidden and redrawn in between.
        if (walked == 0) walk = FollowSolution(view, hex);
        // The default count exceeds the length of the walk, so the list's end stops the loop.
        // After WalkOn(2), a plain WalkOn() continues with the direction at index 2 and leaves
        // through the exit.
        for (; count > 0 && walked < walk.directions.size(); --count, ++walked)
            ASSERT_EQ(Press(KeysOf(hex, walk.directions[walked]).key), 0) << "step " << walked;
    }
    // After Clear or a new maze the walk starts again from the start room.
    void WalkFromTheStart() { walked = 0; }
    // Starts from a new view, so nothing of an earlier case remains. The one step takes the user
    // off the start room, which lets a test tell a cleared track from a kept one.
    void PauseAFreshMazeAfterOneStep() {
        view = MazeView();
        LayOut(hex);
        WalkFromTheStart();
        WalkOn(1);
        TogglePause(view, host.Host());
    }
    // Moves the steady clock alone; the game timer counts by its own ticks and does not notice.
    void Idle(double seconds) { host.steadySeconds += seconds; }
    // A drawing whose every step takes a second.
    void RepaintSlowly() {
        // The hook is taken away again after the drawing, or later repaints would add seconds the
        // test does not expect.
        host.onLetEventsRun = [this] { Idle(1); };
        Repaint();
        host.onLetEventsRun = nullptr;
    }
    // The window's New, in a window that can be laid out.
    void PressNew() {
        // The walked count is left alone here, so a test calls WalkFromTheStart before it walks
        // the new maze.
        NewMaze(view);
        LayOutGame(view, host.Host(), WindowFit::Usable);
    }
    GameText Instructions() const { return {SceneRulesOf(StyleOf(hex)).Instructions}; }

    // The directions WalkOn presses, valid for the maze they were looked up in.
    SolutionWalk walk;
    // Index of the next direction to press; 0 makes WalkOn look the solution up again.
    std::size_t walked = 0;
};

TEST_P(HonestPlayTest, TheClockRunsFromTheEndOfTheFirstDrawingToTheExit) {
    // The view is prepared by hand instead of by LayOut, so that the hook below watches the first
    // drawing.
    view = MazeView();
    view.Params.Style = StyleOf(hex);
    BeginShadeTable(view.Shades, host.canvas);
    FinishShadeTable(view.Shades, view.Params, host.canvas);
    view.Next.Seed = " 45296.52";
    view.Next.Resize = true;
    host.onLetEventsRun = [this] {
        EXPECT_FALSE(view.Play.HonestClock.Started()) << "the maze cannot be walked while it is drawn";
        // Each round of events during the drawing costs a second. A clock started too early would
        // therefore record more than 7.25.
        Idle(1);
    };
    ScheduleDrawing(view, host, host);
    RunTimer(view, host);
    host.onLetEventsRun = nullptr;
    ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
    ASSERT_TRUE(view.Play.HonestClock.Running());

    Idle(7.25);
    WalkOn();

    ASSERT_TRUE(view.Play.UserHasSolved());
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 7.25);
    EXPECT_EQ(host.bestTimes[0].code, view.Built.Code());
    // The counter is compared by itself as well, tying the recorded code to the search that built
    // the maze.
    EXPECT_EQ(host.bestTimes[0].code.Counter, view.Built.LastSearch.Counter);
    // A redraw of the solved maze neither starts the clock again nor records again.
    Idle(5);
    Repaint();
    // Five seconds and a redraw after the exit leave the clock stopped and the list at one entry.
    EXPECT_FALSE(view.Play.HonestClock.Running());
    EXPECT_EQ(host.bestTimes.size(), 1u);
}

TEST_P(HonestPlayTest, APauseHidesTheMazeAndStopsBothClocks) {
    Idle(5);
    WalkOn(2);
    // Copies, to be compared once play goes on: the pause and the key that ends it must leave
    // track and user as they were.
    const std::vector<std::uint8_t> track = view.Play.Track.Cells;
    const Cell user = User();
    const int clears = host.pictureClears;
    host.canvas.ops.clear();

    TogglePause(view, host.Host());

    EXPECT_TRUE(view.Play.Paused());
    EXPECT_FALSE(view.Play.HonestClock.Running());
    EXPECT_FALSE(host.gameTimerRunning);
    EXPECT_EQ(host.status, Text(TextId::Paused));
    EXPECT_EQ(host.pictureClears, clears + 1);
    ASSERT_FALSE(host.canvas.DrawingOps().empty());
    // The clearing is the last operation, so nothing of the maze was drawn over the emptied
    // picture.
    EXPECT_EQ(host.canvas.DrawingOps().back().kind, CanvasOp::Clear);

    // While paused nothing draws the maze again: neither a repaint nor a new tilt.
    Idle(100);
    host.canvas.ops.clear();
    Repaint();
    ChangeTilt(view, host.Host(), 50);
    // Both the repaint and the tilt might have left a drawing waiting, so the timer is run as well
    // before the canvas is checked.
    EXPECT_EQ(RunTimer(view, host), 0);
    EXPECT_TRUE(host.canvas.DrawingOps().empty());
    EXPECT_TRUE(view.Play.Paused());

    // A walking key goes on instead of walking: the same maze and track are drawn again and the clocks run.
    EXPECT_EQ(Press(KeysOf(hex, walk.directions[walked]).key), 0);
    EXPECT_FALSE(view.Play.Paused());
    EXPECT_TRUE(host.gameTimerRunning);
    // The key was used up by ending the pause: the user has not moved and no room was added to the
    // track.
    EXPECT_EQ(view.Play.Track.Cells, track);
    EXPECT_EQ(User(), user);
    // The clock runs again from the key press, before the redraw, so the seconds of the redraw
    // count.
    const double resumedAt = host.steadySeconds;
    RepaintSlowly();
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
    EXPECT_EQ(host.status, Instructions());
    EXPECT_FALSE(host.canvas.DrawingOps().empty());
    EXPECT_TRUE(TrackIsConsistent(view, hex));

    // Measured, not written as a number, because it depends on how many times the drawing lets
    // events run. The sum is 5 seconds before the pause, the redraw, and 3 after it.
    const double drawing = host.steadySeconds - resumedAt;
    Idle(3);
    // Continues at the direction the resuming key stood for, since that press went past WalkOn and
    // was not counted as walked.
    WalkOn();
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 5 + drawing + 3) << "the paused hundred seconds are left out";
}

TEST_P(HonestPlayTest, PauseAgainGoesOnAsAWalkingKeyDoes) {
    TogglePause(view, host.Host());
    Idle(30);
    TogglePause(view, host.Host());
    EXPECT_FALSE(view.Play.Paused());
    EXPECT_TRUE(host.gameTimerRunning);
    // The drawing is set back to its first phase and one repaint is requested; the maze appears
    // when that repaint runs.
    EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout);
    EXPECT_EQ(host.repaintRequests, 1);
    RepaintSlowly();
    Idle(2);
    WalkOn();
    ASSERT_EQ(host.bestTimes.size(), 1u);
    // The clock's reading less the 1000 it starts from and the 30 paused seconds leaves the redraw
    // and the 2 seconds of play.
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, host.steadySeconds - 1000 - 30);
}

TEST_P(HonestPlayTest, WhilePausedOnlyWalkingKeysAndEscapeAct) {
    struct Case {
        const char* name;
        std::int16_t key;
        // What a key does in a pause: goesOn ends it, consumed means the handler set the key to 0,
        // clears means the track starts over.
        bool goesOn, consumed, clears;
    };
    const std::int16_t ownKey = KeysOf(hex, FollowSolution(view, hex).directions.front()).key;
    const Case cases[] = {
        {"a walking key", ownKey, true, true, false},
        {"its keypad twin", KeysOf(hex, FollowSolution(view, hex).directions.front()).keypad, true, true, false},
        {"a walking key of the other style", OtherStyleKeys(hex).front(), true, true, false},
        {"Escape", Escape, true, false, true},
        {"a walking letter", LetterA, true, true, false},
        {"another letter", LetterZ, false, false, false},
        {"keypad 5", 101, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may end the pause, so the next one needs a maze paused anew.
        PauseAFreshMazeAfterOneStep();
        const int beeps = host.beeps;
        const std::int16_t left = Press(c.key);
        EXPECT_EQ(left == 0, c.consumed);
        EXPECT_EQ(view.Play.Paused(), !c.goesOn);
        // Keys that do nothing in a pause are silent too, unlike a refused move in play.
        EXPECT_EQ(host.beeps, beeps);
        EXPECT_EQ(User() == StartRoom(hex), c.clears) << "only Escape puts the user back at the start";
        if (c.goesOn) {
            EXPECT_EQ(view.Cursor.DrawPhase, PhaseLayout) << "the hidden maze is drawn again";
        }
    }
}

// However play goes on, the window hears of the pause's end, once, as it heard of its start.
TEST_P(HonestPlayTest, TheWindowIsToldOfAPauseAndOfItsEndHoweverPlayGoesOn) {
    struct Case {
        const char* name;
        // Run after the fresh maze was paused. The cases capture the fixture, so the walking key
        // is looked up in the walk of that maze and not when the table is made.
        std::function<void()> goOn;
    };
    const Case cases[] = {
        {"Pause again", [this] { TogglePause(view, host.Host()); }},
        {"a walking key", [this] { Press(KeysOf(hex, walk.directions[walked]).key); }},
        {"Escape", [this] { Press(Escape); }},
        {"Solve", [this] { ShowSolution(view, host.Host()); }},
        {"Clear", [this] { ClearTracks(view, host, host, host); }},
        {"New", [this] { PressNew(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the pause, so the list holds one true for its start and one false for its
        // end.
        host.pauseChanges.clear();
        PauseAFreshMazeAfterOneStep();
        EXPECT_EQ(host.pauseChanges, std::vector<bool>{true});
        c.goOn();
        ASSERT_FALSE(view.Play.Paused());
        EXPECT_EQ(host.pauseChanges, (std::vector<bool>{true, false}));
        Repaint();
        EXPECT_EQ(host.pauseChanges, (std::vector<bool>{true, false})) << "the redraw tells nothing more";
    }
}

// Outside play the pause command must do nothing at all: the snapshot, the number of picture
// clears and the list of pause changes stay the same.
TEST_P(HonestPlayTest, PauseActsOnlyInPlay) {
    struct Case {
        const char* name;
        std::function<void(MazeView&)> state;
    };
    const Case cases[] = {
        {"drawing", [](MazeView& v) { v.Cursor.DrawPhase = PhaseWalls; }},
        {"finishing its drawing", [](MazeView& v) { v.Cursor.DrawPending = true; }},
        {"solution shown", [](MazeView& v) { v.Play.ShowSolution(); }},
        {"solved", [](MazeView& v) { v.Play.Complete(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = MazeView();
        LayOut(hex);
        c.state(view);
        EXPECT_FALSE(InPlay(view));
        // Taken after the case has set its state, so that a difference can come from TogglePause
        // alone.
        const PlayState before = Snapshot(view, host);
        const int clears = host.pictureClears;
        host.pauseChanges.clear();
        TogglePause(view, host.Host());
        EXPECT_FALSE(view.Play.Paused());
        EXPECT_EQ(Snapshot(view, host), before);
        EXPECT_EQ(host.pictureClears, clears);
        EXPECT_TRUE(host.pauseChanges.empty());
    }
}

TEST_P(HonestPlayTest, SolveClearAndNewEndAPause) {
    struct Case {
        const char* name;
        std::function<void()> command;
        // Whether the game timer runs once the command has ended the pause, and whether the redraw
        // closes with the solution.
        bool timerRuns, solutionShown;
    };
    const Case cases[] = {
        {"Solve", [this] { ShowSolution(view, host.Host()); }, false, true},
        {"Clear", [this] { ClearTracks(view, host, host, host); }, true, false},
        {"New", [this] { PressNew(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseAFreshMazeAfterOneStep();
        c.command();
        EXPECT_FALSE(view.Play.Paused());
        EXPECT_EQ(host.gameTimerRunning, c.timerRuns);
        // Drops what the pause and the command drew, so the faces found below belong to this
        // redraw.
        host.canvas.ops.clear();
        Repaint();
        EXPECT_EQ(view.Cursor.DrawPhase, PhaseDone);
        EXPECT_NE(host.status, Text(TextId::Paused));
        const std::vector<CanvasOp> ops = host.canvas.DrawingOps();
        EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const CanvasOp& op) {
            return op.kind == CanvasOp::Polygon;
        })) << "the maze is drawn again";
        const std::vector<Line> lines = DrawnLines(host.canvas);
        const std::vector<Line> solution = ExpectedSolution(view, host.canvas, hex);
        // The solution's lines are looked for at the end of the drawing, and lines before them are
        // not compared. The sizes are checked first, because the start of that tail would
        // otherwise lie before the list.
        const bool endsWithSolution = lines.size() >= solution.size() &&
                                      std::equal(solution.begin(), solution.end(), lines.end() - solution.size());
        EXPECT_EQ(endsWithSolution, c.solutionShown);
    }
}

// Seen on the picture (Solve) or elsewhere (a preview, paper, a file).
TEST_P(HonestPlayTest, AMazeWhoseSolutionWasSeenHasNoBestTimeEvenAfterClear) {
    struct Case {
        const char* name;
        std::function<void()> see;
    };
    const Case cases[] = {
        {"Solve", [this] { ShowSolution(view, host.Host()); }},
        {"shown elsewhere", [this] { MarkSolutionSeen(view.Play); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second maze of a case records a time, which must not be counted in the next case.
        host.bestTimes.clear();
        PressNew();
        Repaint();
        WalkFromTheStart();
        c.see();
        // Keys are ignored while the solution is shown, so it has to be cleared away before the
        // maze can be walked out.
        ClearTracks(view, host, host, host);
        Repaint();
        WalkOn();
        ASSERT_TRUE(view.Play.UserHasSolved());
        EXPECT_TRUE(host.bestTimes.empty());

        // The next maze counts again.
        PressNew();
        Repaint();
        WalkFromTheStart();
        Idle(4);
        WalkOn();
        ASSERT_EQ(host.bestTimes.size(), 1u);
        EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 4);
    }
}

// Of 10 seconds before Clear, the slow redraw and 2.5 seconds after it, just the last part is
// recorded.
TEST_P(HonestPlayTest, ClearStartsTheTimeOverOnceTheMazeIsDrawnAgain) {
    Idle(10);
    WalkOn(2);
    ClearTracks(view, host, host, host);
    RepaintSlowly();
    Idle(2.5);
    // Clear put the user back in the start room, so the two directions already walked are needed
    // again.
    WalkFromTheStart();
    WalkOn();
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 2.5);
}

TEST_P(HonestPlayTest, AMazeBuiltByNewAfterIdlingIsTimedByItsOwnPlay) {
    Idle(100);
    // Gives the game timer a count of 100, which the completion message would show if it took its
    // time from there.
    for (int second = 0; second < 100; ++second) TickGameTimer(view.Timer);
    // The time of day supplies the seed of the new maze.
    host.timeOfDay = 50000.25f;
    PressNew();
    RepaintSlowly();
    ASSERT_EQ(view.Cursor.DrawPhase, PhaseDone);
    Idle(4);
    WalkFromTheStart();
    WalkOn();
    ASSERT_EQ(host.bestTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(host.bestTimes[0].seconds, 4) << "neither the idling nor the new maze's drawing counts";
    // The time is filed under the code of the maze walked, not of the one left by New.
    EXPECT_EQ(host.bestTimes[0].code, view.Built.Code());
    // The completion message states the same time, not the game timer's count that ran on across New.
    EXPECT_EQ(host.status, Text(TextId::Completion, 4));
}

INSTANTIATE_TEST_SUITE_P(Styles, HonestPlayTest, ::testing::Bool(), HexOrSquare);

}  // namespace
}  // namespace vexmere::testing
