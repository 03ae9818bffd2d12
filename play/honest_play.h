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
// The end of a pause, however play goes on (by the above, Clear or a new maze): the window is told.
void EndPause(MazePlay& play, GameListener& listener);

// The solution shown anywhere but on the picture (in a print preview, on paper or in a file) keeps the maze out of
// the best times, as Solve does.
void MarkSolutionSeen(MazePlay& play);

// The user has left through the exit: the honest clock stops, and unless the solution was seen or a hint taken
// since the maze was built, the maze's code and honest time go to the best times.
void RecordCompletion(MazeView& view, ClockHost& clocks, GameListener& listener);

}  // namespace vexmere
