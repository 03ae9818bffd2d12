// The shade table (greys and track colours) and the palette bracket around a drawing step.
#pragma once

#include "maze_view.h"
#include "projection.h"

namespace vexmere {

// Palette mode for devices of fewer than 31 bits whose free colours number more than 15.
bool ChoosePaletteMode(int colourBits, int reservedColours);

// Chooses the palette mode for the canvas's device and puts the greys into shades 0..12.
void BeginShadeTable(ShadeTable& shades, const Canvas& canvas);
// Puts the track colours of the parameters into shades 13..15 and, in palette mode, has the canvas make a palette
// of the shades. Start-up reads the colour settings between the two halves.
void FinishShadeTable(ShadeTable& shades, const MazeParameters& colours, Canvas& canvas);

// Opens the palette bracket and closes it on scope exit; does nothing outside palette mode.
class PaletteBracket {
public:
    PaletteBracket(const ShadeTable& shades, Canvas& canvas);
    ~PaletteBracket();
    PaletteBracket(const PaletteBracket&) = delete;
    PaletteBracket& operator=(const PaletteBracket&) = delete;

private:
    Canvas& canvas_;
    bool open_;
    PaletteId previous_ = 0;
};

}  // namespace vexmere
