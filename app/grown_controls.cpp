// Growing the controls at fixed places to fit their texts, and mirroring their places.
#include "grown_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vexmere {

namespace {

std::vector<QWidget*> ControlsOn(const QWidget& area) {
    std::vector<QWidget*> controls;
    for (QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) controls.push_back(child);
    return controls;
}

// The width that shows the control's text whole on one line; none for a control that shows no line of text.
int LineWidth(const QWidget& control) {
    if (qobject_cast<const QPushButton*>(&control)) return control.sizeHint().width();
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label || label->wordWrap() || label->text().isEmpty()) return 0;
    return label->fontMetrics().horizontalAdvance(label->text()) + label->width() - label->contentsRect().width();
}

// The height that shows the control's text whole; none for a control without a text.
int TextHeight(const QWidget& control) {
    if (qobject_cast<const QPushButton*>(&control)) return control.sizeHint().height();
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label || label->text().isEmpty()) return 0;
    if (label->wordWrap()) return label->heightForWidth(label->width());
    return label->fontMetrics().height() + label->height() - label->contentsRect().height();
}

bool Overlap(int top, int bottom, int otherTop, int otherBottom) { return top < otherBottom && otherTop < bottom; }

void WidenButtonColumns(const QWidget& area, const std::vector<QWidget*>& controls) {
    std::map<std::pair<int, int>, std::vector<QWidget*>> columns;  // by left and width
    for (QWidget* control : controls)
        if (qobject_cast<QPushButton*>(control)) columns[{control->x(), control->width()}].push_back(control);
    for (const auto& [place, buttons] : columns) {
        const auto [left, width] = place;
        int need = 0, top = area.height(), bottom = 0;
        for (const QWidget* button : buttons) {
            need = std::max(need, LineWidth(*button));
            top = std::min(top, button->y());
            bottom = std::max(bottom, button->y() + button->height());
        }
        if (need <= width) continue;
        const bool towardsLeft = 2 * left + width > area.width();
        const int newLeft = towardsLeft ? std::max(0, left + width - need) : left;
        const int newRight = towardsLeft ? left + width : std::min(area.width(), left + need);
        for (QWidget* button : buttons) button->setGeometry(newLeft, button->y(), newRight - newLeft, button->height());
        for (QWidget* other : controls) {
            QRect beside = other->geometry();
            if (std::find(buttons.begin(), buttons.end(), other) != buttons.end() ||
                !Overlap(beside.top(), beside.bottom() + 1, top, bottom))
                continue;
            if (towardsLeft && beside.right() < left)
                beside.setRight(std::min(beside.right(), newLeft - (left - beside.right())));
            else if (!towardsLeft && beside.left() >= left + width)
                beside.setLeft(std::max(beside.left(), newRight + beside.left() - (left + width)));
            other->setGeometry(beside);
        }
    }
}

void WidenLines(const QWidget& area, const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        const int need = label ? LineWidth(*label) : 0;
        if (need <= control->width()) continue;
        QRect place = label->geometry();
        const int grow = need - place.width();
        const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
        if (across & Qt::AlignRight)
            place.setLeft(place.left() - grow);
        else if (across & Qt::AlignHCenter)
            place.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else
            place.setWidth(need);
        place &= QRect(0, place.top(), area.width(), place.height());
        label->setGeometry(place);
        if (place.width() < need) label->setWordWrap(true);
    }
}

// Grows each control to its text's height and moves down what stands below the controls that grew: by the most
// that any control wholly above it was pushed down.
int GrowHeights(std::vector<QWidget*> controls) {
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    std::vector<std::pair<int, int>> pushes;  // a bottom as designed, and how far it moved down
    int lowest = 0;
    for (QWidget* control : controls) {
        const int top = control->y(), bottom = top + control->height();
        int shift = 0;
        for (const auto& [above, push] : pushes)
            if (above <= top) shift = std::max(shift, push);
        const int extra = std::max(0, TextHeight(*control) - control->height());
        control->setGeometry(control->x(), top + shift, control->width(), control->height() + extra);
        pushes.emplace_back(bottom, shift + extra);
        lowest = std::max(lowest, shift + extra);
    }
    return lowest;
}

// The horizontal side swapped, whichever direction the text runs.
Qt::Alignment MirroredAlignment(Qt::Alignment alignment) {
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    const Qt::Alignment mirrored = across == Qt::AlignRight  ? Qt::AlignLeft
                                   : across == Qt::AlignLeft ? Qt::AlignRight
                                                             : across;
    return (alignment & ~Qt::AlignHorizontal_Mask) | mirrored | Qt::AlignAbsolute;
}

}  // namespace

int GrowToFitTexts(QWidget& area) {
    WidenButtonColumns(area, ControlsOn(area));
    WidenLines(area, ControlsOn(area));
    const int extra = GrowHeights(ControlsOn(area));
    area.resize(area.width(), area.height() + extra);
    return extra;
}

void MirrorRightToLeft(QWidget& area) {
    if (!area.isRightToLeft()) return;
    for (QWidget* control : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->move(area.width() - control->x() - control->width(), control->y());
        // A label aligns its text by the text's own direction; a name or a version number in Latin letters would
        // keep to the left, away from the mirrored design's side.
        if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(MirroredAlignment(label->alignment()));
    }
}

}  // namespace vexmere
