// The game's named texts in words.
#include "game_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <limits>

namespace vexmere {

namespace {

// The texts' context in the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(GameText)
};

// Why a text names no maze: its form, or the counts its style allows (lower case, no full stop).
QString FaultOf(CodeFault fault) {
    const MazeRules& hex = MazeRulesOf(RoomStyle::Hex);
    const MazeRules& square = MazeRulesOf(RoomStyle::Square);
    switch (fault) {
    case CodeFault::HexCounts:
        return Words::tr("a hexagonal maze has an odd number of columns from 3 to %1 and from 2 to %2 rows")
            .arg(hex.MostColumns)
            .arg(hex.MostRows);
    case CodeFault::SquareCounts:
        return Words::tr("a square maze has from 2 to %1 columns and from 2 to %2 rows")
            .arg(square.MostColumns)
            .arg(square.MostRows);
    default:
        return Words::tr(
            "a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight "
            "digits of the counter, as in H51x23-36470322");
    }
}

}  // namespace

QString TextOf(const GameText& text) {
    switch (text.Id) {
    case TextId::Empty:
        return {};
    case TextId::TooSmall:
        return Words::tr("This Window is too Small!");
    case TextId::HexInstructions:
        return Words::tr("Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.");
    case TextId::SquareInstructions:
        return Words::tr("Use the arrow keys to solve the maze.");
    case TextId::Completion:
        return Words::tr("Congratulations! You have completed the maze in %n seconds.", nullptr,
                         static_cast<int>(text.Number));
    case TextId::Solved:
        return Words::tr("The maze has been solved.");
    case TextId::Paused:
        return Words::tr("Paused: the maze is hidden. Press P or a walking key to play on.");
    }
    return {};
}

std::vector<GameText> EveryStatusText() {
    return {{TextId::TooSmall},
            {TextId::HexInstructions},
            {TextId::SquareInstructions},
            {TextId::Completion, std::numeric_limits<std::int16_t>::max()},
            {TextId::Solved},
            {TextId::Paused}};
}

QString ProblemOf(const CodeCheck& check) {
    const QString code = QString::fromStdString(check.Text);
    switch (check.Problem) {
    case CodeProblem::None:
        return {};
    case CodeProblem::NoCode:
        return Words::tr("\"%1\" is no maze code: %2.").arg(code, FaultOf(check.Fault));
    case CodeProblem::TooManyRooms:
        // The counts apart, so that each takes its own plural form.
        return Words::tr(
                   "%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger "
                   "window holds more.")
            .arg(code, Words::tr("%n columns", nullptr, check.MostColumns),
                 Words::tr("%n rows", nullptr, check.MostRows));
    case CodeProblem::TooNarrow:
        return Words::tr(
                   "%1 is too narrow for walls %2 wall lengths high: lower the walls in Options > "
                   "Parameters, or open a wider maze.")
            .arg(code, QLocale().toString(check.WallHeight, 'g', 6));
    }
    return {};
}

QString NameOf(PresetName preset) {
    switch (preset) {
    case PresetName::Standard:
        return Words::tr("Standard (green, yellow, red)");
    case PresetName::ColourBlindSafe:
        return Words::tr("Colour-blind safe (blue, yellow, vermillion)");
    case PresetName::HighContrast:
        return Words::tr("High contrast (blue, yellow, red)");
    }
    return {};
}

}  // namespace vexmere
