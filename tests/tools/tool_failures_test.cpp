// How the maze tool fails: one line on stderr and status 2, whatever went wrong; a picture written whole or not at
// all, under the name as given.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.h"

namespace vexmere::testing {
namespace {

const std::vector<std::string> CounterMaze = {"--style", "square", "--columns", "15", "--rows", "9", "--counter", "7"};

std::vector<std::string> Picture(const std::string& png, const std::string& twips = "5700x3480") {
    return {"--style", "hex", "--picture", twips, "--twips-per-pixel", "15", "--counter", "1", "--png", png};
}

void ExpectOneFailureLine(const ToolRun& run, const std::string& named) {
    EXPECT_EQ(run.Status, 2) << run.Err;
    ASSERT_FALSE(run.Err.empty());
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    EXPECT_EQ(run.Err.rfind("vexmere-maze: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find(named), std::string::npos) << run.Err;
}

// A folder of its own, so that what a run leaves behind can be listed.
std::string FreshFolder(const std::string& name) {
    const std::string folder = TempPath(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    return folder;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ToolFailures, ValuesEchoedInAnErrorKeepTheMessageOnOneLine) {
    const ToolRun run = RunTool({"--style", "he\nx\t\x1b", "--columns", "3", "--rows", "2", "--counter", "0"});
    ExpectOneFailureLine(run, "\"he\\nx\\t\\x1b\"");
    ExpectOneFailureLine(RunTool({"--sty\rle", "hex"}), "\"--sty\\x0dle\"");
}

TEST(ToolFailures, APngTargetThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string folder = FreshFolder("targets");
    const std::string fifo = folder + "/fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string target, named;
    };
    for (const Case& c : {Case{"", "no file name"}, Case{"/dev/full", "not a regular file"},
                          Case{fifo, "not a regular file"}, Case{folder, "not a regular file"}}) {
        SCOPED_TRACE(c.target);
        const ToolRun run = RunTool(Picture(c.target));
        ExpectOneFailureLine(run, c.named);
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"fifo.png"});
    std::filesystem::remove_all(folder);
}

TEST(ToolFailures, AFullDiskLeavesTheEarlierPictureAsItWasAndNothingElse) {
    const std::string folder = FreshFolder("full");
    const std::string png = folder + "/maze.png";
    ASSERT_EQ(RunTool(Picture(png)).Status, 0);
    const std::string earlier = ReadFile(png);
    ASSERT_GT(earlier.size(), 1000u);

    // A bigger picture does not fit under the limit.
    ToolOutput fullDisk;
    fullDisk.FileSizeLimit = 4096;
    const ToolRun run = RunTool(Picture(png, "57000x34800"), fullDisk);
    ExpectOneFailureLine(run, "maze.png");
    EXPECT_EQ(ReadFile(png), earlier);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"maze.png"});
    std::filesystem::remove_all(folder);
}

TEST(ToolFailures, APictureIsWrittenUnderItsNameAsGivenAndThroughALink) {
    const std::string folder = FreshFolder("names");
    const std::string bytes = folder +
                              "/a\xff"
                              "b.png";
    ASSERT_EQ(RunTool(Picture(bytes)).Status, 0);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"a\xff"
                                                        "b.png"});

    const std::string link = folder + "/link.png";
    std::filesystem::create_symlink(
        "a\xff"
        "b.png",
        link);
    const std::string before = ReadFile(bytes);
    ASSERT_EQ(RunTool({"--style", "square", "--picture", "5700x3480", "--twips-per-pixel", "15", "--counter", "2",
                       "--png", link})
                  .Status,
              0);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link is kept";
    EXPECT_NE(ReadFile(bytes), before) << "and its target rewritten";
    std::filesystem::remove_all(folder);
}

TEST(ToolFailures, OutputThatCannotBeWrittenIsAFailure) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<std::string> grid = [] {
        std::vector<std::string> args = CounterMaze;
        args.push_back("--grid");
        return args;
    }();
    const std::vector<std::string> ops = {"--style", "hex",       "--picture", "5700x3480", "--twips-per-pixel",
                                          "15",      "--counter", "1",         "--ops"};
    for (const Case& c :
         {Case{"report", CounterMaze}, Case{"grid", grid}, Case{"operations", ops}, Case{"usage", {"--help"}}}) {
        SCOPED_TRACE(c.name);
        ToolOutput full, closed;
        full.StdoutPath = "/dev/full";
        closed.CloseStdout = true;
        ExpectOneFailureLine(RunTool(c.args, full), "standard output");
        ExpectOneFailureLine(RunTool(c.args, closed), "standard output");
    }
}

// A search that runs short of memory on its threads: one whose buffers do not fit (the maze itself does: its
// grid and stack need less than a quarter of the limit), and threads whose stacks do not.
TEST(ToolFailures, RunningOutOfMemoryOnASearchThreadIsOneLine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a data limit";
#endif
    ToolOutput tight;
    tight.DataLimit = 48 << 20;
    const std::vector<std::string> large = {"--style", "square", "--columns", "1000", "--rows", "1000"};
    const std::vector<std::string> small = {"--style", "square", "--columns", "15", "--rows", "9"};
    auto with = [](std::vector<std::string> maze, const std::vector<std::string>& more) {
        maze.insert(maze.end(), more.begin(), more.end());
        return maze;
    };
    ASSERT_EQ(RunTool(with(large, {"--counter", "5"}), tight).Status, 0);
    for (const std::vector<std::string>& args :
         {with(large, {"--seed", "x", "--candidates", "3", "--threads", "1"}),
          with(large, {"--seed", "x", "--candidates", "3", "--threads", "2"}),
          with(small, {"--seed", "x", "--candidates", "100000", "--threads", "64"})}) {
        SCOPED_TRACE(args[3] + " columns, " + args.back() + " threads");
        const ToolRun run = RunTool(args, tight);
        ExpectOneFailureLine(run, "not enough memory");
        EXPECT_EQ(run.Out, "");
    }
}

// A count of candidates beyond what the search can count is refused, not run for ever.
TEST(ToolFailures, ACountOfCandidatesTooLargeToCountIsRefused) {
    for (const char* count : {"9223372036854775807", "18446744073709551616"}) {
        const ToolRun run =
            RunTool({"--style", "square", "--columns", "2", "--rows", "2", "--seed", "x", "--candidates", count});
        ExpectOneFailureLine(run, "--candidates must be a whole number from 1 to 1000000000000000000");
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
}  // namespace vexmere::testing
