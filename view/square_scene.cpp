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

// The prototype of a footprint row moved to unit cell `column` of the row pair being drawn.
const Footprint& PlaceFootprint(MazeView& view, int row, std::int32_t column) {
    for (int j = 0; j < 4; ++j)
        view.PlacedFootprints[row][j] = {view.Footprints[row][j].x + column, view.Footprints[row][j].y + view.DrawRowY};
    return view.PlacedFootprints[row];
}

void DrawShapesAndFloor(MazeView& view, WindowHost& host) {
    const double w = view.RelativeWidthOfWall;
    SetRectangle(view.Footprints[PostRow], 0, 0, w, w);
    SetRectangle(view.Footprints[WallAlongXRow], w, 0, 1, w);
    SetRectangle(view.Footprints[WallAlongYRow], 0, w, w, 1);
    {
        Canvas& canvas = host.Picture();
        const PaletteBracket bracket(view, canvas);
        const double W = view.WorldWidth;
        const double D = view.WorldDepth;
        FillQuad(view, canvas, {0, 0, 0}, {W, 0, 0}, {W, D, 0}, {0, D, 0}, ShadeFloor);
    }
    view.DrawRow = 0;
    view.DrawRowY = 0;
    view.DrawPhase = PhaseWalls;
    EndDrawingStep(view, host);
}

// The grid row of posts and walls along x, then (unless it was the near boundary) the row of walls along y.
// Side faces of a row come before its fronts and tops, so that nearer faces cover farther ones.
void DrawRowPair(MazeView& view, Canvas& canvas) {
    std::int32_t row = view.DrawRow;
    for (std::int32_t x = 0; x <= view.MaxX; x += 2)
        if (view.Maze(x, row) == CellClosed) DrawSideFaces(view, canvas, PlaceFootprint(view, PostRow, x / 2));
    for (std::int32_t x = 0; x <= view.MaxX; ++x)
        if (view.Maze(x, row) == CellClosed)
            DrawWallBlock(view, canvas, PlaceFootprint(view, x % 2 == 0 ? PostRow : WallAlongXRow, x / 2), ShadeFront);
    ++row;
    if (row <= view.MaxY) {
        for (std::int32_t x = 0; x <= view.MaxX; x += 2)
            if (view.Maze(x, row) == CellClosed)
                DrawSideFaces(view, canvas, PlaceFootprint(view, WallAlongYRow, x / 2));
        for (std::int32_t x = 0; x <= view.MaxX; x += 2)
            if (view.Maze(x, row) == CellClosed)
                DrawWallBlock(view, canvas, PlaceFootprint(view, WallAlongYRow, x / 2), ShadeFront);
        ++row;
    }
    view.DrawRow = row;
    view.DrawRowY += 1;
}

void DrawWallStep(MazeView& view, WindowHost& host) {
    {
        Canvas& canvas = host.Picture();
        const PaletteBracket bracket(view, canvas);
        if (view.DrawRow > view.MaxY)
            view.DrawPhase = PhaseDone;
        else
            DrawRowPair(view, canvas);
    }
    EndWallStep(view, host);
}

}  // namespace

void DrawSquareScene(MazeView& view, WindowHost& host) {
    switch (view.DrawPhase) {
    case PhaseLayout:
        DrawLayoutStep(view, host);
        return;
    case PhaseShapes:
        DrawShapesAndFloor(view, host);
        return;
    case PhaseWalls:
        DrawWallStep(view, host);
        return;
    default:
        host.LetEventsRun();
    }
}

void DrawSideFaces(const MazeView& view, Canvas& canvas, const WorldPoint (&footprint)[4]) {
    const double h = view.RelativeHeightOfWall;
    const WorldPoint* p = footprint;
    if (2 * p[0].x > view.WorldWidth)
        FillQuad(view, canvas, At(p[0], h), At(p[3], h), At(p[3], 0), At(p[0], 0), ShadeLeftFace);
    if (2 * p[1].x < view.WorldWidth)
        FillQuad(view, canvas, At(p[2], h), At(p[1], h), At(p[1], 0), At(p[2], 0), ShadeRightFace);
}

}  // namespace vexmere
