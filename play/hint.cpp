// The hint's way and what taking one costs.
#include "hint.h"

#include <algorithm>

#include "honest_play.h"
#include "maze_tree.h"
#include "track_drawing.h"

namespace vexmere {

bool CanHint(const MazeView& view) { return InPlay(view); }

// Either flag already keeps RecordCompletion from reporting a time, so a further hint costs
// nothing.
bool HintCostsBestTime(const MazePlay& play) { return !play.SolutionSeen && !play.HintTaken; }

HintWay HintWayOf(const MazeView& view) {
    const std::vector<GridCell> way = WayToExit(view.Built, {view.Play.UserX, view.Play.UserY});
    if (way.empty()) return {};
    // The way starts with the user's own room, which is skipped. A way of 4 rooms shows 3 and
    // leaves the maze (3 + 1 == 4); one of 9 shows 5 and does not. An empty way must return
    // earlier, as size() - 1 would wrap round.
    const std::size_t shown = std::min(way.size() - 1, HintRooms);
    return {{way.begin() + 1, way.begin() + 1 + static_cast<std::ptrdiff_t>(shown)}, shown + 1 == way.size()};
}

void ShowHint(MazeView& view, Canvas& layer) {
    view.Play.HintTaken = true;
    const HintWay way = HintWayOf(view);
    DrawWay(view, view.Pen, layer, way.Rooms, way.LeavesMaze);
}

}  // namespace vexmere
