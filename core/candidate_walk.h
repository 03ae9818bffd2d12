// The search's fast walk over one candidate. It carves the maze CarveMaze would carve from the same digits,
// on the room lattice instead of the grid, but only until it has reached both the start room and the last
// room: the path between them, which alone decides the score, is then on its stack.
//
// A style describes itself to the walk with:
//   Directions, Orders, Modulus: its base directions, direction orders and register modulus;
//   HalfStepX, HalfStepY, CellWidth: its base half steps and the grid columns of a lattice column;
//   StartDraws, StartRoom(draws, size): the results that place the start room, and where they place it;
//   OpenPositions(order, sides): the positions of order whose direction is among sides (bits 0..Directions-1;
//   bit Directions, the end bit, is ignored).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "digit_counter.h"
#include "maze_grid.h"
#include "room_lattice.h"

namespace vexmere {

struct StackEntry {
    std::int32_t Room;
    std::int16_t Order;
};

// A worker's buffers for the walk, grown to the largest maze it has walked.
struct WalkScratch {
    // Per lattice cell: bit d set while the room beyond base direction d is not reached, the end bit, and
    // bit 7 marking the path while it is scored.
    std::vector<std::uint8_t> Unreached;
    // The walk's stack: rooms from the start room on, each with the direction order drawn for it.
    std::vector<StackEntry> Stack;
    // The stack when the first of the two end rooms was reached.
    std::vector<StackEntry> FirstEndStack;
    SuccessiveDraws Draws;
    // The direction orders among the results, kept a batch at a time as the walk needs them: at most one
    // per room.
    std::vector<std::int16_t> KeptOrders;

    void Fit(const RoomLattice& lattice) {
        const std::size_t cells = lattice.RoomSides.size();
        if (Unreached.size() < cells) Unreached.resize(cells);
        if (Stack.size() < cells) {
            Stack.resize(cells);
            FirstEndStack.resize(cells);
            KeptOrders.resize(cells + SuccessiveDraws::Batch);
            // Far more results than a walk takes: an order for each room, and a value now and then discarded.
            Draws.Reserve(2 * cells);
        }
    }
};

// The path from one end room to the other: up the first branch from its end to where the two meet, then
// down the second branch from there to its end.
struct EndToEndPath {
    std::span<const StackEntry> FirstBranch;   // start room first, the first end reached last
    std::span<const StackEntry> SecondBranch;  // likewise, to the second end reached
    std::int32_t Meeting;                        // index on both branches of the room where they meet

    std::int32_t Length() const {
        return static_cast<std::int32_t>(FirstBranch.size() + SecondBranch.size()) - 2 * Meeting - 1;
    }
};

// Calls f(d) for each base direction d, written out and with d a constant: the walk's steps are too short
// for a loop.
template <std::size_t N, typename F>
void ForEachDirection(F&& f) {
    [&]<std::size_t... d>(std::index_sequence<d...>) {
        (f(std::integral_constant<std::size_t, d>{}), ...);
    }(std::make_index_sequence<N>{});
}

// The base steps on the lattice, whose columns are height cells: a step in base direction d crosses
// Columns[d] lattice columns and Rows[d] lattice rows. Clear[d] clears the step back, the opposite step.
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

    static std::int32_t Offset(std::size_t d, std::int32_t height) { return Columns[d] * height + Style::HalfStepY[d]; }
};

// Keeps the results that name a direction order; returns how many.
template <typename Style>
std::size_t KeepOrders(const std::int16_t* results, std::size_t count, std::int16_t* orders) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        orders[kept] = results[i];
        kept += results[i] < Style::Orders;
    }
    return kept;
}

