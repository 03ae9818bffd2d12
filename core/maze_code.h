// Maze codes: the style letter, the room counts and the eight digits of the counter, as in S15x9-00001234.
// A code names exactly one maze, so it can be shared and built again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "digit_counter.h"
#include "room_style.h"

namespace vexmere {

struct MazeCode {
    RoomStyle Style;
    std::int32_t Columns, Rows;
    DigitCounter Counter;
    friend bool operator==(const MazeCode&, const MazeCode&) = default;
};

std::string FormatMazeCode(const MazeCode& code);

// A code in the form ^[HS][0-9]+x[0-9]+-[0-9]{8}$ whose room counts the style can build (RoomCountsFit).
std::optional<MazeCode> ParseMazeCode(std::string_view text);

// Whether a maze of the style can have these counts: hexagonal mazes an odd column count of at least 3, square
// ones at least 2 columns, both at least 2 rows, and neither more than the grid's bounds allow.
bool RoomCountsFit(RoomStyle style, std::int64_t columns, std::int64_t rows);

// Why a text names no maze: not the form of a code, or counts its style does not allow (MazeRulesOf gives the
// maxima). None when ParseMazeCode reads it.
enum class CodeFault : std::uint8_t { None, Form, HexCounts, SquareCounts };
CodeFault FaultOf(std::string_view text);

}  // namespace vexmere
