// The toolbar pictures: new maze, solve, clear, configure, and the two room styles. Each is drawn
// with QPainter on a 24 x 24 grid scaled to the size asked for.
#include "toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace vexmere {
namespace {

// Supplies an icon whose picture is drawn by code whenever Qt wants it. ToolbarIcon hands a QIcon
// a ToolbarIconEngine, and the engine keeps nothing but the kind of picture. Every request ends in
// its pixmap method, which clears an image, lets PaintIcon fit the 24-unit grid to it and call the
// drawing function for that kind, then greys the pixels for a disabled button. The drawing
// functions set their own pens and brushes and rely on PaintIcon for scaling and antialiasing.
const QColor Outline(40, 40, 40);

// The width is in grid units and scales with the picture: 1.4 becomes 2.8 pixels in a 48-pixel
// icon.
QPen OutlinePen(double width = 1.4) { return QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with a folded corner and a green plus.
void PaintNew(QPainter& p) {
    p.setPen(OutlinePen());
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4.5, 2}, {14, 2}, {19.5, 7.5}, {19.5, 22}, {4.5, 22}}));
    p.setBrush(QColor(205, 205, 205));
    // The flap reuses the two ends of the sheet's cut corner, (14, 2) and (19.5, 7.5), so the
    // edges meet exactly.
    p.drawPolygon(QPolygonF({{14, 2}, {14, 7.5}, {19.5, 7.5}}));
    p.setBrush(QColor(0, 160, 0));
    p.drawEllipse(QPointF(17, 17), 5.5, 5.5);
    // The bars run from 13.8 to 20.2 and the round caps add 1.1 at each end, giving 12.7 to 21.3,
    // which stays within the disc's 11.5 to 22.5.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 13.8), QPointF(17, 20.2));
    p.drawLine(QPointF(13.8, 17), QPointF(20.2, 17));
}

