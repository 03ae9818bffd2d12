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
WorldPoint CellPoint(const MazeView& view, int n) { return view.HexCellPoints[n % 4][n / 4]; }

// ---- Phase 1: shapes ----

void FillHexCellPoints(MazeView& view) {
    const double w = view.RelativeWidthOfWall;
    const double s = view.Sqrt3;
    const double a = w / s;
    const double b = s * w / 2;
    const WorldPoint points[12] = {
        {0, s / 2 + w},     {0.5 - a / 2, w / 2}, {1.5, w},         {2 - a / 2, s / 2 + w / 2},
        {0, s / 2},         {0.5 + a, 0},         {1.5, 0},         {2 + a, s / 2},
        {b, s / 2 + w / 2}, {0.5 + a, w},         {1.5 + b, w / 2}, {2 + a, s / 2 + w},
    };
    for (int n = 0; n < 12; ++n) view.HexCellPoints[n % 4][n / 4] = points[n];
}

void FillHexFootprints(MazeView& view) {
    const double s = view.Sqrt3;
    auto p = [&view](int n) { return CellPoint(view, n); };
    const WorldPoint walls[6][4] = {
        {p(8), Moved(p(7), -1.5, s / 2), Moved(p(3), -1.5, s / 2), p(0)},
        {p(4), p(1), p(9), p(8)},
        {p(5), p(6), p(2), p(9)},
        {p(10), p(7), p(3), p(2)},
        {p(7), Moved(p(6), 1.5, s / 2), Moved(p(2), 1.5, s / 2), p(11)},
        {Moved(p(6), 0, s), p(3), p(11), Moved(p(10), 0, s)},
    };
    std::copy(&walls[0][0], &walls[0][0] + 24, &view.Footprints[0][0]);
}

// The floor pieces A to D of the band whose origin is bandY.
void PlaceFloorBand(MazeView& view, double bandY) {
    const double w = view.RelativeWidthOfWall;
    const double s = view.Sqrt3;
    const double inset = 0.5 + w / s;
    const double width = view.WorldWidth;
    const double side = bandY + s / 2;
    const WorldPoint pieces[4][4] = {
        {{0, side}, {width, side}, {width, side + w}, {0, side + w}},
        {{0, side + w}, {width, side + w}, {width - inset, bandY + s}, {inset, bandY + s}},
        {{inset, bandY}, {width - inset, bandY}, {width - inset, bandY + w}, {inset, bandY + w}},
        {{0, side}, {width, side}, {width - inset, bandY + w}, {inset, bandY + w}},
    };
    std::copy(&pieces[0][0], &pieces[0][0] + 16, &view.PlacedFootprints[0][0]);
}

// The floor pieces F1 to F3 at the top of the even column of the period whose origin is periodX.
void PlaceBoundaryFloor(MazeView& view, double periodX) {
    constexpr int corners[BoundaryPieces][4] = {{1, 5, 6, 10}, {4, 1, 10, 7}, {0, 4, 7, 11}};
    for (int i = 0; i < BoundaryPieces; ++i)
        for (int j = 0; j < 4; ++j) view.PlacedFootprints[i][j] = Moved(CellPoint(view, corners[i][j]), periodX, 0);
}

void BuildHexShapes(MazeView& view) {
    FillHexCellPoints(view);
    FillHexFootprints(view);
    PlaceFloorBand(view, 0);
    view.DrawRow = 0;
    view.DrawPhase = PhaseFloorBands;
}

// ---- Phases 2 and 3: floor ----

void FillFloor(const MazeView& view, Canvas& canvas, const WorldPoint (&piece)[4]) {
    FillQuad(view, canvas, At(piece[0], 0), At(piece[1], 0), At(piece[2], 0), At(piece[3], 0), ShadeFloor);
}

// The same piece reflected to the near edge: y becomes WorldDepth - y, corners in the same order.
void FillMirroredFloor(const MazeView& view, Canvas& canvas, const WorldPoint (&piece)[4]) {
    const double depth = view.WorldDepth;
    auto mirrored = [depth](WorldPoint p) { return ModelPoint{p.x, depth - p.y, 0}; };
    FillQuad(view, canvas, mirrored(piece[0]), mirrored(piece[1]), mirrored(piece[2]), mirrored(piece[3]), ShadeFloor);
}

