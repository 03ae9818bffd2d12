// Keyboard walking: one room per key, the track marks and segment of each move, and leaving through the exit.
#include "keyboard.h"

#include "commands.h"
#include "drawing_cycle.h"
#include "hex_maze.h"
#include "shades.h"
#include "square_maze.h"

namespace vexmere {

namespace {

// What a key means in one room style: a base direction, or a key of the other style.
constexpr int OtherStyle = -1;

struct KeyMeaning {
    std::int16_t key;
    std::int16_t keypadTwin;
    int hexDirection;
    int squareDirection;
};

constexpr KeyMeaning KeyTable[] = {
    {VkHome, VkNumpad7, 0, OtherStyle},     {VkEnd, VkNumpad1, 1, OtherStyle},
    {VkUp, VkNumpad8, 2, 3},                {VkDown, VkNumpad2, 3, 1},
    {VkPageUp, VkNumpad9, 4, OtherStyle},   {VkPageDown, VkNumpad3, 5, OtherStyle},
    {VkLeft, VkNumpad4, OtherStyle, 0},     {VkRight, VkNumpad6, OtherStyle, 2},
};

struct GridStep {
    std::int32_t dx, dy;
};

struct GridCell {
    std::int32_t x, y;
};

bool KeyAccepted(const MazeView& view) {
    return view.DrawPhase == PhaseDone && !view.SolutionDisplayed && !view.UserHasSolved;
}

const KeyMeaning* FindKey(std::int16_t keyCode) {
    for (const KeyMeaning& meaning : KeyTable)
        if (meaning.key == keyCode || meaning.keypadTwin == keyCode) return &meaning;
    return nullptr;
}

GridStep StepOf(int direction, bool hexRooms) {
    if (hexRooms) return {HexDeltaX[0][direction], HexDeltaY[0][direction]};
    return {SquareDeltaX[0][direction], SquareDeltaY[0][direction]};
}

bool InsideGrid(const MazeView& view, GridCell cell) {
    return cell.x >= 0 && cell.x <= view.MaxX && cell.y >= 0 && cell.y <= view.MaxY;
}

// The passage must lie strictly inside across and below the far edge (which keeps the entrance shut) and be open.
// The user's room and the room beyond must lie in the grid too, or the exit take the user out: a grid left over
// from the other room style after a style switch must not be read or written beyond its edge.
bool MoveAllowed(const MazeView& view, GridCell passage, GridCell destination) {
    if (!InsideGrid(view, {view.UserX, view.UserY})) return false;
    if (passage.x <= 0 || passage.x >= view.MaxX || passage.y <= 0 || passage.y > view.MaxY) return false;
    if (view.Track(passage.x, passage.y) == TrackClosed) return false;
    return destination.y >= view.MaxY || InsideGrid(view, destination);
}

WorldPoint HexDestination(const MazeView& view, GridCell destination) {
    const double across = destination.x > view.UserX ? 1.5 : -1.5;
    switch (destination.y - view.UserY) {
    case -4: return {view.UserWorldX, view.UserWorldY - view.Sqrt3};
    case -2: return {view.UserWorldX + across, view.UserWorldY - view.Sqrt3 / 2};
    case 2: return {view.UserWorldX + across, view.UserWorldY + view.Sqrt3 / 2};
    default: return {view.UserWorldX, view.UserWorldY + view.Sqrt3};
    }
}

void DrawSegment(const MazeView& view, WindowHost& host, WorldPoint to) {
    Canvas& canvas = host.Picture();
    const PaletteBracket bracket(view, canvas);
    DrawTrackSegment(view, canvas, view.UserWorldX, view.UserWorldY, to.x, to.y);
}

void CompleteMaze(MazeView& view, WindowHost& host, GridCell beyondExit) {
    view.PenShade = ShadeAdvance;
    DrawSegment(view, host, {view.UserWorldX, view.WorldDepth});
    view.UserHasSolved = true;
    host.SetGameTimer(false);
    host.SetStatusText(CompletionMessage(view.ElapsedSeconds));
    // A redraw of the solved maze states this time again, whatever the counter has done since.
    view.CompletionSeconds = view.ElapsedSeconds;
    view.ElapsedSeconds = 0;
    host.ShowMainWindow();
    view.UserX = beyondExit.x;
    view.UserY = beyondExit.y;
}

void MoveUser(MazeView& view, WindowHost& host, GridStep step, bool hexRooms) {
    const GridCell passage{view.UserX + step.dx, view.UserY + step.dy};
    const GridCell destination{passage.x + step.dx, passage.y + step.dy};
    if (!MoveAllowed(view, passage, destination)) {
        SignalBadMove(view, host);
        return;
    }
    if (destination.y >= view.MaxY) {
        CompleteMaze(view, host, destination);
        return;
    }
    if (view.Track(destination.x, destination.y) == TrackOnPath) {
        view.PenShade = ShadeBackout;
        view.Track(view.UserX, view.UserY) = TrackBackedOut;
    } else {
        view.PenShade = ShadeAdvance;
        view.Track(destination.x, destination.y) = TrackOnPath;
    }
    const WorldPoint to = hexRooms ? HexDestination(view, destination)
                                   : WorldPoint{view.UserWorldX + step.dx, view.UserWorldY + step.dy};
    DrawSegment(view, host, to);
    view.UserX = destination.x;
    view.UserY = destination.y;
    view.UserWorldX = to.x;
    view.UserWorldY = to.y;
}

}  // namespace

void Form_KeyDown(MazeView& view, WindowHost& host, std::int16_t& keyCode) {
    if (!KeyAccepted(view)) return;
    // Escape clears and is left for the focused control, like any key outside the tables.
    if (keyCode == VkEscape) ClearTracks(view, host);
    const KeyMeaning* meaning = FindKey(keyCode);
    if (meaning == nullptr) return;
    keyCode = 0;
    const bool hexRooms = host.HexRoomsChecked();
    const int direction = hexRooms ? meaning->hexDirection : meaning->squareDirection;
    if (direction == OtherStyle) {
        SignalBadMove(view, host);
        return;
    }
    MoveUser(view, host, StepOf(direction, hexRooms), hexRooms);
}

void SignalBadMove(const MazeView& view, WindowHost& host) {
    if (view.SoundAvailable == 0) host.Beep();
}

}  // namespace vexmere
