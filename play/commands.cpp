// The main window's commands, its paint scheduling and the game timer's tick.
#include "commands.h"

#include <limits>

#include "drawing_cycle.h"
#include "track_drawing.h"

namespace vexmere {

void NewMaze(MazeView& view, WindowHost& host) {
    view.SolutionDisplayed = false;
    // The layout step takes the new seed, sets Resize and asks for the repaint that draws the maze.
    host.LayOutWindow();
}

void ShowSolution(MazeView& view, WindowHost& host) {
    view.SolutionDisplayed = true;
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
    host.RequestRepaint();
}

void ScheduleDrawing(MazeView& view, WindowHost& host) {
    // A closing window draws nothing more; a late exposure must not start a cycle over released grids.
    if (view.DrawPhase == PhaseClosing) return;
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
