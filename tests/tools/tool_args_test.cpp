// The maze tool's argument parsing, called directly: what a good command line parses to, and what a bad one names.
#include "tool_args.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexmere {
namespace {

Parsed<MazeRequest> ParseRequest(const std::vector<std::string>& args) {
    const Parsed<ToolOptions> options =
        ParseOptions(args, {"--style", "--columns", "--rows", "--counter", "--seed", "--budget"}, {"--grid"});
    if (!options.Value) return Rejected<MazeRequest>(options.Error);
    return ParseMazeRequest(*options.Value);
}

TEST(ToolArgs, AGoodRequestParsesToItsStyleSizeAndSource) {
    const Parsed<MazeRequest> counter =
        ParseRequest({"--rows", "4", "--counter", "00000042", "--style", "hex", "--columns", "9", "--grid"});
    ASSERT_TRUE(counter.Value) << counter.Error;
    EXPECT_EQ(counter.Value->Style, RoomStyle::Hex);
    EXPECT_EQ(counter.Value->Size.NumRooms, 32);
    EXPECT_EQ(counter.Value->Size.MaxX, 38);
    EXPECT_EQ(counter.Value->Source.Counter, 42);

    const Parsed<MazeRequest> seed = ParseRequest({"--style", "square", "--columns", "15", "--rows", "9", "--seed",
                                                   " 45296.52"});
    ASSERT_TRUE(seed.Value) << seed.Error;
    EXPECT_EQ(seed.Value->Style, RoomStyle::Square);
    EXPECT_EQ(seed.Value->Size.MaxY, 18);
    EXPECT_FALSE(seed.Value->Source.Counter);
    EXPECT_EQ(seed.Value->Source.Seed, " 45296.52");
    EXPECT_EQ(seed.Value->Source.Budget, SearchBudgetSeconds) << "the game's budget unless one is given";

    const Parsed<MazeRequest> budget =
        ParseRequest({"--style", "square", "--columns", "2", "--rows", "2", "--seed", "", "--budget", "0"});
    ASSERT_TRUE(budget.Value) << budget.Error;
    EXPECT_EQ(budget.Value->Source.Budget, 0.0);
}

TEST(ToolArgs, TheLargestGridsOfEachStyleAreTheLastAccepted) {
    struct Case {
        const char *style, *columns, *rows;
        bool accepted;
    };
    for (const Case& c : {Case{"hex", "8191", "2", true}, Case{"hex", "8193", "2", false},
                          Case{"hex", "3", "8191", true}, Case{"hex", "3", "8192", false},
                          Case{"square", "16383", "2", true}, Case{"square", "16384", "2", false},
                          Case{"square", "2", "16383", true}, Case{"square", "2", "16384", false}}) {
        const Parsed<MazeRequest> request =
            ParseRequest({"--style", c.style, "--columns", c.columns, "--rows", c.rows, "--counter", "0"});
        EXPECT_EQ(request.Value.has_value(), c.accepted) << c.style << " " << c.columns << "x" << c.rows;
        if (!c.accepted) {
            EXPECT_NE(request.Error.find("too large"), std::string::npos) << request.Error;
        }
    }
}

TEST(ToolArgs, ASourceIsACounterOrASeedWithItsBudget) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{}, "give --counter or --seed"},
        {{"--counter", "1", "--seed", "x"}, "not both"},
        {{"--counter", "1", "--budget", "1"}, "--budget goes with --seed only"},
        {{"--counter", "100000000"}, "--counter must be"},
        {{"--seed", "x", "--budget", "-1"}, "--budget must be"},
    };
    for (const Case& c : cases) {
        const Parsed<ToolOptions> options = ParseOptions(c.args, {"--counter", "--seed", "--budget"}, {});
        ASSERT_TRUE(options.Value);
        const Parsed<MazeSource> source = ParseMazeSource(*options.Value);
        EXPECT_FALSE(source.Value);
        EXPECT_NE(source.Error.find(c.named), std::string::npos) << source.Error;
    }
}

TEST(ToolArgs, BadInputIsReportedOnOneLineWithStatusTwo) {
    std::ostringstream err;
    EXPECT_EQ(ReportBadInput(err, "unknown style \"round\""), 2);
    EXPECT_EQ(err.str(), "vexmere-maze: unknown style \"round\"\n");
}

}  // namespace
}  // namespace vexmere
