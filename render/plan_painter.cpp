// The plan on a page: fitted with margins, drawn in plan units through one transform.
#include "plan_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>

namespace vexmere {

namespace {

// Shares of the page's shorter side: each margin, and the footer's text height.
constexpr double MarginShare = 0.05;
constexpr double TextShare = 0.018;
// Line widths in plan units; no line gets thinner than one device pixel.
constexpr double WallWidth = 0.1;
constexpr double SolutionWidth = 0.16;

const QColor SolutionColour(255, 0, 0);

double ShorterSide(const QRectF& page) { return std::min(page.width(), page.height()); }

QPointF ToQPoint(WorldPoint point) { return {point.x, point.y}; }

// The width is in plan units, and 1 / scale is one page unit expressed in them. At scale 5 a wall
// of 0.1 would be half a pixel wide, so 0.2 is used; at scale 40 the 0.1 stands and gives 4
// pixels.
QPen PlanPen(QColor colour, double width, double scale) {
    return QPen(colour, std::max(width, 1.0 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void AddSegment(QPainterPath& path, const PlanSegment& segment) {
    // moveTo starts a new subpath, so segments added one after another get no line between them.
    path.moveTo(ToQPoint(segment.From));
    path.lineTo(ToQPoint(segment.To));
}

void PaintSolution(QPainter& painter, const MazePlan& plan, double scale) {
    if (plan.Solution.empty()) return;
    QPolygonF line;
    for (const WorldPoint& point : plan.Solution) line << ToQPoint(point);
    painter.setPen(PlanPen(SolutionColour, SolutionWidth, scale));
    painter.drawPolyline(line);
}

// All walls as one path, so that a vector file holds them as one element.
void PaintWalls(QPainter& painter, const MazePlan& plan, double scale) {
    QPainterPath walls;
    for (const PlanSegment& wall : plan.Walls) AddSegment(walls, wall);
    painter.setPen(PlanPen(Qt::black, WallWidth, scale));
    // drawPath also fills with the current brush, so the brush is cleared for the walls to stay
    // plain strokes.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(walls);
}

void PaintArrows(QPainter& painter, const MazePlan& plan, double scale) {
    QPainterPath shafts;
    AddSegment(shafts, plan.Entrance.Shaft);
    AddSegment(shafts, plan.Exit.Shaft);
    painter.setPen(PlanPen(Qt::black, WallWidth, scale));
    painter.drawPath(shafts);
    // The heads are filled without an outline, which would make them larger than their points by
    // half a pen width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const PlanArrow* arrow : {&plan.Entrance, &plan.Exit}) {
        QPolygonF head;
        for (const WorldPoint& point : arrow->Head) head << ToQPoint(point);
        painter.drawPolygon(head);
    }
}

// "S15x9-00001234    15 columns, 9 rows, 135 rooms"
QString FooterOf(const MazePlan& plan) {
    // The four arguments go in at once, so a % in one of them is not taken for a place to fill; %n
    // lets a translation choose the plural form for the count.
    return QCoreApplication::translate("MazePlan", "%1    %2, %3, %4")
        .arg(QString::fromStdString(plan.Code),
             QCoreApplication::translate("MazePlan", "%n columns", nullptr, plan.Columns),
             QCoreApplication::translate("MazePlan", "%n rows", nullptr, plan.Rows),
             QCoreApplication::translate("MazePlan", "%n rooms", nullptr, plan.Rooms));
}

void PaintFooter(QPainter& painter, const MazePlan& plan, const QRectF& page) {
    const double margin = MarginShare * ShorterSide(page);
    const double text = TextShare * ShorterSide(page);
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    // A font needs a pixel size above zero, and the cast cuts the fraction: a page 2480 wide gives
    // 44.64 and so 44, a page 50 wide gives 0.9 and so 1.
    font.setPixelSize(std::max(1, static_cast<int>(text)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The footer reads in the direction of the player's language, whatever it starts with: a code in Latin letters.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    // On a page of 1000 x 1400 the margin is 50 and the text 18, so the line runs from 1323 to
    // 1350. PlanToPage ends the plan's area at 1314, which leaves 9 between the two; change both
    // together.
    const QRectF line(page.left() + margin, page.bottom() - margin - 1.5 * text, page.width() - 2 * margin, 1.5 * text);
    painter.drawText(line, Qt::AlignCenter, FooterOf(plan));
}

}  // namespace

QTransform PlanToPage(const MazePlan& plan, const QRectF& page) {
    const double margin = MarginShare * ShorterSide(page);
    const double text = TextShare * ShorterSide(page);
    const QRectF area = page.adjusted(margin, margin, -margin, -margin - 2 * text);
    const PlanBounds& bounds = plan.Bounds;
    // The smaller of the two scales lets the whole plan fit; the other direction has room to
    // spare, which dx and dy halve.
    const double scale = std::min(area.width() / bounds.Width(), area.height() / bounds.Height());
    // Taking off Left * scale brings the bounds' own left edge to the area. With the area from 50
    // and 900 wide, bounds from -1 and 10 wide and a scale of 80, dx is 50 + 50 + 80 = 180, and
    // plan x -1 lands on 100.
    const double dx = area.left() + (area.width() - bounds.Width() * scale) / 2 - bounds.Left * scale;
    const double dy = area.top() + (area.height() - bounds.Height() * scale) / 2 - bounds.Top * scale;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

void PaintPlan(QPainter& painter, const MazePlan& plan, const QRectF& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(page, Qt::white);
    const QTransform toPage = PlanToPage(plan, page);
    // Combined with the transform the painter already has, so the page is read in the caller's
    // coordinates.
    painter.setTransform(toPage, true);
    const double scale = toPage.m11();
    // The solution goes first, so that walls and arrows lie over it.
    PaintSolution(painter, plan, scale);
    PaintWalls(painter, plan, scale);
    PaintArrows(painter, plan, scale);
    // The footer is laid out in page units; under the plan's transform its place and font size
    // would be scaled as well.
    painter.restore();
    painter.save();
    PaintFooter(painter, plan, page);
    painter.restore();
}

bool PaintPlanPages(QPagedPaintDevice& device, std::span<const MazePlan> plans) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF page(0, 0, device.width(), device.height());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // A page is begun between two plans only, so no empty page comes before the first or after
        // the last.
        if (i > 0) device.newPage();
        PaintPlan(painter, plans[i], page);
    }
    return painter.end();
}

QPageLayout::Orientation PlanOrientation(const MazePlan& plan) {
    // A plan as wide as it is tall stays upright.
    return plan.Bounds.Width() > plan.Bounds.Height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace vexmere
