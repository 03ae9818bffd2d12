// The search's fast candidate scoring against the plain walks: for every counter tried, the candidate is
// eligible exactly when the generated and solved maze is, with the same length and touches, and a run of
// counters picks the candidate the search's rule picks from their plain scores.
#include "candidate_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hex_maze.h"
#include "room_lattice.h"
#include "square_maze.h"

namespace vexmere {
namespace {

struct SizeCase {
    const char* Style;
    std::int32_t Columns;
    std::int32_t Rows;
    int Counters;  // counters scored one by one
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.Style << " " << c.Columns << "x" << c.Rows; }

// A size, and the order filter the walks run on: every one this processor can run, the plain one even where
// the search would never use it.
class CandidateWalkTest : public ::testing::TestWithParam<std::tuple<SizeCase, NamedOrderFilter>> {
protected:
    CandidateWalkTest()
        : hex_(std::string(Size().Style) == "hex"),
          size_((hex_ ? HexMazeSize : SquareMazeSize)(Size().Columns, Size().Rows)),
          steps_(hex_ ? HexSearchSteps : SquareSearchSteps), grid_(size_.MaxX, size_.MaxY),
          stack_(static_cast<std::size_t>(size_.NumRooms) + 1), scratch_(std::get<1>(GetParam()).Filter) {
        steps_.BuildLattice(lattice_, size_);
        scratch_.Fit(lattice_);
    }

    static const SizeCase& Size() { return std::get<0>(GetParam()); }

    bool Eligible(const MazeScore& score) const { return std::int64_t{3} * score.PathLength >= size_.NumRooms; }

    MazeScore PlainScore(std::int32_t counter) {
        steps_.Generate(grid_, stack_, size_, DigitsFromValue(counter));
        return steps_.Solve(stack_, grid_);
    }

    // The best of count counters from first, found by the fast scorer; indices count from 0.
    BestCandidate FastBest(std::int32_t first, std::int64_t count) {
        BestCandidate best;
        steps_.ScoreCandidates(lattice_, size_, scratch_, CandidateRun{DigitsFromValue(first), 0, count}, best);
        return best;
    }

    // The same from the plain scores, by the search's rule: eligible, fewest touches, longest path, earliest.
    std::optional<std::pair<std::int64_t, MazeScore>> PlainBest(std::int32_t first, std::int64_t count) {
        std::optional<std::pair<std::int64_t, MazeScore>> best;
        for (std::int64_t i = 0; i < count; ++i) {
            const MazeScore s = PlainScore(static_cast<std::int32_t>((first + i) % 100000000));
            if (!Eligible(s)) continue;
            if (!best || s.PathTouches < best->second.PathTouches ||
                (s.PathTouches == best->second.PathTouches && s.PathLength > best->second.PathLength))
                best = {i, s};
        }
        return best;
    }

    void ExpectSameBest(std::int32_t first, std::int64_t count) {
        const auto plain = PlainBest(first, count);
        const BestCandidate fast = FastBest(first, count);
        ASSERT_EQ(fast.Index, plain ? plain->first : -1) << count << " counters from " << first;
        if (!plain) return;
        EXPECT_EQ(fast.Score.PathLength, plain->second.PathLength) << count << " counters from " << first;
        EXPECT_EQ(fast.Score.PathTouches, plain->second.PathTouches) << count << " counters from " << first;
    }

    bool hex_;
    MazeSize size_;
    const MazeStyleSteps& steps_;
    MazeGrid grid_;
    std::vector<RoomRecord> stack_;
    RoomLattice lattice_;
    WalkScratch scratch_;
};

// Spread over the whole counter range, every digit changing.
std::int32_t SpreadCounter(int i) {
    return static_cast<std::int32_t>((std::int64_t{i} * 7919 * 7919 + 12345) % 100000000);
}

TEST_P(CandidateWalkTest, ScoresEachCounterAsGeneratingAndSolvingItDoes) {
    for (int i = 0; i < Size().Counters; ++i) {
        const std::int32_t counter = SpreadCounter(i);
        const MazeScore plain = PlainScore(counter);
        const BestCandidate fast = FastBest(counter, 1);
        if (!Eligible(plain)) {
            ASSERT_EQ(fast.Index, -1) << "counter " << counter << " has too short a path";
            continue;
        }
        ASSERT_EQ(fast.Index, 0) << "counter " << counter << " is eligible";
        ASSERT_EQ(fast.Score.PathLength, plain.PathLength) << "counter " << counter;
        ASSERT_EQ(fast.Score.PathTouches, plain.PathTouches) << "counter " << counter;
    }
}

TEST_P(CandidateWalkTest, ScoresEligibleCountersFoundAmongManyAsTheirMazesDo) {
    // At large sizes few paths are long enough: look for some with the fast scorer.
    int found = 0;
    for (int i = 0; i < 100 * Size().Counters && found < 10; ++i) {
        const std::int32_t counter = SpreadCounter(i + 1000000);
        const BestCandidate fast = FastBest(counter, 1);
        if (fast.Index < 0) continue;
        ++found;
        const MazeScore plain = PlainScore(counter);
        ASSERT_EQ(fast.Score.PathLength, plain.PathLength) << "counter " << counter;
        ASSERT_EQ(fast.Score.PathTouches, plain.PathTouches) << "counter " << counter;
    }
    EXPECT_GT(found, 0);
}

TEST_P(CandidateWalkTest, PicksFromARunOfCountersWhatTheRulePicksFromTheirMazes) {
    // Runs long and short, across carries of one digit and of all eight.
    const std::pair<std::int32_t, std::int64_t> runs[] = {{SpreadCounter(1), 1},
                                                          {SpreadCounter(2), 7},
                                                          {95, 30},
                                                          {99999985, 30},
                                                          {SpreadCounter(3), Size().Counters / 10}};
    for (const auto& [first, count] : runs) ExpectSameBest(first, count);
}

// Sizes of one or two rooms across, both orientations, the worked examples and the benchmark sizes, and the
// largest the game lays out.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CandidateWalkTest,
    ::testing::Combine(::testing::Values(SizeCase{"square", 2, 2, 3000}, SizeCase{"square", 3, 3, 3000},
                                         SizeCase{"square", 2, 40, 2000}, SizeCase{"square", 40, 2, 2000},
                                         SizeCase{"square", 3, 40, 2000}, SizeCase{"square", 41, 2, 2000},
                                         SizeCase{"square", 15, 9, 2000}, SizeCase{"square", 79, 44, 200},
                                         SizeCase{"square", 200, 112, 20}, SizeCase{"hex", 3, 2, 3000},
                                         SizeCase{"hex", 3, 40, 2000}, SizeCase{"hex", 41, 2, 2000},
                                         SizeCase{"hex", 9, 4, 2000}, SizeCase{"hex", 51, 28, 200},
                                         SizeCase{"hex", 133, 66, 20}),
                       ::testing::ValuesIn(OrderFilters().begin(), OrderFilters().end())),
    [](const ::testing::TestParamInfo<std::tuple<SizeCase, NamedOrderFilter>>& info) {
        const SizeCase& size = std::get<0>(info.param);
        return std::string(size.Style) + std::to_string(size.Columns) + "x" + std::to_string(size.Rows) + "_" +
               std::get<1>(info.param).Name;
    });

}  // namespace
}  // namespace vexmere
