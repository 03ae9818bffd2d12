// The difficulty search of both room styles: budget, clock, choice among candidates, large sizes.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "candidate_walk.h"
#include "hex_maze.h"
#include "maze_check.h"
#include "square_maze.h"

namespace vexmere {
namespace {

using testing::ScriptedClock;

struct Style {
    const char* Name;
    MazeSize (*Size)(std::int32_t, std::int32_t);
    void (*Generate)(MazeGrid&, std::span<RoomRecord>, const MazeSize&, const DigitCounter&);
    MazeScore (*Solve)(std::span<RoomRecord>, MazeGrid&);
    SearchResult (*Search)(std::string_view, MazeGrid&, std::span<RoomRecord>, const MazeSize&, double,
                           const TimeOfDayClock&);
    SearchResult (*SearchWithin)(std::string_view, MazeGrid&, std::span<RoomRecord>, const MazeSize&,
                                 const SearchLimits&, const TimeOfDayClock&);
    testing::RoomLayout (*Layout)(std::int32_t, std::int32_t);
    // A size whose candidates are now and then too short to be eligible.
    std::int32_t Columns;
    std::int32_t Rows;
    // A size beyond what 16-bit touch counts could search.
    std::int32_t LargeColumns;
    std::int32_t LargeRows;
};

void PrintTo(const Style& style, std::ostream* out) { *out << style.Name; }

const Style HexStyle{
    "Hex", HexMazeSize, GenerateHexMaze, SolveHexMaze, SearchHexMaze, SearchHexMaze, testing::HexLayout, 7, 9, 91, 91};
const Style SquareStyle{"Square",
                        SquareMazeSize,
                        GenerateSquareMaze,
                        SolveSquareMaze,
                        SearchSquareMaze,
                        SearchSquareMaze,
                        testing::SquareLayout,
                        15,
                        9,
                        129,
                        128};

struct Workspace {
    MazeSize Size;
    MazeGrid Grid;
    std::vector<RoomRecord> Stack;
};

class SearchTest : public ::testing::TestWithParam<Style> {
protected:
    const Style& style() const { return GetParam(); }

    Workspace Make(std::int32_t columns, std::int32_t rows) const {
        const MazeSize size = style().Size(columns, rows);
        return Workspace{size, MazeGrid(size.MaxX, size.MaxY), std::vector<RoomRecord>(size.NumRooms + 1)};
    }
    Workspace MakeDefault() const { return Make(style().Columns, style().Rows); }

    // The maze of counter, generated and solved on its own.
    MazeGrid SolvedMaze(Workspace& w, std::int32_t counter, MazeScore* score = nullptr) const {
        style().Generate(w.Grid, w.Stack, w.Size, DigitsFromValue(counter));
        const MazeScore s = style().Solve(w.Stack, w.Grid);
        if (score) *score = s;
        return w.Grid;
    }
    MazeScore ScoreOf(Workspace& w, std::int32_t counter) const {
        MazeScore score;
        SolvedMaze(w, counter, &score);
        return score;
    }
    bool Eligible(const Workspace& w, const MazeScore& s) const { return 3 * s.PathLength >= w.Size.NumRooms; }

    // The first counter c for which the candidates c and c + 1 satisfy test.
    std::optional<std::int32_t> FindPair(Workspace& w,
                                         const std::function<bool(const MazeScore&, const MazeScore&)>& test) const {
        MazeScore previous = ScoreOf(w, 0);
        for (std::int32_t c = 0; c < 200000; ++c) {
            const MazeScore next = ScoreOf(w, c + 1);
            if (test(previous, next)) return c;
            previous = next;
        }
        return std::nullopt;
    }

    // Searches exactly count candidates from counter first; the clock must not be read.
    SearchResult SearchFrom(Workspace& w, std::int32_t first, int count) const {
        const TimeOfDayClock unread = [] {
            ADD_FAILURE() << "a search of a count of candidates read the clock";
            return 0.0f;
        };
        return style().SearchWithin(SeedForCounter(DigitsFromValue(first)), w.Grid, w.Stack, w.Size,
                                    SearchLimits{SearchBudgetSeconds, count, 0}, unread);
    }

