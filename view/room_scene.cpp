// The view's table of each room style: the scene step, the layout, and the world points of tracks and solutions.
#include "room_scene.h"

#include "hex_scene.h"
#include "square_scene.h"

namespace vexmere {

namespace {

// ---- Hexagonal rooms: flat-topped hexagons of side 1, columns 3/2 apart, rooms sqrt3 apart in a column

// Rows of rooms alternate between the even columns (x = 3 mod 8) and the odd ones (x = 7 mod 8).
std::int32_t HexFirstRoomColumn(std::int32_t y) { return y % 4 == 2 ? 3 : 7; }

WorldPoint HexRoomCentre(const MazeView& view, GridCell room) {
    return {1.0 + 3.0 * (room.x - 3) / 8.0, view.Sqrt3 * room.y / 4.0};
}

WorldPoint HexEntranceEnd(const MazeView&, WorldPoint startCentre) { return {startCentre.x, 0.0}; }

WorldPoint HexTrackExitEnd(const MazeView& view, WorldPoint exitCentre) {
    return {exitCentre.x, exitCentre.y + view.Sqrt3 / 2};
}

WorldPoint HexWallMiddle(const MazeView& view, WorldPoint centre, std::int32_t dx, std::int32_t dy) {
    const double across = dx == 0 ? 0.0 : dx > 0 ? 0.75 : -0.75;
    return {centre.x + across, centre.y + dy * view.Sqrt3 / 4.0};
}

// A step straight up or down moves sqrt3; a diagonal one 3/2 across and sqrt3/2 up or down.
WorldPoint HexNextCentre(const MazeView& view, WorldPoint centre, GridCell from, GridCell to) {
    const double across = to.x > from.x ? 1.5 : to.x < from.x ? -1.5 : 0.0;
    return {centre.x + across, centre.y + (to.y - from.y) * view.Sqrt3 / 4};
}

double HexWorldWidth(const MazeView& view) {
    return view.RelativeWidthOfWall / view.Sqrt3 + (view.NumColumns - 1) * 3.0 / 2 + 2;
}

double HexWorldDepth(const MazeView& view) { return view.Sqrt3 * view.NumRows + view.RelativeWidthOfWall; }

double HexScaleAcross(double pixels, double width, double h) { return pixels / (width * (width / (width - h))); }

// ---- Square rooms: unit cells of a room, its left and top walls and their post

std::int32_t SquareFirstRoomColumn(std::int32_t) { return 1; }

double SquareRoomCoordinate(const MazeView& view, std::int32_t index) {
    return (view.RelativeWidthOfWall + 1) / 2 + (index - 1) / 2;
}

WorldPoint SquareRoomCentre(const MazeView& view, GridCell room) {
    return {SquareRoomCoordinate(view, room.x), SquareRoomCoordinate(view, room.y)};
}

WorldPoint SquareEntranceEnd(const MazeView& view, WorldPoint startCentre) {
    return {startCentre.x, view.RelativeWidthOfWall / 2};
}

WorldPoint SquareTrackExitEnd(const MazeView& view, WorldPoint exitCentre) { return {exitCentre.x, view.WorldDepth}; }

WorldPoint SquareWallMiddle(const MazeView&, WorldPoint centre, std::int32_t dx, std::int32_t dy) {
    return {centre.x + dx / 2.0, centre.y + dy / 2.0};
}

// One world unit per room.
WorldPoint SquareNextCentre(const MazeView&, WorldPoint centre, GridCell from, GridCell to) {
    return {centre.x + (to.x - from.x) / 2, centre.y + (to.y - from.y) / 2};
}

double SquareWorldWidth(const MazeView& view) { return view.RelativeWidthOfWall + view.NumColumns; }

double SquareWorldDepth(const MazeView& view) { return view.RelativeWidthOfWall + view.NumRows; }

double SquareScaleAcross(double pixels, double width, double h) { return pixels / (width * width / (width - h)); }

const SceneRules HexScene{
    DrawHexScene,
    HexRoomCountsFor,
    "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.",
    2,
    HexFirstRoomColumn,
    8,
    HexRoomCentre,
    HexEntranceEnd,
    HexTrackExitEnd,
    HexWallMiddle,
    HexNextCentre,
    0.0,
    HexWorldWidth,
    HexWorldDepth,
    HexScaleAcross,
};

// A thicker wall moves every room centre by half the added width.
const SceneRules SquareScene{
    DrawSquareScene,
    SquareRoomCountsFor,
    "Use the arrow keys to solve the maze.",
    1,
    SquareFirstRoomColumn,
    2,
    SquareRoomCentre,
    SquareEntranceEnd,
    SquareTrackExitEnd,
    SquareWallMiddle,
    SquareNextCentre,
    0.5,
    SquareWorldWidth,
    SquareWorldDepth,
    SquareScaleAcross,
};

}  // namespace

const SceneRules& SceneRulesOf(RoomStyle style) { return style == RoomStyle::Square ? SquareScene : HexScene; }

}  // namespace vexmere
