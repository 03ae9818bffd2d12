// frmParms: three scroll bars in hundredths for the wall length, thickness and height.
#include "params_dialog.h"

#include <QEvent>
#include <QFocusFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>

#include "horizontal_scroll_bar.h"
#include "twips.h"

namespace vexmere {
namespace {

struct BarRange {
    int minimum, maximum, largeChange, defaultValue;
};

constexpr BarRange WallLengthRange{20, 50, 5, 25};
constexpr BarRange WallThicknessRange{20, 50, 5, 25};
constexpr BarRange WallHeightRange{20, 400, 38, 200};

constexpr double DialogWidthTwips = 5775;
constexpr double DialogHeightTwips = 1770;

QScrollBar* MakeBar(const char* name, const BarRange& range, QWidget* parent) {
    auto* bar = new HorizontalScrollBar(parent);
    bar->setObjectName(name);
    bar->setRange(range.minimum, range.maximum);
    bar->setPageStep(range.largeChange);
    bar->setSingleStep(1);
    bar->setValue(range.defaultValue);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The bar position of a parameter: hundredths rounded to nearest (ties to even), held inside the
// bar's range, since a value from an edited store may lie outside it or be no number at all.
int BarValue(double parameter, const BarRange& range) {
    const double hundredths = std::nearbyint(parameter * 100);
    if (!(hundredths >= range.minimum)) return range.minimum;
    if (hundredths > range.maximum) return range.maximum;
    return static_cast<int>(hundredths);
}

}  // namespace

ParamsDialog::ParamsDialog(const MazeParameters& params, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmParms");
    setWindowTitle(tr("Parameters"));
    CreateControls();
    // The design size, or more where a translation's captions need it.
    setFixedSize(PixelSize(*this, DialogWidthTwips, DialogHeightTwips).expandedTo(minimumSizeHint()));
    Form_Load(params);
}

void ParamsDialog::CreateControls() {
    const QString captions[] = {tr("Absolute wall length:"), tr("Relative thickness of walls:"),
                                tr("Relative height of Walls:")};
    hsbAbsWallLength_ = MakeBar("hsbAbsWallLength", WallLengthRange, this);
    hsbRelWallThickness_ = MakeBar("hsbRelWallThickness", WallThicknessRange, this);
    hsbRelWallHeight_ = MakeBar("hsbRelWallHeight", WallHeightRange, this);
    QScrollBar* bars[] = {hsbAbsWallLength_, hsbRelWallThickness_, hsbRelWallHeight_};

    cmdOk_ = new QPushButton(tr("OK"), this);
    cmdOk_->setObjectName("cmdOk");
    QFont bold = cmdOk_->font();
    bold.setBold(true);
    cmdOk_->setFont(bold);
    cmdOk_->setDefault(true);
    cmdDefaults_ = new QPushButton(tr("Defaults"), this);
    cmdDefaults_->setObjectName("cmdDefaults");
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");
    QPushButton* buttons[] = {cmdOk_, cmdDefaults_, cmdCancel_};

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(captions[row], this);
        label->setObjectName("Label" + QString::number(row + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Names the bar to assistive technology.
        label->setBuddy(bars[row]);
        grid->addWidget(label, row, 0);
        grid->addWidget(bars[row], row, 1);
        grid->addWidget(buttons[row], row, 2);
    }
    grid->setColumnStretch(1, 1);

    focusRing_ = new QFocusFrame(this);
    for (QScrollBar* bar : bars) {
        bar->installEventFilter(this);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { ShowBarValue(bar); });
    }

    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDefaults_, &QPushButton::clicked, this, &ParamsDialog::cmdDefaults_Click);
    // Cancel, Escape and the close box all reject: nothing is applied.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ParamsDialog::Form_Load(const MazeParameters& params) {
    hsbAbsWallLength_->setValue(BarValue(params.MinWallLengthInInches, WallLengthRange));
    InitialWallLength = hsbAbsWallLength_->value();
    hsbRelWallThickness_->setValue(BarValue(params.RelativeWidthOfWall, WallThicknessRange));
    InitialWallThickness = hsbRelWallThickness_->value();
    hsbRelWallHeight_->setValue(BarValue(params.RelativeHeightOfWall, WallHeightRange));
    InitialWallHeight = hsbRelWallHeight_->value();
    for (QScrollBar* bar : {hsbAbsWallLength_, hsbRelWallThickness_, hsbRelWallHeight_}) ShowBarValue(bar);
}

// The bars show no numbers of their own: the value is in the bar's tool tip, which Qt gives assistive technology as
// the bar's description, and shows as a tool tip beside the bar while the bar is moved by the keyboard or the mouse.
void ParamsDialog::ShowBarValue(QScrollBar* bar) {
    const QString number = QLocale().toString(bar->value() / 100.0, 'f', 2);
    const QString value = bar == hsbAbsWallLength_      ? tr("%1 inch").arg(number)
                          : bar == hsbRelWallThickness_ ? tr("%1 of a wall length").arg(number)
                                                        : tr("%1 wall lengths").arg(number);
    bar->setToolTip(value);
    if (bar->hasFocus() || bar->isSliderDown())
        QToolTip::showText(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height())), value, bar);
}

bool ParamsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) focusRing_->setWidget(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::FocusOut && focusRing_->widget() == watched) focusRing_->setWidget(nullptr);
    return QDialog::eventFilter(watched, event);
}

WallBars ParamsDialog::ChosenBars() const {
    return {hsbAbsWallLength_->value(), hsbRelWallThickness_->value(), hsbRelWallHeight_->value()};
}

void ParamsDialog::cmdDefaults_Click() {
    hsbAbsWallLength_->setValue(WallLengthRange.defaultValue);
    hsbRelWallThickness_->setValue(WallThicknessRange.defaultValue);
    hsbRelWallHeight_->setValue(WallHeightRange.defaultValue);
}

}  // namespace vexmere
