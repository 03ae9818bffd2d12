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

// Why the window cannot draw the maze of a code.
enum class CodeProblem : std::uint8_t {
    None,
    NoCode,        // the text names no maze (Fault says why)
    TooManyRooms,  // rooms too small to walk in the picture (MostColumns and MostRows say how many it holds)
    TooNarrow,     // the model is no wider than the walls are high (WallHeight)
};

struct CodeCheck {
    std::optional<MazeCode> Code;  // the code, when the window can draw its maze
    CodeProblem Problem = CodeProblem::None;
    std::string Text;  // the code as given
    CodeFault Fault = CodeFault::None;
    std::int32_t MostColumns = 0, MostRows = 0;
    double WallHeight = 0;
};

// The code text names, if its maze can be drawn and walked in the picture with the parameters' walls: a code that
// does not parse, one too narrow for the walls' height, and one of more columns or rows than the picture holds at
// the shortest wall length the parameters allow are refused. Smaller rooms than the window's own mazes can have
// would be too small to walk or to point at (and a code of far more would only give a grey blur, after grids of
// gigabytes and minutes without a reply from the window).
CodeCheck CheckMazeCode(std::string_view text, const MazeParameters& params, TwipsSize picture);

// A new maze as New starts one (the flags cleared, the drawing started over, the clock on), but built from the
// code at its own counts, without a search, and fitted to the picture. A code of the other style makes that style
// the one chosen, as the style controls would, so that New goes on with the style on screen.
void OpenMazeCode(MazeView& view, const GameHost& host, const MazeCode& code);

}  // namespace vexmere
