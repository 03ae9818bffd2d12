// The program's picture: nine hexagonal rooms seen from above, walled in thick stone-grey walls,
// with the green track of a walk from the entrance at the top left to the exit at the bottom right.
#include "program_icon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

namespace vexmere {
namespace {

// ---- The little maze ------------------------------------------------------------------------

// Three rows of three pointy-top rooms, odd rows shifted half a room to the right.
constexpr int Rows = 3;
constexpr int Columns = 3;

struct Room {
    int row;
    int column;
    friend bool operator==(const Room&, const Room&) = default;
};

// Edges of a pointy-top hexagon, clockwise from the upper right: edge k joins corners k and k + 1.
enum Edge { NorthEast = 0, East, SouthEast, SouthWest, West, NorthWest };

Room Neighbour(Room room, int edge) {
    const int shift = room.row % 2;  // odd rows sit half a room further right
    switch (edge) {
    case NorthEast:
        return {room.row - 1, room.column + shift};
    case East:
        return {room.row, room.column + 1};
    case SouthEast:
        return {room.row + 1, room.column + shift};
    case SouthWest:
        return {room.row + 1, room.column - 1 + shift};
    case West:
        return {room.row, room.column - 1};
    default:
        return {room.row - 1, room.column - 1 + shift};
    }
}

bool InGrid(Room room) { return room.row >= 0 && room.row < Rows && room.column >= 0 && room.column < Columns; }

// The walk from entrance to exit, then a dead-end branch off its second room; together a tree of
// all nine rooms, so the picture is a true maze.
constexpr std::array<Room, 7> Track{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}};
constexpr std::array<std::array<Room, 2>, 2> Branch{{{{{1, 0}, {2, 0}}}, {{{2, 0}, {2, 1}}}}};
constexpr Room Entrance{0, 0};
constexpr int EntranceEdge = NorthWest;
constexpr Room Exit{2, 2};
constexpr int ExitEdge = SouthEast;

bool Joined(Room a, Room b) {
    for (std::size_t i = 0; i + 1 < Track.size(); ++i)
        if ((Track[i] == a && Track[i + 1] == b) || (Track[i] == b && Track[i + 1] == a)) return true;
    for (const auto& pair : Branch)
        if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return true;
    return false;
}

// ---- Geometry in a 1 x 1 square -------------------------------------------------------------

struct Layout {
    double radius;  // centre to corner of a room
    double left;
    double top;
};

Layout FitLayout() {
    const double sqrt3 = std::sqrt(3.0);
    const double width = (Columns + 0.5) * sqrt3;  // in radii
    const double height = 2.0 + 1.5 * (Rows - 1);
    const double radius = 0.80 / std::max(width, height);
    return {radius, 0.5 - width * radius / 2, 0.5 - height * radius / 2};
}

QPointF Centre(const Layout& layout, Room room) {
    const double step = std::sqrt(3.0) * layout.radius;
    return {layout.left + step * (room.column + 0.5 + 0.5 * (room.row % 2)),
            layout.top + layout.radius * (1.0 + 1.5 * room.row)};
}

QPointF Corner(const Layout& layout, Room room, int corner) {
    const double angle = (-90.0 + 60.0 * corner) * M_PI / 180.0;
    return Centre(layout, room) + QPointF(std::cos(angle), std::sin(angle)) * layout.radius;
}

QPointF EdgeMidpoint(const Layout& layout, Room room, int edge) {
    return (Corner(layout, room, edge) + Corner(layout, room, (edge + 1) % 6)) / 2;
}

QPolygonF RoomOutline(const Layout& layout, Room room) {
    QPolygonF outline;
    for (int corner = 0; corner < 6; ++corner) outline << Corner(layout, room, corner);
    return outline;
}

bool HasWall(Room room, int edge) {
    if ((room == Entrance && edge == EntranceEdge) || (room == Exit && edge == ExitEdge)) return false;
    const Room other = Neighbour(room, edge);
    return !InGrid(other) || !Joined(room, other);
}

// Every wall once: inner walls from the room on their west or north side, boundary walls always.
QPainterPath Walls(const Layout& layout) {
    QPainterPath walls;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Room room{row, column};
            for (int edge = 0; edge < 6; ++edge) {
                const Room other = Neighbour(room, edge);
                const bool drawnByOther = InGrid(other) && (edge == West || edge == NorthWest || edge == NorthEast);
                if (drawnByOther || !HasWall(room, edge)) continue;
                walls.moveTo(Corner(layout, room, edge));
                walls.lineTo(Corner(layout, room, (edge + 1) % 6));
            }
        }
    return walls;
}

