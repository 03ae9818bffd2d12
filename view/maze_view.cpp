// Consistency rules of the view state: the track reset and the start position.
#include "maze_view.h"

#include "room_scene.h"

namespace vexmere {

void ResetTrackGrid(MazeView& view) {
    view.Track = TrackGrid(view.Maze.MaxX, view.Maze.MaxY);
    for (std::size_t i = 0; i < view.Maze.Cells.size(); ++i)
        view.Track.Cells[i] = view.Maze.Cells[i] != CellClosed ? TrackOpen : TrackClosed;
    const GridCell start = MazeRulesOf(view.Style).StartRoom;
    // Before the first maze is laid out there is no grid to mark.
    if (view.Track.MaxX >= start.x && view.Track.MaxY >= start.y) view.Track(start.x, start.y) = TrackOnPath;
}

void PlaceUserAtStart(MazeView& view) {
    const GridCell start = MazeRulesOf(view.Style).StartRoom;
    const WorldPoint centre = SceneRulesOf(view.Style).RoomCentre(view, start);
    view.UserX = start.x;
    view.UserY = start.y;
    view.UserWorldX = centre.x;
    view.UserWorldY = centre.y;
}

MazeCode CodeOf(const MazeView& view) { return {view.Style, view.NumColumns, view.NumRows, view.LastSearch.Counter}; }

}  // namespace vexmere
