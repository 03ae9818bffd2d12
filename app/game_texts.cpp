// The game's named texts in words.
#include "game_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <span>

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
        return Translated(
            "a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight "
            "digits of the counter, as in H51x23-36470322");
    }
}

// The base directions of each style by name, in the order they are read out: the upper ones first.
struct DirectionName {
    int direction;
    const char* name;
};

constexpr DirectionName HexDirectionNames[] = {
    {0, QT_TRANSLATE_NOOP("GameText", "up left")},  {2, QT_TRANSLATE_NOOP("GameText", "up")},
    {4, QT_TRANSLATE_NOOP("GameText", "up right")}, {1, QT_TRANSLATE_NOOP("GameText", "down left")},
    {3, QT_TRANSLATE_NOOP("GameText", "down")},     {5, QT_TRANSLATE_NOOP("GameText", "down right")},
};
constexpr DirectionName SquareDirectionNames[] = {
    {3, QT_TRANSLATE_NOOP("GameText", "up")},
    {0, QT_TRANSLATE_NOOP("GameText", "left")},
    {2, QT_TRANSLATE_NOOP("GameText", "right")},
    {1, QT_TRANSLATE_NOOP("GameText", "down")},
};

QString OpenWays(unsigned openDirections, RoomStyle style) {
    QStringList ways;
    const auto names = style == RoomStyle::Square ? std::span<const DirectionName>(SquareDirectionNames)
                                                  : std::span<const DirectionName>(HexDirectionNames);
    for (const DirectionName& name : names)
        if (openDirections & (1u << name.direction)) ways << Translated(name.name);
    return ways.isEmpty() ? Translated("none") : ways.join(Translated(", "));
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
        return Translated(
            "Congratulations! You have completed the maze in %n seconds. The time is not recorded: you "
            "have seen the solution.",
            static_cast<int>(text.Number));
    case TextId::CompletionUnrecordedHint:
        return Translated(
            "Congratulations! You have completed the maze in %n seconds. The time is not recorded: you "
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
        return Translated(
                   "%1 has more rooms than the picture can show: it holds at most %2 columns and %3 rows now. "
                   "A larger window holds more.")
            .arg(code, QString::number(check.MostColumns), QString::number(check.MostRows));
    case CodeProblem::TooNarrow:
        return Translated(
                   "%1 is too narrow for walls %2 wall lengths high: lower the walls in Options > Parameters, "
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

QString DescribeSituation(const UserSituation& situation, RoomStyle style) {
    if (!situation.Drawn) return Translated("The maze is being drawn.");
    switch (situation.State) {
    case PlayState::Paused:
        return Translated("Paused: the maze is hidden.");
    case PlayState::Solved:
    case PlayState::SolvedAndShown:
        return Translated("You have walked out through the exit.");
    case PlayState::SolutionShown:
        return Translated("The solution is shown; clear the track to walk again.");
    case PlayState::Walking:
        break;
    }
    return Translated("Column %1, row %2. Open: %3. Rooms walked: %4.")
        .arg(QString::number(situation.Place.x), QString::number(situation.Place.y),
             OpenWays(situation.OpenDirections, style), QString::number(situation.RoomsWalked));
}

}  // namespace vexmere
