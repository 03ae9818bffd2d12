// The maze tool's first output line, which other tools read: the chosen maze's counter, size and score.
#pragma once

#include <string>

#include "maze_grid.h"
#include "maze_search.h"

namespace vexmere {

// "counter=NNNNNNNN columns=C rows=R rooms=N length=L touches=T candidates=K", without a line end.
std::string ScoreLine(const MazeSize& size, const SearchResult& result);

}  // namespace vexmere
