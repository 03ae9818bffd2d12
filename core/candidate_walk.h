// The search's fast walk over one candidate. It carves the maze CarveMaze would carve from the same digits,
// on the room lattice instead of the grid, but only until it has reached both the start room and the last
// room: the path between them, which alone decides the score, is then on its stack.
//
// A style describes itself to the walk with:
//   Directions, Orders, Modulus: its base directions, direction orders and register modulus;
//   HalfStepX, HalfStepY, CellWidth: its base half steps and the grid columns of a lattice column;
//   StartDraws, StartRoom(draws, size): the results that place the start room, and where they place it;
//   StepTable(lattice) and OpenStep(table, order, sides): the offset of the first step of order into one of
//   sides (bits 0..Directions-1, at least one set; bit Directions, the end bit, is ignored).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "digit_counter.h"
#include "maze_grid.h"
#include "order_filter.h"
#include "room_lattice.h"

namespace vexmere {

struct StackEntry {
    std::int32_t Room;
    std::int16_t Order;
};

// Room for a walk's values, grown and never shrunk, and left unwritten: the memory that no walk reaches (a
// stack seldom grows as deep as a maze has rooms) is never taken.
template <typename T>
class WalkBuffer {
public:
    void Fit(std::size_t count) {
        if (count <= size_) return;
        values_ = std::make_unique_for_overwrite<T[]>(count);
        size_ = count;
    }
    T* data() const { return values_.get(); }

private:
    std::unique_ptr<T[]> values_;
    std::size_t size_ = 0;
};

// One walk's buffers, grown to the largest maze walked.
struct WalkBuffers {
    // Per lattice cell: bit d set while the room beyond base direction d is not reached, the end bit, and
    // bit 7 marking the path while it is scored.
    WalkBuffer<std::uint8_t> Unreached;
    // The walk's stack: rooms from the start room on, each with the direction order drawn for it.
    WalkBuffer<StackEntry> Stack;
    // The stack when the first of the two end rooms was reached.
    WalkBuffer<StackEntry> FirstEndStack;
    SuccessiveDraws Draws;
    // The direction orders among the results, kept a batch at a time as the walk needs them (at most one
    // per room), a mark after the last, and room for the filter's spill.
    WalkBuffer<std::int16_t> KeptOrders;
    OrderFilter Filter = FastestOrderFilter();

    void Fit(const RoomLattice& lattice) {
        const std::size_t cells = lattice.RoomSides.size();
        Unreached.Fit(cells);
        Stack.Fit(cells);
        FirstEndStack.Fit(cells);
        KeptOrders.Fit(cells + SuccessiveDraws::Batch + OrderFilterSpill);
        // Far more results than a walk takes: an order for each room, and a value now and then discarded.
        Draws.Reserve(2 * cells);
    }
};

// A worker's buffers: it walks two candidates side by side, so that the steps of one fill the time the
// other waits on its chain of dependent loads.
struct WalkScratch {
    std::array<WalkBuffers, 2> Walks;

    WalkScratch() = default;
    explicit WalkScratch(OrderFilter filter) {
        for (WalkBuffers& walk : Walks) walk.Filter = filter;
    }

    void Fit(const RoomLattice& lattice) {
        for (WalkBuffers& walk : Walks) walk.Fit(lattice);
    }
};

// The path from one end room to the other: up the first branch from its end to where the two meet, then
// down the second branch from there to its end.
struct EndToEndPath {
    std::span<const StackEntry> FirstBranch;   // start room first, the first end reached last
    std::span<const StackEntry> SecondBranch;  // likewise, to the second end reached
    std::int32_t Meeting;                      // index on both branches of the room where they meet

    std::int32_t Length() const {
        return static_cast<std::int32_t>(FirstBranch.size() + SecondBranch.size()) - 2 * Meeting - 1;
    }
};

// The base steps on the lattice, whose columns are height cells: a step in base direction d crosses
// Columns[d] lattice columns and HalfStepY[d] lattice rows. Clear[d] clears the step back, the opposite step.
template <typename Style>
struct LatticeSteps {
    static constexpr std::size_t N = Style::Directions;

