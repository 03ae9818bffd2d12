// The difficulty search shared by both room styles, and the real time-of-day clock.
#include "maze_search.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "candidate_walk.h"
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
// always a run from the first.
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
    // The next block granted; none once the queue is closed and every block taken.
    std::optional<std::int64_t> Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        blockGranted_.wait(lock, [this] { return taken_ < granted_ || closed_; });
        if (taken_ == granted_) return std::nullopt;
        return taken_++;
    }
    void Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
        }
        blockFinished_.notify_one();
    }
    void WaitForFewerUnfinished(std::int64_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        blockFinished_.wait(lock, [&] { return granted_ - finished_ < count; });
    }
    std::int64_t Granted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return granted_;
    }

private:
    std::mutex mutex_;
    std::condition_variable blockGranted_;
    std::condition_variable blockFinished_;
    std::int64_t granted_ = 0;
    std::int64_t taken_ = 0;
    std::int64_t finished_ = 0;
    bool closed_ = false;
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

// A counted search spreads its candidates over every worker, a few blocks each.
std::int64_t BlockSize(const MazeSize& size, const SearchLimits& limits, unsigned workers) {
    if (!limits.Candidates) return CandidatesPerBlock(size);
    const std::int64_t afterFirst = *limits.Candidates - 1;
    return std::clamp<std::int64_t>(afterFirst / (4 * std::int64_t{workers}), 1, CandidatesPerBlock(size));
}

// The candidates after the first, scored in blocks on the workers: a count of them, or as many blocks as
// the budget grants, the first granted by the reading that started the workers.
class WorkerSearch {
public:
    WorkerSearch(SearchWorkers& shared, const DigitCounter& first, const MazeSize& size, const SearchLimits& limits,
                 const MazeStyleSteps& style)
        : shared_(shared), first_(first), size_(size), limits_(limits), style_(style),
          workers_(limits.Threads > 0 ? limits.Threads : std::max(1u, std::thread::hardware_concurrency())),
          perBlock_(BlockSize(size, limits, workers_)) {
        shared_.Ensure(workers_);
        style_.BuildLattice(shared_.Lattice, size_);
        if (!limits_.Candidates) {
            queue_.Grant(1);
            return;
        }
        queue_.Grant((*limits_.Candidates - 1 + perBlock_ - 1) / perBlock_);
        queue_.Close();
    }

    // Scores candidates into best; returns how many.
    std::int64_t Run(const TimeOfDayClock& clock, double start, BestCandidate& best) {
        auto work = [this](unsigned worker) { Work(*shared_.Workers[worker]); };
        auto lead = [&] { Lead(clock, start); };
        shared_.Pool.Run(workers_, work, lead);
        for (unsigned worker = 0; worker < workers_; ++worker)
            if (Precedes(shared_.Workers[worker]->Best, best)) best = shared_.Workers[worker]->Best;
        return limits_.Candidates ? *limits_.Candidates - 1 : queue_.Granted() * perBlock_;
    }

private:
    void Work(SearchWorker& me) {
        me.Best = BestCandidate{};
        me.Scratch.Fit(shared_.Lattice);
        while (const std::optional<std::int64_t> block = queue_.Take()) {
            const std::int64_t index = 1 + *block * perBlock_;
            const std::int64_t end = std::min(index + perBlock_, limits_.Candidates.value_or(index + perBlock_));
            const CandidateRun run{AdvanceDigits(first_, index), index, end - index};
            style_.ScoreCandidates(shared_.Lattice, size_, me.Scratch, run, me.Best);
            queue_.Finish();
        }
    }

    // One reading for each further block. Blocks are granted ahead, one or two for each worker, so that no
    // worker waits for the clock; the lead wakes only when half of them are taken, and then reads the clock
    // for each block it grants.
    void Lead(const TimeOfDayClock& clock, double start) {
        if (limits_.Candidates) return;
        // Closed however the lead ends, so that the workers return even if the clock throws.
        const CloseOnExit close{queue_};
        const std::int64_t ahead = workers_;
        for (std::int64_t granted = ahead; granted == ahead;) {
            queue_.WaitForFewerUnfinished(ahead + 1);
            granted = 0;
            while (granted < ahead && IsWithinBudget(clock() - start, limits_.BudgetSeconds)) ++granted;
            queue_.Grant(granted);
        }
    }

    SearchWorkers& shared_;
    const DigitCounter first_;
    const MazeSize size_;
    const SearchLimits limits_;
    const MazeStyleSteps& style_;
    const unsigned workers_;
    const std::int64_t perBlock_;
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
    // A candidate costs about seven nanoseconds a room, and as much again as ten rooms besides. Fewer than
    // 16 would load a thread's two walks unevenly and start them over too often.
    return std::max<std::int64_t>(16, 140000 / (std::int64_t{size.NumRooms} + 10));
}

SearchResult RunDifficultySearch(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                 const MazeSize& size, const SearchLimits& limits, const TimeOfDayClock& clock,
                                 const MazeStyleSteps& style) {
    assert(!limits.Candidates || *limits.Candidates >= 1);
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
