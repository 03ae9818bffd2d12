// Plan mode of the maze tool: the maze of a counter or a search drawn as a plan for paper, written whole or not at
// all to a file of the format its name ends in.
#include "plan_mode.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <new>
#include <optional>

#include "file_output.h"
#include "maze_plan.h"
#include "maze_tool.h"
#include "plan_file.h"
#include "score_line.h"
#include "tool_args.h"

namespace vexmere {

const char* const PlanUsage =
    "usage: vexmere-maze (--style hex|square --columns C --rows R\n"
    "                     (--counter N | --seed TEXT [--budget SECONDS | --candidates N] [--threads N])\n"
    "                     | --code CODE)\n"
    "                    --plan FILE [--plan-size WxH] [--solution]\n"
    "\n"
    "Writes the plan of the maze, seen from straight above for printing, to FILE: a PDF or SVG of\n"
    "an A4 page, or a PNG of W x H pixels (100..8192 each, default 2480x3508), as FILE ends in\n"
    ".pdf, .svg or .png. --solution draws the solution path in red. Then prints the score line.\n";

namespace {

constexpr std::int64_t SmallestPlanSide = 100;  // pixels
constexpr std::int64_t LargestPlanSide = 8192;

struct PlanRequest {
    MazeRequest Maze;
    std::string FileName;  // the bytes given
    PlanFormat Format;
    QSize Pixels;
    bool Solution;
};

// "WxH": two whole numbers of pixels within the plan's bounds; the default page without it.
Parsed<QSize> ParsePlanSize(const std::string* text) {
    if (!text) return Parsed<QSize>{DefaultPlanPixels, {}};
    const std::size_t cross = text->find('x');
    const auto side = [](std::string_view part) -> std::optional<int> {
        const std::optional<std::int64_t> value = ParseWholeNumber(part);
        if (!value || *value < SmallestPlanSide || *value > LargestPlanSide) return std::nullopt;
        return static_cast<int>(*value);
    };
    const std::string_view whole(*text);
    const std::optional<int> width = cross == whole.npos ? std::nullopt : side(whole.substr(0, cross));
    const std::optional<int> height = cross == whole.npos ? std::nullopt : side(whole.substr(cross + 1));
    if (!width || !height)
        return Rejected<QSize>("--plan-size must be WIDTHxHEIGHT in pixels, each from " +
                               std::to_string(SmallestPlanSide) + " to " + std::to_string(LargestPlanSide) + ", not " +
                               Quoted(*text));
    return Parsed<QSize>{QSize(*width, *height), {}};
}

Parsed<PlanRequest> ParsePlanRequest(const ToolOptions& options) {
    const Parsed<MazeRequest> maze = ParseMazeRequest(options);
    if (!maze.Value) return Rejected<PlanRequest>(maze.Error);
    const std::string* file = options.Find("--plan");
    if (!file) return Rejected<PlanRequest>("--plan is missing");
    // The extension is all that is read of the name, which is written as the bytes given.
    const std::optional<PlanFormat> format = PlanFormatOf(QFile::decodeName(QByteArray::fromStdString(*file)));
    if (!format) return Rejected<PlanRequest>("--plan FILE must end in .pdf, .svg or .png, not " + Quoted(*file));
    const std::string* size = options.Find("--plan-size");
    if (size && *format != PlanFormat::Png) return Rejected<PlanRequest>("--plan-size goes with a .png plan only");
    const Parsed<QSize> pixels = ParsePlanSize(size);
    if (!pixels.Value) return Rejected<PlanRequest>(pixels.Error);
    return Parsed<PlanRequest>{
        PlanRequest{*maze.Value, *file, *format, *pixels.Value, options.Flags.contains("--solution")}, {}};
}

int WritePlan(const PlanRequest& request, std::ostream& out, std::ostream& err) {
    const MazeSize& size = request.Maze.Size;
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    const SearchResult result = BuildMaze(request.Maze, maze, stack);
    const MazePlan plan = PlanMaze(maze, request.Maze.Style, result.Counter, request.Solution);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const std::string failed =
        WritePlan(buffer, request.Format, plan, request.Pixels)
            ? WriteFileAtomically(request.FileName,
                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            : "cannot draw the plan";
    if (!failed.empty())
        return ReportBadInput(err, "cannot write the plan to " + Quoted(request.FileName) + ": " + failed);
    out << ScoreLine(size, result) << '\n';
    return FinishOutput(out, err);
}

}  // namespace

int RunPlanMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Parsed<ToolOptions> options =
        ParseOptions(args,
                     {"--style", "--columns", "--rows", "--counter", "--seed", "--budget", "--candidates", "--threads",
                      "--code", "--plan", "--plan-size"},
                     {"--solution", "--help"});
    if (!options.Value) return ReportBadInput(err, options.Error);
    if (options.Value->Flags.contains("--help")) {
        out << PlanUsage;
        return FinishOutput(out, err);
    }
    const Parsed<PlanRequest> request = ParsePlanRequest(*options.Value);
    if (!request.Value) return ReportBadInput(err, request.Error);
    // Qt's own notes (such as a missing runtime folder) would stand beside the tool's one line of error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The footer's text needs the fonts a GUI application brings; no screen is needed for them.
    int argc = 3;
    char name[] = "vexmere-maze", platformOption[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    const QGuiApplication application(argc, argv);
    try {
        return WritePlan(*request.Value, out, err);
    } catch (const std::bad_alloc&) {
        return ReportBadInput(err, "not enough memory for a plan of this size");
    }
}

}  // namespace vexmere
