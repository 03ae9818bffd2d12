// The shade table: thirteen greys for the faces, three track colours, and the palette for small displays.
#include "shades.h"

#include <cstdint>

namespace vexmere {

namespace {

constexpr std::uint8_t NoCollapse = 4;
constexpr int GreyShades = 13;

std::uint32_t DirectColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red + 256u * green + 65536u * blue;
}

void SetShade(MazeView& view, int shade, std::int16_t red, std::int16_t green, std::int16_t blue) {
    const auto r = static_cast<std::uint8_t>(red);
    const auto g = static_cast<std::uint8_t>(green);
    const auto b = static_cast<std::uint8_t>(blue);
    view.LogicalPalette.Entries[static_cast<std::size_t>(shade)] = {r, g, b, NoCollapse};
    view.ShadeColors[static_cast<std::size_t>(shade)] = DirectColour(r, g, b);
}

}  // namespace

bool ChoosePaletteMode(int colourBits, int reservedColours) {
    if (colourBits >= 31) return false;
    const std::int64_t colours = (std::int64_t{1} << colourBits) - reservedColours;
    return colours > 15;
}

void BeginShadeTable(MazeView& view, const Canvas& canvas) {
    view.UsePalette = ChoosePaletteMode(canvas.ColourBits(), canvas.ReservedColours());
    view.LogicalPalette.Version = 768;
    view.LogicalPalette.EntryCount = 16;
    for (int n = 0; n < GreyShades; ++n) {
        const auto v = static_cast<std::int16_t>((n * 256) / GreyShades);
        SetShade(view, n, v, v, v);
    }
}

void FinishShadeTable(MazeView& view, Canvas& canvas) {
    SetShade(view, ShadeBackout, view.BackoutRed, view.BackoutGreen, view.BackoutBlue);
    SetShade(view, ShadeAdvance, view.AdvanceRed, view.AdvanceGreen, view.AdvanceBlue);
    SetShade(view, ShadeSolution, view.SolutionRed, view.SolutionGreen, view.SolutionBlue);
    if (view.UsePalette) view.PaletteHandle = canvas.CreatePalette(view.LogicalPalette);
}

PaletteBracket::PaletteBracket(const MazeView& view, Canvas& canvas) : canvas_(canvas), open_(view.UsePalette) {
    if (!open_) return;
    previous_ = canvas_.SelectPalette(view.PaletteHandle);
    canvas_.RealizePalette();
}

PaletteBracket::~PaletteBracket() {
    if (open_) canvas_.SelectPalette(previous_);
}

}  // namespace vexmere
