// What the parameters dialog's OK does to the game.
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// The shortest wall the parameters allow, the wall length bar's lowest value.
inline constexpr double ShortestWallLengthInInches = 0.20;

// The dialog's bar values, in hundredths: wall length in inches, thickness and height in wall lengths.
struct WallBars {
    int Length, Thickness, Height;
};

// Only a bar moved from where it opened changes its parameter, and any change redraws. A new wall length builds a
// new maze from a new seed, timed like every new maze even if Solve or a completion had stopped the clock; a new
// thickness or height redraws the same maze, and the walk goes on from the room centres the track is redrawn to.
void ApplyWallBars(MazeView& view, const GameHost& host, const WallBars& opened, const WallBars& confirmed);

}  // namespace vexmere
