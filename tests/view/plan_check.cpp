/*
 * Builds a solved maze from a counter together with its plan layout, then reads walls and path
 * rooms back out of it. BuildMaze fills the grid and solves it. WallsOf and PathRooms then walk
 * the layout's rooms and look up their cells in that grid. PlanPointOf places a cell on the plan
 * by arithmetic alone.
 */
#include "plan_check.h"

#include <cmath>
#include <set>
#include <utility>

namespace vexmere::testing {

PlannedMaze BuildMaze(RoomStyle style, std::int32_t columns, std::int32_t rows, std::int32_t counter) {
    const MazeRules& rules = MazeRulesOf(style);
    const MazeSize size = rules.SizeOf(columns, rows);
    PlannedMaze maze{
        style, DigitsFromValue(counter), MazeGrid(size.MaxX, size.MaxY), {}, LayoutOf(style, columns, rows)};
    // Generate and Solve share this stack, so Solve must run second, on the same grid.
    std::vector<RoomRecord> stack(static_cast<std::size_t>(size.NumRooms) + 1);
    rules.Generate(maze.Grid, stack, size, maze.Counter);
    maze.Score = rules.Solve(stack, maze.Grid);
    return maze;
}

// Eight grid cells across span two hexagonal columns (3 units), four grid cells down one room (sqrt3); the
// top-left room's centre (3, 2) lies one side's length from the left edge.
WorldPoint PlanPointOf(RoomStyle style, Cell cell) {
    // Cell (1, 1) gives (0.5, 0.5), the middle of the first unit room.
    if (style == RoomStyle::Square) return {cell.x * 0.5, cell.y * 0.5};
    return {1.0 + (cell.x - 3) * 3.0 / 8.0, cell.y * std::sqrt(3.0) / 4.0};
}

std::vector<PlanWall> WallsOf(const PlannedMaze& maze, bool standing) {
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    std::vector<PlanWall> walls;
    for (const Cell& room : maze.Layout.Rooms)
        for (const Step& step : maze.Layout.HalfSteps) {
            const Cell wall{room.x + step.dx, room.y + step.dy};
            // A wall between two rooms is reached from both; insert fails the second time, so the
            // first room in layout order is the one recorded.
            if ((maze.Grid(wall.x, wall.y) == CellClosed) != standing || !seen.insert({wall.x, wall.y}).second)
                continue;
            walls.push_back({wall, room});
        }
    return walls;
}

std::vector<Cell> PathRooms(const PlannedMaze& maze) {
    std::vector<Cell> rooms;
    for (const Cell& room : maze.Layout.Rooms)
        if (maze.Grid(room.x, room.y) == CellOnPath) rooms.push_back(room);
    return rooms;
}

}  // namespace vexmere::testing
