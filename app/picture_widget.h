// Picture1: shows the off-screen image the maze is drawn on, kept at device resolution, and a hint's lines over it.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

#include "forwarding_canvas.h"
#include "image_canvas.h"

namespace vexmere {

// Lines drawn over the picture without touching it, so that they go again without a redraw. Sizes and palettes are
// the picture's; the lines keep the colours they had under the palette selected when drawn.
class OverlayCanvas : public ForwardingCanvas {
public:
    struct OverlayLine {
        ScreenPoint From, To;
        QColor Colour;
    };

    explicit OverlayCanvas(ImageCanvas& picture) : ForwardingCanvas(picture), picture_(picture) {}

    // Takes the lines away; the picture stays as it is.
    void Clear() override { lines_.clear(); }
    // Only lines are drawn over the picture.
    void FillPolygon(const ScreenPoint*, int, Colour) override {}
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override {
        lines_.push_back({from, to, picture_.ResolveColour(colour)});
    }
    const std::vector<OverlayLine>& Lines() const { return lines_; }

private:
    ImageCanvas& picture_;
    std::vector<OverlayLine> lines_;
};

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    ImageCanvas& Canvas() { return canvas_; }
    // Blank the picture (the clear method of the picture area), and the hint with it.
    void ClearPicture();
    // The layer a hint is drawn on, shown over the picture until it is hidden, the picture is cleared or its image
    // made anew.
    OverlayCanvas& HintLayer() { return hint_; }
    void HideHint();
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
    OverlayCanvas hint_{canvas_};
};

}  // namespace vexmere
