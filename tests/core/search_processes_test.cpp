// How many threads and how much memory a search takes, and how many CPUs it counts, each in a child process
// of its own: a fresh process whose search has not started its threads yet, with the CPUs of the test's
// choosing. Its own program, since the search must not have run in the process that forks.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "cpus.h"
#include "maze_check.h"
#include "square_maze.h"

namespace vexmere {
namespace {

// Runs body in a child process on the given CPUs (all of this process's if none) and returns what it reports.
std::vector<long> InChild(const std::vector<int>& cpus, const std::function<std::vector<long>()>& body) {
    int report[2];
    if (pipe(report) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (!cpus.empty()) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (const int cpu : cpus) CPU_SET(cpu, &set);
            if (sched_setaffinity(0, sizeof set, &set) != 0) _exit(3);
        }
        const std::vector<long> values = body();
        const auto bytes = static_cast<ssize_t>(values.size() * sizeof(long));
        _exit(write(report[1], values.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 3);
    }
    close(report[1]);
    std::vector<long> values;
    long value;
    while (read(report[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) values.push_back(value);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed";
    return values;
}

long ThreadsOfThisProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

// The first count CPUs this process may run on, or none if it may run on fewer.
std::vector<int> FirstCpus(std::size_t count) {
    cpu_set_t set;
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE && cpus.size() < count; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    if (cpus.size() < count) cpus.clear();
    return cpus;
}

struct SearchedBy {
    long Threads;  // the threads the search started
    long PeakKiB;  // the process's largest resident set
    long Cpus;     // the CPUs it counted
};

SearchedBy Search(const std::vector<int>& cpus, std::int32_t columns, std::int32_t rows, const SearchLimits& limits) {
    const std::vector<long> values = InChild(cpus, [&] {
        const MazeSize size = SquareMazeSize(columns, rows);
        MazeGrid grid(size.MaxX, size.MaxY);
        std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
        // A thread started and ended first, so that what a sanitizer starts beside the first thread is
        // counted before the search.
        std::thread([] {}).join();
        const long before = ThreadsOfThisProcess();
        SearchSquareMaze("threads", grid, stack, size, limits, testing::ScriptedClock({10.0f, 10.01f, 10.02f, 11.0f}));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::vector<long>{ThreadsOfThisProcess() - before, usage.ru_maxrss, static_cast<long>(CpusToRunOn())};
    });
    EXPECT_EQ(values.size(), 3u);
    if (values.size() != 3) return {};
    return SearchedBy{values[0], values[1], values[2]};
}

// Asked for far more threads than it has candidates, a search starts one thread for each block and takes
// memory for those alone (every thread's buffers would take 1.6 GB here).
TEST(SearchProcesses, ACountedSearchStartsNoMoreThreadsThanItHasBlocks) {
    const SearchedBy searched = Search({}, 200, 200, SearchLimits{SearchBudgetSeconds, 2, 1024});
    EXPECT_EQ(searched.Threads, 1);
    EXPECT_LT(searched.PeakKiB, 400 * 1024);
}

// By default a search runs on the CPUs this process may run on, not on every CPU of the machine.
TEST(SearchProcesses, ByDefaultASearchRunsOnTheCpusThisProcessMayRunOn) {
    for (const std::size_t count : {1u, 2u}) {
        const std::vector<int> cpus = FirstCpus(count);
        if (cpus.empty()) continue;
        SCOPED_TRACE(std::to_string(count) + " CPUs");
        const SearchedBy searched = Search(cpus, 15, 9, SearchLimits{});
        // A control group's CPU quota, as a container may set, allows no more than it does here.
        const long allowed = std::min<long>(static_cast<long>(count), CountCpusToRunOn());
        EXPECT_EQ(searched.Cpus, allowed);
        EXPECT_EQ(searched.Threads, allowed);
    }
}

TEST(CpuQuota, CountsTheCpusAQuotaAllowsRoundedUp) {
    struct Case {
        const char* CpuMax;
        std::optional<unsigned> Cpus;
    };
    for (const Case& c : {Case{"150000 100000\n", 2}, Case{"100000 100000", 1}, Case{"20000 100000", 1},
                          Case{"1600000 100000", 16}, Case{"max 100000\n", std::nullopt}, Case{"", std::nullopt},
                          Case{"0 100000", std::nullopt}, Case{"100000", std::nullopt}, Case{"x 1", std::nullopt}})
        EXPECT_EQ(CpusOfCpuMax(c.CpuMax), c.Cpus) << '"' << c.CpuMax << '"';
    EXPECT_EQ(CpusOfQuota("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(CpusOfQuota("250000\n", "100000\n"), 3u);
}

}  // namespace
}  // namespace vexmere
