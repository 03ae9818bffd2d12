// The Track Colours dialog: a named set, or a colour of one's own, for each of the three track colours. Its controls
// are named Presets, Sample0 to Sample2 and ChooseButton0 to ChooseButton2 (in the order of TrackPart), OkButton
// and CancelButton.
#pragma once

#include <QDialog>
#include <array>

#include "maze_view.h"
#include "track_colours.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace vexmere {

// The colours in the order the dialog lists them.
enum TrackPart { ForwardTrack = 0, BackedOutTrack, SolutionPath, TrackPartCount };

class TrackColoursDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the view's colours, each shown as a line across the greys the maze is drawn in. OK accepts the
    // dialog; the caller applies what it confirms.
    explicit TrackColoursDialog(const MazeView& view, QWidget* parent = nullptr);

    // The colours as the dialog shows them.
    const TrackColours& Colours() const { return colours_; }

private:
    void CreateControls();
    void ChoosePreset(int index);
    void PickColour(TrackPart part);
    void ShowColours();
    QPixmap SampleOf(Rgb colour) const;

    TrackColours colours_;
    std::array<Rgb, 4> greys_{};  // behind each sample, darkest first
    QComboBox* presets_ = nullptr;
    std::array<QPushButton*, TrackPartCount> chooseButtons_{};
    std::array<QLabel*, TrackPartCount> samples_{};
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vexmere
