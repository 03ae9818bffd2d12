// Keeping a play as its rooms and going on with it.
#include "play_progress.h"

#include <algorithm>
#include <cmath>

#include "maze_tree.h"
#include "room_scene.h"

namespace vexmere {

namespace {

// Both maxima are inclusive, and a grid too small to hold the start room fails here before its
// track is read.
bool InsideGrid(const TrackGrid& track, GridCell cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x <= track.MaxX && cell.y <= track.MaxY;
}

// Marks a room of the maze not yet walked; false for anything else.
bool MarkRoom(MazePlay& play, const BuiltMaze& maze, GridCell room, std::uint8_t mark) {
    // The room test comes first, so the track is read only at a room's cell. Requiring TrackOpen
    // also refuses repeats, since the first marking changes the cell.
    if (!IsRoomCell(maze.Style, maze.MaxX(), maze.MaxY(), room) || play.Track(room.x, room.y) != TrackOpen)
        return false;
    play.Track(room.x, room.y) = mark;
    return true;
}

// Being neighbours on the lattice is not enough: the passage between the two rooms must stand
// open.
bool Joined(const BuiltMaze& maze, GridCell from, GridCell to) {
    const std::vector<GridCell> next = RoomsNextTo(maze, from);
    return std::find(next.begin(), next.end(), to) != next.end();
}

}  // namespace

// Rebuilds the order of the walk from unordered marks by stepping from room to marked room. If the
// start room is not marked, OnTrack stays empty, which ResumedPlayOf refuses.
PlayProgress ProgressOf(const MazePlay& play, const BuiltMaze& maze, double now) {
    PlayProgress progress;
    progress.Seconds = play.HonestClock.Seconds(now);
    progress.SolutionSeen = play.SolutionSeen;
    progress.HintTaken = play.HintTaken;
    const TrackGrid& track = play.Track;
    GridCell room = MazeRulesOf(maze.Style).StartRoom;
    GridCell previous = room;
    // A chain visits each room once; a longer one would be going round marks no walk leaves.
    while (InsideGrid(track, room) && track(room.x, room.y) == TrackOnPath &&
           progress.OnTrack.size() < track.Cells.size()) {
        progress.OnTrack.push_back(room);
        const std::vector<GridCell> next = RoomsNextTo(maze, room);
        const auto onward = std::find_if(next.begin(), next.end(), [&](GridCell cell) {
            // With A, B and C marked in a row, B has both A and C as marked neighbours; leaving
            // out the previous room makes C the next one.
            return cell != previous && track(cell.x, cell.y) == TrackOnPath;
        });
        if (onward == next.end()) break;
        previous = room;
        room = *onward;
    }
    const SceneRules& scene = SceneRulesOf(maze.Style);
    // Visits the rooms' lattice alone, so BackedOut comes out row by row, not in the order walked.
    for (std::int32_t y = scene.FirstRoomRow; y < track.MaxY; y += 2)
        for (std::int32_t x = scene.FirstRoomColumn(y); x < track.MaxX; x += scene.RoomColumnStep)
            if (track(x, y) == TrackBackedOut) progress.BackedOut.push_back({x, y});
    return progress;
}

std::optional<MazePlay> ResumedPlayOf(const BuiltMaze& maze, const MazeParameters& params,
                                      const PlayProgress& progress) {
    const GridCell start = MazeRulesOf(maze.Style).StartRoom;
    // The finite test is needed besides the sign test, because NaN < 0 is false.
    if (progress.OnTrack.empty() || progress.OnTrack.front() != start || !std::isfinite(progress.Seconds) ||
        progress.Seconds < 0)
        return std::nullopt;
    // The start room is already marked by this call, so the loop begins at 1. A chain start, A,
    // start fails at its last room, whose cell is no longer open. Marks go into this local play,
    // so a refusal hands nothing half restored to the caller.
    MazePlay play = NewPlayOf(maze, params);
    for (std::size_t i = 1; i < progress.OnTrack.size(); ++i)
        if (!Joined(maze, progress.OnTrack[i - 1], progress.OnTrack[i]) ||
            !MarkRoom(play, maze, progress.OnTrack[i], TrackOnPath))
            return std::nullopt;
    // Runs after the track is marked, so a room listed both on the track and as backed out is
    // refused.
    for (const GridCell room : progress.BackedOut)
        if (!MarkRoom(play, maze, room, TrackBackedOut)) return std::nullopt;
    const GridCell user = progress.OnTrack.back();
    const WorldPoint centre = SceneRulesOf(maze.Style).RoomCentre(params, user);
    play.UserX = user.x;
    play.UserY = user.y;
    play.UserWorldX = centre.x;
    play.UserWorldY = centre.y;
    play.HonestClock = PlayClock(progress.Seconds);
    // Just the flag returns: the state stays Walking, so a solution seen earlier is not displayed
    // again.
    play.SolutionSeen = progress.SolutionSeen;
    play.HintTaken = progress.HintTaken;
    return play;
}

}  // namespace vexmere
