// The difficulty search shared by both room styles: the clock it reads and what it reports.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "digit_counter.h"
#include "maze_grid.h"

namespace vexmere {

// Seconds since local midnight, in single precision; falls back towards 0 when midnight passes.
using TimeOfDayClock = std::function<float()>;

float LocalSecondsSinceMidnight();

struct SearchResult {
    DigitCounter Counter;     // the chosen maze's counter
    MazeScore Score;          // its PathLength and PathTouches
    std::int64_t Candidates;  // how many candidates were generated and scored
};
// The tool lets a search run until midnight; the smallest mazes take well over a million candidates a second, so a
// 32-bit count would overflow within a quarter of an hour.
static_assert(std::numeric_limits<decltype(SearchResult::Candidates)>::max() >= std::int64_t{86400} * 1000000000);

// The search budget the game passes.
inline constexpr double SearchBudgetSeconds = 0.25;

// The most candidates a search is asked to count: far more than one could score in a lifetime, and few
// enough that no sum of them overflows.
inline constexpr std::int64_t MostSearchCandidates = 1'000'000'000'000'000'000;

// How far a search goes, and on how many threads. Whatever the thread count, a search chooses from the same
// candidates the same maze.
struct SearchLimits {
    // The first candidate is always scored; then a block of candidates (see CandidatesPerBlock) for each
    // reading of the clock that finds less than this much time passed since the reading at the start. The
    // first reading that does not, or that falls back past midnight, ends the search.
    double BudgetSeconds = SearchBudgetSeconds;
    // In place of the budget: exactly this many candidates (1 to MostSearchCandidates), and the clock is not
    // read.
    std::optional<std::int64_t> Candidates;
    // 0: as many as the CPUs this process may run on (CpusToRunOn). A search starts no more threads than it
    // has blocks of candidates to score at once.
    unsigned Threads = 0;
};

// A search within budgetSeconds on every CPU this process may run on.
inline SearchLimits LimitToBudget(double budgetSeconds) { return {budgetSeconds, std::nullopt, 0}; }

// Candidates per block of a search bounded by time: a millisecond or two of work, or a single candidate that
// takes longer, so that the clock is seldom read, a thread's walks seldom start over, and the budget is
// overrun by little.
std::int64_t CandidatesPerBlock(const MazeSize& size);

struct RoomLattice;
struct WalkScratch;
struct CandidateRun;
struct BestCandidate;

// What a room style brings to the search: its generator and its solver, and their fast form, which scores
// runs of candidates on a room lattice.
struct MazeStyleSteps {
    void (*Generate)(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits);
    MazeScore (*Solve)(std::span<RoomRecord> stack, MazeGrid& maze);
    void (*BuildLattice)(RoomLattice& lattice, const MazeSize& size);
    void (*ScoreCandidates)(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch,
                            const CandidateRun& run, BestCandidate& best);
};

// One candidate per counter value from the hashed seed on, as far as limits allow; keeps the eligible
// candidate (a path over at least a third of the rooms) with the fewest touches, then the longest path,
// then the earliest, and the first candidate if none is eligible. Leaves the chosen maze, solved, in maze.
// The clock is read on the calling thread only. Allocates nothing once the threads are started and their
// buffers have grown to the size; a thread takes its buffers when it starts work. What fails on any of the
// search's threads (std::bad_alloc) is thrown on the calling thread, once all of them have stopped.
SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, const SearchLimits& limits, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style);
// The same within budgetSeconds on every hardware thread.
SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style);

}  // namespace vexmere
