// Pausing and the best time of a completed maze.
#include "honest_play.h"

namespace vexmere {

namespace {

void PausePlay(MazeView& view, WindowHost& host) {
    view.Paused = true;
    view.HonestClock.Stop(host.SteadySeconds());
    host.SetGameTimer(false);
    host.ClearPicture();
    host.SetStatusText(PausedMessage);
}

}  // namespace

bool InPlay(const MazeView& view) {
    // A cycle that reached its last phase but has not finished is still drawing: its finish would show the track.
    return view.DrawPhase == PhaseDone && !view.DrawPending && !view.SolutionDisplayed && !view.UserHasSolved &&
           !view.Paused;
}

void TogglePause(MazeView& view, WindowHost& host) {
    if (view.Paused)
        ResumePlay(view, host);
    else if (InPlay(view))
        PausePlay(view, host);
}

void ResumePlay(MazeView& view, WindowHost& host) {
    view.Paused = false;
    if (view.HonestClock.Started()) view.HonestClock.Start(host.SteadySeconds());
    host.SetGameTimer(true);
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    host.RequestRepaint();
}

void RecordCompletion(MazeView& view, WindowHost& host) {
    const double now = host.SteadySeconds();
    view.HonestClock.Stop(now);
    if (view.SolutionSeen || !view.HonestClock.Started()) return;
    host.RecordBestTime(CodeOf(view), view.HonestClock.Seconds(now));
}

}  // namespace vexmere
