// Keyboard walking: one room per key, the track marks of each move, leaving through the exit, and the segment
// each move draws.
#include "keyboard.h"

#include <array>
#include <optional>

#include "commands.h"
#include "drawing_cycle.h"
#include "honest_play.h"
#include "room_scene.h"
#include "shades.h"
#include "track_drawing.h"

namespace vexmere {

namespace {

// The walking keys, each with its numeric-keypad twin.
struct WalkingKey {
    std::int16_t key;
    std::int16_t keypadTwin;
};

constexpr std::array<WalkingKey, 8> WalkingKeys{{
    {VkHome, VkNumpad7},
    {VkEnd, VkNumpad1},
    {VkUp, VkNumpad8},
    {VkDown, VkNumpad2},
    {VkPageUp, VkNumpad9},
    {VkPageDown, VkNumpad3},
    {VkLeft, VkNumpad4},
    {VkRight, VkNumpad6},
}};

// The base direction each walking key takes in a room style, or OtherStyle for a key of the other style.
constexpr int OtherStyle = -1;
using KeyDirections = std::array<int, WalkingKeys.size()>;
constexpr KeyDirections HexKeyDirections{0, 1, 2, 3, 4, 5, OtherStyle, OtherStyle};
constexpr KeyDirections SquareKeyDirections{OtherStyle, OtherStyle, 3, 1, OtherStyle, OtherStyle, 0, 2};

const KeyDirections& KeyDirectionsOf(RoomStyle style) {
    return style == RoomStyle::Square ? SquareKeyDirections : HexKeyDirections;
}

bool KeyAccepted(const MazeView& view) {
    return view.DrawPhase == PhaseDone && !view.SolutionDisplayed && !view.UserHasSolved;
}

std::optional<std::size_t> FindWalkingKey(std::int16_t keyCode) {
    for (std::size_t i = 0; i < WalkingKeys.size(); ++i)
        if (WalkingKeys[i].key == keyCode || WalkingKeys[i].keypadTwin == keyCode) return i;
    return std::nullopt;
}

bool InsideGrid(const MazeView& view, GridCell cell) {
    return cell.x >= 0 && cell.x <= view.MaxX && cell.y >= 0 && cell.y <= view.MaxY;
}

// The passage must lie strictly inside across and below the far edge (which keeps the entrance shut) and be open,
// and the room beyond must lie in the grid, or the move leave through the exit. A user left beyond the exit (a
// layout that cleared the solved flag, then found the window too small) stays there.
bool MoveAllowed(const MazeView& view, GridCell passage, GridCell destination) {
    if (!InsideGrid(view, {view.UserX, view.UserY})) return false;
    if (passage.x <= 0 || passage.x >= view.MaxX || passage.y <= 0 || passage.y > view.MaxY) return false;
    if (view.Track(passage.x, passage.y) == TrackClosed) return false;
    return destination.y >= view.MaxY || InsideGrid(view, destination);
}

// Leaving through the exit: the maze is solved and the time of play reported. The user's room becomes the one
// beyond the exit; the world position is set afresh by the next Clear or new maze.
void CompleteMaze(MazeView& view, WindowHost& host, GridCell beyondExit) {
    view.UserHasSolved = true;
    host.SetGameTimer(false);
    host.SetStatusText(CompletionMessage(view.ElapsedSeconds));
    // A redraw of the solved maze states this time again, whatever the counter has done since.
    view.CompletionSeconds = view.ElapsedSeconds;
    view.ElapsedSeconds = 0;
    RecordCompletion(view, host);
    host.ShowMainWindow();
    view.UserX = beyondExit.x;
    view.UserY = beyondExit.y;
}

// Stepping back into the room before on the track backs out of the room left; any other step advances.
int MarkTrack(MazeView& view, GridCell destination) {
    if (view.Track(destination.x, destination.y) == TrackOnPath) {
        view.Track(view.UserX, view.UserY) = TrackBackedOut;
        return ShadeBackout;
    }
    view.Track(destination.x, destination.y) = TrackOnPath;
    return ShadeAdvance;
}

void WalkUser(MazeView& view, WindowHost& host, int direction) {
    const MazeRules& rules = MazeRulesOf(view.Style);
    const GridCell user{view.UserX, view.UserY};
    const GridCell passage{user.x + rules.StepX[direction], user.y + rules.StepY[direction]};
    const GridCell destination{passage.x + rules.StepX[direction], passage.y + rules.StepY[direction]};
    if (!MoveAllowed(view, passage, destination)) {
        SignalBadMove(view, host);
        return;
    }
    const WorldPoint from{view.UserWorldX, view.UserWorldY};
    if (destination.y >= view.MaxY) {
        CompleteMaze(view, host, destination);
        DrawWalkSegment(view, host.Picture(), ShadeAdvance, from, {from.x, view.WorldDepth});
        return;
    }
    const int shade = MarkTrack(view, destination);
    const WorldPoint to = SceneRulesOf(view.Style).NextCentre(view, from, user, destination);
    view.UserX = destination.x;
    view.UserY = destination.y;
    view.UserWorldX = to.x;
    view.UserWorldY = to.y;
    DrawWalkSegment(view, host.Picture(), shade, from, to);
}

// While paused, a walking key goes on with play and is used up, and Escape clears as in play; other keys pass.
void KeyWhilePaused(MazeView& view, WindowHost& host, std::int16_t& keyCode) {
    if (keyCode == VkEscape) {
        ClearTracks(view, host);
    } else if (FindWalkingKey(keyCode)) {
        keyCode = 0;
        ResumePlay(view, host);
    }
}

}  // namespace

void Form_KeyDown(MazeView& view, WindowHost& host, std::int16_t& keyCode) {
    if (view.Paused) return KeyWhilePaused(view, host, keyCode);
    if (!KeyAccepted(view)) return;
    // Escape clears and is left for the focused control, like any key outside the tables.
    if (keyCode == VkEscape) ClearTracks(view, host);
    const std::optional<std::size_t> key = FindWalkingKey(keyCode);
    if (!key) return;
    keyCode = 0;
    const int direction = KeyDirectionsOf(view.Style)[*key];
    if (direction == OtherStyle) {
        SignalBadMove(view, host);
        return;
    }
    WalkUser(view, host, direction);
}

void SignalBadMove(const MazeView& view, WindowHost& host) {
    if (view.SoundAvailable == 0) host.Beep();
}

}  // namespace vexmere
