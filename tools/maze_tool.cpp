// vexmere-maze: a maze from a counter value, a maze code or the difficulty search, printed as its score line
// and, on request, its grid.
#include <csignal>
#include <clocale>
#include <initializer_list>
#include <iostream>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "build_info.h"
#include "maze_tool.h"
#include "plan_mode.h"
#include "render_mode.h"
#include "room_style.h"
#include "score_line.h"
#include "tool_args.h"

namespace vexmere {
namespace {

constexpr const char* Usage =
    "usage: vexmere-maze --style hex|square --columns C --rows R --counter N [--grid]\n"
    "       vexmere-maze --style hex|square --columns C --rows R --seed TEXT\n"
    "                    [--budget SECONDS | --candidates N] [--threads N] [--grid]\n"
    "       vexmere-maze --code CODE [--grid]\n"
    "\n"
    "Builds one maze and prints its counter, size, room count, solution length, touches and the\n"
    "number of candidates evaluated. --counter N (0..99999999) builds the maze of that counter;\n"
    "--seed TEXT runs the difficulty search from that seed for SECONDS (default 0.25), or over\n"
    "exactly N candidates, on N threads (default: every CPU it may run on); candidates= then\n"
    "counts the candidates scored.\n"
    "--code CODE builds the maze of a code the game shows, such as H51x23-36470322: the style\n"
    "letter, the columns, the rows and the counter, in the place of the four options.\n"
    "--grid then prints the solved grid, one line per row: 0 closed, 1 on the path, 2 open.\n";

}  // namespace

SearchResult BuildMaze(const MazeRequest& request, MazeGrid& maze, std::span<RoomRecord> stack) {
    const MazeRules& rules = MazeRulesOf(request.Style);
    const MazeSource& source = request.Source;
    if (!source.Counter)
        return rules.Search(source.Seed, maze, stack, request.Size, source.Limits, LocalSecondsSinceMidnight);
    const DigitCounter digits = DigitsFromValue(*source.Counter);
    rules.Generate(maze, stack, request.Size, digits);
    return SearchResult{digits, rules.Solve(stack, maze), 1};
}

namespace {

void PrintMaze(std::ostream& out, const MazeRequest& request, const SearchResult& result, const MazeGrid* grid) {
    out << ScoreLine(request.Size, result) << '\n';
    if (!grid) return;
    std::string line(static_cast<std::size_t>(grid->MaxX) + 1, '0');
    for (std::int32_t y = 0; y <= grid->MaxY; ++y) {
        for (std::int32_t x = 0; x <= grid->MaxX; ++x) line[x] = static_cast<char>('0' + (*grid)(x, y));
        out << line << '\n';
    }
}

int RunMazeTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Parsed<ToolOptions> options = ParseOptions(
        args,
        {"--style", "--columns", "--rows", "--counter", "--seed", "--budget", "--candidates", "--threads", "--code"},
        {"--grid", "--help", "--version"});
    if (!options.Value) return ReportBadInput(err, options.Error);
    if (options.Value->Flags.contains("--help")) {
        out << Usage << '\n' << RenderUsage << '\n' << PlanUsage;
        return FinishOutput(out, err);
    }
    if (options.Value->Flags.contains("--version")) {
        out << "vexmere-maze " << ProgramVersion << '\n';
        return FinishOutput(out, err);
    }
    const Parsed<MazeRequest> request = ParseMazeRequest(*options.Value);
    if (!request.Value) return ReportBadInput(err, request.Error);
    try {
        MazeGrid maze(request.Value->Size.MaxX, request.Value->Size.MaxY);
        std::vector<RoomRecord> stack(static_cast<std::size_t>(request.Value->Size.NumRooms) + 1);
        const SearchResult result = BuildMaze(*request.Value, maze, stack);
        PrintMaze(out, *request.Value, result, options.Value->Flags.contains("--grid") ? &maze : nullptr);
    } catch (const std::bad_alloc&) {
        return ReportBadInput(err, "not enough memory for a maze of this size");
    }
    return FinishOutput(out, err);
}

}  // namespace
}  // namespace vexmere

int main(int argc, char** argv) {
    // The user's locale, as a desktop program takes it; nothing the tool reads or writes depends on it.
    std::setlocale(LC_ALL, "");
    // A file that would grow past the size limit is a failed write, reported as any other, not the end.
    std::signal(SIGXFSZ, SIG_IGN);
    // A shortage that a mode leaves unhandled is one line and status 2 as well.
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // Every option that takes a value in any mode: the mode is named by an option, never by a value.
        const std::initializer_list<std::string_view> valueOptions = {
            "--style",   "--columns", "--rows",    "--counter",         "--seed", "--budget",      "--candidates",
            "--threads", "--code",    "--picture", "--twips-per-pixel", "--tilt", "--wall-length", "--thickness",
            "--height",  "--png",     "--plan",    "--plan-size"};
        if (vexmere::GivesOption(args, "--picture", valueOptions))
            return vexmere::RunRenderMode(args, std::cout, std::cerr);
        if (vexmere::GivesOption(args, "--plan", valueOptions))
            return vexmere::RunPlanMode(args, std::cout, std::cerr);
        return vexmere::RunMazeTool(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        return vexmere::ReportBadInput(std::cerr, "not enough memory");
    } catch (const std::system_error& error) {
        // What the search's threads throw when the system has no room for another.
        return vexmere::ReportBadInput(std::cerr, std::string("not enough memory or threads: ") + error.what());
    }
}
