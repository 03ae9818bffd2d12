// The real main window on the offscreen platform, with its drawing timer, game timer and clock driven by
// the tests: drawing, walking, the commands, the tilt and style controls, the layout step and the settings.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "best_times_dialog.h"
#include "comma_locale.h"
#include "maze_check.h"
#include "maze_code_dialog.h"
#include "modal_watch.h"
#include "params_dialog.h"
#include "picture_widget.h"
#include "scroll_bar_arrows.h"
#include "records.h"
#include "settings.h"
#include "special_files.h"
#include "track_check.h"
#include "track_colours.h"
#include "track_colours_dialog.h"
#include "twips.h"
#include "window_drive.h"
#include "window_fixture.h"
#include "window_parts.h"

namespace vexmere {
namespace {

using testing::TrackIsConsistent;

// ---- What the game promises, written out here rather than taken from the code -----------------

const std::string SquareInstructions = "Use the arrow keys to solve the maze.";
const std::string HexInstructions = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.";
const std::string SolvedText = "The maze has been solved.";
const std::string TooSmallText = "This Window is too Small!";
const std::string PausedText = "Paused: the maze is hidden. Press P or a walking key to play on.";

std::string Completion(int seconds) {
    return "Congratulations! You have completed the maze in " + std::to_string(seconds) + " seconds.";
}

using GridStep = testing::Step;

// The position of a step in this list is the direction number used throughout. HexKeys and
// SquareKeys are indexed by the same number, so their order has to match the order of the steps.
std::span<const GridStep> StepsOf(bool hexRooms) {
    return testing::StepsOf(hexRooms ? RoomStyle::Hex : RoomStyle::Square);
}

// The three ways a walking key can arrive: the navigation key, the keypad digit with NumLock on, and the
// keypad key with NumLock off (the navigation key flagged as coming from the keypad).
enum class KeyRoute { Navigation, KeypadNumLockOn, KeypadNumLockOff };

// The modifiers belong to the key, because the keypad's 8 and the 8 of the top row share one key
// code and differ only in the keypad flag.
struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Only the key codes are kept here; KeyOf adds the modifier that tells the routes apart.
struct WalkingKey {
    int navigation;
    int keypadDigit;
};

// Hexagonal directions 0..5: Home, End, Up, Down, PgUp, PgDn and their keypad twins 7, 1, 8, 2, 9, 3.
constexpr WalkingKey HexKeys[] = {{Qt::Key_Home, Qt::Key_7},   {Qt::Key_End, Qt::Key_1},
                                  {Qt::Key_Up, Qt::Key_8},     {Qt::Key_Down, Qt::Key_2},
                                  {Qt::Key_PageUp, Qt::Key_9}, {Qt::Key_PageDown, Qt::Key_3}};
// Square directions 0..3: Left, Down, Right, Up and keypad 4, 2, 6, 8.
constexpr WalkingKey SquareKeys[] = {
    {Qt::Key_Left, Qt::Key_4}, {Qt::Key_Down, Qt::Key_2}, {Qt::Key_Right, Qt::Key_6}, {Qt::Key_Up, Qt::Key_8}};

// The digit is used with NumLock on and the navigation key with it off. Both carry the keypad
// flag, which is how Qt reports where a key lies.
KeyPress KeyOf(const WalkingKey& key, KeyRoute route) {
    switch (route) {
    case KeyRoute::Navigation:
        return {key.navigation, Qt::NoModifier};
    case KeyRoute::KeypadNumLockOn:
        return {key.keypadDigit, Qt::KeypadModifier};
    case KeyRoute::KeypadNumLockOff:
        return {key.navigation, Qt::KeypadModifier};
    }
    // The switch covers each route, so this is reached only by a value outside the enumeration.
    return {};
}

// The direction is used as an index without a check: 0 to 5 for hexagonal rooms and 0 to 3 for
// square ones.
KeyPress KeyForDirection(bool hexRooms, int direction, KeyRoute route = KeyRoute::Navigation) {
    return KeyOf(hexRooms ? HexKeys[direction] : SquareKeys[direction], route);
}

// The walking keys of the other style: in hexagonal rooms Left and Right, in square rooms the four diagonals.
std::vector<KeyPress> OtherStyleKeys(bool hexRooms) {
    // Entries 0, 1, 4 and 5 of HexKeys are Home, End, PageUp and PageDown. With three routes for
    // each key this gives twelve presses for square rooms and six for hexagonal ones.
    std::vector<KeyPress> keys;
    const std::vector<WalkingKey> foreign =
        hexRooms ? std::vector<WalkingKey>{{Qt::Key_Left, Qt::Key_4}, {Qt::Key_Right, Qt::Key_6}}
                 : std::vector<WalkingKey>{HexKeys[0], HexKeys[1], HexKeys[4], HexKeys[5]};
    for (const WalkingKey& key : foreign)
        for (KeyRoute route : {KeyRoute::Navigation, KeyRoute::KeypadNumLockOn, KeyRoute::KeypadNumLockOff})
            keys.push_back(KeyOf(key, route));
    return keys;
}

// These are grid coordinates, not counts of rooms. Walls and passages have cells of their own, so
// two square rooms side by side lie two cells apart.
struct Room {
    int x;
    int y;
    friend bool operator==(const Room&, const Room&) = default;
};

Room StartRoom(bool hexRooms) { return hexRooms ? Room{3, 2} : Room{1, 1}; }

// The solution as directions, found by following the CellOnPath marks from the start room; empty if the
// marks do not lead out through the near edge.
std::vector<int> SolutionDirections(const MazeView& view, bool hexRooms) {
    // From each room the passages are tried in the order of the steps, and the first marked one
    // that does not lead back is followed. A step goes from a room to the passage, and the same
    // step again goes from the passage to the next room, so both cells come from a single entry.
    const std::span<const GridStep> steps = StepsOf(hexRooms);
    const MazeGrid& maze = view.Built.Maze;
    Room here = StartRoom(hexRooms);
    // The entrance passage carries the solution mark too. Going up from the square start room (1,
    // 1) leads through (1, 0) to (1, -1). Since that counts as the room just left, the search
    // turns inwards instead of walking out through the entrance.
    Room previous{here.x, hexRooms ? -2 : -1};  // the virtual room beyond the entrance
    std::vector<int> directions;
    // A path cannot be longer than the grid has cells. The limit ends the loop if wrong marks ran
    // in a circle, and the empty result makes the calling test fail.
    const std::size_t limit = maze.Cells.size();
    while (directions.size() < limit) {
        int chosen = -1;
        Room next{};
        for (std::size_t d = 0; d < steps.size() && chosen < 0; ++d) {
            const int px = here.x + steps[d].dx;
            const int py = here.y + steps[d].dy;
            // The bounds are tested before the cell is read, because the passages of a room at the
            // edge may lie off the grid.
            if (px < 0 || px > maze.MaxX || py < 0 || py > maze.MaxY || maze(px, py) != CellOnPath) continue;
            next = {px + steps[d].dx, py + steps[d].dy};
            if (next == previous) continue;
            chosen = static_cast<int>(d);
        }
        if (chosen < 0) return {};
        directions.push_back(chosen);
        // The exit passage lies in the last grid row, so the room behind it is beyond the grid.
        // With nine square rows MaxY is 18, the last room has y 17, and the step out ends at 19.
        // That last direction is part of the result.
        if (next.y >= maze.MaxY) return directions;
        previous = here;
        here = next;
    }
    return {};
}

Room Destination(Room from, bool hexRooms, int direction) {
    // One step reaches the passage and two reach the next room: from (1, 1) with a step of (1, 0)
    // the room is (3, 1).
    const GridStep step = StepsOf(hexRooms)[static_cast<std::size_t>(direction)];
    return {from.x + 2 * step.dx, from.y + 2 * step.dy};
}

// The rooms the solution passes through, the start room first.
std::vector<Room> SolutionRooms(const std::vector<int>& directions, bool hexRooms) {
    std::vector<Room> rooms{StartRoom(hexRooms)};
    for (int direction : directions) rooms.push_back(Destination(rooms.back(), hexRooms, direction));
    // The last direction leads out of the maze, so the place it ends at is no room and is dropped.
    // After that there are as many rooms as directions, and rooms[i] is left by directions[i].
    // With no directions the list comes out empty.
    rooms.pop_back();
    return rooms;
}

// The track right after a reset: open where the maze is open, the start room on the track.
TrackGrid FreshTrack(const MazeView& view, bool hexRooms) {
    TrackGrid track(view.Built.Maze.MaxX, view.Built.Maze.MaxY);
    // In a track cell 0 is a wall, 2 is open and not walked, 1 is on the track and 3 was backed
    // out of. The solution marks of the maze are not carried over, because any cell other than 0
    // becomes 2.
    for (std::size_t i = 0; i < track.Cells.size(); ++i) track.Cells[i] = view.Built.Maze.Cells[i] != 0 ? 2 : 0;
    const Room start = StartRoom(hexRooms);
    track(start.x, start.y) = 1;
    return track;
}

// Pixels of the picture in one colour; the default track colours are the only non-grey ones drawn.
int CountPixels(const QImage& image, QRgb colour) {
    // The mask drops the alpha byte, so a pixel counts whether or not the image's format stores an
    // opaque alpha value. Only exact matches count.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
    return count;
}

const QRgb AdvanceGreen = qRgb(0, 255, 0);
const QRgb BackoutYellow = qRgb(255, 255, 0);
const QRgb SolutionRed = qRgb(255, 0, 0);

using testing::SettingKey;
using testing::StoredValues;

// Twenty-two settings in the order in which start-up asks for them. The list is compared as a
// whole, so a setting read twice or in another place fails the test.
const std::vector<SettingKey> ReadOrder = {{"parms", "RelativeHeightOfWall"},
                                           {"parms", "RelativeWidthOfWall"},
                                           {"parms", "MinWallLengthInInches"},
                                           {"style", "Style"},
                                           {"tilt", "Tilt"},
                                           {"frmTollvane", "Top"},
                                           {"frmTollvane", "Left"},
                                           {"frmTollvane", "Height"},
                                           {"frmTollvane", "Width"},
                                           {"frmTollvane", "WindowState"},
                                           {"colors", "AdvanceBlue"},
                                           {"colors", "AdvanceGreen"},
                                           {"colors", "AdvanceRed"},
                                           {"colors", "BackoutBlue"},
                                           {"colors", "BackoutGreen"},
                                           {"colors", "BackoutRed"},
                                           {"colors", "SolutionBlue"},
                                           {"colors", "SolutionGreen"},
                                           {"colors", "SolutionRed"},
                                           {"play", "DrawAtOnce"},
                                           {"play", "PauseWhenAway"},
                                           {"play", "Sound"}};

// The same twenty-two settings as in ReadOrder, but the three parameters come in the opposite
// order and the window state before the bounds. The list also serves as the set of keys that a
// complete save must have written.
const std::vector<SettingKey> WriteOrder = {{"parms", "MinWallLengthInInches"},
                                            {"parms", "RelativeWidthOfWall"},
                                            {"parms", "RelativeHeightOfWall"},
                                            {"style", "Style"},
                                            {"tilt", "Tilt"},
                                            {"frmTollvane", "WindowState"},
                                            {"frmTollvane", "Top"},
                                            {"frmTollvane", "Left"},
                                            {"frmTollvane", "Height"},
                                            {"frmTollvane", "Width"},
                                            {"colors", "AdvanceBlue"},
                                            {"colors", "AdvanceGreen"},
                                            {"colors", "AdvanceRed"},
                                            {"colors", "BackoutBlue"},
                                            {"colors", "BackoutGreen"},
                                            {"colors", "BackoutRed"},
                                            {"colors", "SolutionBlue"},
                                            {"colors", "SolutionGreen"},
                                            {"colors", "SolutionRed"},
                                            {"play", "DrawAtOnce"},
                                            {"play", "PauseWhenAway"},
                                            {"play", "Sound"}};

// Counts the paint events of the picture, and notes whether the last one showed a finished drawing.
class PaintCounter : public QObject {
public:
    // The filter sits on the picture, not on the window, so paints of the toolbar and the labels
    // are not counted. The counter refers to the window's view and must not be used after the
    // window is gone.
    explicit PaintCounter(MainWindow& window) : view_(window.View()) { Picture1(window)->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++paints;
        // The filter sees the event before the widget paints, so this records the state of the
        // drawing that the paint is about to show.
        lastShowedFinished = view_.Cursor.DrawPhase == PhaseDone && !view_.Cursor.DrawPending;
        // Returning false lets the event go on to the widget. With true the picture would not be
        // painted at all.
        return false;
    }
    int paints = 0;
    bool lastShowedFinished = false;

private:
    const MazeView& view_;
};

// The number a stored text holds, read with a point whatever the locale.
double Number(const std::string& text) { return QString::fromStdString(text).toDouble(); }

// ---- The fixture: the window and what the tests of its play add to it ------------------------------------

class MainWindowTest : public testing::WindowTest {
protected:
    void OpenStyle(bool hexRooms) { OpenAndDraw({{{"style", "Style"}, hexRooms ? "H" : "S"}}); }

    void Tick(int ticks) {
        // The timer is stopped and its step called directly, so no test has to wait 55
        // milliseconds for a step. A step that wants another one starts the timer again, and the
        // loop ends early once the timer stays off.
        for (int i = 0; i < ticks && Timer1(*window)->isActive(); ++i) {
            Timer1(*window)->stop();
            window->TickTimer1();
        }
    }

    // The result is true when the key was passed on and false when the window consumed it. Tests
    // of refused and of accepted walking keys therefore both expect false, and the beep tells the
    // two apart.
    bool Press(KeyPress key) { return WindowTest::Press(key.key, key.modifiers); }

    // Every setting was written, and the next run finds it in the file as it was written.
    void ExpectEverySettingSaved() const {
        // A second store on the same path reads the file afresh, which shows that the values
        // reached the disk and not just the recording store. A key that is missing would come back
        // as "absent" and not match.
        SettingsStore reread(StorePath());
        for (const SettingKey& key : WriteOrder) {
            const std::string written = store->WrittenText(key.section, key.key);
            EXPECT_FALSE(written.empty()) << key << " was not written";
            EXPECT_EQ(reread.ReadSetting(key.section, key.key, "absent"), written) << key;
        }
    }

    // This is the chosen style, which can differ from that of the maze on the grid between a style
    // switch and the next layout step.
    bool Hex() const { return window->View().Params.Style == RoomStyle::Hex; }
    Room User() { return {View().Play.UserX, View().Play.UserY}; }
    const QImage& Image() const { return Picture1(*window)->Canvas().Image(); }
    int Pixels(QRgb colour) const { return CountPixels(Image(), colour); }

    // Walks the first count rooms of the solution, checking each move.
    void WalkSolution(std::size_t count, KeyRoute route = KeyRoute::Navigation) {
        // The path is counted from the start room, so the user must stand there. Since count has
        // to be less than the number of directions, the walk stops inside the maze and does not
        // complete it.
        const std::vector<int> path = SolutionDirections(View(), Hex());
        ASSERT_GT(path.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // The target is worked out from the room the user is in before the key is pressed,
            // because the press changes it.
            const Room target = Destination(User(), Hex(), path[i]);
            EXPECT_FALSE(Press(KeyForDirection(Hex(), path[i], route)));
            ASSERT_EQ(User(), target);
            EXPECT_EQ(View().Play.Track(target.x, target.y), 1);
        }
    }

    // Walks the whole solution, out through the exit.
    void CompleteMaze() {
        // The directions are read once, before the first press, and begin at the start room, so
        // this too needs a user who has not walked yet.
        for (int direction : SolutionDirections(View(), Hex())) Press(KeyForDirection(Hex(), direction));
        ASSERT_TRUE(View().Play.UserHasSolved());
    }

    // Opens the parameters dialog from the toolbar, lets change move its bars and presses OK.
    void SetParameters(const std::function<void(ParamsDialog&)>& change) {
        // The watch has to exist before the click. The click opens a modal dialog and comes back
        // when the dialog is closed, so whatever works inside the dialog must already be waiting.
        const testing::ModalWatch<ParamsDialog> watch([&](ParamsDialog& dialog) {
            change(dialog);
            testing::Child<QPushButton>(dialog, "cmdOk")->click();
        });
        Button(*window, "btnOptions")->click();
        ASSERT_TRUE(watch.Acted()) << "the parameters dialog did not open";
    }

