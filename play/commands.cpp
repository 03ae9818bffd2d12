// The main window's commands, its paint scheduling and the game timer's tick.
#include "commands.h"

#include <limits>

#include "clock_text.h"
#include "drawing_cycle.h"
#include "honest_play.h"
#include "track_drawing.h"

namespace vexmere {

void NewMaze(MazeView& view) { view.Play.HideSolution(); }

void ShowSolution(MazeView& view, const GameHost& host) {
    if (view.Play.Paused()) ResumePlay(view, host);
    view.Play.ShowSolution();
    host.timers.SetGameTimer(false);
    view.Timer.ElapsedSeconds = 0;
    host.listener.StatusChanged({TextId::Solved});
    // Drawn over the current picture; a later redraw draws it again because the solution is shown.
    DrawSolution(view, view.Pen, host.picture.Picture());
}

void ClearTracks(MazeView& view, TimerHost& timers, PictureHost& picture, GameListener& listener) {
    EndPause(view.Play, listener);
    timers.SetGameTimer(true);
    view.Timer.ElapsedSeconds = 0;
    // The honest time starts over too, once the redraw lets the maze be walked again.
    RestartPlay(view.Play, view.Built, view.Params);
    view.Cursor.StartOver();
    picture.RequestRepaint();
}

void AskForNewMaze(MazeView& view, ClockHost& clocks, GameListener& listener) {
    view.Next.Resize = true;
    EndPause(view.Play, listener);
    view.Play.ResetState();
    view.Next.Seed = ClockText(clocks.TimeOfDay());
    view.Next.CodeToBuild.reset();
    view.Next.PlayToResume.reset();
}

void StartNewMazeOfStyle(MazeView& view, const GameHost& host, RoomStyle style) {
    view.Params.Style = style;
    AskForNewMaze(view, host.clocks, host.listener);
    view.Cursor.StartOver();
    host.picture.RequestRepaint();
    host.timers.SetGameTimer(true);
}

void ScheduleDrawing(MazeView& view, TimerHost& timers, GameListener& listener) {
    // A closing window draws nothing more; a late exposure must not start a cycle over released grids.
    if (view.Cursor.Closing()) return;
    // A paused maze stays hidden until play goes on, so that a pause cannot be used to study it.
    if (view.Play.Paused()) return;
    listener.SolveAndClearEnabled(false);
    if (BeginDrawingCycle(view.Cursor, timers)) timers.LetEventsRun();
}

void TickGameTimer(GameTimerCount& timer) {
    if (timer.ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) ++timer.ElapsedSeconds;
}

void StopDrawing(DrawingCursor& cursor, TimerHost& timers) {
    cursor.Close();
    timers.SetDrawTimer(false);
}

void ReleaseMazeArrays(MazeView& view) {
    view.Built.RoomStack = std::vector<RoomRecord>();
    view.Play.Track = TrackGrid();
    view.Built.Maze = MazeGrid();
}

}  // namespace vexmere
