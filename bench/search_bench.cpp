// The difficulty search against the literal yardstick, its scaling over the CPUs, and how well it keeps to its
// budget and its memory. Every measurement runs in child processes forked for it and pinned to the CPUs it is
// measured on, so that threads and memory start afresh and nothing else of this program runs beside it; this
// program itself never starts the search's threads. Figures are the median of several rounds, with the lowest
// and highest beside it; the two sides of a comparison take turns within a round, so that a change in the
// machine's load meets both.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "vexmere-search-bench: %s\n", why.c_str());
    std::exit(1);
}

// ---- CPUs and child processes --------------------------------------------------------------------

std::vector<int> AllowedCpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) Fail("cannot read the CPUs this process may run on");
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

std::vector<int> FirstCpus(std::size_t count) {
    std::vector<int> cpus = AllowedCpus();
    cpus.resize(std::min(count, cpus.size()));
    return cpus;
}

// The last CPU this process may run on: the first usually takes the most of the system's own work.
std::vector<int> QuietCpu() { return {AllowedCpus().back()}; }

struct ChildResult {
    std::vector<double> Values;  // what the child reported
    double PeakMiB;              // its largest resident set
};

// A body to run in a child process on the given CPUs, and what it reports.
struct ChildJob {
    std::vector<int> Cpus;
    std::function<std::vector<double>()> Body;
};

void PinTo(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) CPU_SET(cpu, &set);
    // Where pinning is not allowed, the child runs wherever the system puts it.
    sched_setaffinity(0, sizeof set, &set);
}