    // Walks two rooms along the solution and one back, so that the track has forward and backed-out parts.
    void WalkAndBackOut() {
        WalkSolution(2);
        const std::vector<int> path = SolutionDirections(View(), Hex());
        const GridStep out = StepsOf(Hex())[static_cast<std::size_t>(path[1])];
        for (std::size_t d = 0; d < StepsOf(Hex()).size(); ++d) {
            // The way back is the step with both signs turned round. Searching for it spares the
            // helper a table of opposite directions for each style.
            if (StepsOf(Hex())[d].dx != -out.dx || StepsOf(Hex())[d].dy != -out.dy) continue;
            EXPECT_FALSE(Press(KeyForDirection(Hex(), static_cast<int>(d))));
        }
        // The user now stands one room from the start. The second room of the walk has been backed
        // out of, so the picture holds both track colours.
        ASSERT_EQ(User(), Destination(StartRoom(Hex()), Hex(), path[0]));
    }

    // The Options menu's items in order.
    QList<QAction*> OptionsItems() const { return window->menuBar()->actions().at(1)->menu()->actions(); }
    QAction* DrawAtOnceItem() const { return MenuItem(*window, "mnuDrawAtOnce"); }

    // Leaves the drawing timer to the event loop alone; true when the drawing came to its end meanwhile.
    bool LetTheTimerDraw() {
        // Twenty seconds is a limit for a drawing that hangs, not an expected time. The drawing is
        // over when the phase is done, no redraw is waiting and the timer is off, because a
        // finished phase alone may be followed at once by a new cycle.
        const QDeadlineTimer deadline(20000);
        while (View().Cursor.DrawPhase != PhaseDone || View().Cursor.DrawPending || Timer1(*window)->isActive()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    // Opens the Track Colours dialog from the Options menu and lets act work in it.
    void UseTrackColours(const std::function<void(TrackColoursDialog&)>& act) {
        // As with the parameters, the watch is in place before the menu item opens the dialog, and
        // the assertion afterwards catches a dialog that did not appear.
        const testing::ModalWatch<TrackColoursDialog> watch(act);
        MenuItem(*window, "mnuTrackColours")->trigger();
        ASSERT_TRUE(watch.Acted()) << "the track colours dialog did not open";
    }

    // Presses up to count keys of the solution from the user's room, if it lies on the solution.
    void WalkOnAlongSolution(int count) {
        const std::vector<int> path = SolutionDirections(View(), Hex());
        const std::vector<Room> rooms = SolutionRooms(path, Hex());
        // One pass over the rooms is enough: a press moves the user to the next room of the list,
        // which the loop looks at next. A user off the solution matches no room and nothing is
        // pressed. A count above the length of the path, such as 10000, walks the user out through
        // the exit.
        for (std::size_t i = 0; i < rooms.size() && count > 0; ++i)
            if (rooms[i] == User()) {
                Press(KeyForDirection(Hex(), path[i]));
                --count;
            }
    }

    // Presses the key of every direction from the user's room whose wall stands or that leads off the
    // grid, expecting a consumed key and a beep for each; returns how many there were.
    int PressIntoWalls(int& expectedBeeps) {
        const Room user = User();
        const std::span<const GridStep> steps = StepsOf(Hex());
        int walls = 0;
        for (std::size_t d = 0; d < steps.size(); ++d) {
            const int px = user.x + steps[d].dx;
            const int py = user.y + steps[d].dy;
            // The near edge belongs to the inside, since the exit passage lies in row MaxY, while
            // row 0 does not. From the square start room the step up leads to (1, 0), which is
            // open as the entrance but still counts as refused.
            const bool inside = px > 0 && px < View().Built.MaxX() && py > 0 && py <= View().Built.MaxY();
            if (inside && View().Built.Maze(px, py) != 0) continue;
            ++walls;
            EXPECT_FALSE(Press(KeyForDirection(Hex(), static_cast<int>(d))));
            // The caller's count is raised with each press and compared at once, so a beep that is
            // missing or doubled is reported with its direction.
            EXPECT_EQ(beeps, ++expectedBeeps) << "direction " << d;
        }
        return walls;
    }

    // The steps of a full drawing cycle of the current maze.
    int FullCycleTicks() {
        const MazeView& v = View();
        // For nine rows and fifteen columns of hexagonal rooms, MaxY is 36 and the cycle takes 1 +
        // 1 + 10 + 9 + 38 = 59 steps. Square rooms with nine rows take 9 + 4 = 13. Tests compare
        // this with the steps really run, so a second or a shortened cycle shows.
        if (Hex()) return 1 + 1 + (v.Built.NumRows + 1) + ((v.Built.NumColumns + 1) / 2 + 1) + (v.Built.MaxY() + 2);
        return v.Built.NumRows + 4;
    }

    // Resizes the window so that its inner area (below the menu bar) is innerHeight pixels high.
    void SetInnerHeight(int innerWidth, int innerHeight) {
        // The menu bar takes part of the window's height, and that part is measured rather than
        // assumed. The width is passed on as it is. The events are run so that the resize has
        // reached the window before the caller goes on.
        const int chrome = window->height() - window->centralWidget()->height();
        window->resize(innerWidth, innerHeight + chrome);
        QCoreApplication::processEvents();
    }
};

// The parameter is true for hexagonal rooms and false for square ones.
class EachStyle : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// ---- Start-up and the drawing cycle ------------------------------------------------------------

TEST_F(MainWindowTest, StartsWithBothTimersOffAndTheirIntervals) {
    store = std::make_unique<testing::RecordingStore>(StorePath());
    // The window is built directly rather than through Open(), so it is seen as the constructor
    // leaves it, before it is shown or anything has been drawn.
    MainWindow fresh(
        *store, [] { return 1000.0f; }, 0.0);
    EXPECT_FALSE(Timer1(fresh)->isActive());
    EXPECT_FALSE(GameTimer(fresh)->isActive());
    EXPECT_EQ(Timer1(fresh)->interval(), 55);
    EXPECT_TRUE(Timer1(fresh)->isSingleShot());
    EXPECT_EQ(GameTimer(fresh)->interval(), 1000);
    EXPECT_FALSE(GameTimer(fresh)->isSingleShot());
    // Solve and Clear, in the menu and on the toolbar alike, wait for the first drawing.
    EXPECT_FALSE(ActionItem(fresh, 1)->isEnabled());
    EXPECT_FALSE(ActionItem(fresh, 2)->isEnabled());
    for (const char* button : {"btnSolve", "btnClear"}) EXPECT_FALSE(Button(fresh, button)->isEnabled()) << button;
    for (const char* button : {"btnNew", "btnOptions", "optHex", "optSquare"})
        EXPECT_TRUE(Button(fresh, button)->isEnabled()) << button;
}

TEST_P(EachStyle, FirstMazeIsDrawnInOneCycleAndInvitesPlay) {
    const bool hexRooms = GetParam();
    Open({{{"style", "Style"}, hexRooms ? "H" : "S"}});
    ASSERT_EQ(Hex(), hexRooms);
    const int ticks = DrawToEnd();

    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(View().Cursor.DrawPending);
    // The number of steps must be that of one cycle exactly. A start that laid out or drew the
    // first maze twice would need more.
    EXPECT_EQ(ticks, FullCycleTicks());
    EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    EXPECT_TRUE(GameTimer(*window)->isActive());
    EXPECT_TRUE(ActionItem(*window, 1)->isEnabled());
    EXPECT_TRUE(ActionItem(*window, 2)->isEnabled());
    EXPECT_TRUE(Button(*window, "btnSolve")->isEnabled());
    EXPECT_TRUE(Button(*window, "btnClear")->isEnabled());

    // The grid has the shape of its style and a way out, and the user stands in the start room.
    if (hexRooms) {
        EXPECT_EQ(View().Built.NumColumns % 2, 1);
        // Fifteen columns give 15 / 2 * 8 + 6 = 62 with whole-number division, and nine rows give
        // a MaxY of 36. The formula counts columns in pairs, with one left over, which fits the
        // odd number checked above.
        EXPECT_EQ(View().Built.MaxX(), View().Built.NumColumns / 2 * 8 + 6);
        EXPECT_EQ(View().Built.MaxY(), View().Built.NumRows * 4);
    } else {
        EXPECT_EQ(View().Built.MaxX(), 2 * View().Built.NumColumns);
        EXPECT_EQ(View().Built.MaxY(), 2 * View().Built.NumRows);
    }
    EXPECT_FALSE(SolutionDirections(View(), hexRooms).empty());
    EXPECT_EQ(User(), StartRoom(hexRooms));
    // Comparing the whole grid shows more than the start room: no other room may be on the track
    // yet, and the walls must agree with those of the maze.
    EXPECT_EQ(View().Play.Track.Cells, FreshTrack(View(), hexRooms).Cells);
    // Only the entrance stub of the track is drawn, in the advance colour.
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    EXPECT_EQ(Pixels(BackoutYellow), 0);
    EXPECT_EQ(Pixels(SolutionRed), 0);
}

TEST_F(MainWindowTest, SquareMazeFillsThePictureAtTheWallLength) {
    OpenAndDraw();
    // Columns of one wall length (0.25 inch) across the picture, rows in the picture's proportion.
    const double widthTwips = Picture1(*window)->width() * TwipsPerPixelX(*window);
    const double heightTwips = Picture1(*window)->height() * TwipsPerPixelY(*window);
    // A wall of 0.25 inch is 360 twips. A picture 5400 twips wide gives 5400 / 360 - 0.25 = 14.75,
    // so 14 columns. If it is 3600 twips high, 14 * 3585 / 5400 = 9.29 gives 9 rows. Neither count
    // goes below 2.
    const int columns = std::max(2, static_cast<int>(std::floor(widthTwips / 360.0 - 0.25)));
    EXPECT_EQ(View().Built.NumColumns, columns);
    EXPECT_EQ(View().Built.NumRows,
              std::max(2, static_cast<int>(std::floor(columns * (heightTwips - 15) / widthTwips))));
    EXPECT_EQ(View().Built.MaxX(), 2 * columns);
}

// ---- Walking ----------------------------------------------------------------------------------

struct WalkCase {
    bool hexRooms;
    KeyRoute route;
};

// Each case pairs a style with one of the three ways a walking key can arrive, because Qt reports
// the same walk with different codes and flags.
class WalkTest : public MainWindowTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, WalkingTheSolutionCompletesTheMaze) {
    const auto [hexRooms, route] = GetParam();
    OpenStyle(hexRooms);
    const std::vector<int> path = SolutionDirections(View(), hexRooms);
    ASSERT_FALSE(path.empty());

    // The last direction is left out here, since it leads through the exit and completes the maze,
    // which is checked on its own below.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Room target = Destination(User(), hexRooms, path[i]);
        EXPECT_FALSE(Press(KeyForDirection(hexRooms, path[i], route))) << "a walking key is consumed";
        ASSERT_EQ(User(), target) << "step " << i;
        EXPECT_EQ(View().Play.Track(target.x, target.y), 1);
        // Checked after each step and not just at the end, so that a fault in the track is
        // reported at the room where it arises.
        EXPECT_TRUE(TrackIsConsistent(View(), hexRooms));
        EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(GameTimer(*window)->isActive());

    // Seven seconds of play, then the last step leaves through the exit; the message states that time, whatever
    // the game timer has counted.
    steady += 7.2;
    // The counter of the game timer is set to a number other than the time played. The message
    // must say 7, from the 7.2 seconds of the steady clock, and not 3.
    View().Timer.ElapsedSeconds = 3;
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, path.back(), route)));
    EXPECT_TRUE(View().Play.UserHasSolved());
    EXPECT_FALSE(GameTimer(*window)->isActive());
    EXPECT_EQ(Status(), Completion(7));
    EXPECT_EQ(View().Timer.ElapsedSeconds, 0);
    EXPECT_GT(Pixels(AdvanceGreen), 0);

    // Once solved, keys are neither acted on nor consumed, Escape included.
    const TrackGrid track = View().Play.Track;
    // A press that is passed on returns true. The first direction is tried because a solved maze
    // that still took keys would most likely react to it.
    EXPECT_TRUE(Press(KeyForDirection(hexRooms, path.front(), route)));
    EXPECT_TRUE(Press({Qt::Key_Escape, Qt::NoModifier}));
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_TRUE(View().Play.UserHasSolved());
    EXPECT_EQ(beeps, 0);

    // A redraw of the solved maze states the completion time again and keeps the timer off.
    VScroll1(*window)->setValue(40);
    DrawToEnd();
    EXPECT_EQ(Status(), Completion(7));
    EXPECT_FALSE(GameTimer(*window)->isActive());
}

std::string WalkCaseName(const ::testing::TestParamInfo<WalkCase>& info) {
    // The names are indexed by the value of the route, so their order must follow the enumeration.
    // Google Test accepts only letters, digits and underscores in them, hence no blanks or dashes.
    const char* routes[] = {"Navigation", "KeypadNumLockOn", "KeypadNumLockOff"};
    return std::string(info.param.hexRooms ? "Hex" : "Square") + routes[static_cast<int>(info.param.route)];
}

INSTANTIATE_TEST_SUITE_P(
    BothStylesEveryKeyRoute, WalkTest,
    ::testing::Values(WalkCase{true, KeyRoute::Navigation}, WalkCase{true, KeyRoute::KeypadNumLockOn},
                      WalkCase{true, KeyRoute::KeypadNumLockOff}, WalkCase{false, KeyRoute::Navigation},
                      WalkCase{false, KeyRoute::KeypadNumLockOn}, WalkCase{false, KeyRoute::KeypadNumLockOff}),
    WalkCaseName);

TEST_P(EachStyle, RefusedKeysBeepAndChangeNothing) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    int expectedBeeps = 0;
    // The start room always has a standing boundary wall and the entrance behind it.
    EXPECT_GT(PressIntoWalls(expectedBeeps), 0);
    EXPECT_EQ(User(), StartRoom(hexRooms));

    WalkSolution(2);
    const TrackGrid track = View().Play.Track;
    const Room user = User();
    // The user's place in the world is compared as well as the room. A refused key that moved just
    // the world point would leave the grid right but begin the next segment in the wrong place.
    const double worldX = View().Play.UserWorldX;
    const double worldY = View().Play.UserWorldY;
    for (const KeyPress& key : OtherStyleKeys(hexRooms)) {
        EXPECT_FALSE(Press(key)) << "key " << key.key << " of the other style is consumed";
        EXPECT_EQ(beeps, ++expectedBeeps) << "key " << key.key;
    }
    // After two steps the user stands in another room with other walls. How many there are depends
    // on the maze, so the count is not checked here, only that each of them beeps.
    PressIntoWalls(expectedBeeps);
    EXPECT_EQ(User(), user);
    EXPECT_EQ(View().Play.UserWorldX, worldX);
    EXPECT_EQ(View().Play.UserWorldY, worldY);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_FALSE(View().Play.UserHasSolved());
}

TEST_P(EachStyle, TheEntranceCannotBeWalkedBackThrough) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    const TrackGrid track = View().Play.Track;
    // Up from the start room leads to the entrance passage on the far edge.
    EXPECT_FALSE(Press({Qt::Key_Up, Qt::NoModifier}));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(User(), StartRoom(hexRooms));
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
}

TEST_P(EachStyle, KeysWithoutAMeaningPassThroughUntouched) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    const TrackGrid track = View().Play.Track;
    // The middle and zero keys of the keypad name no direction. The last 5 comes without the
    // keypad flag and so stands for the digit of the top row.
    for (const KeyPress key : {KeyPress{Qt::Key_5, Qt::KeypadModifier}, KeyPress{Qt::Key_0, Qt::KeypadModifier},
                               KeyPress{Qt::Key_B, Qt::NoModifier}, KeyPress{Qt::Key_Z, Qt::NoModifier},
                               KeyPress{Qt::Key_5, Qt::NoModifier}})
        EXPECT_TRUE(Press(key)) << "key " << key.key;
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(User(), StartRoom(hexRooms));
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
}

