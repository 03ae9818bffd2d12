// The parameters dialog: what OK, Defaults, Cancel, Escape and the close box do to the maze view, with OK's values
// applied as the main window applies them.
#include "params_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "fake_host.h"
#include "parameters.h"
#include "scroll_bar_arrows.h"
#include "window_parts.h"

namespace vexmere {
namespace {

// 12:34:56.5 after midnight; a new seed is its clock text, a blank and the seconds.
constexpr float ClockSeconds = 45296.5f;
// Changes together with ClockSeconds: 12 * 3600 + 34 * 60 + 56.5 = 45296.5. Seeds are compared as
// text, so the leading blank counts.
constexpr char ClockSeed[] = " 45296.5";

// Holds the view and the host that each test starts from afresh. A test sets the view's
// parameters, opens a dialog on them, works its controls and then applies the result through Ok()
// or Apply().
class ParamsDialogTest : public ::testing::Test {
protected:
    ParamsDialogTest() {
        // This seed differs from ClockSeed, and the play state is both solved and showing its
        // solution, so that a new maze started by an applied wall length shows up in Fields().
        view.Next.Seed = " 100.25";
        view.Play.Complete();
        view.Play.ShowSolution();
        // Fixes the time of day the host reports, so that the seed of a new maze can be predicted.
        host.timeOfDay = ClockSeconds;
    }

    // The bars take their positions from the parameters at opening, so a test must set view.Params
    // before it calls this.
    std::unique_ptr<ParamsDialog> Open() { return std::make_unique<ParamsDialog>(view.Params); }

    // What the main window does once the dialog has closed.
    void Apply(const ParamsDialog& dialog) {
        // Both sets of bar positions are passed on, those at opening and those chosen. The change
        // is judged between them, which lets a stored value that lies between two steps survive an
        // OK that did not move its bar.
        if (dialog.result() == QDialog::Accepted)
            ApplyWallBars(view, host.Host(), dialog.OpenedBars(), dialog.ChosenBars());
    }
    // click() also works on a dialog that has not been shown, so most tests skip show(). The
    // button sets the dialog's result before Apply() reads it.
    void Ok(ParamsDialog& dialog) {
        testing::Child<QPushButton>(dialog, "cmdOk")->click();
        Apply(dialog);
    }
    // The count runs on through the whole test. A test that applies more than once sets
    // host.repaintRequests back to 0 or expects the total.
    int Repaints() const { return host.repaintRequests; }

    // The fields the dialog may write, to compare a view before and after.
    static auto Fields(const MazeView& v) {
        // make_tuple copies the values, and the tuples compare with exact equality of the doubles.
        // A NaN among the parameters would make a view differ even from itself, so the test that
        // stores one checks its fields singly.
        return std::make_tuple(v.Params.MinWallLengthInInches, v.Params.RelativeWidthOfWall,
                               v.Params.RelativeHeightOfWall, v.Next.Resize, v.Play.UserHasSolved(),
                               v.Play.SolutionDisplayed(), v.Next.Seed);
    }

    // Asks for no repaint since the count was last zero, so it cannot follow a change that was
    // applied earlier in the same test.
    void ExpectUntouched(const MazeView& before) {
        EXPECT_EQ(Fields(view), Fields(before));
        EXPECT_EQ(Repaints(), 0);
    }

    MazeView view;
    testing::FakeHost host;
};

// Delivers the press directly and returns once it has been handled, whichever widget has the
// focus. The event may live on the stack because sendEvent does not take ownership of it.
void SendKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST_F(ParamsDialogTest, WindowAndBarsAsDesigned) {
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Parameters");
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->windowType(), Qt::Tool);  // a tool window stays out of the task bar
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // The designed size is in units of 1/1440 inch, scaled by the screen's dots per inch. At 96
    // dpi the width is 5775 * 96 / 1440 = 385 pixels and the height 1770 * 96 / 1440 = 118. The
    // tolerance of 1 leaves room for rounding at other resolutions.
    EXPECT_NEAR(dialog->width(), 5775.0 * dialog->logicalDpiX() / 1440, 1);
    EXPECT_NEAR(dialog->height(), 1770.0 * dialog->logicalDpiY() / 1440, 1);

    const char* captions[] = {"Absolute wall length:", "Relative thickness of walls:", "Relative height of Walls:"};
    for (int i = 0; i < 3; ++i) {
        // The labels are numbered from 1, the captions from 0: captions[0] belongs to Label1.
        EXPECT_EQ(testing::Child<QLabel>(*dialog, "Label" + QString::number((i) + 1))->text(), captions[i]);
        EXPECT_TRUE(testing::Child<QLabel>(*dialog, "Label" + QString::number((i) + 1))->alignment() & Qt::AlignRight);
    }

