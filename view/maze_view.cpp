// The rules of the play's state, and how a play of a maze starts.
#include "maze_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "room_scene.h"

namespace vexmere {

MazeCode BuiltMaze::Code() const { return {Style, NumColumns, NumRows, LastSearch.Counter}; }

// SolutionSeen outlasts HideSolution, which changes only the state. A paused play also becomes
// SolutionShown, and hiding the solution then returns it to Walking, not to Paused.
void MazePlay::ShowSolution() {
    state_ = UserHasSolved() ? PlayState::SolvedAndShown : PlayState::SolutionShown;
    SolutionSeen = true;
}

void MazePlay::HideSolution() {
    if (state_ == PlayState::SolvedAndShown)
        state_ = PlayState::Solved;
    else if (state_ == PlayState::SolutionShown)
        state_ = PlayState::Walking;
}

void MazePlay::Pause() {
    // A solved maze or a shown solution keeps its state, so Resume cannot later turn it into
    // Walking.
    if (state_ == PlayState::Walking) state_ = PlayState::Paused;
}

void MazePlay::Resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Walking;
}

MazePlay NewPlayOf(const BuiltMaze& maze, const MazeParameters& params) {
    MazePlay play;
    RestartPlay(play, maze, params);
    return play;
}

// SolutionSeen and HintTaken are left untouched here; NewPlayOf gets them false by passing a
// freshly made play.
void RestartPlay(MazePlay& play, const BuiltMaze& maze, const MazeParameters& params) {
    // Made with the maze's own bounds, so one index means the same cell in both grids.
    play.Track = TrackGrid(maze.Maze.MaxX, maze.Maze.MaxY);
    for (std::size_t i = 0; i < maze.Maze.Cells.size(); ++i)
        play.Track.Cells[i] = maze.Maze.Cells[i] != CellClosed ? TrackOpen : TrackClosed;
    // Marked after the copying loop, which would otherwise set the start room back to open.
    const GridCell start = MazeRulesOf(maze.Style).StartRoom;
    // Before the first maze is laid out there is no grid to mark.
    if (play.Track.MaxX >= start.x && play.Track.MaxY >= start.y) play.Track(start.x, start.y) = TrackOnPath;
    const WorldPoint centre = SceneRulesOf(maze.Style).RoomCentre(params, start);
    play.UserX = start.x;
    play.UserY = start.y;
    play.UserWorldX = centre.x;
    play.UserWorldY = centre.y;
    play.HonestClock = PlayClock();
    play.ResetState();
}

GameText CompletionText(const MazePlay& play, double now) {
    constexpr double MostSeconds = std::numeric_limits<std::int32_t>::max();
    // Capped before the conversion: 59.5 seconds become 60, and 3000000000 become 2147483647. When
    // both flags are set, the solution is the reason given, not the hint.
    const auto seconds = static_cast<std::int64_t>(std::round(std::min(play.HonestClock.Seconds(now), MostSeconds)));
    const TextId id = play.SolutionSeen ? TextId::CompletionUnrecordedSolution
                      : play.HintTaken  ? TextId::CompletionUnrecordedHint
                                        : TextId::Completion;
    return {id, seconds};
}

}  // namespace vexmere
