// The shade table (greys and track colours) and the palette bracket around a drawing step.
#pragma once

#include "maze_view.h"
#include "projection.h"

namespace vexmere {

// Palette mode for devices of fewer than 31 bits whose free colours number more than 15.
bool ChoosePaletteMode(int colourBits, int reservedColours);

// Greys into shades 0..12; fills the palette record's grey entries.
void BuildGreyShades(MazeView& view);
// Track colours from the view's colour fields into shades 13..15; creates the palette in palette mode.
void BuildTrackShades(MazeView& view, Canvas& canvas);
// Both halves, for callers whose colour fields are already set.
void BuildShadeTable(MazeView& view, Canvas& canvas);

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