    // Written from the rule: among the eligible candidates the fewest touches, then the longest path,
    // then the earliest; the first candidate when none is eligible.
    std::int32_t ExpectedChoice(Workspace& w, std::int32_t first, int count) const {
        std::optional<std::pair<std::int32_t, MazeScore>> best;
        for (std::int32_t c = first; c < first + count; ++c) {
            const MazeScore s = ScoreOf(w, c);
            if (!Eligible(w, s)) continue;
            if (!best || s.PathTouches < best->second.PathTouches ||
                (s.PathTouches == best->second.PathTouches && s.PathLength > best->second.PathLength))
                best = {c, s};
        }
        return best ? best->first : first;
    }
};

TEST_P(SearchTest, BudgetZeroEvaluatesOnlyTheHashedSeed) {
    Workspace w = MakeDefault();
    const std::string seed = " 45296.52";
    DigitCounter hashed = DigitsFromSeed(seed);
    HashDigits(hashed);
    const SearchResult result = style().Search(seed, w.Grid, w.Stack, w.Size, 0.0, LocalSecondsSinceMidnight);
    EXPECT_EQ(result.Candidates, 1);
    EXPECT_EQ(result.Counter, hashed);
    const MazeGrid searched = w.Grid;
    MazeScore score;
    EXPECT_EQ(searched.Cells, SolvedMaze(w, CounterValue(hashed), &score).Cells);
    EXPECT_EQ(result.Score.PathLength, score.PathLength);
    EXPECT_EQ(result.Score.PathTouches, score.PathTouches);
}

// The clock is read at the start, after the first candidate, and then before each block of candidates: a
// reading within the budget lets one more block be scored, whatever the number of threads.
TEST_P(SearchTest, RunsWhileTheElapsedTimeIsBelowTheBudget) {
    const std::pair<std::vector<float>, std::int32_t> scripts[] = {
        {{10.0f, 10.1f, 10.2f, 10.25f, 10.3f}, 2},  // stops when the budget is reached exactly
        {{10.0f, 10.5f}, 0},
        // Midnight passes: the search ends after the current block (the last readings would end it anyway).
        {{86399.9f, 86399.95f, 0.02f, 86400.5f}, 1},
        {{86399.9f, 3.0f, 86401.0f}, 0},
    };
    for (const unsigned threads : {1u, 2u, 0u}) {
        for (const auto& [readings, blocks] : scripts) {
            Workspace w = MakeDefault();
            const SearchResult result = style().SearchWithin(
                "seed", w.Grid, w.Stack, w.Size, SearchLimits{0.25, std::nullopt, threads}, ScriptedClock(readings));
            EXPECT_EQ(result.Candidates, 1 + blocks * CandidatesPerBlock(w.Size))
                << readings.front() << " then " << readings[1] << " on " << threads << " threads";
        }
    }
}

TEST_P(SearchTest, AClockThatFailsWhileTheThreadsSearchStopsThemAndLeavesTheSearchUsable) {
    Workspace w = MakeDefault();
    int readings = 0;
    const TimeOfDayClock failing = [&readings] {
        if (++readings == 4) throw std::runtime_error("no clock");
        return 10.0f;
    };
    EXPECT_THROW(style().Search("seed", w.Grid, w.Stack, w.Size, 0.25, failing), std::runtime_error);
    EXPECT_EQ(style().Search("seed", w.Grid, w.Stack, w.Size, 0.0, ScriptedClock({10.0f})).Candidates, 1);
}

// A worker that runs out of memory, on any number of threads and however the search is bounded: the failure
// comes back to the caller once every thread has stopped, and the next search runs as ever.
TEST_P(SearchTest, AFailureOnASearchThreadIsThrownToTheCaller) {
    Workspace w = MakeDefault();
    MazeStyleSteps failing = std::string_view(style().Name) == "Hex" ? HexSearchSteps : SquareSearchSteps;
    failing.ScoreCandidates = [](const RoomLattice&, const MazeSize&, WalkScratch&, const CandidateRun&,
                                 BestCandidate&) { throw std::bad_alloc(); };
    const std::optional<std::int64_t> counts[] = {std::nullopt, 2, 5000};
    for (const unsigned threads : {1u, 3u, 16u}) {
        for (const std::optional<std::int64_t>& count : counts) {
            const SearchLimits limits{0.25, count, threads};
            EXPECT_THROW(RunDifficultySearch("seed", w.Grid, w.Stack, w.Size, limits,
                                             ScriptedClock({10.0f, 10.1f, 10.2f, 10.3f}), failing),
                         std::bad_alloc)
                << threads << " threads, " << (count ? std::to_string(*count) : "a budget");
            EXPECT_EQ(SearchFrom(w, 1234, 300).Candidates, 300);
        }
    }
}

TEST_P(SearchTest, TheGamesBudgetSearchesOnEveryThreadAsTheTimeAllows) {
    Workspace w = MakeDefault();
    const std::vector<float> readings = {10.0f, 10.1f, 10.2f, 10.3f};
    const SearchResult result = style().Search("seed", w.Grid, w.Stack, w.Size, 0.25, ScriptedClock(readings));
    EXPECT_EQ(result.Candidates, 1 + 2 * CandidatesPerBlock(w.Size));
}

TEST_P(SearchTest, KeepsTheFewestTouchesThenTheLongestPathAndLeavesThatMazeSolved) {
    Workspace w = MakeDefault();
    for (std::int32_t first : {0, 777777, 99999990}) {
        const int count = 60;
        const std::int32_t expected = ExpectedChoice(w, first, count) % 100000000;
        const SearchResult result = SearchFrom(w, first, count);
        EXPECT_EQ(result.Candidates, count);
        ASSERT_EQ(CounterValue(result.Counter), expected) << "from " << first;
        const MazeGrid searched = w.Grid;
        MazeScore score;
        EXPECT_EQ(searched.Cells, SolvedMaze(w, expected, &score).Cells);
        EXPECT_EQ(result.Score.PathLength, score.PathLength);
        EXPECT_EQ(result.Score.PathTouches, score.PathTouches);
    }
}

TEST_P(SearchTest, OfTwoEqualCandidatesTheEarlierStays) {
    Workspace w = MakeDefault();
    const auto c = FindPair(w, [&](const MazeScore& a, const MazeScore& b) {
        return Eligible(w, a) && a.PathLength == b.PathLength && a.PathTouches == b.PathTouches;
    });
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(CounterValue(SearchFrom(w, *c, 2).Counter), *c);
}

TEST_P(SearchTest, AShortPathNeverBeatsAnEligibleOne) {
    Workspace w = MakeDefault();
    // An eligible candidate, then an ineligible one with fewer touches: the first stays.
    const auto fewer = FindPair(w, [&](const MazeScore& a, const MazeScore& b) {
        return Eligible(w, a) && !Eligible(w, b) && b.PathTouches < a.PathTouches;
    });
    ASSERT_TRUE(fewer.has_value());
    EXPECT_EQ(CounterValue(SearchFrom(w, *fewer, 2).Counter), *fewer);
    // An ineligible candidate first, then an eligible one with more touches: the second wins.
    const auto later = FindPair(w, [&](const MazeScore& a, const MazeScore& b) {
        return !Eligible(w, a) && Eligible(w, b) && b.PathTouches > a.PathTouches;
    });
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(CounterValue(SearchFrom(w, *later, 2).Counter), *later + 1);
}

TEST_P(SearchTest, WithoutAnEligibleCandidateTheFirstIsChosen) {
    Workspace w = MakeDefault();
    const auto c = FindPair(w, [&](const MazeScore& a, const MazeScore& b) {
        return !Eligible(w, a) && !Eligible(w, b) && b.PathTouches < a.PathTouches;
    });
    ASSERT_TRUE(c.has_value());
    const SearchResult result = SearchFrom(w, *c, 2);
    EXPECT_EQ(CounterValue(result.Counter), *c);
    const MazeScore first = ScoreOf(w, *c);
    EXPECT_EQ(result.Score.PathLength, first.PathLength);
    EXPECT_EQ(result.Score.PathTouches, first.PathTouches);
}

TEST_P(SearchTest, SearchesMazesBeyondTheSixteenBitTouchLimit) {
    Workspace w = Make(style().LargeColumns, style().LargeRows);
    ASSERT_GT(style().Size == HexMazeSize ? 4 * w.Size.NumRooms + 1 : 2 * w.Size.NumRooms + 1, 32767);
    // A start from which a later candidate is the better one, so the choice is really made.
    const int count = 4;
    std::int32_t first = 0;
    while (ExpectedChoice(w, first, count) == first) first += count;
    const std::int32_t expected = ExpectedChoice(w, first, count);
    const SearchResult result = SearchFrom(w, first, count);
    ASSERT_EQ(CounterValue(result.Counter), expected);
    const MazeGrid searched = w.Grid;
    style().Generate(w.Grid, w.Stack, w.Size, result.Counter);
    const testing::RoomLayout layout = style().Layout(style().LargeColumns, style().LargeRows);
    EXPECT_TRUE(testing::IsPerfectMaze(w.Grid, layout));
    EXPECT_TRUE(testing::IsSolutionOf(searched, w.Grid, layout, result.Score));
}

// A block holds a millisecond or two of work however large the maze, and one candidate where a candidate alone
// takes longer, so that a search bounded by time overruns its budget by no more.
TEST(SearchBlocks, HoldAMillisecondOrTwoOfWorkOrASingleCandidateAtAnySize) {
    const MazeSize sizes[] = {SquareMazeSize(2, 2),     SquareMazeSize(15, 9),      SquareMazeSize(159, 89),
                              SquareMazeSize(500, 500), SquareMazeSize(1000, 1000), SquareMazeSize(16383, 16383),
                              HexMazeSize(3, 2),        HexMazeSize(51, 28),        HexMazeSize(8191, 8191)};
    for (const MazeSize& size : sizes) {
        const std::int64_t perBlock = CandidatesPerBlock(size);
        const std::int64_t work = perBlock * (std::int64_t{size.NumRooms} + 10);
        EXPECT_GE(perBlock, 1) << size.NumRooms << " rooms";
        EXPECT_TRUE(perBlock == 1 || work <= 400000) << size.NumRooms << " rooms, " << perBlock << " per block";
        EXPECT_GE(work, 200000) << size.NumRooms << " rooms, " << perBlock << " per block";
    }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, SearchTest, ::testing::Values(HexStyle, SquareStyle),
                         [](const ::testing::TestParamInfo<Style>& info) { return info.param.Name; });

}  // namespace
}  // namespace vexmere
