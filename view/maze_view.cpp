// Consistency rules of the view state: the track reset and the start position.
#include "maze_view.h"

namespace vexmere {

void ResetTrackGrid(MazeView& view, bool hexRooms) {
    view.Track = TrackGrid(view.Maze.MaxX, view.Maze.MaxY);
    for (std::size_t i = 0; i < view.Maze.Cells.size(); ++i)
        view.Track.Cells[i] = view.Maze.Cells[i] != CellClosed ? TrackOpen : TrackClosed;
    if (hexRooms)
        view.Track(3, 2) = TrackOnPath;
    else
        view.Track(1, 1) = TrackOnPath;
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