// A red path winding through a tile to an arrow head: the way out, shown.
void PaintSolve(QPainter& p) {
    p.setPen(QPen(QColor(110, 110, 110), 1.2));
    p.setBrush(QColor(236, 236, 236));
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 2.5, 2.5);
    const QPolygonF path({{5.5, 2.5}, {5.5, 12}, {12, 12}, {12, 6.5}, {18.5, 6.5}, {18.5, 16}});
    const QPolygonF head({{14.5, 15}, {22.5, 15}, {18.5, 21.5}});
    p.setBrush(Qt::NoBrush);
    // A wide dark stroke goes down first. The 2.4 red stroke later covers its middle and leaves a
    // 1-unit dark border on each side.
    p.setPen(QPen(Outline, 4.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
    p.setPen(OutlinePen(1.2));
    p.setBrush(QColor(220, 0, 0));
    p.drawPolygon(head);
    // Drawn after the head: the path ends at y = 16, just past the head's base at y = 15, so the
    // red covers the outline there and shaft and head join without a dark line between them.
    p.setPen(QPen(QColor(220, 0, 0), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
}

// An eraser on a swept line.
void PaintClear(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
    p.save();
    // Moves the origin to the eraser's middle, so that the rotation turns it about itself. The two
    // halves span -9 to -1 and -1 to 9 and share the edge at -1.
    p.translate(12, 11);
    p.rotate(-40);
    p.setPen(OutlinePen(1.3));
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(-9, -4.5, 8, 9), 1.2, 1.2);
    p.setBrush(QColor(90, 140, 225));
    p.drawRoundedRect(QRectF(-1, -4.5, 10, 9), 1.2, 1.2);
    p.restore();
}

// A cog wheel with eight teeth.
void PaintConfigure(QPainter& p) {
    constexpr int Teeth = 8;
    constexpr double Outer = 10.5, Inner = 7.6, Hole = 3.2;
    QPainterPath gear;
    for (int i = 0; i < Teeth; ++i) {
        const double step = 2 * M_PI / Teeth;
        const double a = i * step;
        const auto at = [](double radius, double angle) {
            return QPointF(12 + radius * std::cos(angle), 12 + radius * std::sin(angle));
        };
        // With eight teeth a step is 45 degrees. Each tooth is a trapezium, 27 degrees wide at the
        // root and 16.2 at the tip, which leaves 18 degrees of gap before the next one.
        const QPointF points[] = {at(Inner, a - 0.30 * step), at(Outer, a - 0.18 * step), at(Outer, a + 0.18 * step),
                                  at(Inner, a + 0.30 * step)};
        // Only the first tooth starts the outline. For the others this line draws the floor of the
        // gap, and closing the path draws the last gap.
        if (i == 0)
            gear.moveTo(points[0]);
        else
            gear.lineTo(points[0]);
        for (int k = 1; k < 4; ++k) gear.lineTo(points[k]);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(12, 12), Hole, Hole);
    // A point in the hole lies inside both the gear and the circle, an even count, so it stays
    // unfilled and the background shows through.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(OutlinePen(1.3));
    p.setBrush(QColor(160, 165, 180));
    p.drawPath(gear);
}

const QColor RoomFill(200, 215, 235);

void PaintHexagon(QPainter& p) {
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        // Starting at -90 degrees puts a corner at the top, (12, 2), because y grows downwards;
        // the next lies at about (20.7, 7).
        const double angle = (-90 + 60 * corner) * M_PI / 180;
        hexagon << QPointF(12 + 10 * std::cos(angle), 12 + 10 * std::sin(angle));
    }
    p.setPen(OutlinePen(2.4));
    p.setBrush(RoomFill);
    p.drawPolygon(hexagon);
}

void PaintSquare(QPainter& p) {
    p.setPen(OutlinePen(2.4));
    p.setBrush(RoomFill);
    p.drawRect(QRectF(3.5, 3.5, 17, 17));
}

void PaintIcon(QPainter& painter, ToolbarIconKind kind, const QRectF& rect) {
    // The shorter side sets the scale, so the picture stays square and centred. A 32 x 24
    // rectangle gives side 24 and puts the grid's origin at (4, 0).
    const double side = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must come before the scaling, since the offset is in the caller's units and not in grid
    // units.
    painter.translate(rect.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 24, side / 24);
    switch (kind) {
    case ToolbarIconKind::New:
        PaintNew(painter);
        break;
    case ToolbarIconKind::Solve:
        PaintSolve(painter);
        break;
    case ToolbarIconKind::Clear:
        PaintClear(painter);
        break;
    case ToolbarIconKind::Configure:
        PaintConfigure(painter);
        break;
    case ToolbarIconKind::Hexagon:
        PaintHexagon(painter);
        break;
    case ToolbarIconKind::Square:
        PaintSquare(painter);
        break;
    }
    painter.restore();
}

// A disabled button shows its picture in faded greys.
void FadeToGrey(QImage& image) {
    // Reads each pixel as one 32-bit QRgb, so the image must be in a 32-bit ARGB format, as the
    // one made in pixmap is.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Premultiplied: the grey of a premultiplied colour is premultiplied by the same alpha.
            const int alpha = qAlpha(line[x]) * 2 / 5;
            // Two fifths of the strength remain: opaque white becomes grey 102 with alpha 102,
            // which is white at 40 per cent. Using the same factor for both keeps grey from
            // exceeding alpha, as the premultiplied format requires.
            const int grey = qGray(line[x]) * 2 / 5;
            line[x] = qRgba(grey, grey, grey, alpha);
        }
    }
}

class ToolbarIconEngine : public QIconEngine {
public:
    explicit ToolbarIconEngine(ToolbarIconKind kind) : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Asks for device pixels and draws into the logical rectangle: at a ratio of 2, a 24 x 24
        // rectangle gets a 48 x 48 pixmap that is not enlarged on screen.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }
    // size is in device pixels: QIcon has already multiplied by the screen's pixel ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the drawings leave much of the square
        // untouched.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintIcon(painter, kind_, QRectF(image.rect()));
        painter.end();
        // Active and selected buttons get the same picture as normal ones, and the on/off state
        // makes no difference either.
        if (mode == QIcon::Disabled) FadeToGrey(image);
        return QPixmap::fromImage(image);
    }
    // The kind is the whole state, so a new engine of the same kind is a full copy. The caller
    // owns it.
    QIconEngine* clone() const override { return new ToolbarIconEngine(kind_); }

private:
    ToolbarIconKind kind_;
};

}  // namespace

// The QIcon takes ownership of the engine. Nothing is painted until a picture is asked for.
QIcon ToolbarIcon(ToolbarIconKind kind) { return QIcon(new ToolbarIconEngine(kind)); }

}  // namespace vexmere
