// What the window's layout step, its tilt bar and its style switches do to the game.
#pragma once

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// How the window stands when its layout step runs; a usable window has fitted its controls already.
enum class WindowFit { Minimised, TooSmall, Usable };

// A minimised window ends the cycle and keeps the maze for its restore; one too small says so; a usable one starts
// the drawing over, with a new maze from a new seed unless it was just restored from minimised. A closing window
// is left alone. The game timer runs after every layout, unless a pause keeps it stopped.
void LayOutGame(MazeView& view, const GameHost& host, WindowFit fit);

// The tilt bar set to a value (a click, a key, the end of a drag): the same maze redrawn at the new angle, once
// the readout shows it and pending events have run.
void ChangeTilt(MazeView& view, const GameHost& host, int value);
// The tilt bar's thumb dragged to a value: the angle follows; the picture waits for the drag to end.
void FollowTiltDrag(MazeView& view, const GameHost& host, int value);

// The user chose a room style; returns whether it is another one than before. Another style asks for a new maze of
// it (even a window too small to lay out drops the maze of the style left), which the window's layout step then
// lays out.
bool ChangeRoomStyle(MazeView& view, RoomStyle style);

}  // namespace vexmere
