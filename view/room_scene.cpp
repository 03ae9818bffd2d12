// The view's table of each room style: the scene step, the layout, and the world points of tracks and solutions.
#include "room_scene.h"

#include <cmath>
#include <limits>

#include "hex_scene.h"
#include "square_scene.h"

namespace vexmere {

namespace {

// ---- Hexagonal rooms: flat-topped hexagons of side 1, columns 3/2 apart, rooms sqrt3 apart in a column

// Rows of rooms alternate between the even columns (x = 3 mod 8) and the odd ones (x = 7 mod 8).
std::int32_t HexFirstRoomColumn(std::int32_t y) { return y % 4 == 2 ? 3 : 7; }

WorldPoint HexRoomCentre(const MazeParameters&, GridCell room) {
    return {1.0 + 3.0 * (room.x - 3) / 8.0, Sqrt3 * room.y / 4.0};
}

WorldPoint HexEntranceEnd(const MazeParameters&, WorldPoint startCentre) { return {startCentre.x, 0.0}; }

WorldPoint HexTrackExitEnd(const Projection&, WorldPoint exitCentre) {
    return {exitCentre.x, exitCentre.y + Sqrt3 / 2};
}

WorldPoint HexWallMiddle(WorldPoint centre, std::int32_t dx, std::int32_t dy) {
    const double across = dx == 0 ? 0.0 : dx > 0 ? 0.75 : -0.75;
    return {centre.x + across, centre.y + dy * Sqrt3 / 4.0};
}

// A step straight up or down moves sqrt3; a diagonal one 3/2 across and sqrt3/2 up or down.
WorldPoint HexNextCentre(WorldPoint centre, GridCell from, GridCell to) {
    const double across = to.x > from.x ? 1.5 : to.x < from.x ? -1.5 : 0.0;
    return {centre.x + across, centre.y + (to.y - from.y) * Sqrt3 / 4};
}

// Room centres form a regular lattice (neighbours sqrt3 apart), so the nearest centre is the hexagon the point
// lies in: the nearest of each of the three columns about the point.
GridCell HexNearestRoom(const MazeParameters&, WorldPoint point) {
    const auto nearestColumn = static_cast<std::int32_t>(std::lround((point.x - 1) / 1.5));
    GridCell nearest{};
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::int32_t column = nearestColumn - 1; column <= nearestColumn + 1; ++column) {
        // Even columns hold their rooms half a room lower than odd ones.
        const bool even = column % 2 == 0;
        const double shift = even ? 0.5 : 0.0;
        const auto row = static_cast<std::int32_t>(std::lround(point.y / Sqrt3 - shift));
        const double distance = std::hypot(point.x - (1 + 1.5 * column), point.y - Sqrt3 * (row + shift));
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = {3 + 4 * column, 4 * row + (even ? 2 : 0)};
    }
    return nearest;
}

GridCell HexPlaceOfRoom(GridCell room) { return {(room.x + 1) / 4, (room.y + 2) / 4}; }

double HexWorldWidth(double w, std::int32_t numColumns) { return w / Sqrt3 + (numColumns - 1) * 3.0 / 2 + 2; }

double HexWorldDepth(double w, std::int32_t numRows) { return Sqrt3 * numRows + w; }

double HexScaleAcross(double pixels, double width, double h) { return pixels / (width * (width / (width - h))); }

// ---- Square rooms: unit cells of a room, its left and top walls and their post

std::int32_t SquareFirstRoomColumn(std::int32_t) { return 1; }

double SquareRoomCoordinate(const MazeParameters& params, std::int32_t index) {
    return (params.RelativeWidthOfWall + 1) / 2 + (index - 1) / 2;
}

WorldPoint SquareRoomCentre(const MazeParameters& params, GridCell room) {
    return {SquareRoomCoordinate(params, room.x), SquareRoomCoordinate(params, room.y)};
}

WorldPoint SquareEntranceEnd(const MazeParameters& params, WorldPoint startCentre) {
    return {startCentre.x, params.RelativeWidthOfWall / 2};
}

WorldPoint SquareTrackExitEnd(const Projection& projection, WorldPoint exitCentre) {
    return {exitCentre.x, projection.WorldDepth};
}

WorldPoint SquareWallMiddle(WorldPoint centre, std::int32_t dx, std::int32_t dy) {
    return {centre.x + dx / 2.0, centre.y + dy / 2.0};
}

// One world unit per room.
WorldPoint SquareNextCentre(WorldPoint centre, GridCell from, GridCell to) {
    return {centre.x + (to.x - from.x) / 2, centre.y + (to.y - from.y) / 2};
}

// Centres one world unit apart, the first (1 + w) / 2 from the edges.
GridCell SquareNearestRoom(const MazeParameters& params, WorldPoint point) {
    const double w = params.RelativeWidthOfWall;
    return {2 * static_cast<std::int32_t>(std::floor(point.x - w / 2)) + 1,
            2 * static_cast<std::int32_t>(std::floor(point.y - w / 2)) + 1};
}

GridCell SquarePlaceOfRoom(GridCell room) { return {(room.x + 1) / 2, (room.y + 1) / 2}; }

double SquareWorldWidth(double w, std::int32_t numColumns) { return w + numColumns; }

double SquareWorldDepth(double w, std::int32_t numRows) { return w + numRows; }

double SquareScaleAcross(double pixels, double width, double h) { return pixels / (width * width / (width - h)); }

const SceneRules HexScene{
    DrawHexScene,
    HexRoomCountsFor,
    TextId::HexInstructions,
    2,
    HexFirstRoomColumn,
    8,
    HexRoomCentre,
    HexEntranceEnd,
    HexTrackExitEnd,
    HexWallMiddle,
    HexNextCentre,
    HexNearestRoom,
    HexPlaceOfRoom,
    0.0,
    HexWorldWidth,
    HexWorldDepth,
    HexScaleAcross,
};

// A thicker wall moves every room centre by half the added width.
const SceneRules SquareScene{
    DrawSquareScene,
    SquareRoomCountsFor,
    TextId::SquareInstructions,
    1,
    SquareFirstRoomColumn,
    2,
    SquareRoomCentre,
    SquareEntranceEnd,
    SquareTrackExitEnd,
    SquareWallMiddle,
    SquareNextCentre,
    SquareNearestRoom,
    SquarePlaceOfRoom,
    0.5,
    SquareWorldWidth,
    SquareWorldDepth,
    SquareScaleAcross,
};

}  // namespace

const SceneRules& SceneRulesOf(RoomStyle style) { return style == RoomStyle::Square ? SquareScene : HexScene; }

}  // namespace vexmere
