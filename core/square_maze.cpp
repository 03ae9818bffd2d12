// Square maze: the grid, its direction tables, generation, solving and the search.
#include "square_maze.h"

#include <algorithm>

#include "candidate_walk.h"
#include "direction_orders.h"
#include "maze_walk.h"

namespace vexmere {

namespace {

// Lays square rooms on the odd cells of a grid whose even rows and columns hold the walls, and
// gives the shared carving, solving and search code this style's tables and functions.
// GenerateSquareMaze draws a start room and carves on from it with the same random register;
// SolveSquareMaze then walks the grid from room (1, 1). The search's fast walk scores candidates
// on a lattice instead, which BuildSquareLattice must have filled for the size. Both ways take the
// modulus, the direction orders and the start room rule from here, so that they agree on the maze.
constexpr std::array<std::int16_t, SquareDirections> SquareBaseX = {-1, 0, +1, 0};
constexpr std::array<std::int16_t, SquareDirections> SquareBaseY = {0, +1, 0, -1};
constexpr std::int16_t SquareModulus = 29;

// Three draws make a number up to 24388, so even wide mazes can start in any column or row.
std::int32_t CombineTriple(std::span<const std::int16_t, 3> draws) {
    return (draws[0] * SquareModulus + draws[1]) * SquareModulus + draws[2];
}

// The start room from two triple draws, the column's first.
GridPosition SquareStartRoom(std::span<const std::int16_t, 6> draws, const MazeSize& size) {
    // Draws 0, 1, 2 make 31, which with 10 columns gives column 1 and so x = 3. The result is odd
    // and at most MaxX - 1, so it is a room.
    return GridPosition{2 * (CombineTriple(draws.first<3>()) % size.NumColumns) + 1,
                        2 * (CombineTriple(draws.last<3>()) % size.NumRows) + 1};
}

bool IsSquareRoom(std::int32_t x, std::int32_t y, std::int32_t maxX, std::int32_t maxY) {
    // In C++ -1 % 2 is -1, so a step out over the left or top edge fails here without a test for
    // negatives.
    return x % 2 == 1 && y % 2 == 1 && x < maxX && y < maxY;
}

}  // namespace

// Constant tables, so they are ready before any initializer that runs at program start, and
// FirstOpenPosition can read them at compile time.
constexpr SquareDeltaTable SquareDeltaX = BuildDirectionOrders(SquareBaseX);
constexpr SquareDeltaTable SquareDeltaY = BuildDirectionOrders(SquareBaseY);

namespace {

// For the fast walk, the side masks of a lattice cell: four direction bits and the end bit.
constexpr std::size_t SideMasks = 32;

// The first position of order o whose direction is among sides, or the one after the last for none.
constexpr std::size_t FirstOpenPosition(std::size_t o, std::size_t sides) {
    // With sides 12 (right and top), order 0 gives position 2, its step to the right. The end bit
    // matches no direction, so sides 16 gives 4.
    for (std::size_t p = 0; p < SquareDirections; ++p)
        for (std::size_t d = 0; d < SquareDirections; ++d)
            if ((sides >> d & 1) && SquareDeltaX[o][p] == SquareBaseX[d] && SquareDeltaY[o][p] == SquareBaseY[d])
                return p;
    return SquareDirections;
}

struct SquareWalk {
    static constexpr std::size_t Directions = SquareDirections;
    static constexpr std::int16_t Orders = SquareOrders;
    static constexpr std::int16_t Modulus = SquareModulus;
    static constexpr std::array<std::int16_t, Directions> HalfStepX = SquareBaseX;
    static constexpr std::array<std::int16_t, Directions> HalfStepY = SquareBaseY;
    static constexpr std::int32_t CellWidth = 2;
    static constexpr std::size_t StartDraws = 6;

