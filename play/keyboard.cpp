// Keyboard walking: one room per key, the track marks of each move, leaving through the exit, and the segment
// each move draws.
#include "keyboard.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commands.h"
#include "honest_play.h"
#include "room_scene.h"
#include "shades.h"
#include "track_drawing.h"

namespace vexmere {

namespace {

// The base direction each walking key takes in each room style, or OtherStyle for a key of the other style.
constexpr int OtherStyle = -1;

struct WalkingKey {
    std::int16_t key;
    int hexDirection;
    int squareDirection;
};

constexpr std::array<WalkingKey, 22> WalkingKeys{{
    {VkHome, 0, OtherStyle},
    {VkNumpad7, 0, OtherStyle},
    {VkEnd, 1, OtherStyle},
    {VkNumpad1, 1, OtherStyle},
    {VkUp, 2, 3},
    {VkNumpad8, 2, 3},
    {VkDown, 3, 1},
    {VkNumpad2, 3, 1},
    {VkPageUp, 4, OtherStyle},
    {VkNumpad9, 4, OtherStyle},
    {VkPageDown, 5, OtherStyle},
    {VkNumpad3, 5, OtherStyle},
    {VkLeft, OtherStyle, 0},
    {VkNumpad4, OtherStyle, 0},
    {VkRight, OtherStyle, 2},
    {VkNumpad6, OtherStyle, 2},
    // The letters: a hexagon's six neighbours under Q W E and A S D, a square's four under W A S D.
    {VkQ, 0, OtherStyle},
    {VkA, 1, 0},
    {VkW, 2, 3},
    {VkS, 3, 1},
    {VkE, 4, OtherStyle},
    {VkD, 5, 2},
}};

int DirectionOf(const WalkingKey& key, RoomStyle style) {
    return style == RoomStyle::Square ? key.squareDirection : key.hexDirection;
}

bool KeyAccepted(const MazeView& view) {
    return view.Cursor.AcceptsKeys() && !view.Play.SolutionDisplayed() && !view.Play.UserHasSolved();
}

const WalkingKey* FindWalkingKey(std::int16_t keyCode) {
    const auto* key = std::find_if(WalkingKeys.begin(), WalkingKeys.end(),
                                   [keyCode](const WalkingKey& walking) { return walking.key == keyCode; });
    return key == WalkingKeys.end() ? nullptr : key;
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

// The base direction from the user's room to a room next to it.
std::optional<int> DirectionTo(const MazeView& view, GridCell room) {
    const MazeRules& rules = MazeRulesOf(view.Built.Style);
    for (std::size_t d = 0; d < rules.StepX.size(); ++d)
        if (view.Play.UserX + 2 * rules.StepX[d] == room.x && view.Play.UserY + 2 * rules.StepY[d] == room.y)
            return static_cast<int>(d);
    return std::nullopt;
}

// While paused, a walking key goes on with play and is used up, and Escape clears as in play; other keys pass.
void KeyWhilePaused(MazeView& view, const GameHost& host, std::int16_t& keyCode) {
    if (keyCode == VkEscape) {
        ClearTracks(view, host.timers, host.picture, host.listener);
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
    if (keyCode == VkEscape) ClearTracks(view, host.timers, host.picture, host.listener);
    const WalkingKey* key = FindWalkingKey(keyCode);
    if (!key) return;
    keyCode = 0;
    const int direction = DirectionOf(*key, view.Built.Style);
    if (direction == OtherStyle) {
        SignalBadMove(view.Shell, host.listener);
        return;
    }
    WalkUser(view, host, direction);
}

void WalkToRoom(MazeView& view, const GameHost& host, GridCell room) {
    if (view.Built.Empty()) return;
    const std::optional<int> direction = DirectionTo(view, room);
    if (!direction) return;
    if (view.Play.Paused()) return ResumePlay(view, host);
    if (KeyAccepted(view)) WalkUser(view, host, *direction);
}

UserSituation SituationOf(const MazeView& view) {
    const MazePlay& play = view.Play;
    UserSituation situation{play.State(), view.Cursor.AcceptsKeys(), {}, 0, 0};
    if (view.Built.Empty() || play.Track.Cells.empty()) return situation;
    const GridCell user{play.UserX, play.UserY};
    situation.Place = SceneRulesOf(view.Built.Style).PlaceOfRoom(user);
    const MazeRules& rules = MazeRulesOf(view.Built.Style);
    for (std::size_t d = 0; d < rules.StepX.size(); ++d) {
        const GridCell passage{user.x + rules.StepX[d], user.y + rules.StepY[d]};
        const GridCell destination{passage.x + rules.StepX[d], passage.y + rules.StepY[d]};
        if (MoveAllowed(play, passage, destination)) situation.OpenDirections |= 1u << d;
    }
    // Every room walked into keeps a mark of the track; the start room has one from the beginning.
    const auto marked = std::count_if(play.Track.Cells.begin(), play.Track.Cells.end(),
                                      [](std::uint8_t code) { return code == TrackOnPath || code == TrackBackedOut; });
    situation.RoomsWalked = static_cast<std::int32_t>(marked) - 1;
    return situation;
}

bool EscapeClears(const MazeView& view) { return view.Play.Paused() || KeyAccepted(view); }

void SignalBadMove(const ShellState& shell, GameListener& listener) {
    if (shell.SoundAvailable == 0) listener.MoveRefused();
}

}  // namespace vexmere
