// Mazes left and brought back: a maze kept as its code and the rooms of its play, small enough for a long history,
// and built again later with the play going on where it was left.
#pragma once

#include <cstdint>
#include <optional>

#include "maze_codes.h"
#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

struct KeptMaze {
    MazeCode Code;
    PlayProgress Progress;
    friend bool operator==(const KeptMaze&, const KeptMaze&) = default;
};

// How the user left a maze.
enum class LeftBy : std::uint8_t { NewMaze, Clear, Resize, Style, OpenMazeCode, PlayAgain, WallLength, Exit };

// A maze the user left, for Undo to bring back.
struct LeftMaze {
    LeftBy Why;
    KeptMaze Maze;
    friend bool operator==(const LeftMaze&, const LeftMaze&) = default;
};

// How many mazes left a history keeps: the last twenty, each its code and its rooms.
inline constexpr int MazesKept = 20;

// The longest time of play kept: a year, as for the best times.
inline constexpr double LongestKeptSeconds = 365.0 * 24 * 60 * 60;

// The maze on screen with its play (with a new one once walked out: its walk is over and its time recorded), or
// the maze a code is about to build; none before the first maze and while a new one from a seed is about to
// replace the one on screen.
std::optional<KeptMaze> MazeOnScreen(const MazeView& view, ClockHost& clocks);

// Whether a room was walked; leaving a maze that has none loses nothing.
bool HasSteps(const KeptMaze& maze);

// Whether the rooms kept can be a play of the code's maze: rooms of its grid, the track a chain of neighbouring
// rooms from its start room, no room twice, a time of play from none to a year. Whether the walls between them
// stand open is known only once the maze is built; a track that walks through one then gives way to a new play.
bool FitsItsCode(const KeptMaze& maze);

// Whether the window can draw the maze now, as for an opened code.
CodeCheck CheckKeptMaze(const KeptMaze& maze, const MazeParameters& params, TwipsSize picture);

// Builds the maze again as an opened code is built, fitted to the picture, and goes on with its play once built.
// Returns the check; a maze the window cannot draw changes nothing.
CodeCheck BringBackMaze(MazeView& view, const GameHost& host, const KeptMaze& maze);

}  // namespace vexmere
