// The window as a desktop player uses it: walking with the mouse, touch and letters, the usual shortcuts, the help
// window, the sound option, colours from the palette, the parameters' bars, the style buttons, what assistive
// technology is told, and the print preview on a small screen.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "help_window.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "modal_watch.h"
#include "palette_colours.h"
#include "params_dialog.h"
#include "picture_widget.h"
#include "play_fixture.h"
#include "projection.h"
#include "splash_about.h"
#include "track_check.h"
#include "twips.h"
#include "window_drive.h"
#include "window_fixture.h"
#include "window_parts.h"

namespace vexmere {
namespace {

using testing::Cell;
using testing::HexLetters;
using testing::LetterOf;
using testing::SolutionWalk;

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    // Each channel is turned from its stored sRGB value into linear light and weighted by how
    // bright it looks. The weights sum to 1, so white gives a luminance of 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The order of the arguments does not matter, because the lighter luminance is always divided
    // by the darker. White on black gives (1 + 0.05) / (0 + 0.05) = 21 and two equal colours give
    // 1; the 0.05 also keeps the divisor above zero.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark palette of the kind dark desktop themes give.
QPalette DarkPalette() {
    // Roles not set below are left to Qt's default palette. Setting a role without naming a group
    // sets it for the active, inactive and disabled groups alike, so the colours hold whether or
    // not a window is active.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(35, 38, 41));
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    // Not the pure blue of the default palette, so a test can tell a link colour read from this
    // palette from a fixed one.
    dark.setColor(QPalette::Link, QColor(41, 128, 185));
    return dark;
}

// Reads the role a label draws its text with, so a colour can be checked without rendering the
// widget.
QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Gives the name or description that a screen reader would get. An object without an accessible
// interface gives an empty string, so the comparison in the test fails instead of the program
// crashing.
QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

// Fixture for a window with a finished maze. Open has to come first in a test: the helpers read
// the view it draws, and the recorded walk belongs to that maze alone.
class DesktopPlayTest : public testing::WindowTest {
protected:
    // Opens the window on mazes of the style, with the given settings of the play section, and draws the first.
    void Open(bool hexRooms, const std::vector<std::pair<std::string, std::string>>& play = {}) {
        // The style is stored first and the play settings follow, so all of them are in place
        // before the window reads them.
        testing::StoredValues stored{{{"style", "Style"}, hexRooms ? "H" : "S"}};
        for (const auto& [key, text] : play) stored.push_back({{"play", key}, text});
        OpenAndDraw(stored);
        // Taken only once the maze is drawn, since it follows that maze's solution. After a new
        // maze the recorded walk no longer fits.
        walk = testing::FollowSolution(View(), Hex());
    }

    // Asks the built maze for its style, not the stored setting, so directions and letters are
    // read as the maze on show needs them.
    bool Hex() const { return window->View().Built.Style == RoomStyle::Hex; }
    Cell User() { return {View().Play.UserX, View().Play.UserY}; }

    // The point of the picture where a room's centre shows at the wall tops, in the widget's coordinates.
    QPoint PointOf(Cell room) {
        // The point comes from the same projection the view holds, so it follows the tilt and size
        // in force at the time of the call. Work it out again after either has changed.
        const WorldPoint centre = testing::RoomCentre(View(), Hex(), room);
        PictureWidget* picture = Picture1(*window);
        const ScreenPoint pixel = ProjectPoint(View().Proj, picture->Canvas().PixelHeight(), centre.x, centre.y,
                                               View().Params.RelativeHeightOfWall);
        // The canvas counts device pixels, while mouse and touch events use the widget's logical
        // ones. At a ratio of 2, canvas pixel (300, 200) becomes point (150, 100).
        return QPoint(pixel.x, pixel.y) / picture->devicePixelRatioF();
    }
    // One step leads from a room to the cell between it and its neighbour, so two steps reach the
    // neighbour: from (1, 1), a step of dx 1 and dy 0 gives (3, 1). The result is not held within
    // the maze and may lie outside it.
    Cell Beyond(Cell room, int direction) const {
        const testing::Step s = testing::StepOf(Hex(), direction);
        return {room.x + 2 * s.dx, room.y + 2 * s.dy};
    }

