// Candidates per search of the game's budget (0.25 s on the real clock): the literal yardstick against the
// program's search on 1, 2, 4, 8 and all hardware threads, at five sizes from the example picture to a
// maximised 3840 x 2160 window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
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

// Per 0.25 s of the wall clock, so that a search running past its budget gains nothing.
void ReportCandidates(benchmark::State& state, const SearchSize& s, double candidates,
                      std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetLabel(SizeLabel(s));
    state.counters["candidates_per_0.25s"] = SearchBudgetSeconds * candidates / seconds;
}

// A clock that lets the literal search score exactly count candidates.
TimeOfDayClock ClockForCandidates(int count) {
    auto readings = std::make_shared<int>(0);
    return [readings, count] { return ++*readings <= count ? 100.0f : 200.0f; };
}

// The yardstick is only fair if it does the same work: both searches choose the same maze from 200 candidates.
bool ChooseAlike(const SearchSize& s) {
    constexpr int Count = 200;
    const MazeSize size = SizeOf(s);
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    const SearchLimits limits{SearchBudgetSeconds, Count, 0};
    const SearchResult ours = s.Hex ? SearchHexMaze(Seed, maze, stack, size, limits, LocalSecondsSinceMidnight)
                                    : SearchSquareMaze(Seed, maze, stack, size, limits, LocalSecondsSinceMidnight);
    const literal::LiteralResult theirs =
        s.Hex ? literal::SearchHexMaze(Seed, s.Columns, s.Rows, 1.0, ClockForCandidates(Count))
              : literal::SearchSquareMaze(Seed, s.Columns, s.Rows, 1.0, ClockForCandidates(Count));
    return ours.Counter == theirs.Counter && ours.Candidates == theirs.Candidates &&
           ours.Score.PathLength == theirs.PathLength && ours.Score.PathTouches == theirs.PathTouches;
}

void LiteralSearch(benchmark::State& state, SearchSize s) {
    if (!ChooseAlike(s)) {
        state.SkipWithError("the literal search chooses another maze than ours");
        return;
    }
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    double candidates = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const literal::LiteralResult result =
            s.Hex ? literal::SearchHexMaze(Seed, s.Columns, s.Rows, SearchBudgetSeconds, clock)
                  : literal::SearchSquareMaze(Seed, s.Columns, s.Rows, SearchBudgetSeconds, clock);
        candidates += static_cast<double>(result.Candidates);
    }
    ReportCandidates(state, s, candidates, start);
}

// The argument is the number of threads.
void OurSearch(benchmark::State& state, SearchSize s) {
    const MazeSize size = SizeOf(s);
    MazeGrid maze(size.MaxX, size.MaxY);
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    const TimeOfDayClock clock = LocalSecondsSinceMidnight;
    const SearchLimits limits{SearchBudgetSeconds, std::nullopt, static_cast<unsigned>(state.range(0))};
    // The first search starts the threads.
    if (s.Hex)
        SearchHexMaze(Seed, maze, stack, size, limits, clock);
    else
        SearchSquareMaze(Seed, maze, stack, size, limits, clock);
    double candidates = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const SearchResult result = s.Hex ? SearchHexMaze(Seed, maze, stack, size, limits, clock)
                                          : SearchSquareMaze(Seed, maze, stack, size, limits, clock);
        candidates += static_cast<double>(result.Candidates);
    }
    ReportCandidates(state, s, candidates, start);
    state.counters["cores"] = std::thread::hardware_concurrency();
}

void ThreadCounts(benchmark::internal::Benchmark* b) {
    const auto all = static_cast<std::int64_t>(std::thread::hardware_concurrency());
    for (const std::int64_t threads : {1, 2, 4, 8})
        if (threads < all) b->Arg(threads);
    b->Arg(all)->ArgName("threads");
}

// Each iteration is one search, a quarter of a second of the wall clock.
void TimedSearches(benchmark::internal::Benchmark* b) {
    b->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
}

constexpr SearchSize Square15x9{false, 15, 9};
constexpr SearchSize Square79x44{false, 79, 44};
constexpr SearchSize Square159x89{false, 159, 89};
constexpr SearchSize Hex9x4{true, 9, 4};
constexpr SearchSize Hex51x28{true, 51, 28};

BENCHMARK_CAPTURE(LiteralSearch, Square15x9, Square15x9)->Apply(TimedSearches);
BENCHMARK_CAPTURE(OurSearch, Square15x9, Square15x9)->Apply(ThreadCounts)->Apply(TimedSearches);
BENCHMARK_CAPTURE(LiteralSearch, Square79x44, Square79x44)->Apply(TimedSearches);
BENCHMARK_CAPTURE(OurSearch, Square79x44, Square79x44)->Apply(ThreadCounts)->Apply(TimedSearches);
BENCHMARK_CAPTURE(LiteralSearch, Square159x89, Square159x89)->Apply(TimedSearches);
BENCHMARK_CAPTURE(OurSearch, Square159x89, Square159x89)->Apply(ThreadCounts)->Apply(TimedSearches);
BENCHMARK_CAPTURE(LiteralSearch, Hex9x4, Hex9x4)->Apply(TimedSearches);
BENCHMARK_CAPTURE(OurSearch, Hex9x4, Hex9x4)->Apply(ThreadCounts)->Apply(TimedSearches);
BENCHMARK_CAPTURE(LiteralSearch, Hex51x28, Hex51x28)->Apply(TimedSearches);
BENCHMARK_CAPTURE(OurSearch, Hex51x28, Hex51x28)->Apply(ThreadCounts)->Apply(TimedSearches);

}  // namespace
}  // namespace vexmere
