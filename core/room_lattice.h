// The rooms of a maze as a lattice of cells, one per room, with a border of cells that are no rooms: the
// search's fast walks step by adding an index offset and need no bounds test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "maze_grid.h"

namespace vexmere {

// A cell of the maze grid.
struct GridPosition {
    std::int32_t X;
    std::int32_t Y;
};

// Where the rooms of one maze size lie in its grid, and how a base direction steps between them.
struct LatticeShape {
    std::int32_t MaxX;
    std::int32_t MaxY;
    // The grid columns of one lattice column (4 for hexagonal rooms, 2 for square ones); a lattice row is
    // always two grid rows.
    std::int32_t CellWidth;
    // The half steps (wall midpoint from room centre) of the base directions, and of every direction
    // order position by position.
    std::span<const std::int16_t> HalfStepX;
    std::span<const std::int16_t> HalfStepY;
    std::span<const std::int16_t> OrderHalfStepX;
    std::span<const std::int16_t> OrderHalfStepY;
    bool (*IsRoom)(std::int32_t x, std::int32_t y, std::int32_t maxX, std::int32_t maxY);
    // The start room, the last room, and the openings in their walls.
    GridPosition Start;
    GridPosition Last;
    GridPosition Entrance;
    GridPosition Exit;
};

// The room at grid cell (x, y) is lattice cell (x / CellWidth + 1) * Height + y / 2 + 1, stored column by
// column, with a border as wide as the longest step all round.
struct RoomLattice {
    std::int32_t Height = 0;  // cells per lattice column, border included
    std::int32_t CellWidth = 0;
    // [o * OrderStride + p]: index offset of the step at position p of direction order o (0 past the last).
    static constexpr std::size_t OrderStride = 8;
    std::vector<std::int32_t> OrderSteps;
    // Where a style's orders are few (square rooms), [o << (Directions + 1) | sides]: the offset of the first
    // step of order o into one of the sides (0 for none). Left to the style by BuildRoomLattice.
    std::vector<std::int32_t> OpenSteps;
    // Per cell: bit d set when a room lies beyond base direction d (0 for the border), and the end bit
    // (1 << Directions) set for the start and last rooms.
    std::vector<std::uint8_t> RoomSides;
    // Per cell: its standing walls with the outside of the grid beyond (the openings do not count).
    std::vector<std::uint8_t> EdgeTouches;

    std::int32_t IndexOf(std::int32_t x, std::int32_t y) const { return (x / CellWidth + 1) * Height + y / 2 + 1; }
};

// Rebuilds lattice for shape, reusing its storage.
void BuildRoomLattice(RoomLattice& lattice, const LatticeShape& shape);

}  // namespace vexmere
