// How many rooms of each style the layout fits into a picture of a given size.
#pragma once

#include <cstdint>

#include "maze_grid.h"
#include "window_host.h"

namespace vexmere {

struct RoomCounts {
    std::int64_t Columns;
    std::int64_t Rows;
};

// The counts the layout asks for, minimums applied (an odd column count of at least 3 and at least 2
// rows; at least 2 of each for square rooms), before they are held at the grid's bounds. The rows keep
// the model's depth-to-width ratio within the picture's, for as many columns as the grid can hold.
RoomCounts HexRoomCountsFor(TwipsSize picture, double minWallLengthInInches, double relativeWidthOfWall);
RoomCounts SquareRoomCountsFor(TwipsSize picture, double minWallLengthInInches, double relativeWidthOfWall);

}  // namespace vexmere
