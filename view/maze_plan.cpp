// The plan of a maze, computed from its grid: each cell's role gives its place on the plan.
#include "maze_plan.h"

#include <cmath>
#include <optional>

#include "maze_code.h"
#include "room_scene.h"

namespace vexmere {

namespace {

// The arrows stand this far off the maze's edge and are this long, their heads this long and half as wide.
constexpr double ArrowGap = 0.15;
constexpr double ArrowLength = 0.9;
constexpr double HeadLength = 0.35;
constexpr double HeadHalfWidth = 0.2;

struct PlanCounts {
    std::int32_t Columns, Rows;
};

// Where each style's cells lie on the plan and how large its rooms are.
struct PlanStyle {
    // Room centres and wall middles.
    WorldPoint (*PointOf)(GridCell cell);
    // A wall runs either way of its middle as far as its middle lies from the room's centre, times this.
    double HalfWallPerOffset;
    PlanCounts (*CountsOf)(const MazeGrid& maze);
    double (*Width)(PlanCounts counts);
    double (*Height)(PlanCounts counts);
};

// Hexagons of side 1: columns 3/2 apart, rooms sqrt3 apart in a column; a wall's middle lies sqrt3/2 from the
// centre and the wall runs 1/2 either way.
WorldPoint HexPoint(GridCell cell) { return {1.0 + 3.0 * (cell.x - 3) / 8.0, Sqrt3 * cell.y / 4.0}; }
PlanCounts HexCounts(const MazeGrid& maze) { return {(maze.MaxX - 2) / 4, maze.MaxY / 4}; }
double HexWidth(PlanCounts counts) { return 2.0 + 1.5 * (counts.Columns - 1); }
double HexHeight(PlanCounts counts) { return Sqrt3 * counts.Rows; }

// Square rooms of pitch 1, every cell half a unit from the next; a wall runs 1/2 either way of its middle.
WorldPoint SquarePoint(GridCell cell) { return {cell.x / 2.0, cell.y / 2.0}; }
PlanCounts SquareCounts(const MazeGrid& maze) { return {maze.MaxX / 2, maze.MaxY / 2}; }
double SquareWidth(PlanCounts counts) { return counts.Columns; }
double SquareHeight(PlanCounts counts) { return counts.Rows; }

const PlanStyle HexPlan{HexPoint, 1.0 / Sqrt3, HexCounts, HexWidth, HexHeight};
const PlanStyle SquarePlan{SquarePoint, 1.0, SquareCounts, SquareWidth, SquareHeight};

const PlanStyle& PlanStyleOf(RoomStyle style) { return style == RoomStyle::Square ? SquarePlan : HexPlan; }

GridCell Offset(GridCell cell, std::int32_t dx, std::int32_t dy) { return {cell.x + dx, cell.y + dy}; }

std::uint8_t CellAt(const MazeGrid& maze, GridCell cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x > maze.MaxX || cell.y > maze.MaxY) return CellClosed;
    return maze(cell.x, cell.y);
}

// The wall whose middle is at middle, of the room centred at centre: at right angles to the line between them.
PlanSegment WallAt(const PlanStyle& plan, WorldPoint centre, WorldPoint middle) {
    const double k = plan.HalfWallPerOffset;
    const WorldPoint half{-(middle.y - centre.y) * k, (middle.x - centre.x) * k};
    return {{middle.x - half.x, middle.y - half.y}, {middle.x + half.x, middle.y + half.y}};
}

// Every standing wall once, visited room by room (neighbours share their wall's cell).
std::vector<PlanSegment> StandingWalls(const MazeGrid& maze, RoomStyle style, const PlanStyle& plan) {
    const SceneRules& scene = SceneRulesOf(style);
    const MazeRules& rules = MazeRulesOf(style);
    ByteGrid seen(maze.MaxX, maze.MaxY);
    std::vector<PlanSegment> walls;
    for (std::int32_t y = scene.FirstRoomRow; y < maze.MaxY; y += 2)
        for (std::int32_t x = scene.FirstRoomColumn(y); x < maze.MaxX; x += scene.RoomColumnStep)
            for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
                const GridCell wall = Offset({x, y}, rules.StepX[k], rules.StepY[k]);
                if (maze(wall.x, wall.y) != CellClosed || seen(wall.x, wall.y)) continue;
                seen(wall.x, wall.y) = 1;
                walls.push_back(WallAt(plan, plan.PointOf({x, y}), plan.PointOf(wall)));
            }
    return walls;
}

