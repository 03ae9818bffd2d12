// Consistency rules of the view state: the track reset and the start position.
#include "maze_view.h"

namespace vexmere {

void ResetTrackGrid(MazeView& view, bool hexRooms) {
    view.Track = TrackGrid(view.Maze.MaxX, view.Maze.MaxY);
    for (std::size_t i = 0; i < view.Maze.Cells.size(); ++i)
        view.Track.Cells[i] = view.Maze.Cells[i] != CellClosed ? TrackOpen : TrackClosed;
    const std::int32_t startX = hexRooms ? 3 : 1;
    const std::int32_t startY = hexRooms ? 2 : 1;
    // Before the first maze is laid out there is no grid to mark.
    if (view.Track.MaxX >= startX && view.Track.MaxY >= startY) view.Track(startX, startY) = TrackOnPath;
}

void PlaceUserAtStart(MazeView& view, bool hexRooms) {
    if (hexRooms) {
        view.UserX = 3;
        view.UserY = 2;
        view.UserWorldX = 1.0;
        view.UserWorldY = view.Sqrt3 / 2;
    } else {
        view.UserX = 1;
        view.UserY = 1;
        view.UserWorldX = (view.RelativeWidthOfWall + 1) / 2;
        view.UserWorldY = view.UserWorldX;
    }
}

}  // namespace vexmere
