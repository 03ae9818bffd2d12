// Pausing and the best time of a completed maze.
#include "honest_play.h"

namespace vexmere {

namespace {

void PausePlay(MazeView& view, const GameHost& host) {
    view.Play.Pause();
    view.Play.HonestClock.Stop(host.clocks.SteadySeconds());
    host.timers.SetGameTimer(false);
    host.picture.ClearPicture();
    host.listener.StatusChanged({TextId::Paused});
    host.listener.PauseChanged(true);
}

}  // namespace

bool InPlay(const MazeView& view) {
    // A cycle that reached its last phase but has not finished is still drawing: its finish would show the track.
    return view.Cursor.Finished() && view.Play.State() == PlayState::Walking;
}

void TogglePause(MazeView& view, const GameHost& host) {
    if (view.Play.Paused())
        ResumePlay(view, host);
    else if (InPlay(view))
        PausePlay(view, host);
}

void ResumePlay(MazeView& view, const GameHost& host) {
    EndPause(view.Play, host.listener);
    if (view.Play.HonestClock.Started()) view.Play.HonestClock.Start(host.clocks.SteadySeconds());
    host.timers.SetGameTimer(true);
    view.Cursor.StartOver();
    host.picture.RequestRepaint();
}

void EndPause(MazePlay& play, GameListener& listener) {
    if (!play.Paused()) return;
    play.Resume();
    listener.PauseChanged(false);
}

void MarkSolutionSeen(MazePlay& play) { play.SolutionSeen = true; }

void RecordCompletion(MazeView& view, ClockHost& clocks, GameListener& listener) {
    const double now = clocks.SteadySeconds();
    view.Play.HonestClock.Stop(now);
    if (view.Play.SolutionSeen || view.Play.HintTaken || !view.Play.HonestClock.Started()) return;
    listener.MazeCompleted(view.Built.Code(), view.Play.HonestClock.Seconds(now));
}

}  // namespace vexmere
