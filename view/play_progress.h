// A play of a maze kept as its rooms, apart from the grids, and brought back on the same maze built again.
#pragma once

#include <optional>

#include "maze_view.h"

namespace vexmere {

// The play as its rooms: the track followed from the start room along its marks, the rooms backed out of, the
// honest time up to now and whether the solution or a hint was seen.
PlayProgress ProgressOf(const MazePlay& play, const BuiltMaze& maze, double now);

// The play going on where it was kept: the rooms marked again, the user in the last room of the track, the honest
// clock holding the time so far until the maze is drawn. None when the rooms are not such a play of this maze: the
// track a chain of rooms joined by open passages from the start room, no room twice.
std::optional<MazePlay> ResumedPlayOf(const BuiltMaze& maze, const MazeParameters& params,
                                      const PlayProgress& progress);

}  // namespace vexmere