    // The solution in order: rooms[0] is where the user starts, and directions[i] leads on from
    // rooms[i]. The last direction leads out through the exit.
    SolutionWalk walk;
};

// The parameter is true for hexagonal rooms and false for square ones. Each test hands it to Open
// itself, as the fixture opens no maze on its own.
class EachStyleOnTheDesktop : public DesktopPlayTest, public ::testing::WithParamInterface<bool> {};

// ---- Walking with the mouse, a finger and the letters ------------------------------------------

TEST_P(EachStyleOnTheDesktop, ClicksOnTheNextRoomsWalkTheMazeOutThroughTheExit) {
    Open(GetParam());
    for (std::size_t i = 0; i < walk.directions.size(); ++i) {
        // Aims with Beyond and not at rooms[i + 1], because the last direction has no room after
        // it: that click lands past the exit and takes the user out of the maze.
        QTest::mouseClick(Picture1(*window), Qt::LeftButton, Qt::NoModifier,
                          PointOf(Beyond(walk.rooms[i], walk.directions[i])));
        // Skipped after the last step, where there is no next room to compare with.
        if (i + 1 < walk.rooms.size()) {
            ASSERT_EQ(User(), walk.rooms[i + 1]) << "step " << i;
        }
    }
    EXPECT_TRUE(View().Play.UserHasSolved());
    // Finding the text at position 0 makes this a test of how the status begins; what follows the
    // words is left unchecked.
    EXPECT_EQ(Status().rfind("Congratulations! You have completed the maze in ", 0), 0u) << Status();
    EXPECT_TRUE(testing::TrackIsConsistent(View(), Hex()));
    // A refused step beeps, so silence shows that no click was taken for a walk into a wall.
    EXPECT_EQ(beeps, 0);
}

// Needs a solution of at least four rooms, since the drag goes as far as rooms[3].
TEST_P(EachStyleOnTheDesktop, ADragWalksRoomByRoomAndBack) {
    Open(GetParam());
    QWidget* picture = Picture1(*window);
    // The drag starts on the user's own room, so the press itself asks for no step.
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, PointOf(walk.rooms[0]));
    for (std::size_t i = 1; i <= 3; ++i) {
        QTest::mouseMove(picture, PointOf(walk.rooms[i]));
        EXPECT_EQ(User(), walk.rooms[i]);
    }
    // Dragging back to the room before retreats one step. The room left behind is marked as backed
    // out and not wiped from the track, which the check of rooms[3] shows.
    QTest::mouseMove(picture, PointOf(walk.rooms[2]));
    EXPECT_EQ(User(), walk.rooms[2]);
    EXPECT_EQ(View().Play.Track(walk.rooms[3].x, walk.rooms[3].y), TrackBackedOut);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, PointOf(walk.rooms[2]));
    // Without the button held, the pointer only passes over; the right button neither walks nor drags.
    QTest::mouseMove(picture, PointOf(walk.rooms[3]));
    EXPECT_EQ(User(), walk.rooms[2]);
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, PointOf(walk.rooms[3]));
    // Built by hand to say exactly which button is held: a move event has no button of its own, so
    // that field is NoButton and the right button stands among the held ones. It is sent directly
    // and handled before the next line runs.
    QMouseEvent drag(QEvent::MouseMove, PointOf(walk.rooms[3]), picture->mapToGlobal(PointOf(walk.rooms[3])),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &drag);
    QTest::mouseRelease(picture, Qt::RightButton, Qt::NoModifier, PointOf(walk.rooms[3]));
    EXPECT_EQ(User(), walk.rooms[2]);
}

TEST_P(EachStyleOnTheDesktop, ATapWalksAsAClick) {
    Open(GetParam());
    // Made for the test alone, and gone with it.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWidget* picture = Picture1(*window);
    // The touch sequence sends its event when the temporary object is destroyed at the end of the
    // statement, so press and release arrive as two separate events, in this order.
    QTest::touchEvent(picture, screen.get()).press(0, PointOf(walk.rooms[1]), picture);
    QTest::touchEvent(picture, screen.get()).release(0, PointOf(walk.rooms[1]), picture);
    // Delivers whatever the touch left in the event queue before the position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(User(), walk.rooms[1]);
}

TEST_P(EachStyleOnTheDesktop, LettersAloneWalkTheMazeOut) {
    Open(GetParam());
    // Press tells whether the key got through to the focused control. False means the window took
    // the letter for itself as a step.
    for (const int direction : walk.directions) EXPECT_FALSE(Press(LetterOf(Hex(), direction)));
    EXPECT_TRUE(View().Play.UserHasSolved());
    EXPECT_TRUE(testing::TrackIsConsistent(View(), Hex()));
}

// Held with Ctrl, Alt or Meta a letter is no walking key: it reaches the focused control and changes nothing.
TEST_P(EachStyleOnTheDesktop, LettersWithAModifierDoNotWalk) {
    Open(GetParam());
    // Kept from before the keys are pressed, to be compared with the track afterwards.
    const TrackGrid track = View().Play.Track;
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        for (const int letter : {Qt::Key_W, Qt::Key_E, Qt::Key_A, Qt::Key_D})
            EXPECT_TRUE(Press(letter, modifier)) << letter << " with " << modifier;
    // Ctrl+Q and Ctrl+S are Exit and Solve.
    for (const int letter : {Qt::Key_Q, Qt::Key_S}) EXPECT_TRUE(Press(letter, Qt::AltModifier)) << letter;
    // Comparing all cells also catches a step that was taken and then undone, which the user's
    // position alone would not show.
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    // A letter tried as a step into a wall would leave the track as it was but beep, so the count
    // is checked too.
    EXPECT_EQ(beeps, 0);
}

