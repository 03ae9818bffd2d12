// Opening a maze by its code: whether the window can draw it, and the new maze built from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "maze_code.h"
#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// A maze from a code must leave each room at least this many pixels across and down the picture. A code of far
// more rooms than a picture can show would only give a grey blur, after grids of gigabytes and minutes without
// a reply from the window.
inline constexpr std::int32_t LeastPixelsPerRoom = 2;

struct CodeCheck {
    std::optional<MazeCode> Code;  // the code, when the window can draw its maze
    std::string Problem;           // otherwise why not, in sentences for the user
};

// The code text names, if its maze can be drawn in the picture with the view's walls: a code that does not parse,
// one of more rooms than the picture can show, and one too narrow for the walls' height are refused.
CodeCheck CheckMazeCode(std::string_view text, const MazeView& view, const Canvas& picture);

// A new maze as New starts one (the flags cleared, the drawing started over, the clock on), but built from the
// code at its own counts, without a search, and fitted to the picture.
void OpenMazeCode(MazeView& view, WindowHost& host, const MazeCode& code);

}  // namespace vexmere