    static constexpr std::array<std::int32_t, N> Columns = [] {
        std::array<std::int32_t, N> columns{};
        for (std::size_t d = 0; d < N; ++d) columns[d] = 2 * Style::HalfStepX[d] / Style::CellWidth;
        return columns;
    }();
    static constexpr std::array<std::uint8_t, N> Clear = [] {
        std::array<std::uint8_t, N> clear{};
        for (std::size_t d = 0; d < N; ++d)
            for (std::size_t back = 0; back < N; ++back)
                if (Style::HalfStepX[back] == -Style::HalfStepX[d] && Style::HalfStepY[back] == -Style::HalfStepY[d])
                    clear[d] = static_cast<std::uint8_t>(~(1u << back));
        return clear;
    }();

    static std::ptrdiff_t Offset(std::size_t d, std::ptrdiff_t height) {
        return Columns[d] * height + Style::HalfStepY[d];
    }
};

// What every walk on one lattice shares: the height of its columns and the style's table of steps.
struct LatticeWalkShape {
    std::ptrdiff_t Height;
    const std::int32_t* Steps;
};

// The walk of CarveMaze, with the room's order scanned at once: Style::OpenStep gives the first step of the
// order that leads to a room not yet reached, which is the step CarveMaze takes. A room the walk comes back
// to is scanned afresh, which gives the position CarveMaze resumes at, since the positions before it stay
// closed. The stack keeps rooms, not steps. It ends on reaching the second end room.
//
// Kept as a local of the caller and handed to nothing out of line, and its member functions always inlined
// (the compiler would not inline them into two walks side by side), so that its state stays in registers;
// for two walks to fit, it keeps little: the room, the stack's top (which holds the room's order) and the
// next order.
template <typename Style>
class CandidateWalk {
public:
    CandidateWalk(const RoomLattice& lattice, const MazeSize& size, WalkBuffers& buffers)
        : lattice_(lattice), size_(size), buffers_(buffers), unreached_(buffers.Unreached.data()),
          stack_(buffers.Stack.data()) {}

    // Starts the walk of the counter whose results buffers.Draws holds.
    [[gnu::always_inline]] void Begin(LatticeWalkShape shape) {
        const std::int16_t* results = buffers_.Draws.Results(Batch);
        keptEnd_ = buffers_.KeptOrders.data();
        made_ = 0;
        KeepOrders(results);
        // The results that place the start room name no orders, even those that could.
        nextOrder_ = buffers_.KeptOrders.data() + std::count_if(results, results + Style::StartDraws,
                                                                [](std::int16_t r) { return r < Style::Orders; });
        std::copy(lattice_.RoomSides.begin(), lattice_.RoomSides.end(), unreached_);
        std::array<std::int16_t, Style::StartDraws> startDraws;
        std::copy_n(results, Style::StartDraws, startDraws.begin());
        const GridPosition start = Style::StartRoom(startDraws, size_);
        room_ = lattice_.IndexOf(start.X, start.Y);
        MarkReached(shape);
        top_ = stack_;
        *top_ = StackEntry{static_cast<std::int32_t>(room_), TakeOrder()};
        firstEnd_ = -1;
        if (unreached_[room_] & EndBit) ReachEnd();
    }

    // Back along the stack while no neighbour is left to reach (that needs no look at the order), then on
    // into the first room of the order not reached yet. False once that is the second end room.
    [[gnu::always_inline]] bool Step(LatticeWalkShape shape) {
        std::uint8_t sides = unreached_[room_];
        while ((sides & DirectionBits) == 0) {
            --top_;
            room_ = top_->Room;
            sides = unreached_[room_];
        }
        room_ += Style::OpenStep(shape.Steps, top_->Order, sides);
        MarkReached(shape);
        *++top_ = StackEntry{static_cast<std::int32_t>(room_), TakeOrder()};
        return (unreached_[room_] & EndBit) == 0 || ReachEnd();
    }

    // The two branches meet at the last room they share from the start room on.
    [[gnu::always_inline]] EndToEndPath Path() const {
        const std::span<const StackEntry> first(buffers_.FirstEndStack.data(), static_cast<std::size_t>(firstEnd_) + 1);
        const std::span<const StackEntry> second(stack_, static_cast<std::size_t>(top_ - stack_) + 1);
        const auto shared = std::mismatch(first.begin(), first.end(), second.begin(), second.end(),
                                          [](const StackEntry& a, const StackEntry& b) { return a.Room == b.Room; });
        return EndToEndPath{first, second, static_cast<std::int32_t>(shared.first - first.begin()) - 1};
    }

private:
    static constexpr std::size_t N = Style::Directions;
    static constexpr std::size_t Batch = SuccessiveDraws::Batch;
    static_assert(Batch == OrderFilterBatch);
    static constexpr std::uint8_t EndBit = 1u << N;
    static constexpr std::uint8_t DirectionBits = EndBit - 1;
    // Ends the kept orders, so that taking one needs no comparison with their end.
    static constexpr std::int16_t NoOrder = -1;
    using Steps = LatticeSteps<Style>;

