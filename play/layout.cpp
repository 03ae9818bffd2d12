// The game's side of the window's layout step, the tilt bar and the style switches.
#include "layout.h"

#include "commands.h"

namespace vexmere {

namespace {

// The picture is blank and no cycle runs until a layout that fits.
void EndDrawingAsBlank(MazeView& view, PictureHost& picture) {
    picture.ClearPicture();
    view.Cursor.StopAsBlank();
}

void StartOver(MazeView& view, const GameHost& host) {
    view.Cursor.StartOver();
    if (!view.Shell.WasMinimized) AskForNewMaze(view, host.clocks, host.listener);
    view.Shell.WasMinimized = false;
    host.picture.RequestRepaint();
}

void SetTilt(MazeView& view, GameListener& listener, int value) {
    view.Params.TiltValue = static_cast<std::int16_t>(value);
    listener.TiltChanged(view.Params.TiltDegrees());
}

}  // namespace

void LayOutGame(MazeView& view, const GameHost& host, WindowFit fit) {
    if (!view.Cursor.Closing()) {
        switch (fit) {
        case WindowFit::Minimised:
            view.Shell.WasMinimized = true;
            EndDrawingAsBlank(view, host.picture);
            break;
        case WindowFit::TooSmall:
            view.Shell.WasMinimized = false;
            EndDrawingAsBlank(view, host.picture);
            host.listener.StatusChanged({TextId::TooSmall});
            break;
        case WindowFit::Usable:
            StartOver(view, host);
            break;
        }
    }
    // A pause keeps the maze hidden through a minimise and a restore, and both clocks stopped.
    if (!view.Play.Paused()) host.timers.SetGameTimer(true);
}

void ChangeTilt(MazeView& view, const GameHost& host, int value) {
    // A closing window no longer draws.
    if (view.Cursor.Closing()) return;
    view.Cursor.StartOver();
    SetTilt(view, host.listener, value);
    host.timers.LetEventsRun();
    if (!view.Cursor.DrawPending) ScheduleDrawing(view, host.timers, host.listener);
}

void FollowTiltDrag(MazeView& view, const GameHost& host, int value) {
    if (view.Cursor.Closing()) return;
    SetTilt(view, host.listener, value);
    host.timers.LetEventsRun();
}

bool ChangeRoomStyle(MazeView& view, RoomStyle style) {
    if (style == view.Params.Style) return false;
    view.Params.Style = style;
    view.Play.HideSolution();
    view.Next.Resize = true;
    return true;
}

}  // namespace vexmere
