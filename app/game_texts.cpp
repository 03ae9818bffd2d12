// The game's named texts in words.
#include "game_texts.h"

#include <QCoreApplication>

namespace vexmere {

namespace {

QString Translated(const char* text, int n = -1) { return QCoreApplication::translate("GameText", text, nullptr, n); }

// Why a text names no maze: its form, or the counts its style allows (lower case, no full stop).
QString FaultOf(CodeFault fault) {
    const MazeRules& hex = MazeRulesOf(RoomStyle::Hex);
    const MazeRules& square = MazeRulesOf(RoomStyle::Square);
    switch (fault) {
    case CodeFault::HexCounts:
        return Translated("a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows")
            .arg(hex.MostColumns)
            .arg(hex.MostRows);
    case CodeFault::SquareCounts:
        return Translated("a square maze has from 2 to %1 columns and from 2 to %2 rows")
            .arg(square.MostColumns)
            .arg(square.MostRows);
    default:
        return Translated("a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight "
                          "digits of the counter, as in H51x23-36470322");
    }
}

}  // namespace

QString TextOf(const GameText& text) {
    switch (text.Id) {
    case TextId::Empty:
        return {};
    case TextId::TooSmall:
        return Translated("This Window is too Small!");
    case TextId::HexInstructions:
        return Translated("Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.");
    case TextId::SquareInstructions:
        return Translated("Use the arrow keys to solve the maze.");
    case TextId::Completion:
        return Translated("Congratulations! You have completed the maze in %n seconds.", static_cast<int>(text.Number));
    case TextId::CompletionUnrecordedSolution:
        return Translated("Congratulations! You have completed the maze in %n seconds. The time is not recorded: you "
                          "have seen the solution.",
                          static_cast<int>(text.Number));
    case TextId::CompletionUnrecordedHint:
        return Translated("Congratulations! You have completed the maze in %n seconds. The time is not recorded: you "
                          "took a hint.",
                          static_cast<int>(text.Number));
    case TextId::Solved:
        return Translated("The maze has been solved.");
    case TextId::Paused:
        return Translated("Paused: the maze is hidden. Press P or a walking key to play on.");
    }
    return {};
}

QString ProblemOf(const CodeCheck& check) {
    const QString code = QString::fromStdString(check.Text);
    switch (check.Problem) {
    case CodeProblem::None:
        return {};
    case CodeProblem::NoCode:
        return Translated("\"%1\" is no maze code: %2.").arg(code, FaultOf(check.Fault));
    case CodeProblem::TooManyRooms:
        return Translated("%1 has more rooms than the picture can show: it holds at most %2 columns and %3 rows now. "
                          "A larger window holds more.")
            .arg(code, QString::number(check.MostColumns), QString::number(check.MostRows));
    case CodeProblem::TooNarrow:
        return Translated("%1 is too narrow for walls %2 wall lengths high: lower the walls in Options > Parameters, "
                          "or open a wider maze.")
            .arg(code, QString::number(check.WallHeight, 'g', 6));
    }
    return {};
}

QString NameOf(PresetName preset) {
    switch (preset) {
    case PresetName::Standard:
        return Translated("Standard (green, yellow, red)");
    case PresetName::ColourBlindSafe:
        return Translated("Colour-blind safe (blue, yellow, vermillion)");
    case PresetName::HighContrast:
        return Translated("High contrast (blue, yellow, red)");
    }
    return {};
}

}  // namespace vexmere
