// The maze tool run as a program: its score line, its grid, its help, its version and its answers to bad input.
#include <gtest/gtest.h>

#include "maze_check.h"
#include "tool_run.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vexmere::testing::Lines;
using vexmere::testing::RunTool;
using vexmere::testing::ToolRun;

// Ends every line with a newline, the last one too, so the result can be compared with the tool's
// whole output and a missing final newline shows up.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A hex grid here is 4 * columns + 3 cells wide and 4 * rows + 1 high: 3 columns and 2 rows give
// nine lines of 15 digits. The rooms come to 3 * 2 - 1 = 5, as the middle column holds one room
// less.
TEST(MazeTool, SmallestHexMazeOfCounterZeroPrintsItsScoreAndSolvedGrid) {
    const ToolRun run = RunTool({"--style", "hex", "--columns", "3", "--rows", "2", "--counter", "0", "--grid"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              Join({"counter=00000000 columns=3 rows=2 rooms=5 length=3 touches=4 candidates=1", "220102222200022",
                    "202220222022202", "022122000222220", "202221222222202", "220202212200022", "202220222122202",
                    "022222000221220", "202220222022202", "220002222201022"}));
}

// A square grid is 2 * columns + 1 by 2 * rows + 1 cells, here 5 by 5. The 1s run from the top
// edge through the rooms at (1, 1), (1, 3) and (3, 3) to the bottom edge, which are the three
// rooms of length=3; the fourth room, at (3, 1), is a 2.
TEST(MazeTool, SmallestSquareMazeOfCounterZeroPrintsItsScoreAndSolvedGrid) {
    const ToolRun run = RunTool({"--style", "square", "--columns", "2", "--rows", "2", "--counter", "0", "--grid"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, Join({"counter=00000000 columns=2 rows=2 rooms=4 length=3 touches=4 candidates=1", "01000",
                             "01020", "01020", "01110", "00010"}));
}

// The whole output is compared, so any grid line after the score would fail the test.
TEST(MazeTool, WithoutGridPrintsOnlyTheScoreLine) {
    const ToolRun run = RunTool({"--style", "square", "--columns", "3", "--rows", "3", "--counter", "0"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "counter=00000000 columns=3 rows=3 rooms=9 length=5 touches=6 candidates=1\n");
}

TEST(MazeTool, GridHasOneLineOfEveryCellPerRow) {
    const ToolRun run = RunTool({"--style", "hex", "--columns", "9", "--rows", "4", "--counter", "31415926", "--grid"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    // One score line, then 4 * 4 + 1 = 17 grid lines for four rows of hexagons.
    ASSERT_EQ(lines.size(), 1u + 17u);
    EXPECT_TRUE(lines[0].starts_with("counter=31415926 columns=9 rows=4 rooms=32 length=")) << lines[0];
    // Starts at 1 to skip the score line. Each grid line has 4 * 9 + 3 = 39 cells, one digit per
    // cell.
    for (std::size_t y = 1; y < lines.size(); ++y) {
        EXPECT_EQ(lines[y].size(), 39u);
        EXPECT_EQ(lines[y].find_first_not_of("012"), std::string::npos) << lines[y];
    }
}

TEST(MazeTool, CountersArePrintedWithEightDigits) {
    // A short counter is padded with zeros, one already padded stays as it is, and 99999999 is the
    // largest that fits eight digits. The space after each expected number rules out further
    // digits.
    const std::pair<const char*, const char*> cases[] = {
        {"42", "counter=00000042 "}, {"00000007", "counter=00000007 "}, {"99999999", "counter=99999999 "}};
    for (const auto& [counter, printed] : cases) {
        const ToolRun run = RunTool({"--style", "square", "--columns", "4", "--rows", "3", "--counter", counter});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.starts_with(printed)) << run.Out;
    }
}

TEST(MazeTool, ASeedWithoutBudgetGivesTheMazeOfItsHashedCounter) {
    // 12.5 and 000012.5 are the same seed; the maze chosen is the one its counter builds directly.
    const ToolRun first =
        RunTool({"--style", "hex", "--columns", "9", "--rows", "4", "--seed", "12.5", "--budget", "0", "--grid"});
    // Only the first run's status is asserted below; a failure of this one would show as a
    // difference in the output.
    const ToolRun padded =
        RunTool({"--style", "hex", "--columns", "9", "--rows", "4", "--seed", "000012.5", "--budget", "0", "--grid"});
    ASSERT_EQ(first.Status, 0);
    EXPECT_EQ(first.Out, padded.Out);
    const std::string line = Lines(first.Out).front();
    ASSERT_TRUE(line.ends_with(" candidates=1")) << line;
    // The score line starts with counter= and eight digits, so the eight characters after the
    // first equals sign are the whole counter, zeros included.
    const std::string counter = line.substr(line.find('=') + 1, 8);
    const ToolRun direct = RunTool({"--style", "hex", "--columns", "9", "--rows", "4", "--counter", counter, "--grid"});
    // The score lines can match in full because both runs report candidates=1: a budget of 0
    // scores a single candidate, and a given counter builds a single maze.
    EXPECT_EQ(direct.Out, first.Out);
}

TEST(MazeTool, ASeedSearchesCandidatesForItsBudget) {
    // Where it is midday, so that the search cannot end early at midnight.
    const ToolRun run = vexmere::testing::RunProgram(
        VEXMERE_MAZE_TOOL, {"--style", "square", "--columns", "2", "--rows", "2", "--seed", " 45296.52"},
        {{"TZ", vexmere::testing::MiddayTimeZone()}});
    // No --budget is given above, so the search runs for the tool's default time. RunProgram is
    // called directly because the run needs its own TZ in the environment.
    ASSERT_EQ(run.Status, 0);
    const std::string line = Lines(run.Out).front();
    // The count is the last field of the line, so the last equals sign marks it.
    const long candidates = std::stol(line.substr(line.rfind('=') + 1));
    // A quarter of a second holds far more than one candidate of four rooms.
    EXPECT_GT(candidates, 1);
    const std::string counter = line.substr(line.find('=') + 1, 8);
    const ToolRun direct = RunTool({"--style", "square", "--columns", "2", "--rows", "2", "--counter", counter});
    // Cuts the line before its count: the search reports how many candidates it scored and the
    // direct run reports 1, while everything before that must agree.
    auto scoreOnly = [](const std::string& text) { return text.substr(0, text.find(" candidates=")); };
    EXPECT_EQ(scoreOnly(line), scoreOnly(direct.Out));
}

// The counted search chooses one maze whatever the threads, and reports the count it scored.
TEST(MazeTool, ACountOfCandidatesChoosesTheSameMazeOnAnyNumberOfThreads) {
    for (const char* style : {"hex", "square"}) {
        // Holds the whole output of each run, grid included, in the order of the thread counts;
        // the run on one thread is the reference for the other two.
        std::vector<std::string> lines;
        for (const char* threads : {"1", "3", "8"}) {
            // A fixed count makes the runs comparable, where a time budget would let more threads
            // score more candidates. 2500 divides evenly by neither 3 nor 8, so the threads cannot
            // all get equal shares.
            const ToolRun run = RunTool({"--style", style, "--columns", "15", "--rows", "9", "--seed", " 45296.52",
                                         "--candidates", "2500", "--threads", threads, "--grid"});
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_TRUE(Lines(run.Out).front().ends_with(" candidates=2500")) << run.Out.substr(0, 100);
            lines.push_back(run.Out);
        }
        EXPECT_EQ(lines[0], lines[1]) << style;
        EXPECT_EQ(lines[0], lines[2]) << style;
    }
}

// A seed is any text, even one that reads as the option of another mode.
TEST(MazeTool, ASeedThatLooksLikeAnOptionIsASeed) {
    // The tool has to take the word after --seed as its value before it looks for options or picks
    // a mode. Otherwise --picture or --plan would switch modes, and --seed would count as given
    // twice.
    for (const char* seed : {"--picture", "--plan", "--grid", "--seed"}) {
        SCOPED_TRACE(seed);
        const ToolRun run = RunTool({"--style", "square", "--columns", "15", "--rows", "9", "--seed", seed,
                                     "--candidates", "3", "--threads", "1"});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_TRUE(run.Out.starts_with("counter=")) << run.Out;
        EXPECT_TRUE(run.Out.ends_with(" candidates=3\n")) << run.Out;
    }
}

// Counting cells as in the grids above, 16383 square columns make 2 * 16383 + 1 = 32767 cells and
// 8191 hex rows make 4 * 8191 + 1 = 32765. One more of either is among the "too large" cases of
// the bad input test.
TEST(MazeTool, SizesUpToTheGridLimitAreAccepted) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--style", "square", "--columns", "16383", "--rows", "2", "--counter", "5"},
          std::vector<std::string>{"--style", "hex", "--columns", "3", "--rows", "8191", "--counter", "5"}}) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_TRUE(run.Out.starts_with("counter=00000005 ")) << run.Out;
    }
}

