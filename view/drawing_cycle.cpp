// The drawing cycle's driver and the parts of the scene steps both room styles share.
#include "drawing_cycle.h"

#include <algorithm>
#include <cmath>

#include "room_scene.h"
#include "track_drawing.h"

namespace vexmere {

namespace {

// Replaces the grids with new ones of the counts the picture holds, fills them with the maze the search chooses
// from the view's seed, resets the track and puts the user in the start room.
void BuildNewMaze(MazeView& view, WindowHost& host) {
    const MazeRules& rules = MazeRulesOf(view.Style);
    const RoomCounts counts = SceneRulesOf(view.Style).RoomCountsFor(host.PictureTwips(), view.MinWallLengthInInches,
                                                                      view.RelativeWidthOfWall);
    view.NumColumns = static_cast<std::int32_t>(std::min<std::int64_t>(counts.Columns, rules.MostColumns));
    view.NumRows = static_cast<std::int32_t>(std::min<std::int64_t>(counts.Rows, rules.MostRows));
    view.TiltDegrees = 90 - view.TiltValue;
    const MazeSize size = rules.SizeOf(view.NumColumns, view.NumRows);
    view.MaxX = size.MaxX;
    view.MaxY = size.MaxY;
    view.NumRooms = size.NumRooms;
    view.Maze = MazeGrid(view.MaxX, view.MaxY);
    view.RoomStack = std::vector<RoomRecord>(static_cast<std::size_t>(view.NumRooms) + 1);
    view.LastSearch = rules.Search(view.Seed, view.Maze, view.RoomStack, size, host.SearchBudget(),
                                   [&host] { return host.TimeOfDay(); });
    ResetTrackGrid(view);
    PlaceUserAtStart(view);
    view.Resize = false;
}

// Ends the cycle without drawing, as for a window too small (the picture has been cleared).
void StopAsTooSmall(MazeView& view, WindowHost& host) {
    view.RedrawAll = false;
    view.DrawPhase = PhaseDone;
    view.DrawPending = false;
    host.SetStatusText(TooSmallMessage);
}

// Clears the picture and computes tilt and projection. Walls as high as the model is wide, or higher, cannot be
// projected (the scale would divide by zero or mirror the picture), nor can a picture too low for the model:
// then the cycle stops as for a window too small.
void SetUpProjection(MazeView& view, WindowHost& host) {
    const SceneRules& scene = SceneRulesOf(view.Style);
    Canvas& canvas = host.Picture();
    canvas.Clear();
    const double h = view.RelativeHeightOfWall;
    const double width = scene.WorldWidthOf(view);
    if (width - h <= 0 || !PictureHoldsModel(canvas)) return StopAsTooSmall(view, host);
    view.RedrawAll = false;
    const double t = view.TiltDegrees * (std::atan(1.0) / 45);
    view.SinTilt = std::sin(t);
    view.CosTilt = std::cos(t);
    view.WorldWidth = width;
    view.ScaleX = scene.ScaleAcross(canvas.PixelWidth() - 1, width, h);
    view.ViewOffsetX = (width / 2) * (h / (width - h));
    view.WorldDepth = scene.WorldDepthOf(view);
    const double depth = view.WorldDepth;
    view.ScaleY = (canvas.PixelHeight() - BottomMarginPixels - 1) / std::sqrt(depth * depth + h * h);
    view.ViewDistance = depth > width ? depth : width;
}

void FinishDrawingCycle(MazeView& view, WindowHost& host) {
    view.DrawPending = false;
    Canvas& canvas = host.Picture();
    DrawTrack(view, canvas);
    if (view.SolutionDisplayed) {
        DrawSolution(view, canvas);
        host.SetStatusText("");
    } else if (view.UserHasSolved) {
        host.SetGameTimer(false);
        // The completion time, not the count that has run on since.
        host.SetStatusText(CompletionMessage(view.CompletionSeconds));
        view.ElapsedSeconds = 0;
        host.ShowMainWindow();
    } else {
        host.SetStatusText(SceneRulesOf(view.Style).Instructions);
    }
    host.EnableSolveAndClear(true);
}

}  // namespace

std::string CompletionMessage(int seconds) {
    return "Congratulations! You have completed the maze in " + std::to_string(seconds) + " seconds.";
}

// ---- Driving a cycle

bool BeginDrawingCycle(MazeView& view, WindowHost& host) {
    view.RedrawAll = true;
    view.DrawPhase = PhaseLayout;
    if (view.DrawPending) return false;
    view.DrawPending = true;
    host.SetDrawTimer(true);
    return true;
}

void RunDrawingStep(MazeView& view, WindowHost& host) {
    host.SetDrawTimer(false);
    if (view.Resize && view.DrawPhase == PhaseLayout) view.Style = host.ChosenStyle();
    SceneRulesOf(view.Style).DrawStep(view, host);
}

int RunDrawingToEnd(MazeView& view, WindowHost& host) {
    int steps = 0;
    for (; host.DrawTimerArmed(); ++steps) RunDrawingStep(view, host);
    return steps;
}

// ---- What the scene steps share

void DrawLayoutStep(MazeView& view, WindowHost& host) {
    host.SetStatusText("");
    if (view.Resize) BuildNewMaze(view, host);
    if (view.RedrawAll) SetUpProjection(view, host);
    if (view.DrawPhase == PhaseLayout) view.DrawPhase = PhaseShapes;
    EndDrawingStep(view, host);
}

bool PictureHoldsModel(const Canvas& canvas) {
    return canvas.PixelWidth() > 1 && canvas.PixelHeight() > BottomMarginPixels + 1;
}

void EndDrawingStep(MazeView& view, WindowHost& host) {
    host.LetEventsRun();
    if (view.DrawPhase < PhaseDone) host.SetDrawTimer(true);
}

void EndWallStep(MazeView& view, WindowHost& host) {
    host.LetEventsRun();
    if (view.DrawPhase < PhaseDone)
        host.SetDrawTimer(true);
    // A window minimised or made too small meanwhile also ends the cycle, but clears DrawPending
    // and the picture: then there is nothing to finish.
    else if (view.DrawPhase == PhaseDone && view.DrawPending)
        FinishDrawingCycle(view, host);
}

}  // namespace vexmere