TEST_P(EachStyle, SteppingBackMarksTheRoomLeftAndDrawsInTheBackoutColour) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(2);
    const Room second = User();
    const std::vector<int> path = SolutionDirections(View(), hexRooms);
    // Back along the second step: its opposite direction.
    const GridStep out = StepsOf(hexRooms)[static_cast<std::size_t>(path[1])];
    // The value stays -1 if no opposite step is found, and the assertion after the loop then stops
    // the test before it is used as an index.
    int back = -1;
    for (std::size_t d = 0; d < StepsOf(hexRooms).size(); ++d)
        if (StepsOf(hexRooms)[d].dx == -out.dx && StepsOf(hexRooms)[d].dy == -out.dy) back = static_cast<int>(d);
    ASSERT_GE(back, 0);
    // Up to here the walk has gone forward only. If yellow were already present, the check after
    // the step back would prove nothing.
    EXPECT_EQ(Pixels(BackoutYellow), 0);
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, back)));
    // The room that was left gets 3, which sets it apart from a room that was not entered (2) and
    // from one on the track (1).
    EXPECT_EQ(View().Play.Track(second.x, second.y), 3);
    EXPECT_GT(Pixels(BackoutYellow), 0);
    EXPECT_TRUE(TrackIsConsistent(View(), hexRooms));
    // Going forward again puts the room back on the track.
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, path[1])));
    EXPECT_EQ(User(), second);
    EXPECT_EQ(View().Play.Track(second.x, second.y), 1);
    EXPECT_TRUE(TrackIsConsistent(View(), hexRooms));
    EXPECT_EQ(beeps, 0);
}

TEST_P(EachStyle, KeysWaitForTheDrawingToFinish) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    // Two steps take the cycle past its layout but not to its end. The events are run first so
    // that the cycle asked for by the command has begun.
    Tick(2);
    ASSERT_LT(View().Cursor.DrawPhase, PhaseDone);
    // The new maze is built by now, so the path belongs to it. The same first direction is ignored
    // during the drawing and works after it, which shows that the drawing alone held it back.
    const std::vector<int> path = SolutionDirections(View(), hexRooms);
    ASSERT_FALSE(path.empty());
    // Not acted on, not consumed, no beep; Escape does not clear either.
    EXPECT_TRUE(Press(KeyForDirection(hexRooms, path[0])));
    EXPECT_TRUE(Press(OtherStyleKeys(hexRooms)[0]));
    EXPECT_TRUE(Press({Qt::Key_Escape, Qt::NoModifier}));
    EXPECT_EQ(User(), StartRoom(hexRooms));
    EXPECT_EQ(beeps, 0);
    DrawToEnd();
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, path[0])));
    EXPECT_EQ(User(), Destination(StartRoom(hexRooms), hexRooms, path[0]));
}

// ---- Commands ---------------------------------------------------------------------------------

TEST_P(EachStyle, EscapeClearsTheTrackAndRestartsTheTime) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(3);
    // The count is set and the timer stopped by hand, so that the 0 and the running timer expected
    // below can only come from Escape.
    View().Timer.ElapsedSeconds = 9;
    GameTimer(*window)->stop();

    EXPECT_TRUE(Press({Qt::Key_Escape, Qt::NoModifier})) << "Escape is not consumed";
    EXPECT_EQ(View().Play.Track.Cells, FreshTrack(View(), hexRooms).Cells);
    EXPECT_EQ(User(), StartRoom(hexRooms));
    const double w = View().Params.RelativeWidthOfWall;
    // With the default wall width of 0.25 the square start room has its centre at (0.25 + 1) / 2 =
    // 0.625 in both directions. The hexagonal one lies at (1, 0.866) whatever the wall width.
    EXPECT_DOUBLE_EQ(View().Play.UserWorldX, hexRooms ? 1.0 : (w + 1) / 2);
    EXPECT_DOUBLE_EQ(View().Play.UserWorldY, hexRooms ? std::sqrt(3.0) / 2 : (w + 1) / 2);
    EXPECT_EQ(View().Timer.ElapsedSeconds, 0);
    EXPECT_TRUE(GameTimer(*window)->isActive());
    EXPECT_EQ(beeps, 0);

    // The whole picture is drawn again, with only the entrance stub of the track.
    EXPECT_EQ(DrawToEnd(), FullCycleTicks());
    EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, SolutionDirections(View(), hexRooms)[0])));
    EXPECT_NE(User(), StartRoom(hexRooms));
}

TEST_P(EachStyle, SolveDrawsTheSolutionAtOnceAndBlocksKeysUntilClear) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(2);
    // This copy is compared with the grid after the redraw and after Clear, to show that neither
    // of them builds a new maze.
    const MazeGrid maze = View().Built.Maze;
    const Room user = User();
    View().Timer.ElapsedSeconds = 5;
    // The red count must be 0 before the click, so that the pixels found afterwards are those of
    // the solution.
    ASSERT_EQ(Pixels(SolutionRed), 0);

    Button(*window, "btnSolve")->click();
    EXPECT_TRUE(View().Play.SolutionDisplayed());
    EXPECT_EQ(Status(), SolvedText);
    EXPECT_FALSE(GameTimer(*window)->isActive());
    EXPECT_EQ(View().Timer.ElapsedSeconds, 0);
    EXPECT_GT(Pixels(SolutionRed), 0);
    // Drawn over the picture at once: no redraw is started.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Timer1(*window)->isActive());
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);

    // Keys are ignored and pass on; Escape too.
    const TrackGrid track = View().Play.Track;
    // Two steps have been walked, so direction 2 is the one that would take the user on. The key
    // is ignored because the solution is shown, not because a wall is in the way.
    EXPECT_TRUE(Press(KeyForDirection(hexRooms, SolutionDirections(View(), hexRooms)[2])));
    EXPECT_TRUE(Press(OtherStyleKeys(hexRooms)[0]));
    EXPECT_TRUE(Press({Qt::Key_Escape, Qt::NoModifier}));
    EXPECT_EQ(User(), user);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_TRUE(View().Play.SolutionDisplayed());
    EXPECT_EQ(beeps, 0);

    // A full redraw draws the solution again over the same maze and leaves the status line empty.
    VScroll1(*window)->setValue(35);
    DrawToEnd();
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_TRUE(View().Play.SolutionDisplayed());
    EXPECT_GT(Pixels(SolutionRed), 0);
    // The message that the maze was solved belongs to the moment of the command. The redraw does
    // not bring it back, though the solution stays in the picture.
    EXPECT_EQ(Status(), "");

    // Clear hides it at the redraw, puts the user back at the start and times from 0 again.
    View().Timer.ElapsedSeconds = 3;
    Button(*window, "btnClear")->click();
    // The flag is gone at once, while the red line stays in the picture until the redraw is
    // finished, so the pixels are counted only after DrawToEnd().
    EXPECT_FALSE(View().Play.SolutionDisplayed());
    EXPECT_EQ(View().Timer.ElapsedSeconds, 0);
    EXPECT_TRUE(GameTimer(*window)->isActive());
    EXPECT_EQ(User(), StartRoom(hexRooms));
    DrawToEnd();
    EXPECT_EQ(Pixels(SolutionRed), 0);
    EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
}

TEST_P(EachStyle, NewDuringADrawingStartsOverWithoutASecondCycle) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(1);
    View().Timer.ElapsedSeconds = 12;

    ActionItem(*window, 0)->trigger();
    DrawToEnd();
    // The seed of the maze drawn last is noted before the next two commands, so the one compared
    // with it belongs to the second New, given in the middle of a drawing.
    const std::string firstSeed = View().Next.Seed;
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    // Three steps bring the cycle past the layout step. The two assertions make sure that it is
    // neither at its beginning nor at its end when the next command arrives.
    Tick(3);
    ASSERT_GT(View().Cursor.DrawPhase, PhaseLayout);
    ASSERT_LT(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(ActionItem(*window, 1)->isEnabled()) << "Solve waits for the drawing";
    EXPECT_FALSE(Button(*window, "btnClear")->isEnabled()) << "Clear waits for the drawing";

    Button(*window, "btnNew")->click();
    QCoreApplication::processEvents();
    // The interrupted cycle is set back to its layout step instead of being finished first, and it
    // is marked as waiting and as needing a new maze.
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseLayout);
    EXPECT_TRUE(View().Next.Resize);
    EXPECT_TRUE(View().Cursor.DrawPending);
    EXPECT_NE(View().Next.Seed, firstSeed);
    // The cycle under way starts over: a whole cycle of ticks remains, on the one timer.
    const int ticks = DrawToEnd();
    // Had the old cycle run on beside the new one, or a second one been queued behind it, more
    // steps would be counted than one cycle has.
    EXPECT_EQ(ticks, FullCycleTicks());
    EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    EXPECT_EQ(User(), StartRoom(hexRooms));
    EXPECT_EQ(View().Play.Track.Cells, FreshTrack(View(), hexRooms).Cells);
    // New leaves the count of seconds running.
    EXPECT_EQ(View().Timer.ElapsedSeconds, 12);
    EXPECT_TRUE(GameTimer(*window)->isActive());
}

// Each command has a toolbar button, a File menu item and a shortcut.
enum class Route { Button, Menu, Shortcut };

class CommandRoute : public MainWindowTest, public ::testing::WithParamInterface<Route> {
protected:
    // The command numbers 0, 1 and 2 stand for New, Solve and Clear, the places these have in the
    // File menu. Both arrays must keep that order.
    void Give(int command) {
        const char* buttons[] = {"btnNew", "btnSolve", "btnClear"};
        const KeyPress shortcuts[] = {
            {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}};
        switch (GetParam()) {
        case Route::Button:
            Button(*window, buttons[command])->click();
            break;
        case Route::Menu:
            ActionItem(*window, command)->trigger();
            break;
        case Route::Shortcut:
            // The key goes to the picture, which has the focus during play, so the test also shows
            // that the shortcuts work from there.
            QTest::keyClick(Picture1(*window), static_cast<Qt::Key>(shortcuts[command].key),
                            shortcuts[command].modifiers);
            break;
        }
        // Whatever the command has queued is delivered here, so the tests can look at the state or
        // run steps right after giving it.
        QCoreApplication::processEvents();
    }
};

TEST_P(CommandRoute, NewSolveAndClearEachRouteWorks) {
    OpenAndDraw();
    WalkSolution(2);

    Give(1);  // Solve
    EXPECT_TRUE(View().Play.SolutionDisplayed());
    EXPECT_EQ(Status(), SolvedText);

    Give(2);  // Clear
    EXPECT_FALSE(View().Play.SolutionDisplayed());
    EXPECT_EQ(User(), StartRoom(false));
    DrawToEnd();
    EXPECT_EQ(Pixels(SolutionRed), 0);

    // The seed is noted just before New. A different seed afterwards shows that the command asked
    // for another maze and not for a redraw.
    const std::string seed = View().Next.Seed;
    Give(0);  // New
    EXPECT_TRUE(View().Next.Resize);
    EXPECT_NE(View().Next.Seed, seed);
    DrawToEnd();
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_EQ(Status(), SquareInstructions);
}

TEST_P(CommandRoute, SolveAndClearAreRefusedWhileDrawing) {
    OpenAndDraw();
    Give(0);
    Tick(2);
    ASSERT_LT(View().Cursor.DrawPhase, PhaseDone);
    // Solve is given by each route in turn. A button and a menu item are disabled during the
    // drawing, and the shortcut must not get round that.
    Give(1);
    EXPECT_FALSE(View().Play.SolutionDisplayed());
    EXPECT_NE(Status(), SolvedText);
}

std::string RouteName(const ::testing::TestParamInfo<Route>& info) {
    const char* names[] = {"Button", "Menu", "Shortcut"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AllRoutes, CommandRoute, ::testing::Values(Route::Button, Route::Menu, Route::Shortcut),
                         RouteName);

// ---- Tilt ---------------------------------------------------------------------------------------

TEST_P(EachStyle, ATiltChangeRedrawsTheSameMazeAndTrack) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(3);
    const std::vector<int> path = SolutionDirections(View(), hexRooms);
    const MazeGrid maze = View().Built.Maze;
    const TrackGrid track = View().Play.Track;
    const Room user = User();
    const double worldX = View().Play.UserWorldX;
    const double worldY = View().Play.UserWorldY;
    const std::string seed = View().Next.Seed;
    const QImage before = Image().copy();

    // The focus is moved to a button on purpose, so that finding it on the picture later shows the
    // tilt bar handing it back for the walking keys.
    Button(*window, "btnNew")->setFocus();
    VScroll1(*window)->setValue(33);
    // The bar's value is the complement of the angle shown: 90 - 33 = 57 degrees.
    EXPECT_EQ(Label2(*window)->text(), QString("57") + QChar(0x00B0));
    EXPECT_EQ(View().Params.TiltValue, 33);
    EXPECT_DOUBLE_EQ(View().Params.TiltDegrees(), 57.0);
    EXPECT_EQ(QApplication::focusWidget(), Picture1(*window));
    DrawToEnd();

    // atan(1) is 45 degrees in radians, so dividing it by 45 gives the factor from degrees to
    // radians. The expected value is the sine of 57 degrees.
    EXPECT_DOUBLE_EQ(View().Proj.SinTilt, std::sin(57.0 * std::atan(1.0) / 45));
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    // The track is compared cell by cell, because it is from these cells that the redraw brings
    // the walked path back under the new angle.
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_EQ(User(), user);
    EXPECT_EQ(View().Play.UserWorldX, worldX);
    EXPECT_EQ(View().Play.UserWorldY, worldY);
    EXPECT_EQ(View().Next.Seed, seed);
    EXPECT_EQ(Status(), hexRooms ? HexInstructions : SquareInstructions);
    // The walked track is drawn again from the grid, now seen from another angle.
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    EXPECT_NE(Image(), before);
    // And play goes on from where it was.
    EXPECT_FALSE(Press(KeyForDirection(hexRooms, path[3])));
    EXPECT_EQ(User(), Destination(user, hexRooms, path[3]));
}

TEST_F(MainWindowTest, DraggingTheTiltMovesTheReadoutAndRedrawsOnRelease) {
    OpenAndDraw();
    QScrollBar* tilt = VScroll1(*window);
    // Setting the slider down makes the bar behave as under a held mouse button. The readout
    // follows each position, with 90 - 50 = 40 and 90 - 52 = 38, while the tilt in force waits for
    // the release.
    tilt->setSliderDown(true);
    tilt->setSliderPosition(50);
    EXPECT_EQ(Label2(*window)->text(), QString("40") + QChar(0x00B0));
    tilt->setSliderPosition(52);
    EXPECT_EQ(Label2(*window)->text(), QString("38") + QChar(0x00B0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Timer1(*window)->isActive()) << "no redraw while the thumb is dragged";
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);

    tilt->setSliderDown(false);
    EXPECT_EQ(View().Params.TiltValue, 52);
    // One full cycle is expected for the whole drag, even though the thumb stopped at two
    // positions on the way.
    EXPECT_EQ(DrawToEnd(), FullCycleTicks());
    EXPECT_DOUBLE_EQ(View().Params.TiltDegrees(), 38.0);
}

// Up, PageUp and Home go towards the top arrow's end (30), as they always have.
TEST_F(MainWindowTest, TheTiltBarsKeysMoveItAsItsArrowButtonsDo) {
    OpenAndDraw();
    testing::ExpectKeysMoveAsTheArrows(*VScroll1(*window), testing::VerticalBarKeys);
}

// ---- Parameters ---------------------------------------------------------------------------------

// The world point of a room's centre: hexagonal rooms lie 3/8 of a wall length apart per grid column and
// sqrt(3)/4 per grid row from the start room (3, 2) at (1, sqrt(3)/2); square rooms one wall length apart,
// the first one half a wall thickness and half a room in from the model's edge.
WorldPoint RoomCentre(const MazeView& view, bool hexRooms, Room room) {
    // The start room (3, 2) gives (1, 0.866) by this formula. With walls of 0.25 the square room
    // (3, 1) lies at 0.625 + 1 = 1.625 across. Square rooms have odd coordinates, so halving
    // room.x - 1 in whole numbers loses nothing.
    if (hexRooms) return {1.0 + 3.0 * (room.x - 3) / 8, std::sqrt(3.0) * room.y / 4};
    const double first = (view.Params.RelativeWidthOfWall + 1) / 2;
    return {first + (room.x - 1) / 2, first + (room.y - 1) / 2};
}