TEST(MazeTool, ACodePrintsWhatItsStyleSizeAndCounterPrint) {
    // A code is H or S for the style, columns x rows, a dash and the counter in eight digits. 1234
    // and 00001234 therefore have to name the same maze.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"H3x2-00000000", {"--style", "hex", "--columns", "3", "--rows", "2", "--counter", "0"}},
        {"H51x23-36470322", {"--style", "hex", "--columns", "51", "--rows", "23", "--counter", "36470322"}},
        {"S15x9-00001234", {"--style", "square", "--columns", "15", "--rows", "9", "--counter", "1234"}},
        {"S160x90-99999999", {"--style", "square", "--columns", "160", "--rows", "90", "--counter", "99999999"}},
    };
    for (const auto& [code, same] : cases) {
        for (const bool grid : {false, true}) {
            std::vector<std::string> spelt = same;
            std::vector<std::string> coded{"--code", code};
            if (grid) {
                spelt.push_back("--grid");
                // Here --grid goes before --code, while the spelt command has it last, so the
                // comparison also shows that the order of options does not matter.
                coded.insert(coded.begin(), "--grid");
            }
            const ToolRun expected = RunTool(spelt);
            const ToolRun run = RunTool(coded);
            // Asserted first, because two runs that failed alike would have equal outputs.
            ASSERT_EQ(expected.Status, 0) << expected.Err;
            EXPECT_EQ(run.Status, 0) << code;
            EXPECT_EQ(run.Err, "") << code;
            EXPECT_EQ(run.Out, expected.Out) << code << (grid ? " --grid" : "");
        }
    }
}