    // No neighbour may step into the current room any more. Unrolled, the offsets and masks are constants.
    [[gnu::always_inline]] void MarkReached(LatticeWalkShape shape) {
#pragma GCC unroll 6
        for (std::size_t d = 0; d < N; ++d) unreached_[room_ + Steps::Offset(d, shape.Height)] &= Steps::Clear[d];
    }

    [[gnu::always_inline]] std::int16_t TakeOrder() {
        if (*nextOrder_ == NoOrder) KeepMoreOrders();
        return *nextOrder_++;
    }

    // Keeps the orders of the next batches, at least one.
    [[gnu::always_inline]] void KeepMoreOrders() {
        do KeepOrders(buffers_.Draws.Results(made_ + Batch) + made_);
        while (keptEnd_ == nextOrder_);
    }

    // Keeps the results of a batch that name a direction order, and moves on past the batch.
    [[gnu::always_inline]] void KeepOrders(const std::int16_t* results) {
        keptEnd_ = buffers_.Filter(results, Style::Orders, keptEnd_);
        *keptEnd_ = NoOrder;
        made_ += Batch;
    }

    // The current room is an end room: keeps the stack if it is the first; false if it is the second.
    [[gnu::always_inline]] bool ReachEnd() {
        if (firstEnd_ >= 0) return false;
        firstEnd_ = top_ - stack_;
        std::copy(stack_, top_ + 1, buffers_.FirstEndStack.data());
        return true;
    }