// Covers every parameterised test of this suite, including the one further down about what the
// picture tells.
INSTANTIATE_TEST_SUITE_P(BothStyles, EachStyleOnTheDesktop, ::testing::Bool(), testing::HexOrSquare);

// ---- The usual shortcuts and the menus -----------------------------------------------------------

TEST_F(DesktopPlayTest, CtrlQExitsKeepingTheSettings) {
    Open(false);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(programEnds, 1);
    // The default "absent" tells a setting that was never written from one written with some other
    // value. Sound is on at first, so "1" is expected.
    EXPECT_EQ(store->ReadSetting("play", "Sound", "absent"), "1");
    EXPECT_EQ(MenuItem(*window, "mnuActionItem4")->text(), "E&xit");
}

TEST_F(DesktopPlayTest, F11FillsTheScreenWithANewMazeAndComesBack) {
    Open(false);
    // The number of columns stands for the maze's layout: it has to grow with the screen and
    // return to this value with the old window size.
    const std::int32_t columns = View().Built.NumColumns;
    const QRect normal = window->geometry();
    QTest::keyClick(window.get(), Qt::Key_F11);
    // The change of window state and size reaches the window through events, so they are handled
    // before the state and the menu's check mark are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(MenuItem(*window, "mnuFullScreen")->isChecked());
    DrawToEnd();
    EXPECT_GT(View().Built.NumColumns, columns) << "a new maze laid out for the screen";
    QTest::keyClick(window.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(MenuItem(*window, "mnuFullScreen")->isChecked());
    // Leaving full screen lays out yet another maze, which has to be finished before its columns
    // are counted.
    DrawToEnd();
    EXPECT_EQ(window->geometry().size(), normal.size());
    EXPECT_EQ(View().Built.NumColumns, columns);
    // Left by other means than the item, as a desktop may, full screen is no longer checked.
    QTest::keyClick(window.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    ASSERT_TRUE(MenuItem(*window, "mnuFullScreen")->isChecked());
    // This bypasses the menu item, so its check mark can only clear if the window itself follows
    // the change of state.
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(MenuItem(*window, "mnuFullScreen")->isChecked());
}

TEST_F(DesktopPlayTest, AFullScreenWindowStoresItsNormalPlace) {
    Open(false);
    // Read before going full screen, as afterwards the geometry would be that of the screen.
    const QRect normal = window->geometry();
    MenuItem(*window, "mnuFullScreen")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isFullScreen());
    window->SaveAllSettings();
    // Places are stored in twips, 1440 to the inch: at 96 pixels to the inch a pixel is 15 twips,
    // and a width of 800 pixels is stored as 12000. A difference of 1 allows for rounding. The
    // default "0" lets a missing entry fail the comparison instead of making stod throw.
    EXPECT_NEAR(std::stod(store->ReadSetting("frmTollvane", "Width", "0")), normal.width() * TwipsPerPixelX(*window),
                1);
    // The state is stored as 0 although the window is full screen at this moment. The empty
    // default makes a missing entry fail as well.
    EXPECT_EQ(store->ReadSetting("frmTollvane", "WindowState", ""), "0");
}

TEST_F(DesktopPlayTest, F1OpensTheHelpBesideThePlayableGame) {
    Open(true);
    QTest::keyClick(window.get(), Qt::Key_F1);
    // The search goes through the window's children, so the help has to be owned by the main
    // window and carry this object name.
    auto* help = window->findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), "Vexmere Help");
    // A second F1 shows the same window.
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
    // The game goes on meanwhile.
    window->activateWindow();
    // The help window may have taken the focus when it opened, so it is given back to the picture
    // before a walking key is pressed.
    Picture1(*window)->setFocus();
    EXPECT_FALSE(Press(LetterOf(true, walk.directions[0])));
    EXPECT_EQ(User(), walk.rooms[1]);
}

