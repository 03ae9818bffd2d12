// Candidates per search of the game's budget (0.25 s on the real clock): the literal yardstick against the
// program's search, at five sizes from the example picture to a maximised 3840 x 2160 window.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "hex_maze.h"
#include "literal_maze.h"
#include "square_maze.h"

namespace vexmere {
namespace {

constexpr const char* Seed = " 45296.52";

struct SearchSize {
    bool Hex;
    std::int16_t Columns;
    std::int16_t Rows;
};

MazeSize SizeOf(const SearchSize& s) {
    return s.Hex ? HexMazeSize(s.Columns, s.Rows) : SquareMazeSize(s.Columns, s.Rows);
}

std::string SizeLabel(const SearchSize& s) {
    return std::string(s.Hex ? "hex " : "square ") + std::to_string(s.Columns) + "x" + std::to_string(s.Rows) + " (" +
           std::to_string(SizeOf(s).NumRooms) + " rooms)";
}

void ReportCandidates(benchmark::State& state, const SearchSize& s, double candidates) {
    state.SetLabel(SizeLabel(s));
    state.counters["candidates_per_0.25s"] = benchmark::Counter(candidates, benchmark::Counter::kAvgIterations);
}

void LiteralSearch(benchmark::State& state, SearchSize s) {
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    double candidates = 0;
    for (auto _ : state) {
        const literal::LiteralResult result =
            s.Hex ? literal::SearchHexMaze(Seed, s.Columns, s.Rows, SearchBudgetSeconds, clock)
                  : literal::SearchSquareMaze(Seed, s.Columns, s.Rows, SearchBudgetSeconds, clock);
        candidates += static_cast<double>(result.Candidates);
    }
    ReportCandidates(state, s, candidates);
}

void OurSearch(benchmark::State& state, SearchSize s) {
    const MazeSize size = SizeOf(s);
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    double candidates = 0;
    for (auto _ : state) {
        const SearchResult result = s.Hex ? SearchHexMaze(Seed, maze, stack, size, SearchBudgetSeconds, clock)
                                          : SearchSquareMaze(Seed, maze, stack, size, SearchBudgetSeconds, clock);
        candidates += static_cast<double>(result.Candidates);
    }
    ReportCandidates(state, s, candidates);
}

constexpr SearchSize Square15x9{false, 15, 9};
constexpr SearchSize Square79x44{false, 79, 44};
constexpr SearchSize Square159x89{false, 159, 89};
constexpr SearchSize Hex9x4{true, 9, 4};
constexpr SearchSize Hex51x28{true, 51, 28};

BENCHMARK_CAPTURE(LiteralSearch, Square15x9, Square15x9)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurSearch, Square15x9, Square15x9)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralSearch, Square79x44, Square79x44)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurSearch, Square79x44, Square79x44)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralSearch, Square159x89, Square159x89)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurSearch, Square159x89, Square159x89)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralSearch, Hex9x4, Hex9x4)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurSearch, Hex9x4, Hex9x4)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LiteralSearch, Hex51x28, Hex51x28)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurSearch, Hex51x28, Hex51x28)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexmere
