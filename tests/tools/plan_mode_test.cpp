// The maze tool's plan mode run as a program: the plan of the maze it names in each format, its score line, and
// its answers to bad input and to targets it must not write.
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "plan_check.h"
#include "plan_raster.h"
#include "tool_run.h"

namespace vexmere {
namespace {

using testing::Lines;
using testing::RunTool;
using testing::TempPath;
using testing::ToolRun;

// Works on its own copy of args, so one base command can serve several runs in a test.
std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// The arguments of the plain counter mode. Run alone they print the score line that a plan run of
// the same maze must repeat.
std::vector<std::string> MazeArgs(const std::string& style, int columns, int rows, int counter) {
    return {"--style",   style,
            "--columns", std::to_string(columns),
            "--rows",    std::to_string(rows),
            "--counter", std::to_string(counter)};
}

// Uses lstat, so a symbolic link counts as existing even when its target does not.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Gives each test paths for its plans and unlinks them afterwards. GoogleTest calls TearDown after
// a failed ASSERT in the test body too, so an early return leaves no plan behind. Results of
// unlink are ignored, as many targets are meant never to be written.
class PlanModeTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : made) unlink(path.c_str());
    }

    // Records the path before the tool runs, so even a file written by mistake is removed. It
    // returns a copy, which stays valid when made grows and moves its strings.
    std::string Target(const std::string& name) { return made.emplace_back(TempPath(name)); }

    std::vector<std::string> made;
};

// The PNG shows the maze of the counter, the same one the counter mode prints the score of.
TEST_F(PlanModeTest, PngPlansShowTheMazeOfTheCounter) {
    // Style is the word passed to the tool and Rooms the value used to rebuild the maze here; both
    // must name the same style or the picture is checked against another maze.
    struct Case {
        std::string Style;
        RoomStyle Rooms;
        int Columns, Rows, Counter;
    };
    for (const Case& c : {Case{"hex", RoomStyle::Hex, 15, 9, 1234}, Case{"square", RoomStyle::Square, 15, 9, 1234},
                          Case{"hex", RoomStyle::Hex, 3, 2, 0}, Case{"square", RoomStyle::Square, 40, 25, 99999999}}) {
        for (bool withSolution : {false, true}) {
            SCOPED_TRACE(c.Style + " " + std::to_string(c.Columns) + "x" + std::to_string(c.Rows) +
                         (withSolution ? " with the solution" : ""));
            const std::string file = Target("plan.png");
            std::vector<std::string> args =
                With(MazeArgs(c.Style, c.Columns, c.Rows, c.Counter), {"--plan", file, "--plan-size", "1500x1000"});
            if (withSolution) args.push_back("--solution");
            const ToolRun run = RunTool(args);
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(run.Err, "");
            // The plan run must print the very score line of the same command without --plan.
            EXPECT_EQ(run.Out, RunTool(MazeArgs(c.Style, c.Columns, c.Rows, c.Counter)).Out);
            // A file that is missing or unreadable gives a null image, which then fails the size
            // check and is reported by ShowsTheGrid as having no image.
            const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(image.size(), QSize(1500, 1000));
            // The maze is built again inside the test, so the picture is held against a grid that
            // did not come from the tool's output. The plan passed on has a solution only if one
            // was asked for: a path drawn without --solution fails, because those cells must then
            // be white.
            const testing::PlannedMaze maze = testing::BuildMaze(c.Rooms, c.Columns, c.Rows, c.Counter);
            EXPECT_TRUE(testing::ShowsTheGrid(image, maze, PlanMaze(maze.Grid, c.Rooms, maze.Counter, withSolution)));
        }
    }
}