TEST_F(DesktopPlayTest, PlusAndMinusStepTheTiltByFiveAsTheBarsPageSteps) {
    Open(false);
    QScrollBar* tilt = VScroll1(*window);
    // The rows build on each other and must stay in this order. The bar starts at 45 and each plus
    // takes 5 off, down to its minimum of 30, where the fourth key changes nothing. The readout is
    // 90 less the bar's value: 40 reads 50° and 30 reads 60°.
    const struct {
        QKeyCombination key;
        int value;
        const char* readout;
    } steps[] = {{Qt::Key_Plus, 40, "50°"},  {Qt::KeypadModifier | Qt::Key_Plus, 35, "55°"},
                 {Qt::Key_Plus, 30, "60°"},  {Qt::Key_Plus, 30, "60°"},
                 {Qt::Key_Minus, 35, "55°"}, {Qt::KeypadModifier | Qt::Key_Minus, 40, "50°"}};
    for (const auto& step : steps) {
        QTest::keyClick(window.get(), step.key.key(), step.key.keyboardModifiers());
        // The bar, the view's parameters and the label are checked after each key, since a tilt
        // has to reach all three.
        EXPECT_EQ(tilt->value(), step.value);
        EXPECT_EQ(View().Params.TiltValue, step.value);
        EXPECT_EQ(Label2(*window)->text().toStdString(), step.readout);
    }
    DrawToEnd();
    EXPECT_EQ(User(), walk.rooms[0]) << "a tilt, not a step";
    // An arrow walks whatever modifier is held, Ctrl too.
    constexpr Qt::Key SquareArrows[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
    // The array is indexed by the direction numbers of square rooms: 0 is left, 1 down, 2 right
    // and 3 up. A solution that starts with direction 2 presses the right arrow.
    QTest::keyClick(Picture1(*window), SquareArrows[walk.directions[0]], Qt::ControlModifier);
    EXPECT_EQ(User(), walk.rooms[1]);
    // Still the value of the last row above, so the arrow did not also move the tilt bar.
    EXPECT_EQ(tilt->value(), 40);
}

// The keys of play and the shortcuts are told apart: a shortcut is never a walking key without Ctrl.
TEST_F(DesktopPlayTest, EveryShortcutIsTheOneItsItemNames) {
    Open(false);
    const struct {
        const char* item;
        QKeySequence shortcut;
    } items[] = {
        {"mnuActionItem4", QKeySequence("Ctrl+Q")}, {"mnuFullScreen", QKeySequence("F11")},
        {"mnuHelpContents", QKeySequence("F1")},    {"actTiltSteeper", QKeySequence("+")},
        {"actTiltFlatter", QKeySequence("-")},
    };
    // Key sequences are compared as keys, not as text, and the item's name is printed with a
    // failure to show which row it was.
    for (const auto& item : items) EXPECT_EQ(MenuItem(*window, item.item)->shortcut(), item.shortcut) << item.item;
}

// New items come after the existing ones: Options ends with Pause When Away, Full Screen and Sound, Help with Vexmere
// Help.
TEST_F(DesktopPlayTest, TheNewItemsFollowTheMenusItems) {
    Open(false);
    // Menus are taken by position: 1 is Options and 2 is Help.
    const QList<QAction*> menus = window->menuBar()->actions();
    const QList<QAction*> options = menus[1]->menu()->actions();
    // Seven is the least that makes options[6] valid. More items may follow in this menu, while
    // the help menu has to hold exactly four.
    ASSERT_GE(options.size(), 7);
    EXPECT_EQ(options[3]->objectName(), "mnuTrackColours");
    EXPECT_EQ(options[4]->objectName(), "mnuPauseWhenAway");
    EXPECT_EQ(options[5]->text(), "&Full Screen");
    EXPECT_EQ(options[6]->text(), "S&ound");
    const QList<QAction*> help = menus[2]->menu()->actions();
    ASSERT_EQ(help.size(), 4);
    EXPECT_EQ(help[0]->objectName(), "mnuHelpChellenge");
    EXPECT_EQ(help[1]->objectName(), "mnuHelpItem");
    EXPECT_TRUE(help[2]->isSeparator());
    EXPECT_EQ(help[3]->text(), "&Vexmere Help");
    EXPECT_EQ(MenuItem(*window, "mnuPause")->text(), "P&ause");
    EXPECT_EQ(MenuItem(*window, "mnuPrint")->text(), "&Print…");
}

// ---- The help window -------------------------------------------------------------------------------

// The help tells every item of the menus and every key and shortcut, as the manual page does.
TEST_F(DesktopPlayTest, TheHelpNamesEveryItemKeyAndSubject) {
    Open(false);
    // Made on its own and never shown, since only the text of its page is read.
    HelpWindow help;
    const QString text = testing::Child<QTextBrowser>(help, "HelpText")->toPlainText();
    ASSERT_FALSE(text.isEmpty());
    // Gathers the items directly below each menu of the bar. Those of a submenu are not gathered.
    std::vector<QAction*> items;
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) items.push_back(item);
    for (const QAction* item : items) {
        // Separators have no caption, hidden items are not offered to the player, and an item that
        // opens a submenu is only its heading.
        if (item->isSeparator() || !item->isVisible() || item->menu()) continue;
        // Strips the mnemonic mark and the ellipsis, which the help's text does not carry:
        // "P&ause" is looked for as "Pause" and "&Print…" as "Print".
        QString caption = item->text().remove('&');
        caption.remove(QChar(0x2026));
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
        // An item may have several shortcuts, and each has to be named in its portable spelling,
        // such as "Ctrl+Q".
        for (const QKeySequence& shortcut : item->shortcuts())
            EXPECT_TRUE(text.contains(shortcut.toString())) << shortcut.toString().toStdString();
    }
    // Keys and subjects that the loop over the menus does not cover in full. The search heeds
    // upper and lower case.
    for (const char* words : {"Home",
                              "End",
                              "PgUp",
                              "PgDn",
                              "Up Arrow",
                              "Down Arrow",
                              "Left Arrow",
                              "Right Arrow",
                              "keypad",
                              "Escape",
                              "+, - (on the keypad too)",
                              "Undo",
                              "Redo",
                              "Ctrl+Z",
                              "Ctrl+Shift+Z",
                              "Hint",
                              "Pause When Away",
                              "mouse",
                              "drag",
                              "tap",
                              "Maze codes",
                              "Best times",
                              "Pause",
                              "Printing"})
        EXPECT_TRUE(text.contains(words)) << words;
    // A single letter occurs inside plenty of words, so finding it in the plain text would prove
    // nothing. It is looked for in the page's HTML as the whole content of an element.
    for (const int letter : HexLetters)
        EXPECT_TRUE(text.contains(QString("<td>%1</td>").arg(QChar(letter))) ||
                    help.findChild<QTextBrowser*>()->toHtml().contains(QString(">%1<").arg(QChar(letter))))
            << char(letter);
}

