// Square scene: lays the maze out for the picture, then draws the floor and one row pair of posts and walls per step.
#include "square_scene.h"

#include "drawing_cycle.h"
#include "hex_scene.h"
#include "shades.h"

namespace vexmere {

namespace {

using Footprint = WorldPoint[4];

// Rows of the footprint tables used by square rooms.
constexpr int PostRow = 0;
constexpr int WallAlongXRow = 1;
constexpr int WallAlongYRow = 3;

constexpr int ShadeFloor = 6;
constexpr int ShadeFront = 7;
constexpr int ShadeRightFace = 4;
constexpr int ShadeLeftFace = 10;

void SetRectangle(Footprint& corners, double x0, double y0, double x1, double y1) {
    corners[0] = {x0, y0};
    corners[1] = {x1, y0};
    corners[2] = {x1, y1};
    corners[3] = {x0, y1};
}

// The prototype of a footprint row moved to unit cell `column` of the row pair starting at world y rowY.
const Footprint& PlaceFootprint(SceneShapes& shapes, int row, std::int32_t column, double rowY) {
    for (int j = 0; j < 4; ++j)
        shapes.PlacedFootprints[row][j] = {shapes.Footprints[row][j].x + column, shapes.Footprints[row][j].y + rowY};
    return shapes.PlacedFootprints[row];
}

void DrawShapesAndFloor(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const double w = view.Params.RelativeWidthOfWall;
    SetRectangle(shapes.Footprints[PostRow], 0, 0, w, w);
    SetRectangle(shapes.Footprints[WallAlongXRow], w, 0, 1, w);
    SetRectangle(shapes.Footprints[WallAlongYRow], 0, w, w, 1);
    {
        const PaletteBracket bracket(view.Shades, canvas);
        const double W = view.Proj.WorldWidth;
        const double D = view.Proj.WorldDepth;
        FillQuad(view, canvas, {0, 0, 0}, {W, 0, 0}, {W, D, 0}, {0, D, 0}, ShadeFloor);
    }
    cursor.DrawRow = 0;
    cursor.DrawRowY = 0;
    cursor.DrawPhase = PhaseWalls;
}

// The grid row of posts and walls along x, then (unless it was the near boundary) the row of walls along y.
// Side faces of a row come before its fronts and tops, so that nearer faces cover farther ones.
void DrawRowPair(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const MazeGrid& maze = view.Built.Maze;
    const double rowY = cursor.DrawRowY;
    std::int32_t row = cursor.DrawRow;
    for (std::int32_t x = 0; x <= maze.MaxX; x += 2)
        if (maze(x, row) == CellClosed) DrawSideFaces(view, canvas, PlaceFootprint(shapes, PostRow, x / 2, rowY));
    for (std::int32_t x = 0; x <= maze.MaxX; ++x)
        if (maze(x, row) == CellClosed)
            DrawWallBlock(view, canvas, PlaceFootprint(shapes, x % 2 == 0 ? PostRow : WallAlongXRow, x / 2, rowY),
                          ShadeFront);
    ++row;
    if (row <= maze.MaxY) {
        for (std::int32_t x = 0; x <= maze.MaxX; x += 2)
            if (maze(x, row) == CellClosed)
                DrawSideFaces(view, canvas, PlaceFootprint(shapes, WallAlongYRow, x / 2, rowY));
        for (std::int32_t x = 0; x <= maze.MaxX; x += 2)
            if (maze(x, row) == CellClosed)
                DrawWallBlock(view, canvas, PlaceFootprint(shapes, WallAlongYRow, x / 2, rowY), ShadeFront);
        ++row;
    }
    cursor.DrawRow = row;
    cursor.DrawRowY += 1;
}

void DrawWallStep(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    if (cursor.DrawRow > view.Built.MaxY())
        cursor.DrawPhase = PhaseDone;
    else
        DrawRowPair(view, shapes, cursor, canvas);
}

}  // namespace

void DrawSquareScene(MazeView& view, const GameHost& host) {
    switch (view.Cursor.DrawPhase) {
    case PhaseLayout:
        DrawLayoutStep(view, host);
        return;
    case PhaseShapes:
        DrawShapesAndFloor(view, view.Shapes, view.Cursor, host.picture.Picture());
        EndDrawingStep(view.Cursor, host.timers);
        return;
    case PhaseWalls:
        DrawWallStep(view, view.Shapes, view.Cursor, host.picture.Picture());
        EndWallStep(view, host);
        return;
    default:
        host.timers.LetEventsRun();
    }
}

void DrawSideFaces(const MazeView& view, Canvas& canvas, const WorldPoint (&footprint)[4]) {
    const double h = view.Params.RelativeHeightOfWall;
    const WorldPoint* p = footprint;
    if (2 * p[0].x > view.Proj.WorldWidth)
        FillQuad(view, canvas, At(p[0], h), At(p[3], h), At(p[3], 0), At(p[0], 0), ShadeLeftFace);
    if (2 * p[1].x < view.Proj.WorldWidth)
        FillQuad(view, canvas, At(p[2], h), At(p[1], h), At(p[1], 0), At(p[2], 0), ShadeRightFace);
}

}  // namespace vexmere
