// The common tail of the scene steps.
#include "drawing_cycle.h"

#include "track_drawing.h"

namespace vexmere {

namespace {

constexpr const char* HexInstructions = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to Solve the Maze.";
constexpr const char* SquareInstructions = "Use the arrow keys to solve the maze.";

void FinishDrawingCycle(MazeView& view, WindowHost& host, bool hexRooms) {
    view.DrawPending = false;
    Canvas& canvas = host.Picture();
    if (hexRooms)
        DrawHexTrack(view, canvas);
    else
        DrawSquareTrack(view, canvas);
    if (view.SolutionDisplayed) {
        if (hexRooms)
            DrawHexSolution(view, canvas);
        else
            DrawSquareSolution(view, canvas);
        host.SetStatusText("");
    } else if (view.UserHasSolved) {
        host.SetGameTimer(false);
        // The completion time, not the count that has run on since.
        host.SetStatusText(CompletionMessage(view.CompletionSeconds));
        view.ElapsedSeconds = 0;
        host.ShowMainWindow();
    } else {
        host.SetStatusText(hexRooms ? HexInstructions : SquareInstructions);
    }
    host.EnableSolveAndClear(true);
}

}  // namespace

std::string CompletionMessage(int seconds) {
    return "Congratulations! You have completed the maze in " + std::to_string(seconds) + " seconds.";
}

void BuildNewMaze(MazeView& view, WindowHost& host, const MazeSize& size, MazeSearch search, bool hexRooms) {
    view.MaxX = size.MaxX;
    view.MaxY = size.MaxY;
    view.NumRooms = size.NumRooms;
    view.Maze = MazeGrid(view.MaxX, view.MaxY);
    view.RoomStack = std::vector<RoomRecord>(static_cast<std::size_t>(view.NumRooms) + 1);
    view.LastSearch = search(view.Seed, view.Maze, view.RoomStack, size, host.SearchBudget(),
                             [&host] { return host.TimeOfDay(); });
    ResetTrackGrid(view, hexRooms);
    PlaceUserAtStart(view, hexRooms);
    view.Resize = false;
}

bool PictureHoldsModel(const Canvas& canvas) {
    return canvas.PixelWidth() > 1 && canvas.PixelHeight() > BottomMarginPixels + 1;
}

void StopAsTooSmall(MazeView& view, WindowHost& host) {
    view.RedrawAll = false;
    view.DrawPhase = PhaseDone;
    view.DrawPending = false;
    host.SetStatusText(TooSmallMessage);
}

void EndDrawingStep(MazeView& view, WindowHost& host) {
    host.LetEventsRun();
    if (view.DrawPhase < PhaseDone) host.SetDrawTimer(true);
}

void EndWallStep(MazeView& view, WindowHost& host, bool hexRooms) {
    host.LetEventsRun();
    if (view.DrawPhase < PhaseDone)
        host.SetDrawTimer(true);
    // A window minimised or made too small meanwhile also ends the cycle, but clears DrawPending
    // and the picture: then there is nothing to finish.
    else if (view.DrawPhase == PhaseDone && view.DrawPending)
        FinishDrawingCycle(view, host, hexRooms);
}

}  // namespace vexmere
