// The byte grid that holds a maze (and, with other codes, the user's track), and the room stack.
#pragma once

#include <cstdint>
#include <vector>

namespace vexmere {

enum CellCode : std::uint8_t { CellClosed = 0, CellOnPath = 1, CellOpen = 2 };

// Largest grid bound: MaxX and MaxY are 16-bit coordinates.
inline constexpr std::int32_t MaxGridBound = 32767;

// Cells (x, y) with 0 <= x <= MaxX, 0 <= y <= MaxY, stored row by row.
class ByteGrid {
public:
    ByteGrid() = default;
    ByteGrid(std::int32_t maxX, std::int32_t maxY)
        : MaxX(maxX), MaxY(maxY), Cells(static_cast<std::size_t>(maxX + 1) * static_cast<std::size_t>(maxY + 1)) {}

    std::uint8_t& operator()(std::int32_t x, std::int32_t y) { return Cells[Index(x, y)]; }
    std::uint8_t operator()(std::int32_t x, std::int32_t y) const { return Cells[Index(x, y)]; }

    std::int32_t MaxX = -1;
    std::int32_t MaxY = -1;
    std::vector<std::uint8_t> Cells;

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(MaxX + 1) + static_cast<std::size_t>(x);
    }
};

using MazeGrid = ByteGrid;

// One entry of the generators' and solvers' stack; the layout (byte, then 16-bit) is kept as is.
struct RoomRecord {
    std::uint8_t DirIndex;
    std::int16_t DirOrder;
};

// Sizes, room counts and scores are 32-bit so that every window size works
// (the grid bounds themselves stay within MaxGridBound).
struct MazeSize {
    std::int32_t NumColumns;
    std::int32_t NumRows;
    std::int32_t NumRooms;
    std::int32_t MaxX;
    std::int32_t MaxY;
};

struct MazeScore {
    std::int32_t PathLength;
    std::int32_t PathTouches;
};

}  // namespace vexmere
