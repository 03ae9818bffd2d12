// Hexagonal maze: the honeycomb grid, its direction tables, generation, solving and the search.
#include "hex_maze.h"

#include <algorithm>

#include "candidate_walk.h"
#include "direction_orders.h"
#include "maze_walk.h"

namespace vexmere {

namespace {

constexpr std::array<std::int16_t, HexDirections> HexBaseX = {-2, -2, 0, 0, +2, +2};
constexpr std::array<std::int16_t, HexDirections> HexBaseY = {-1, +1, -2, +2, -1, +1};
constexpr std::int16_t HexModulus = 727;

// Closed cells (room centres, wall midpoints, corners) of one grid row by x mod 8; the rest is filler.
// Rows with y mod 4 = 0 hold the corner rows of the odd columns' half hexagons, cut off on the grid's edge.
constexpr std::array<std::uint8_t, 8> HexRowPattern(std::int32_t y, std::int32_t maxY) {
    constexpr std::uint8_t C = CellClosed, O = CellOpen;
    switch (y % 4) {
    case 0:
        if (y == 0 || y == maxY) return {O, O, C, C, C, O, O, O};
        return {O, O, C, C, C, O, O, C};
    case 2:
        return {C, O, O, C, O, O, C, C};
    default:
        return {O, C, O, O, O, C, O, O};
    }
}

void FillHexRow(MazeGrid& maze, std::int32_t y) {
    const std::array<std::uint8_t, 8> pattern = HexRowPattern(y, maze.MaxY);
    std::uint8_t* row = &maze(0, y);
    for (std::int32_t x = 0; x <= maze.MaxX; ++x) row[x] = pattern[x % 8];
}

// MaxY is a multiple of 4 and at least 8: the inner rows repeat every four rows, so all but the
// first five and the last are copies.
void FillHexPattern(MazeGrid& maze) {
    for (std::int32_t y = 0; y <= 4; ++y) FillHexRow(maze, y);
    const std::size_t width = static_cast<std::size_t>(maze.MaxX) + 1;
    for (std::int32_t y = 5; y < maze.MaxY; ++y) std::copy_n(&maze(0, y - 4), width, &maze(0, y));
    FillHexRow(maze, maze.MaxY);
}

// Odd columns sit half a room lower and hold one room less.
GridPosition HexStartRoom(std::int16_t columnDraw, std::int16_t rowDraw, const MazeSize& size) {
    const std::int32_t column = columnDraw % size.NumColumns;
    const std::int32_t x = 4 * column + 3;
    if (column % 2 == 1) return GridPosition{x, 4 * (rowDraw % (size.NumRows - 1)) + 4};
    return GridPosition{x, 4 * (rowDraw % size.NumRows) + 2};
}

bool IsHexRoom(std::int32_t x, std::int32_t y, std::int32_t maxX, std::int32_t maxY) {
    if (x < 3 || x > maxX - 3 || x % 4 != 3) return false;
    if (x % 8 == 3) return y >= 2 && y <= maxY - 2 && y % 4 == 2;
    return y >= 4 && y <= maxY - 4 && y % 4 == 0;
}

}  // namespace

constexpr HexDeltaTable HexDeltaX = BuildDirectionOrders(HexBaseX);
constexpr HexDeltaTable HexDeltaY = BuildDirectionOrders(HexBaseY);

namespace {

// For the fast walk, the first position of each order among a set of directions, found from the set's two
// halves: [o][8h + set of directions 3h .. 3h + 2] holds the first position of order o in the set, times 8,
// plus its direction (0xff for none); the smaller of the two halves' entries is the first of the whole set.
constexpr std::size_t HalfDirections = HexDirections / 2;

constexpr std::array<std::array<std::uint8_t, 16>, HexOrders> BuildHalfChoices() {
    std::array<std::array<std::uint8_t, 16>, HexOrders> choices{};
    for (std::size_t o = 0; o < HexOrders; ++o)
        for (std::size_t half = 0; half < 2; ++half)
            for (std::size_t set = 0; set < 8; ++set) {
                std::uint8_t first = 0xff;
                for (std::size_t p = HexDirections; p-- > 0;)
                    for (std::size_t d = 0; d < HalfDirections; ++d)
                        if ((set >> d & 1) && HexDeltaX[o][p] == HexBaseX[half * HalfDirections + d] &&
                            HexDeltaY[o][p] == HexBaseY[half * HalfDirections + d])
                            first = static_cast<std::uint8_t>(8 * p + half * HalfDirections + d);
                choices[o][8 * half + set] = first;
            }
    return choices;
}

constexpr std::array<std::array<std::uint8_t, 16>, HexOrders> HalfChoices = BuildHalfChoices();

struct HexWalk {
    static constexpr std::size_t Directions = HexDirections;
    static constexpr std::int16_t Orders = HexOrders;
    static constexpr std::int16_t Modulus = HexModulus;
    static constexpr std::array<std::int16_t, Directions> HalfStepX = HexBaseX;
    static constexpr std::array<std::int16_t, Directions> HalfStepY = HexBaseY;
    static constexpr std::int32_t CellWidth = 4;
    static constexpr std::size_t StartDraws = 2;