// A translator that names a help page, as each shipped translation does.
class PageNaming : public QTranslator {
public:
    explicit PageNaming(QString page) : page_(std::move(page)) {}
    // A translator that has loaded no file counts as empty in the base class, and
    // installTranslator returns false for an empty one.
    bool isEmpty() const override { return false; }
    // Answers only for the source text "help.html" in the help window's context. The null string
    // in other cases tells Qt that this translator has nothing, so it asks the next one and at
    // last falls back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArrayView(context) == "vexmere::HelpWindow" && QByteArrayView(source) == "help.html" ? page_
                                                                                                         : QString();
    }

private:
    QString page_;
};

// The page the translation names is shown when it is there; without one, or with one that names no page, English.
TEST(HelpPage, IsTheOneTheTranslationNamesWhenItIsThere) {
    // Checked while this test has installed no translation of its own.
    EXPECT_EQ(HelpPage().toStdString(), ":/help/help.html");
    // The first page has to be among the resources the test is built with and the second must not
    // be, so that one case follows the translation and the other falls back to English.
    const struct {
        const char* named;
        const char* page;
    } cases[] = {{"help_xx.html", ":/help/help_xx.html"}, {"help_zz.html", ":/help/help.html"}};
    for (const auto& c : cases) {
        PageNaming translation(c.named);
        // HelpPage has to look up the name at each call: the same process expects a different page
        // as translations come and go. Each one is removed again before the next is installed.
        QCoreApplication::installTranslator(&translation);
        EXPECT_EQ(HelpPage().toStdString(), c.page) << c.named;
        QCoreApplication::removeTranslator(&translation);
    }
    // The fallback has to exist itself, or HelpPage would name a page that cannot be loaded.
    EXPECT_TRUE(QFile::exists(":/help/help.html"));
}

// ---- Sound -------------------------------------------------------------------------------------

TEST_F(DesktopPlayTest, WithoutSoundAWallIsSilentAndTheChoiceIsKept) {
    Open(true);
    QAction* sound = MenuItem(*window, "mnuSound");
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked()) << "on at first";
    const int up = 2;  // above the start room lies the entrance, which refuses every step
    // The key counts as taken even when the step is refused, so it does not go on to the focused
    // control.
    EXPECT_FALSE(Press(Qt::Key_Up));
    EXPECT_EQ(beeps, 1);
    sound->trigger();
    EXPECT_FALSE(Press(Qt::Key_Up));
    // A click towards the entrance is refused as the key is, so both ways of walking are shown to
    // heed the option. The count stays at the 1 from before the sound was turned off.
    QTest::mouseClick(Picture1(*window), Qt::LeftButton, Qt::NoModifier, PointOf(Beyond(walk.rooms[0], up)));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(User(), walk.rooms[0]);
    window->SaveAllSettings();
    EXPECT_EQ(store->ReadSetting("play", "Sound", ""), "0");

    // Opens a second window on the stored "0", to show that the choice is read back as well as
    // written. The count of beeps carries over and so is still 1.
    Open(true, {{"Sound", "0"}});
    EXPECT_FALSE(MenuItem(*window, "mnuSound")->isChecked());
    EXPECT_FALSE(Press(Qt::Key_Up));
    EXPECT_EQ(beeps, 1);
}

// ---- Colours from the palette --------------------------------------------------------------------

