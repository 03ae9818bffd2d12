// A test of the user's track that any sequence of commands and keys must keep true.
#pragma once

#include <gtest/gtest.h>

#include "maze_view.h"

namespace vexmere::testing {

// The view's grids are of the room style hexRooms. Holds when the track has the maze's shape and is closed exactly
// where the maze is, only room cells hold 1 or 3, and the rooms marked 1 with the open passages between them form
// one simple chain from the start room to the user's room (after completion: the room the user left by the exit).
::testing::AssertionResult TrackIsConsistent(const MazeView& view, bool hexRooms);

}  // namespace vexmere::testing