    static GridPosition StartRoom(const std::array<std::int16_t, StartDraws>& draws, const MazeSize& size) {
        return SquareStartRoom(draws, size);
    }
    // With only 24 orders, the lattice holds the step for every order and side mask.
    static const std::int32_t* StepTable(const RoomLattice& lattice) { return lattice.OpenSteps.data(); }
    static std::int32_t OpenStep(const std::int32_t* openSteps, std::int16_t order, std::uint8_t sides) {
        // sides must stay below SideMasks, or the index runs into the next order's entries: order
        // 3 with sides 5 reads entry 101.
        return openSteps[static_cast<std::size_t>(order) * SideMasks + sides];
    }
};

void BuildSquareLattice(RoomLattice& lattice, const MazeSize& size) {
    // Must come first, as it fills the OrderSteps read below. The two openings must be the cells
    // GenerateSquareMaze opens, or EdgeTouches would count them as standing walls.
    BuildRoomLattice(lattice, LatticeShape{size.MaxX, size.MaxY, SquareWalk::CellWidth, SquareBaseX, SquareBaseY,
                                           std::span(SquareDeltaX.front().data(), SquareOrders * SquareDirections),
                                           std::span(SquareDeltaY.front().data(), SquareOrders * SquareDirections),
                                           IsSquareRoom, GridPosition{1, 1}, GridPosition{size.MaxX - 1, size.MaxY - 1},
                                           GridPosition{1, 0}, GridPosition{size.MaxX - 1, size.MaxY}});
    // The offsets depend on the lattice height, so the table is refilled for each size: 10 rows
    // make a height of 13, and a step to the right adds 13.
    lattice.OpenSteps.resize(SquareOrders * SideMasks);
    for (std::size_t o = 0; o < SquareOrders; ++o)
        for (std::size_t sides = 0; sides < SideMasks; ++sides) {
            // For no open side p is 4, where OrderSteps holds the zero that pads each order to its
            // stride, so the entry becomes 0.
            const std::size_t p = FirstOpenPosition(o, sides);
            lattice.OpenSteps[o * SideMasks + sides] = lattice.OrderSteps[o * RoomLattice::OrderStride + p];
        }
}

void ScoreSquareCandidates(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch,
                           const CandidateRun& run, BestCandidate& best) {
    ScoreCandidates<SquareWalk>(lattice, size, scratch, run, best);
}

}  // namespace

MazeSize SquareMazeSize(std::int32_t numColumns, std::int32_t numRows) {
    // 10 columns and 6 rows make 60 rooms in grid cells 0..20 by 0..12, with the outer walls on
    // the first and last of each.
    return MazeSize{numColumns, numRows, numColumns * numRows, 2 * numColumns, 2 * numRows};
}

void GenerateSquareMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits) {
    std::fill(maze.Cells.begin(), maze.Cells.end(), CellClosed);
    RandomRegister reg = SeedRegister(digits);
    std::array<std::int16_t, 6> draws;
    // The carving draws on from the same register, so the number and order of these draws decide
    // the whole maze.
    for (std::int16_t& draw : draws) draw = NextRandom(reg, SquareModulus);
    const GridPosition start = SquareStartRoom(draws, size);
    maze(start.X, start.Y) = CellOpen;
    CarveMaze(maze, stack, start.X, start.Y, SquareDeltaX, SquareDeltaY, reg, SquareModulus);
    // The solver starts in the room below the entrance, so the entrance gets its path mark here.
    maze(1, 0) = CellOnPath;
    maze(size.MaxX - 1, size.MaxY) = CellOpen;
}

MazeScore SolveSquareMaze(std::span<RoomRecord> stack, MazeGrid& maze) {
    return SolveMaze(stack, maze, 1, 1, SquareDeltaX[0], SquareDeltaY[0]);
}

const MazeStyleSteps SquareSearchSteps{GenerateSquareMaze, SolveSquareMaze, BuildSquareLattice, ScoreSquareCandidates};

SearchResult SearchSquareMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                              const SearchLimits& limits, const TimeOfDayClock& clock) {
    return RunDifficultySearch(seed, maze, stack, size, limits, clock, SquareSearchSteps);
}

SearchResult SearchSquareMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                              double budgetSeconds, const TimeOfDayClock& clock) {
    return RunDifficultySearch(seed, maze, stack, size, budgetSeconds, clock, SquareSearchSteps);
}

}  // namespace vexmere