    // The limits are in hundredths, so 20 to 50 stands for 0.2 to 0.5 and 20 to 400 for 0.2 to
    // 4.0. large is the page step.
    struct Bar {
        QScrollBar* bar;
        int minimum, maximum, large;
    };
    for (const Bar& b : {Bar{testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength"), 20, 50, 5},
                         Bar{testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness"), 20, 50, 5},
                         Bar{testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight"), 20, 400, 38}}) {
        EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(b.bar->minimum(), b.minimum);
        EXPECT_EQ(b.bar->maximum(), b.maximum);
        EXPECT_EQ(b.bar->pageStep(), b.large);
        EXPECT_EQ(b.bar->singleStep(), 1);
    }

    EXPECT_EQ(testing::Child<QPushButton>(*dialog, "cmdOk")->text(), "OK");
    EXPECT_TRUE(testing::Child<QPushButton>(*dialog, "cmdOk")->isDefault());
    EXPECT_TRUE(testing::Child<QPushButton>(*dialog, "cmdOk")->font().bold());
    EXPECT_EQ(testing::Child<QPushButton>(*dialog, "cmdDefaults")->text(), "Defaults");
    EXPECT_EQ(testing::Child<QPushButton>(*dialog, "cmdCancel")->text(), "Cancel");
}

// Left, Home and PageUp go towards the left arrow's end, Right, End and PageDown towards the right arrow's.
TEST_F(ParamsDialogTest, EachKeyMovesABarAsItsArrowButtonsDo) {
    auto dialog = Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (const char* name : {"hsbAbsWallLength", "hsbRelWallThickness", "hsbRelWallHeight"}) {
        SCOPED_TRACE(name);
        testing::ExpectKeysMoveAsTheArrows(*testing::Child<QScrollBar>(*dialog, name), testing::HorizontalBarKeys());
    }
    // Laid out from right to left, the arrows change ends, and Left and Right follow them.
    dialog->setLayoutDirection(Qt::RightToLeft);
    // The child bars take over the direction set on the dialog, so one call mirrors all three.
    for (const char* name : {"hsbAbsWallLength", "hsbRelWallThickness", "hsbRelWallHeight"}) {
        SCOPED_TRACE(std::string(name) + " from right to left");
        testing::ExpectKeysMoveAsTheArrows(*testing::Child<QScrollBar>(*dialog, name), testing::LeftAndRightKeys);
    }
}

TEST_F(ParamsDialogTest, BarsOpenOnTheParametersInHundredths) {
    struct Case {
        double length, thickness, height;
        int lengthBar, thicknessBar, heightBar;
    };
    // The second and third rows put bars exactly on their limits. In the last row 0.334 gives 33.4
    // and so 33, and 0.336 gives 33.6 and so 34. 2.125 is exact in binary, so 212.5 is a true tie:
    // rounding half up would give 213 where 212 is expected.
    const Case cases[] = {
        {0.25, 0.25, 2.0, 25, 25, 200},
        {0.2, 0.5, 4.0, 20, 50, 400},
        {0.37, 0.41, 0.2, 37, 41, 20},
        // Between two steps the bar takes the nearer; a tie goes to the even step.
        {0.334, 0.336, 2.125, 33, 34, 212},
    };
    for (const Case& c : cases) {
        view.Params.MinWallLengthInInches = c.length;
        view.Params.RelativeWidthOfWall = c.thickness;
        view.Params.RelativeHeightOfWall = c.height;
        auto dialog = Open();
        EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength")->value(), c.lengthBar) << c.length;
        EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->value(), c.thicknessBar) << c.thickness;
        EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->value(), c.heightBar) << c.height;
    }
}

TEST_F(ParamsDialogTest, OkWithoutMovingABarChangesNothingAndDoesNotRedraw) {
    // Values off the hundredths grid show that nothing is written back, not even the value as shown.
    view.Params.MinWallLengthInInches = 0.2504;
    // The bars open at 25, 33 and 200. Writing those back would store 0.25, 0.33 and 2.0, each
    // different from the value set here.
    view.Params.RelativeWidthOfWall = 0.3333;
    view.Params.RelativeHeightOfWall = 1.999;
    const MazeView before = view;
    auto dialog = Open();
    Ok(*dialog);
    ExpectUntouched(before);
    // Apply() does nothing after a rejected dialog either, so this shows that the view stayed the
    // same although OK was accepted.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(ParamsDialogTest, ABarMovedAwayAndBackCountsAsUnchanged) {
    const MazeView before = view;
    auto dialog = Open();
    for (QScrollBar* bar : {testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength"),
                            testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness"),
                            testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")}) {
        const int opening = bar->value();
        // The way back only works if the page step is not cut short at the limit. A bar going from
        // 25 to 30 returns to 25, but one opening at 48 would stop at 50 and come back to 45,
        // which the second assertion would catch.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ASSERT_NE(bar->value(), opening);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        ASSERT_EQ(bar->value(), opening);
    }
    Ok(*dialog);
    ExpectUntouched(before);
}

// The pointer to member lets one loop check all three parameters, and newMaze marks the one whose
// change calls for a new maze instead of a mere redraw.
TEST_F(ParamsDialogTest, EachBarAppliesOnlyItsOwnParameter) {
    struct Case {
        const char* name;
        const char* bar;
        int value;
        double MazeParameters::*parameter;
        bool newMaze;
    };
    const Case cases[] = {
        {"wall length", "hsbAbsWallLength", 31, &MazeParameters::MinWallLengthInInches, true},
        {"thickness", "hsbRelWallThickness", 44, &MazeParameters::RelativeWidthOfWall, false},
        {"height", "hsbRelWallHeight", 333, &MazeParameters::RelativeHeightOfWall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new view and a zero repaint count, so that nothing applied by
        // the case before it carries over.
        view = MazeView{};
        view.Next.Seed = " 100.25";
        view.Play.Complete();
        view.Play.ShowSolution();
        host.repaintRequests = 0;
        MazeView expected = view;
        // The comparison is exact, so the applied value must be the very double that this division
        // gives, such as 31 / 100.0 for the wall length. Multiplying by 0.01 could land on a
        // neighbouring double.
        expected.Params.*c.parameter = c.value / 100.0;
        if (c.newMaze) {
            expected.Next.Resize = true;
            expected.Play.ResetState();
            expected.Next.Seed = ClockSeed;
        }
        auto dialog = Open();
        testing::Child<QScrollBar>(*dialog, c.bar)->setValue(c.value);
        Ok(*dialog);
        EXPECT_EQ(Fields(view), Fields(expected));
        // One repaint is expected in each case, also when the wall length brings a new maze.
        EXPECT_EQ(Repaints(), 1);
    }
}

TEST_F(ParamsDialogTest, DefaultsThenOkAppliesOnlyTheBarsThatDiffer) {
    // Only the thickness differs from its default: the same maze is redrawn with thinner walls.
    view.Params.MinWallLengthInInches = 0.2502;  // shows as 25, the default: must keep its exact value
    view.Params.RelativeWidthOfWall = 0.4;
    // 2.003 gives 200.3, so the bar opens at 200, which is its default as well. Defaults does not
    // move it, and the exact 2.003 must remain.
    view.Params.RelativeHeightOfWall = 2.003;
    MazeView expected = view;
    expected.Params.RelativeWidthOfWall = 0.25;
    const MazeView opened = view;
    auto dialog = Open();
    testing::Child<QPushButton>(*dialog, "cmdDefaults")->click();
    EXPECT_EQ(Fields(view), Fields(opened));  // nothing is applied before OK
    EXPECT_EQ(Repaints(), 0);
    Ok(*dialog);
    EXPECT_EQ(Fields(view), Fields(expected));
    EXPECT_EQ(Repaints(), 1);

    // Only the wall length differs: a new maze with a new seed, the other two kept exactly.
    view.Params.MinWallLengthInInches = 0.42;
    view.Params.RelativeWidthOfWall = 0.2504;
    view.Next.Seed = " 100.25";
    // Cleared so that a true value after OK can only come from this second round.
    view.Next.Resize = false;
    view.Play.Complete();
    host.repaintRequests = 0;
    expected = view;
    expected.Params.MinWallLengthInInches = 0.25;
    expected.Next.Resize = true;
    expected.Play.ResetState();
    expected.Next.Seed = ClockSeed;
    // The bars open at 42, 25 and 200, the last still from the 2.003 of the first round. Defaults
    // therefore moves the length bar alone.
    dialog = Open();
    testing::Child<QPushButton>(*dialog, "cmdDefaults")->click();
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength")->value(), 25);
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->value(), 25);
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->value(), 200);
    Ok(*dialog);
    EXPECT_EQ(Fields(view), Fields(expected));
    EXPECT_EQ(Repaints(), 1);
}

TEST_F(ParamsDialogTest, CancelEscapeAndTheCloseBoxApplyNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*close)(ParamsDialog&);
    };
    const Case cases[] = {
        {"Cancel", [](ParamsDialog& d) { testing::Child<QPushButton>(d, "cmdCancel")->click(); }},
        {"Escape", [](ParamsDialog& d) { SendKey(&d, Qt::Key_Escape); }},
        {"close box", [](ParamsDialog& d) { d.close(); }},
    };
    // One copy serves all three cases: none may change the view, and the repaint count must stay 0
    // across them all.
    const MazeView before = view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open();
        // Shown first, because otherwise the later check that the dialog is no longer visible
        // would hold without any closing.
        dialog->show();
        testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength")->setValue(40);
        testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->setValue(40);
        testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->setValue(40);
        c.close(*dialog);
        Apply(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        // Rejected is also the result of a dialog that has not been closed yet, so the visibility
        // check before this is what proves the closing.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        ExpectUntouched(before);
    }
}

TEST_F(ParamsDialogTest, EnterPressesOk) {
    auto dialog = Open();
    dialog->show();
    testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->setValue(150);
    // With the focus on a bar, no other push button can take over as the default, so Return falls
    // to OK.
    testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->setFocus();
    SendKey(dialog.get(), Qt::Key_Return);
    Apply(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(view.Params.RelativeHeightOfWall, 1.5);
    EXPECT_EQ(Repaints(), 1);
}

TEST_F(ParamsDialogTest, ConfirmedValuesComeBackWhenReopened) {
    auto dialog = Open();
    testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength")->setValue(30);
    testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->setValue(21);
    testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->setValue(399);
    Ok(*dialog);
    // The stored doubles must lead back to the same bar steps on reopening. A product such as 3.99
    // * 100 may fall just beside 399, so the conversion has to round to the nearest step rather
    // than cut off.
    EXPECT_EQ(view.Params.MinWallLengthInInches, 0.3);
    EXPECT_EQ(view.Params.RelativeWidthOfWall, 0.21);
    EXPECT_EQ(view.Params.RelativeHeightOfWall, 3.99);

    auto reopened = Open();
    EXPECT_EQ(testing::Child<QScrollBar>(*reopened, "hsbAbsWallLength")->value(), 30);
    EXPECT_EQ(testing::Child<QScrollBar>(*reopened, "hsbRelWallThickness")->value(), 21);
    EXPECT_EQ(testing::Child<QScrollBar>(*reopened, "hsbRelWallHeight")->value(), 399);
    // Reopened and confirmed unchanged: no second redraw.
    Ok(*reopened);
    // The single repaint comes from the first OK.
    EXPECT_EQ(Repaints(), 1);
}

TEST_F(ParamsDialogTest, StoredValueOutsideItsBarIsClampedAndKeptUnlessThatBarMoves) {
    view.Params.MinWallLengthInInches = 0.05;
    view.Params.RelativeWidthOfWall = 7.5;
    view.Params.RelativeHeightOfWall = std::numeric_limits<double>::quiet_NaN();
    auto dialog = Open();
    // 0.05 would be step 5 and 7.5 step 750, so these bars stop at their limits 20 and 50. NaN has
    // no step and shows as the minimum.
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbAbsWallLength")->value(), 20);
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->value(), 50);
    EXPECT_EQ(testing::Child<QScrollBar>(*dialog, "hsbRelWallHeight")->value(), 20);
    Ok(*dialog);
    EXPECT_EQ(view.Params.MinWallLengthInInches, 0.05);
    EXPECT_EQ(view.Params.RelativeWidthOfWall, 7.5);
    // NaN is unequal to itself, so EXPECT_EQ could not confirm that it was kept.
    EXPECT_TRUE(std::isnan(view.Params.RelativeHeightOfWall));
    // The length bar's 20 does not match the stored 0.05, yet this is no change: what counts is
    // the distance from the opening position.
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_EQ(Repaints(), 0);

    // Moving the thickness bar applies the thickness alone.
    dialog = Open();
    testing::Child<QScrollBar>(*dialog, "hsbRelWallThickness")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Ok(*dialog);
    // The step starts from the clamped position, not from the stored 7.5: 50 - 1 = 49, applied as
    // 0.49.
    EXPECT_EQ(view.Params.RelativeWidthOfWall, 0.49);
    EXPECT_EQ(view.Params.MinWallLengthInInches, 0.05);
    EXPECT_TRUE(std::isnan(view.Params.RelativeHeightOfWall));
    EXPECT_FALSE(view.Next.Resize);
    EXPECT_EQ(Repaints(), 1);
}

}  // namespace
}  // namespace vexmere
