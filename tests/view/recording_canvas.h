// A canvas that records every operation, for tests of what is drawn and in which order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "projection.h"

namespace vexmere::testing {

struct CanvasOp {
    enum Kind { Clear, Polygon, Line, SelectPalette, RealizePalette } kind;
    std::vector<ScreenPoint> points;  // polygon corners, or the line's two ends
    Colour colour = 0;
    PaletteId palette = 0;  // SelectPalette: the palette made current

    // The shade number of a palette-index colour, -1 for a direct colour.
    int Shade() const;
};

class RecordingCanvas : public Canvas {
public:
    // By default a 256-colour device with 20 reserved colours, so colours arrive as shade numbers.
    explicit RecordingCanvas(std::int32_t width = 380, std::int32_t height = 232, int colourBits = 8,
                             int reservedColours = 20);

    std::int32_t PixelWidth() const override { return width_; }
    std::int32_t PixelHeight() const override { return height_; }
    int ColourBits() const override { return colourBits_; }
    int ReservedColours() const override { return reservedColours_; }
    void Clear() override;
    void FillPolygon(const ScreenPoint* points, int count, Colour colour) override;
    void DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) override;
    PaletteId CreatePalette(const std::array<Colour, PaletteShades>& palette) override;
    PaletteId SelectPalette(PaletteId palette) override;
    void RealizePalette() override;

    void Resize(std::int32_t width, std::int32_t height);
    // Only the drawing operations (clear, polygons, lines), in order.
    std::vector<CanvasOp> DrawingOps() const;

    std::vector<CanvasOp> ops;
    std::vector<std::array<Colour, PaletteShades>> createdPalettes;
    PaletteId currentPalette = 0;

private:
    std::int32_t width_, height_;
    int colourBits_, reservedColours_;
};

// A track or solution line as drawn: its projected ends and its shade.
struct Line {
    ScreenPoint from, to;
    int shade;
    friend bool operator==(const Line&, const Line&) = default;
};
std::ostream& operator<<(std::ostream& out, const Line& line);

std::vector<Line> DrawnLines(const RecordingCanvas& canvas);
// The line DrawTrackSegment should draw between two floor points, projected at the height of the wall tops.
Line ExpectedLine(const MazeView& view, const Canvas& canvas, WorldPoint from, WorldPoint to, int shade);

}  // namespace vexmere::testing
