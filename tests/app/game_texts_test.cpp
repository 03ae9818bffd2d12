// The words of the texts the game names, exactly as the player reads them without a translation.
#include "game_texts.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "comma_locale.h"

namespace vexmere {
namespace {

// Compares whole strings, so a changed comma or full stop fails as surely as a changed word.
TEST(GameTexts, StatusTextsReadAsTheGameHasAlwaysShownThem) {
    struct Case {
        GameText text;
        const char* words;
    };
    // The second value, where present, is the number of seconds. One second still reads "1
    // seconds", as the wording has no singular. 32767 is the largest signed 16-bit value, and
    // 40000 lies beyond it: wrapped to 16 bits it would read -25536. Neither may gain a thousands
    // separator.
    const Case cases[] = {
        {{TextId::Empty}, ""},
        {{TextId::TooSmall}, "This Window is too Small!"},
        {{TextId::HexInstructions}, "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze."},
        {{TextId::SquareInstructions}, "Use the arrow keys to solve the maze."},
        {{TextId::Completion, 0}, "Congratulations! You have completed the maze in 0 seconds."},
        {{TextId::Completion, 1}, "Congratulations! You have completed the maze in 1 seconds."},
        {{TextId::Completion, 32767}, "Congratulations! You have completed the maze in 32767 seconds."},
        {{TextId::Completion, 40000}, "Congratulations! You have completed the maze in 40000 seconds."},
        {{TextId::CompletionUnrecordedSolution, 12}, "Completed in 12 seconds, not recorded: you saw the solution."},
        {{TextId::CompletionUnrecordedHint, 7}, "Completed in 7 seconds, not recorded: you took a hint."},
        {{TextId::Solved}, "The maze has been solved."},
        {{TextId::Paused}, "Paused: the maze is hidden. Press P or a walking key to play on."},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOf(c.text).toStdString(), c.words);
}

TEST(GameTexts, EachRefusedCodeSaysWhy) {
    // Fills in the limits and the wall height whatever the problem, so each expectation also shows
    // that a sentence uses only the values that concern it.
    const auto problem = [](CodeProblem kind, const char* text, CodeFault fault = CodeFault::None) {
        CodeCheck check;
        check.Problem = kind;
        check.Text = text;
        check.Fault = fault;
        check.MostColumns = 190;
        check.MostRows = 116;
        check.WallHeight = 2.25;
        return ProblemOf(check).toStdString();
    };
    // No problem gives an empty string, even though the code's text is filled in.
    EXPECT_EQ(problem(CodeProblem::None, "S15x9-00001234"), "");
    // An empty code still appears, as a pair of quotes.
    EXPECT_EQ(problem(CodeProblem::NoCode, "", CodeFault::Form),
              "\"\" is no maze code: a maze code is the style letter H or S, the columns, x, the rows, a dash and the "
              "eight digits of the counter, as in H51x23-36470322.");
    // 4 lies within 3 to 8191 but is even, so the sentence has to mention odd columns as well as
    // the range.
    EXPECT_EQ(problem(CodeProblem::NoCode, "H4x9-00001234", CodeFault::HexCounts),
              "\"H4x9-00001234\" is no maze code: a hexagonal maze has an odd number of columns from 3 to 8191 and "
              "from 2 to 8191 rows.");
    // 1 column is just under the least, 2, while the 9 rows are allowed.
    EXPECT_EQ(problem(CodeProblem::NoCode, "S1x9-00001234", CodeFault::SquareCounts),
              "\"S1x9-00001234\" is no maze code: a square maze has from 2 to 16383 columns and from 2 to 16383 rows.");
    // QString::arg replaces markers such as %1, so a code containing them could be altered if
    // arguments were filled in one after another. The 23 characters compared are the 7 of the
    // quoted text and the 16 of " is no maze code".
    EXPECT_EQ(problem(CodeProblem::NoCode, "%1 %2", CodeFault::Form).substr(0, 23), "\"%1 %2\" is no maze code")
        << "the text as given, even with placeholders in it";
    // 191 columns is one more than the 190 that fit, while 2 rows are well under 116, so one count
    // over its limit is enough for this text.
    EXPECT_EQ(problem(CodeProblem::TooManyRooms, "S191x2-00000001"),
              "S191x2-00000001 has more rooms than the picture can show: it holds at most 190 columns and 116 rows "
              "now. A larger window holds more.");
    // The separator is taken from the default locale, so the expectation holds whether 2.25 is
    // shown with a point or a comma.
    EXPECT_EQ(problem(CodeProblem::TooNarrow, "S2x2-00000000"),
              "S2x2-00000000 is too narrow for walls 2" + QString(QLocale().decimalPoint()).toStdString() +
                  "25 wall lengths high: lower the walls in Options > Parameters, or open a wider maze.");
}

TEST(CommaLocaleGameTexts, TheWallHeightOfARefusedCodeHasTheLocalesDecimalComma) {
    // Ends the test here if the helper fails fatally, since the comma expected below depends on
    // the locale in use.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectCommaLocale());
    CodeCheck check;
    check.Problem = CodeProblem::TooNarrow;
    check.Text = "S2x2-00000000";
    check.WallHeight = 2.25;
    // indexOf gives -1 when the words are absent. Only the part with the number is sought, as the
    // full sentence is compared in the test above.
    EXPECT_NE(ProblemOf(check).indexOf("walls 2,25 wall lengths high"), -1) << ProblemOf(check).toStdString();
}

TEST(GameTexts, ThePresetsHaveTheirNames) {
    EXPECT_EQ(NameOf(PresetName::Standard).toStdString(), "Standard (green, yellow, red)");
    EXPECT_EQ(NameOf(PresetName::ColourBlindSafe).toStdString(), "Colour-blind safe (blue, yellow, vermillion)");
    EXPECT_EQ(NameOf(PresetName::HighContrast).toStdString(), "High contrast (blue, yellow, red)");
}

}  // namespace
}  // namespace vexmere