TEST_P(EachStyle, AThickerWallKeepsTheWalkGoingFromTheRoomCentre) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(2);
    const MazeGrid maze = View().Built.Maze;
    const TrackGrid track = View().Play.Track;

    SetParameters(
        [](ParamsDialog& dialog) { testing::Child<QScrollBar>(dialog, "hsbRelWallThickness")->setValue(50); });
    // The bar counts in hundredths of a wall length, so its value of 50 becomes 0.5.
    EXPECT_EQ(View().Params.RelativeWidthOfWall, 0.5);
    DrawToEnd();
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    // The next segment starts where the redrawn track ends: at the centre of the user's room.
    for (int step = 0; step < 2; ++step) {
        // In the first round this checks the place worked out anew for the thicker wall, and in
        // the second the place reached by one more step. A stale starting point would carry its
        // error into both.
        const WorldPoint centre = RoomCentre(View(), hexRooms, User());
        EXPECT_NEAR(View().Play.UserWorldX, centre.x, 1e-9) << "step " << step;
        EXPECT_NEAR(View().Play.UserWorldY, centre.y, 1e-9) << "step " << step;
        if (step == 0) WalkOnAlongSolution(1);
    }
}

TEST_F(MainWindowTest, ANewWallLengthTimesTheNewMazeEvenWhenTheClockWasStopped) {
    // The clock stops at a completion and at Solve.
    for (const bool solve : {false, true}) {
        SCOPED_TRACE(solve ? "after Solve" : "after completion");
        OpenAndDraw();
        if (solve)
            Button(*window, "btnSolve")->click();
        else
            CompleteMaze();
        ASSERT_FALSE(GameTimer(*window)->isActive());
        const std::string seed = View().Next.Seed;
        SetParameters(
            [](ParamsDialog& dialog) { testing::Child<QScrollBar>(dialog, "hsbAbsWallLength")->setValue(30); });
        DrawToEnd();
        // A wall length calls for another number of rooms, so a new maze is built, unlike the
        // change of wall thickness, which keeps the grid.
        EXPECT_NE(View().Next.Seed, seed);
        EXPECT_EQ(Status(), SquareInstructions);
        EXPECT_TRUE(GameTimer(*window)->isActive());
    }
}

// ---- Draw at Once -------------------------------------------------------------------------------

TEST_F(MainWindowTest, TheOptionsMenuKeepsItsItemsAndAddsItsOwnAfterThem) {
    Open();
    const QList<QAction*> items = OptionsItems();
    // The items are checked by their place, so one added in the middle would show up as a changed
    // text here and not only as a changed count.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0]->text(), "&Style");
    EXPECT_EQ(items[1]->text(), "&Parameters…");
    EXPECT_EQ(items[2]->text(), "&Draw at Once");
    EXPECT_TRUE(items[2]->isCheckable());
    EXPECT_FALSE(items[2]->isChecked()) << "off in a first run";
    EXPECT_EQ(items[3]->text(), "&Track Colours…");
    EXPECT_EQ(items[4]->text(), "Pause &When Away");
    EXPECT_TRUE(items[4]->isCheckable());
    EXPECT_TRUE(items[4]->isChecked()) << "on in a first run";
    EXPECT_EQ(items[5]->text(), "&Full Screen");
    EXPECT_EQ(items[6]->text(), "S&ound");
}

TEST_F(MainWindowTest, DrawAtOnceTakesOnlyTheWaitsOutOfTheDrawingTimer) {
    store = std::make_unique<testing::RecordingStore>(StorePath());
    window = std::make_unique<MainWindow>(
        *store, [] { return 1000.0f; }, 0.0);
    DrawAtOnceItem()->trigger();
    EXPECT_TRUE(DrawAtOnceItem()->isChecked());
    // An interval of 0 makes the timer fire as soon as the event loop is free. The drawing still
    // goes step by step, so input is handled in between.
    EXPECT_EQ(Timer1(*window)->interval(), 0);
    EXPECT_TRUE(Timer1(*window)->isSingleShot()) << "each step still arms the next";
    DrawAtOnceItem()->trigger();
    EXPECT_FALSE(DrawAtOnceItem()->isChecked());
    EXPECT_EQ(Timer1(*window)->interval(), 55);
}

TEST_P(EachStyle, DrawingAtOnceGivesTheSamePictureAsTheTimedDrawing) {
    OpenStyle(GetParam());
    WalkAndBackOut();
    // Both pictures are drawn at a tilt of 40, so that they can be compared pixel by pixel.
    VScroll1(*window)->setValue(40);
    DrawToEnd();
    const QImage timed = Image().copy();
    ASSERT_GT(Pixels(AdvanceGreen), 0);
    ASSERT_GT(Pixels(BackoutYellow), 0);

    DrawAtOnceItem()->trigger();
    // Going to 41 first does two things: it makes the return to 40 a real change, which starts a
    // drawing, and it replaces the picture. The assertion that the two differ rules out a
    // comparison of the old image with itself.
    VScroll1(*window)->setValue(41);
    ASSERT_TRUE(LetTheTimerDraw());
    ASSERT_NE(Image(), timed);
    QObject counter;
    int ticks = 0;
    // The counter object stands as the receiver, so the connection ends with it at the end of the
    // test, while the timer goes on belonging to the window.
    QObject::connect(Timer1(*window), &QTimer::timeout, &counter, [&ticks] { ++ticks; });
    VScroll1(*window)->setValue(40);
    ASSERT_TRUE(LetTheTimerDraw());
    EXPECT_TRUE(Image() == timed) << "the picture drawn at once differs from the timed one";
    // Each step is a tick of its own, so that events run between the steps.
    EXPECT_EQ(ticks, FullCycleTicks());
}

TEST_P(EachStyle, DrawnAtOnceThePictureIsShownWhenFinished) {
    OpenStyle(GetParam());
    const PaintCounter timed(*window);
    ActionItem(*window, 0)->trigger();
    DrawToEnd();
    // Half a cycle's steps is a lower bound, as a step need not give a paint of its own.
    EXPECT_GE(timed.paints, FullCycleTicks() / 2) << "the timed drawing shows how it gets on";

    DrawAtOnceItem()->trigger();
    // This second counter starts from 0 and sees only the drawing at once; the one before it has
    // already been checked.
    const PaintCounter atOnce(*window);
    ActionItem(*window, 0)->trigger();
    ASSERT_TRUE(LetTheTimerDraw());
    // The last paint may still be queued when the drawing has ended, so the events are run once
    // more before the paints are judged.
    QCoreApplication::processEvents();
    // The one the command asked for before the cycle began, and the finished picture.
    EXPECT_LE(atOnce.paints, 2);
    EXPECT_TRUE(atOnce.lastShowedFinished);
}

TEST_F(MainWindowTest, WithDrawAtOnceEveryRedrawFinishesFromTheEventLoop) {
    struct Redraw {
        // The name goes into the trace, give starts the redraw, and the last field says where the
        // user must stand afterwards.
        const char* name;
        std::function<void()> give;
        bool startsOver;  // from the start room, or where the walk was
    };
    const Redraw redraws[] = {
        {"New", [this] { ActionItem(*window, 0)->trigger(); }, true},
        {"Clear", [this] { Button(*window, "btnClear")->click(); }, true},
        {"Escape",
         [this] {
             Press({Qt::Key_Escape, Qt::NoModifier});
         },
         true},
        {"tilt", [this] { VScroll1(*window)->setValue(VScroll1(*window)->value() == 40 ? 41 : 40); }, false},
        {"resize",
         [this] { SetInnerHeight(window->centralWidget()->width() + 20, window->centralWidget()->height() + 10); },
         true},
        {"style", [this] { Button(*window, Hex() ? "optSquare" : "optHex")->click(); }, true},
    };
    Open({{{"play", "DrawAtOnce"}, "1"}});
    ASSERT_TRUE(LetTheTimerDraw()) << "the first maze";
    // The second round starts from what the first has left behind. The tilt swaps between 40 and
    // 41, the resize goes on growing and the style switches back, so each entry is a real change
    // both times.
    for (int round = 0; round < 2; ++round) {
        for (const Redraw& redraw : redraws) {
            SCOPED_TRACE(redraw.name);
            // One step makes sure that the user is not in the start room. Otherwise a redraw that
            // starts over could not be told from one that keeps the walk.
            WalkOnAlongSolution(1);
            const Room walked = User();
            ASSERT_NE(walked, StartRoom(Hex()));
            redraw.give();
            ASSERT_TRUE(LetTheTimerDraw());
            EXPECT_EQ(Status(), Hex() ? HexInstructions : SquareInstructions);
            EXPECT_TRUE(Button(*window, "btnSolve")->isEnabled());
            EXPECT_EQ(User(), redraw.startsOver ? StartRoom(Hex()) : walked);
        }
    }
}

TEST_F(MainWindowTest, DrawAtOnceIsKeptAsZeroOrOne) {
    struct Case {
        const char* stored;
        bool checked;
    };
    // Only the exact text "1" turns the option on. Other numbers and words count as off, and the
    // window writes the plain 0 or 1 it made of them when it closes.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"2", false}, Case{"yes", false},
                          Case{"1.0", false}}) {
        SCOPED_TRACE(c.stored);
        Open({{{"play", "DrawAtOnce"}, c.stored}});
        EXPECT_EQ(DrawAtOnceItem()->isChecked(), c.checked);
        // The interval is checked as well as the tick in the menu, because a stored setting could
        // set the one and miss the other.
        EXPECT_EQ(Timer1(*window)->interval() == 0, c.checked);
        window->close();
        EXPECT_EQ(store->WrittenText("play", "DrawAtOnce"), c.checked ? "1" : "0");
    }
    // Changed during a run, it is written as it was left.
    Open({{{"play", "DrawAtOnce"}, "1"}});
    DrawAtOnceItem()->trigger();
    EXPECT_EQ(Timer1(*window)->interval(), 55);
    window->close();
    EXPECT_EQ(store->WrittenText("play", "DrawAtOnce"), "0");
}

// ---- Track colours ------------------------------------------------------------------------------

QRgb QRgbOf(Rgb colour) { return qRgb(colour.Red, colour.Green, colour.Blue); }

