// The best times: the ten fastest completions of each style and size of maze.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maze_code.h"

namespace vexmere {

inline constexpr std::size_t BestTimesKept = 10;

struct BestTime {
    std::string Code;           // a code ParseMazeCode reads
    std::int64_t Milliseconds;  // honest time of play
    std::int64_t FinishedAt;    // milliseconds since 1970 (UTC)
    friend bool operator==(const BestTime&, const BestTime&) = default;
};

// The style and size of a maze, whose best times are kept together.
struct MazeShape {
    RoomStyle Style;
    std::int32_t Columns, Rows;
    friend auto operator<=>(const MazeShape&, const MazeShape&) = default;
};

MazeShape ShapeOf(const MazeCode& code);
// The shape of an entry's code, which must be one ParseMazeCode reads.
MazeShape ShapeOf(const BestTime& entry);

// Adds the entry, whose code must parse, then keeps only the ten fastest of its shape (of equal times, the ones
// finished first); returns whether the entry is among them.
bool AddBestTime(std::vector<BestTime>& records, const BestTime& entry);

// The entries of one shape, fastest first; of equal times, the one finished first.
std::vector<BestTime> BestTimesOf(const std::vector<BestTime>& records, const MazeShape& shape);

// The shapes that have entries, in the order of style, columns and rows, but with first (if given) leading
// whether or not it has any.
std::vector<MazeShape> ShapesToShow(const std::vector<BestTime>& records, const std::optional<MazeShape>& first);

// The place of the entry finished last; none in an empty list.
std::optional<std::size_t> NewestOf(const std::vector<BestTime>& entries);

}  // namespace vexmere
