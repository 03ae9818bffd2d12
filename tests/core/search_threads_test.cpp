// A search of a count of candidates chooses, on any number of threads, the maze a plain loop over the same
// counters chooses by the search's rule. Built under ThreadSanitizer too, so that a data race fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hex_maze.h"
#include "square_maze.h"

namespace vexmere {
namespace {

struct CountCase {
    const char* Style;
    std::int32_t Columns;
    std::int32_t Rows;
    std::int32_t First;  // the first counter
    std::int64_t Candidates;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.Style << " " << c.Columns << "x" << c.Rows << ", " << c.Candidates << " from " << c.First;
}

struct Choice {
    std::int32_t Counter;
    MazeScore Score;
    MazeGrid Solved;
};

class SearchThreadsTest : public ::testing::TestWithParam<CountCase> {
protected:
    SearchThreadsTest()
        : hex_(std::string(GetParam().Style) == "hex"),
          size_((hex_ ? HexMazeSize : SquareMazeSize)(GetParam().Columns, GetParam().Rows)),
          steps_(hex_ ? HexSearchSteps : SquareSearchSteps) {}

    // Every counter generated and solved in turn: among the eligible the fewest touches, then the longest
    // path, then the earliest; the first counter when none is eligible.
    Choice ChooseByPlainLoop() const { return ChooseByPlainLoop(GetParam().First, GetParam().Candidates); }
    Choice ChooseByPlainLoop(std::int32_t first, std::int64_t candidates) const {
        MazeGrid grid(size_.MaxX, size_.MaxY);
        std::vector<RoomRecord> stack(static_cast<std::size_t>(size_.NumRooms) + 1);
        std::int32_t chosen = first;
        std::optional<MazeScore> best;
        for (std::int64_t i = 0; i < candidates; ++i) {
            const auto counter = static_cast<std::int32_t>((first + i) % 100000000);
            steps_.Generate(grid, stack, size_, DigitsFromValue(counter));
            const MazeScore s = steps_.Solve(stack, grid);
            if (std::int64_t{3} * s.PathLength < size_.NumRooms) continue;
            if (!best || s.PathTouches < best->PathTouches ||
                (s.PathTouches == best->PathTouches && s.PathLength > best->PathLength)) {
                best = s;
                chosen = counter;
            }
        }
        steps_.Generate(grid, stack, size_, DigitsFromValue(chosen));
        const MazeScore score = steps_.Solve(stack, grid);
        return Choice{chosen, score, grid};
    }

    SearchResult Search(unsigned threads, MazeGrid& grid) const {
        return Search(threads, grid, GetParam().First, GetParam().Candidates);
    }
    SearchResult Search(unsigned threads, MazeGrid& grid, std::int32_t first, std::int64_t candidates) const {
        std::vector<RoomRecord> stack(static_cast<std::size_t>(size_.NumRooms) + 1);
        const std::string seed = SeedForCounter(DigitsFromValue(first));
        const SearchLimits limits{SearchBudgetSeconds, candidates, threads};
        const TimeOfDayClock unread = [] { return 0.0f; };
        return hex_ ? SearchHexMaze(seed, grid, stack, size_, limits, unread)
                    : SearchSquareMaze(seed, grid, stack, size_, limits, unread);
    }

    bool hex_;
    MazeSize size_;
    const MazeStyleSteps& steps_;
};

TEST_P(SearchThreadsTest, ChoosesWhatAPlainLoopChoosesOnAnyNumberOfThreads) {
    const Choice expected = ChooseByPlainLoop();
    for (const unsigned threads : {1u, 2u, 3u, 4u, 8u, 16u, 0u}) {
        MazeGrid grid(size_.MaxX, size_.MaxY);
        const SearchResult result = Search(threads, grid);
        ASSERT_EQ(CounterValue(result.Counter), expected.Counter) << threads << " threads";
        EXPECT_EQ(result.Candidates, GetParam().Candidates) << threads << " threads";
        EXPECT_EQ(result.Score.PathLength, expected.Score.PathLength) << threads << " threads";
        EXPECT_EQ(result.Score.PathTouches, expected.Score.PathTouches) << threads << " threads";
        EXPECT_EQ(grid.Cells, expected.Solved.Cells) << threads << " threads";
    }
}

// Runs that end at the best candidate or just before it, and that start at it or just before it.
TEST_P(SearchThreadsTest, ChoosesAsAPlainLoopDoesWhereARunBeginsOrEndsByTheBest) {
    const std::int32_t best = ChooseByPlainLoop().Counter;
    const std::int64_t before = (best - GetParam().First + 100000000) % 100000000;
    const std::int64_t after = GetParam().Candidates - before;
    auto counterAt = [](std::int64_t value) { return static_cast<std::int32_t>((value + 100000000) % 100000000); };
    const std::pair<std::int32_t, std::int64_t> runs[] = {
        {GetParam().First, before + 1}, {GetParam().First, before}, {best, after}, {counterAt(best - 1LL), after + 1}};
    for (const auto& [first, candidates] : runs) {
        if (candidates < 1) continue;
        const std::int32_t expected = ChooseByPlainLoop(first, candidates).Counter;
        for (const unsigned threads : {1u, 3u, 0u}) {
            MazeGrid grid(size_.MaxX, size_.MaxY);
            EXPECT_EQ(CounterValue(Search(threads, grid, first, candidates).Counter), expected)
                << candidates << " from " << first << ", " << threads << " threads";
        }
    }
}

// Tiny mazes with many candidates each, the benchmark's small sizes, a size most of whose candidates are
// too short, runs of one and two candidates, and a run through the counter's wrap from 99999999 to 0.
INSTANTIATE_TEST_SUITE_P(Counts, SearchThreadsTest,
                         ::testing::Values(CountCase{"square", 2, 2, 0, 3000}, CountCase{"square", 15, 9, 4567890, 500},
                                           CountCase{"square", 40, 2, 99999800, 400},
                                           CountCase{"square", 79, 44, 1234, 40}, CountCase{"square", 15, 9, 777, 1},
                                           CountCase{"square", 15, 9, 777, 2}, CountCase{"hex", 3, 2, 31415926, 3000},
                                           CountCase{"hex", 9, 4, 99999000, 1500},
                                           CountCase{"hex", 21, 11, 2718281, 200}, CountCase{"hex", 9, 4, 5, 2}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             return std::string(info.param.Style) + std::to_string(info.param.Columns) + "x" +
                                    std::to_string(info.param.Rows) + "_" + std::to_string(info.param.Candidates) +
                                    "From" + std::to_string(info.param.First);
                         });

}  // namespace
}  // namespace vexmere
