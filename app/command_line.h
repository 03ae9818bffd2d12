// The game's command line: --help and --version answer before any window or display is needed.
#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace vexmere {

// arguments as QCoreApplication::arguments() gives them, the program first. Empty when the game is
// to start; otherwise the exit status, after printing the help or the version on out (0) or one line
// naming the refused argument on err (2).
std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
// The same for main's arguments, on stdout and stderr, through a core application that is gone again
// when it returns, so that the window's application can follow.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace vexmere
