// The texts the game shows on its status line, by name and with their values; the window turns them into words.
#pragma once

#include <cstdint>

namespace vexmere {

enum class TextId : std::uint8_t {
    Empty,
    TooSmall,                      // the window is too small for a maze
    HexInstructions,               // how to walk hexagonal rooms
    SquareInstructions,            // how to walk square rooms
    Completion,                    // the maze walked out, in Number seconds
    CompletionUnrecordedSolution,  // the same, with no time recorded since the solution was seen
    CompletionUnrecordedHint,      // the same, with no time recorded since a hint was taken
    Solved,                        // the solution is shown
    Paused,                        // the maze is hidden until play goes on
};

struct GameText {
    TextId Id = TextId::Empty;
    std::int64_t Number = 0;
    friend bool operator==(const GameText&, const GameText&) = default;
};

}  // namespace vexmere
