// The game's named texts in words.
#include "game_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <limits>
#include <span>

namespace vexmere {

namespace {

// The texts' context in the translations.
struct Words {
    // Gives Words a static tr() that looks texts up in the GameText context. The QT_TRANSLATE_NOOP
    // entries below must name the same context, or their translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(GameText)
};

// Why a text names no maze: its form, or the counts its style allows (lower case, no full stop).
QString FaultOf(CodeFault fault) {
    // The upper limits are read from the rules of each style, so the messages follow a change
    // there. The lower limits are part of the wording and have to be changed by hand.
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
    // Faults other than the two about counts end here, with a description of the whole form of a
    // code.
    default:
        return Words::tr(
            "a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight "
            "digits of the counter, as in H51x23-36470322");
    }
}

// The base directions of each style by name, in the order they are read out: the upper ones first.
struct DirectionName {
    // The number of the bit that stands for this direction in the set OpenWays receives.
    int direction;
    // The untranslated source text. It is only marked for translation here, as the tables are
    // constants; OpenWays translates it when it is used.
    const char* name;
};

// The position in the table sets the reading order and the number sets the bit, so entries can be
// moved without changing their meaning. The same number means different directions in the two
// styles: 0 is up left here and left in the square table.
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

// Lists the open directions in table order, not bit order. For a square room with openDirections
// 9, bits 3 and 0 are set, and the result is "up, left". A room with no bit set gives "none".
QString OpenWays(unsigned openDirections, RoomStyle style) {
    QStringList ways;
    // The tables have six and four entries and so differ in type; a span lets one loop walk
    // either.
    const auto names = style == RoomStyle::Square ? std::span<const DirectionName>(SquareDirectionNames)
                                                  : std::span<const DirectionName>(HexDirectionNames);
    for (const DirectionName& name : names)
        if (openDirections & (1u << name.direction)) ways << Words::tr(name.name);
    return ways.isEmpty() ? Words::tr("none") : ways.join(Words::tr(", "));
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
        // %n takes the number as a count, so that a translation can choose its plural form by it.
        return Words::tr("Congratulations! You have completed the maze in %n seconds.", nullptr,
                         static_cast<int>(text.Number));
    case TextId::CompletionUnrecordedSolution:
        return Words::tr("Completed in %n seconds, not recorded: you saw the solution.", nullptr,
                         static_cast<int>(text.Number));
    case TextId::CompletionUnrecordedHint:
        return Words::tr("Completed in %n seconds, not recorded: you took a hint.", nullptr,
                         static_cast<int>(text.Number));
    case TextId::Solved:
        return Words::tr("The maze has been solved.");
    case TextId::Paused:
        return Words::tr("Paused: the maze is hidden. Press P or a walking key to play on.");
    }
    // Reached only by an Id that the switch does not name. As there is no default, a compiler can
    // warn when a new TextId has no case.
    return {};
}

// Gives the completion texts the number 32767, the largest a 16-bit count can hold, so that they
// come out with five digits. The empty text is left out. A new status text needs an entry here as
// well as a case in TextOf.
std::vector<GameText> EveryStatusText() {
    const std::int16_t longest = std::numeric_limits<std::int16_t>::max();
    return {{TextId::TooSmall},
            {TextId::HexInstructions},
            {TextId::SquareInstructions},
            {TextId::Completion, longest},
            {TextId::CompletionUnrecordedSolution, longest},
            {TextId::CompletionUnrecordedHint, longest},
            {TextId::Solved},
            {TextId::Paused}};
}

QString ProblemOf(const CodeCheck& check) {
    const QString code = QString::fromStdString(check.Text);
    switch (check.Problem) {
    case CodeProblem::None:
        return {};
    case CodeProblem::NoCode:
        // Both values go into one arg() call, which replaces the places in a single pass. With
        // chained calls, a typed text that itself contains %2 would have the reason put inside it.
        return Words::tr("\"%1\" is no maze code: %2.").arg(code, FaultOf(check.Fault));
    case CodeProblem::TooManyRooms:
        // The counts apart, so that each takes its own plural form.
        return Words::tr(
                   "%1 has more rooms than the picture can show: it holds at most %2 and %3 now. A larger "
                   "window holds more.")
            .arg(code, Words::tr("%n columns", nullptr, check.MostColumns),
                 Words::tr("%n rows", nullptr, check.MostRows));
    case CodeProblem::TooNarrow:
        // The height is written in the player's form of numbers with up to six significant digits,
        // so 1.25 stays 1.25 without trailing zeros.
        return Words::tr(
                   "%1 is too narrow for walls %2 wall lengths high: lower the walls in Options > Parameters, "
                   "or open a wider maze.")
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

// The states are tried from the one that hides most. An undrawn maze or a pause gives no position,
// and neither does a finished walk or a shown solution. Only Walking leaves the switch for the
// full description.
QString DescribeSituation(const UserSituation& situation, RoomStyle style) {
    if (!situation.Drawn) return Words::tr("The maze is being drawn.");
    switch (situation.State) {
    case PlayState::Paused:
        return Words::tr("Paused: the maze is hidden.");
    case PlayState::Solved:
    case PlayState::SolvedAndShown:
        return Words::tr("You have walked out through the exit.");
    case PlayState::SolutionShown:
        return Words::tr("The solution is shown; clear the track to walk again.");
    case PlayState::Walking:
        break;
    }
    // Column and row are read out as they stand in Place, with nothing added. In a square maze,
    // place 3, 2 with open directions 9 and four rooms walked gives "Column 3, row 2. Open: up,
    // left. Rooms walked: 4."
    return Words::tr("Column %1, row %2. Open: %3. Rooms walked: %4.")
        .arg(QString::number(situation.Place.x), QString::number(situation.Place.y),
             OpenWays(situation.OpenDirections, style), QString::number(situation.RoomsWalked));
}

}  // namespace vexmere
