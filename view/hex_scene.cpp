// Hexagonal scene: lays the maze out for the picture, then draws floor, corner posts and walls far to near,
// one step per tick of the drawing timer. Hidden faces are left to the drawing order alone.
#include "hex_scene.h"

#include <algorithm>

#include "drawing_cycle.h"
#include "shades.h"

namespace vexmere {

namespace {

constexpr int ShadeSeenFromRight = 3;
constexpr int ShadeSeenFromLeft = 9;
constexpr int ShadeFloor = 6;
constexpr int ShadeTop = 12;

// Rows of PlacedFootprints: the floor pieces of a band, or the boundary floor pieces of a period.
enum BandPiece { PieceA = 0, PieceB = 1, PieceC = 2, PieceD = 3 };
constexpr int BoundaryPieces = 3;  // F1..F3 in rows 0..2

// The columns of HexCellPoints that hold the three corners A, B, C of each corner post.
enum Post { LeftPost = 0, TopLeftPost = 1, TopRightPost = 2, RightPost = 3 };

// What stands at a column position (x mod 8) of a grid row of one row type (y mod 4).
enum SpotKind { Nothing, CornerPost, Wall };
struct Spot {
    SpotKind kind;
    int shape;  // a Post, or a row of Footprints
    int shade;  // side shade of a post, front shade of a wall
};
constexpr Spot Empty{Nothing, 0, 0};

constexpr Spot RowPlans[4][8] = {
    {Empty, Empty, {CornerPost, TopLeftPost, 8}, {Wall, 2, 7}, {CornerPost, TopRightPost, 5}, Empty, Empty, Empty},
    {Empty, {Wall, 1, 4}, Empty, Empty, Empty, {Wall, 3, 10}, Empty, Empty},
    {{CornerPost, LeftPost, 5}, Empty, Empty, Empty, Empty, Empty, {CornerPost, RightPost, 8}, {Wall, 4, 7}},
    {Empty, {Wall, 0, 10}, Empty, Empty, Empty, {Wall, 5, 4}, Empty, Empty},
};

WorldPoint Moved(WorldPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// Point Pn of the hexagonal cell outline.
WorldPoint CellPoint(const SceneShapes& shapes, int n) { return shapes.HexCellPoints[n % 4][n / 4]; }

// ---- Phase 1: shapes ----

void FillHexCellPoints(SceneShapes& shapes, double w) {
    const double s = Sqrt3;
    const double a = w / s;
    const double b = s * w / 2;
    const WorldPoint points[12] = {
        {0, s / 2 + w},     {0.5 - a / 2, w / 2}, {1.5, w},         {2 - a / 2, s / 2 + w / 2},
        {0, s / 2},         {0.5 + a, 0},         {1.5, 0},         {2 + a, s / 2},
        {b, s / 2 + w / 2}, {0.5 + a, w},         {1.5 + b, w / 2}, {2 + a, s / 2 + w},
    };
    for (int n = 0; n < 12; ++n) shapes.HexCellPoints[n % 4][n / 4] = points[n];
}

void FillHexFootprints(SceneShapes& shapes) {
    const double s = Sqrt3;
    auto p = [&shapes](int n) { return CellPoint(shapes, n); };
    const WorldPoint walls[6][4] = {
        {p(8), Moved(p(7), -1.5, s / 2), Moved(p(3), -1.5, s / 2), p(0)},
        {p(4), p(1), p(9), p(8)},
        {p(5), p(6), p(2), p(9)},
        {p(10), p(7), p(3), p(2)},
        {p(7), Moved(p(6), 1.5, s / 2), Moved(p(2), 1.5, s / 2), p(11)},
        {Moved(p(6), 0, s), p(3), p(11), Moved(p(10), 0, s)},
    };
    std::copy(&walls[0][0], &walls[0][0] + 24, &shapes.Footprints[0][0]);
}

// The floor pieces A to D of the band whose origin is bandY, across a model of the given width.
void PlaceFloorBand(SceneShapes& shapes, double w, double width, double bandY) {
    const double s = Sqrt3;
    const double inset = 0.5 + w / s;
    const double side = bandY + s / 2;
    const WorldPoint pieces[4][4] = {
        {{0, side}, {width, side}, {width, side + w}, {0, side + w}},
        {{0, side + w}, {width, side + w}, {width - inset, bandY + s}, {inset, bandY + s}},
        {{inset, bandY}, {width - inset, bandY}, {width - inset, bandY + w}, {inset, bandY + w}},
        {{0, side}, {width, side}, {width - inset, bandY + w}, {inset, bandY + w}},
    };
    std::copy(&pieces[0][0], &pieces[0][0] + 16, &shapes.PlacedFootprints[0][0]);
}

// The floor pieces F1 to F3 at the top of the even column of the period whose origin is periodX.
void PlaceBoundaryFloor(SceneShapes& shapes, double periodX) {
    constexpr int corners[BoundaryPieces][4] = {{1, 5, 6, 10}, {4, 1, 10, 7}, {0, 4, 7, 11}};
    for (int i = 0; i < BoundaryPieces; ++i)
        for (int j = 0; j < 4; ++j) shapes.PlacedFootprints[i][j] = Moved(CellPoint(shapes, corners[i][j]), periodX, 0);
}

void BuildHexShapes(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor) {
    const double w = view.Params.RelativeWidthOfWall;
    FillHexCellPoints(shapes, w);
    FillHexFootprints(shapes);
    PlaceFloorBand(shapes, w, view.Proj.WorldWidth, 0);
    cursor.DrawRow = 0;
    cursor.DrawPhase = PhaseFloorBands;
}

// ---- Phases 2 and 3: floor ----

void FillFloor(const MazeView& view, Canvas& canvas, const WorldPoint (&piece)[4]) {
    FillQuad(view, canvas, At(piece[0], 0), At(piece[1], 0), At(piece[2], 0), At(piece[3], 0), ShadeFloor);
}

// The same piece reflected to the near edge: y becomes WorldDepth - y, corners in the same order.
void FillMirroredFloor(const MazeView& view, Canvas& canvas, const WorldPoint (&piece)[4]) {
    const double depth = view.Proj.WorldDepth;
    auto mirrored = [depth](WorldPoint p) { return ModelPoint{p.x, depth - p.y, 0}; };
    FillQuad(view, canvas, mirrored(piece[0]), mirrored(piece[1]), mirrored(piece[2]), mirrored(piece[3]), ShadeFloor);
}

void DrawFloorBand(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    if (cursor.DrawRow >= view.Built.MaxY()) {
        PlaceBoundaryFloor(shapes, 0);
        cursor.DrawColumn = 0;
        cursor.DrawPhase = PhaseBoundaryFloor;
        return;
    }
    const std::int32_t band = cursor.DrawRow / 4;
    PlaceFloorBand(shapes, view.Params.RelativeWidthOfWall, view.Proj.WorldWidth, band * Sqrt3);
    if (band > 0) {
        FillFloor(view, canvas, shapes.PlacedFootprints[PieceC]);
        FillFloor(view, canvas, shapes.PlacedFootprints[PieceD]);
    }
    FillFloor(view, canvas, shapes.PlacedFootprints[PieceA]);
    if (cursor.DrawRow < view.Built.MaxY() - 4) FillFloor(view, canvas, shapes.PlacedFootprints[PieceB]);
    cursor.DrawRow += 4;
}

// The upper half of the top room and the lower half of the bottom room of one even column.
void DrawBoundaryFloor(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    if (cursor.DrawColumn > view.Built.MaxX()) {
        cursor.DrawRowType = 0;
        cursor.DrawRowY = 0;
        cursor.DrawRow = 0;
        cursor.DrawPhase = PhaseWalls;
        return;
    }
    PlaceBoundaryFloor(shapes, 3.0 * (cursor.DrawColumn / 8));
    for (int i = 0; i < BoundaryPieces; ++i) {
        FillFloor(view, canvas, shapes.PlacedFootprints[i]);
        FillMirroredFloor(view, canvas, shapes.PlacedFootprints[i]);
    }
    cursor.DrawColumn += 8;
}

// ---- Phase 4: walls ----

void DrawPostAt(const MazeView& view, Canvas& canvas, const Spot& spot, double x0, bool endFaces) {
    const auto& corners = view.Shapes.HexCellPoints[spot.shape];
    const double y0 = view.Cursor.DrawRowY;
    DrawCornerPost(view, canvas, Moved(corners[0], x0, y0), Moved(corners[1], x0, y0), Moved(corners[2], x0, y0),
                   endFaces, spot.shade);
}

void DrawWallAt(const MazeView& view, SceneShapes& shapes, Canvas& canvas, const Spot& spot, double x0) {
    auto& placed = shapes.PlacedFootprints[spot.shape];
    for (int j = 0; j < 4; ++j) placed[j] = Moved(shapes.Footprints[spot.shape][j], x0, view.Cursor.DrawRowY);
    DrawWallBlock(view, canvas, placed, spot.shade);
}

// All end faces of the row's posts first, so that no end face covers a side face, top or wall front
// drawn in the same row.
void DrawGridRow(const MazeView& view, SceneShapes& shapes, Canvas& canvas) {
    const auto& plan = RowPlans[view.Cursor.DrawRowType];
    const std::int32_t y = view.Cursor.DrawRow;
    const std::int32_t maxX = view.Built.MaxX();
    for (std::int32_t x = 0; x <= maxX; ++x) {
        const Spot& spot = plan[x % 8];
        if (spot.kind == CornerPost) DrawPostAt(view, canvas, spot, 3.0 * (x / 8), true);
    }
    for (std::int32_t x = 0; x <= maxX; ++x) {
        const Spot& spot = plan[x % 8];
        if (spot.kind == CornerPost)
            DrawPostAt(view, canvas, spot, 3.0 * (x / 8), false);
        else if (spot.kind == Wall && view.Built.Maze(x, y) == CellClosed)
            DrawWallAt(view, shapes, canvas, spot, 3.0 * (x / 8));
    }
}

void DrawWallRow(const MazeView& view, SceneShapes& shapes, DrawingCursor& cursor, Canvas& canvas) {
    const PaletteBracket bracket(view.Shades, canvas);
    if (cursor.DrawRow > view.Built.MaxY()) {
        cursor.DrawPhase = PhaseDone;
        return;
    }
    DrawGridRow(view, shapes, canvas);
    if (++cursor.DrawRowType == 4) {
        cursor.DrawRowType = 0;
        cursor.DrawRowY += Sqrt3;
    }
    ++cursor.DrawRow;
}

}  // namespace

void DrawHexScene(MazeView& view, const GameHost& host) {
    switch (view.Cursor.DrawPhase) {
    case PhaseLayout:
        DrawLayoutStep(view, host);
        break;
    case PhaseShapes:
        BuildHexShapes(view, view.Shapes, view.Cursor);
        EndDrawingStep(view.Cursor, host.timers);
        break;
    case PhaseFloorBands:
        DrawFloorBand(view, view.Shapes, view.Cursor, host.picture.Picture());
        EndDrawingStep(view.Cursor, host.timers);
        break;
    case PhaseBoundaryFloor:
        DrawBoundaryFloor(view, view.Shapes, view.Cursor, host.picture.Picture());
        EndDrawingStep(view.Cursor, host.timers);
        break;
    case PhaseWalls:
        DrawWallRow(view, view.Shapes, view.Cursor, host.picture.Picture());
        EndWallStep(view, host);
        break;
    default:
        host.timers.LetEventsRun();
        break;
    }
}

void DrawCornerPost(const MazeView& view, Canvas& canvas, WorldPoint a, WorldPoint b, WorldPoint c, bool endFaces,
                    int sideShade) {
    const double h = view.Params.RelativeHeightOfWall;
    const double centre = view.Proj.WorldWidth / 2;
    if (endFaces) {
        // The end face lies on the edge parallel to y; only an eye on the far side of it sees it.
        if (b.x < centre && b.x > a.x)
            FillQuad(view, canvas, At(c, h), At(b, h), At(b, 0), At(c, 0), ShadeSeenFromRight);
        if (b.x > centre && b.x < c.x)
            FillQuad(view, canvas, At(b, h), At(a, h), At(a, 0), At(b, 0), ShadeSeenFromLeft);
        return;
    }
    FillQuad(view, canvas, At(a, h), At(c, h), At(c, 0), At(a, 0), sideShade);
    FillTriangle(view, canvas, At(a, h), At(b, h), At(c, h), ShadeTop);
}

void DrawWallBlock(const MazeView& view, Canvas& canvas, const WorldPoint (&corners)[4], int frontShade) {
    const double h = view.Params.RelativeHeightOfWall;
    FillQuad(view, canvas, At(corners[3], h), At(corners[2], h), At(corners[2], 0), At(corners[3], 0), frontShade);
    FillQuad(view, canvas, At(corners[0], h), At(corners[1], h), At(corners[2], h), At(corners[3], h), ShadeTop);
}

}  // namespace vexmere
