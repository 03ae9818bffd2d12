// Perspective projection of the block model and the primitives that draw through the canvas.
#include "projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexmere {

namespace {

// Floor to a 32-bit pixel; far-off values are pinned instead of overflowing the conversion.
std::int32_t FloorToPixel(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::floor(value), lowest, highest));
}

}  // namespace

ScreenPoint ProjectPoint(const Projection& projection, std::int32_t pictureHeight, double x, double y, double z) {
    const double W = projection.WorldWidth;
    const double D = projection.WorldDepth;
    const double V = projection.ViewDistance;
    const double d = (D - y) * projection.CosTilt - z * projection.SinTilt;
    const double e = (D - y) * projection.SinTilt + z * projection.CosTilt;
    const double xp = ((x - W / 2) * V) / (V + d) + W / 2;
    const double yp = ((e - D / 2) * V) / (V + d) + D / 2;
    const std::int64_t screenY =
        static_cast<std::int64_t>(pictureHeight - BottomMarginPixels) - FloorToPixel(projection.ScaleY * yp);
    return {FloorToPixel(projection.ScaleX * (projection.ViewOffsetX + xp)),
            static_cast<std::int32_t>(std::clamp<std::int64_t>(screenY, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()))};
}

// ProjectPoint solved for x and y at the given z: the picture plane gives xp and yp (from the middle of the pixel's
// range), the row yp fixes the depth along the line of sight, and the depth the foreshortening of x.
std::optional<WorldPoint> UnprojectPoint(const Projection& projection, std::int32_t pictureHeight, double px,
                                         double py, double z) {
    const double W = projection.WorldWidth;
    const double D = projection.WorldDepth;
    const double V = projection.ViewDistance;
    const double c = projection.CosTilt;
    const double s = projection.SinTilt;
    if (projection.ScaleX <= 0 || projection.ScaleY <= 0 || V <= 0) return std::nullopt;
    const double xp = px / projection.ScaleX - projection.ViewOffsetX;
    const double yp = (pictureHeight - BottomMarginPixels + 1 - py) / projection.ScaleY;
    // yp - D/2 = (e - D/2) V / (V + d) with d = Y c - z s and e = Y s + z c, Y = D - y: linear in Y.
    const double q = (yp - D / 2) / V;
    const double slope = s - q * c;
    if (slope <= 0) return std::nullopt;
    const double Y = (q * (V - z * s) - z * c + D / 2) / slope;
    const double denominator = V + Y * c - z * s;
    if (!std::isfinite(Y) || denominator <= 0) return std::nullopt;
    return WorldPoint{W / 2 + (xp - W / 2) * denominator / V, D - Y};
}

Colour ShadeColour(const ShadeTable& shades, int shade) {
    return shades.UsePalette ? PaletteIndexColour(shade) : shades.ShadeColors[static_cast<std::size_t>(shade)];
}

void FillQuad(const MazeView& view, Canvas& canvas, ModelPoint p1, ModelPoint p2, ModelPoint p3, ModelPoint p4,
              int shade) {
    const std::int32_t h = canvas.PixelHeight();
    const ScreenPoint points[4] = {
        ProjectPoint(view.Proj, h, p1.x, p1.y, p1.z), ProjectPoint(view.Proj, h, p2.x, p2.y, p2.z),
        ProjectPoint(view.Proj, h, p3.x, p3.y, p3.z), ProjectPoint(view.Proj, h, p4.x, p4.y, p4.z)};
    canvas.FillPolygon(points, 4, ShadeColour(view.Shades, shade));
}

void FillTriangle(const MazeView& view, Canvas& canvas, ModelPoint p1, ModelPoint p2, ModelPoint p3, int shade) {
    const std::int32_t h = canvas.PixelHeight();
    const ScreenPoint points[3] = {ProjectPoint(view.Proj, h, p1.x, p1.y, p1.z),
                                   ProjectPoint(view.Proj, h, p2.x, p2.y, p2.z),
                                   ProjectPoint(view.Proj, h, p3.x, p3.y, p3.z)};
    canvas.FillPolygon(points, 3, ShadeColour(view.Shades, shade));
}

void DrawTrackSegment(const MazeView& view, const TrackPen& pen, Canvas& canvas, double x1, double y1, double x2,
                      double y2) {
    const std::int32_t h = canvas.PixelHeight();
    const double z = view.Params.RelativeHeightOfWall;
    canvas.DrawLine(ProjectPoint(view.Proj, h, x1, y1, z), ProjectPoint(view.Proj, h, x2, y2, z),
                    ShadeColour(view.Shades, pen.PenShade));
}

}  // namespace vexmere
