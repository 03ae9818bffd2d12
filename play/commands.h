// The commands New, Solve and Clear, the paint scheduling and the game timer's tick.
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// New's first step: the solution is no longer shown. The window's layout step then starts the new maze.
void NewMaze(MazeView& view);
// New, Solve and Clear end a pause as they end play: Solve draws the hidden maze again under its solution.
void ShowSolution(MazeView& view, const GameHost& host);
void ClearTracks(MazeView& view, TimerHost& timers, PictureHost& picture, GameListener& listener);

// The next layout builds a new maze sized to the window from a new seed; the solved and solution flags and a pause
// go, and so does a maze about to come back.
void AskForNewMaze(MazeView& view, ClockHost& clocks, GameListener& listener);
// A new maze of the style, made the one chosen: the drawing starts over at once to build it, and the game timer
// runs, as for a maze opened by its code.
void StartNewMazeOfStyle(MazeView& view, const GameHost& host, RoomStyle style);

// The body of both paint handlers: restart the drawing, arming Timer1 unless a cycle is pending. A paused maze
// stays hidden.
void ScheduleDrawing(MazeView& view, TimerHost& timers, GameListener& listener);
// GameTimer: one more second of play, held at 32767.
void TickGameTimer(GameTimerCount& timer);

// First steps of closing or Exit: no drawing or layout from now on.
void StopDrawing(DrawingCursor& cursor, TimerHost& timers);
// Last step of closing or Exit.
void ReleaseMazeArrays(MazeView& view);

}  // namespace vexmere
