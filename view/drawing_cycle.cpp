// The drawing cycle's driver and the parts of the scene steps both room styles share.
#include "drawing_cycle.h"

#include <algorithm>
#include <cmath>

#include "room_scene.h"
#include "track_drawing.h"

namespace vexmere {

namespace {

// The counts of the code to build, or else those the picture holds, kept within the grid's bounds.
RoomCounts CountsToBuild(const MazeView& view, WindowHost& host) {
    if (view.CodeToBuild) return {view.CodeToBuild->Columns, view.CodeToBuild->Rows};
    const MazeRules& rules = MazeRulesOf(view.Style);
    const RoomCounts counts =
        SceneRulesOf(view.Style)
            .RoomCountsFor(host.PictureTwips(), view.MinWallLengthInInches, view.RelativeWidthOfWall);
    return {std::min<std::int64_t>(counts.Columns, rules.MostColumns),
            std::min<std::int64_t>(counts.Rows, rules.MostRows)};
}

// The maze of a code comes from its counter alone, exactly as the search regenerates the maze it chose.
SearchResult GenerateCodedMaze(MazeView& view, const MazeSize& size, const DigitCounter& counter) {
    const MazeRules& rules = MazeRulesOf(view.Style);
    rules.Generate(view.Maze, view.RoomStack, size, counter);
    return SearchResult{counter, rules.Solve(view.RoomStack, view.Maze), 1};
}

// Replaces the grids with new ones of the counts to build, fills them with the maze of the code to build or the
// one the search chooses from the view's seed, resets the track and puts the user in the start room. The play
// of the maze left goes with it: a new maze has neither a time nor a seen solution.
void BuildNewMaze(MazeView& view, WindowHost& host) {
    const MazeRules& rules = MazeRulesOf(view.Style);
    const RoomCounts counts = CountsToBuild(view, host);
    view.NumColumns = static_cast<std::int32_t>(counts.Columns);
    view.NumRows = static_cast<std::int32_t>(counts.Rows);
    view.TiltDegrees = 90 - view.TiltValue;
    const MazeSize size = rules.SizeOf(view.NumColumns, view.NumRows);
    view.MaxX = size.MaxX;
    view.MaxY = size.MaxY;
    view.NumRooms = size.NumRooms;
    view.Maze = MazeGrid(view.MaxX, view.MaxY);
    view.RoomStack = std::vector<RoomRecord>(static_cast<std::size_t>(view.NumRooms) + 1);
    view.LastSearch = view.CodeToBuild ? GenerateCodedMaze(view, size, view.CodeToBuild->Counter)
                                       : rules.Search(view.Seed, view.Maze, view.RoomStack, size,
                                                      host.MazeSearchLimits(), [&host] { return host.TimeOfDay(); });
    view.CodeToBuild.reset();
    ResetTrackGrid(view);
    PlaceUserAtStart(view);
    view.Resize = false;
    view.HonestClock = PlayClock();
    view.SolutionSeen = false;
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
        // The maze can be walked now; its honest clock starts unless it ran already.
        if (!view.HonestClock.Started()) view.HonestClock.Start(host.SteadySeconds());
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
    if (view.Resize && view.DrawPhase == PhaseLayout)
        view.Style = view.CodeToBuild ? view.CodeToBuild->Style : host.ChosenStyle();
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
    if (view.DrawPhase < PhaseDone) host.SetDrawTimer(true);
    // A window minimised or made too small meanwhile also ends the cycle, but clears DrawPending
    // and the picture: then there is nothing to finish.
    else if (view.DrawPhase == PhaseDone && view.DrawPending)
        FinishDrawingCycle(view, host);
}

}  // namespace vexmere