// A4 is 210 x 297 mm: 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, rounded to 2480 x
// 3508 pixels.
TEST_F(PlanModeTest, PngPlansAreAnA4PageAt300DotsPerInchUnlessSized) {
    const std::string file = Target("page.png");
    const ToolRun run = RunTool(With(MazeArgs("square", 5, 4, 7), {"--plan", file}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(2480, 3508));
}

TEST_F(PlanModeTest, PdfAndSvgPlansAreWrittenByTheirExtension) {
    // In capitals, so the extension has to be recognised whatever its case.
    const std::string pdf = Target("plan.PDF");
    const std::string svg = Target("plan.svg");
    for (const std::string& file : {pdf, svg}) {
        const ToolRun run = RunTool(With(MazeArgs("hex", 9, 4, 4242), {"--plan", file, "--solution"}));
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(Lines(run.Out).size(), 1u);
    }
    const std::string pdfBytes = testing::ReadFile(pdf);
    EXPECT_TRUE(pdfBytes.starts_with("%PDF-"));
    EXPECT_NE(pdfBytes.find("%%EOF"), std::string::npos);
    QFile file(QString::fromStdString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0, polylines = 0;
    while (!xml.atEnd()) {
        // readNext is the only step forward, so it has to run on every pass, before the continue.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        paths += xml.name() == u"path";
        polylines += xml.name() == u"polyline";
    }
    // The loop also ends at the first XML error, so without this check a broken file could pass on
    // the elements counted before it.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(paths, 2);
    EXPECT_EQ(polylines, 1);
}

TEST_F(PlanModeTest, SeedsBuildTheMazeTheSearchChooses) {
    const std::string file = Target("seed.png");
    // A budget of 0 leaves one candidate, so both runs choose the same maze. With a longer budget
    // the number of candidates, and so the choice, could differ between runs.
    const std::vector<std::string> maze{"--style", "square", "--columns", "15",       "--rows",
                                        "9",       "--seed", " 45296.52", "--budget", "0"};
    const ToolRun run = RunTool(With(maze, {"--plan", file, "--plan-size", "400x300"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, RunTool(maze).Out);
}

// The name reaches the file system as the bytes given; bytes the system's encoding cannot read would be written
// under another name, and are refused.
TEST_F(PlanModeTest, FileNamesAreKeptAsTheirBytes) {
    const std::string file = Target("caf\xc3\xa9-\xe2\x86\x92.png");
    const ToolRun run = RunTool(With(MazeArgs("hex", 3, 2, 0), {"--plan", file, "--plan-size", "200x200"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The first four bytes of the PNG signature show that the picture is at exactly this name.
    EXPECT_TRUE(testing::ReadFile(file).starts_with("\x89PNG"));

    // Names need not be UTF-8 on Linux: these bytes are written as they are, not under a name decoded from them.
    const std::string undecodable = Target("caf\xe9-\xff.png");
    const ToolRun written = RunTool(With(MazeArgs("hex", 3, 2, 0), {"--plan", undecodable, "--plan-size", "200x200"}));
    ASSERT_EQ(written.Status, 0) << written.Err;
    EXPECT_TRUE(testing::ReadFile(undecodable).starts_with("\x89PNG"));
    // The bytes EF BF BD are U+FFFD, the character that decoders put in place of invalid UTF-8.
    // This is the name that a round trip through Unicode text would have produced.
    EXPECT_FALSE(Exists(TempPath("caf\xef\xbf\xbd-\xef\xbf\xbd.png"))) << "written under another name";
}

// One line on stderr, nothing on stdout, status 2, and no file.
TEST_F(PlanModeTest, BadInputIsRefusedWithOneLine) {
    const std::string png = Target("bad.png");
    const std::string pdf = Target("bad.pdf");
    const std::vector<std::string> maze = MazeArgs("square", 5, 5, 1);
    // Error is the start of the message after the program's name, so a row can leave out a varying
    // end such as the path that could not be written.
    const struct {
        std::vector<std::string> Args;
        std::string Error;
    } cases[] = {
        {With(maze, {"--plan", Target("bad.jpg")}), "--plan FILE must end in .pdf, .svg or .png"},
        {With(maze, {"--plan", Target("bad")}), "--plan FILE must end in .pdf, .svg or .png"},
        {With(maze, {"--plan", pdf, "--plan-size", "400x400"}), "--plan-size goes with a .png plan only"},
        {With(maze, {"--plan", png, "--plan-size", "99x400"}), "--plan-size must be WIDTHxHEIGHT in pixels"},
        {With(maze, {"--plan", png, "--plan-size", "400x8193"}), "--plan-size must be WIDTHxHEIGHT in pixels"},
        {With(maze, {"--plan", png, "--plan-size", "400"}), "--plan-size must be WIDTHxHEIGHT in pixels"},
        {With(maze, {"--plan", png, "--grid"}), "unknown option \"--grid\""},
        {With(maze, {"--plan"}), "--plan needs a value"},
        {With(MazeArgs("hex", 4, 3, 1), {"--plan", png}), "a hexagonal maze needs an odd number of columns"},
        {{"--style", "hex", "--columns", "5", "--rows", "3", "--plan", png}, "give --counter or --seed"},
        {With(maze, {"--plan", TempPath("no-such-folder") + "/plan.png"}), "cannot write the plan to"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Error;
        EXPECT_EQ(run.Out, "");
        ASSERT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("vexmere-maze: " + c.Error)) << run.Err;
    }
    // Looked at once after the loop, since the rows that use these two paths must all leave them
    // unwritten.
    EXPECT_FALSE(Exists(png));
    EXPECT_FALSE(Exists(pdf));
}

// A FIFO must not block the tool, and a folder or a FIFO is left as it is.
TEST_F(PlanModeTest, TargetsThatAreNoRegularFileAreRefused) {
    // Opening a FIFO for writing normally waits for a reader, and here there is none, so a tool
    // that simply opened its target would hang.
    const std::string fifo = Target("fifo.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Not registered through Target, because unlink cannot remove a folder; the rmdir at the end
    // does that.
    const std::string folder = TempPath("folder.svg");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (const std::string& target : {fifo, folder}) {
        const ToolRun run = RunTool(With(MazeArgs("hex", 3, 2, 0), {"--plan", target}));
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "vexmere-maze: cannot write the plan to \"" + target + "\": not a regular file\n");
    }
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // rmdir succeeds only on an empty folder, so it both cleans up and proves that nothing was
    // left inside.
    EXPECT_EQ(rmdir(folder.c_str()), 0) << "the folder should be left empty";
}

// An existing plan is replaced whole.
TEST_F(PlanModeTest, AnExistingFileIsReplaced) {
    // The two runs differ in size, so the size read back tells which of them the file holds.
    const std::string file = Target("again.png");
    ASSERT_EQ(RunTool(With(MazeArgs("hex", 3, 2, 0), {"--plan", file, "--plan-size", "300x300"})).Status, 0);
    ASSERT_EQ(RunTool(With(MazeArgs("hex", 3, 2, 0), {"--plan", file, "--plan-size", "200x100"})).Status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(200, 100));
}

// The second command names a plan but no maze, which would be an error without --help; help has to
// be answered before the other arguments are checked.
TEST_F(PlanModeTest, HelpDescribesThePlanMode) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"--plan", "x.pdf", "--help"}}) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_NE(run.Out.find("--plan FILE [--plan-size WxH] [--solution]"), std::string::npos) << run.Out;
    }
}

}  // namespace
}  // namespace vexmere
