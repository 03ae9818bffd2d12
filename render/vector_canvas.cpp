// Vector copies of the picture, drawn by the same drawing cycle as the picture itself.
#include "vector_canvas.h"

#include <QCoreApplication>
#include <QPen>
#include <QPoint>
#include <QSvgGenerator>
#include <algorithm>
#include <array>

#include "drawing_cycle.h"
#include "offscreen_host.h"

namespace vexmere {

namespace {

// Repeats the picture's drawing with its fills and lines sent to an SVG painter. WritePictureSvg
// sizes the SVG by the picture's pixels, joins picture and painter in a VectorCanvas and runs a
// copy of the view through one drawing cycle to its end. The canvas asks the picture for colours
// and pen width as each shape comes, and holds both by reference, so they must outlive it.
constexpr int MaxPolygonPoints = 4;

QPoint ToQPoint(ScreenPoint point) { return {point.x, point.y}; }

}  // namespace

VectorCanvas::VectorCanvas(ImageCanvas& picture, QPainter& painter)
    : ForwardingCanvas(picture), picture_(picture), painter_(painter) {}

void VectorCanvas::Clear() { painter_.fillRect(0, 0, PixelWidth(), PixelHeight(), picture_.Background()); }

void VectorCanvas::FillPolygon(const ScreenPoint* points, int count, Colour colour) {
    // A fifth point would run past the fixed array and fewer than three enclose nothing; such
    // calls draw nothing.
    if (points == nullptr || count < 3 || count > MaxPolygonPoints) return;
    std::array<QPoint, MaxPolygonPoints> corners;
    std::transform(points, points + count, corners.begin(), ToQPoint);
    // The pen of an earlier line would otherwise outline the fill.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(picture_.ResolveColour(colour));
    painter_.drawPolygon(corners.data(), count, Qt::OddEvenFill);
}

void VectorCanvas::DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) {
    painter_.setPen(
        QPen(picture_.ResolveColour(colour), picture_.PenWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.drawLine(ToQPoint(from), ToQPoint(to));
}

bool WritePictureSvg(QIODevice& device, const MazeView& view, ImageCanvas& picture, TwipsSize twips) {
    const QSize size(picture.PixelWidth(), picture.PixelHeight());
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QCoreApplication::translate("VectorCanvas", "Vexmere maze"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    VectorCanvas canvas(picture, painter);
    // A picture of the maze held, never a new one: no layout, no search, so no budget and no clock.
    MazeView copy = view;
    // Both flags are cleared on the copy, so a resize or a drawing waiting in the caller's view
    // stays as it was.
    copy.Next.Resize = false;
    copy.Cursor.DrawPending = false;
    OffscreenHost host(canvas, twips, LimitToBudget(0), [] { return 0.0f; });
    BeginDrawingCycle(copy.Cursor, host);
    RunDrawingToEnd(copy, host.Host());
    return painter.end();
}

}  // namespace vexmere