TEST(PaletteColours, TheDefaultPaletteKeepsTheLinksBlueGreenAndRedAndTheErrorsDarkRed) {
    const QPalette light = QApplication::palette();
    // The colours expected below hold for a palette whose link colour is pure blue. With any other
    // the rest would mean nothing, so the test stops here.
    ASSERT_EQ(light.color(QPalette::Link), QColor(0, 0, 255));
    const LinkColours links = LinkColoursOf(light);
    EXPECT_EQ(links.Idle, QColor(0, 0, 255));
    EXPECT_EQ(links.Hover, QColor(0, 255, 0));
    EXPECT_EQ(links.Pressed, QColor(255, 0, 0));
    // Two QColor values are equal only if they use the same colour model, so the colour is brought
    // to RGB first.
    EXPECT_EQ(WarningColour(light).toRgb(), QColor(0xb0, 0, 0));
}

TEST(PaletteColours, UnderADarkPaletteTheAboutLinksAndTheCodeErrorsRead) {
    const QPalette dark = DarkPalette();
    const QColor window = dark.color(QPalette::Window);
    AboutWindow about;
    about.setPalette(dark);
    const LinkColours links = LinkColoursOf(about.palette());
    // The idle colour is the palette's own and is taken as it is. Only the two derived from it are
    // measured for contrast, in the loop below.
    EXPECT_EQ(links.Idle, dark.color(QPalette::Link));
    for (const QColor& colour : {links.Hover, links.Pressed}) {
        EXPECT_NE(colour, QColor(0, 255, 0));
        EXPECT_NE(colour, QColor(255, 0, 0));
        EXPECT_GE(Contrast(colour, window), 3.0) << colour.name().toStdString();
    }
    // Pressed on a link, the label takes the window's palette's pressed colour, and its own again when released.
    QLabel* license = testing::Child<QLabel>(about, "lblLicense");
    QTest::mousePress(license, Qt::LeftButton, Qt::NoModifier, license->rect().center());
    EXPECT_EQ(TextColour(license), links.Pressed);
    // The release lies outside the label, so the pointer no longer rests on the link and the idle
    // colour is expected, not the one for hovering.
    QTest::mouseRelease(license, Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
    EXPECT_EQ(TextColour(license), links.Idle);

    // The check handed to the dialog finds fault with every code, so accept shows the message
    // instead of closing the dialog.
    MazeCodeDialog code("S2x2-00000000", [](const QString&) { return QString("S2x2-00000000 is no good."); });
    code.setPalette(dark);
    code.accept();
    QLabel* problem = testing::Child<QLabel>(code, "ProblemLabel");
    // The dialog is never shown, so isVisible would be false in any case. This asks whether the
    // label would be seen if the dialog were.
    ASSERT_TRUE(problem->isVisibleTo(&code));
    EXPECT_GE(Contrast(TextColour(problem), window), 4.5) << TextColour(problem).name().toStdString();
    // Lightening a red for a dark window raises its green too. Red has to stay above twice the
    // green: (240, 100, 100) passes with 240 against 200, while (240, 130, 130) would not.
    EXPECT_GT(TextColour(problem).red(), 2 * TextColour(problem).green()) << "still a red";
}

// ---- The parameters' bars, the style buttons, and what assistive technology is told -----------------

TEST(ParametersBars, TheFocusedBarIsRingedAndEachValueIsToldWithoutMovingTheControls) {
    MazeParameters params;
    params.MinWallLengthInInches = 0.3;
    ParamsDialog dialog(params);
    dialog.show();
    // Places and focus only settle once the window is on the screen, so nothing is measured before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<QRect> places;
    // Places are kept in the order of this list, so the same index finds a control and its place
    // again at the end.
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) places.push_back(control->geometry());
    // Numbers as the user's locale writes them (a decimal comma in the tests' German run).
    const auto number = [](double value) { return QLocale().toString(value, 'f', 2); };
    // The bars count in hundredths: 42 is 0.42 inch and 250 is 2.50 wall lengths. In the German
    // run the same texts read "0,42 inch" and "2,50 wall lengths".
    const struct {
        const char* bar;
        int value;
        QString told;
    } bars[] = {{"hsbAbsWallLength", 42, number(0.42) + " inch"},
                {"hsbRelWallThickness", 33, number(0.33) + " of a wall length"},
                {"hsbRelWallHeight", 250, number(2.5) + " wall lengths"}};
    // Read before any bar is moved, so the text has to be set when the dialog is built and not
    // only when a value changes.
    EXPECT_EQ(testing::Child<QScrollBar>(dialog, "hsbAbsWallLength")->toolTip(), number(0.3) + " inch")
        << "from the start";
    auto* ring = dialog.findChild<QFocusFrame*>();
    ASSERT_NE(ring, nullptr);
    for (const auto& b : bars) {
        auto* bar = testing::Child<QScrollBar>(dialog, b.bar);
        bar->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(ring->widget(), bar) << b.bar;
        EXPECT_TRUE(ring->isVisible());
        // The ring has to enclose the whole bar, not merely touch it.
        EXPECT_TRUE(ring->geometry().contains(bar->geometry())) << b.bar;
        bar->setValue(b.value);
        EXPECT_EQ(bar->toolTip(), b.told);
        EXPECT_EQ(AccessibleText(bar, QAccessible::Description), b.told);
        EXPECT_FALSE(AccessibleText(bar, QAccessible::Name).isEmpty()) << "named by its label";
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // The ring is meant to move with the focus, so it is left out of the comparison.
        if (controls[i] == ring) continue;
        EXPECT_EQ(controls[i]->geometry(), places[static_cast<std::size_t>(i)])
            << controls[i]->objectName().toStdString();
    }
    testing::Child<QPushButton>(dialog, "cmdOk")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ring->widget(), nullptr) << "a button has a focus mark of its own";
}

