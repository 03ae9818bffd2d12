// A horizontal scroll bar whose Left and Right keys move it as the arrow buttons at its left and right ends do.
#pragma once

#include <QScrollBar>

namespace vexmere {

// QScrollBar inverts its key controls so that Up and PageUp scroll a view up, which also turns Left and Right
// around on a horizontal bar; its other keys already move as the arrows do (Up, PageUp and Home towards the
// minimum).
class HorizontalScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HorizontalScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexmere
