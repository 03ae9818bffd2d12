// The picture's drawing operations as vectors: a canvas that paints what the picture would, on another painter.
#pragma once

#include <QIODevice>
#include <QPainter>

#include "forwarding_canvas.h"
#include "image_canvas.h"
#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// Sizes, colour depth and palettes are the picture's, so a drawing cycle chooses and colours exactly what it
// chose for the picture; the fills and lines go to the painter instead of the picture.
class VectorCanvas : public ForwardingCanvas {
public:
    VectorCanvas(ImageCanvas& picture, QPainter& painter);

    void Clear() override;
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override;
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override;

private:
    ImageCanvas& picture_;
    QPainter& painter_;
};

// The picture as shown, as an SVG of its device pixels: one drawing cycle of a copy of the view (the same maze,
// track and solution, no new layout) on a VectorCanvas. False when the SVG cannot be painted.
bool WritePictureSvg(QIODevice& device, const MazeView& view, ImageCanvas& picture, TwipsSize twips);

}  // namespace vexmere
