// The maze core's table of each room style.
#include "room_style.h"

#include "hex_maze.h"
#include "square_maze.h"

namespace vexmere {

namespace {

// MaxX = 4 columns + 2 and MaxY = 4 rows for hexagonal rooms; 2 columns and 2 rows for square ones.
const MazeRules HexRules{HexMazeSize,     (MaxGridBound - 2) / 4, MaxGridBound / 4,
                         GenerateHexMaze, SolveHexMaze,           SearchHexMaze,
                         {3, 2},          HexDeltaX[0],           HexDeltaY[0]};
const MazeRules SquareRules{SquareMazeSize,   MaxGridBound / 2, MaxGridBound / 2, GenerateSquareMaze, SolveSquareMaze,
                            SearchSquareMaze, {1, 1},           SquareDeltaX[0],  SquareDeltaY[0]};

}  // namespace

RoomStyle StyleFromLetter(std::string_view text) { return text == "S" ? RoomStyle::Square : RoomStyle::Hex; }

char StyleLetter(RoomStyle style) { return style == RoomStyle::Square ? 'S' : 'H'; }

const MazeRules& MazeRulesOf(RoomStyle style) { return style == RoomStyle::Square ? SquareRules : HexRules; }

}  // namespace vexmere
