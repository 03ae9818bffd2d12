// The shade table: thirteen greys for the faces, three track colours, and the palette for small displays.
#include "shades.h"

#include <algorithm>
#include <cstdint>

namespace vexmere {

namespace {

constexpr int GreyShades = 13;

std::uint32_t DirectColour(std::int16_t red, std::int16_t green, std::int16_t blue) {
    // The casts keep the low eight bits, so a component outside 0..255 wraps within its own byte
    // (256 becomes 0) instead of spilling into the next colour.
    return static_cast<std::uint8_t>(red) + 256u * static_cast<std::uint8_t>(green) +
           65536u * static_cast<std::uint8_t>(blue);
}

void SetShade(ShadeTable& shades, int shade, std::int16_t red, std::int16_t green, std::int16_t blue) {
    shades.ShadeColors[static_cast<std::size_t>(shade)] = DirectColour(red, green, blue);
}

}  // namespace

bool ChoosePaletteMode(int colourBits, int reservedColours) {
    if (colourBits >= 31) return false;
    // Four bits with nothing reserved give 16 colours and choose the palette; with one reserved,
    // 15 remain and do not. A reserved count of -1 just adds one.
    const std::int64_t colours = (std::int64_t{1} << colourBits) - reservedColours;
    return colours > 15;
}

void BeginShadeTable(ShadeTable& shades, const Canvas& canvas) {
    shades.UsePalette = ChoosePaletteMode(canvas.ColourBits(), canvas.ReservedColours());
    for (int n = 0; n < GreyShades; ++n) {
        // Multiplying before dividing keeps the fraction until last: shade 1 is 256 / 13 = 19 and
        // shade 12 is 3072 / 13 = 236, short of full white.
        const auto v = static_cast<std::int16_t>((n * 256) / GreyShades);
        SetShade(shades, n, v, v, v);
    }
}

void FinishShadeTable(ShadeTable& shades, const MazeParameters& colours, Canvas& canvas) {
    SetShade(shades, ShadeBackout, colours.BackoutRed, colours.BackoutGreen, colours.BackoutBlue);
    SetShade(shades, ShadeAdvance, colours.AdvanceRed, colours.AdvanceGreen, colours.AdvanceBlue);
    SetShade(shades, ShadeSolution, colours.SolutionRed, colours.SolutionGreen, colours.SolutionBlue);
    if (!shades.UsePalette) return;
    std::array<Colour, PaletteShades> palette{};
    // Palette entry n is shade n, so this copy has to follow the SetShade calls above.
    std::copy_n(shades.ShadeColors.begin(), PaletteShades, palette.begin());
    shades.PaletteHandle = canvas.CreatePalette(palette);
}

PaletteBracket::PaletteBracket(const ShadeTable& shades, Canvas& canvas) : canvas_(canvas), open_(shades.UsePalette) {
    if (!open_) return;
    // Keeps the displaced palette so that the destructor can select it again.
    previous_ = canvas_.SelectPalette(shades.PaletteHandle);
    canvas_.RealizePalette();
}

PaletteBracket::~PaletteBracket() {
    if (open_) canvas_.SelectPalette(previous_);
}

}  // namespace vexmere
