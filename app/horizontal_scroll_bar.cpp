#include "horizontal_scroll_bar.h"

#include <QKeyEvent>

namespace vexmere {

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void HorizontalScrollBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return QScrollBar::keyPressEvent(event);
    // The arrow at the left end moves towards the minimum, except on a bar laid out from right to left.
    const bool towardsMinimum = (key == Qt::Key_Left) != isRightToLeft();
    triggerAction(towardsMinimum ? SliderSingleStepSub : SliderSingleStepAdd);
    event->accept();
}

}  // namespace vexmere