TEST_P(EachStyle, APresetRedrawsTheSameMazeAndTrackInItsColoursAndIsStored) {
    OpenStyle(GetParam());
    // The walk with a step back puts both track colours into the picture, so the change of each
    // can be seen.
    WalkAndBackOut();
    const MazeGrid maze = View().Built.Maze;
    const TrackGrid track = View().Play.Track;
    const Room user = User();
    const TrackColours chosen = TrackColourPresets[1].Colours;

    UseTrackColours([](TrackColoursDialog& dialog) {
        testing::Child<QComboBox>(dialog, "Presets")->setCurrentIndex(1);
        testing::Child<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(TrackColoursOf(View().Params), chosen);
    // A shade holds red in the lowest byte, green in the next and blue in the third. Pure green of
    // 255 is therefore 255 * 256 = 0x00FF00.
    EXPECT_EQ(View().Shades.ShadeColors[ShadeAdvance],
              chosen.Advance.Red + 256u * chosen.Advance.Green + 65536u * chosen.Advance.Blue);
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseLayout);
    EXPECT_FALSE(View().Next.Resize) << "a repaint, not a new maze";
    EXPECT_EQ(DrawToEnd(), FullCycleTicks());
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_EQ(User(), user);
    EXPECT_EQ(Status(), Hex() ? HexInstructions : SquareInstructions);
    EXPECT_GT(Pixels(QRgbOf(chosen.Advance)), 0);
    EXPECT_GT(Pixels(QRgbOf(chosen.Backout)), 0);
    // The old colours must be gone altogether. A single pixel left over would mean that part of
    // the picture was not drawn again.
    EXPECT_EQ(Pixels(AdvanceGreen), 0);
    EXPECT_EQ(Pixels(BackoutYellow), 0);
    // The solution colour has no place in the picture until the maze is solved, so the command is
    // needed to check the third colour of the preset.
    Button(*window, "btnSolve")->click();
    EXPECT_GT(Pixels(QRgbOf(chosen.Solution)), 0);
    EXPECT_EQ(Pixels(SolutionRed), 0);
    // And play goes on in the new colours.
    WalkOnAlongSolution(0);
    EXPECT_TRUE(store->writes.empty()) << "the store is written once, at the end";

    window->close();
    const std::pair<const char*, int> written[] = {
        {"AdvanceRed", chosen.Advance.Red},     {"AdvanceGreen", chosen.Advance.Green},
        {"AdvanceBlue", chosen.Advance.Blue},   {"BackoutRed", chosen.Backout.Red},
        {"BackoutGreen", chosen.Backout.Green}, {"BackoutBlue", chosen.Backout.Blue},
        {"SolutionRed", chosen.Solution.Red},   {"SolutionGreen", chosen.Solution.Green},
        {"SolutionBlue", chosen.Solution.Blue}};
    for (const auto& [key, value] : written) EXPECT_EQ(store->WrittenText("colors", key), std::to_string(value)) << key;
    ExpectEverySettingSaved();
}

TEST_F(MainWindowTest, APickedColourReachesTheTrackAndTheNextRun) {
    OpenAndDraw();
    const QColor picked(10, 200, 250);
    UseTrackColours([&picked](TrackColoursDialog& dialog) {
        // The colour picker opens from within the Track Colours dialog, so a second watch is set
        // up inside the first one's action, again before the click that opens it.
        const testing::ModalWatch<QColorDialog> picker([&picked](QColorDialog& colours) {
            colours.setCurrentColor(picked);
            colours.accept();
        });
        // The buttons are told apart by the number of the track part in their object names, so the
        // name is put together from ForwardTrack.
        testing::Child<QPushButton>(dialog, "ChooseButton" + QString::number(ForwardTrack))->click();
        EXPECT_TRUE(picker.Acted()) << "the colour picker did not open";
        testing::Child<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(View().Params.AdvanceRed, 10);
    EXPECT_EQ(View().Params.AdvanceGreen, 200);
    EXPECT_EQ(View().Params.AdvanceBlue, 250);
    // Only the forward colour was picked. The backed-out colour must still be that of the first
    // preset.
    EXPECT_EQ(TrackColoursOf(View().Params).Backout, TrackColourPresets[0].Colours.Backout);
    DrawToEnd();
    EXPECT_GT(Pixels(picked.rgb()), 0) << "the entrance stub in the picked colour";
    EXPECT_EQ(Pixels(AdvanceGreen), 0);

    window->close();
    EXPECT_EQ(store->WrittenText("colors", "AdvanceRed"), "10");
    EXPECT_EQ(store->WrittenText("colors", "AdvanceGreen"), "200");
    EXPECT_EQ(store->WrittenText("colors", "AdvanceBlue"), "250");
    EXPECT_EQ(store->WrittenText("colors", "BackoutGreen"), "255");
    // The old window is destroyed before the next run opens, so the colour found then must have
    // gone through the store and not through the window's memory.
    window.reset();
    OpenAndDraw();
    EXPECT_GT(Pixels(picked.rgb()), 0);
}

TEST_F(MainWindowTest, CancellingTheTrackColoursChangesNothing) {
    OpenAndDraw();
    WalkSolution(1);
    const QImage before = Image().copy();
    UseTrackColours([](TrackColoursDialog& dialog) {
        // The preset is chosen before cancelling, so there is a change in the dialog that has to
        // be thrown away.
        testing::Child<QComboBox>(dialog, "Presets")->setCurrentIndex(2);
        testing::Child<QPushButton>(dialog, "CancelButton")->click();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(TrackColoursOf(View().Params), TrackColourPresets[0].Colours);
    // The shade is compared too, since it is what the drawing uses. A preview that was not taken
    // back would show here even with the parameters unchanged.
    EXPECT_EQ(View().Shades.ShadeColors[ShadeAdvance], 0x00FF00u);
    EXPECT_FALSE(Timer1(*window)->isActive());
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_TRUE(Image() == before);
    window->close();
    EXPECT_EQ(store->WrittenText("colors", "AdvanceGreen"), "255");
    EXPECT_EQ(store->WrittenText("colors", "AdvanceBlue"), "0");
}

// ---- Style ------------------------------------------------------------------------------------

TEST_F(MainWindowTest, StyleSwitchesBuildAMazeOfTheOtherStyle) {
    OpenAndDraw();
    WalkSolution(1);
    // The solution is shown before the switch, so the test also covers that a new style takes it
    // away again.
    Button(*window, "btnSolve")->click();
    ASSERT_TRUE(View().Play.SolutionDisplayed());

    Button(*window, "optHex")->click();
    // The toolbar button was clicked, and the menu has to follow. Further down the menu is used
    // and the button has to follow.
    EXPECT_TRUE(StyleItem(*window, 0)->isChecked());
    EXPECT_FALSE(StyleItem(*window, 1)->isChecked());
    EXPECT_TRUE(Button(*window, "optHex")->isChecked());
    EXPECT_FALSE(View().Play.SolutionDisplayed());
    DrawToEnd();
    // The dimensions show that the grid itself was rebuilt in the other shape. The chosen style
    // changes as soon as the button is clicked and would not prove it.
    EXPECT_EQ(View().Built.MaxX(), View().Built.NumColumns / 2 * 8 + 6);
    EXPECT_EQ(View().Built.MaxY(), View().Built.NumRows * 4);
    EXPECT_EQ(User(), StartRoom(true));
    EXPECT_EQ(View().Play.Track.Cells, FreshTrack(View(), true).Cells);
    EXPECT_EQ(Status(), HexInstructions);
    EXPECT_EQ(Pixels(SolutionRed), 0);
    WalkSolution(1);

    StyleItem(*window, 1)->trigger();
    EXPECT_FALSE(StyleItem(*window, 0)->isChecked());
    EXPECT_TRUE(StyleItem(*window, 1)->isChecked());
    EXPECT_TRUE(Button(*window, "optSquare")->isChecked());
    DrawToEnd();
    EXPECT_EQ(View().Built.MaxX(), 2 * View().Built.NumColumns);
    EXPECT_EQ(View().Built.MaxY(), 2 * View().Built.NumRows);
    EXPECT_EQ(User(), StartRoom(false));
    EXPECT_EQ(Status(), SquareInstructions);

    StyleItem(*window, 0)->trigger();
    EXPECT_TRUE(Button(*window, "optHex")->isChecked());
    DrawToEnd();
    EXPECT_EQ(Status(), HexInstructions);
    Button(*window, "optSquare")->click();
    DrawToEnd();
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_TRUE(StyleItem(*window, 1)->isChecked());

    // What a run of switches ends with is the style written at the end.
    window->close();
    // The last switch was to square rooms, whatever was chosen before it, so "S" is the letter to
    // be stored.
    EXPECT_EQ(store->WrittenText("style", "Style"), "S");
}

TEST_P(EachStyle, TheStyleAlreadyInForceDoesNothing) {
    const bool hexRooms = GetParam();
    OpenStyle(hexRooms);
    WalkSolution(2);
    const std::string seed = View().Next.Seed;
    const TrackGrid track = View().Play.Track;
    const MazeGrid maze = View().Built.Maze;

    // Both ways of choosing the style are tried, since a radio button and a menu item can each
    // react to being chosen again.
    Button(*window, hexRooms ? "optHex" : "optSquare")->click();
    StyleItem(*window, hexRooms ? 0 : 1)->trigger();
    QCoreApplication::processEvents();

    EXPECT_EQ(StyleItem(*window, 0)->isChecked(), hexRooms);
    EXPECT_EQ(StyleItem(*window, 1)->isChecked(), !hexRooms);
    EXPECT_TRUE(Button(*window, hexRooms ? "optHex" : "optSquare")->isChecked());
    EXPECT_FALSE(Timer1(*window)->isActive());
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    // No new maze may be asked for. Otherwise a stray click on the chosen style would cost the
    // player the walk, as the track comparison at the end shows.
    EXPECT_FALSE(View().Next.Resize);
    EXPECT_EQ(View().Next.Seed, seed);
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
}

// ---- The layout step -------------------------------------------------------------------------------

// Within a pixel of a length given in twips.
void ExpectPixels(int actual, double twips, double twipsPerPixel, const char* what) {
    // The layout is worked out in twips and set in whole pixels, so a difference of up to one
    // pixel is rounding. At 15 twips to the pixel, 540 twips are 36 pixels.
    EXPECT_NEAR(actual, twips / twipsPerPixel, 1.0) << what;
}

TEST_F(MainWindowTest, TheLayoutFitsTheControlsToTheWindow) {
    OpenAndDraw();
    // An ordinary size, a larger one and one close to the lowest height that is laid out, to show
    // that the same formulas hold over the range.
    for (const QSize inner : {QSize(500, 400), QSize(730, 455), QSize(300, 80)}) {
        SetInnerHeight(inner.width(), inner.height());
        DrawToEnd();
        const double tx = TwipsPerPixelX(*window);
        const double ty = TwipsPerPixelY(*window);
        const double W = window->centralWidget()->width() * tx;
        const double H = window->centralWidget()->height() * ty;
        SCOPED_TRACE(::testing::Message() << "inner " << W << " x " << H << " twips");
        const QRect scroll = VScroll1(*window)->geometry();
        const QRect picture = Picture1(*window)->geometry();
        const QRect label1 = Label1(*window)->geometry();
        const QRect label2 = Label2(*window)->geometry();
        // The picture and the bar begin at 540 and end at H - 345, which leaves 45 twips above the
        // status line at H - 300. Across, the picture ends at W - 255 and the bar begins at W -
        // 225, so 30 twips lie between them, the same gap as between the two labels.
        ExpectPixels(scroll.top(), 540, ty, "VScroll1 top");
        ExpectPixels(scroll.height(), H - 885, ty, "VScroll1 height");
        ExpectPixels(scroll.left(), W - 225, tx, "VScroll1 left");
        ExpectPixels(scroll.width(), 210, tx, "VScroll1 width");
        ExpectPixels(picture.left(), 0, tx, "Picture1 left");
        ExpectPixels(picture.top(), 540, ty, "Picture1 top");
        ExpectPixels(picture.width(), W - 255, tx, "Picture1 width");
        ExpectPixels(picture.height(), H - 885, ty, "Picture1 height");
        ExpectPixels(label1.left(), 0, tx, "Label1 left");
        ExpectPixels(label1.top(), H - 300, ty, "Label1 top");
        ExpectPixels(label1.width(), W - 405, tx, "Label1 width");
        ExpectPixels(label1.height(), 300, ty, "Label1 height");
        ExpectPixels(label2.left(), W - 375, tx, "Label2 left");
        ExpectPixels(label2.top(), H - 300, ty, "Label2 top");
        ExpectPixels(label2.width(), 375, tx, "Label2 width");
        // The picture's drawing surface follows the widget.
        EXPECT_EQ(Image().width(), qRound(picture.width() * Picture1(*window)->devicePixelRatioF()));
        EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    }
}

TEST_F(MainWindowTest, EveryResizeBuildsANewMazeAndKeepsTheTimeRunning) {
    OpenAndDraw();
    WalkSolution(2);
    // The solution is shown and the count set to 4 before the resize. The one has to vanish with
    // the old maze, and the other has to stay.
    Button(*window, "btnSolve")->click();
    View().Timer.ElapsedSeconds = 4;
    const std::string seed = View().Next.Seed;
    SetInnerHeight(window->centralWidget()->width() + 40, window->centralWidget()->height() + 30);
    EXPECT_TRUE(View().Next.Resize);
    EXPECT_FALSE(View().Play.SolutionDisplayed());
    EXPECT_NE(View().Next.Seed, seed);
    DrawToEnd();
    EXPECT_EQ(User(), StartRoom(false));
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_EQ(View().Timer.ElapsedSeconds, 4);
    EXPECT_TRUE(GameTimer(*window)->isActive());
}

TEST_F(MainWindowTest, AWindowTooLowShowsSoAndDrawsNothingUntilItGrows) {
    OpenAndDraw();
    const int width = window->centralWidget()->width();
    const int height = window->centralWidget()->height();
    const double ty = TwipsPerPixelY(*window);
    // Three status-line heights (900 twips) are the least that is laid out.
    const int enough = static_cast<int>(std::ceil(900 / ty - 1e-9));

    // One pixel under the limit is the largest height that is still refused, and the second half
    // of the test uses the limit itself, so the border is checked from both sides.
    SetInnerHeight(width, enough - 1);
    ASSERT_EQ(window->centralWidget()->height(), enough - 1);
    EXPECT_EQ(Status(), TooSmallText);
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(View().Cursor.DrawPending);
    // No step at all is run: the drawing was called off, not run through with nothing to show.
    EXPECT_EQ(DrawToEnd(), 0);
    EXPECT_EQ(Pixels(AdvanceGreen), 0);
    EXPECT_EQ(Status(), TooSmallText);

    // Just tall enough to lay out, the picture is still too low for the model: a new maze, nothing drawn.
    const std::string seed = View().Next.Seed;
    SetInnerHeight(width, enough);
    DrawToEnd();
    EXPECT_EQ(Status(), TooSmallText);
    EXPECT_NE(View().Next.Seed, seed);
    EXPECT_EQ(Pixels(AdvanceGreen), 0);

    // The first size again, to show that the window recovers by itself once there is room, with a
    // maze that has a way out.
    SetInnerHeight(width, height);
    DrawToEnd();
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    EXPECT_FALSE(SolutionDirections(View(), false).empty());
}

TEST_F(MainWindowTest, AWindowNarrowerThanTheStatusLinesShrinksTheStatusLineToNothing) {
    OpenAndDraw();
    SetInnerHeight(10, 300);
    const double tx = TwipsPerPixelX(*window);
    // The test needs a window narrower than the 405 twips that are taken off for the status line.
    // The window system might not grant the width asked for, so this is made certain first.
    ASSERT_LT(window->centralWidget()->width() * tx, 405);
    // Label1 would come out negative; it is empty instead, and the picture keeps the part of Label2 it
    // always adds to it.
    EXPECT_EQ(Label1(*window)->width(), 0);
    // The part added is 0.4 * 375 = 150 twips, 10 pixels at 15 twips each. It keeps the picture
    // from having no width.
    ExpectPixels(Picture1(*window)->width(), 0.4 * 375, tx, "Picture1 width");
    DrawToEnd();
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    // Two is the least number of columns. The picture is too narrow for even one of the usual
    // width, and a maze is built all the same.
    EXPECT_EQ(View().Built.NumColumns, 2);
    SetInnerHeight(400, 300);
    DrawToEnd();
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_GT(View().Built.NumColumns, 2);
}

TEST_F(MainWindowTest, MinimiseAndRestoreKeepTheMazeAndTrack) {
    // Without the pause of a window left, as the game first was.
    OpenAndDraw({{{"play", "PauseWhenAway"}, "0"}});
    WalkSolution(3);
    const MazeGrid maze = View().Built.Maze;
    const TrackGrid track = View().Play.Track;
    const Room user = User();
    const std::string seed = View().Next.Seed;

    window->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // The flag records that the window was minimised, and the restore clears it. The state is
    // checked right after the events, since no drawing may be left waiting for a window that
    // cannot be seen.
    EXPECT_TRUE(View().Shell.WasMinimized);
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(View().Cursor.DrawPending);
    EXPECT_EQ(Pixels(AdvanceGreen), 0) << "the picture is cleared";

    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_GT(DrawToEnd(), 0) << "restoring draws the maze again";
    EXPECT_FALSE(View().Shell.WasMinimized);
    // The seed and the grids are compared because a restore also passes through the layout, where
    // a real resize would have built a new maze.
    EXPECT_EQ(View().Next.Seed, seed);
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_EQ(User(), user);
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_GT(Pixels(AdvanceGreen), 0);
}

TEST_F(MainWindowTest, MinimisingStopsADrawingUnderWay) {
    OpenAndDraw();
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    Tick(3);
    // The drawing has to be under way, or the minimising below would have nothing to stop.
    ASSERT_LT(View().Cursor.DrawPhase, PhaseDone);
    const std::string seed = View().Next.Seed;
    const MazeGrid maze = View().Built.Maze;

    window->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
    EXPECT_FALSE(View().Cursor.DrawPending);
    // Tick() runs a step only while the timer is active, so these five calls do nothing if the
    // drawing really ended. A step that armed the timer again would show in the next line.
    Tick(5);
    EXPECT_FALSE(Timer1(*window)->isActive()) << "no step re-arms the timer";

    window->setWindowState(Qt::WindowNoState);
    DrawToEnd();
    // The maze whose drawing was cut short is the one drawn after the restore; the interrupted
    // cycle does not count as a reason for a new one.
    EXPECT_EQ(View().Next.Seed, seed);
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
}

// ---- Settings -----------------------------------------------------------------------------------

// The one test of the order of the reads: start-up reads every setting once, in this order, and nothing later.
TEST_F(MainWindowTest, StartUpReadsEverySettingOnceInOrder) {
    OpenAndDraw();
    // The list of reads is compared after the window was opened and again after some play, so a
    // setting looked up late would make it longer.
    EXPECT_EQ(store->reads, ReadOrder);
    WalkSolution(1);
    ActionItem(*window, 0)->trigger();
    DrawToEnd();
    EXPECT_EQ(store->reads, ReadOrder) << "nothing more is read while playing";
    EXPECT_TRUE(store->writes.empty()) << "nothing is written before the end";
}

TEST_F(MainWindowTest, AnEmptyStoreGivesTheDefaults) {
    OpenAndDraw();
    EXPECT_EQ(View().Params.MinWallLengthInInches, 0.25);
    EXPECT_EQ(View().Params.RelativeWidthOfWall, 0.25);
    EXPECT_EQ(View().Params.RelativeHeightOfWall, 2.0);
    EXPECT_FALSE(Hex());
    EXPECT_TRUE(Button(*window, "optSquare")->isChecked());
    EXPECT_EQ(VScroll1(*window)->value(), 45);
    EXPECT_EQ(Label2(*window)->text(), QString("45") + QChar(0x00B0));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    const double tx = TwipsPerPixelX(*window);
    const double ty = TwipsPerPixelY(*window);
    const QRect bounds = window->geometry();
    // The bounds are given in twips, which need not come out in whole pixels: 6096 at 15 to the
    // pixel are 406.4. Hence the tolerance of one pixel.
    EXPECT_NEAR(bounds.left(), 1512 / tx, 1.0);
    EXPECT_NEAR(bounds.top(), 1356 / ty, 1.0);
    EXPECT_NEAR(bounds.width(), 6096 / tx, 1.0);
    EXPECT_NEAR(bounds.height(), 5136 / ty, 1.0);
    // Yellow backout, green advance, red solution as direct colours (red in the low byte).
    EXPECT_EQ(View().Shades.ShadeColors[13], 0x00FFFFu);
    EXPECT_EQ(View().Shades.ShadeColors[14], 0x00FF00u);
    EXPECT_EQ(View().Shades.ShadeColors[15], 0x0000FFu);
}

TEST_F(MainWindowTest, StoredValuesAreUsedAndWrittenBackAsTheyAreUsed) {
    // The numbers differ from the defaults, so a value that was ignored is noticed. The style is
    // deliberately one that the game does not write itself.
    const StoredValues stored = {{{"parms", "RelativeHeightOfWall"}, "3.5"},
                                 {{"parms", "RelativeWidthOfWall"}, "0.4"},
                                 {{"parms", "MinWallLengthInInches"}, "0.3"},
                                 {{"style", "Style"}, "X"},
                                 {{"tilt", "Tilt"}, "38"},
                                 {{"colors", "AdvanceRed"}, "10"},
                                 {{"colors", "AdvanceGreen"}, "20"},
                                 {{"colors", "AdvanceBlue"}, "30"}};
    OpenAndDraw(stored);
    EXPECT_EQ(View().Params.RelativeHeightOfWall, 3.5);
    EXPECT_EQ(View().Params.RelativeWidthOfWall, 0.4);
    EXPECT_EQ(View().Params.MinWallLengthInInches, 0.3);
    EXPECT_TRUE(Hex()) << "any style other than S is hexagonal rooms";
    EXPECT_EQ(Status(), HexInstructions);
    EXPECT_EQ(VScroll1(*window)->value(), 38);
    // The bar's 38 is shown as 90 - 38 = 52 degrees.
    EXPECT_EQ(Label2(*window)->text(), QString("52") + QChar(0x00B0));
    EXPECT_GT(CountPixels(Image(), qRgb(10, 20, 30)), 0) << "the entrance stub in the stored advance colour";
    EXPECT_EQ(Pixels(AdvanceGreen), 0);

    window->close();
    for (const auto& [key, text] : stored) {
        // The style is not written back as it was stored, since "X" has become "H" by its use. It
        // is checked by itself after the loop.
        if (key.key == "Style") continue;
        EXPECT_EQ(store->WrittenText(key.section, key.key), text) << key;
    }
    EXPECT_EQ(store->WrittenText("style", "Style"), "H") << "the style as it was used";
}

TEST_F(MainWindowTest, BadStoredValuesFallBackToTheirDefaults) {
    // Each value fails in its own way: a length of 0, a word, a text that can parse as a number
    // but is none, a tilt off the scale, an unknown window state, and colour parts just above 255
    // and below 0.
    OpenAndDraw({{{"parms", "MinWallLengthInInches"}, "0"},
                 {{"parms", "RelativeWidthOfWall"}, "abc"},
                 {{"parms", "RelativeHeightOfWall"}, "nan"},
                 {{"tilt", "Tilt"}, "500"},
                 {{"frmTollvane", "WindowState"}, "7"},
                 {{"colors", "AdvanceGreen"}, "256"},
                 {{"colors", "SolutionRed"}, "-3"}});
    EXPECT_EQ(View().Params.MinWallLengthInInches, 0.25);
    EXPECT_EQ(View().Params.RelativeWidthOfWall, 0.25);
    EXPECT_EQ(View().Params.RelativeHeightOfWall, 2.0);
    EXPECT_EQ(View().Params.TiltValue, 45);
    EXPECT_EQ(VScroll1(*window)->value(), 45);
    EXPECT_EQ(Label2(*window)->text(), QString("45") + QChar(0x00B0));
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    // One bad part of a colour does not spoil the rest: green and red get back their own default
    // of 255, and the other parts are not stored at all.
    EXPECT_EQ(View().Shades.ShadeColors[14], 0x00FF00u);
    EXPECT_EQ(View().Shades.ShadeColors[15], 0x0000FFu);
    // A maze is laid out and drawn as with the defaults.
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_GE(View().Built.NumColumns, 2);
    EXPECT_FALSE(SolutionDirections(View(), false).empty());
    EXPECT_GT(Pixels(AdvanceGreen), 0);
}

TEST_F(MainWindowTest, APlacementOffEveryScreenIsBroughtBack) {
    OpenAndDraw({{{"frmTollvane", "Left"}, "20000"}, {{"frmTollvane", "Top"}, "-15000"}});
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the top left corner is checked here. That the whole frame lies on the screen is the
    // subject of a later test.
    EXPECT_TRUE(available.contains(window->geometry().topLeft())) << "window at " << window->x() << ", " << window->y();
}

TEST_F(MainWindowTest, AStoredSizeLargerThanTheDesktopIsCutToIt) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->availableVirtualGeometry();
    // Three desktops across and down, in twips.
    const double width = 3 * desktop.width() * 1440 / screen->logicalDotsPerInchX();
    const double height = 3 * desktop.height() * 1440 / screen->logicalDotsPerInchY();
    OpenAndDraw({{{"frmTollvane", "Left"}, "0"},
                 {{"frmTollvane", "Top"}, "0"},
                 {{"frmTollvane", "Width"}, QString::number(width, 'f', 0).toStdString()},
                 {{"frmTollvane", "Height"}, QString::number(height, 'f', 0).toStdString()}});
    EXPECT_LE(window->width(), desktop.width());
    EXPECT_LE(window->height(), desktop.height());
    // The drawing surface follows the window's size, so a width that was not cut would also cost
    // the memory for an image three desktops across.
    EXPECT_LE(Image().width(), desktop.width() * Picture1(*window)->devicePixelRatioF());
}

// A stored placement the user could not reach or use: a window of no pixels that never shows, one too small
// for a maze, one larger than the screen or running off it. The window comes back wholly on the screen,
// frame and all, at least at its design size of 6060 x 4470 twips, and moved no further than it must.
TEST_F(MainWindowTest, AStoredPlacementIsBroughtWhollyOntoTheScreenAtAUsableSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const double tx = 1440 / screen->logicalDotsPerInchX();
    const double ty = 1440 / screen->logicalDotsPerInchY();
    const double right = (available.x() + available.width()) * tx;
    const double bottom = (available.y() + available.height()) * ty;
    struct Case {
        const char* what;
        double left, top, width, height;
        bool keepsPlace;  // the whole window fits where it was stored
    };
    // At 15 twips to the pixel, 7 twips are less than half a pixel and round to nothing. The case
    // just under the design size misses it by 15 twips each way, one pixel, and must still be
    // enlarged. The last four cannot stay where they were stored, because of their size or their
    // place.
    const Case cases[] = {
        {"no pixels at all", 1512, 1356, 7, 7, true},
        {"no pixels across", 1512, 1356, 1, 5136, true},
        {"too small for a maze", 1512, 1356, 600, 600, true},
        {"just under the design size", 1512, 1356, 6045, 4455, true},
        {"larger than the screen", 1512, 1356, 3 * right, 3 * bottom, false},
        {"running off the right and bottom", right - 3000, bottom - 3000, 6096, 5136, false},
        {"its title bar off the top", 1512, -150, 6096, 5136, false},
        {"off every screen", 20 * right, -15000, 6096, 5136, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto text = [](double twips) { return QString::number(twips, 'f', 0).toStdString(); };
        OpenAndDraw({{{"frmTollvane", "Left"}, text(c.left)},
                     {{"frmTollvane", "Top"}, text(c.top)},
                     {{"frmTollvane", "Width"}, text(c.width)},
                     {{"frmTollvane", "Height"}, text(c.height)}});
        // The frame includes the title bar and the borders. A window whose inner area alone fitted
        // could have its title bar out of reach.
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(available.contains(frame))
            << "frame " << frame.x() << ", " << frame.y() << " " << frame.width() << " x " << frame.height();
        // The design size comes to 404 by 298 pixels at 15 twips each. The windows that were
        // stored larger have to pass this as well.
        EXPECT_GE(window->width(), std::lround(6060 / tx));
        EXPECT_GE(window->height(), std::lround(4470 / ty));
        EXPECT_EQ(Status(), SquareInstructions) << "a maze is drawn";
        EXPECT_FALSE(SolutionDirections(View(), false).empty());
        if (c.keepsPlace) {
            // Where there is room, mending the size must not move the window, so the stored corner
            // is checked to within a pixel.
            EXPECT_NEAR(window->geometry().x(), c.left / tx, 1);
            EXPECT_NEAR(window->geometry().y(), c.top / ty, 1);
        }
    }
    // Moved no further than it must: against the edges it ran off.
    OpenAndDraw({{{"frmTollvane", "Left"}, QString::number(right - 3000, 'f', 0).toStdString()},
                 {{"frmTollvane", "Top"}, "1356"}});
    // Only the left edge is stored badly here. The window is pushed back until its frame touches
    // the right edge of the screen, while its height above stays at the stored 1356 twips.
    EXPECT_EQ(window->frameGeometry().right(), available.right());
    EXPECT_NEAR(window->geometry().y(), 1356 / ty, 1);
}

// The one test of the order of the writes: closing writes every setting once, in this order.
TEST_F(MainWindowTest, ClosingWritesEverySettingOnceInOrder) {
    OpenAndDraw();
    VScroll1(*window)->setValue(50);
    DrawToEnd();
    // The bounds are noted before closing and compared twice: with the twips written, and with the
    // window that the next run opens.
    const QRect bounds = window->geometry();
    window->close();

    EXPECT_EQ(store->WrittenKeys(), WriteOrder);
    EXPECT_EQ(store->WrittenText("parms", "MinWallLengthInInches"), "0.25");
    EXPECT_EQ(store->WrittenText("parms", "RelativeWidthOfWall"), "0.25");
    EXPECT_EQ(store->WrittenText("parms", "RelativeHeightOfWall"), "2");
    EXPECT_EQ(store->WrittenText("style", "Style"), "S");
    EXPECT_EQ(store->WrittenText("tilt", "Tilt"), "50");
    EXPECT_EQ(store->WrittenText("frmTollvane", "WindowState"), "0");
    const double tx = TwipsPerPixelX(*window);
    const double ty = TwipsPerPixelY(*window);
    // The tolerance is the number of twips in one pixel, since the window can be placed no more
    // finely than that.
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Top")), bounds.top() * ty, ty);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Left")), bounds.left() * tx, tx);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Height")), bounds.height() * ty, ty);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Width")), bounds.width() * tx, tx);
    const std::pair<const char*, const char*> colours[] = {
        {"AdvanceBlue", "0"},  {"AdvanceGreen", "255"}, {"AdvanceRed", "0"},
        {"BackoutBlue", "0"},  {"BackoutGreen", "255"}, {"BackoutRed", "255"},
        {"SolutionBlue", "0"}, {"SolutionGreen", "0"},  {"SolutionRed", "255"}};
    for (const auto& [key, text] : colours) EXPECT_EQ(store->WrittenText("colors", key), text) << key;
    EXPECT_EQ(store->WrittenText("play", "DrawAtOnce"), "0");
    // The window object outlives its closing, which lets the test look at its final state: a phase
    // of its own and a timer that stays off.
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(Timer1(*window)->isActive());

    // The values are in the file for the next run.
    SettingsStore reread(StorePath());
    EXPECT_EQ(reread.ReadSetting("tilt", "Tilt", "45"), "50");
    EXPECT_EQ(reread.ReadSetting("parms", "RelativeHeightOfWall", "x"), "2");

    // The next run opens where this one closed.
    const std::size_t writes = store->writes.size();
    // The number of writes is taken before the window is destroyed, so a save that ran again in
    // the destructor would raise it.
    window.reset();
    EXPECT_EQ(store->writes.size(), writes) << "destroying the closed window writes nothing";
    OpenAndDraw();
    EXPECT_NEAR(window->geometry().left(), bounds.left(), 1);
    EXPECT_NEAR(window->geometry().top(), bounds.top(), 1);
    EXPECT_NEAR(window->geometry().width(), bounds.width(), 1);
    EXPECT_NEAR(window->geometry().height(), bounds.height(), 1);
    EXPECT_EQ(VScroll1(*window)->value(), 50);
}

