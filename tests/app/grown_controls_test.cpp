// Controls at fixed places growing to fit longer texts, and what stands around them giving way.
#include "grown_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace vexmere {
namespace {

// The area becomes the label's parent and so deletes it. The tests keep plain pointers, which stay
// good as long as the area on their stack does.
QLabel* Label(QWidget& area, const QString& text, const QRect& place, bool wrapped = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(text, &area);
    label->setWordWrap(wrapped);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QPushButton* Button(QWidget& area, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, &area);
    button->setGeometry(place);
    return button;
}

// A text of the given number of lines at the label's width.
QString Lines(const QLabel& label, int lines) {
    // Adds one word at a time and measures the text wrapped at the label's present width, so the
    // label must have its geometry before this is called. The loop stops at the first word that
    // brings the height up to the wanted number of line spacings. The result therefore depends on
    // the font in use, and the tests derive their expected sizes from the label rather than from
    // fixed pixels.
    QString text;
    while (label.fontMetrics().boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, text).height() <
           lines * label.fontMetrics().lineSpacing())
        text += "word ";
    return text;
}

// The return value counts pixels of added height, so a form whose texts fit gives 0, and neither a
// control nor the area may shift by a pixel.
TEST(GrownControls, TextsThatFitLeaveEveryControlWhereItIs) {
    QWidget area;
    area.resize(400, 300);
    QLabel* line = Label(area, "Short", {10, 10, 200, 20});
    QLabel* wrapped = Label(area, "A short text", {10, 40, 300, 60}, true);
    QPushButton* button = Button(area, "OK", {300, 200, 90, 26});
    EXPECT_EQ(GrowToFitTexts(area), 0);
    EXPECT_EQ(line->geometry(), QRect(10, 10, 200, 20));
    EXPECT_EQ(wrapped->geometry(), QRect(10, 40, 300, 60));
    EXPECT_EQ(button->geometry(), QRect(300, 200, 90, 26));
    EXPECT_EQ(area.size(), QSize(400, 300));
}

TEST(GrownControls, ATallerTextMovesWhatStandsWhollyBelowItByTheMostThatPushesIt) {
    QWidget area;
    area.resize(400, 300);
    QLabel* left = Label(area, {}, {10, 10, 150, 20}, true);
    QLabel* right = Label(area, {}, {200, 10, 150, 20}, true);
    left->setText(Lines(*left, 3));
    right->setText(Lines(*right, 2));
    // This widget spans y 15 to 44 while the labels end at y 30. It starts above their lower edge,
    // so it does not stand wholly below either of them.
    QWidget* beside = new QWidget(&area);
    beside->setGeometry(360, 15, 30, 30);
    QWidget* below = new QWidget(&area);
    below->setGeometry(10, 40, 100, 20);
    // The labels were placed 20 pixels high, so what each must grow by is its wrapped height at
    // 150 pixels less 20. The assertion after it makes the left label's push the larger one.
    // Without that the test could not tell which of the two pushes was used.
    const int leftGrowth = left->heightForWidth(150) - 20;
    ASSERT_GT(leftGrowth, right->heightForWidth(150) - 20);

    EXPECT_EQ(GrowToFitTexts(area), leftGrowth);
    EXPECT_EQ(left->height(), left->heightForWidth(150));
    EXPECT_EQ(right->height(), right->heightForWidth(150));
    EXPECT_EQ(beside->geometry(), QRect(360, 15, 30, 30)) << "what stands beside them stays";
    EXPECT_EQ(below->y(), 40 + leftGrowth) << "by the larger push, not the sum";
    EXPECT_EQ(area.height(), 300 + leftGrowth);
}

