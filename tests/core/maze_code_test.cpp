// Maze codes: written from a maze, read back to the same maze, and refused when they name no maze.
#include "maze_code.h"

#include <gtest/gtest.h>

namespace vexmere {
namespace {

// The counts are written without padding but the counter keeps all eight digits, so 1234 becomes
// 00001234 and 0 becomes 00000000.
TEST(MazeCode, IsTheStyleLetterTheCountsAndTheEightDigitsOfTheCounter) {
    EXPECT_EQ(FormatMazeCode({RoomStyle::Hex, 51, 23, DigitsFromValue(36470322)}), "H51x23-36470322");
    EXPECT_EQ(FormatMazeCode({RoomStyle::Square, 15, 9, DigitsFromValue(1234)}), "S15x9-00001234");
    EXPECT_EQ(FormatMazeCode({RoomStyle::Square, 2, 2, DigitsFromValue(0)}), "S2x2-00000000");
}

TEST(MazeCode, ReadsBackWhatWasWritten) {
    // The counts reach the largest that parse, 8191 for hex and 16383 for square columns, and the
    // counters include ones that need leading zeros.
    for (const MazeCode& code : {MazeCode{RoomStyle::Hex, 3, 2, DigitsFromValue(99999999)},
                                 MazeCode{RoomStyle::Hex, 8191, 8191, DigitsFromValue(7)},
                                 MazeCode{RoomStyle::Square, 16383, 2, DigitsFromValue(10000000)},
                                 MazeCode{RoomStyle::Square, 15, 9, DigitsFromValue(1234)}}) {
        const std::string text = FormatMazeCode(code);
        // An empty optional equals no code, so a refusal fails here just as a wrong reading does.
        EXPECT_EQ(ParseMazeCode(text), code) << text;
    }
}

// The first texts break the form: a letter in the wrong case, seven digits and a letter, nine
// digits, a stray space, a sign or a missing count. The later ones have the right form but
// impossible counts; the longest has more digits than a 64-bit integer holds and must be refused,
// not wrapped round to a small count.
TEST(MazeCode, RefusesTextThatNamesNoMaze) {
    for (const char* text :
         {"", "S", "h15x9-00001234", "X15x9-00001234", "S15X9-00001234", "S15x9-1234", "S15x9-000012345",
          "S15x9-0000123a", "S15x9 -00001234", " S15x9-00001234", "S15x9-00001234 ", "S-15x9-00001234", "Sx9-00001234",
          "S15x-00001234", "S15x9x2-00001234", "S+15x9-00001234", "S1 5x9-00001234",
          // counts the layout could not draw: below the minimums, above the grid's bounds
          "S1x9-00001234", "S15x1-00001234", "H4x9-00001234", "H1x9-00001234", "H3x1-00000000", "S16384x2-00000000",
          "S2x16384-00000000", "H8193x2-00000000", "H3x8192-00000000", "S99999999999999999999999x2-00000000"})
        EXPECT_FALSE(ParseMazeCode(text)) << '"' << text << '"';
}

TEST(MazeCode, SaysWhyTextNamesNoMaze) {
    struct Case {
        const char* text;
        CodeFault fault;
    };
    // Counts are judged only once the form is right, and the fault then depends on the style
    // letter. A count too long for an integer is still a fault of the counts, not of the form.
    for (const Case& c :
         {Case{"S15x9-00001234", CodeFault::None}, Case{"H8191x2-99999999", CodeFault::None}, Case{"", CodeFault::Form},
          Case{"S15x9-1234", CodeFault::Form}, Case{"s15x9-00001234", CodeFault::Form},
          Case{"H4x9-00001234", CodeFault::HexCounts}, Case{"H3x8192-00001234", CodeFault::HexCounts},
          Case{"S1x9-00001234", CodeFault::SquareCounts}, Case{"S16384x9-00001234", CodeFault::SquareCounts},
          Case{"S99999999999999999999999x2-00000000", CodeFault::SquareCounts}})
        EXPECT_EQ(FaultOf(c.text), c.fault) << '"' << c.text << '"';
}

// Several texts can therefore name one maze: this one reads as 15 x 9, which FormatMazeCode writes
// as S15x9, so compare codes and not their texts.
TEST(MazeCode, LeadingZerosOfTheCountsAreRead) {
    const std::optional<MazeCode> code = ParseMazeCode("S015x09-00001234");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Columns, 15);
    EXPECT_EQ(code->Rows, 9);
}

}  // namespace
}  // namespace vexmere