void DrawFloorBand(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    if (view.DrawRow >= view.MaxY) {
        PlaceBoundaryFloor(view, 0);
        view.DrawColumn = 0;
        view.DrawPhase = PhaseBoundaryFloor;
        return;
    }
    const std::int32_t band = view.DrawRow / 4;
    PlaceFloorBand(view, band * view.Sqrt3);
    if (band > 0) {
        FillFloor(view, canvas, view.PlacedFootprints[PieceC]);
        FillFloor(view, canvas, view.PlacedFootprints[PieceD]);
    }
    FillFloor(view, canvas, view.PlacedFootprints[PieceA]);
    if (view.DrawRow < view.MaxY - 4) FillFloor(view, canvas, view.PlacedFootprints[PieceB]);
    view.DrawRow += 4;
}

// The upper half of the top room and the lower half of the bottom room of one even column.
void DrawBoundaryFloor(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    if (view.DrawColumn > view.MaxX) {
        view.DrawRowType = 0;
        view.DrawRowY = 0;
        view.DrawRow = 0;
        view.DrawPhase = PhaseWalls;
        return;
    }
    PlaceBoundaryFloor(view, 3.0 * (view.DrawColumn / 8));
    for (int i = 0; i < BoundaryPieces; ++i) {
        FillFloor(view, canvas, view.PlacedFootprints[i]);
        FillMirroredFloor(view, canvas, view.PlacedFootprints[i]);
    }
    view.DrawColumn += 8;
}

// ---- Phase 4: walls ----

void DrawPostAt(const MazeView& view, Canvas& canvas, const Spot& spot, double x0, bool endFaces) {
    const auto& corners = view.HexCellPoints[spot.shape];
    const double y0 = view.DrawRowY;
    DrawCornerPost(view, canvas, Moved(corners[0], x0, y0), Moved(corners[1], x0, y0), Moved(corners[2], x0, y0),
                   endFaces, spot.shade);
}

void DrawWallAt(MazeView& view, Canvas& canvas, const Spot& spot, double x0) {
    auto& placed = view.PlacedFootprints[spot.shape];
    for (int j = 0; j < 4; ++j) placed[j] = Moved(view.Footprints[spot.shape][j], x0, view.DrawRowY);
    DrawWallBlock(view, canvas, placed, spot.shade);
}

// All end faces of the row's posts first, so that no end face covers a side face, top or wall front
// drawn in the same row.
void DrawGridRow(MazeView& view, Canvas& canvas) {
    const auto& plan = RowPlans[view.DrawRowType];
    const std::int32_t y = view.DrawRow;
    for (std::int32_t x = 0; x <= view.MaxX; ++x) {
        const Spot& spot = plan[x % 8];
        if (spot.kind == CornerPost) DrawPostAt(view, canvas, spot, 3.0 * (x / 8), true);
    }
    for (std::int32_t x = 0; x <= view.MaxX; ++x) {
        const Spot& spot = plan[x % 8];
        if (spot.kind == CornerPost)
            DrawPostAt(view, canvas, spot, 3.0 * (x / 8), false);
        else if (spot.kind == Wall && view.Maze(x, y) == CellClosed)
            DrawWallAt(view, canvas, spot, 3.0 * (x / 8));
    }
}

void DrawWallRow(MazeView& view, Canvas& canvas) {
    const PaletteBracket bracket(view, canvas);
    if (view.DrawRow > view.MaxY) {
        view.DrawPhase = PhaseDone;
        return;
    }
    DrawGridRow(view, canvas);
    if (++view.DrawRowType == 4) {
        view.DrawRowType = 0;
        view.DrawRowY += view.Sqrt3;
    }
    ++view.DrawRow;
}

}  // namespace

void DrawHexScene(MazeView& view, WindowHost& host) {
    switch (view.DrawPhase) {
    case PhaseLayout:
        DrawLayoutStep(view, host);
        break;
    case PhaseShapes:
        BuildHexShapes(view);
        EndDrawingStep(view, host);
        break;
    case PhaseFloorBands:
        DrawFloorBand(view, host.Picture());
        EndDrawingStep(view, host);
        break;
    case PhaseBoundaryFloor:
        DrawBoundaryFloor(view, host.Picture());
        EndDrawingStep(view, host);
        break;
    case PhaseWalls:
        DrawWallRow(view, host.Picture());
        EndWallStep(view, host);
        break;
    default:
        host.LetEventsRun();
        break;
    }
}

void DrawCornerPost(const MazeView& view, Canvas& canvas, WorldPoint a, WorldPoint b, WorldPoint c, bool endFaces,
                    int sideShade) {
    const double h = view.RelativeHeightOfWall;
    const double centre = view.WorldWidth / 2;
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
    const double h = view.RelativeHeightOfWall;
    FillQuad(view, canvas, At(corners[3], h), At(corners[2], h), At(corners[2], 0), At(corners[3], 0), frontShade);
    FillQuad(view, canvas, At(corners[0], h), At(corners[1], h), At(corners[2], h), At(corners[3], h), ShadeTop);
}

}  // namespace vexmere