TEST_F(MainWindowTest, ClosingDuringADrawingStopsItAndStillSaves) {
    OpenAndDraw();
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    Tick(2);
    // The close has to come in the middle of a cycle, which this makes sure of.
    ASSERT_LT(View().Cursor.DrawPhase, PhaseDone);
    window->close();
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(Timer1(*window)->isActive());
    ExpectEverySettingSaved();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Timer1(*window)->isActive());
}

// Closed from inside each step of a cycle in turn, while it lets events run: the step ends without drawing
// again or touching the released grids.
TEST_P(EachStyle, ClosingWhileADrawingStepLetsEventsRunStopsItAndStillSaves) {
    // The loop has no end condition of its own, because the length of a cycle is known only once a
    // maze of the style has been drawn. It ends after the last step of the cycle has had its turn,
    // so steps 0 to cycle - 1 are all covered.
    for (int before = 0;; ++before) {
        SCOPED_TRACE(::testing::Message() << "closed in step " << before);
        OpenStyle(GetParam());
        const int cycle = FullCycleTicks();
        ActionItem(*window, 0)->trigger();
        QCoreApplication::processEvents();
        Tick(before);
        ASSERT_TRUE(Timer1(*window)->isActive());
        // The close is queued rather than called. It runs when the step about to be made lets
        // events through, which is from inside that step.
        QTimer::singleShot(0, window.get(), [this] { window->close(); });
        Tick(1);
        EXPECT_EQ(View().Cursor.DrawPhase, PhaseClosing);
        // The grids are already empty when the interrupted step continues, so a step that went on
        // drawing would read cells that are no longer there.
        EXPECT_TRUE(View().Built.Maze.Cells.empty());
        EXPECT_FALSE(Timer1(*window)->isActive());
        ExpectEverySettingSaved();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Timer1(*window)->isActive());
        if (before + 1 == cycle) break;
    }
}

TEST_F(MainWindowTest, ExitWritesOnceAndEndsWithoutASecondWriteAtClose) {
    OpenAndDraw();
    WalkSolution(2);
    // Entry 4 of the File menu is Exit. The tests count the program's end in programEnds instead
    // of leaving the process.
    ActionItem(*window, 4)->trigger();

    EXPECT_EQ(programEnds, 1);
    ExpectEverySettingSaved();
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseClosing);
    EXPECT_FALSE(Timer1(*window)->isActive());
    EXPECT_TRUE(View().Built.Maze.Cells.empty()) << "the grids are released";
    EXPECT_TRUE(View().Play.Track.Cells.empty());

    // Whatever still reaches the window draws and lays out nothing and writes nothing more.
    window->resize(window->width() + 30, window->height() + 30);
    EXPECT_TRUE(Press({Qt::Key_Down, Qt::NoModifier}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Timer1(*window)->isActive());
    EXPECT_EQ(View().Cursor.DrawPhase, PhaseClosing);
    window->close();
    // The writes still number as many as there are settings, so the close that follows Exit has
    // not saved a second time.
    EXPECT_EQ(store->writes.size(), WriteOrder.size());
    EXPECT_EQ(programEnds, 1);
}

// Exit once hung for ever inside the save when something other than a lock file stood at the lock's place.
TEST_F(MainWindowTest, ExitEndsTheProgramWhenTheSettingsCannotBeLocked) {
    OpenAndDraw();
    const QString lockPath = StorePath() + ".lock";
    // A FIFO stands in for the lock file because opening one normally waits until somebody opens
    // its other end, which here nobody does.
    ASSERT_TRUE(testing::MakeFifo(lockPath));
    testing::StderrCapture err;
    // After ten seconds the watchdog removes the FIFO, so that a blocked save makes the test fail
    // instead of stopping the whole run.
    testing::Watchdog watch(std::chrono::seconds(10), [&] { testing::ClearAway(lockPath); });
    ActionItem(*window, 4)->trigger();
    EXPECT_TRUE(watch.Stop()) << "the save blocked";
    EXPECT_EQ(programEnds, 1);
    // The save ran, found the file locked and said so once.
    const std::string message = err.Take();
    // Each message ends its line, so one newline means that the complaint was made once.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(MainWindowTest, AMaximisedWindowStoresItsStateWithItsNormalBounds) {
    OpenAndDraw();
    const QRect normal = window->geometry();
    window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    DrawToEnd();
    // Had the platform ignored the request to maximise, both geometries would be equal and the
    // checks below would pass without meaning anything.
    ASSERT_NE(window->geometry(), normal);
    window->close();

    // The state 2 stands for maximised. The bounds stored with it are those from before, since the
    // maximised ones would leave nothing to restore to.
    EXPECT_EQ(store->WrittenText("frmTollvane", "WindowState"), "2");
    const double tx = TwipsPerPixelX(*window);
    const double ty = TwipsPerPixelY(*window);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Left")), normal.left() * tx, tx);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Top")), normal.top() * ty, ty);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Width")), normal.width() * tx, tx);
    EXPECT_NEAR(Number(store->WrittenText("frmTollvane", "Height")), normal.height() * ty, ty);

    // The next run opens maximised and restores to those bounds.
    window.reset();
    OpenAndDraw();
    EXPECT_TRUE(window->isMaximized());
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_NEAR(window->geometry().width(), normal.width(), 1);
    EXPECT_NEAR(window->geometry().height(), normal.height(), 1);
}

TEST_F(MainWindowTest, AMinimisedWindowStoresTheStateBeforeIt) {
    OpenAndDraw();
    window->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    window->close();
    // The window was in its normal state before it was minimised, so 0 is stored. Had the
    // minimised state been kept, the next run would open out of sight.
    EXPECT_EQ(store->WrittenText("frmTollvane", "WindowState"), "0");
}

// ---- Undo and Redo: every maze left with rooms walked comes back -------------------------------------

// A maze as the window holds it, to tell it again after it was left and brought back.
struct HeldMaze {
    // The code names the maze, and the cells, the track and the user's room tell how far the walk
    // had come. The members are copies, so a held maze stays as it was while the window goes on.
    MazeCode code;
    std::vector<std::uint8_t> maze, track;
    Room user;
    friend bool operator==(const HeldMaze&, const HeldMaze&) = default;
};