TEST(MazeTool, HelpPrintsTheUsage) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_NE(run.Out.find("--style hex|square --columns C --rows R --counter N [--grid]"), std::string::npos);
    // The line break and its indentation are part of the expected text, so laying out the usage
    // differently means changing this string too.
    EXPECT_NE(
        run.Out.find("--seed TEXT\n                    [--budget SECONDS | --candidates N] [--threads N] [--grid]"),
        std::string::npos);
    EXPECT_NE(run.Out.find("vexmere-maze --code CODE [--grid]"), std::string::npos);
}

// Compares the whole output, so a new project version has to be entered here as well.
TEST(MazeTool, VersionPrintsTheProjectVersionAlone) {
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "vexmere-maze 2.1\n");
}

// One refused command line, without the program's name, and a piece of text that shows the error
// is about the right argument.
struct BadInput {
    std::vector<std::string> Args;
    const char* Named;  // what the error line must mention
};

TEST(MazeTool, BadInputGetsOneErrorLineAndStatusTwo) {
    // Complete except for a counter or a seed, so each row built on it fails for what it adds.
    // Used alone it is the row that expects --counter to be asked for.
    const std::vector<std::string> hex = {"--style", "hex", "--columns", "3", "--rows", "2"};
    // Takes args by value, so hex stays unchanged from row to row.
    auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    };
    // Each row should break the one rule its text names, or the wrong error could be matched. 8193
    // hex columns, for example, are odd, so only the size can be refused. The 23-digit row count
    // fits no 64-bit integer and must still be reported as too large, and 100000000 is one past
    // the last eight-digit counter.
    const BadInput cases[] = {
        {{"--style", "round", "--columns", "3", "--rows", "2", "--counter", "0"}, "round"},
        {{"--style", "hex", "--columns", "4", "--rows", "2", "--counter", "0"}, "columns"},
        {{"--style", "hex", "--columns", "1", "--rows", "2", "--counter", "0"}, "columns"},
        {{"--style", "hex", "--columns", "3", "--rows", "1", "--counter", "0"}, "rows"},
        {{"--style", "square", "--columns", "1", "--rows", "2", "--counter", "0"}, "columns"},
        {{"--style", "square", "--columns", "2", "--rows", "0", "--counter", "0"}, "rows"},
        {{"--style", "square", "--columns", "-2", "--rows", "2", "--counter", "0"}, "columns"},
        {{"--style", "square", "--columns", "two", "--rows", "2", "--counter", "0"}, "columns"},
        {{"--style", "square", "--columns", "2", "--rows", "2.5", "--counter", "0"}, "rows"},
        {{"--style", "square", "--columns", "16384", "--rows", "2", "--counter", "0"}, "too large"},
        {{"--style", "square", "--columns", "2", "--rows", "16384", "--counter", "0"}, "too large"},
        {{"--style", "hex", "--columns", "8193", "--rows", "2", "--counter", "0"}, "too large"},
        {{"--style", "hex", "--columns", "3", "--rows", "8192", "--counter", "0"}, "too large"},
        {{"--style", "hex", "--columns", "3", "--rows", "99999999999999999999999", "--counter", "0"}, "too large"},
        {with(hex, {"--counter", "100000000"}), "counter"},
        {with(hex, {"--counter", "-1"}), "counter"},
        {with(hex, {"--counter", "12ab"}), "counter"},
        {with(hex, {"--counter", ""}), "counter"},
        {with(hex, {"--seed", "x", "--budget", "-0.5"}), "budget"},
        {with(hex, {"--seed", "x", "--budget", "soon"}), "budget"},
        {with(hex, {"--seed", "x", "--budget", "inf"}), "budget"},
        {with(hex, {"--seed", "x", "--budget"}), "--budget"},
        {with(hex, {"--counter", "1", "--budget", "1"}), "--budget"},
        {with(hex, {"--counter", "1", "--seed", "x"}), "--seed"},
        {hex, "--counter"},
        {with(hex, {"--counter", "1", "--colour", "red"}), "--colour"},
        {with(hex, {"--counter", "1", "extra"}), "extra"},
        {with(hex, {"--counter", "1", "--counter", "2"}), "--counter"},
        {{"--columns", "3", "--rows", "2", "--counter", "0"}, "--style"},
        {{"--style", "hex", "--rows", "2", "--counter", "0"}, "--columns"},
        {{"--style", "hex", "--columns", "3", "--counter", "0"}, "--rows"},
        {{"--style"}, "--style"},
        {{}, "--style"},
        {{"--code", "S15x9-0000123"}, "names no maze"},
        {{"--code", "H2x9-00001234"}, "odd number of columns"},
        {{"--code", "S15x9-00001234", "--counter", "1"}, "--counter"},
        {{"--code", "S15x9-00001234", "--style", "square", "--columns", "15", "--rows", "9"}, "--style"},
        {{"--code"}, "--code needs a value"},
    };
    for (const BadInput& c : cases) {
        std::string command;
        // The brackets make an empty argument visible: an empty counter is traced as [--counter]
        // [].
        for (const std::string& arg : c.Args) command += " [" + arg + "]";
        SCOPED_TRACE(command);
        const ToolRun run = RunTool(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // Must come before the next check: for an empty string size() - 1 wraps round to npos,
        // which is also what find returns, so that check would pass.
        ASSERT_FALSE(run.Err.empty());
        // The first newline is also the last character, which means exactly one line, properly
        // ended.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
        EXPECT_NE(run.Err.find(c.Named), std::string::npos) << run.Err;
    }
}

}  // namespace
