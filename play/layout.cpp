// The game's side of the window's layout step, the tilt bar and the style switches.
#include "layout.h"

#include "commands.h"
#include "drawing_cycle.h"

namespace vexmere {

namespace {

// The picture is blank and no cycle runs until a layout that fits.
void EndDrawingAsBlank(MazeView& view, WindowHost& host) {
    host.ClearPicture();
    view.DrawPhase = PhaseDone;
    view.DrawPending = false;
}

void StartOver(MazeView& view, WindowHost& host) {
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    if (!view.WasMinimized) AskForNewMaze(view, host);
    view.WasMinimized = false;
    host.RequestRepaint();
}

void SetTilt(MazeView& view, WindowHost& host, int value) {
    view.TiltValue = static_cast<std::int16_t>(value);
    view.TiltDegrees = 90.0 - view.TiltValue;
    host.ShowTilt(view.TiltDegrees);
}

}  // namespace

void LayOutGame(MazeView& view, WindowHost& host, WindowFit fit) {
    if (view.DrawPhase != PhaseClosing) {
        switch (fit) {
        case WindowFit::Minimised:
            view.WasMinimized = true;
            EndDrawingAsBlank(view, host);
            break;
        case WindowFit::TooSmall:
            view.WasMinimized = false;
            EndDrawingAsBlank(view, host);
            host.SetStatusText(TooSmallMessage);
            break;
        case WindowFit::Usable:
            StartOver(view, host);
            break;
        }
    }
    host.SetGameTimer(true);
}

void ChangeTilt(MazeView& view, WindowHost& host, int value) {
    // A closing window no longer draws.
    if (view.DrawPhase == PhaseClosing) return;
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    SetTilt(view, host, value);
    host.LetEventsRun();
    if (!view.DrawPending) ScheduleDrawing(view, host);
}

void FollowTiltDrag(MazeView& view, WindowHost& host, int value) {
    if (view.DrawPhase == PhaseClosing) return;
    SetTilt(view, host, value);
    host.LetEventsRun();
}

void ChangeRoomStyle(MazeView& view, WindowHost& host) {
    view.SolutionDisplayed = false;
    view.Resize = true;
    host.LayOutWindow();
}

}  // namespace vexmere