// Answers every message box the game shows while it lives, with Yes where it asks, and keeps what they said.
class MessageBoxAnswers : public QObject {
public:
    explicit MessageBoxAnswers(QMessageBox::StandardButton answer = QMessageBox::Yes) : answer_(answer) {
        // A message box shown with exec() runs an event loop of its own and holds up the caller.
        // The timer goes on firing in that loop, so the box is found and answered from there.
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // Boxes that exist but are hidden are passed over, so that one already closed is
                // not noted a second time.
                if (!box || !box->isVisible()) continue;
                texts.push_back(box->text().toStdString());
                // A box that does not offer the wanted answer, such as one that only informs, has
                // no such button and is simply accepted.
                if (QAbstractButton* button = box->button(answer_))
                    button->click();
                else
                    box->accept();
            }
        });
        poll_.start();
    }
    std::vector<std::string> texts;

private:
    QMessageBox::StandardButton answer_;
    QTimer poll_;
};

class UndoTest : public MainWindowTest {
protected:
    HeldMaze Held() { return {View().Built.Code(), View().Built.Maze.Cells, View().Play.Track.Cells, User()}; }
    // The whole picture drawn again, as a tilt there and back draws it.
    QImage RedrawnImage() {
        // The picture a walk leaves has been added to step by step, while the picture after Undo
        // is drawn in one cycle. Drawing it afresh before the maze is left means that like is
        // compared with like. The tilt must be below its highest value for this to work.
        const int tilt = VScroll1(*window)->value();
        VScroll1(*window)->setValue(tilt + 1);
        DrawToEnd();
        VScroll1(*window)->setValue(tilt);
        DrawToEnd();
        return Image().copy();
    }
    void Undo() {
        Type(Qt::Key_Z, Qt::ControlModifier);
        DrawToEnd();
    }
    void Redo() {
        Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        DrawToEnd();
    }
    QString UndoText() const { return MenuItem(*window, "mnuUndo")->text(); }
    QString RedoText() const { return MenuItem(*window, "mnuRedo")->text(); }
    // The clock is read at the test's own steady time, so the seconds are exact and do not depend
    // on how fast the test runs.
    double HonestSeconds() { return View().Play.HonestClock.Seconds(steady); }
    void WithCodeDialog(const QString& code) {
        const testing::ModalWatch<MazeCodeDialog> watch([&](MazeCodeDialog& dialog) {
            testing::Child<QLineEdit>(dialog, "CodeEdit")->setText(code);
            testing::Child<QPushButton>(dialog, "OkButton")->click();
        });
        MenuItem(*window, "mnuOpenMazeCode")->trigger();
        ASSERT_TRUE(watch.Acted());
    }
    // Plays again the first time of the first size that has one.
    void PlayAgain() {
        // A time is added first, so the dialog has at least one maze to offer. It is stored
        // through the records file, as a finished maze would be.
        ASSERT_TRUE(RecordsFile().Add({"S3x2-00000042", 3000, 1767225600000}));
        const testing::ModalWatch<BestTimesDialog> watch([](BestTimesDialog& dialog) {
            auto* shapes = testing::Child<QComboBox>(dialog, "ShapeBox");
            QTableWidget& table = *testing::Child<QTableWidget>(dialog, "Table");
            // The shapes are gone through until the table has a row, since the dialog may open on
            // a shape without any times.
            for (int i = 0; i < shapes->count() && table.rowCount() == 0; ++i) shapes->setCurrentIndex(i);
            table.selectRow(0);
            testing::Child<QPushButton>(dialog, "PlayAgainButton")->click();
        });
        MenuItem(*window, "mnuBestTimes")->trigger();
        ASSERT_TRUE(watch.Acted());
    }
};

TEST_F(UndoTest, EveryWayOfLeavingAMazeIsUndoneWithItsTrackItsTimeAndItsPictureAndRedone) {
    struct Way {
        // The entry is the text that Undo and Redo must show for this way of leaving. Some ways
        // share one, such as Delete and Escape.
        const char* name;
        const char* entry;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"New", "New Maze", [this] { Type(Qt::Key_N, Qt::ControlModifier); }},
        {"Clear", "Clear", [this] { Type(Qt::Key_Delete); }},
        {"Escape", "Clear",
         [this] {
             Press({Qt::Key_Escape, Qt::NoModifier});
         }},
        {"a resize, and back", "Resize",
         [this] {
             const QSize inner = window->centralWidget()->size();
             // The two resizes build two mazes. Nothing is walked in the one between, so only the
             // first leaving makes an entry, and a single Undo brings the walked maze back. The
             // size has to return to what it was for the pictures to match.
             SetInnerHeight(inner.width() + 40, inner.height() + 30);
             DrawToEnd();
             SetInnerHeight(inner.width(), inner.height());
         }},
        {"maximising, and back", "Resize",
         [this] {
             window->setWindowState(Qt::WindowMaximized);
             QCoreApplication::processEvents();
             DrawToEnd();
             window->setWindowState(Qt::WindowNoState);
             QCoreApplication::processEvents();
         }},
        {"a style switch", "Style", [this] { Button(*window, "optHex")->click(); }},
        {"Open Maze Code", "Open Maze Code", [this] { WithCodeDialog("S3x2-00000042"); }},
        {"Play Again", "Play Again", [this] { PlayAgain(); }},
        {"a new wall length", "Wall Length",
         [this] {
             SetParameters(
                 [](ParamsDialog& dialog) { testing::Child<QScrollBar>(dialog, "hsbAbsWallLength")->setValue(30); });
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OpenAndDraw();
        EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled());
        WalkAndBackOut();
        // Ten seconds of play before the maze is left, and a hundred after. Only the ten may be on
        // the clock when it comes back.
        steady += 10;
        const HeldMaze left = Held();
        const QImage picture = RedrawnImage();

        way.leave();
        DrawToEnd();
        const HeldMaze next = Held();
        // If leaving had changed nothing, the comparisons after Undo would pass without anything
        // having been undone.
        ASSERT_NE(next, left);
        EXPECT_EQ(UndoText(), QString("&Undo ") + way.entry);
        EXPECT_FALSE(MenuItem(*window, "mnuRedo")->isEnabled());

        steady += 100;
        Undo();
        EXPECT_EQ(Held(), left);
        EXPECT_TRUE(Image() == picture) << "the picture of the maze left";
        EXPECT_DOUBLE_EQ(HonestSeconds(), 10) << "the time of play, without the time away";
        EXPECT_TRUE(StyleItem(*window, 1)->isChecked()) << "the square rooms of the maze left";
        EXPECT_TRUE(TrackIsConsistent(View(), false));
        EXPECT_EQ(Status(), SquareInstructions);
        EXPECT_EQ(RedoText(), QString("&Redo ") + way.entry);
        // A second entry, from the maze in between or from the undoing itself, would leave Undo
        // enabled here.
        EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled());

        // The walk goes on, and Redo leaves it again for the maze that came after it.
        WalkOnAlongSolution(1);
        // One more room is walked after the undo. Redo must take the maze as it stands now and not
        // as it was left the first time, which the last Undo shows.
        const HeldMaze walkedOn = Held();
        Redo();
        EXPECT_EQ(Held(), next);
        EXPECT_EQ(UndoText(), QString("&Undo ") + way.entry);
        Undo();
        EXPECT_EQ(Held(), walkedOn) << "as it was left by Redo";
    }
}

// Undone before the maze that replaced it was even built, a leaving is redone by building a new one again, of the
// style then chosen.
TEST_F(UndoTest, AMazeLeftForOneNotYetBuiltIsRedoneWithANewMazeOfTheStyleChosen) {
    OpenAndDraw();
    WalkSolution(1);
    const HeldMaze left = Held();
    Button(*window, "optHex")->click();
    // The events are run but no drawing step, so the style is chosen while the grid still belongs
    // to the square maze.
    QCoreApplication::processEvents();
    ASSERT_TRUE(View().Next.Resize) << "the hexagonal maze is still to be built";
    Undo();
    EXPECT_EQ(Held(), left);
    Redo();
    EXPECT_EQ(View().Built.Style, RoomStyle::Hex);
    EXPECT_TRUE(StyleItem(*window, 0)->isChecked());
    EXPECT_EQ(User(), StartRoom(true));
    EXPECT_EQ(Status(), HexInstructions);
    // The new maze had no room walked, so going back is again possible and gives the first maze
    // with its track.
    Undo();
    EXPECT_EQ(Held(), left);
}

TEST_F(UndoTest, AMazeWithNoRoomWalkedLeavesNothingToUndo) {
    OpenAndDraw();
    Type(Qt::Key_N, Qt::ControlModifier);
    DrawToEnd();
    Button(*window, "btnClear")->click();
    DrawToEnd();
    Button(*window, "optHex")->click();
    DrawToEnd();
    EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled());
    EXPECT_EQ(UndoText(), "&Undo");
    const HeldMaze held = Held();
    Undo();
    // The shortcut is pressed although the item is disabled, and the maze on the screen must stay
    // exactly as it is.
    EXPECT_EQ(Held(), held);
    // Nor Escape while the solution is shown, which clears nothing.
    WalkSolution(1);
    Button(*window, "btnSolve")->click();
    Press({Qt::Key_Escape, Qt::NoModifier});
    EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled());
    Button(*window, "btnClear")->click();
    DrawToEnd();
    Undo();
    // Solving did not end the walk as far as the history is concerned: Clear left a maze with a
    // walked room, and that room is where the user stands again.
    EXPECT_NE(User(), StartRoom(false)) << "the Clear after Solve is undone";
    Button(*window, "btnClear")->click();
    DrawToEnd();
    ASSERT_EQ(UndoText(), "&Undo Clear");
    // Nor does a maze walked out, whose walk is over and whose time is kept.
    CompleteMaze();
    Type(Qt::Key_N, Qt::ControlModifier);
    DrawToEnd();
    // The entry on top is still the one from before the completion. Leaving the finished maze has
    // added none.
    EXPECT_EQ(UndoText(), "&Undo Clear");
}

TEST_F(UndoTest, TheLastTwentyMazesLeftComeBack) {
    OpenAndDraw();
    std::vector<HeldMaze> left;
    // Two mazes more than are kept. The twenty undos go from entry 21 down to entry 2, and entries
    // 0 and 1 have been dropped as the oldest.
    for (int i = 0; i < 22; ++i) {
        WalkSolution(1);
        left.push_back(Held());
        Type(Qt::Key_N, Qt::ControlModifier);
        DrawToEnd();
    }
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(MenuItem(*window, "mnuUndo")->isEnabled()) << "undo " << i;
        Undo();
        EXPECT_EQ(Held(), left[left.size() - 1 - static_cast<std::size_t>(i)]) << "undo " << i;
    }
    EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled());
}

TEST_F(UndoTest, TheMazesLeftWhenTheGameEndsComeBackInTheNextRun) {
    for (const bool byExit : {true, false}) {
        SCOPED_TRACE(byExit ? "File > Exit" : "the window closed");
        // The history of the first round is removed, so that the second begins with an empty one
        // and its entries can be counted from the top.
        QFile::remove(HistoryPath());
        OpenAndDraw();
        WalkSolution(1);
        const HeldMaze first = Held();
        Type(Qt::Key_N, Qt::ControlModifier);
        DrawToEnd();
        WalkAndBackOut();
        steady += 8;
        // Two mazes are left before the next run: one by New and one by the end of the game. They
        // have to come back in the opposite order, each with its own track.
        const HeldMaze last = Held();
        const QImage picture = RedrawnImage();
        if (byExit)
            ActionItem(*window, 4)->trigger();
        else
            window->close();
        window.reset();

        // Time passes between the runs as well. The clock of the maze brought back must still say
        // 8 seconds.
        steady += 50;
        OpenAndDraw();
        EXPECT_NE(Held(), last) << "a new maze, as at every start";
        EXPECT_EQ(UndoText(), "&Undo Exit");
        Undo();
        EXPECT_EQ(Held(), last);
        EXPECT_TRUE(Image() == picture);
        EXPECT_DOUBLE_EQ(HonestSeconds(), 8);
        EXPECT_EQ(UndoText(), "&Undo New Maze");
        Undo();
        EXPECT_EQ(Held(), first);
    }
}

TEST_F(UndoTest, AMazeTheWindowCannotShowStaysInTheHistoryAndSaysWhy) {
    OpenAndDraw();
    WalkSolution(1);
    const HeldMaze left = Held();
    Type(Qt::Key_N, Qt::ControlModifier);
    DrawToEnd();
    // A window 40 pixels wide has room for only a few columns, far fewer than the maze that was
    // left needs.
    SetInnerHeight(40, 300);
    DrawToEnd();
    const HeldMaze small = Held();
    {
        // The answering object lives only in this block. The Undo further down must succeed
        // without a message box.
        const MessageBoxAnswers answers;
        Undo();
        const QDeadlineTimer deadline(5000);
        while (answers.texts.empty() && !deadline.hasExpired()) QCoreApplication::processEvents();
        ASSERT_EQ(answers.texts.size(), 1u) << "a message box says why";
        EXPECT_NE(answers.texts[0].find("has more rooms than the picture can show"), std::string::npos)
            << answers.texts[0];
    }
    // Neither the maze on the screen nor the entry is touched by the refusal, so the same Undo
    // works once the window has grown.
    EXPECT_EQ(Held(), small);
    EXPECT_EQ(UndoText(), "&Undo New Maze");
    SetInnerHeight(500, 400);
    DrawToEnd();
    Undo();
    EXPECT_EQ(Held(), left) << "fitted to the window as an opened code is";
}

// ---- A pause when away ------------------------------------------------------------------------------

class PauseWhenAwayTest : public MainWindowTest {
protected:
    // The user turns to another program's window, and back.
    void TurnAway() {
        // A bare window with no link to the game's stands in for another program. The test goes on
        // only when it is really active, since it is the change of the active window that the
        // pause depends on.
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QCoreApplication::processEvents();
    }
    void ComeBack() {
        other.hide();
        Focus();
    }
    QAction* Item() const { return MenuItem(*window, "mnuPauseWhenAway"); }

    QWindow other;
};

TEST_F(PauseWhenAwayTest, TurningAwayPausesAWalkAndTheTimeAwayIsLeftOut) {
    OpenAndDraw();
    WalkSolution(2);
    const Room user = User();
    // Five seconds before the pause and two after it make the 7 expected at the end. The hundred
    // between them fall into the time away.
    steady += 5;
    TurnAway();
    EXPECT_TRUE(View().Play.Paused());
    EXPECT_EQ(Status(), PausedText);
    EXPECT_FALSE(GameTimer(*window)->isActive());
    EXPECT_EQ(Pixels(AdvanceGreen), 0) << "the maze is hidden";

    steady += 100;
    ComeBack();
    // Coming back starts no drawing. The maze stays hidden until a key is pressed, so the player
    // cannot study it while the clock stands still.
    EXPECT_EQ(DrawToEnd(), 0);
    EXPECT_EQ(Status(), PausedText) << "until a key";
    EXPECT_TRUE(View().Play.Paused());
    WalkOnAlongSolution(1);
    EXPECT_EQ(User(), user) << "the key goes on instead of walking";
    // The key that ended the pause has started a drawing, which brings the maze and its track back
    // into the picture.
    EXPECT_GT(DrawToEnd(), 0);
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    steady += 2;
    EXPECT_DOUBLE_EQ(View().Play.HonestClock.Seconds(steady), 7);
}

TEST_F(PauseWhenAwayTest, MinimisingPausesAWalkUntilAKeyAfterTheRestore) {
    OpenAndDraw();
    WalkSolution(2);
    window->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(View().Play.Paused());
    EXPECT_FALSE(GameTimer(*window)->isActive());
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    // The restore does draw, unlike coming back from another window, but what it draws is the
    // paused picture without the track.
    DrawToEnd();
    EXPECT_EQ(Status(), PausedText);
    EXPECT_EQ(Pixels(AdvanceGreen), 0);
    EXPECT_FALSE(GameTimer(*window)->isActive()) << "both clocks stay stopped";
    EXPECT_FALSE(MenuItem(*window, "mnuUndo")->isEnabled()) << "the maze was not left";
    WalkOnAlongSolution(1);
    DrawToEnd();
    EXPECT_EQ(Status(), SquareInstructions);
    EXPECT_GT(Pixels(AdvanceGreen), 0);
    EXPECT_TRUE(GameTimer(*window)->isActive());
}