// The right arrow key moves a bar's thumb right, to a larger value, and the left one back.
TEST(ParametersBars, TheArrowKeysStepTheWayTheyPoint) {
    const MazeParameters params;
    ParamsDialog dialog(params);
    for (const char* name : {"hsbAbsWallLength", "hsbRelWallThickness", "hsbRelWallHeight"}) {
        auto* bar = testing::Child<QScrollBar>(dialog, name);
        // The start comes from the default parameters and is not written out here. It has to lie
        // at least 2 below the bar's maximum for the steps to show.
        const int start = bar->value();
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        // Two steps right and one left make the direction plain: from 30 the bar goes to 32 and
        // back to 31.
        EXPECT_EQ(bar->value(), start + 2) << name;
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->value(), start + 1) << name;
    }
}

TEST_F(DesktopPlayTest, TheChosenStylesButtonStandsOut) {
    Open(true);
    QToolButton* hex = Button(*window, "optHex");
    QToolButton* square = Button(*window, "optSquare");
    // Read from the window and not written as a fixed colour, so the test holds under whatever
    // palette the platform gives.
    const QColor highlight = window->palette().color(QPalette::Highlight);
    EXPECT_TRUE(hex->isChecked());
    EXPECT_EQ(hex->palette().color(QPalette::Button), highlight);
    EXPECT_NE(square->palette().color(QPalette::Button), highlight);
    square->click();
    EXPECT_TRUE(square->isChecked());
    EXPECT_EQ(square->palette().color(QPalette::Button), highlight);
    EXPECT_NE(hex->palette().color(QPalette::Button), highlight);
    // A new palette brings its own highlight.
    window->setPalette(DarkPalette());
    // The highlight stands in the button's own Button role, which does not follow the window's
    // Highlight by itself. It has to be set anew when the palette changes, while the other button
    // goes back to the plain button colour.
    EXPECT_EQ(square->palette().color(QPalette::Button), DarkPalette().color(QPalette::Highlight));
    EXPECT_EQ(hex->palette().color(QPalette::Button), DarkPalette().color(QPalette::Button));
}

