// Ways on the maze's tree of rooms, found breadth first over the passages that stand open.
#include "maze_tree.h"

#include <algorithm>
#include <deque>

#include "room_scene.h"

namespace vexmere {

namespace {

// Row-major place of a cell: MaxX is the last column, so a row holds MaxX + 1 cells. With MaxX 10,
// cell (3, 2) gives 2 * 11 + 3 = 25. The cell must lie inside the grid, as a negative coordinate
// would wrap to a huge index.
std::size_t IndexOf(const MazeGrid& grid, GridCell cell) {
    return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(grid.MaxX + 1) +
           static_cast<std::size_t>(cell.x);
}

// The passage a base step leads through, as a walk may take it: inside across, below the far edge, and open.
bool OpenPassage(const MazeGrid& grid, GridCell passage) {
    // Row MaxY is let in because LeadsOut looks for the exit there, while row 0 is refused. The
    // bounds come first, so the grid is never read outside them.
    return passage.x > 0 && passage.x < grid.MaxX && passage.y > 0 && passage.y <= grid.MaxY &&
           grid(passage.x, passage.y) != CellClosed;
}

}  // namespace

bool IsRoomCell(RoomStyle style, std::int32_t maxX, std::int32_t maxY, GridCell cell) {
    const SceneRules& scene = SceneRulesOf(style);
    // The lower bound is tested before the remainder, which therefore never sees a negative
    // number.
    if (cell.y < scene.FirstRoomRow || cell.y >= maxY || (cell.y - scene.FirstRoomRow) % 2 != 0) return false;
    // The first room column depends on the row, so the row has to be settled first.
    const std::int32_t first = scene.FirstRoomColumn(cell.y);
    return cell.x >= first && cell.x < maxX && (cell.x - first) % scene.RoomColumnStep == 0;
}

std::vector<GridCell> RoomsNextTo(const BuiltMaze& maze, GridCell room) {
    const MazeRules& rules = MazeRulesOf(maze.Style);
    std::vector<GridCell> rooms;
    for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
        const GridCell passage{room.x + rules.StepX[k], room.y + rules.StepY[k]};
        const GridCell next{passage.x + rules.StepX[k], passage.y + rules.StepY[k]};
        // A step through the exit lands on no room cell, which keeps the way out from being
        // listed.
        if (OpenPassage(maze.Maze, passage) && IsRoomCell(maze.Style, maze.MaxX(), maze.MaxY(), next))
            rooms.push_back(next);
    }
    return rooms;
}

bool LeadsOut(const BuiltMaze& maze, GridCell room) {
    const MazeRules& rules = MazeRulesOf(maze.Style);
    for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
        const GridCell passage{room.x + rules.StepX[k], room.y + rules.StepY[k]};
        // With MaxY 10, a room in row 9 and a step of 1 down, the passage is in row 10 and 10 + 1
        // >= 10 leads out; a sideways step stays at 9.
        if (OpenPassage(maze.Maze, passage) && passage.y + rules.StepY[k] >= maze.MaxY()) return true;
    }
    return false;
}

std::vector<GridCell> WayToExit(const BuiltMaze& maze, GridCell from) {
    if (!IsRoomCell(maze.Style, maze.MaxX(), maze.MaxY(), from)) return {};
    constexpr std::size_t Unreached = static_cast<std::size_t>(-1);
    // The room each room was first reached from; the start of the search is reached from itself.
    std::vector<std::size_t> cameFrom(maze.Maze.Cells.size(), Unreached);
    std::vector<GridCell> cells(maze.Maze.Cells.size());
    std::deque<GridCell> queue{from};
    // Being its own predecessor marks the start as reached and ends the walk back.
    cameFrom[IndexOf(maze.Maze, from)] = IndexOf(maze.Maze, from);
    while (!queue.empty()) {
        const GridCell room = queue.front();
        queue.pop_front();
        const std::size_t index = IndexOf(maze.Maze, room);
        cells[index] = room;
        if (LeadsOut(maze, room)) {
            std::vector<GridCell> way{room};
            // Follows the predecessors back: for a way A, B, C it collects C, B, A, hence the
            // reversal.
            for (std::size_t at = index; cameFrom[at] != at; at = cameFrom[at]) way.push_back(cells[cameFrom[at]]);
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (const GridCell next : RoomsNextTo(maze, room)) {
            std::size_t& reachedFrom = cameFrom[IndexOf(maze.Maze, next)];
            if (reachedFrom != Unreached) continue;
            // Marked when queued rather than when taken, so no room is queued twice.
            reachedFrom = index;
            queue.push_back(next);
        }
    }
    return {};
}

}  // namespace vexmere
