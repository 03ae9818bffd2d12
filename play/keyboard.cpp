// Keyboard walking: one room per key, the track marks of each move, leaving through the exit, and the segment
// each move draws.
#include "keyboard.h"

#include <array>
#include <optional>

#include "commands.h"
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
    return view.Cursor.AcceptsKeys() && !view.Play.SolutionDisplayed() && !view.Play.UserHasSolved();
}

std::optional<std::size_t> FindWalkingKey(std::int16_t keyCode) {
    for (std::size_t i = 0; i < WalkingKeys.size(); ++i)
        if (WalkingKeys[i].key == keyCode || WalkingKeys[i].keypadTwin == keyCode) return i;
    return std::nullopt;
}

bool InsideGrid(const TrackGrid& track, GridCell cell) {
    return cell.x >= 0 && cell.x <= track.MaxX && cell.y >= 0 && cell.y <= track.MaxY;
}

// The passage must lie strictly inside across and below the far edge (which keeps the entrance shut) and be open,
// and the room beyond must lie in the grid, or the move leave through the exit. A user left beyond the exit (a
// layout that cleared the solved flag, then found the window too small) stays there.
bool MoveAllowed(const MazePlay& play, GridCell passage, GridCell destination) {
    const TrackGrid& track = play.Track;
    if (!InsideGrid(track, {play.UserX, play.UserY})) return false;
    if (passage.x <= 0 || passage.x >= track.MaxX || passage.y <= 0 || passage.y > track.MaxY) return false;
    if (track(passage.x, passage.y) == TrackClosed) return false;
    return destination.y >= track.MaxY || InsideGrid(track, destination);
}

// Leaving through the exit: the maze is solved and the honest time of play reported, the time the best times keep.
// The user's room becomes the one beyond the exit; the world position is set afresh by the next Clear or new maze.
void CompleteMaze(MazeView& view, const GameHost& host, GridCell beyondExit) {
    view.Play.Complete();
    host.timers.SetGameTimer(false);
    RecordCompletion(view, host.clocks, host.listener);
    host.listener.StatusChanged(CompletionText(view.Play, host.clocks.SteadySeconds()));
    view.Timer.ElapsedSeconds = 0;
    host.listener.MainWindowShown();
    view.Play.UserX = beyondExit.x;
    view.Play.UserY = beyondExit.y;
}

// Stepping back into the room before on the track backs out of the room left; any other step advances.
int MarkTrack(MazePlay& play, GridCell destination) {
    if (play.Track(destination.x, destination.y) == TrackOnPath) {
        play.Track(play.UserX, play.UserY) = TrackBackedOut;
        return ShadeBackout;
    }
    play.Track(destination.x, destination.y) = TrackOnPath;
    return ShadeAdvance;
}

void WalkUser(MazeView& view, const GameHost& host, int direction) {
    MazePlay& play = view.Play;
    const MazeRules& rules = MazeRulesOf(view.Built.Style);
    const GridCell user{play.UserX, play.UserY};
    const GridCell passage{user.x + rules.StepX[direction], user.y + rules.StepY[direction]};
    const GridCell destination{passage.x + rules.StepX[direction], passage.y + rules.StepY[direction]};
    if (!MoveAllowed(play, passage, destination)) {
        SignalBadMove(view.Shell, host.listener);
        return;
    }
    const WorldPoint from{play.UserWorldX, play.UserWorldY};
    if (destination.y >= play.Track.MaxY) {
        CompleteMaze(view, host, destination);
        DrawWalkSegment(view, view.Pen, host.picture.Picture(), ShadeAdvance, from, {from.x, view.Proj.WorldDepth});
        return;
    }
    const int shade = MarkTrack(play, destination);
    const WorldPoint to = SceneRulesOf(view.Built.Style).NextCentre(from, user, destination);
    play.UserX = destination.x;
    play.UserY = destination.y;
    play.UserWorldX = to.x;
    play.UserWorldY = to.y;
    DrawWalkSegment(view, view.Pen, host.picture.Picture(), shade, from, to);
}

// While paused, a walking key goes on with play and is used up, and Escape clears as in play; other keys pass.
void KeyWhilePaused(MazeView& view, const GameHost& host, std::int16_t& keyCode) {
    if (keyCode == VkEscape) {
        ClearTracks(view, host.timers, host.picture);
    } else if (FindWalkingKey(keyCode)) {
        keyCode = 0;
        ResumePlay(view, host);
    }
}

}  // namespace

void Form_KeyDown(MazeView& view, const GameHost& host, std::int16_t& keyCode) {
    if (view.Play.Paused()) return KeyWhilePaused(view, host, keyCode);
    if (!KeyAccepted(view)) return;
    // Escape clears and is left for the focused control, like any key outside the tables.
    if (keyCode == VkEscape) ClearTracks(view, host.timers, host.picture);
    const std::optional<std::size_t> key = FindWalkingKey(keyCode);
    if (!key) return;
    keyCode = 0;
    const int direction = KeyDirectionsOf(view.Built.Style)[*key];
    if (direction == OtherStyle) {
        SignalBadMove(view.Shell, host.listener);
        return;
    }
    WalkUser(view, host, direction);
}

bool EscapeClears(const MazeView& view) { return view.Play.Paused() || KeyAccepted(view); }

void SignalBadMove(const ShellState& shell, GameListener& listener) {
    if (shell.SoundAvailable == 0) listener.MoveRefused();
}

}  // namespace vexmere