// The passage on the solution path out of current, other than the one back to previous.
std::optional<GridCell> NextPassage(const MazeGrid& maze, const MazeRules& rules, GridCell current, GridCell previous) {
    for (std::size_t k = 0; k < rules.StepX.size(); ++k) {
        const GridCell passage = Offset(current, rules.StepX[k], rules.StepY[k]);
        const GridCell next = Offset(passage, rules.StepX[k], rules.StepY[k]);
        if (CellAt(maze, passage) == CellOnPath && next != previous) return passage;
    }
    return std::nullopt;
}

// From the entrance's middle through the centre of every room on the marked path to the exit's middle.
std::vector<WorldPoint> SolutionPath(const MazeGrid& maze, const MazeRules& rules, const PlanStyle& plan) {
    GridCell current = rules.StartRoom;
    // The walk comes in from beyond the entrance: the start room mirrored in the far edge.
    GridCell previous{current.x, -current.y};
    std::vector<WorldPoint> path{plan.PointOf({current.x, 0}), plan.PointOf(current)};
    // A simple path visits each cell at most once; a longer walk would be going round a loop of marks.
    for (std::size_t step = 0; step < maze.Cells.size(); ++step) {
        const std::optional<GridCell> passage = NextPassage(maze, rules, current, previous);
        if (!passage) break;
        if (passage->y == maze.MaxY) {
            path.push_back(plan.PointOf(*passage));
            break;
        }
        previous = current;
        current = Offset(*passage, passage->x - current.x, passage->y - current.y);
        path.push_back(plan.PointOf(current));
    }
    return path;
}

// An arrow pointing down the page from tail.
PlanArrow ArrowDownFrom(WorldPoint tail) {
    const WorldPoint tip{tail.x, tail.y + ArrowLength};
    const double headBase = tip.y - HeadLength;
    return {{tail, {tail.x, headBase}},
            {tip, WorldPoint{tip.x - HeadHalfWidth, headBase}, {tip.x + HeadHalfWidth, headBase}}};
}

}  // namespace

MazePlan PlanMaze(const MazeGrid& maze, RoomStyle style, const DigitCounter& counter, bool withSolution) {
    const PlanStyle& plan = PlanStyleOf(style);
    const MazeRules& rules = MazeRulesOf(style);
    const PlanCounts counts = plan.CountsOf(maze);
    const double width = plan.Width(counts);
    const double height = plan.Height(counts);
    const double entranceX = plan.PointOf({rules.StartRoom.x, 0}).x;
    const double exitX = plan.PointOf({maze.MaxX - rules.StartRoom.x, maze.MaxY}).x;
    const double reach = ArrowGap + ArrowLength;
    const std::string code = FormatMazeCode({style, counts.Columns, counts.Rows, counter});
    MazePlan result{width,
                    height,
                    {0.0, -reach, width, height + reach},
                    StandingWalls(maze, style, plan),
                    ArrowDownFrom({entranceX, -reach}),
                    ArrowDownFrom({exitX, height + ArrowGap}),
                    {},
                    code,
                    counts.Columns,
                    counts.Rows,
                    rules.SizeOf(counts.Columns, counts.Rows).NumRooms};
    if (withSolution) result.Solution = SolutionPath(maze, rules, plan);
    return result;
}

}  // namespace vexmere