    static GridPosition StartRoom(const std::array<std::int16_t, StartDraws>& draws, const MazeSize& size) {
        return HexStartRoom(draws[0], draws[1], size);
    }
    // Order 0 lists the base directions, so its steps are theirs.
    static const std::int32_t* StepTable(const RoomLattice& lattice) { return lattice.OrderSteps.data(); }
    static std::int32_t OpenStep(const std::int32_t* baseSteps, std::int16_t order, std::uint8_t sides) {
        const std::array<std::uint8_t, 16>& choices = HalfChoices[static_cast<std::size_t>(order)];
        const std::uint8_t first = std::min(choices[sides & 7], choices[8 + (sides >> HalfDirections & 7)]);
        return baseSteps[first & 7];
    }
};

void BuildHexLattice(RoomLattice& lattice, const MazeSize& size) {
    BuildRoomLattice(lattice, LatticeShape{size.MaxX, size.MaxY, HexWalk::CellWidth, HexBaseX, HexBaseY,
                                           std::span(HexDeltaX.front().data(), HexOrders * HexDirections),
                                           std::span(HexDeltaY.front().data(), HexOrders * HexDirections), IsHexRoom,
                                           GridPosition{3, 2}, GridPosition{size.MaxX - 3, size.MaxY - 2},
                                           GridPosition{3, 0}, GridPosition{size.MaxX - 3, size.MaxY}});
}

void ScoreHexCandidates(const RoomLattice& lattice, const MazeSize& size, WalkScratch& scratch, const CandidateRun& run,
                        BestCandidate& best) {
    ScoreCandidates<HexWalk>(lattice, size, scratch, run, best);
}

}  // namespace

MazeSize HexMazeSize(std::int32_t numColumns, std::int32_t numRows) {
    return MazeSize{numColumns, numRows, numColumns * numRows - numColumns / 2, 8 * (numColumns / 2) + 6, 4 * numRows};
}

void GenerateHexMaze(MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size, const DigitCounter& digits) {
    FillHexPattern(maze);
    RandomRegister reg = SeedRegister(digits);
    const std::int16_t columnDraw = NextRandom(reg, HexModulus);
    const GridPosition start = HexStartRoom(columnDraw, NextRandom(reg, HexModulus), size);
    maze(start.X, start.Y) = CellOpen;
    CarveMaze(maze, stack, start.X, start.Y, HexDeltaX, HexDeltaY, reg, HexModulus);
    maze(3, 0) = CellOnPath;
    maze(size.MaxX - 3, size.MaxY) = CellOpen;
}

MazeScore SolveHexMaze(std::span<RoomRecord> stack, MazeGrid& maze) {
    return SolveMaze(stack, maze, 3, 2, HexDeltaX[0], HexDeltaY[0]);
}

const MazeStyleSteps HexSearchSteps{GenerateHexMaze, SolveHexMaze, BuildHexLattice, ScoreHexCandidates};

SearchResult SearchHexMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                           const SearchLimits& limits, const TimeOfDayClock& clock) {
    return RunDifficultySearch(seed, maze, stack, size, limits, clock, HexSearchSteps);
}

SearchResult SearchHexMaze(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack, const MazeSize& size,
                           double budgetSeconds, const TimeOfDayClock& clock) {
    return RunDifficultySearch(seed, maze, stack, size, budgetSeconds, clock, HexSearchSteps);
}

}  // namespace vexmere
