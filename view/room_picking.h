// Which room of the maze shows at a point of the picture, for walking with the pointer.
#pragma once

#include <cstdint>
#include <optional>

#include "maze_view.h"

namespace vexmere {

// The room at a point of the picture (pixels, on a picture pictureHeight pixels high): the point taken back to the
// floor plan at the height of the wall tops, where the track is drawn and the tops outline the rooms, and the room
// whose centre lies nearest to it there. It may lie beyond the maze's edges, as the room beyond the exit does; there
// is none without a maze or where the plan does not show.
std::optional<GridCell> RoomAtPixel(const MazeView& view, std::int32_t pictureHeight, double px, double py);

}  // namespace vexmere
