/*
 * Keeps each drawing and palette call as an entry in ops, in call order, so tests can compare what
 * was drawn. A polygon's or line's colour is turned back into a shade at the moment of the call,
 * so a direct-colour canvas must be given its shade table before drawing. The free functions below
 * set up that table, pull the lines out of the record and build the lines to compare them with.
 */
#include "recording_canvas.h"

#include <algorithm>

#include "shades.h"

namespace vexmere::testing {

RecordingCanvas::RecordingCanvas(std::int32_t width, std::int32_t height, int colourBits, int reservedColours)
    : width_(width), height_(height), colourBits_(colourBits), reservedColours_(reservedColours) {}

// Delegates with the default 32 bits, so colours are looked up in the table.
RecordingCanvas::RecordingCanvas(std::int32_t width, std::int32_t height, const ShadeTable& shades)
    : RecordingCanvas(width, height) {
    ReadShadesFrom(shades);
}

int RecordingCanvas::ShadeOf(Colour colour) const {
    const bool paletteIndex = colour >= PaletteIndexColour(0) && colour < PaletteIndexColour(PaletteShades);
    if (colourBits_ <= 8) return paletteIndex ? static_cast<int>(colour - PaletteIndexColour(0)) : -1;
    // On a direct-colour device a palette index is no shade, and without a table nothing can be
    // matched.
    if (paletteIndex || !shades_) return -1;
    // The first match wins: colour 0 reads back as shade 0 even if a later entry is also 0.
    const auto found = std::find(shades_->ShadeColors.begin(), shades_->ShadeColors.end(), colour);
    return found == shades_->ShadeColors.end() ? -1 : static_cast<int>(found - shades_->ShadeColors.begin());
}

void RecordingCanvas::Clear() { ops.push_back({CanvasOp::Clear, {}, 0, 0}); }

void RecordingCanvas::FillPolygon(const ScreenPoint* points, int count, Colour colour) {
    // The corners are copied, so the record stays valid after the caller's array is gone.
    ops.push_back({CanvasOp::Polygon, std::vector<ScreenPoint>(points, points + count), colour, 0, ShadeOf(colour)});
}

void RecordingCanvas::DrawLine(ScreenPoint from, ScreenPoint to, Colour colour) {
    ops.push_back({CanvasOp::Line, {from, to}, colour, 0, ShadeOf(colour)});
}

PaletteId RecordingCanvas::CreatePalette(const std::array<Colour, PaletteShades>& palette) {
    createdPalettes.push_back(palette);
    // Ids count from 1, which keeps 0 free for the initial state with no palette selected.
    return static_cast<PaletteId>(createdPalettes.size());
}

PaletteId RecordingCanvas::SelectPalette(PaletteId palette) {
    ops.push_back({CanvasOp::SelectPalette, {}, 0, palette});
    // The old id is returned so that a caller can select it again afterwards.
    const PaletteId previous = currentPalette;
    currentPalette = palette;
    return previous;
}

void RecordingCanvas::RealizePalette() { ops.push_back({CanvasOp::RealizePalette, {}, 0, 0}); }

void RecordingCanvas::Resize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
}

std::vector<CanvasOp> RecordingCanvas::DrawingOps() const {
    std::vector<CanvasOp> drawing;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Clear || op.kind == CanvasOp::Polygon || op.kind == CanvasOp::Line)
            drawing.push_back(op);
    return drawing;
}

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "shade " << line.shade << " (" << line.from.x << ", " << line.from.y << ") to (" << line.to.x << ", "
               << line.to.y << ")";
}

std::vector<Line> DrawnLines(const RecordingCanvas& canvas) {
    std::vector<Line> lines;
    // DrawLine stores exactly two points in a Line entry, so both indexes exist.
    for (const CanvasOp& op : canvas.ops)
        if (op.kind == CanvasOp::Line) lines.push_back({op.points[0], op.points[1], op.shade});
    return lines;
}

void MakeShades(MazeView& view, RecordingCanvas& canvas) {
    BeginShadeTable(view.Shades, canvas);
    FinishShadeTable(view.Shades, view.Params, canvas);
    canvas.ReadShadesFrom(view.Shades);
}

// Line equality compares ends in order, so from and to must be given in drawing direction.
Line ExpectedLine(const MazeView& view, const Canvas& canvas, WorldPoint from, WorldPoint to, int shade) {
    const double h = view.Params.RelativeHeightOfWall;
    return {ProjectPoint(view.Proj, canvas.PixelHeight(), from.x, from.y, h),
            ProjectPoint(view.Proj, canvas.PixelHeight(), to.x, to.y, h), shade};
}

}  // namespace vexmere::testing
