// The difficulty search shared by both room styles, and the real time-of-day clock.
#include "maze_search.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "candidate_walk.h"
#include "cpus.h"
#include "room_lattice.h"
#include "worker_pool.h"

namespace vexmere {

float LocalSecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::duration<double> fraction = now - std::chrono::system_clock::from_time_t(seconds);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

namespace {

// Blocks of candidates handed out in order: the lead grants them, a worker takes the next one granted, and
// every block granted is taken and finished before the workers return, so that the candidates scored are
// always a run from the first. A worker that fails stops them all.
class BlockQueue {
public:
    void Grant(std::int64_t blocks) {
        if (blocks == 0) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            granted_ += blocks;
        }
        if (blocks == 1)
            blockGranted_.notify_one();
        else
            blockGranted_.notify_all();
    }
    void Close() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
        }
        blockGranted_.notify_all();
    }
    // The next block granted; none once the queue is closed and every block taken, or once a worker failed.
    std::optional<std::int64_t> Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        blockGranted_.wait(lock, [this] { return taken_ < granted_ || closed_ || failure_; });
        if (taken_ == granted_ || failure_) return std::nullopt;
        return taken_++;
    }
    void Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
        }
        blockFinished_.notify_one();
    }
    // Keeps the first failure, and wakes the lead and every worker to stop.
    void Fail(std::exception_ptr failure) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::move(failure);
        }
        blockGranted_.notify_all();
        blockFinished_.notify_all();
    }
    // False once a worker failed.
    bool WaitForUnfinishedAtMost(std::int64_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        blockFinished_.wait(lock, [&] { return granted_ - finished_ <= count || failure_; });
        return !failure_;
    }
    std::int64_t Unfinished() {
        std::lock_guard<std::mutex> lock(mutex_);
        return granted_ - finished_;
    }
    std::int64_t Granted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return granted_;
    }
    void ThrowAnyFailure() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::mutex mutex_;
    std::condition_variable blockGranted_;
    std::condition_variable blockFinished_;
    std::int64_t granted_ = 0;
    std::int64_t taken_ = 0;
    std::int64_t finished_ = 0;
    bool closed_ = false;
    std::exception_ptr failure_;
};

struct CloseOnExit {
    BlockQueue& Queue;
    ~CloseOnExit() { Queue.Close(); }
};

// A worker's own buffers and best candidate, on cache lines of their own.
struct alignas(64) SearchWorker {
    WalkScratch Scratch;
    BestCandidate Best;
};

// The threads every search runs on, started on first use and kept for the program, with their buffers and
// the room lattice of the latest size. One search at a time.
struct SearchWorkers {
    std::mutex OneSearch;
    WorkerPool Pool;
    std::vector<std::unique_ptr<SearchWorker>> Workers;
    RoomLattice Lattice;

    static SearchWorkers& Shared() {
        static SearchWorkers shared;
        return shared;
    }

    void Ensure(unsigned count) {
        while (Workers.size() < count) Workers.push_back(std::make_unique<SearchWorker>());
    }
};

bool IsWithinBudget(double elapsed, double budgetSeconds) { return elapsed < budgetSeconds && elapsed >= 0; }

// How a search bounded by time keeps its workers busy: the lead tops the blocks in hand (granted and not
// finished) up to Most whenever they have fallen to Most - Refill. Blocks of a millisecond or two are granted
// ahead, two for each CPU, and topped up a CPU's worth at a time, so that the lead seldom wakes and no worker
// waits for it; blocks of one candidate a walk are worth waiting for, so they are granted one for each CPU,
// one at a time as each is finished, and the budget is overrun by no more than one of them. More workers than
// blocks in hand would wait for nothing.
struct BlockPlan {
    std::int64_t PerBlock;
    std::int64_t Most;
    std::int64_t Refill;
    unsigned Workers;
};

BlockPlan PlanTimedBlocks(const MazeSize& size, unsigned threads) {
    const std::int64_t perBlock = CandidatesPerBlock(size);
    const std::int64_t parallel = std::min(threads, CpusToRunOn());
    const bool ahead = perBlock > 2;
    const std::int64_t most = ahead ? 2 * parallel : parallel;
    return BlockPlan{perBlock, most, ahead ? parallel : 1,
                     static_cast<unsigned>(std::min<std::int64_t>(threads, most))};
}

// A counted search spreads its candidates over every worker, a few blocks each, and starts no more workers
// than it has blocks.
BlockPlan PlanCountedBlocks(const MazeSize& size, std::int64_t candidates, unsigned threads) {
    const std::int64_t afterFirst = candidates - 1;
    const std::int64_t perBlock =
        std::clamp<std::int64_t>(afterFirst / (4 * std::int64_t{threads}), 1, CandidatesPerBlock(size));
    const std::int64_t blocks = afterFirst / perBlock + (afterFirst % perBlock != 0);
    return BlockPlan{perBlock, blocks, 0, static_cast<unsigned>(std::min<std::int64_t>(threads, blocks))};
}

