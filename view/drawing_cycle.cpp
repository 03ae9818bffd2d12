// The drawing cycle's driver and the parts of the scene steps both room styles share.
#include "drawing_cycle.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "play_progress.h"
#include "room_scene.h"
#include "track_drawing.h"

namespace vexmere {

namespace {

// The style of the maze a step draws: a new one if this step builds one, else the one held.
RoomStyle StyleOfStep(const MazeView& view) {
    if (!view.Next.Resize || view.Cursor.DrawPhase != PhaseLayout) return view.Built.Style;
    return view.Next.CodeToBuild ? view.Next.CodeToBuild->Style : view.Params.Style;
}

// The counts of the code to build, or else those the picture holds, kept within the grid's bounds.
RoomCounts CountsToBuild(const MazeParameters& params, const NextMaze& next, RoomStyle style, TwipsSize picture) {
    if (next.CodeToBuild) return {next.CodeToBuild->Columns, next.CodeToBuild->Rows};
    const MazeRules& rules = MazeRulesOf(style);
    const RoomCounts counts =
        SceneRulesOf(style).RoomCountsFor(picture, params.MinWallLengthInInches, params.RelativeWidthOfWall);
    return {std::min<std::int64_t>(counts.Columns, rules.MostColumns),
            std::min<std::int64_t>(counts.Rows, rules.MostRows)};
}

// The play of a maze just built: the one kept to go on with, when it fits the maze, or a new one.
MazePlay PlayOfNewMaze(const BuiltMaze& built, const MazeParameters& params, const NextMaze& next) {
    std::optional<MazePlay> resumed =
        next.PlayToResume ? ResumedPlayOf(built, params, *next.PlayToResume) : std::nullopt;
    return resumed ? std::move(*resumed) : NewPlayOf(built, params);
}

// Replaces the maze with a new one of the counts to build, filled with the maze of the code to build or the one the
// search chooses from the seed.
void BuildNewMaze(BuiltMaze& built, RoomStyle style, const RoomCounts& counts, const NextMaze& next,
                  ClockHost& clocks) {
    const MazeRules& rules = MazeRulesOf(style);
    built.Style = style;
    built.NumColumns = static_cast<std::int32_t>(counts.Columns);
    built.NumRows = static_cast<std::int32_t>(counts.Rows);
    const MazeSize size = rules.SizeOf(built.NumColumns, built.NumRows);
    built.NumRooms = size.NumRooms;
    built.Maze = MazeGrid(size.MaxX, size.MaxY);
    built.RoomStack = std::vector<RoomRecord>(static_cast<std::size_t>(built.NumRooms) + 1);
    if (next.CodeToBuild) {
        // The maze of a code comes from its counter alone, exactly as the search regenerates the maze it chose.
        const DigitCounter& counter = next.CodeToBuild->Counter;
        rules.Generate(built.Maze, built.RoomStack, size, counter);
        built.LastSearch = SearchResult{counter, rules.Solve(built.RoomStack, built.Maze), 1};
        return;
    }
    built.LastSearch = rules.Search(next.Seed, built.Maze, built.RoomStack, size, clocks.MazeSearchLimits(),
                                    [&clocks] { return clocks.TimeOfDay(); });
}

// Ends the cycle without drawing, as for a window too small (the picture has been cleared).
void StopAsTooSmall(DrawingCursor& cursor, GameListener& listener) {
    cursor.RedrawAll = false;
    cursor.StopAsBlank();
    listener.StatusChanged({TextId::TooSmall});
}

// Tilt and projection for the maze on the picture. Walls as high as the model is wide, or higher, cannot be
// projected (the scale would divide by zero or mirror the picture), nor can a picture too low for the model.
std::optional<Projection> ProjectionFor(const MazeParameters& params, const BuiltMaze& built, const Canvas& canvas) {
    const SceneRules& scene = SceneRulesOf(built.Style);
    const double h = params.RelativeHeightOfWall;
    const double width = scene.WorldWidthOf(params.RelativeWidthOfWall, built.NumColumns);
    if (width - h <= 0 || !PictureHoldsModel(canvas)) return std::nullopt;
    Projection projection;
    const double t = params.TiltDegrees() * (std::atan(1.0) / 45);
    projection.SinTilt = std::sin(t);
    projection.CosTilt = std::cos(t);
    projection.WorldWidth = width;
    projection.ScaleX = scene.ScaleAcross(canvas.PixelWidth() - 1, width, h);
    projection.ViewOffsetX = (width / 2) * (h / (width - h));
    const double depth = scene.WorldDepthOf(params.RelativeWidthOfWall, built.NumRows);
    projection.WorldDepth = depth;
    projection.ScaleY = (canvas.PixelHeight() - BottomMarginPixels - 1) / std::sqrt(depth * depth + h * h);
    projection.ViewDistance = depth > width ? depth : width;
    return projection;
}

// Clears the picture and computes tilt and projection; a model the picture cannot show stops the cycle as for a
// window too small.
void SetUpProjection(MazeView& view, Canvas& canvas, GameListener& listener) {
    canvas.Clear();
    const std::optional<Projection> projection = ProjectionFor(view.Params, view.Built, canvas);
    if (!projection) return StopAsTooSmall(view.Cursor, listener);
    view.Cursor.RedrawAll = false;
    view.Proj = *projection;
}

void FinishDrawingCycle(MazeView& view, const GameHost& host) {
    view.Cursor.DrawPending = false;
    Canvas& canvas = host.picture.Picture();
    DrawTrack(view, view.Pen, canvas);
    if (view.Play.SolutionDisplayed()) {
        DrawSolution(view, view.Pen, canvas);
        host.listener.StatusChanged({});
    } else if (view.Play.UserHasSolved()) {
        host.timers.SetGameTimer(false);
        // The time of the walk, which stopped at the exit.
        host.listener.StatusChanged(CompletionText(view.Play, host.clocks.SteadySeconds()));
        view.Timer.ElapsedSeconds = 0;
        host.listener.MainWindowShown();
    } else {
        host.listener.StatusChanged({SceneRulesOf(view.Built.Style).Instructions});
        // The maze can be walked now; its honest clock starts unless it ran already.
        if (!view.Play.HonestClock.Started()) view.Play.HonestClock.Start(host.clocks.SteadySeconds());
    }
    host.listener.SolveAndClearEnabled(true);
}

}  // namespace

// ---- Driving a cycle

bool BeginDrawingCycle(DrawingCursor& cursor, TimerHost& timers) {
    if (!cursor.BeginCycle()) return false;
    timers.SetDrawTimer(true);
    return true;
}

void RunDrawingStep(MazeView& view, const GameHost& host) {
    host.timers.SetDrawTimer(false);
    SceneRulesOf(StyleOfStep(view)).DrawStep(view, host);
}

int RunDrawingToEnd(MazeView& view, const GameHost& host) {
    int steps = 0;
    for (; host.timers.DrawTimerArmed(); ++steps) RunDrawingStep(view, host);
    return steps;
}

// ---- What the scene steps share

void DrawLayoutStep(MazeView& view, const GameHost& host) {
    host.listener.StatusChanged({});
    if (view.Next.Resize) {
        const RoomStyle style = StyleOfStep(view);
        BuildNewMaze(view.Built, style, CountsToBuild(view.Params, view.Next, style, host.picture.PictureTwips()),
                     view.Next, host.clocks);
        // The play of the maze left goes with it: a new maze has neither a time nor a seen solution, unless the
        // maze comes back to go on with a play kept.
        view.Play = PlayOfNewMaze(view.Built, view.Params, view.Next);
        view.Next.Resize = false;
        view.Next.CodeToBuild.reset();
        view.Next.PlayToResume.reset();
    }
    if (view.Cursor.RedrawAll) SetUpProjection(view, host.picture.Picture(), host.listener);
    if (view.Cursor.DrawPhase == PhaseLayout) view.Cursor.DrawPhase = PhaseShapes;
    EndDrawingStep(view.Cursor, host.timers);
}

bool PictureHoldsModel(const Canvas& canvas) {
    return canvas.PixelWidth() > 1 && canvas.PixelHeight() > BottomMarginPixels + 1;
}

void EndDrawingStep(const DrawingCursor& cursor, TimerHost& timers) {
    timers.LetEventsRun();
    if (cursor.StepsRemain()) timers.SetDrawTimer(true);
}

void EndWallStep(MazeView& view, const GameHost& host) {
    host.timers.LetEventsRun();
    if (view.Cursor.StepsRemain()) host.timers.SetDrawTimer(true);
    // A window minimised or made too small meanwhile also ends the cycle, but clears DrawPending
    // and the picture: then there is nothing to finish.
    else if (view.Cursor.DrawPhase == PhaseDone && view.Cursor.DrawPending)
        FinishDrawingCycle(view, host);
}

}  // namespace vexmere
