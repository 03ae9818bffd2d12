// The honest time of play: pausing, which hides the maze and stops the clocks, and which completions count for the
// best times.
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// Whether the user is walking the maze: drawn to the end, neither solved nor shown solved, not paused.
bool InPlay(const MazeView& view);

// In play, pauses: both clocks stop and the picture is cleared, so that a pause cannot be used to study the maze.
// Paused, goes on. Anything else, a drawing under way included, is left as it is.
void TogglePause(MazeView& view, const GameHost& host);
// Goes on after a pause: the clocks run again and the same maze and track are drawn again.
void ResumePlay(MazeView& view, const GameHost& host);

// The user has left through the exit: the honest clock stops, and unless the solution was seen or a hint taken
// since the maze was built, the maze's code and honest time go to the best times.
void RecordCompletion(MazeView& view, ClockHost& clocks, GameListener& listener);

}  // namespace vexmere
