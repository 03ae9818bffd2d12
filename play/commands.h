// The commands New, Solve and Clear, the paint scheduling and the game timer's tick.
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// New, Solve and Clear end a pause as they end play: Solve draws the hidden maze again under its solution.
void NewMaze(MazeView& view, WindowHost& host);
void ShowSolution(MazeView& view, WindowHost& host);
void ClearTracks(MazeView& view, WindowHost& host);

// The next layout builds a new maze sized to the window from a new seed; the solved and solution flags and a pause
// go.
void AskForNewMaze(MazeView& view, WindowHost& host);

// The body of both paint handlers: restart the drawing, arming Timer1 unless a cycle is pending. A paused maze
// stays hidden.
void ScheduleDrawing(MazeView& view, WindowHost& host);
// GameTimer: one more second of play, held at 32767.
void TickGameTimer(MazeView& view);

// First steps of closing or Exit: no drawing or layout from now on.
void StopDrawing(MazeView& view, WindowHost& host);
// Last step of closing or Exit.
void ReleaseMazeArrays(MazeView& view);

}  // namespace vexmere
