// Keeping the maze on screen and bringing back one kept.
#include "kept_mazes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "maze_tree.h"
#include "play_progress.h"

namespace vexmere {

namespace {

// A play not yet begun: the track holds just the start room, which FitsItsCode demands as its
// first, and HasSteps finds no step in it.
PlayProgress NewProgressOf(RoomStyle style) { return {{MazeRulesOf(style).StartRoom}, {}, 0, false, false}; }

// Whether one base step joins the two rooms, a wall apart.
bool Neighbours(const MazeRules& rules, GridCell from, GridCell to) {
    // Rooms lie two grid steps apart with the passage cell between them, so a step of (1, 0) would
    // join (1, 1) to (3, 1). Whether that passage is open is not looked at.
    for (std::size_t k = 0; k < rules.StepX.size(); ++k)
        if (to.x == from.x + 2 * rules.StepX[k] && to.y == from.y + 2 * rules.StepY[k]) return true;
    return false;
}

}  // namespace

std::optional<KeptMaze> MazeOnScreen(const MazeView& view, ClockHost& clocks) {
    // With a new maze pending, Built is still the one being replaced, so the answer comes from
    // Next.
    if (view.Next.Resize) {
        if (!view.Next.CodeToBuild) return std::nullopt;
        const MazeCode& code = *view.Next.CodeToBuild;
        return KeptMaze{code, view.Next.PlayToResume.value_or(NewProgressOf(code.Style))};
    }
    if (view.Built.Empty()) return std::nullopt;
    if (view.Play.UserHasSolved()) return KeptMaze{view.Built.Code(), NewProgressOf(view.Built.Style)};
    return KeptMaze{view.Built.Code(), ProgressOf(view.Play, view.Built, clocks.SteadySeconds())};
}

// A user who walked back to the start has a track of one room again, but the rooms backed out of
// still count as steps.
bool HasSteps(const KeptMaze& maze) { return maze.Progress.OnTrack.size() > 1 || !maze.Progress.BackedOut.empty(); }

bool FitsItsCode(const KeptMaze& maze) {
    const PlayProgress& progress = maze.Progress;
    const MazeRules& rules = MazeRulesOf(maze.Code.Style);
    if (progress.OnTrack.empty() || progress.OnTrack.front() != rules.StartRoom) return false;
    // NaN compares false with both bounds, so without isfinite it would pass.
    if (!std::isfinite(progress.Seconds) || progress.Seconds < 0 || progress.Seconds > LongestKeptSeconds) return false;
    const MazeSize size = rules.SizeOf(maze.Code.Columns, maze.Code.Rows);
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    // Testing a room also records it. Both passes below share the one set, so a room listed twice,
    // or both on the track and backed out of, fails the second time.
    const auto fresh = [&](GridCell room) {
        return IsRoomCell(maze.Code.Style, size.MaxX, size.MaxY, room) && seen.insert({room.x, room.y}).second;
    };
    for (std::size_t i = 0; i < progress.OnTrack.size(); ++i)
        if (!fresh(progress.OnTrack[i]) || (i > 0 && !Neighbours(rules, progress.OnTrack[i - 1], progress.OnTrack[i])))
            return false;
    // Backed-out rooms need no order or neighbours, and having none is fine. all_of copies the
    // lambda, but the copy still refers to the same set.
    return std::all_of(progress.BackedOut.begin(), progress.BackedOut.end(), fresh);
}

CodeCheck CheckKeptMaze(const KeptMaze& maze, const MazeParameters& params, TwipsSize picture) {
    return CheckMazeCode(FormatMazeCode(maze.Code), params, picture);
}

CodeCheck BringBackMaze(MazeView& view, const GameHost& host, const KeptMaze& maze) {
    const CodeCheck check = CheckKeptMaze(maze, view.Params, host.picture.PictureTwips());
    if (!check.Code) return check;
    OpenMazeCode(view, host, *check.Code);
    // Has to follow OpenMazeCode, whose request for a new maze drops any play waiting to be
    // resumed.
    view.Next.PlayToResume = maze.Progress;
    return check;
}

}  // namespace vexmere