// The walk of CarveMaze, with the room's order scanned at once: Style::OpenPositions gives the positions of
// the order whose step leads to a room not yet reached, so the first of them is the step CarveMaze takes.
// A room the walk comes back to is scanned afresh, which gives the position CarveMaze resumes at, since the
// positions before it stay closed. The stack keeps rooms, not steps. Stops on reaching the second end room.
// The draws are scratch.Draws' current results.
template <typename Style>
EndToEndPath WalkToBothEnds(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch) {
    constexpr std::size_t N = Style::Directions;
    constexpr std::size_t Batch = SuccessiveDraws::Batch;
    constexpr std::uint8_t EndBit = 1u << N;
    using Steps = LatticeSteps<Style>;
    const std::ptrdiff_t height = lattice.Height;
    const std::int32_t* const orderSteps = lattice.OrderSteps.data();
    std::uint8_t* const unreached = scratch.Unreached.data();
    StackEntry* const stack = scratch.Stack.data();
    // Reaching a room: no neighbour may step into it any more.
    auto markReached = [&](std::ptrdiff_t room) {
        ForEachDirection<N>([&](auto d) { unreached[room + Steps::Offset(d, height)] &= Steps::Clear[d]; });
    };
    const std::int16_t* results = scratch.Draws.Results(Batch);
    const std::int16_t* nextOrder = scratch.KeptOrders.data();
    std::int16_t* keptEnd = scratch.KeptOrders.data();
    keptEnd += KeepOrders<Style>(results + Style::StartDraws, Batch - Style::StartDraws, keptEnd);
    std::size_t made = Batch;  // results looked at
    auto takeOrder = [&] {
        while (nextOrder == keptEnd) {
            keptEnd += KeepOrders<Style>(scratch.Draws.Results(made + Batch) + made, Batch, keptEnd);
            made += Batch;
        }
        return *nextOrder++;
    };

    std::copy(lattice.RoomSides.begin(), lattice.RoomSides.end(), unreached);
    std::array<std::int16_t, Style::StartDraws> startDraws;
    std::copy_n(results, Style::StartDraws, startDraws.begin());
    const GridPosition start = Style::StartRoom(startDraws, size);
    std::ptrdiff_t room = lattice.IndexOf(start.X, start.Y);
    std::int16_t order = takeOrder();
    markReached(room);
    std::ptrdiff_t top = 0;
    stack[0] = StackEntry{static_cast<std::int32_t>(room), order};
    // The depth of the first end room reached, and the shallowest the stack has been since.
    std::ptrdiff_t firstEnd = -1;
    std::ptrdiff_t meeting = 0;
    for (;;) {
        const std::uint8_t sides = unreached[room];
        if (sides & EndBit) {
            if (firstEnd >= 0) break;
            firstEnd = meeting = top;
            std::copy_n(stack, top + 1, scratch.FirstEndStack.data());
        }
        std::uint32_t open = Style::OpenPositions(order, sides);
        while (open == 0) {
            --top;
            meeting = std::min(meeting, top);
            room = stack[top].Room;
            order = stack[top].Order;
            open = Style::OpenPositions(order, unreached[room]);
        }
        room += orderSteps[static_cast<std::size_t>(order) * N + static_cast<std::size_t>(std::countr_zero(open))];
        markReached(room);
        order = takeOrder();
        ++top;
        stack[top] = StackEntry{static_cast<std::int32_t>(room), order};
    }
    return EndToEndPath{std::span<const StackEntry>(scratch.FirstEndStack.data(), static_cast<std::size_t>(firstEnd) + 1),
                        std::span<const StackEntry>(stack, static_cast<std::size_t>(top) + 1),
                        static_cast<std::int32_t>(meeting)};
}

// The path's touches, or more than limit once they pass it. A standing wall of a path room counts when a
// path room or the outside lies beyond it: the outside is in the lattice's edge touches, and in a perfect
// maze every wall between two path rooms stands but for the passages joining neighbours along the path.
// The rooms are marked in path order, so each finds its predecessor's passage among its marked neighbours.
template <typename Style>
std::int32_t CountPathTouches(const RoomLattice& lattice, WalkScratch& scratch, const EndToEndPath& path,
                              std::int32_t limit) {
    constexpr std::uint8_t OnPath = 0x80;
    const std::int32_t height = lattice.Height;
    std::uint8_t* const cells = scratch.Unreached.data();
    std::int32_t touches = 0;
    std::int32_t passageBack = 0;  // none before the first room
    auto mark = [&](std::int32_t room) {
        std::int32_t marked = 0;
        ForEachDirection<Style::Directions>(
            [&](auto d) { marked += cells[room + LatticeSteps<Style>::Offset(d, height)] >> 7; });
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

// Scores run into best, which holds only earlier candidates. Touches are counted only for a path long enough
// to be eligible, and only as far as they can still beat best.
template <typename Style>
void ScoreCandidates(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch, const CandidateRun& run,
                     BestCandidate& best) {
    DigitCounter digits = run.First;
    scratch.Draws.Start(digits, Style::Modulus);
    for (std::int64_t i = 0; i < run.Count; ++i, scratch.Draws.StepFrom(digits), IncrementDigits(digits)) {
        const EndToEndPath path = WalkToBothEnds<Style>(lattice, size, scratch);
        const std::int32_t length = path.Length();
        if (std::int64_t{3} * length < size.NumRooms) continue;
        std::int32_t limit = std::numeric_limits<std::int32_t>::max();
        if (best.Index >= 0) limit = best.Score.PathTouches - (length > best.Score.PathLength ? 0 : 1);
        if (limit < 0) continue;
        const std::int32_t touches = CountPathTouches<Style>(lattice, scratch, path, limit);
        if (touches <= limit) best = BestCandidate{run.Index + i, MazeScore{length, touches}};
    }
}

}  // namespace vexmere
