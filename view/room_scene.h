// What the view does differently for each room style: one table per style, chosen by the style of the maze held.
#pragma once

#include <cstdint>

#include "game_text.h"
#include "maze_layout.h"
#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

struct SceneRules {
    // One drawing step, the one DrawPhase names; re-arms the drawing timer while steps remain.
    void (*DrawStep)(MazeView& view, const GameHost& host);
    // The room counts the layout asks for, before they are held at the grid's maxima.
    RoomCounts (*RoomCountsFor)(TwipsSize picture, double minWallLengthInInches, double relativeWidthOfWall);
    // The status line while the user walks.
    TextId Instructions;

    // Rooms lie on every other grid row from FirstRoomRow; within a row from FirstRoomColumn(y), RoomColumnStep apart.
    std::int32_t FirstRoomRow;
    std::int32_t (*FirstRoomColumn)(std::int32_t y);
    std::int32_t RoomColumnStep;

    // World points of the track and the solution, at the floor plan.
    WorldPoint (*RoomCentre)(const MazeParameters& params, GridCell room);
    // The far edge of the floor above the start room, whose centre is given.
    WorldPoint (*EntranceEnd)(const MazeParameters& params, WorldPoint startCentre);
    // Where the track's last segment ends below the exit room, whose centre is given.
    WorldPoint (*TrackExitEnd)(const Projection& projection, WorldPoint exitCentre);
    // The middle of the wall half a step (dx, dy) from a room centre.
    WorldPoint (*WallMiddle)(WorldPoint centre, std::int32_t dx, std::int32_t dy);
    // The centre of room `to`, next to room `from` whose centre is given: one step on from where the walk stands.
    WorldPoint (*NextCentre)(WorldPoint centre, GridCell from, GridCell to);
    // The room of the style's lattice whose centre lies nearest to a point of the floor plan, in the maze or
    // beyond its edges (where the grid cell lies outside the grid).
    GridCell (*NearestRoom)(const MazeParameters& params, WorldPoint point);
    // A room's column and row of rooms, each counted from 1.
    GridCell (*PlaceOfRoom)(GridCell room);
    // How far the room centres move, across and down, per unit of added wall width.
    double CentreShiftPerWallWidth;

    // The model's size in world units for a maze of these counts, and the pixels per world unit across in the form
    // the style computes it.
    double (*WorldWidthOf)(double relativeWidthOfWall, std::int32_t numColumns);
    double (*WorldDepthOf)(double relativeWidthOfWall, std::int32_t numRows);
    double (*ScaleAcross)(double pixels, double worldWidth, double wallHeight);
};

const SceneRules& SceneRulesOf(RoomStyle style);

}  // namespace vexmere