TEST_F(DesktopPlayTest, TheToolbarAndTheTiltBarAreNamedAndDescribed) {
    Open(false);
    // Names and descriptions are compared with their case, so "Hexagonal Rooms" and "Hexagonal
    // rooms" are two different texts.
    const struct {
        const char* button;
        const char* name;
        const char* description;
    } buttons[] = {{"btnNew", "New", "Generate new maze"},
                   {"btnSolve", "Solve", "Solve current maze"},
                   {"btnClear", "Clear", "Clear current maze tracks"},
                   {"btnOptions", "Parameters", "Configure maze"},
                   {"optHex", "Hexagonal Rooms", "Hexagonal rooms"},
                   {"optSquare", "Square Rooms", "Square rooms"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(AccessibleText(Button(*window, b.button), QAccessible::Name), b.name);
        EXPECT_EQ(AccessibleText(Button(*window, b.button), QAccessible::Description), b.description);
    }
    EXPECT_EQ(AccessibleText(VScroll1(*window), QAccessible::Name), "Tilt");
    EXPECT_EQ(AccessibleText(VScroll1(*window), QAccessible::Description),
              "The view looks down on the maze at 45°, from 30° to 60°.");
    // The angle told is 90 less the bar's value, so 33 gives 57°. The description has to follow
    // the bar and not keep the text it had at first.
    VScroll1(*window)->setValue(33);
    EXPECT_EQ(AccessibleText(VScroll1(*window), QAccessible::Description),
              "The view looks down on the maze at 57°, from 30° to 60°.");
    EXPECT_EQ(AccessibleText(Picture1(*window), QAccessible::Name), "Maze");
}

// A reader of the screen hears, after every step, the room, the ways open from it and the rooms walked.
TEST_P(EachStyleOnTheDesktop, ThePictureTellsWhereTheUserStandsAfterEveryStep) {
    Open(GetParam());
    PictureWidget* picture = Picture1(*window);
    // Asks again at each call, so every check sees the text of that moment.
    const auto told = [&] { return AccessibleText(picture, QAccessible::Description).toStdString(); };
    // The rooms of the start: square rooms start in column 1, row 1, as hexagonal ones do.
    EXPECT_EQ(told().rfind("Column 1, row 1. Open: ", 0), 0u) << told();
    EXPECT_NE(told().find("Rooms walked: 0."), std::string::npos) << told();
    // At most four steps, and never the last direction, which would take the user out of the maze.
    for (std::size_t i = 0; i + 1 < walk.directions.size() && i < 4; ++i) {
        const std::string before = told();
        EXPECT_FALSE(Press(LetterOf(Hex(), walk.directions[i])));
        EXPECT_NE(told(), before) << "step " << i;
        EXPECT_NE(told().find("Rooms walked: " + std::to_string(i + 1) + "."), std::string::npos) << told();
    }
    // A click walks and tells as a key does.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, PointOf(walk.rooms[3]));
    EXPECT_NE(told().find("Rooms walked: 4."), std::string::npos) << told();
    MenuItem(*window, "mnuActionItem2")->trigger();
    // Read before DrawToEnd, while the new maze is still unfinished.
    EXPECT_EQ(told(), "The maze is being drawn.");
    DrawToEnd();
    EXPECT_NE(told().find("Rooms walked: 0."), std::string::npos) << told();
    MenuItem(*window, "mnuPause")->trigger();
    EXPECT_EQ(told(), "Paused: the maze is hidden.");
    // The solution is asked for while the game is paused, and its message has to take the place of
    // the one about the pause.
    MenuItem(*window, "mnuActionItem1")->trigger();
    DrawToEnd();
    EXPECT_EQ(told(), "The solution is shown; clear the track to walk again.");
}

TEST_F(DesktopPlayTest, ThePictureNamesTheWaysOpenFromTheRoom) {
    Open(false);
    // Square rooms start in the top left corner: the only ways out lead right or down.
    const std::string told = AccessibleText(Picture1(*window), QAccessible::Description).toStdString();
    // Rooms lie at odd coordinates with wall cells between them, so (2, 1) separates room (1, 1)
    // from (3, 1), and (1, 2) separates it from (1, 3).
    const bool right = View().Built.Maze(2, 1) != CellClosed;
    const bool down = View().Built.Maze(1, 2) != CellClosed;
    // The maze decides which ways are open, so the expected words are put together from its cells,
    // with right named before down.
    const std::string open = right && down ? "right, down" : right ? "right" : "down";
    EXPECT_EQ(told, "Column 1, row 1. Open: " + open + ". Rooms walked: 0.");
}

// ---- Printing on a small screen --------------------------------------------------------------------

// The print button and the choice of pages stand where the tool bar shows them, not behind its overflow button.
void ExpectPrintingInSight(QPrintPreviewDialog& preview) {
    // The action is found by its English caption, and the tool bar then gives the button that
    // stands for it.
    auto* toolBar = preview.findChild<QToolBar*>();
    QAction* print = nullptr;
    for (QAction* action : toolBar->actions())
        if (action->text() == "Print") print = action;
    // A failed assertion leaves only this helper. The caller goes on and still closes the dialog.
    ASSERT_NE(print, nullptr);
    for (QWidget* shown : {toolBar->widgetForAction(print), preview.findChild<QWidget*>("pagesChoice")}) {
        // A tool bar hides the widgets it has no room for, so both are tested: shown at all, and
        // lying wholly within the bar.
        EXPECT_TRUE(shown->isVisible()) << shown->metaObject()->className() << " at " << preview.width();
        EXPECT_TRUE(toolBar->rect().contains(shown->geometry())) << shown->metaObject()->className();
    }
}

TEST_F(DesktopPlayTest, OnASmallScreenThePreviewKeepsPrintAndTheChoiceOfPagesInSight) {
    Open(false);
    // Shows at the end that the preview did open; otherwise none of the checks would have run and
    // the test would pass.
    bool checked = false;
    // The watch has to stand before the menu item is triggered, because the modal preview holds up
    // that call until it is closed.
    const testing::ModalWatch<QPrintPreviewDialog> watch([&](QPrintPreviewDialog& preview) {
        // The size it opens at, held within a screen of 1024 x 600.
        preview.resize(preview.size().boundedTo(QSize(1024, 600)));
        // The bound works on each side by itself: 1200 x 500 becomes 1024 x 500. The tool bar lays
        // itself out anew through events, so they are handled before anything is measured.
        QCoreApplication::processEvents();
        ExpectPrintingInSight(preview);
        checked = true;
        // Ends the preview's modal loop; without it the trigger below would not return.
        preview.reject();
    });
    MenuItem(*window, "mnuPrint")->trigger();
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace vexmere