    const RoomLattice& lattice_;
    const MazeSize& size_;
    WalkBuffers& buffers_;
    std::uint8_t* const unreached_;
    StackEntry* const stack_;
    std::ptrdiff_t room_ = 0;
    StackEntry* top_ = nullptr;
    const std::int16_t* nextOrder_ = nullptr;
    std::int16_t* keptEnd_ = nullptr;
    std::size_t made_ = 0;          // results looked at
    std::ptrdiff_t firstEnd_ = -1;  // the depth of the first end room reached
};

// The path's touches, or more than limit once they pass it. A standing wall of a path room counts when a
// path room or the outside lies beyond it: the outside is in the lattice's edge touches, and in a perfect
// maze every wall between two path rooms stands but for the passages joining neighbours along the path.
// The rooms are marked in path order, so each finds its predecessor's passage among its marked neighbours.
template <typename Style>
std::int32_t CountPathTouches(const RoomLattice& lattice, WalkBuffers& buffers, const EndToEndPath& path,
                              std::int32_t limit) {
    constexpr std::uint8_t OnPath = 0x80;
    const std::int32_t height = lattice.Height;
    std::uint8_t* const cells = buffers.Unreached.data();
    std::int32_t touches = 0;
    std::int32_t passageBack = 0;  // none before the first room
    auto mark = [&](std::int32_t room) {
        std::int32_t marked = 0;
#pragma GCC unroll 6
        for (std::size_t d = 0; d < Style::Directions; ++d)
            marked += cells[room + LatticeSteps<Style>::Offset(d, height)] >> 7;
        touches += lattice.EdgeTouches[room] + 2 * (marked - passageBack);
        cells[room] |= OnPath;
        passageBack = 1;
        return touches <= limit;
    };
    for (std::int32_t i = static_cast<std::int32_t>(path.FirstBranch.size()) - 1; i >= path.Meeting; --i)
        if (!mark(path.FirstBranch[i].Room)) return touches;
    for (std::size_t i = static_cast<std::size_t>(path.Meeting) + 1; i < path.SecondBranch.size(); ++i)
        if (!mark(path.SecondBranch[i].Room)) return touches;
    return touches;
}

// A run of consecutive candidates of a search: Count of them from the Index-th, whose counter is First.
struct CandidateRun {
    DigitCounter First;
    std::int64_t Index;
    std::int64_t Count;
};

// The best candidate a worker has scored: eligible, fewest touches, then longest path, then earliest.
struct BestCandidate {
    std::int64_t Index = -1;  // -1 while none was eligible
    MazeScore Score{};
};

// Whether a comes before b in the search's choice: eligible (an index) first, then fewest touches, then
// longest path, then earliest.
inline bool Precedes(const BestCandidate& a, const BestCandidate& b) {
    if (a.Index < 0 || b.Index < 0) return b.Index < 0 && a.Index >= 0;
    if (a.Score.PathTouches != b.Score.PathTouches) return a.Score.PathTouches < b.Score.PathTouches;
    if (a.Score.PathLength != b.Score.PathLength) return a.Score.PathLength > b.Score.PathLength;
    return a.Index < b.Index;
}

// One walk's share of a run: the candidates Next to End, whose counter is Digits, and the best of those
// scored and of what came before.
struct WalkSeries {
    DigitCounter Digits;
    std::int64_t Next;
    std::int64_t End;
    BestCandidate Best;
};

// Scores the path of candidate index into best, which holds only earlier candidates. Touches are counted
// only for a path long enough to be eligible, and only as far as they can still beat best.
template <typename Style>
void ScorePath(const RoomLattice& lattice, const MazeSize& size, WalkBuffers& buffers, const EndToEndPath& path,
               std::int64_t index, BestCandidate& best) {
    const std::int32_t length = path.Length();
    if (std::int64_t{3} * length < size.NumRooms) return;
    std::int32_t limit = std::numeric_limits<std::int32_t>::max();
    if (best.Index >= 0) limit = best.Score.PathTouches - (length > best.Score.PathLength ? 0 : 1);
    if (limit < 0) return;
    const std::int32_t touches = CountPathTouches<Style>(lattice, buffers, path, limit);
    if (touches <= limit) best = BestCandidate{index, MazeScore{length, touches}};
}

// Scores the walked candidate of series and moves the draws on to its next one; false once there is none.
template <typename Style>
bool ScoreAndMoveOn(const RoomLattice& lattice, const MazeSize& size, WalkBuffers& buffers, WalkSeries& series,
                    const EndToEndPath& path) {
    ScorePath<Style>(lattice, size, buffers, path, series.Next, series.Best);
    buffers.Draws.StepFrom(series.Digits);
    IncrementDigits(series.Digits);
    return ++series.Next < series.End;
}

// Steps walk on; once it has reached both ends, scores it and begins the next candidate of series. False
// once series is done. Always inlined, like the walk's own steps.
template <typename Style>
[[gnu::always_inline]] inline bool StepOn(const RoomLattice& lattice, const MazeSize& size, LatticeWalkShape shape,
                                          WalkBuffers& buffers, WalkSeries& series, CandidateWalk<Style>& walk) {
    if (walk.Step(shape)) return true;
    if (!ScoreAndMoveOn<Style>(lattice, size, buffers, series, walk.Path())) return false;
    walk.Begin(shape);
    return true;
}

// Scores run into best, which holds only earlier candidates. The run's halves are walked side by side, each
// with its own buffers, and their bests folded in at the end.
template <typename Style>
void ScoreCandidates(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch, const CandidateRun& run,
                     BestCandidate& best) {
    const std::int64_t half = (run.Count + 1) / 2;
    WalkSeries first{run.First, run.Index, run.Index + half, best};
    WalkSeries second{AdvanceDigits(run.First, half), run.Index + half, run.Index + run.Count, best};
    WalkBuffers& firstBuffers = scratch.Walks[0];
    WalkBuffers& secondBuffers = scratch.Walks[1];
    CandidateWalk<Style> firstWalk(lattice, size, firstBuffers);
    CandidateWalk<Style> secondWalk(lattice, size, secondBuffers);
    const LatticeWalkShape shape{lattice.Height, Style::StepTable(lattice)};
    bool firstWalking = first.Next < first.End;
    bool secondWalking = second.Next < second.End;
    if (firstWalking) {
        firstBuffers.Draws.Start(first.Digits, Style::Modulus);
        firstWalk.Begin(shape);
    }
    if (secondWalking) {
        secondBuffers.Draws.Start(second.Digits, Style::Modulus);
        secondWalk.Begin(shape);
    }
    while (firstWalking && secondWalking) {
        firstWalking = StepOn(lattice, size, shape, firstBuffers, first, firstWalk);
        secondWalking = StepOn(lattice, size, shape, secondBuffers, second, secondWalk);
    }
    while (firstWalking) firstWalking = StepOn(lattice, size, shape, firstBuffers, first, firstWalk);
    while (secondWalking) secondWalking = StepOn(lattice, size, shape, secondBuffers, second, secondWalk);
    best = Precedes(second.Best, first.Best) ? second.Best : first.Best;
}

}  // namespace vexmere
