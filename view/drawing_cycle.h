// What the hexagonal and square scene steps share: how a step ends and how a finished cycle is completed.
#pragma once

#include <string>

#include <span>
#include <string_view>

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

inline constexpr const char* TooSmallMessage = "This Window is too Small!";

// "Congratulations! You have completed the maze in N seconds."
std::string CompletionMessage(int seconds);

using MazeSearch = SearchResult (*)(std::string_view seed, MazeGrid& maze, std::span<RoomRecord> stack,
                                    const MazeSize& size, double budgetSeconds, const TimeOfDayClock& clock);

// Replaces the grids with new ones of the size, fills them with the maze the search chooses from the
// view's seed, resets the track and puts the user in the start room.
void BuildNewMaze(MazeView& view, WindowHost& host, const MazeSize& size, MazeSearch search, bool hexRooms);

// Whether the picture leaves room for the model above its bottom margin; a lower or narrower one
// would give the projection a scale of zero or less, an empty or mirrored picture.
bool PictureHoldsModel(const Canvas& canvas);

// Ends the cycle without drawing, as for a window too small (the caller has cleared the picture).
void StopAsTooSmall(MazeView& view, WindowHost& host);

// Ends a step: lets pending events run, then re-arms the drawing timer unless a handler that ran
// meanwhile finished or stopped the cycle.
void EndDrawingStep(MazeView& view, WindowHost& host);

// The end of a wall step: events run, then the timer is re-armed, or a cycle that reached
// its last phase draws the track (and the solution) and writes the status line, unless the window
// stopped the cycle meanwhile.
void EndWallStep(MazeView& view, WindowHost& host, bool hexRooms);

}  // namespace vexmere
