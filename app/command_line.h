// The game's command line: --help and --version answer before any window or display is needed.
#pragma once

#include <optional>

namespace vexmere {

// Empty when the game is to start; otherwise the exit status, after printing the help or the version on
// stdout (0) or one line naming the refused argument on stderr (2). The arguments are read through a core
// application that is gone again when this returns, so that the window's application can follow.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace vexmere