// Starts every job in a child of its own, lets them all begin at once, and waits for their reports.
std::vector<ChildResult> RunTogether(const std::vector<ChildJob>& jobs) {
    int start[2];
    if (pipe(start) != 0) Fail("cannot make a pipe");
    std::vector<int> reports;
    std::vector<pid_t> children;
    for (const ChildJob& job : jobs) {
        int report[2];
        if (pipe(report) != 0) Fail("cannot make a pipe");
        const pid_t child = fork();
        if (child < 0) Fail("cannot start a child process");
        if (child == 0) {
            close(start[1]);
            close(report[0]);
            PinTo(job.Cpus);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(3);  // the parent closes the pipe to start every child at once
            const std::vector<double> values = job.Body();
            const auto bytes = static_cast<ssize_t>(values.size() * sizeof(double));
            _exit(write(report[1], values.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 3);
        }
        close(report[1]);
        reports.push_back(report[0]);
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    std::vector<ChildResult> results;
    for (std::size_t i = 0; i < children.size(); ++i) {
        ChildResult result{};
        double value;
        while (read(reports[i], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            result.Values.push_back(value);
        close(reports[i]);
        int status = 0;
        rusage usage{};
        if (wait4(children[i], &status, 0, &usage) != children[i] || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("a measuring child process failed");
        result.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
        results.push_back(std::move(result));
    }
    return results;
}

ChildResult RunAlone(const std::vector<int>& cpus, std::function<std::vector<double>()> body) {
    return RunTogether({ChildJob{cpus, std::move(body)}}).front();
}

// ---- Searches --------------------------------------------------------------------------------------

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Candidates per 0.25 s of the wall clock, so that a search running past its budget gains nothing.
template <typename Search>
double RateOf(Search search) {
    const auto start = std::chrono::steady_clock::now();
    const auto candidates = static_cast<double>(search());
    return SearchBudgetSeconds * candidates / SecondsSince(start);
}

double LiteralRate(const SearchSize& s) {
    return RateOf([&] {
        const TimeOfDayClock clock = LocalSecondsSinceMidnight;
        return (s.Hex ? literal::SearchHexMaze : literal::SearchSquareMaze)(Seed, s.Columns, s.Rows,
                                                                            SearchBudgetSeconds, clock)
            .Candidates;
    });
}

// The program's search as the game runs it, with its own grid and stack.
class OurSearch {
public:
    explicit OurSearch(const SearchSize& s)
        : s_(s), size_(SizeOf(s)), maze_(size_.MaxX, size_.MaxY), stack_(static_cast<std::size_t>(size_.NumRooms) + 1) {
    }

    SearchResult Run(const SearchLimits& limits) {
        const TimeOfDayClock clock = LocalSecondsSinceMidnight;
        return s_.Hex ? SearchHexMaze(Seed, maze_, stack_, size_, limits, clock)
                      : SearchSquareMaze(Seed, maze_, stack_, size_, limits, clock);
    }
    double Rate(unsigned threads) {
        return RateOf([&] { return Run(SearchLimits{SearchBudgetSeconds, std::nullopt, threads}).Candidates; });
    }
    // The plain generation and solving of one candidate, which every search does once more at its end to
    // leave the chosen maze in the grid.
    double PlainCandidateMs() {
        const auto start = std::chrono::steady_clock::now();
        if (s_.Hex) {
            GenerateHexMaze(maze_, stack_, size_, DigitsFromValue(0));
            SolveHexMaze(stack_, maze_);
        } else {
            GenerateSquareMaze(maze_, stack_, size_, DigitsFromValue(0));
            SolveSquareMaze(stack_, maze_);
        }
        return 1000 * SecondsSince(start);
    }
    // The first search of a process starts its threads.
    OurSearch& WarmedUp(unsigned threads) {
        Run(SearchLimits{0.02, std::nullopt, threads});
        return *this;
    }

private:
    SearchSize s_;
    MazeSize size_;
    MazeGrid maze_;
    std::vector<RoomRecord> stack_;
};

// ---- Figures -----------------------------------------------------------------------------------------

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median as name, the lowest and highest as name_lo and name_hi.
void ReportSpread(benchmark::State& state, const std::string& name, const std::vector<double>& values) {
    state.counters[name] = Median(values);
    state.counters[name + "_lo"] = *std::min_element(values.begin(), values.end());
    state.counters[name + "_hi"] = *std::max_element(values.begin(), values.end());
}

// Each benchmark does its rounds in one iteration and reports the wall time they took.
template <typename Rounds>
void MeasureOnce(benchmark::State& state, Rounds rounds) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rounds();
        state.SetIterationTime(SecondsSince(start));
    }
}

// ---- One thread against the yardstick ------------------------------------------------------------------

constexpr int OneThreadRounds = 11;

// On one CPU, the literal search and ours on one thread by turns, a quarter of a second each.
void OneThreadAgainstLiteral(benchmark::State& state, SearchSize s) {
    MeasureOnce(state, [&] {
        const ChildResult child = RunAlone(QuietCpu(), [s] {
            OurSearch ours(s);
            ours.WarmedUp(1);
            std::vector<double> rates;
            for (int round = 0; round < OneThreadRounds; ++round) {
                rates.push_back(LiteralRate(s));
                rates.push_back(ours.Rate(1));
            }
            return rates;
        });
        std::vector<double> literal, fast, ratio;
        for (std::size_t i = 0; i + 1 < child.Values.size(); i += 2) {
            literal.push_back(child.Values[i]);
            fast.push_back(child.Values[i + 1]);
            ratio.push_back(child.Values[i + 1] / child.Values[i]);
        }
        state.SetLabel(SizeLabel(s));
        ReportSpread(state, "ratio", ratio);
        state.counters["literal_per_0.25s"] = Median(literal);
        state.counters["ours_per_0.25s"] = Median(fast);
    });
}

// ---- Scaling -------------------------------------------------------------------------------------------

constexpr int ScalingRounds = 5;

double OneThreadRateOn(int cpu, const SearchSize& s) {
    return RunAlone({cpu}, [s] { return std::vector<double>{OurSearch(s).WarmedUp(1).Rate(1)}; }).Values.front();
}

// Ours on every CPU this program may use, against as many one-thread searches run at once in processes of
// their own, each on a CPU of its own (what the machine itself allows), and against one such search alone
// times the CPUs (linear).
void Scaling(benchmark::State& state, SearchSize s) {
    const std::vector<int> cpus = AllowedCpus();
    const auto n = static_cast<unsigned>(cpus.size());
    MeasureOnce(state, [&] {
        std::vector<double> againstProcesses, againstLinear, all;
        for (int round = 0; round < ScalingRounds; ++round) {
            const double ours =
                RunAlone(cpus, [s, n] { return std::vector<double>{OurSearch(s).WarmedUp(n).Rate(n)}; }).Values.front();
            std::vector<ChildJob> jobs;
            for (const int cpu : cpus)
                jobs.push_back({{cpu}, [s] { return std::vector<double>{OurSearch(s).WarmedUp(1).Rate(1)}; }});
            double processes = 0;
            for (const ChildResult& result : RunTogether(jobs)) processes += result.Values.front();
            const double alone = OneThreadRateOn(cpus.front(), s);
            all.push_back(ours);
            againstProcesses.push_back(ours / processes);
            againstLinear.push_back(ours / (n * alone));
        }
        state.SetLabel(SizeLabel(s));
        state.counters["cpus"] = n;
        state.counters["ours_per_0.25s"] = Median(all);
        ReportSpread(state, "of_processes", againstProcesses);
        ReportSpread(state, "of_linear", againstLinear);
    });
}

// ---- Budget and memory ---------------------------------------------------------------------------------

constexpr int FitSearches = 5;

// A search as the maze tool runs it, on the threads it chooses by default, in a process that may use the
// first cpus CPUs: how far past the budget each search runs (the first starts the threads and takes their
// memory), beside what one plain candidate takes (the search's last step makes one), and the process's
// largest resident set, grid and stack included.
void BudgetAndMemory(benchmark::State& state, SearchSize s) {
    const auto cpus = static_cast<std::size_t>(state.range(0));
    MeasureOnce(state, [&] {
        const ChildResult child = RunAlone(FirstCpus(cpus), [s] {
            OurSearch ours(s);
            std::vector<double> overruns;
            for (int search = 0; search < FitSearches; ++search) {
                const auto start = std::chrono::steady_clock::now();
                ours.Run(SearchLimits{});
                overruns.push_back(1000 * (SecondsSince(start) - SearchBudgetSeconds));
            }
            overruns.push_back(ours.PlainCandidateMs());
            return overruns;
        });
        const double plainMs = child.Values.back();
        const MazeSize size = SizeOf(s);
        const double ownMiB = (static_cast<double>(size.MaxX + 1) * (size.MaxY + 1) +
                               static_cast<double>(sizeof(RoomRecord)) * (size.NumRooms + 1)) /
                              (1024 * 1024);
        state.SetLabel(SizeLabel(s) + " on " + std::to_string(FirstCpus(cpus).size()) + " CPUs");
        state.counters["first_overrun_ms"] = child.Values.front();
        ReportSpread(state, "overrun_ms", std::vector<double>(child.Values.begin() + 1, child.Values.end() - 1));
        state.counters["plain_candidate_ms"] = plainMs;
        state.counters["peak_MiB"] = child.PeakMiB;
        state.counters["grid_stack_MiB"] = ownMiB;
    });
}

void OnOneTwoAndAllCpus(benchmark::internal::Benchmark* b) {
    const auto all = static_cast<std::int64_t>(AllowedCpus().size());
    for (const std::int64_t cpus : {std::int64_t{1}, std::int64_t{2}})
        if (cpus < all) b->Arg(cpus);
    b->Arg(all)->ArgName("cpus");
}

// ---- The yardstick's fairness --------------------------------------------------------------------------

// A clock that lets the literal search score exactly count candidates.
TimeOfDayClock ClockForCandidates(int count) {
    auto readings = std::make_shared<int>(0);
    return [readings, count] { return ++*readings <= count ? 100.0f : 200.0f; };
}

// The yardstick is only fair if it does the same work: both searches choose the same maze from 200 candidates.
bool ChooseAlike(const SearchSize& s) {
    constexpr int Count = 200;
    const SearchResult ours = OurSearch(s).Run(SearchLimits{SearchBudgetSeconds, Count, 0});
    const literal::LiteralResult theirs = (s.Hex ? literal::SearchHexMaze : literal::SearchSquareMaze)(
        Seed, s.Columns, s.Rows, 1.0, ClockForCandidates(Count));
    return ours.Counter == theirs.Counter && ours.Candidates == theirs.Candidates &&
           ours.Score.PathLength == theirs.PathLength && ours.Score.PathTouches == theirs.PathTouches;
}

constexpr SearchSize Square15x9{false, 15, 9};
constexpr SearchSize Square79x44{false, 79, 44};
constexpr SearchSize Square159x89{false, 159, 89};
constexpr SearchSize Hex9x4{true, 9, 4};
constexpr SearchSize Hex51x28{true, 51, 28};
constexpr SearchSize YardstickSizes[] = {Square15x9, Square79x44, Square159x89, Hex9x4, Hex51x28};

constexpr SearchSize Square500x500{false, 500, 500};
constexpr SearchSize Square1000x1000{false, 1000, 1000};

void VerifyTheYardstick() {
    const ChildResult alike = RunAlone(AllowedCpus(), [] {
        std::vector<double> alike;
        for (const SearchSize& s : YardstickSizes) alike.push_back(ChooseAlike(s) ? 1 : 0);
        return alike;
    });
    for (std::size_t i = 0; i < alike.Values.size(); ++i)
        if (alike.Values[i] != 1)
            Fail("the literal search chooses another maze than ours at " + SizeLabel(YardstickSizes[i]));
}

void Timed(benchmark::internal::Benchmark* b) { b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond); }

BENCHMARK_CAPTURE(OneThreadAgainstLiteral, Square15x9, Square15x9)->Apply(Timed);
BENCHMARK_CAPTURE(OneThreadAgainstLiteral, Square79x44, Square79x44)->Apply(Timed);
BENCHMARK_CAPTURE(OneThreadAgainstLiteral, Square159x89, Square159x89)->Apply(Timed);
BENCHMARK_CAPTURE(OneThreadAgainstLiteral, Hex9x4, Hex9x4)->Apply(Timed);
BENCHMARK_CAPTURE(OneThreadAgainstLiteral, Hex51x28, Hex51x28)->Apply(Timed);
BENCHMARK_CAPTURE(Scaling, Square15x9, Square15x9)->Apply(Timed);
BENCHMARK_CAPTURE(Scaling, Square79x44, Square79x44)->Apply(Timed);
BENCHMARK_CAPTURE(Scaling, Square159x89, Square159x89)->Apply(Timed);
BENCHMARK_CAPTURE(Scaling, Hex9x4, Hex9x4)->Apply(Timed);
BENCHMARK_CAPTURE(Scaling, Hex51x28, Hex51x28)->Apply(Timed);
BENCHMARK_CAPTURE(BudgetAndMemory, Square15x9, Square15x9)->Apply(OnOneTwoAndAllCpus)->Apply(Timed);
BENCHMARK_CAPTURE(BudgetAndMemory, Square159x89, Square159x89)->Apply(OnOneTwoAndAllCpus)->Apply(Timed);
BENCHMARK_CAPTURE(BudgetAndMemory, Square500x500, Square500x500)->Apply(OnOneTwoAndAllCpus)->Apply(Timed);
BENCHMARK_CAPTURE(BudgetAndMemory, Square1000x1000, Square1000x1000)->Apply(OnOneTwoAndAllCpus)->Apply(Timed);

}  // namespace
}  // namespace vexmere

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vexmere::VerifyTheYardstick();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
