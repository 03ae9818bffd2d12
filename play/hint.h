// The hint: the way on from the user's room towards the exit for a few rooms, at the cost of the maze's best time.
#pragma once

#include <cstddef>
#include <vector>

#include "maze_view.h"

namespace vexmere {

class Canvas;

// How many rooms of the way a hint shows: enough to see where to turn, too few to give the maze away.
inline constexpr std::size_t HintRooms = 5;

// The rooms a hint shows, on from the user's room, and whether the way leaves through the exit after them.
struct HintWay {
    std::vector<GridCell> Rooms;
    bool LeavesMaze = false;
};

// Whether a hint can be shown: the maze walked, drawn to the end, neither paused nor solved.
bool CanHint(const MazeView& view);
// Whether a hint would give up a best time the maze could still record.
bool HintCostsBestTime(const MazePlay& play);
// The next HintRooms rooms on the maze's tree from the user's room towards the exit, fewer near it: back the way
// the user came when that is the way out of a dead end.
HintWay HintWayOf(const MazeView& view);
// Takes a hint: from now on the maze records no time, even after Clear, and the way is drawn on the layer.
void ShowHint(MazeView& view, Canvas& layer);

}  // namespace vexmere
