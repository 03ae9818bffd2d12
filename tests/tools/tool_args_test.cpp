// The maze tool's argument parsing, called directly: what a good command line parses to, and what a bad one names.
#include "tool_args.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace vexmere {
namespace {

// Runs the two parsing steps in turn and hands back the first error, so a test sees the same
// result type whichever step refuses. Names in the first list take the argument after them as
// their value; --grid, in the second, stands alone.
Parsed<MazeRequest> ParseRequest(const std::vector<std::string>& args) {
    const Parsed<ToolOptions> options =
        ParseOptions(args, {"--style", "--columns", "--rows", "--counter", "--seed", "--budget", "--code"}, {"--grid"});
    // The options are read through the optional on the next line, so a failed first step has to
    // leave here with its error.
    if (!options.Value) return Rejected<MazeRequest>(options.Error);
    return ParseMazeRequest(*options.Value);
}

TEST(ToolArgs, AGoodRequestParsesToItsStyleSizeAndSource) {
    // The options come in no fixed order, and --grid is accepted without changing the request. The
    // counter's leading zeros do not make it octal: 00000042 is 42, not 34.
    const Parsed<MazeRequest> counter =
        ParseRequest({"--rows", "4", "--counter", "00000042", "--style", "hex", "--columns", "9", "--grid"});
    ASSERT_TRUE(counter.Value) << counter.Error;
    EXPECT_EQ(counter.Value->Style, RoomStyle::Hex);
    // Fewer than 9 x 4 = 36: a hex grid does not have a room for every column and row.
    EXPECT_EQ(counter.Value->Size.NumRooms, 32);
    EXPECT_EQ(counter.Value->Size.MaxX, 38);
    EXPECT_EQ(counter.Value->Source.Counter, 42);

    // The seed is text, not a number: its leading space has to survive parsing. With a seed given,
    // Counter stays unset, which is how the two sources are told apart.
    const Parsed<MazeRequest> seed =
        ParseRequest({"--style", "square", "--columns", "15", "--rows", "9", "--seed", " 45296.52"});
    ASSERT_TRUE(seed.Value) << seed.Error;
    EXPECT_EQ(seed.Value->Style, RoomStyle::Square);
    EXPECT_EQ(seed.Value->Size.MaxY, 18);
    EXPECT_FALSE(seed.Value->Source.Counter);
    EXPECT_EQ(seed.Value->Source.Seed, " 45296.52");
    EXPECT_EQ(seed.Value->Source.Limits.BudgetSeconds, SearchBudgetSeconds) << "the game's budget unless one is given";

    // Zero is a budget in its own right and must not fall back to the default; the first value
    // refused in these tests is -1.
    const Parsed<MazeRequest> budget =
        ParseRequest({"--style", "square", "--columns", "2", "--rows", "2", "--seed", "", "--budget", "0"});
    ASSERT_TRUE(budget.Value) << budget.Error;
    EXPECT_EQ(budget.Value->Source.Limits.BudgetSeconds, 0.0);
}

TEST(ToolArgs, AnOptionIsGivenOnlyWhereItIsNoValue) {
    struct Case {
        std::vector<std::string> args;
        bool given;
    };
    // An argument that follows a value-taking option is that option's value, even when it is spelt
    // like an option. In "--seed --picture --picture 10x10" the first --picture is the seed and
    // the second is the option. --grid is not among the value-taking names, so a --picture after
    // it counts.
    const Case cases[] = {
        {{"--picture", "10x10"}, true},
        {{"--seed", "x", "--picture", "10x10"}, true},
        {{"--seed", "--picture"}, false},
        {{"--seed", "--picture", "--picture", "10x10"}, true},
        {{"--png", "--picture", "--seed", "x"}, false},
        {{"--grid", "--picture"}, true},
        {{"picture"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string command;
        // Brackets show where each argument begins and ends in a failure message.
        for (const std::string& arg : c.args) command += " [" + arg + "]";
        EXPECT_EQ(GivesOption(c.args, "--picture", {"--seed", "--png", "--picture"}), c.given) << command;
    }
}

TEST(ToolArgs, TheLargestGridsOfEachStyleAreTheLastAccepted) {
    struct Case {
        const char *style, *columns, *rows;
        bool accepted;
    };
    // Each pair sits on either side of a limit, with the other dimension kept small. The hex
    // columns step from 8191 to 8193 because an even number would be refused for being even, not
    // for its size.
    for (const Case& c :
         {Case{"hex", "8191", "2", true}, Case{"hex", "8193", "2", false}, Case{"hex", "3", "8191", true},
          Case{"hex", "3", "8192", false}, Case{"square", "16383", "2", true}, Case{"square", "16384", "2", false},
          Case{"square", "2", "16383", true}, Case{"square", "2", "16384", false}}) {
        const Parsed<MazeRequest> request =
            ParseRequest({"--style", c.style, "--columns", c.columns, "--rows", c.rows, "--counter", "0"});
        EXPECT_EQ(request.Value.has_value(), c.accepted) << c.style << " " << c.columns << "x" << c.rows;
        // Checked both ways: a refused size must be called too large, and an accepted one must not
        // carry that message.
        EXPECT_EQ(request.Error.find("too large") != std::string::npos, !c.accepted) << request.Error;
    }
}

TEST(ToolArgs, ASourceIsACounterOrASeedWithItsBudget) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Each case breaks one rule about sources. 100000000 is one more than 99999999, the largest
    // counter that fits the eight digits of a maze code.
    const Case cases[] = {
        {{}, "give --counter or --seed"},
        {{"--counter", "1", "--seed", "x"}, "not both"},
        {{"--counter", "1", "--budget", "1"}, "--budget goes with --seed only"},
        {{"--counter", "100000000"}, "--counter must be"},
        {{"--seed", "x", "--budget", "-1"}, "--budget must be"},
    };
    for (const Case& c : cases) {
        const Parsed<ToolOptions> options = ParseOptions(c.args, {"--counter", "--seed", "--budget"}, {});
        // These command lines are well formed as options, even with -1 as a value, so the refusal
        // has to come from ParseMazeSource.
        ASSERT_TRUE(options.Value);
        const Parsed<MazeSource> source = ParseMazeSource(*options.Value);
        EXPECT_FALSE(source.Value);
        EXPECT_NE(source.Error.find(c.named), std::string::npos) << source.Error;
    }
}

TEST(ToolArgs, ACodeRequestsWhatItsStyleSizeAndCounterWould) {
    struct Case {
        const char* code;
        std::vector<std::string> same;
    };
    // A code is the style's letter, columns x rows, and the counter padded to eight digits:
    // S15x9-00001234 is a square maze of 15 by 9 with counter 1234. The last two cases reach the
    // largest sizes and both ends of the counter's range.
    const Case cases[] = {
        {"H51x23-36470322", {"--style", "hex", "--columns", "51", "--rows", "23", "--counter", "36470322"}},
        {"S15x9-00001234", {"--style", "square", "--columns", "15", "--rows", "9", "--counter", "1234"}},
        {"H8191x8191-99999999", {"--style", "hex", "--columns", "8191", "--rows", "8191", "--counter", "99999999"}},
        {"S2x16383-00000000", {"--style", "square", "--columns", "2", "--rows", "16383", "--counter", "0"}},
    };
    for (const Case& c : cases) {
        // --grid may accompany a code, since it says nothing about which maze is meant.
        const Parsed<MazeRequest> coded = ParseRequest({"--code", c.code, "--grid"});
        const Parsed<MazeRequest> spelt = ParseRequest(c.same);
        ASSERT_TRUE(coded.Value) << c.code << ": " << coded.Error;
        ASSERT_TRUE(spelt.Value) << spelt.Error;
        EXPECT_EQ(coded.Value->Style, spelt.Value->Style) << c.code;
        EXPECT_EQ(coded.Value->Size.NumColumns, spelt.Value->Size.NumColumns) << c.code;
        EXPECT_EQ(coded.Value->Size.NumRows, spelt.Value->Size.NumRows) << c.code;
        EXPECT_EQ(coded.Value->Size.NumRooms, spelt.Value->Size.NumRooms) << c.code;
        EXPECT_EQ(coded.Value->Size.MaxX, spelt.Value->Size.MaxX) << c.code;
        EXPECT_EQ(coded.Value->Size.MaxY, spelt.Value->Size.MaxY) << c.code;
        EXPECT_EQ(coded.Value->Source.Counter, spelt.Value->Source.Counter) << c.code;
    }
}

TEST(ToolArgs, ACodeNamingNoMazeOrGivenWithWhatItReplacesIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // The first cases are codes that name no maze: a counter short of eight digits, a leading
    // space, an even number of hex columns, a size past the limit. The rest add an option the code
    // already covers, which is refused even when its value agrees with the code.
    const Case cases[] = {
        {{"--code", "S15x9-1234"}, "--code \"S15x9-1234\" names no maze: a maze code is"},
        {{"--code", ""}, "--code \"\" names no maze"},
        {{"--code", " S15x9-00001234"}, "names no maze"},
        {{"--code", "H4x9-00001234"}, "an odd number of columns from 3 to 8191"},
        {{"--code", "S16384x2-00000000"}, "a square maze has from 2 to 16383 columns"},
        {{"--code", "S15x9-00001234", "--style", "square"}, "--style goes without it"},
        {{"--code", "S15x9-00001234", "--columns", "15"}, "--columns goes without it"},
        {{"--code", "S15x9-00001234", "--rows", "9"}, "--rows goes without it"},
        {{"--code", "S15x9-00001234", "--counter", "1234"}, "--counter goes without it"},
        {{"--code", "S15x9-00001234", "--seed", "x"}, "--seed goes without it"},
        {{"--code", "S15x9-00001234", "--budget", "1"}, "--budget goes without it"},
    };
    for (const Case& c : cases) {
        const Parsed<MazeRequest> request = ParseRequest(c.args);
        EXPECT_FALSE(request.Value) << c.named;
        EXPECT_NE(request.Error.find(c.named), std::string::npos) << request.Error;
    }
}

TEST(ToolArgs, ASearchFromASeedTakesACountOfCandidatesAndAThreadCount) {
    const std::vector<std::string> seed = {"--seed", "x"};
    struct Case {
        std::vector<std::string> args;
        // Unset when no count is given, so that it cannot be mistaken for a count.
        std::optional<std::int64_t> candidates;
        // 0 stands for no --threads given; it cannot be asked for, as the accepted values run from
        // 1 to 1024.
        unsigned threads;
        const char* refused;  // what the error names, or null
    };
    // The accepted values are tried at their ends and just beyond. 9223372036854775807 still fits
    // a signed 64-bit integer and 99999999999999999999 does not, yet both must get the same range
    // message as 1000000000000000001.
    const Case cases[] = {
        {{}, std::nullopt, 0, nullptr},
        {{"--candidates", "1"}, 1, 0, nullptr},
        {{"--candidates", "5000", "--threads", "3"}, 5000, 3, nullptr},
        {{"--threads", "1024"}, std::nullopt, 1024, nullptr},
        {{"--candidates", "0"}, std::nullopt, 0, "--candidates must be"},
        {{"--candidates", "-4"}, std::nullopt, 0, "--candidates must be"},
        {{"--candidates", "many"}, std::nullopt, 0, "--candidates must be"},
        // Counts up to what the search can count, and none beyond, however large.
        {{"--candidates", "1000000000000000000"}, 1000000000000000000, 0, nullptr},
        {{"--candidates", "1000000000000000001"}, std::nullopt, 0, "from 1 to 1000000000000000000"},
        {{"--candidates", "9223372036854775807"}, std::nullopt, 0, "from 1 to 1000000000000000000"},
        {{"--candidates", "99999999999999999999"}, std::nullopt, 0, "from 1 to 1000000000000000000"},
        {{"--threads", "0"}, std::nullopt, 0, "--threads must be"},
        {{"--threads", "1025"}, std::nullopt, 0, "--threads must be"},
        {{"--threads", "2.5"}, std::nullopt, 0, "--threads must be"},
        {{"--budget", "1", "--candidates", "9"}, std::nullopt, 0, "--budget or --candidates, not both"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = seed;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Parsed<ToolOptions> options = ParseOptions(args, {"--seed", "--budget", "--candidates", "--threads"}, {});
        ASSERT_TRUE(options.Value);
        const Parsed<MazeSource> source = ParseMazeSource(*options.Value);
        // A refused source has no limits to compare, so the loop moves on before Value is read.
        if (c.refused) {
            EXPECT_FALSE(source.Value) << c.refused;
            EXPECT_NE(source.Error.find(c.refused), std::string::npos) << source.Error;
            continue;
        }
        ASSERT_TRUE(source.Value) << source.Error;
        EXPECT_EQ(source.Value->Limits.Candidates, c.candidates);
        EXPECT_EQ(source.Value->Limits.Threads, c.threads);
    }
    // 2 is in range for both options, so the refusal can only come from pairing a search limit
    // with a counter, which needs no search.
    for (const char* limit : {"--candidates", "--threads"}) {
        const Parsed<ToolOptions> options = ParseOptions({"--counter", "1", limit, "2"}, {"--counter", limit}, {});
        ASSERT_TRUE(options.Value);
        const Parsed<MazeSource> source = ParseMazeSource(*options.Value);
        EXPECT_NE(source.Error.find(std::string(limit) + " goes with --seed only"), std::string::npos) << source.Error;
    }
}

TEST(ToolArgs, BadInputIsReportedOnOneLineWithStatusTwo) {
    std::ostringstream err;
    // The value returned is the status that the tool's failing runs are expected to exit with; the
    // message gains the program's name in front and a newline behind.
    EXPECT_EQ(ReportBadInput(err, "unknown style \"round\""), 2);
    EXPECT_EQ(err.str(), "vexmere-maze: unknown style \"round\"\n");
}

}  // namespace
}  // namespace vexmere
