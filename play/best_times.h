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
// The styles and sizes whose times are kept: ten times of each of them, written compactly, stay well within
// what the records file may hold.
inline constexpr std::size_t MostShapesKept = 1000;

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

// Records are kept in the order they were added. Keeps only the ten fastest of each shape (of equal times, the
// ones finished first), and of the shapes only the MostShapesKept added to most recently; the rest keep their order.
void KeepBestTimes(std::vector<BestTime>& records);

// Adds the entry, whose code must parse, after the others, then keeps the best times as KeepBestTimes does;
// returns whether the entry is among them.
bool AddBestTime(std::vector<BestTime>& records, const BestTime& entry);

// The entries of one shape, fastest first; of equal times, the one finished first.
std::vector<BestTime> BestTimesOf(const std::vector<BestTime>& records, const MazeShape& shape);

// The shapes that have entries, in the order of style, columns and rows, but with first (if given) leading
// whether or not it has any.
std::vector<MazeShape> ShapesToShow(const std::vector<BestTime>& records, const std::optional<MazeShape>& first);

// The place in BestTimesOf(records, shape) of the entry of that shape added last, whatever its date says (a clock
// that was wrong can have dated an older one later); none when the shape has no entries.
std::optional<std::size_t> NewestOf(const std::vector<BestTime>& records, const MazeShape& shape);

}  // namespace vexmere
