// The Track Colours dialog: a preset list, and for each track colour a sample and a colour picker.
#include "track_colours_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "game_texts.h"

namespace vexmere {
namespace {

// Lets the user edit a working copy of the track colours, either all at once from a preset or one
// by one with a colour picker. Both ways change colours_ and then call ShowColours, which redraws
// the samples and works out which preset, if any, the colours now equal. The table of parts ties
// each row's texts to the colour it edits, so one loop can serve them all. The constructor copies
// the maze's greys and builds the controls before the first ShowColours, which needs both.
struct PartLook {
    const char* caption;
    const char* sampleName;
    const char* pickerTitle;
    Rgb TrackColours::*colour;
};

// Indexed by the number of a TrackPart, so the rows must stay in the order of that enumeration.
// The texts are only marked for translation here; tr looks them up when the controls and pickers
// are made.
constexpr std::array<PartLook, TrackPartCount> Parts{{
    {QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "&Forward track:"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Forward track sample"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Forward Track Colour"), &TrackColours::Advance},
    {QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "&Backed-out track:"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Backed-out track sample"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Backed-out Track Colour"), &TrackColours::Backout},
    {QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "S&olution:"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Solution sample"),
     QT_TRANSLATE_NOOP("vexmere::TrackColoursDialog", "Solution Colour"), &TrackColours::Solution},
}};

// The darkest face, the floor, a light face and the tops: the greys a track line crosses.
constexpr int SampleShades[] = {3, 6, 9, 12};
constexpr int SampleWidth = 96, SampleHeight = 24, SampleLineWidth = 4;

QColor ToQColor(Rgb colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

// QColor gives channels from 0 to 255, so the casts lose nothing. Alpha is dropped.
Rgb FromQColor(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// Red sits in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is
// ignored.
Rgb FromDirectColour(std::uint32_t colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace

TrackColoursDialog::TrackColoursDialog(const MazeView& view, QWidget* parent)
    : QDialog(parent), colours_(TrackColoursOf(view.Params)) {
    setObjectName("TrackColoursDialog");
    setWindowTitle(tr("Track Colours"));
    // greys_ sets the number of rounds and must not be longer than SampleShades.
    for (std::size_t i = 0; i < greys_.size(); ++i)
        greys_[i] = FromDirectColour(view.Shades.ShadeColors[static_cast<std::size_t>(SampleShades[i])]);
    CreateControls();
    ShowColours();
}

void TrackColoursDialog::CreateControls() {
    auto* grid = new QGridLayout(this);
    presets_ = new QComboBox(this);
    presets_->setObjectName("Presets");
    // Items go in with the order of TrackColourPresets, so an item's index is also the preset's
    // index. ChoosePreset and ShowColours both depend on this.
    for (const TrackColourPreset& preset : TrackColourPresets) presets_->addItem(NameOf(preset.Name));
    // Shown while the colours are no preset's.
    presets_->setPlaceholderText(tr("Custom"));
    auto* presetLabel = new QLabel(tr("&Preset:"), this);
    presetLabel->setBuddy(presets_);
    grid->addWidget(presetLabel, 0, 0);
    grid->addWidget(presets_, 0, 1, 1, 2);
    // Connected only after the list is filled. Adding the first item can select it, and
    // ChoosePreset would then replace the maze's colours with the first preset and reach for
    // samples that do not exist yet.
    connect(presets_, &QComboBox::currentIndexChanged, this, &TrackColoursDialog::ChoosePreset);

    for (int part = 0; part < TrackPartCount; ++part) {
        auto* caption = new QLabel(tr(Parts[part].caption), this);
        samples_[part] = new QLabel(this);
        samples_[part]->setObjectName("Sample" + QString::number(part));
        samples_[part]->setAccessibleName(tr(Parts[part].sampleName));
        chooseButtons_[part] = new QPushButton(tr("Choose…"), this);
        chooseButtons_[part]->setObjectName("ChooseButton" + QString::number(part));
        // The buttons all read the same, so the mnemonic in the caption is what gives each its own
        // shortcut key.
        caption->setBuddy(chooseButtons_[part]);
        grid->addWidget(caption, part + 1, 0);
        grid->addWidget(samples_[part], part + 1, 1);
        grid->addWidget(chooseButtons_[part], part + 1, 2);
        // part is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(chooseButtons_[part], &QPushButton::clicked, this,
                [this, part] { PickColour(static_cast<TrackPart>(part)); });
    }

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName("OkButton");
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    grid->addWidget(buttons_, TrackPartCount + 1, 0, 1, 3);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TrackColoursDialog::ChoosePreset(int index) {
    // An index of -1 means that no preset is selected. The colours then stay as they are, and the
    // cast below never sees a negative number.
    if (index < 0) return;
    colours_ = TrackColourPresets[static_cast<std::size_t>(index)].Colours;
    ShowColours();
}

void TrackColoursDialog::PickColour(TrackPart part) {
    // A reference into colours_, so the assignment after the dialog changes that one colour in
    // place. Cancelling returns before it and leaves everything as it was.
    Rgb& colour = colours_.*Parts[part].colour;
    QColorDialog picker(ToQColor(colour), this);
    picker.setWindowTitle(tr(Parts[part].pickerTitle));
    if (picker.exec() != QDialog::Accepted) return;
    colour = FromQColor(picker.selectedColor());
    // A picked colour may take the set away from its preset or complete another one, so the list
    // has to be matched again.
    ShowColours();
}

// The samples, and the preset the colours are, if any.
void TrackColoursDialog::ShowColours() {
    for (int part = 0; part < TrackPartCount; ++part) {
        const Rgb colour = colours_.*Parts[part].colour;
        samples_[part]->setPixmap(SampleOf(colour));
        // The tool tip gives the colour as hexadecimal digits, for example #DC0000 for red 220
        // with no green or blue.
        samples_[part]->setToolTip(ToQColor(colour).name(QColor::HexRgb).toUpper());
    }
    // Stays -1 when no preset equals all the colours, which makes the list show its placeholder.
    // If two presets were equal, the later one would be selected.
    int matching = -1;
    for (std::size_t i = 0; i < TrackColourPresets.size(); ++i)
        if (TrackColourPresets[i].Colours == colours_) matching = static_cast<int>(i);
    // Keeps this selection from reaching ChoosePreset, which would assign the same colours again
    // and call back into ShowColours. Only a change made in the list itself should do that.
    const QSignalBlocker blocker(presets_);
    presets_->setCurrentIndex(matching);
}

// A line of the colour across bands of the maze's greys, at the screen's resolution.
QPixmap TrackColoursDialog::SampleOf(Rgb colour) const {
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 the pixmap has 192 x 48 pixels. Once the ratio is set, the painter still
    // works in 96 x 24 units, so it must be set before painting starts.
    QPixmap sample(QSize(SampleWidth, SampleHeight) * ratio);
    sample.setDevicePixelRatio(ratio);
    QPainter painter(&sample);
    // Four greys give bands 24 wide. The number of greys should divide SampleWidth evenly, because
    // a remainder would leave a strip of the new pixmap unpainted at the right, apart from the
    // line.
    const int band = SampleWidth / static_cast<int>(greys_.size());
    for (std::size_t i = 0; i < greys_.size(); ++i)
        painter.fillRect(static_cast<int>(i) * band, 0, band, SampleHeight, ToQColor(greys_[i]));
    // Painted last to lie over the bands, from y = 10 to 14, with 10 units of grey above and
    // below.
    painter.fillRect(0, (SampleHeight - SampleLineWidth) / 2, SampleWidth, SampleLineWidth, ToQColor(colour));
    return sample;
}

}  // namespace vexmere
