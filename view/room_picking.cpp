/*
 * Turns a picture point into a grid cell by unprojecting it onto the wall-top plane and letting
 * the built maze's style pick the nearest room centre.
 */
#include "room_picking.h"

#include "projection.h"
#include "room_scene.h"

namespace vexmere {

std::optional<GridCell> RoomAtPixel(const MazeView& view, std::int32_t pictureHeight, double px, double py) {
    if (view.Built.Empty()) return std::nullopt;
    const std::optional<WorldPoint> point =
        UnprojectPoint(view.Proj, pictureHeight, px, py, view.Params.RelativeHeightOfWall);
    if (!point) return std::nullopt;
    return SceneRulesOf(view.Built.Style).NearestRoom(view.Params, *point);
}

}  // namespace vexmere
