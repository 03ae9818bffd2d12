// Picture1: shows the off-screen image the maze is drawn on, kept at device resolution.
#pragma once

#include <QWidget>
#include <functional>

#include "image_canvas.h"

namespace vexmere {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    ImageCanvas& Canvas() { return canvas_; }
    // Blank the picture (the clear method of the picture area).
    void ClearPicture();
    // Called when the image had to be made anew, so the maze must be drawn again.
    std::function<void()> onImageLost;
    // The left button pressed (dragged false), or moved while held (dragged true), at a point of the image in its
    // own pixels. A touch arrives as the mouse events Qt makes of it.
    std::function<void(QPointF pixel, bool dragged)> onPointer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitImageToWidget();

    ImageCanvas canvas_;
};

}  // namespace vexmere
