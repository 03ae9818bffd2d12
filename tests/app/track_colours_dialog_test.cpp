// The Track Colours dialog: the colours it opens on, its presets, its colour pickers, its samples and its buttons.
#include "track_colours_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fake_host.h"
#include "game_texts.h"
#include "modal_watch.h"
#include "window_parts.h"
#include "shades.h"

namespace vexmere {
namespace {

// Nine different channel values, so that a mix-up of two channels or two parts shows. The set must
// equal no preset, because tests expect the preset list to have nothing selected for it.
constexpr TrackColours Custom{{1, 2, 3}, {40, 50, 60}, {200, 100, 7}};
constexpr TrackPart AllParts[] = {ForwardTrack, BackedOutTrack, SolutionPath};

// The part's value is the index into the table of members, so the table must keep the order of the
// enumerators. The result refers into the caller's colours, which lets a test change one part by
// assigning to it.
Rgb& PartOf(TrackColours& colours, TrackPart part) {
    Rgb TrackColours::*const fields[] = {&TrackColours::Advance, &TrackColours::Backout, &TrackColours::Solution};
    return colours.*fields[part];
}

QColor ToQColor(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

// Each test gets a fresh view with its shades built. Open writes the colours into that view and
// makes a dialog from it, Pick drives a colour picker from there, and ExpectShown compares what
// the dialog reports with what it displays.
class TrackColoursDialogTest : public ::testing::Test {
protected:
    // The shade table is made in two steps, begin before finish, and has to be ready before a
    // dialog is made from the view. The canvas serves only this and goes away with the
    // constructor.
    TrackColoursDialogTest() {
        testing::RecordingCanvas canvas(380, 232, 32, -1);
        BeginShadeTable(view.Shades, canvas);
        FinishShadeTable(view.Shades, view.Params, canvas);
    }

    // The view keeps the colours as nine separate numbers, which must be set before the dialog is
    // constructed. The caller owns the dialog. It is shown without a modal loop, so the test goes
    // on at once.
    std::unique_ptr<TrackColoursDialog> Open(const TrackColours& colours) {
        view.Params.AdvanceRed = colours.Advance.Red, view.Params.AdvanceGreen = colours.Advance.Green;
        view.Params.AdvanceBlue = colours.Advance.Blue;
        view.Params.BackoutRed = colours.Backout.Red, view.Params.BackoutGreen = colours.Backout.Green;
        view.Params.BackoutBlue = colours.Backout.Blue;
        view.Params.SolutionRed = colours.Solution.Red, view.Params.SolutionGreen = colours.Solution.Green;
        view.Params.SolutionBlue = colours.Solution.Blue;
        auto dialog = std::make_unique<TrackColoursDialog>(view);
        dialog->show();
        return dialog;
    }

    // What the sample shows: the colour across its middle, and the grey at its left edge.
    static QColor SampleMiddle(const TrackColoursDialog& dialog, TrackPart part) {
        const QImage image = testing::Child<QLabel>(dialog, "Sample" + QString::number(part))->pixmap().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
    static QColor SampleCorner(const TrackColoursDialog& dialog, TrackPart part) {
        return testing::Child<QLabel>(dialog, "Sample" + QString::number(part))->pixmap().toImage().pixelColor(0, 0);
    }

    // The colours come by value because PartOf needs an object it may refer into for writing.
    void ExpectShown(const TrackColoursDialog& dialog, TrackColours colours) {
        EXPECT_EQ(dialog.Colours(), colours);
        for (TrackPart part : AllParts) {
            EXPECT_EQ(SampleMiddle(dialog, part), ToQColor(PartOf(colours, part))) << "sample " << part;
            // The tooltip is the colour's code in capitals: {200, 100, 7} is "#C86407".
            EXPECT_EQ(testing::Child<QLabel>(dialog, "Sample" + QString::number(part))->toolTip(),
                      ToQColor(PartOf(colours, part)).name().toUpper());
        }
    }

    // Clicks the Choose button of a part and lets act work in the colour picker it opens.
    void Pick(TrackColoursDialog& dialog, TrackPart part, const std::function<void(QColorDialog&)>& act) {
        // The watch has to stand before the click, since the picker opens and is dealt with during
        // click(). The actions passed in end with accept or reject, which closes the picker.
        const testing::ModalWatch<QColorDialog> watch(act);
        testing::Child<QPushButton>(dialog, "ChooseButton" + QString::number(part))->click();
        ASSERT_TRUE(watch.Acted()) << "no colour picker for part " << part;
    }

    MazeView view;
};

TEST_F(TrackColoursDialogTest, OpensOnTheViewsColoursAndNamesTheirPreset) {
    auto dialog = Open(TrackColourPresets[0].Colours);
    EXPECT_EQ(dialog->windowTitle(), "Track Colours");
    // The counts must agree before the loop uses the list's positions as indexes into the presets.
    ASSERT_EQ(testing::Child<QComboBox>(*dialog, "Presets")->count(), static_cast<int>(TrackColourPresets.size()));
    for (int i = 0; i < testing::Child<QComboBox>(*dialog, "Presets")->count(); ++i)
        EXPECT_EQ(testing::Child<QComboBox>(*dialog, "Presets")->itemText(i),
                  NameOf(TrackColourPresets[static_cast<std::size_t>(i)].Name));
    EXPECT_EQ(testing::Child<QComboBox>(*dialog, "Presets")->currentIndex(), 0);
    ExpectShown(*dialog, TrackColourPresets[0].Colours);
    // The line crosses the maze's greys, the darkest face's first.
    const std::uint32_t darkest = view.Shades.ShadeColors[3];
    // A shade is packed with red in the lowest byte, then green, then blue: 0x302010 is red 0x10,
    // green 0x20, blue 0x30. Blue is shifted without a mask, so the byte above it has to be zero.
    for (TrackPart part : AllParts)
        EXPECT_EQ(SampleCorner(*dialog, part), QColor(darkest & 0xFF, (darkest >> 8) & 0xFF, darkest >> 16)) << part;

    // With no entry selected, index -1, the combo box shows its placeholder text instead of a
    // preset's name.
    auto custom = Open(Custom);
    EXPECT_EQ(testing::Child<QComboBox>(*custom, "Presets")->currentIndex(), -1);
    EXPECT_EQ(testing::Child<QComboBox>(*custom, "Presets")->placeholderText(), "Custom");
    ExpectShown(*custom, Custom);
}

TEST_F(TrackColoursDialogTest, APresetSetsAllThreeColours) {
    auto dialog = Open(Custom);
    // Each step moves to another index than the one before, starting from -1, because Qt signals
    // no change when the current index is set again.
    for (int i : {1, 2, 0, 2}) {
        SCOPED_TRACE(i);
        testing::Child<QComboBox>(*dialog, "Presets")->setCurrentIndex(i);
        ExpectShown(*dialog, TrackColourPresets[static_cast<std::size_t>(i)].Colours);
    }
}

TEST_F(TrackColoursDialogTest, ThePickerOpensOnItsColourAndChangesOnlyThat) {
    for (TrackPart part : AllParts) {
        SCOPED_TRACE(part);
        // A new dialog for each part, so that one part's change cannot hide another's.
        auto dialog = Open(TrackColourPresets[1].Colours);
        TrackColours expected = TrackColourPresets[1].Colours;
        const QColor picked(12, 34, 56);
        // The action runs inside Pick, before expected is updated below, so the picker is compared
        // with the colour the part had until then.
        Pick(*dialog, part, [&](QColorDialog& picker) {
            EXPECT_EQ(picker.currentColor(), ToQColor(PartOf(expected, part)));
            EXPECT_FALSE(picker.windowTitle().isEmpty());
            picker.setCurrentColor(picked);
            picker.accept();
        });
        // Only the picked part changes in what is expected, so ExpectShown also catches a picker
        // that alters the other two.
        PartOf(expected, part) = {12, 34, 56};
        ExpectShown(*dialog, expected);
        EXPECT_EQ(testing::Child<QComboBox>(*dialog, "Presets")->currentIndex(), -1) << "no preset has these colours";

        // Picking the preset's colour again makes the set that preset once more.
        TrackColours preset = TrackColourPresets[1].Colours;
        const QColor original = ToQColor(PartOf(preset, part));
        Pick(*dialog, part, [&](QColorDialog& picker) {
            picker.setCurrentColor(original);
            picker.accept();
        });
        EXPECT_EQ(testing::Child<QComboBox>(*dialog, "Presets")->currentIndex(), 1);
        ExpectShown(*dialog, TrackColourPresets[1].Colours);
    }
}

TEST_F(TrackColoursDialogTest, ACancelledPickerKeepsTheColour) {
    auto dialog = Open(Custom);
    Pick(*dialog, SolutionPath, [](QColorDialog& picker) {
        // The colour is changed before the picker is rejected, so a dialog that took the picker's
        // current colour regardless would fail.
        picker.setCurrentColor(Qt::cyan);
        picker.reject();
    });
    ExpectShown(*dialog, Custom);
}

TEST_F(TrackColoursDialogTest, OkAcceptsWhileCancelAndEscapeReject) {
    auto ok = Open(Custom);
    // A change made before OK shows that the chosen colours can still be read once the dialog has
    // closed.
    testing::Child<QComboBox>(*ok, "Presets")->setCurrentIndex(2);
    testing::Child<QPushButton>(*ok, "OkButton")->click();
    EXPECT_EQ(ok->result(), QDialog::Accepted);
    EXPECT_EQ(ok->Colours(), TrackColourPresets[2].Colours);

    auto cancel = Open(Custom);
    testing::Child<QPushButton>(*cancel, "CancelButton")->click();
    EXPECT_EQ(cancel->result(), QDialog::Rejected);

    auto escape = Open(Custom);
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(escape.get(), &press);
    EXPECT_EQ(escape->result(), QDialog::Rejected);
    // Rejected is also the result a dialog starts with, so it is the visibility that shows the key
    // closed it.
    EXPECT_FALSE(escape->isVisible());
}

}  // namespace
}  // namespace vexmere
