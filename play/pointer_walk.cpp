/*
 * Turns pixel positions into walks: both handlers look up the room under the pointer and share
 * lastRoom_, which keeps a drag from repeating a room.
 */
#include "pointer_walk.h"

#include "keyboard.h"
#include "projection.h"
#include "room_picking.h"

namespace vexmere {

void PointerWalk::Press(MazeView& view, const GameHost& host, double x, double y) {
    lastRoom_ = RoomAtPixel(view, host.picture.Picture().PixelHeight(), x, y);
    if (lastRoom_) WalkToRoom(view, host, *lastRoom_);
}

void PointerWalk::Drag(MazeView& view, const GameHost& host, double x, double y) {
    const std::optional<GridCell> room = RoomAtPixel(view, host.picture.Picture().PixelHeight(), x, y);
    if (room == lastRoom_) return;
    // Stored even when empty, so leaving a room for no room and coming back walks again.
    lastRoom_ = room;
    if (room) WalkToRoom(view, host, *room);
}

}  // namespace vexmere
