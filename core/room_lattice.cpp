// The room lattice of a maze size, worked out from where its grid has rooms.
#include "room_lattice.h"

#include <cassert>

namespace vexmere {

namespace {

bool IsInside(std::int32_t x, std::int32_t y, const LatticeShape& shape) {
    return x >= 0 && x <= shape.MaxX && y >= 0 && y <= shape.MaxY;
}

bool IsSameCell(std::int32_t x, std::int32_t y, GridPosition cell) { return x == cell.X && y == cell.Y; }

// The base directions of the room (x, y) that lead to rooms, and its standing walls with the outside beyond.
void DescribeRoom(RoomLattice& lattice, const LatticeShape& shape, std::int32_t x, std::int32_t y) {
    const std::int32_t cell = lattice.IndexOf(x, y);
    for (std::size_t d = 0; d < shape.HalfStepX.size(); ++d) {
        const std::int32_t wx = x + shape.HalfStepX[d], wy = y + shape.HalfStepY[d];
        const std::int32_t bx = wx + shape.HalfStepX[d], by = wy + shape.HalfStepY[d];
        if (shape.IsRoom(bx, by, shape.MaxX, shape.MaxY))
            lattice.RoomSides[cell] |= static_cast<std::uint8_t>(1u << d);
        else if (!IsInside(bx, by, shape) && !IsSameCell(wx, wy, shape.Entrance) && !IsSameCell(wx, wy, shape.Exit))
            ++lattice.EdgeTouches[cell];
    }
}

}  // namespace

void BuildRoomLattice(RoomLattice& lattice, const LatticeShape& shape) {
    const std::size_t directions = shape.HalfStepX.size();
    // A cell's byte holds a bit per direction, the end bit and, for the walk, the path mark.
    assert(directions <= 6);
    static_assert(RoomLattice::OrderStride > 6);
    lattice.CellWidth = shape.CellWidth;
    lattice.Height = shape.MaxY / 2 + 3;
    // A full step crosses 2 dx / CellWidth lattice columns and dy lattice rows.
    auto offset = [&](std::int32_t dx, std::int32_t dy) { return 2 * dx / shape.CellWidth * lattice.Height + dy; };
    const std::size_t orders = shape.OrderHalfStepX.size() / directions;
    lattice.OrderSteps.assign(orders * RoomLattice::OrderStride, 0);
    for (std::size_t o = 0; o < orders; ++o)
        for (std::size_t p = 0; p < directions; ++p) {
            const std::size_t i = o * directions + p;
            lattice.OrderSteps[o * RoomLattice::OrderStride + p] =
                offset(shape.OrderHalfStepX[i], shape.OrderHalfStepY[i]);
        }
    const std::size_t cells = static_cast<std::size_t>(shape.MaxX / shape.CellWidth + 2) * lattice.Height;
    lattice.RoomSides.assign(cells, 0);
    lattice.EdgeTouches.assign(cells, 0);
    for (std::int32_t x = 0; x <= shape.MaxX; ++x)
        for (std::int32_t y = 0; y <= shape.MaxY; ++y)
            if (shape.IsRoom(x, y, shape.MaxX, shape.MaxY)) DescribeRoom(lattice, shape, x, y);
    const auto endBit = static_cast<std::uint8_t>(1u << directions);
    lattice.RoomSides[lattice.IndexOf(shape.Start.X, shape.Start.Y)] |= endBit;
    lattice.RoomSides[lattice.IndexOf(shape.Last.X, shape.Last.Y)] |= endBit;
}

}  // namespace vexmere
