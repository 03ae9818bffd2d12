// The main window's commands, its paint scheduling and the game timer's tick.
#include "commands.h"

#include <limits>

#include "clock_text.h"
#include "drawing_cycle.h"
#include "honest_play.h"
#include "track_drawing.h"

namespace vexmere {

void NewMaze(MazeView& view, WindowHost& host) {
    view.SolutionDisplayed = false;
    // The layout step takes the new seed, sets Resize and asks for the repaint that draws the maze.
    host.LayOutWindow();
}

void ShowSolution(MazeView& view, WindowHost& host) {
    if (view.Paused) ResumePlay(view, host);
    view.SolutionDisplayed = true;
    // Seen once, the solution keeps the maze out of the best times, Clear or not.
    view.SolutionSeen = true;
    host.SetGameTimer(false);
    view.ElapsedSeconds = 0;
    host.SetStatusText("The maze has been solved.");
    // Drawn over the current picture; a later redraw draws it again because SolutionDisplayed is set.
    DrawSolution(view, host.Picture());
}

void ClearTracks(MazeView& view, WindowHost& host) {
    host.SetGameTimer(true);
    view.ElapsedSeconds = 0;
    view.UserHasSolved = false;
    view.SolutionDisplayed = false;
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    ResetTrackGrid(view);
    PlaceUserAtStart(view);
    // The honest time starts over too, once the redraw lets the maze be walked again.
    view.Paused = false;
    view.HonestClock = PlayClock();
    host.RequestRepaint();
}

void AskForNewMaze(MazeView& view, WindowHost& host) {
    view.Resize = true;
    view.UserHasSolved = false;
    view.SolutionDisplayed = false;
    view.Seed = ClockText(host.TimeOfDay());
    view.CodeToBuild.reset();
    view.Paused = false;
}

void ScheduleDrawing(MazeView& view, WindowHost& host) {
    // A closing window draws nothing more; a late exposure must not start a cycle over released grids.
    if (view.DrawPhase == PhaseClosing) return;
    // A paused maze stays hidden until play goes on, so that a pause cannot be used to study it.
    if (view.Paused) return;
    host.EnableSolveAndClear(false);
    if (BeginDrawingCycle(view, host)) host.LetEventsRun();
}

void TickGameTimer(MazeView& view) {
    if (view.ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) ++view.ElapsedSeconds;
}

void StopDrawing(MazeView& view, WindowHost& host) {
    view.DrawPhase = PhaseClosing;
    host.SetDrawTimer(false);
}

void ReleaseMazeArrays(MazeView& view) {
    view.RoomStack = std::vector<RoomRecord>();
    view.Track = TrackGrid();
    view.Maze = MazeGrid();
}

}  // namespace vexmere
