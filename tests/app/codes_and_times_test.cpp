// The window's maze codes, best times and pause: the File items, their dialogs, the clipboard and the records.
#include "codes_and_times.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "best_times_dialog.h"
#include "comma_locale.h"
#include "full_disk.h"
#include "honest_play.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "maze_export.h"
#include "maze_layout.h"
#include "modal_watch.h"
#include "picture_widget.h"
#include "play_fixture.h"
#include "records.h"
#include "settings.h"
#include "track_check.h"
#include "window_fixture.h"
#include "window_parts.h"

namespace vexmere {
namespace {

// The Qt key of each base direction: hexagonal Home, End, Up, Down, PgUp, PgDn; square Left, Down, Right, Up.
int QtKeyOf(bool hexRooms, int direction) {
    // The direction indexes the array unchecked: 0 to 5 for hexagonal rooms, 0 to 3 for square
    // ones. Direction 2 is the Up Arrow in the first and the Right Arrow in the second.
    constexpr int hex[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    constexpr int square[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
    return hexRooms ? hex[direction] : square[direction];
}

// Whether every pixel of the image has the colour of its first.
bool Blank(const QImage& image) {
    // An image without pixels counts as blank, since the loops find nothing that differs. The
    // colour itself does not matter, so a change of background leaves the tests as they are.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

// Takes the mnemonic marks out, so that "E&xit" compares equal to "Exit". The caption comes by
// value because remove changes it in place.
QString Plain(QString caption) { return caption.remove('&'); }

// A time as the best times show it, in the run's form of numbers.
QString Seconds(const char* withPoint) { return QString(withPoint).replace('.', QLocale().decimalPoint()); }

// The tests drive the real window through its menu, keys and dialogs, with a clock they move by
// hand. A helper that opens a dialog sets up its ModalWatch before it triggers the menu item: the
// dialog is handled while trigger is still running, so a watch made afterwards would come too
// late. The records file at the default path is shared by the tests, which is why it is removed
// around each one.
class CodesAndTimesTest : public testing::WindowTest {
protected:
    // Times left by an earlier run would change the counts and ranks the tests expect. When no
    // file is there, remove just returns false.
    void SetUp() override { QFile::remove(DefaultRecordsPath()); }
    // The file goes after the base has torn down, so that whatever is written during that goes
    // with it.
    void TearDown() override {
        WindowTest::TearDown();
        QFile::remove(DefaultRecordsPath());
    }

    // Asks the maze built, not the style chosen for the next one, which can differ: the keys must
    // suit the rooms on screen.
    bool HexHeld() { return View().Built.Style == RoomStyle::Hex; }
    // Walks the solution out through the exit, taking the given seconds.
    void WalkOut(double seconds) {
        // The whole walk is worked out before the first key. The clock then jumps once and stands
        // still during the keys, so the time recorded is the given one to the millisecond:
        // WalkOut(12.5) is shown as 12.5.
        const testing::SolutionWalk walk = testing::FollowSolution(View(), HexHeld());
        steady += seconds;
        for (const int direction : walk.directions) Press(QtKeyOf(HexHeld(), direction));
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_TRUE(View().Play.UserHasSolved());
    }

    // Opens the maze code dialog from the File menu and lets act do what the user does in it.
    // A dialog act leaves open fails the test and is closed, so that a refused code cannot hang it.
    void WithCodeDialog(const std::function<void(MazeCodeDialog&)>& act) {
        // The dialog counts as answered when act has made it invisible, by OK with a code it takes
        // or by Cancel. If it is still visible, its own reason goes into the failure message.
        const testing::ModalWatch<MazeCodeDialog> watch([&](MazeCodeDialog& dialog) {
            act(dialog);
            if (!dialog.isVisible()) return;
            ADD_FAILURE() << "the dialog stayed open: "
                          << testing::Child<QLabel>(dialog, "ProblemLabel")->text().toStdString();
            dialog.reject();
        });
        MenuItem(*window, "mnuOpenMazeCode")->trigger();
        ASSERT_TRUE(watch.Acted()) << "the maze code dialog did not open";
        // An accepted code leaves a maze to be built and drawn; the view is read by the tests only
        // after that is done.
        DrawToEnd();
    }
    void OpenCode(const QString& code) {
        WithCodeDialog([&](MazeCodeDialog& dialog) {
            testing::Child<QLineEdit>(dialog, "CodeEdit")->setText(code);
            testing::Child<QPushButton>(dialog, "OkButton")->click();
        });
    }
    // Here act has to close the dialog itself, by Play again or reject: unlike WithCodeDialog,
    // this helper does not look whether it is still open. DrawToEnd follows because Play again
    // puts another maze on screen.
    void WithBestTimes(const std::function<void(BestTimesDialog&)>& act) {
        const testing::ModalWatch<BestTimesDialog> watch(act);
        MenuItem(*window, "mnuBestTimes")->trigger();
        ASSERT_TRUE(watch.Acted()) << "the best times did not open";
        DrawToEnd();
    }

    // Opens File > Print…, shows the pages of the choice given and closes the preview.
    void PreviewPages(int choice) {
        // Choice 0 shows the maze alone and choice 1 its solution page. The preview is rejected,
        // so nothing is printed, yet choosing the page is enough for the solution to count as
        // seen.
        const testing::ModalWatch<QPrintPreviewDialog> watch([&](QPrintPreviewDialog& dialog) {
            testing::Child<QComboBox>(dialog, "pagesChoice")->setCurrentIndex(choice);
            dialog.reject();
        });
        MenuItem(*window, "mnuPrint")->trigger();
        ASSERT_TRUE(watch.Acted()) << "the preview did not open";
    }
    // File > Export… of the plan, with or without its solution, or of the picture, to the file named; a message
    // that the file could not be written is closed.
    enum class Exported { Plan, PlanAndSolution, Picture };
    // One trigger opens the choice, then the file dialog and, on failure, a message, so all three
    // watches must exist before it. That the message appeared is not asserted, because a
    // successful export shows none.
    void Export(Exported what, const QString& fileName) {
        const testing::ModalWatch<ExportDialog> choice([&](ExportDialog& dialog) {
            (what == Exported::Picture ? dialog.PictureChoice() : dialog.PlanChoice())->click();
            dialog.SolutionChoice()->setChecked(what == Exported::PlanAndSolution);
            dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
        });
        const testing::ModalWatch<QFileDialog> file([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(fileName);
            // QFileDialog makes accept protected; through the QDialog reference the same virtual
            // function can be called.
            static_cast<QDialog&>(dialog).accept();
        });
        const testing::ModalWatch<QMessageBox> refusal([](QMessageBox& box) { box.accept(); });
        MenuItem(*window, "mnuExport")->trigger();
        ASSERT_TRUE(file.Acted()) << "the export did not open";
    }
    // Formats the code from the maze built, by another way than the menu item and the clipboard,
    // so the tests can hold those against it.
    QString CodeOnScreen() { return QString::fromStdString(FormatMazeCode(View().Built.Code())); }
};

// Checks the captions and their order, then the positions of the fixed items and the shortcuts.
TEST_F(CodesAndTimesTest, TheNewItemsStandBetweenTheFixedOnesAndExit) {
    OpenAndDraw();
    const QList<QAction*> items = window->menuBar()->actions().front()->menu()->actions();
    QStringList captions;
    // Separators become "-", so one comparison covers the order, the grouping and the number of
    // items.
    for (const QAction* item : items) captions << (item->isSeparator() ? "-" : Plain(item->text()));
    EXPECT_EQ(captions, (QStringList{"New", "Solve", "Clear", "-", "Copy Maze Code", "Open Maze Code…", "Best Times…",
                                     "Pause", "-", "Print…", "Export…", "-", "Undo", "Redo", "Hint", "-", "Exit"}));
    // The fixed items keep their places in the File items.
    EXPECT_EQ(items[0], ActionItem(*window, 0));
    // The fixed items are numbered 0 to 4 and number 3 is the first separator. Exit is number 4
    // but stands last in the menu, after everything added between.
    EXPECT_EQ(items[3], ActionItem(*window, 3));
    EXPECT_EQ(items.back(), ActionItem(*window, 4));
    EXPECT_EQ(MenuItem(*window, "mnuCopyMazeCode")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(MenuItem(*window, "mnuOpenMazeCode")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(MenuItem(*window, "mnuPause")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
}

TEST_F(CodesAndTimesTest, CopyMazeCodePutsTheCodeOfTheMazeOnScreenOnTheClipboard) {
    OpenAndDraw();
    // A code left on the clipboard by an earlier test would let this one pass without any copying.
    QGuiApplication::clipboard()->clear();
    Type(Qt::Key_C, Qt::ControlModifier);
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(QRegularExpression("^[HS][0-9]+x[0-9]+-[0-9]{8}$").match(code).hasMatch()) << code.toStdString();
    // The text is parsed back and compared part by part with the maze built, so a well-formed code
    // of some other maze fails too.
    const std::optional<MazeCode> parsed = ParseMazeCode(code.toStdString());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Style, View().Built.Style);
    EXPECT_EQ(parsed->Columns, View().Built.NumColumns);
    EXPECT_EQ(parsed->Rows, View().Built.NumRows);
    EXPECT_EQ(parsed->Counter, View().Built.LastSearch.Counter) << "the counter the search chose";
}

TEST_F(CodesAndTimesTest, ACopiedCodeOpensTheSameMazeInAnotherStartAndWindowSize) {
    OpenAndDraw({{{"style", "Style"}, "H"}});
    MenuItem(*window, "mnuCopyMazeCode")->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    // Copied by value, because the second OpenAndDraw replaces the window that holds this maze.
    const MazeGrid maze = View().Built.Maze;
    const RoomStyle style = View().Built.Style;

    // The second start differs in style and in window size, so whatever matches afterwards must
    // have come from the code.
    OpenAndDraw({{{"style", "Style"}, "S"}, {{"frmTollvane", "Width"}, "9000"}, {{"frmTollvane", "Height"}, "7000"}});
    const int windowColumns = View().Built.NumColumns;
    // If both starts had the same number of columns, the test would show nothing about another
    // size.
    ASSERT_NE(windowColumns, ParseMazeCode(code.toStdString())->Columns);
    WithCodeDialog([&](MazeCodeDialog& dialog) {
        EXPECT_EQ(testing::Child<QLineEdit>(dialog, "CodeEdit")->text(), CodeOnScreen())
            << "the dialog starts with the code on screen";
        // As pasted from a message, blanks around it and all.
        testing::Child<QLineEdit>(dialog, "CodeEdit")->setText("  " + code + " ");
        testing::Child<QPushButton>(dialog, "OkButton")->click();
    });

    EXPECT_EQ(CodeOnScreen(), code);
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Built.Style, style);
    // The style is looked up in three places: the maze built, the window's parameters and the
    // checked menu item. They are set apart from one another and could disagree.
    EXPECT_EQ(window->View().Params.Style, style) << "the code's style is now the chosen one";
    EXPECT_TRUE(StyleItem(*window, 0)->isChecked());
    EXPECT_FALSE(StyleItem(*window, 1)->isChecked());
    EXPECT_EQ(Status(), "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.");
    EXPECT_TRUE(testing::TrackIsConsistent(View(), true));
    EXPECT_TRUE(GameTimer(*window)->isActive());

    // New returns to mazes of the window's size, in the style now chosen.
    ActionItem(*window, 0)->trigger();
    DrawToEnd();
    EXPECT_EQ(View().Built.Style, RoomStyle::Hex);
    EXPECT_NE(CodeOnScreen(), code);
    // The expected number of columns is worked out from the window's picture and the wall
    // settings, so it fails if New keeps the size the code brought.
    EXPECT_EQ(View().Built.NumColumns, HexRoomCountsFor(window->PictureTwips(), View().Params.MinWallLengthInInches,
                                                        View().Params.RelativeWidthOfWall)
                                           .Columns);
}

TEST_F(CodesAndTimesTest, CodesTheWindowCannotDrawAreRefusedInTheDialogAndChangeNothing) {
    OpenAndDraw();
    // What a refused code must leave alone is copied here and compared after the dialog has
    // closed.
    const MazeGrid maze = View().Built.Maze;
    const TrackGrid track = View().Play.Track;
    const std::string seed = View().Next.Seed;
    const std::string status = Status();
    const RoomStyle chosen = window->View().Params.Style;
    struct Case {
        const char* text;
        const char* problem;  // part of what the dialog says
    };
    // The cases sit close to the limits: a small s for the style; 4 columns, an even number; 1
    // column, odd but under 3; 16384 columns, one over 16383. In the last case 8191 columns are
    // still allowed, so it is the number of rooms that refuses the code.
    const Case cases[] = {
        {"", "is no maze code"},
        {"S15x9", "the style letter H or S"},
        {"s15x9-00001234", "is no maze code"},
        {"H4x9-00001234", "a hexagonal maze has an odd number of columns"},
        {"H1x9-00001234", "from 3 to 8191"},
        {"S16384x2-00000000", "from 2 to 16383 columns"},
        {"H8191x8191-00000000", "more rooms than the picture can show"},
    };
    // One dialog takes all the cases in turn, which also shows that a refusal leaves it ready for
    // the next try.
    WithCodeDialog([&](MazeCodeDialog& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            testing::Child<QLineEdit>(dialog, "CodeEdit")->setText(c.text);
            testing::Child<QPushButton>(dialog, "OkButton")->click();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            EXPECT_TRUE(testing::Child<QLabel>(dialog, "ProblemLabel")->isVisibleTo(&dialog));
            EXPECT_NE(testing::Child<QLabel>(dialog, "ProblemLabel")->text().indexOf(c.problem), -1)
                << testing::Child<QLabel>(dialog, "ProblemLabel")->text().toStdString();
        }
        // Editing the code takes the reason away; Cancel leaves.
        QTest::keyClick(testing::Child<QLineEdit>(dialog, "CodeEdit"), Qt::Key_X);
        // isVisibleTo asks whether the label itself is hidden within the dialog, whatever the
        // state of the dialog on screen.
        EXPECT_FALSE(testing::Child<QLabel>(dialog, "ProblemLabel")->isVisibleTo(&dialog));
        testing::Child<QPushButton>(dialog, "CancelButton")->click();
    });

    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_EQ(View().Play.Track.Cells, track.Cells);
    EXPECT_EQ(View().Next.Seed, seed);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(window->View().Params.Style, chosen);
    // The code and the resize are how a new maze is asked for; with neither set and the timer
    // still, a refused code has left nothing to happen later.
    EXPECT_FALSE(View().Next.CodeToBuild);
    EXPECT_FALSE(View().Next.Resize);
    EXPECT_FALSE(Timer1(*window)->isActive()) << "no drawing started";
}

// The label shows all of the text it holds within its own bounds, and its window fits on the screen.
void ExpectAllShown(const QLabel& label, const QWidget& window) {
    // The available geometry leaves out the desktop's panels, so a window that fits here is not
    // partly behind one.
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
    // The label's real width with practically no limit on height, so the text wraps as in the
    // label and shows how tall it needs to be. Half of the largest int leaves room for sums on it
    // without overflow.
    const QRect room(0, 0, label.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed = label.fontMetrics().boundingRect(room, Qt::TextWordWrap, label.text());
    // Wrapping cannot break a long word, so such a word makes the needed width exceed the label's;
    // too many lines show in the height instead.
    EXPECT_LE(needed.width(), label.width());
    EXPECT_LE(needed.height(), label.height());
}

TEST_F(CodesAndTimesTest, AReasonOfAnyLengthStaysWithinTheCodeDialog) {
    OpenAndDraw();
    WithCodeDialog([&](MazeCodeDialog& dialog) {
        // A hundred thousand letters without a space give word wrapping nowhere to break, the
        // hardest text for the label.
        testing::Child<QLineEdit>(dialog, "CodeEdit")->setText(QString(100000, 'S'));
        testing::Child<QPushButton>(dialog, "OkButton")->click();
        // Lets the dialog lay itself out for the new text before its sizes are measured.
        QCoreApplication::processEvents();
        ASSERT_TRUE(testing::Child<QLabel>(dialog, "ProblemLabel")->isVisible());
        // U+200B is the zero-width space, which allows a line break without showing. It is taken
        // out before the comparison, so the check holds with or without such breaks.
        EXPECT_TRUE(testing::Child<QLabel>(dialog, "ProblemLabel")->text().remove(QChar(0x200B)).startsWith("\"SSS"))
            << "the reason begins as it is";
        ExpectAllShown(*testing::Child<QLabel>(dialog, "ProblemLabel"), dialog);
        dialog.reject();
    });
}

TEST_F(CodesAndTimesTest, AProblemOfAnyLengthStaysWithinTheBestTimes) {
    // Two kinds of length in one text: a single unbroken path of 100000 letters, which strains the
    // width, and 3000 short sentences, which strain the height.
    const QString problems = "Best times are not kept: /" + QString(100000, 'p') + " is not a regular file. " +
                             QString("The best times could not be written. ").repeated(3000);
    // Built directly, without times and without a maze on screen, so that the problem text is the
    // one thing to lay out.
    BestTimesDialog dialog({}, std::nullopt, problems);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // The label is found by how its text begins, so the test does not depend on the rest being
    // shown in full.
    const auto problem = std::find_if(labels.begin(), labels.end(),
                                      [](const QLabel* label) { return label->text().startsWith("Best times"); });
    ASSERT_NE(problem, labels.end());
    ExpectAllShown(**problem, dialog);
}

TEST_F(CodesAndTimesTest, BestTimesShowTheMazeOnScreenFirstAndPlayAgainOpensTheChosenEntry) {
    OpenAndDraw();
    const QString first = CodeOnScreen();
    const MazeGrid firstMaze = View().Built.Maze;
    // Three walks in this order: 12.5 seconds in the first maze, 3 in a smaller one and 20.4 in
    // the first again. The first size thus has two times with the slower one newest, which tells
    // the order by time from the mark for the newest.
    WalkOut(12.5);
    // A maze of another size, completed after the first, is the newest of its own size only.
    OpenCode("S3x2-00000042");
    WalkOut(3);
    OpenCode(first);
    WalkOut(20.4);

    WithBestTimes([&](BestTimesDialog& dialog) {
        // Two sizes were played, and the one on screen comes first although the other holds the
        // shorter time.
        ASSERT_EQ(testing::Child<QComboBox>(dialog, "ShapeBox")->count(), 2);
        EXPECT_NE(testing::Child<QComboBox>(dialog, "ShapeBox")->itemText(0).indexOf("(the maze on screen)"), -1);
        QTableWidget& table = *testing::Child<QTableWidget>(dialog, "Table");
        ASSERT_EQ(table.rowCount(), 2);
        // Rows go by time, so 12.5 is rank 1 in row 0 and the newest, 20.4, is in row 1.
        EXPECT_EQ(table.item(0, SecondsColumn)->text(), Seconds("12.5"));
        EXPECT_EQ(table.item(1, SecondsColumn)->text(), Seconds("20.4"));
        EXPECT_EQ(table.item(0, CodeColumn)->text(), first);
        EXPECT_EQ(table.item(0, RankColumn)->text(), "1");
        // The newest entry stands out and is the one chosen.
        EXPECT_TRUE(table.item(1, CodeColumn)->font().bold());
        EXPECT_FALSE(table.item(0, CodeColumn)->font().bold());
        EXPECT_TRUE(table.item(1, FinishedColumn)->text().endsWith("(newest)"));
        EXPECT_EQ(table.selectedItems().front()->row(), 1);
        testing::Child<QComboBox>(dialog, "ShapeBox")->setCurrentIndex(1);
        ASSERT_EQ(table.rowCount(), 1);
        EXPECT_EQ(table.item(0, CodeColumn)->text(), "S3x2-00000042");
        EXPECT_EQ(table.item(0, SecondsColumn)->text(), Seconds("3.0"));
        // Back to the first size, and to the row that was not chosen at the start, so Play again
        // must follow the selection and not the newest entry.
        testing::Child<QComboBox>(dialog, "ShapeBox")->setCurrentIndex(0);
        table.selectRow(0);
        testing::Child<QPushButton>(dialog, "PlayAgainButton")->click();
    });

    // The code and the cells were the same before Play again; that the walk is no longer solved
    // shows that the maze was started afresh.
    EXPECT_EQ(CodeOnScreen(), first);
    EXPECT_EQ(View().Built.Maze.Cells, firstMaze.Cells);
    EXPECT_FALSE(View().Play.UserHasSolved());
    EXPECT_TRUE(testing::TrackIsConsistent(View(), HexHeld()));
}

// A clock that ran a year fast dated an earlier time later than the walk just made: newest is the walk.
TEST_F(CodesAndTimesTest, TheNewestIsTheLastWalkEvenWhenAnEarlierTimeIsDatedLater) {
    OpenAndDraw();
    // LL makes the product 64 bits wide: a year is 31,536,000,000 milliseconds, more than a 32-bit
    // int can hold.
    const qint64 yearAhead = QDateTime::currentMSecsSinceEpoch() + 365LL * 24 * 3600 * 1000;
    // Added straight to the file while the window is open. Its 99 seconds are slower than the
    // walk's 5, so the walk must end up in row 0 with both entries in the table.
    ASSERT_TRUE(RecordsFile().Add({CodeOnScreen().toStdString(), 99000, yearAhead}));
    WalkOut(5);
    WithBestTimes([&](BestTimesDialog& dialog) {
        QTableWidget& table = *testing::Child<QTableWidget>(dialog, "Table");
        ASSERT_EQ(table.rowCount(), 2);
        EXPECT_EQ(table.item(0, SecondsColumn)->text(), Seconds("5.0"));
        EXPECT_TRUE(table.item(0, FinishedColumn)->text().endsWith("(newest)"));
        EXPECT_FALSE(table.item(1, FinishedColumn)->text().endsWith("(newest)"));
        EXPECT_EQ(table.selectedItems().front()->row(), 0);
        dialog.reject();
    });
}

TEST_F(CodesAndTimesTest, PlayAgainSaysWhyWhenTheWindowCannotDrawTheChosenMaze) {
    {
        // The block ends this object before the window opens, so the window meets the entry as one
        // already in the file.
        RecordsFile records;
        ASSERT_TRUE(records.Add({"S5000x2-00000001", 61000, 1767225600000}));
    }
    OpenAndDraw();
    const MazeGrid maze = View().Built.Maze;
    // Set up before the best times open, because the refusal follows from the click on Play again
    // inside them.
    const testing::ModalWatch<QMessageBox> refusal([](QMessageBox& box) {
        EXPECT_NE(box.text().indexOf("S5000x2-00000001 has more rooms than the picture can show"), -1)
            << box.text().toStdString();
        box.accept();
    });
    WithBestTimes([](BestTimesDialog& dialog) {
        // The maze on screen has no time yet: the dialog says so and has nothing to play again.
        EXPECT_EQ(testing::Child<QTableWidget>(dialog, "Table")->rowCount(), 0);
        EXPECT_TRUE(testing::Child<QLabel>(dialog, "EmptyLabel")->isVisibleTo(&dialog));
        EXPECT_FALSE(testing::Child<QPushButton>(dialog, "PlayAgainButton")->isEnabled());
        // Entry 0 is the size on screen, without times; entry 1 is the size of the one stored
        // time. The empty notice and the button must change with it.
        testing::Child<QComboBox>(dialog, "ShapeBox")->setCurrentIndex(1);
        EXPECT_FALSE(testing::Child<QLabel>(dialog, "EmptyLabel")->isVisibleTo(&dialog));
        EXPECT_TRUE(testing::Child<QPushButton>(dialog, "PlayAgainButton")->isEnabled());
        ASSERT_EQ(testing::Child<QTableWidget>(dialog, "Table")->rowCount(), 1);
        testing::Child<QPushButton>(dialog, "PlayAgainButton")->click();
    });
    EXPECT_TRUE(refusal.Acted());
    // The refused maze has neither replaced the one on screen nor left a resize waiting.
    EXPECT_EQ(View().Built.Maze.Cells, maze.Cells);
    EXPECT_FALSE(View().Next.Resize);
}

TEST_F(CodesAndTimesTest, TheTenBestOfEachSizeOutliveARestartAndSolvedMazesHaveNone) {
    OpenAndDraw();
    const QString code = CodeOnScreen();
    // Eleven walks from 11 seconds down to 1, so each one beats all before it and the 11 is the
    // time that has to drop out of the ten.
    for (int i = 11; i >= 1; --i) {
        WalkOut(i);
        ActionItem(*window, 2)->trigger();  // Clear: the same maze again
        DrawToEnd();
    }
    // Once Solve has shown the solution, Clear does not make the maze count again. The half second
    // walked next would be the best of all if it were recorded.
    ActionItem(*window, 1)->trigger();  // Solve
    ActionItem(*window, 2)->trigger();
    DrawToEnd();
    WalkOut(0.5);
    window->close();

    // A second window stands for the restart; the times are then read from the file, not from
    // anything the first window held.
    OpenAndDraw();
    const std::vector<BestTime> records = RecordsFile().Load();
    const std::optional<MazeCode> kept = ParseMazeCode(code.toStdString());
    const std::vector<BestTime> times = BestTimesOf(records, ShapeOf(*kept));
    ASSERT_EQ(times.size(), 10u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Place 0 must hold 1000 milliseconds and place 9 must hold 10000. A recorded half second
        // would move them all by one place, and a kept 11 seconds would break the count of ten.
        EXPECT_EQ(times[i].Milliseconds, static_cast<std::int64_t>(i + 1) * 1000);
        EXPECT_EQ(QString::fromStdString(times[i].Code), code);
    }
}

TEST_F(CodesAndTimesTest, APauseHidesTheMazeUntilPauseAgainOrAWalkingKey) {
    OpenAndDraw();
    const testing::SolutionWalk walk = testing::FollowSolution(View(), HexHeld());
    // One step before the pause, so there is a track to hide and to bring back, and four seconds
    // that must count.
    Press(QtKeyOf(HexHeld(), walk.directions[0]));
    steady += 4;

    Type(Qt::Key_P);
    EXPECT_TRUE(View().Play.Paused());
    EXPECT_EQ(Status(), "Paused: the maze is hidden. Press P or a walking key to play on.");
    EXPECT_TRUE(Blank(Picture1(*window)->Canvas().Image()));
    // Press tells whether the key was passed on: true here for a key without a meaning, false
    // below for the walking key, which the game takes for itself.
    EXPECT_FALSE(GameTimer(*window)->isActive());
    // Keys without a meaning still reach the focused control; a tilt change draws nothing.
    EXPECT_TRUE(Press(Qt::Key_Z));
    // A new tilt normally draws the maze again, which during a pause would bring it back into
    // view.
    VScroll1(*window)->setValue(35);
    DrawToEnd();
    EXPECT_TRUE(Blank(Picture1(*window)->Canvas().Image()));
    steady += 60;

    // A walking key goes on without walking; the maze and the track are drawn again.
    EXPECT_FALSE(Press(QtKeyOf(HexHeld(), walk.directions[1])));
    EXPECT_FALSE(View().Play.Paused());
    DrawToEnd();
    EXPECT_FALSE(Blank(Picture1(*window)->Canvas().Image()));
    // Still the room reached by the one step made: rooms[0] is the start and rooms[1] the room
    // after it.
    EXPECT_EQ(View().Play.UserX, walk.rooms[1].x);
    EXPECT_TRUE(GameTimer(*window)->isActive());

    // The Pause key pauses too, and P goes on.
    Type(Qt::Key_Pause);
    EXPECT_TRUE(View().Play.Paused());
    steady += 1000;
    Type(Qt::Key_P);
    EXPECT_FALSE(View().Play.Paused());
    DrawToEnd();
    EXPECT_FALSE(Blank(Picture1(*window)->Canvas().Image()));

    // Starts at 1, since step 0 was made before the first pause and the key of step 1 merely ended
    // that pause.
    for (std::size_t i = 1; i < walk.directions.size(); ++i) Press(QtKeyOf(HexHeld(), walk.directions[i]));
    ASSERT_TRUE(View().Play.UserHasSolved());
    const std::vector<BestTime> records = RecordsFile().Load();
    ASSERT_EQ(records.size(), 1u);
    // The clock moved by 4 + 60 + 1000 seconds, of which only the first four lie outside the
    // pauses.
    EXPECT_EQ(records[0].Milliseconds, 4000) << "neither pause counts";
}

// A solution seen in the print preview, on paper or in a file is seen all the same: its maze gets no best time.
TEST_F(CodesAndTimesTest, TheSolutionShownOnPaperOrInAFileKeepsTheMazeOutOfTheBestTimes) {
    // show is what the player does before walking, and recorded whether the walk may then enter
    // the best times.
    struct Case {
        const char* name;
        std::function<void()> show;
        bool recorded;
    };
    // Each way of seeing the maze alone is paired with one that adds the solution. The .jpg case
    // asks for the solution under an ending that is none of the plan's formats: nothing is
    // written, so nothing was seen and the time still counts.
    const Case cases[] = {
        {"the preview of the maze alone", [this] { PreviewPages(0); }, true},
        {"the preview of its solution page", [this] { PreviewPages(1); }, false},
        {"the plan exported alone", [this] { Export(Exported::Plan, dir.filePath("alone.pdf")); }, true},
        {"the plan exported with its solution",
         [this] { Export(Exported::PlanAndSolution, dir.filePath("solved.svg")); }, false},
        {"the plan and its solution, not written",
         [this] { Export(Exported::PlanAndSolution, dir.filePath("solved.jpg")); }, true},
        {"the picture exported during play", [this] { Export(Exported::Picture, dir.filePath("picture.png")); }, true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionItem(*window, 0)->trigger();  // a maze of its own
        DrawToEnd();
        // Times pile up in one file over the cases, so a case is judged by the increase. Four of
        // the six are recorded, fewer than the ten kept for a size, so none is pushed out and the
        // increase stays exact.
        const std::size_t before = RecordsFile().Load().size();
        c.show();
        WalkOut(3);
        EXPECT_EQ(RecordsFile().Load().size(), before + (c.recorded ? 1 : 0));
    }
}

// The pause hides the maze, so neither Print nor Export is offered meanwhile; however play goes on, both are back.
TEST_F(CodesAndTimesTest, WhilePausedTheMazeIsNeitherPrintedNorExported) {
    struct Case {
        const char* name;
        std::function<void()> goOn;
    };
    // The lambdas run later, inside the loop, so the one for a walking key finds its direction in
    // the maze that is on screen by then.
    const Case cases[] = {
        {"Pause again", [this] { Type(Qt::Key_P); }},
        {"a walking key",
         [this] { Press(QtKeyOf(HexHeld(), testing::FollowSolution(View(), HexHeld()).directions[0])); }},
        {"Escape", [this] { Type(Qt::Key_Escape); }},
        {"Clear", [this] { ActionItem(*window, 2)->trigger(); }},
        {"Solve", [this] { ActionItem(*window, 1)->trigger(); }},
        {"New", [this] { ActionItem(*window, 0)->trigger(); }},
    };
    Open();
    // Fetched once and read again in all the cases: the same items must go off and come back on
    // with the pause.
    QAction* print = MenuItem(*window, "mnuPrint");
    QAction* exportItem = MenuItem(*window, "mnuExport");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionItem(*window, 2)->trigger();  // in play again after Solve
        DrawToEnd();
        Type(Qt::Key_P);
        ASSERT_TRUE(View().Play.Paused());
        EXPECT_FALSE(print->isEnabled());
        EXPECT_FALSE(exportItem->isEnabled());
        // Normally this watch does nothing. Should the preview open after all, it closes it, so
        // that the test fails instead of hanging.
        const testing::ModalWatch<QPrintPreviewDialog> preview([](QPrintPreviewDialog& dialog) { dialog.reject(); });
        // P with Ctrl must not be taken for the plain P either: that would end the pause, and the
        // plain P of the first case would then start another.
        Type(Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(preview.Acted()) << "Ctrl+P opened the preview";

        c.goOn();
        // An ASSERT, because the next case needs a game in play; in a game still paused its P
        // would end the pause instead of starting one.
        ASSERT_FALSE(View().Play.Paused());
        EXPECT_TRUE(print->isEnabled());
        EXPECT_TRUE(exportItem->isEnabled());
        DrawToEnd();
    }
}

TEST_F(CodesAndTimesTest, ADamagedRecordsFileIsSetAsideAndTheGameGoesOn) {
    {
        QFile damaged(DefaultRecordsPath());
        // Opening a file for writing does not make its folders, and on a fresh account the data
        // folder may be missing.
        QDir().mkpath(QFileInfo(damaged).absolutePath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // JSON that breaks off inside its array, as a write cut short would leave it. The block
        // then closes the file, so the text is on disk before the window opens.
        damaged.write("{\"bestTimes\": [");
    }
    OpenAndDraw();
    WalkOut(7);
    WithBestTimes([&](BestTimesDialog& dialog) {
        // One row, from the walk just made: the damaged file gave no times and did not keep the
        // new one from being recorded.
        ASSERT_EQ(testing::Child<QTableWidget>(dialog, "Table")->rowCount(), 1);
        EXPECT_EQ(testing::Child<QTableWidget>(dialog, "Table")->item(0, SecondsColumn)->text(), Seconds("7.0"));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text().contains("was damaged. It was kept as");
        })) << "the dialog says what became of the file";
        dialog.reject();
    });
    // The ending of the name varies, so the folder is searched by pattern; exactly one match means
    // the file was set aside once and not again at a later access.
    const QStringList aside =
        QFileInfo(DefaultRecordsPath()).dir().entryList({"best-times.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(DefaultRecordsPath()).dir().filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged text survives byte for byte under its new name.
    EXPECT_EQ(kept.readAll(), "{\"bestTimes\": [");
}

// The records file on a full disk, reached through a link from the user's data folder: the walk's time is not
// written, a message says so, the file keeps every byte, and the time held is written as the game ends.
TEST_F(CodesAndTimesTest, ATimeThatCannotBeWrittenGetsAMessageAndIsKeptForLater) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        SCOPED_TRACE(testing::NameOf(kind));
        testing::FullDisk disk(kind);
        const QString file = disk.Folder() + "/best-times.json";
        {
            RecordsFile earlier(file);
            // Eight times of another size give the file something to lose. The block ends the
            // object before the default path is turned into a link to this file.
            for (int i = 1; i <= 8; ++i) ASSERT_TRUE(earlier.Add({"H3x2-00000001", i * 1000, 1767225600000}));
        }
        // A link cannot be made over an existing file, and the round before this one left its own
        // link here.
        QFile::remove(DefaultRecordsPath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DefaultRecordsPath()).absolutePath()));
        ASSERT_TRUE(QFile::link(file, DefaultRecordsPath()));
        QFile earlierFile(file);
        ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
        // Read before the window opens, so the comparison covers all that the game does to the
        // file.
        const QByteArray before = earlierFile.readAll();
        OpenAndDraw();
        const MazeShape shape = ShapeOf(View().Built.Code());
        QString message;
        // Lives until the end of the round and copies the text out, because the message box is
        // gone by the time it is checked.
        const testing::ModalWatch<QMessageBox> box([&](QMessageBox& shown) {
            message = shown.text();
            shown.accept();
        });

        disk.Fill(testing::RoomLeft::ForALock);
        WalkOut(7);
        // Read while the disk is still full; once there is room again, the time held could be
        // written and the file would rightly differ.
        QFile afterFile(file);
        ASSERT_TRUE(afterFile.open(QIODevice::ReadOnly));
        const QByteArray after = afterFile.readAll();
        // There has to be room again before the window goes, or the time held could not be written
        // at the end either.
        disk.Empty();
        // The message need not be there when the walk ends, so the event loop runs for up to 500 x
        // 10 milliseconds, five seconds, and stops as soon as the box was handled.
        for (int i = 0; i < 500 && !box.Acted(); ++i) QTest::qWait(10);

        ASSERT_TRUE(box.Acted()) << "no message";
        EXPECT_NE(message.indexOf("could not be written"), -1) << message.toStdString();
        EXPECT_EQ(after, before) << "not a byte lost";
        // Destroying the window is the end of the game, at which the time held is written. The
        // check below reads it back from the file the link leads to, by the shape of the maze
        // walked.
        window.reset();
        EXPECT_EQ(BestTimesOf(RecordsFile(file).Load(), shape).size(), 1u);
    }
}

class CommaLocaleCodesAndTimes : public CodesAndTimesTest {
protected:
    void SetUp() override {
        // Without the wrapper a fatal failure in the helper would end the helper alone. With it
        // SetUp stops as well, and the test body is not run in a locale it was not written for.
        ASSERT_NO_FATAL_FAILURE(testing::ExpectCommaLocale());
        CodesAndTimesTest::SetUp();
    }
};

// The player reads the seconds and the date in the locale's form; the file keeps them as numbers.
TEST_F(CommaLocaleCodesAndTimes, BestTimesShowTheLocalesNumbersAndDates) {
    OpenAndDraw();
    WalkOut(12.5);
    WithBestTimes([&](BestTimesDialog& dialog) {
        QTableWidget& table = *testing::Child<QTableWidget>(dialog, "Table");
        ASSERT_EQ(table.rowCount(), 1);
        // The comma is written out here, since Seconds would follow whatever locale is in force
        // and agree with a wrong one.
        EXPECT_EQ(table.item(0, SecondsColumn)->text(), "12,5");
        // Day, month and year in two digits with dots between, then hours and minutes. The pattern
        // is tied to the start but not to the end, because the newest entry has a mark after its
        // date.
        EXPECT_TRUE(
            table.item(0, FinishedColumn)->text().contains(QRegularExpression(R"(^\d\d\.\d\d\.\d\d \d\d:\d\d)")))
            << table.item(0, FinishedColumn)->text().toStdString();
        dialog.reject();
    });
    QFile records(DefaultRecordsPath());
    ASSERT_TRUE(records.open(QIODevice::ReadOnly));
    const QByteArray text = records.readAll();
    // 12.5 seconds are kept as 12500 whole milliseconds, so no decimal sign gets into the file and
    // it reads the same under another locale.
    EXPECT_TRUE(text.contains("12500")) << text.toStdString();
    EXPECT_FALSE(text.contains("12,5")) << text.toStdString();
}

}  // namespace
}  // namespace vexmere