TEST(GrownControls, AColumnOfButtonsWidensTowardsItsEdgeAndTheTextBesideItGivesWay) {
    QWidget area;
    area.resize(400, 300);
    QLabel* notice = Label(area, "A notice", {10, 100, 270, 60}, true);
    QPushButton* ok = Button(area, "OK", {290, 100, 100, 26});
    QPushButton* longer = Button(area, "A much longer caption than the design had room for", {290, 130, 100, 26});
    const int need = longer->sizeHint().width();
    ASSERT_GT(need, 100);
    GrowToFitTexts(area);
    // The column's right edge lies at 290 + 100 = 390 and stays there. A caption that needs 160
    // pixels, for example, puts both buttons at x 230.
    EXPECT_EQ(longer->geometry(), QRect(390 - need, 130, need, 26));
    EXPECT_EQ(ok->geometry(), QRect(390 - need, 100, need, 26)) << "the column keeps one width";
    // In the design the notice ends at 10 + 270 = 280, ten pixels before the buttons at 290. That
    // gap has to survive the widening.
    EXPECT_EQ(notice->x() + notice->width() + 10, ok->x()) << "the notice keeps its distance";
}

TEST(GrownControls, ALineWidensAwayFromItsAlignmentAndWrapsWhereTheAreaEnds) {
    QWidget area;
    area.resize(400, 300);
    QLabel* right = Label(area, "A line wider than its label", {300, 10, 60, 20}, false, Qt::AlignRight);
    QLabel* left = Label(area, "A line wider than its label", {10, 40, 60, 20});
    QLabel* tooLong = Label(area, QString("A line far wider than the whole area ").repeated(4), {10, 70, 100, 20});
    const int need = right->fontMetrics().horizontalAdvance(right->text());
    GrowToFitTexts(area);
    // A right-aligned line keeps its right edge at 300 + 60 = 360 and grows to the left, while the
    // left-aligned one below keeps x 10 and grows to the right.
    EXPECT_EQ(right->geometry(), QRect(360 - need, 10, need, 20));
    EXPECT_EQ(left->geometry(), QRect(10, 40, need, 20));
    EXPECT_EQ(tooLong->geometry().left(), 10);
    // QRect::right() is left + width - 1, so 399 is the last pixel column of an area 400 wide. The
    // line takes the room up to there and then wraps, which is why its height has to pass 20 as
    // well.
    EXPECT_EQ(tooLong->geometry().right(), 399);
    EXPECT_TRUE(tooLong->wordWrap());
    EXPECT_GT(tooLong->height(), 20);
}

TEST(GrownControls, RightToLeftEachControlTakesTheMirrorImageOfItsPlaceAndItsTextTheOtherSide) {
    QWidget area;
    area.resize(400, 300);
    QWidget* control = new QWidget(&area);
    control->setGeometry(10, 20, 100, 30);
    QLabel* name = Label(area, "Vexmere", {10, 60, 200, 20});
    QLabel* version = Label(area, "2.1", {10, 90, 200, 20}, false, Qt::AlignRight | Qt::AlignVCenter);
    QLabel* notice = Label(area, "Centred", {10, 120, 200, 20}, false, Qt::AlignHCenter);
    MirrorRightToLeft(area);
    EXPECT_EQ(control->geometry(), QRect(10, 20, 100, 30)) << "left to right nothing moves";
    EXPECT_EQ(name->alignment(), Qt::AlignLeft | Qt::AlignTop);
    area.setLayoutDirection(Qt::RightToLeft);
    MirrorRightToLeft(area);
    // The mirrored x is the area's width less the old x and the control's width: 400 - 10 - 100 =
    // 290 here, and 400 - 10 - 200 = 190 for the name.
    EXPECT_EQ(control->geometry(), QRect(290, 20, 100, 30));
    EXPECT_EQ(name->geometry(), QRect(190, 60, 200, 20));
    // A text in Latin letters, which its own direction would keep to the left.
    EXPECT_EQ(name->alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // Without AlignAbsolute Qt would itself swap left and right for a right-to-left widget and so
    // undo the mirroring. The vertical part of the alignment is carried over as it was.
    EXPECT_EQ(version->alignment(), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    EXPECT_EQ(notice->alignment(), Qt::AlignHCenter | Qt::AlignAbsolute);
}

}  // namespace
}  // namespace vexmere
