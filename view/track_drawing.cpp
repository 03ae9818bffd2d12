// The user's track and the solution path over both room styles, as lines at the height of the wall tops.
#include "track_drawing.h"

#include "hex_maze.h"
#include "shades.h"
#include "square_maze.h"

namespace vexmere {

namespace {

struct GridCell {
    std::int32_t x, y;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Cells outside the grid read as closed, so a grid that does not match the style is never read beyond its edge.
std::uint8_t CellAt(const ByteGrid& grid, std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x > grid.MaxX || y > grid.MaxY) return CellClosed;
    return grid(x, y);
}

bool Walked(std::uint8_t code) { return code == TrackOnPath || code == TrackBackedOut; }

// Half a connection between two walked rooms: the advance colour only when both are on the current track.
int ConnectionShade(std::uint8_t from, std::uint8_t to) {
    return from == TrackOnPath && to == TrackOnPath ? ShadeAdvance : ShadeBackout;
}

// A simple path visits each cell at most once; a longer walk would be going round a loop of marks.
std::size_t LongestWalk(const MazeGrid& maze) { return maze.Cells.size(); }

void DrawSegment(MazeView& view, Canvas& canvas, int shade, WorldPoint from, WorldPoint to) {
    view.PenShade = shade;
    DrawTrackSegment(view, canvas, from.x, from.y, to.x, to.y);
}

// ---- Hexagonal rooms

WorldPoint HexRoomCentre(const MazeView& view, GridCell room) {
    return {1.0 + 3.0 * (room.x - 3) / 8.0, view.Sqrt3 * room.y / 4.0};
}

// From a room centre to the middle of the wall one half step (dx, dy) away.
WorldPoint HexWallMiddle(const MazeView& view, WorldPoint centre, std::int16_t dx, std::int16_t dy) {
    const double s = view.Sqrt3;
    if (dx == 0) return {centre.x, centre.y + dy * s / 4.0};
    const double across = dx > 0 ? 0.75 : -0.75;
    return {centre.x + across, centre.y + dy * s / 4.0};
}

void DrawHexRoomTrack(MazeView& view, Canvas& canvas, GridCell room) {
    const std::uint8_t here = view.Track(room.x, room.y);
    const WorldPoint centre = HexRoomCentre(view, room);
    for (int k = 0; k < HexDirections; ++k) {
        const std::int16_t dx = HexDeltaX[0][k];
        const std::int16_t dy = HexDeltaY[0][k];
        const GridCell wall{room.x + dx, room.y + dy};
        if (CellAt(view.Track, wall.x, wall.y) == TrackClosed) continue;
        if (wall.y == 0) {
            DrawSegment(view, canvas, ShadeAdvance, {1.0, 0.0}, centre);
        } else if (wall.y == view.MaxY) {
            if (view.UserHasSolved)
                DrawSegment(view, canvas, ShadeAdvance, centre, {centre.x, centre.y + view.Sqrt3 / 2});
        } else {
            const GridCell next{wall.x + dx, wall.y + dy};
            if (next.x <= 0 || next.x >= view.MaxX || next.y <= 0 || next.y >= view.MaxY) continue;
            const std::uint8_t there = CellAt(view.Track, next.x, next.y);
            if (!Walked(there)) continue;
            DrawSegment(view, canvas, ConnectionShade(here, there), centre, HexWallMiddle(view, centre, dx, dy));
        }
    }
}

// ---- Square rooms

double SquareRoomCoordinate(const MazeView& view, std::int32_t index) {
    return (view.RelativeWidthOfWall + 1) / 2 + (index - 1) / 2;
}

void DrawSquareRoomTrack(MazeView& view, Canvas& canvas, GridCell room) {
    const std::uint8_t here = view.Track(room.x, room.y);
    const WorldPoint centre{SquareRoomCoordinate(view, room.x), SquareRoomCoordinate(view, room.y)};
    for (int d = 0; d < SquareDirections; ++d) {
        const std::int16_t dx = SquareDeltaX[0][d];
        const std::int16_t dy = SquareDeltaY[0][d];
        const GridCell passage{room.x + dx, room.y + dy};
        if (CellAt(view.Track, passage.x, passage.y) == TrackClosed) continue;
        if (passage.y == 0) {
            DrawSegment(view, canvas, ShadeAdvance, {centre.x, view.RelativeWidthOfWall / 2}, centre);
        } else if (passage.y == view.MaxY) {
            if (view.UserHasSolved) DrawSegment(view, canvas, ShadeAdvance, centre, {centre.x, view.WorldDepth});
        } else {
            const GridCell next{passage.x + dx, passage.y + dy};
            if (next.x <= 0 || next.x >= view.MaxX || next.y <= 0 || next.y >= view.MaxY) continue;
            const std::uint8_t there = CellAt(view.Track, next.x, next.y);
            if (!Walked(there)) continue;
            DrawSegment(view, canvas, ConnectionShade(here, there), centre,
                        {centre.x + dx / 2.0, centre.y + dy / 2.0});
        }
    }
}

}  // namespace

void DrawHexTrack(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    for (std::int32_t y = 2; y < view.MaxY; y += 2) {
        // Rows of rooms alternate between the even columns (x = 3 mod 8) and the odd ones (x = 7 mod 8).
        const std::int32_t firstX = y % 4 == 2 ? 3 : 7;
        for (std::int32_t x = firstX; x < view.MaxX; x += 8)
            if (Walked(CellAt(view.Track, x, y))) DrawHexRoomTrack(view, canvas, {x, y});
    }
}

void DrawHexSolution(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    const double s = view.Sqrt3;
    view.PenShade = ShadeSolution;
    DrawTrackSegment(view, canvas, 1.0, 0.0, 1.0, s / 2);
    GridCell current{3, 2};
    GridCell previous{3, -2};
    WorldPoint centre{1.0, s / 2};
    for (std::size_t step = 0; step < LongestWalk(view.Maze); ++step) {
        int k = 0;
        GridCell next{};
        for (; k < HexDirections; ++k) {
            const std::int16_t dx = HexDeltaX[0][k];
            const std::int16_t dy = HexDeltaY[0][k];
            next = {current.x + 2 * dx, current.y + 2 * dy};
            if (CellAt(view.Maze, current.x + dx, current.y + dy) == CellOnPath && next != previous) break;
        }
        if (k == HexDirections) return;
        if (next.y >= view.MaxY) {
            DrawTrackSegment(view, canvas, centre.x, centre.y, centre.x, view.WorldDepth);
            return;
        }
        const double across = next.x > current.x ? 1.5 : next.x < current.x ? -1.5 : 0.0;
        const WorldPoint nextCentre{centre.x + across, centre.y + (next.y - current.y) * s / 4};
        DrawTrackSegment(view, canvas, centre.x, centre.y, nextCentre.x, nextCentre.y);
        previous = current;
        current = next;
        centre = nextCentre;
    }
}

void DrawSquareTrack(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    for (std::int32_t y = 1; y < view.MaxY; y += 2)
        for (std::int32_t x = 1; x < view.MaxX; x += 2)
            if (Walked(CellAt(view.Track, x, y))) DrawSquareRoomTrack(view, canvas, {x, y});
}

void DrawSquareSolution(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    view.PenShade = ShadeSolution;
    const double start = (view.RelativeWidthOfWall + 1) / 2;
    WorldPoint point{start, start};
    DrawTrackSegment(view, canvas, point.x, view.RelativeWidthOfWall / 2, point.x, point.y);
    GridCell current{1, 1};
    GridCell previous{1, -1};
    for (std::size_t step = 0; step < LongestWalk(view.Maze); ++step) {
        int d = 0;
        GridCell next{};
        for (; d < SquareDirections; ++d) {
            const std::int16_t dx = SquareDeltaX[0][d];
            const std::int16_t dy = SquareDeltaY[0][d];
            next = {current.x + 2 * dx, current.y + 2 * dy};
            if (CellAt(view.Maze, current.x + dx, current.y + dy) == CellOnPath && next != previous) break;
        }
        if (d == SquareDirections) return;
        if (next.y >= view.MaxY) {
            DrawTrackSegment(view, canvas, point.x, point.y, point.x, view.WorldDepth);
            return;
        }
        const WorldPoint nextPoint{point.x + SquareDeltaX[0][d], point.y + SquareDeltaY[0][d]};
        DrawTrackSegment(view, canvas, point.x, point.y, nextPoint.x, nextPoint.y);
        previous = current;
        current = next;
        point = nextPoint;
    }
}

}  // namespace vexmere
