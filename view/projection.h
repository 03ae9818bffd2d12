// The perspective projection, the drawing surface interface and the face and line primitives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "maze_view.h"

namespace vexmere {

// A direct colour red + 256 green + 65536 blue, or in palette mode PaletteIndexColour(n).
using Colour = std::uint32_t;
constexpr Colour PaletteIndexColour(int n) { return 16777216u + static_cast<Colour>(n); }

// The picture area's drawing surface.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual std::int32_t PixelWidth() const = 0;
    virtual std::int32_t PixelHeight() const = 0;
    // Colour planes x bits per pixel, and colours the device reserves (-1 above 8 bits per pixel).
    virtual int ColourBits() const = 0;
    virtual int ReservedColours() const = 0;
    // Fill with the background colour.
    virtual void Clear() = 0;
    // Even-odd fill of 3 or 4 points, no outline.
    virtual void FillPolygon(const ScreenPoint* points, int count, Colour colour) = 0;
    // Solid line 2 pixels wide; the last pixel is not set.
    virtual void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) = 0;
    // A logical palette of these direct colours, one entry each, none collapsed into another.
    virtual PaletteId CreatePalette(const std::array<Colour, PaletteShades>& colours) = 0;
    // Make a palette current; returns the one that was current.
    virtual PaletteId SelectPalette(PaletteId palette) = 0;
    virtual void RealizePalette() = 0;
};

struct ModelPoint {
    double x, y, z;
};

// A point of the floor plan raised to height z.
inline ModelPoint At(WorldPoint p, double z) { return {p.x, p.y, z}; }

// Pixels of the picture's bottom edge that stay below the projected model.
inline constexpr int BottomMarginPixels = 15;

// Projects onto a picture pictureHeight pixels high.
ScreenPoint ProjectPoint(const Projection& projection, std::int32_t pictureHeight, double x, double y, double z);

// The inverse for one plane: the point of the plane at height z that shows at a point of the picture, in pixels
// (pixel (i, j) covering [i, i + 1) x [j, j + 1)); none where the plane does not show there (at or beyond its
// horizon, or behind the eye).
std::optional<WorldPoint> UnprojectPoint(const Projection& projection, std::int32_t pictureHeight, double px,
                                         double py, double z);

// The colour of a shade number 0..16 as the view draws it (palette index or direct colour).
Colour ShadeColour(const ShadeTable& shades, int shade);

// The faces and lines below project with the view's projection and colour with its shades.

void FillQuad(const MazeView& view, Canvas& canvas, ModelPoint p1, ModelPoint p2, ModelPoint p3, ModelPoint p4,
              int shade);
void FillTriangle(const MazeView& view, Canvas& canvas, ModelPoint p1, ModelPoint p2, ModelPoint p3, int shade);
// Line between two floor points raised to the wall tops, in the colour of the pen's shade.
void DrawTrackSegment(const MazeView& view, const TrackPen& pen, Canvas& canvas, double x1, double y1, double x2,
                      double y2);

}  // namespace vexmere