// Through the room centres, with a stub out through the entrance and one out through the exit.
QPolygonF TrackLine(const Layout& layout) {
    const double reach = 1.45;  // the stubs end this far out, in centre-to-edge distances
    const QPointF entrance = Centre(layout, Entrance);
    const QPointF exit = Centre(layout, Exit);
    QPolygonF line;
    line << entrance + (EdgeMidpoint(layout, Entrance, EntranceEdge) - entrance) * reach;
    for (const Room& room : Track) line << Centre(layout, room);
    line << exit + (EdgeMidpoint(layout, Exit, ExitEdge) - exit) * reach;
    return line;
}

// ---- Painting -------------------------------------------------------------------------------

void PaintPicture(QPainter& painter, double size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    const Layout layout = FitLayout();

    // A dark tile behind the maze, so it reads on light and dark desktops alike.
    QLinearGradient tile(0, 0, 0, 1);
    tile.setColorAt(0, QColor(84, 84, 84));
    tile.setColorAt(1, QColor(44, 44, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0.03, 0.03, 0.94, 0.94), 0.16, 0.16);

    // The floor as one path, so no seams show where two rooms meet.
    QPainterPath floor;
    floor.setFillRule(Qt::WindingFill);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) floor.addPolygon(RoomOutline(layout, {row, column}));
    painter.fillPath(floor, QColor(118, 118, 118));

    // The track lies on the floor, so the walls are drawn over it.
    const double trackWidth = 0.26 * layout.radius;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 90, 0), trackWidth * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(TrackLine(layout));
    painter.setPen(QPen(QColor(0, 230, 0), trackWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(TrackLine(layout));

    // Walls with a dark side just below their light top, the block seen a little from the front.
    const double wallWidth = 0.30 * layout.radius;
    const QPainterPath walls = Walls(layout);
    painter.setPen(QPen(QColor(30, 30, 30), wallWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(walls.translated(0, 0.16 * layout.radius));
    painter.setPen(QPen(QColor(236, 236, 236), wallWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(walls);
}

// Renders the picture afresh at every size asked for, so the icon is crisp from 16 pixels up.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        PaintPicture(*painter, side);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), QIcon::Normal, QIcon::Off);
        painter.end();
        return QPixmap::fromImage(image);
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QImage RenderProgramPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, size);
    return image;
}

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

void PaintProgramPicture(QPainter& painter, double size) { PaintPicture(painter, size); }

void PaintProgramSymbol(QPainter& painter, double size, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    // No tile: the maze fills the square, its walls bolder and its track thinner than in the picture, so that
    // the two stay apart in one colour.
    const double fill = 0.90 / 0.80;
    painter.translate(size / 2, size / 2);
    painter.scale(size * fill, size * fill);
    painter.translate(-0.5, -0.5);
    const Layout layout = FitLayout();
    QPainterPathStroker walls(QPen(Qt::black, 0.46 * layout.radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPathStroker track(QPen(Qt::black, 0.20 * layout.radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath trackLine;
    trackLine.addPolygon(TrackLine(layout));
    const QPainterPath shapes = walls.createStroke(Walls(layout)).united(track.createStroke(trackLine));
    painter.fillPath(shapes.simplified(), colour);
}

}  // namespace vexmere
