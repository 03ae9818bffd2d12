// The depth-first walks both room styles share: carving a maze, and finding and scoring its solution.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "digit_counter.h"
#include "maze_grid.h"

namespace vexmere {

template <std::size_t N, std::size_t Orders>
using DirectionTable = std::array<std::array<std::int16_t, N>, Orders>;

// Draws values until one names an order; the rest of the modulus is discarded.
inline std::int16_t DrawDirectionOrder(RandomRegister& reg, std::int16_t modulus, std::size_t orders) {
    std::int16_t order;
    do order = NextRandom(reg, modulus);
    while (static_cast<std::size_t>(order) >= orders);
    return order;
}

// The randomised walk from the start room (x, y), already marked open: it enters every room still
// closed once, opening the wall it came through, and backs out along the stack when a room has no
// closed neighbour left. A backed-out room resumes its scan after the step that led away from it.
template <std::size_t N, std::size_t Orders>
void CarveMaze(MazeGrid& maze, std::span<RoomRecord> stack, std::int32_t x, std::int32_t y,
               const DirectionTable<N, Orders>& deltaX, const DirectionTable<N, Orders>& deltaY, RandomRegister& reg,
               std::int16_t modulus) {
    std::ptrdiff_t top = -1;
    std::int16_t order = DrawDirectionOrder(reg, modulus, Orders);
    std::size_t k = 0;
    for (;;) {
        for (; k < N; ++k) {
            const std::int32_t nx = x + 2 * deltaX[order][k];
            const std::int32_t ny = y + 2 * deltaY[order][k];
            if (nx > 0 && nx <= maze.MaxX && ny > 0 && ny <= maze.MaxY && maze(nx, ny) == CellClosed) break;
        }
        if (k < N) {
            stack[++top] = RoomRecord{static_cast<std::uint8_t>(k), order};
            maze(x + deltaX[order][k], y + deltaY[order][k]) = CellOpen;
            x += 2 * deltaX[order][k];
            y += 2 * deltaY[order][k];
            maze(x, y) = CellOpen;
            order = DrawDirectionOrder(reg, modulus, Orders);
            k = 0;
        } else if (top >= 0) {
            const RoomRecord back = stack[top--];
            order = back.DirOrder;
            x -= 2 * deltaX[order][back.DirIndex];
            y -= 2 * deltaY[order][back.DirIndex];
            k = back.DirIndex + 1u;
        } else {
            return;
        }
    }
}

// Standing walls of room (x, y) behind which lies a path room or the outside of the grid.
template <std::size_t N>
std::int32_t CountPathTouches(const MazeGrid& maze, std::int32_t x, std::int32_t y,
                              const std::array<std::int16_t, N>& dx, const std::array<std::int16_t, N>& dy) {
    std::int32_t touches = 0;
    for (std::size_t k = 0; k < N; ++k) {
        if (maze(x + dx[k], y + dy[k]) != CellClosed) continue;
        const std::int32_t bx = x + 2 * dx[k];
        const std::int32_t by = y + 2 * dy[k];
        if (bx < 0 || bx > maze.MaxX || by < 0 || by > maze.MaxY || maze(bx, by) == CellOnPath) ++touches;
    }
    return touches;
}

// Walks from the start room (x, y) through open passages in base order, marking the walk and
// unmarking dead ends, until it leaves through the exit on the bottom edge; then scores the path
// backwards from the last room. The maze must be freshly generated: one path joins entrance and exit.
template <std::size_t N>
MazeScore SolveMaze(std::span<RoomRecord> stack, MazeGrid& maze, std::int32_t x, std::int32_t y,
                    const std::array<std::int16_t, N>& dx, const std::array<std::int16_t, N>& dy) {
    std::ptrdiff_t top = -1;
    maze(x, y) = CellOnPath;
    std::size_t k = 0;
    for (;;) {
        while (k < N && maze(x + dx[k], y + dy[k]) != CellOpen) ++k;
        if (k < N) {
            maze(x + dx[k], y + dy[k]) = CellOnPath;
            if (y + 2 * dy[k] >= maze.MaxY) break;  // out through the exit
            stack[++top].DirIndex = static_cast<std::uint8_t>(k);
            x += 2 * dx[k];
            y += 2 * dy[k];
            maze(x, y) = CellOnPath;
            k = 0;
        } else {
            const std::size_t back = stack[top--].DirIndex;
            maze(x, y) = CellOpen;
            maze(x - dx[back], y - dy[back]) = CellOpen;
            x -= 2 * dx[back];
            y -= 2 * dy[back];
            k = back + 1;
        }
    }
    MazeScore score{1, CountPathTouches(maze, x, y, dx, dy)};
    while (top >= 0) {
        const std::size_t back = stack[top--].DirIndex;
        x -= 2 * dx[back];
        y -= 2 * dy[back];
        ++score.PathLength;
        score.PathTouches += CountPathTouches(maze, x, y, dx, dy);
    }
    return score;
}

}  // namespace vexmere
