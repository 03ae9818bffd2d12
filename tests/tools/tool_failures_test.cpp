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

// The two writers of files: the picture, and the plan.
struct FileMode {
    const char* name;
    std::vector<std::string> (*args)(const std::string& file, bool large);
};

const FileMode FileModes[] = {
    {"--png", [](const std::string& file, bool large) { return Picture(file, large ? "57000x34800" : "5700x3480"); }},
    {"--plan",
     [](const std::string& file, bool large) {
         std::vector<std::string> args = CounterMaze;
         args.insert(args.end(), {"--plan", file, "--plan-size", large ? "4000x4000" : "300x300"});
         return args;
     }},
};

TEST(ToolFailures, ATargetThatIsNotARegularFileIsRefusedAtOnce) {
    for (const FileMode& mode : FileModes) {
        SCOPED_TRACE(mode.name);
        const std::string folder = FreshFolder("targets");
        const std::string fifo = folder + "/fifo.png";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::filesystem::create_directory(folder + "/folder.png");
        std::filesystem::create_symlink("loop.png", folder + "/loop.png");
        std::filesystem::create_symlink("nowhere.png", folder + "/dangling.png");
        struct Case {
            std::string target, named;
        };
        std::vector<Case> cases{{fifo, "not a regular file"},
                                {folder + "/folder.png", "not a regular file"},
                                {folder + "/loop.png", "not a regular file"},
                                {folder + "/dangling.png", "not a regular file"}};
        // A plan's name must end in its format's extension before it is written.
        if (mode.name == std::string("--png"))
            cases.insert(cases.end(), {{"", "no file name"}, {"/dev/full", "not a regular file"}});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.target);
            const ToolRun run = RunTool(mode.args(c.target, false));
            ExpectOneFailureLine(run, c.named);
            EXPECT_EQ(run.Out, "");
        }
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"dangling.png", "fifo.png", "folder.png", "loop.png"}));
        EXPECT_TRUE(std::filesystem::is_empty(folder + "/folder.png"));
        EXPECT_EQ(std::filesystem::read_symlink(folder + "/loop.png"), "loop.png") << "the links are kept";
        EXPECT_EQ(std::filesystem::read_symlink(folder + "/dangling.png"), "nowhere.png");
        std::filesystem::remove_all(folder);
    }
}

// A file size limit (ulimit -f) fails a write as a full disk does; the tool neither dies of SIGXFSZ nor leaves
// its temporary file, and says so in the words it uses in every locale.
TEST(ToolFailures, AFullDiskLeavesTheEarlierFileAsItWasAndNothingElse) {
    for (const FileMode& mode : FileModes) {
        SCOPED_TRACE(mode.name);
        const std::string folder = FreshFolder("full");
        const std::string file = folder + "/maze.png";
        ASSERT_EQ(RunTool(mode.args(file, false)).Status, 0);
        const std::string earlier = ReadFile(file);
        ASSERT_GT(earlier.size(), 1000u);

        // A bigger picture does not fit under the limit.
        ToolOutput fullDisk;
        fullDisk.FileSizeLimit = 4096;
        const ToolRun run = RunTool(mode.args(file, true), fullDisk);
        ExpectOneFailureLine(run, "maze.png");
        EXPECT_NE(run.Err.find("File too large"), std::string::npos) << run.Err;
        EXPECT_EQ(ReadFile(file), earlier);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"maze.png"});
        std::filesystem::remove_all(folder);
    }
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