// The candidates after the first, scored in blocks on the workers: a count of them, or as many blocks as
// the budget grants, the first granted by the reading that started the workers.
class WorkerSearch {
public:
    WorkerSearch(SearchWorkers& shared, const DigitCounter& first, const MazeSize& size, const SearchLimits& limits,
                 const MazeStyleSteps& style)
        : shared_(shared), first_(first), size_(size), limits_(limits), style_(style),
          plan_(limits.Candidates ? PlanCountedBlocks(size, *limits.Candidates, Threads(limits))
                                  : PlanTimedBlocks(size, Threads(limits))) {
        shared_.Ensure(plan_.Workers);
        style_.BuildLattice(shared_.Lattice, size_);
        if (!limits_.Candidates) {
            queue_.Grant(1);
            return;
        }
        queue_.Grant(plan_.Most);
        queue_.Close();
    }

    // Scores candidates into best; returns how many.
    std::int64_t Run(const TimeOfDayClock& clock, double start, BestCandidate& best) {
        auto work = [this](unsigned worker) { Work(*shared_.Workers[worker]); };
        auto lead = [&] { Lead(clock, start); };
        shared_.Pool.Run(plan_.Workers, work, lead);
        queue_.ThrowAnyFailure();
        for (unsigned worker = 0; worker < plan_.Workers; ++worker)
            if (Precedes(shared_.Workers[worker]->Best, best)) best = shared_.Workers[worker]->Best;
        return limits_.Candidates ? *limits_.Candidates - 1 : queue_.Granted() * plan_.PerBlock;
    }

private:
    static unsigned Threads(const SearchLimits& limits) { return limits.Threads > 0 ? limits.Threads : CpusToRunOn(); }

    // A worker's buffers grow to the size when it starts, and only the workers the plan needs start.
    void Work(SearchWorker& me) noexcept {
        me.Best = BestCandidate{};
        try {
            me.Scratch.Fit(shared_.Lattice);
            for (; const std::optional<std::int64_t> block = queue_.Take(); queue_.Finish()) {
                const std::int64_t index = 1 + *block * plan_.PerBlock;
                const std::int64_t count =
                    limits_.Candidates ? std::min(plan_.PerBlock, *limits_.Candidates - index) : plan_.PerBlock;
                const CandidateRun run{AdvanceDigits(first_, index), index, count};
                style_.ScoreCandidates(shared_.Lattice, size_, me.Scratch, run, me.Best);
            }
        } catch (...) {
            queue_.Fail(std::current_exception());
        }
    }

    // One reading for each further block.
    void Lead(const TimeOfDayClock& clock, double start) {
        if (limits_.Candidates) return;
        // Closed however the lead ends, so that the workers return even if the clock throws.
        const CloseOnExit close{queue_};
        for (bool withinBudget = true; withinBudget && queue_.WaitForUnfinishedAtMost(plan_.Most - plan_.Refill);) {
            std::int64_t granted = 0;
            for (std::int64_t room = plan_.Most - queue_.Unfinished(); granted < room; ++granted)
                if (!IsWithinBudget(clock() - start, limits_.BudgetSeconds)) {
                    withinBudget = false;
                    break;
                }
            queue_.Grant(granted);
        }
    }

    SearchWorkers& shared_;
    const DigitCounter first_;
    const MazeSize size_;
    const SearchLimits limits_;
    const MazeStyleSteps& style_;
    const BlockPlan plan_;
    BlockQueue queue_;
};

// The first candidate, always scored, by the plain walks.
BestCandidate ScoreFirst(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& first,
                         const MazeStyleSteps& style) {
    style.Generate(maze, stack, size, first);
    const MazeScore score = style.Solve(stack, maze);
    if (std::int64_t{3} * score.PathLength < size.NumRooms) return BestCandidate{};
    return BestCandidate{0, score};
}

}  // namespace

std::int64_t CandidatesPerBlock(const MazeSize& size) {
    // A thread's two walks score a candidate in about four nanoseconds a room, and as much again as ten
    // rooms besides.
    return std::max<std::int64_t>(1, 400000 / (std::int64_t{size.NumRooms} + 10));
}

SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, const SearchLimits& limits, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style) {
    assert(!limits.Candidates || (*limits.Candidates >= 1 && *limits.Candidates <= MostSearchCandidates));
    DigitCounter first = DigitsFromSeed(seed);
    HashDigits(first);
    const bool timed = !limits.Candidates;
    const double start = timed ? clock() : 0;
    BestCandidate best = ScoreFirst(maze, stack, size, first, style);
    std::int64_t candidates = 1;
    if (timed ? IsWithinBudget(clock() - start, limits.BudgetSeconds) : *limits.Candidates > 1) {
        SearchWorkers& shared = SearchWorkers::Shared();
        std::lock_guard<std::mutex> oneSearch(shared.OneSearch);
        candidates += WorkerSearch(shared, first, size, limits, style).Run(clock, start, best);
    }
    const DigitCounter chosen = AdvanceDigits(first, std::max<std::int64_t>(best.Index, 0));
    style.Generate(maze, stack, size, chosen);
    return SearchResult{chosen, style.Solve(stack, maze), candidates};
}

SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style) {
    return RunDifficultySearch(seed, maze, stack, size, SearchLimits{budgetSeconds, std::nullopt, 0}, clock, style);
}

}  // namespace vexmere
