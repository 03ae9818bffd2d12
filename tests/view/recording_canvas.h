// A canvas that records every operation, for tests of what is drawn and in which order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "maze_view.h"
#include "projection.h"

namespace vexmere::testing {

struct CanvasOp {
    enum Kind { Clear, Polygon, Line, SelectPalette, RealizePalette } kind;
    std::vector<ScreenPoint> points;  // polygon corners, or the line's two ends
    Colour colour = 0;
    PaletteId palette = 0;  // SelectPalette: the palette made current
    // The shade the colour stands for on this device, -1 for a colour that is none of its shades.
    int shade = -1;
};

// The game's picture draws in direct colour, and so does this canvas by default: a colour is read back as the
// shade of the shade table it was told of. A device of 8 bits or fewer works through a palette: there a colour is
// read back as a palette index, and a direct colour is none.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(std::int32_t width = 380, std::int32_t height = 232, int colourBits = 32,
                             int reservedColours = -1);
    // A direct-colour device whose colours are read back as the shades of that table.
    RecordingCanvas(std::int32_t width, std::int32_t height, const ShadeTable& shades);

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
    // The table whose colours a direct-colour device reads back as shades; it must outlive the drawing.
    void ReadShadesFrom(const ShadeTable& shades) { shades_ = &shades; }
    // Only the drawing operations (clear, polygons, lines), in order.
    std::vector<CanvasOp> DrawingOps() const;

    std::vector<CanvasOp> ops;
    std::vector<std::array<Colour, PaletteShades>> createdPalettes;
    PaletteId currentPalette = 0;

private:
    int ShadeOf(Colour colour) const;

    std::int32_t width_, height_;
    int colourBits_, reservedColours_;
    const ShadeTable* shades_ = nullptr;
};

// The view's shade table for the canvas's device, made as start-up makes it, and the canvas told of it.
void MakeShades(MazeView& view, RecordingCanvas& canvas);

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
