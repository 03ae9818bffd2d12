// The shade table (greys and track colours) and the palette bracket around a drawing step.
#pragma once

#include "maze_view.h"
#include "projection.h"

namespace vexmere {

// Palette mode for devices of fewer than 31 bits whose free colours number more than 15.
bool ChoosePaletteMode(int colourBits, int reservedColours);

// Chooses the palette mode for the canvas's device and puts the greys into shades 0..12.
void BeginShadeTable(MazeView& view, const Canvas& canvas);
// Puts the view's track colours into shades 13..15 and, in palette mode, creates the palette.
// Start-up reads the colour settings between the two halves.
void FinishShadeTable(MazeView& view, Canvas& canvas);

// Opens the palette bracket and closes it on scope exit; does nothing outside palette mode.
class PaletteBracket {
public:
    PaletteBracket(const MazeView& view, Canvas& canvas);
    ~PaletteBracket();
    PaletteBracket(const PaletteBracket&) = delete;
    PaletteBracket& operator=(const PaletteBracket&) = delete;

private:
    Canvas& canvas_;
    bool open_;
    PaletteId previous_ = 0;
};

}  // namespace vexmere
