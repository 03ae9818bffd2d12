// The user's track and the solution path, as lines at the height of the wall tops, for the maze's room style.
#include "track_drawing.h"

#include <optional>

#include "room_scene.h"
#include "shades.h"

namespace vexmere {

namespace {

// Outside the grid reads as closed: marks no solver leaves, or no maze at all yet, must not lead the solution walk
// off the grid.
std::uint8_t CellAt(const MazeGrid& grid, GridCell cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x > grid.MaxX || cell.y > grid.MaxY) return CellClosed;
    return grid(cell.x, cell.y);
}

bool Walked(std::uint8_t code) { return code == TrackOnPath || code == TrackBackedOut; }

// Half a connection between two walked rooms: the advance colour only when both are on the current track.
int ConnectionShade(std::uint8_t from, std::uint8_t to) {
    return from == TrackOnPath && to == TrackOnPath ? ShadeAdvance : ShadeBackout;
}

bool InsideRoomArea(const MazeGrid& maze, GridCell room) {
    return room.x > 0 && room.x < maze.MaxX && room.y > 0 && room.y < maze.MaxY;
}

void DrawSegment(const MazeView& view, TrackPen& pen, Canvas& canvas, int shade, WorldPoint from, WorldPoint to) {
    pen.PenShade = shade;
    DrawTrackSegment(view, pen, canvas, from.x, from.y, to.x, to.y);
}

void DrawRoomTrack(const MazeView& view, TrackPen& pen, Canvas& canvas, const SceneRules& scene, const MazeRules& rules,
                   GridCell room) {
    const TrackGrid& track = view.Play.Track;
    const std::uint8_t here = track(room.x, room.y);
    const WorldPoint centre = scene.RoomCentre(view.Params, room);
    for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
        const std::int32_t dx = rules.StepX[k];
        const std::int32_t dy = rules.StepY[k];
        const GridCell passage{room.x + dx, room.y + dy};
        if (track(passage.x, passage.y) == TrackClosed) continue;
        if (passage.y == 0) {
            DrawSegment(view, pen, canvas, ShadeAdvance, scene.EntranceEnd(view.Params, centre), centre);
        } else if (passage.y == track.MaxY) {
            if (view.Play.UserHasSolved())
                DrawSegment(view, pen, canvas, ShadeAdvance, centre, scene.TrackExitEnd(view.Proj, centre));
        } else {
            const GridCell next{passage.x + dx, passage.y + dy};
            if (!InsideRoomArea(track, next) || !Walked(track(next.x, next.y))) continue;
            DrawSegment(view, pen, canvas, ConnectionShade(here, track(next.x, next.y)), centre,
                        scene.WallMiddle(centre, dx, dy));
        }
    }
}

// The first room on from current through a passage on the solution path, other than the one the walk came from.
std::optional<GridCell> NextOnPath(const MazeGrid& maze, const MazeRules& rules, GridCell current, GridCell previous) {
    for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
        const GridCell next{current.x + 2 * rules.StepX[k], current.y + 2 * rules.StepY[k]};
        const GridCell passage{current.x + rules.StepX[k], current.y + rules.StepY[k]};
        if (CellAt(maze, passage) == CellOnPath && next != previous) return next;
    }
    return std::nullopt;
}

}  // namespace

void DrawTrack(const MazeView& view, TrackPen& pen, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    const SceneRules& scene = SceneRulesOf(view.Built.Style);
    const MazeRules& rules = MazeRulesOf(view.Built.Style);
    const TrackGrid& track = view.Play.Track;
    for (std::int32_t y = scene.FirstRoomRow; y < track.MaxY; y += 2)
        for (std::int32_t x = scene.FirstRoomColumn(y); x < track.MaxX; x += scene.RoomColumnStep)
            if (Walked(track(x, y))) DrawRoomTrack(view, pen, canvas, scene, rules, {x, y});
}

void DrawWalkSegment(const MazeView& view, TrackPen& pen, Canvas& canvas, int shade, WorldPoint from, WorldPoint to) {
    const PaletteBracket bracket(view.Shades, canvas);
    DrawSegment(view, pen, canvas, shade, from, to);
}

void DrawWay(const MazeView& view, TrackPen& pen, Canvas& canvas, const std::vector<GridCell>& rooms, bool leavesMaze) {
    const PaletteBracket bracket(view.Shades, canvas);
    const SceneRules& scene = SceneRulesOf(view.Built.Style);
    GridCell current{view.Play.UserX, view.Play.UserY};
    WorldPoint centre{view.Play.UserWorldX, view.Play.UserWorldY};
    for (const GridCell next : rooms) {
        const WorldPoint nextCentre = scene.NextCentre(centre, current, next);
        DrawSegment(view, pen, canvas, ShadeSolution, centre, nextCentre);
        current = next;
        centre = nextCentre;
    }
    if (leavesMaze) DrawSegment(view, pen, canvas, ShadeSolution, centre, {centre.x, view.Proj.WorldDepth});
}

void DrawSolution(const MazeView& view, TrackPen& pen, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    const SceneRules& scene = SceneRulesOf(view.Built.Style);
    const MazeRules& rules = MazeRulesOf(view.Built.Style);
    const MazeGrid& maze = view.Built.Maze;
    GridCell current = rules.StartRoom;
    // The walk comes in from a virtual room beyond the entrance: the start room mirrored in the far edge.
    GridCell previous{current.x, -current.y};
    WorldPoint centre = scene.RoomCentre(view.Params, current);
    DrawSegment(view, pen, canvas, ShadeSolution, scene.EntranceEnd(view.Params, centre), centre);
    // A simple path visits each cell at most once; a longer walk would be going round a loop of marks.
    for (std::size_t step = 0; step < maze.Cells.size(); ++step) {
        const std::optional<GridCell> next = NextOnPath(maze, rules, current, previous);
        if (!next) return;
        if (next->y >= maze.MaxY) {
            DrawTrackSegment(view, pen, canvas, centre.x, centre.y, centre.x, view.Proj.WorldDepth);
            return;
        }
        const WorldPoint nextCentre = scene.NextCentre(centre, current, *next);
        DrawTrackSegment(view, pen, canvas, centre.x, centre.y, nextCentre.x, nextCentre.y);
        previous = current;
        current = *next;
        centre = nextCentre;
    }
}

}  // namespace vexmere