TEST_F(PauseWhenAwayTest, NothingPausesWithTheOptionOffOrForTheGamesOwnDialogs) {
    OpenAndDraw({{{"play", "PauseWhenAway"}, "0"}});
    EXPECT_FALSE(Item()->isChecked());
    WalkSolution(2);
    // Both ways of going away are tried in turn with the option off: the focus passing to another
    // window and the window being minimised.
    TurnAway();
    window->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    window->setWindowState(Qt::WindowNoState);
    ComeBack();
    DrawToEnd();
    EXPECT_FALSE(View().Play.Paused());
    EXPECT_EQ(Status(), SquareInstructions);

    // The option is turned on here, so the part about the game's own message box would pause if
    // that box counted as being away.
    Item()->trigger();
    EXPECT_TRUE(Item()->isChecked());
    {
        const MessageBoxAnswers answers;
        MenuItem(*window, "mnuHelpChellenge")->trigger();
        EXPECT_EQ(answers.texts.size(), 1u);
    }
    // The focus the closed dialog had goes nowhere, as a desktop leaves it until it gives it back to the window.
    emit qApp->focusWindowChanged(nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(View().Play.Paused()) << "a dialog of the game's own is not away";
    window->close();
    EXPECT_EQ(store->WrittenText("play", "PauseWhenAway"), "1");
}

// ---- Hint ---------------------------------------------------------------------------------------------

class HintTest : public MainWindowTest {
protected:
    // The widget as it is shown, with what it paints over the canvas. Image() gives the canvas
    // alone, and the difference between the two is what tells a hint from a drawn solution.
    QImage Shown() const { return Picture1(*window)->grab().toImage(); }
    // H, to the window made active again after the question.
    void Hint() { Type(Qt::Key_H); }
    std::size_t RecordsOfMazeOnScreen() {
        const std::string code = FormatMazeCode(View().Built.Code());
        // The entries are read from the file and picked out by the maze's code, so times of other
        // mazes do not count. The tests compare the number before with the number after.
        const std::vector<BestTime> records = RecordsFile().Load();
        return static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(), [&](const BestTime& entry) { return entry.Code == code; }));
    }
};

TEST_F(HintTest, AHintShowsTheWayUntilTheNextKeyAndTheMazeThenRecordsNoTime) {
    OpenAndDraw();
    WalkSolution(1);
    std::vector<std::string> asked;
    {
        const MessageBoxAnswers answers(QMessageBox::Yes);
        Hint();
        // The texts are copied out before the answering object goes, and with it its list.
        asked = answers.texts;
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("best time"), std::string::npos) << asked[0];
    EXPECT_GT(CountPixels(Shown(), SolutionRed), 0) << "the way, in the solution colour";
    EXPECT_EQ(Pixels(SolutionRed), 0) << "over the picture, which stays as it was";

    // The hint does not use up the key: the user walks on, and the shown way disappears.
    WalkOnAlongSolution(1);
    EXPECT_EQ(CountPixels(Shown(), SolutionRed), 0) << "gone with the next key";
    {
        const MessageBoxAnswers answers;
        Hint();
        EXPECT_TRUE(answers.texts.empty()) << "asked once";
    }
    EXPECT_GT(CountPixels(Shown(), SolutionRed), 0);

    // The clock has run for no time up to here, so the four seconds added next are the whole time
    // that the message has to tell.
    const std::size_t records = RecordsOfMazeOnScreen();
    steady += 4;
    // The count is larger than any path here, so the walk goes on until it leaves through the
    // exit.
    WalkOnAlongSolution(10000);
    ASSERT_TRUE(View().Play.UserHasSolved());
    EXPECT_EQ(Status(), "Completed in 4 seconds, not recorded: you took a hint.");
    EXPECT_EQ(RecordsOfMazeOnScreen(), records);
}

TEST_F(HintTest, AHintRefusedIsNotShownAndTheTimeIsRecorded) {
    OpenAndDraw();
    WalkSolution(1);
    {
        const MessageBoxAnswers answers(QMessageBox::No);
        Hint();
        EXPECT_EQ(answers.texts.size(), 1u);
    }
    EXPECT_EQ(CountPixels(Shown(), SolutionRed), 0);
    EXPECT_FALSE(View().Play.HintTaken);
    const std::size_t records = RecordsOfMazeOnScreen();
    WalkOnAlongSolution(10000);
    ASSERT_TRUE(View().Play.UserHasSolved());
    EXPECT_EQ(RecordsOfMazeOnScreen(), records + 1);
    // The steady clock was not moved in this test, so the time is 0 seconds. Such a time is still
    // recorded.
    EXPECT_EQ(Status(), Completion(0));
}

TEST_F(HintTest, AHintWaitsForTheDrawing) {
    OpenAndDraw();
    EXPECT_TRUE(MenuItem(*window, "mnuHint")->isEnabled());
    ActionItem(*window, 0)->trigger();
    QCoreApplication::processEvents();
    Tick(2);
    EXPECT_FALSE(MenuItem(*window, "mnuHint")->isEnabled());
    // Should the question appear in spite of the drawing, it would be answered and noted instead
    // of blocking the test.
    const MessageBoxAnswers answers;
    Hint();
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_FALSE(View().Play.HintTaken);
}

// ---- Under a locale that writes numbers with a decimal comma ------------------------------------------

class CommaLocaleMainWindow : public MainWindowTest {
protected:
    // Stops the test if the locale with the decimal comma is not in force, since under any other
    // the test would pass without showing anything.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing::ExpectCommaLocale()); }
};

// The seed of a maze, and so the maze, are the same wherever the user lives, and so is the store.
TEST_F(CommaLocaleMainWindow, NewMazesAreSeededAndSettingsKeptWithAPoint) {
    OpenAndDraw({{{"parms", "RelativeHeightOfWall"}, "3.5"}, {{"parms", "MinWallLengthInInches"}, "0.3"}});
    EXPECT_EQ(View().Params.RelativeHeightOfWall, 3.5);
    EXPECT_EQ(View().Params.MinWallLengthInInches, 0.3);
    clockSeconds = 45296.0f;
    ActionItem(*window, 0)->trigger();
    // The seed is compared as text because the maze depends on its characters. A comma in place of
    // the point would give another maze for the same clock reading.
    EXPECT_EQ(View().Next.Seed, " 45296.5");
    clockSeconds = 12.0f;
    ActionItem(*window, 0)->trigger();
    EXPECT_EQ(View().Next.Seed, " 12.5");
    DrawToEnd();
    EXPECT_EQ(Status(), SquareInstructions);
    window->close();
    EXPECT_EQ(store->WrittenText("parms", "RelativeHeightOfWall"), "3.5");
    EXPECT_EQ(store->WrittenText("parms", "MinWallLengthInInches"), "0.3");
    EXPECT_EQ(store->WrittenText("parms", "RelativeWidthOfWall"), "0.25");
}

INSTANTIATE_TEST_SUITE_P(BothStyles, EachStyle, ::testing::Bool(), testing::HexOrSquare);

// ---- Everything at once ----------------------------------------------------------------------------

// Random play: keys (now and then a run along the solution, so that mazes get completed), resizes (some too
// low to lay out), tilts, style switches, commands, minimising and restoring.
class RandomPlay : public MainWindowTest {
protected:
    void SetUp() override {
        OpenAndDraw({{{"play", "PauseWhenAway"}, "0"}});
        // The first size is remembered, since the random resizes may leave the window too low for
        // a maze, and ExpectPlayable() returns to it.
        width = window->centralWidget()->width();
        height = window->centralWidget()->height();
    }

    // Gives a number from 0 to n - 1, so n must be at least 1. All the random choices draw on the
    // one generator, and their order is therefore part of what makes a run repeatable.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void RandomInput() {
        static const std::vector<KeyPress> keys = {
            {Qt::Key_Up, Qt::NoModifier},       {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},    {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},   {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_8, Qt::KeypadModifier},
            {Qt::Key_2, Qt::KeypadModifier},    {Qt::Key_7, Qt::KeypadModifier},    {Qt::Key_3, Qt::KeypadModifier},
            {Qt::Key_Home, Qt::KeypadModifier}, {Qt::Key_5, Qt::KeypadModifier},    {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Q, Qt::NoModifier}};
        // Of 73 inputs 55 are keys or walks, three each are resizes, tilts and style buttons, two
        // are style items, three are menu commands, two are toolbar buttons and two minimise and
        // restore the window.
        const int input = Pick(73);
        if (input < 55) {
            // The solution is read from the grid by the chosen style. Before the next layout the
            // grid may still be of the other style, so a run along it is tried only with the
            // drawing finished and no new maze waiting.
            if (View().Cursor.DrawPhase == PhaseDone && !View().Next.Resize && Pick(2) == 0)
                WalkOnAlongSolution(Pick(40));
            else
                Press(keys[static_cast<std::size_t>(Pick(static_cast<int>(keys.size())))]);
        } else if (input < 58) {
            // Sizes vary by up to 150 pixels around the first one. One resize in eight takes a
            // height from 0 to 69, which is often too low to lay out.
            SetInnerHeight(width - 150 + Pick(300), Pick(8) == 0 ? Pick(70) : height - 150 + Pick(300));
        } else if (input < 61) {
            VScroll1(*window)->setValue(30 + Pick(31));
        } else if (input < 64) {
            Button(*window, Pick(2) == 0 ? "optHex" : "optSquare")->click();
        } else if (input < 66) {
            StyleItem(*window, Pick(2))->trigger();
        } else if (input < 69) {
            // Pick(3) gives New, Solve or Clear. Exit, entry 4 of the same menu, would end the
            // run.
            ActionItem(*window, Pick(3))->trigger();
        } else if (input < 71) {
            const char* commands[] = {"btnNew", "btnSolve", "btnClear"};
            Button(*window, commands[Pick(3)])->click();
        } else {
            window->setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            window->setWindowState(Qt::WindowNoState);
            QCoreApplication::processEvents();
        }
    }

    void CheckState() {
        ASSERT_LE(View().Cursor.DrawPhase, PhaseDone);
        // The readout must agree with the tilt in force at each moment, not just after a redraw.
        ASSERT_EQ(Label2(*window)->text(), QString::number(90 - View().Params.TiltValue) + QChar(0x00B0));
        ASSERT_EQ(StyleItem(*window, 0)->isChecked(), !StyleItem(*window, 1)->isChecked());
        // The track grid is rebuilt together with the maze. If their sizes differed even for a
        // moment, a walk or a drawing step could read past the end of one of them.
        ASSERT_EQ(View().Play.Track.MaxX, View().Built.Maze.MaxX);
        ASSERT_EQ(View().Play.Track.MaxY, View().Built.Maze.MaxY);
        // Until the next layout the grids may still be of the style just left.
        if (!View().Next.Resize && !View().Built.Maze.Cells.empty()) {
            ASSERT_TRUE(TrackIsConsistent(View(), Hex()));
        }
    }

    // However it was left, the window still draws a maze that can be walked.
    void ExpectPlayable() {
        // The style, the tilt and the track may be anything by now; only the size is put back.
        // Exactly one of the usual instructions must follow the drawing.
        SetInnerHeight(width, height);
        DrawToEnd();
        EXPECT_EQ(View().Cursor.DrawPhase, PhaseDone);
        EXPECT_EQ(Status(), Hex() ? HexInstructions : SquareInstructions);
        WalkSolution(1);
    }

    // The fixed seed gives the same numbers in each run, so a failure at a certain step can be
    // looked at again.
    std::mt19937 random{20240611};
    int width = 0;
    int height = 0;
};

TEST_F(RandomPlay, InputBetweenTheDrawingStepsKeepsTheTrackConsistent) {
    for (int step = 0; step < 3000; ++step) {
        // About three in four actions are input, one in five runs up to 25 drawing steps, and the
        // rest let events through or change the count of seconds, so input falls at many points of
        // a cycle.
        const int action = Pick(100);
        if (action < 73)
            RandomInput();
        else if (action < 93)
            Tick(1 + Pick(25));
        else if (action < 98)
            QCoreApplication::processEvents();
        else
            View().Timer.ElapsedSeconds = static_cast<std::int16_t>(Pick(100));
        // The step and the action are part of each message, because the same check runs 3000
        // times.
        SCOPED_TRACE(::testing::Message() << "step " << step << ", action " << action);
        ASSERT_NO_FATAL_FAILURE(CheckState());
    }
    ExpectPlayable();
}

// The same input delivered while a drawing step lets pending events run, as a user's clicks and keys arrive.
TEST_F(RandomPlay, InputWhileAStepLetsEventsRunKeepsTheTrackConsistent) {
    int nested = 0;
    for (int step = 0; step < 1500; ++step) {
        // Whether a drawing is under way is noted before the input is queued, so that it is
        // counted by the moment it was given. The callback refers to this variable, so it has to
        // run before the round ends, which the steps and the events below see to.
        const bool drawing = Timer1(*window)->isActive();
        QTimer::singleShot(0, window.get(), [&] {
            nested += drawing;
            RandomInput();
        });
        Tick(1 + Pick(4));
        QCoreApplication::processEvents();
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ASSERT_NO_FATAL_FAILURE(CheckState());
    }
    // Guards the test itself: if the timing changed so that most input came between drawings, it
    // would still pass but no longer test what it is for.
    EXPECT_GT(nested, 500) << "most input should arrive during a drawing";
    ExpectPlayable();
}

// The same input with Draw at Once: the timer drives the drawing by itself, between and during the input.
TEST_F(RandomPlay, InputWhileTheDrawingRunsAtOnceKeepsTheTrackConsistent) {
    DrawAtOnceItem()->trigger();
    int drawing = 0;
    const auto input = [&] {
        // The phase is read just before the input, as with this option the drawing goes on
        // whenever events run and the timer cannot be held between steps.
        drawing += View().Cursor.DrawPhase < PhaseDone;
        RandomInput();
    };
    for (int step = 0; step < 1500; ++step) {
        if (Pick(2) == 0)
            input();
        else
            QTimer::singleShot(0, window.get(), input);
        // One to four passes of the event loop, so that input meets the drawing at different
        // depths and queued input sometimes gets ahead of it.
        for (int round = Pick(4); round >= 0; --round) QCoreApplication::processEvents();
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ASSERT_NO_FATAL_FAILURE(CheckState());
    }
    EXPECT_GT(drawing, 500) << "much of the input should arrive during a drawing";
    ExpectPlayable();
}

// The same input with Undo, Redo, hints and turning away from the window among it, the mazes brought back walked on
// and left again, and every message box answered.
TEST_F(RandomPlay, InputWithUndoHintsAndTurningAwayKeepsTheTrackConsistent) {
    OpenAndDraw();
    const MessageBoxAnswers answers;
    QWindow other;
    other.resize(50, 50);
    int broughtBack = 0;
    for (int step = 0; step < 2000; ++step) {
        const int action = Pick(100);
        // Looked up before the action, because a successful Undo may empty the history and disable
        // the item.
        const bool couldUndo = MenuItem(*window, "mnuUndo")->isEnabled();
        if (action < 60) {
            RandomInput();
        } else if (action < 70) {
            Type(Qt::Key_Z, Qt::ControlModifier);
            broughtBack += couldUndo;
        } else if (action < 75) {
            Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (action < 79) {
            Type(Qt::Key_H, Qt::NoModifier);
        } else if (action < 82) {
            // The other window is shown, made active and hidden within one action, so the game may
            // be paused and given the focus again before the state is checked.
            other.show();
            other.requestActivate();
            QCoreApplication::processEvents();
            other.hide();
            Focus();
        } else if (action < 97) {
            Tick(1 + Pick(25));
        } else {
            QCoreApplication::processEvents();
        }
        SCOPED_TRACE(::testing::Message() << "step " << step << ", action " << action);
        ASSERT_NO_FATAL_FAILURE(CheckState());
    }
    // As above, the count makes sure that the run really exercised the undo and did not mostly
    // press the key with nothing to bring back.
    EXPECT_GT(broughtBack, 50) << "mazes should often come back";
    // A walk that is paused would take the first walking key as the sign to go on, and
    // ExpectPlayable() would find the user still in the same room.
    if (View().Play.Paused()) MenuItem(*window, "mnuPause")->trigger();
    ExpectPlayable();
}

}  // namespace
}  // namespace vexmere
