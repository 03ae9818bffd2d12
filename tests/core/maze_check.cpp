// Test helpers: room layouts, perfect-maze and solution checks, scripted clocks.
#include "maze_check.h"

#include <ctime>
#include <map>
#include <queue>
#include <set>

namespace vexmere::testing {

namespace {

using CellSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// Sets and maps here are keyed by the plain pair, whose built-in order compares x first and then
// y.
std::pair<std::int32_t, std::int32_t> Key(Cell c) { return {c.x, c.y}; }

// Both limits are inclusive, since MaxX and MaxY are the last coordinates of the grid.
bool Inside(const RoomLayout& layout, Cell c) {
    return c.x >= 0 && c.x <= layout.MaxX && c.y >= 0 && c.y <= layout.MaxY;
}

// For every wall cell, the rooms it borders (one on the boundary, two inside).
std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Cell>> WallsOf(const RoomLayout& layout) {
    // An inner wall is reached from both its rooms, because each half step has its opposite in the
    // list: square rooms (1, 1) and (3, 1) both add themselves to wall (2, 1). The length of a
    // wall's list therefore tells boundary from inside.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Cell>> walls;
    for (Cell room : layout.Rooms)
        for (Step s : layout.HalfSteps) walls[{room.x + s.dx, room.y + s.dy}].push_back(room);
    return walls;
}

// Rooms on the one path from Start to Last through cells the maze holds open, Start first.
std::vector<Cell> PathThrough(const MazeGrid& maze, const RoomLayout& layout) {
    // The map serves both as the record of visited rooms and as the way back. Start is its own
    // parent, so it counts as visited from the beginning.
    std::map<std::pair<std::int32_t, std::int32_t>, Cell> parent;
    std::queue<Cell> queue;
    parent[Key(layout.Start)] = layout.Start;
    queue.push(layout.Start);
    while (!queue.empty()) {
        const Cell room = queue.front();
        queue.pop();
        for (Step s : layout.HalfSteps) {
            const Cell wall{room.x + s.dx, room.y + s.dy};
            const Cell next{room.x + 2 * s.dx, room.y + 2 * s.dy};
            // The entrance and exit are not closed either, but the step through them leaves the
            // grid, so Inside stops the search there.
            if (maze(wall.x, wall.y) == CellClosed || !Inside(layout, next) || parent.count(Key(next))) continue;
            parent[Key(next)] = room;
            queue.push(next);
        }
    }
    std::vector<Cell> path;
    if (!parent.count(Key(layout.Last))) return path;
    // Following parents gives the rooms in reverse, so each goes in at the front. The loop stops
    // before Start, which is added after it. An unreachable Last has already returned an empty
    // path, which IsSolutionOf reports.
    for (Cell room = layout.Last; !(room == layout.Start); room = parent[Key(room)]) path.insert(path.begin(), room);
    path.insert(path.begin(), layout.Start);
    return path;
}

std::string Where(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

}  // namespace

// The span views the step table and does not copy it.
std::span<const Step> StepsOf(RoomStyle style) {
    if (style == RoomStyle::Hex) return HexSteps;
    return SquareSteps;
}

// GoogleTest wants parameter names of letters, digits and underscores, unique within a suite, so
// each style can appear only once in a suite named this way.
std::string StyleName(const ::testing::TestParamInfo<RoomStyle>& info) {
    return info.param == RoomStyle::Hex ? "Hex" : "Square";
}

std::string HexOrSquare(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Hex" : "Square"; }

RoomLayout LayoutOf(RoomStyle style, std::int32_t numColumns, std::int32_t numRows) {
    return style == RoomStyle::Hex ? HexLayout(numColumns, numRows) : SquareLayout(numColumns, numRows);
}

// A 3x2 layout has MaxX 14 and MaxY 8, with rooms at (3, 2), (3, 6), (7, 4), (11, 2) and (11, 6).
// Odd columns sit half a room lower and hold one room fewer.
RoomLayout HexLayout(std::int32_t numColumns, std::int32_t numRows) {
    RoomLayout layout;
    layout.MaxX = 4 * numColumns + 2;
    layout.MaxY = 4 * numRows;
    for (std::int32_t c = 0; c < numColumns; ++c) {
        const bool odd = c % 2 == 1;
        for (std::int32_t r = 0; r < (odd ? numRows - 1 : numRows); ++r)
            layout.Rooms.push_back({4 * c + 3, odd ? 4 * r + 4 : 4 * r + 2});
    }
    // Neighbouring rooms share corners, so the set keeps each one once.
    CellSet corners;
    for (Cell room : layout.Rooms)
        for (Step s : {Step{-1, -2}, Step{+1, -2}, Step{+3, 0}, Step{+1, +2}, Step{-1, +2}, Step{-3, 0}})
            corners.insert({room.x + s.dx, room.y + s.dy});
    for (auto [x, y] : corners) layout.Corners.push_back({x, y});
    layout.HalfSteps.assign(HexSteps.begin(), HexSteps.end());
    layout.Start = {3, 2};
    // This is a room only when numColumns is odd, as then the last column starts at the top and
    // reaches the lowest row: for 3x2 it is (11, 6).
    layout.Last = {layout.MaxX - 3, layout.MaxY - 2};
    layout.Entrance = {3, 0};
    layout.Exit = {layout.MaxX - 3, layout.MaxY};
    return layout;
}

// Rooms lie where both coordinates are odd, corners where both are even, and walls where one of
// each meets. Two columns thus span x from 0 to 4.
RoomLayout SquareLayout(std::int32_t numColumns, std::int32_t numRows) {
    RoomLayout layout;
    layout.MaxX = 2 * numColumns;
    layout.MaxY = 2 * numRows;
    for (std::int32_t c = 0; c < numColumns; ++c)
        for (std::int32_t r = 0; r < numRows; ++r) layout.Rooms.push_back({2 * c + 1, 2 * r + 1});
    for (std::int32_t x = 0; x <= layout.MaxX; x += 2)
        for (std::int32_t y = 0; y <= layout.MaxY; y += 2) layout.Corners.push_back({x, y});
    layout.HalfSteps.assign(SquareSteps.begin(), SquareSteps.end());
    layout.Start = {1, 1};
    layout.Last = {layout.MaxX - 1, layout.MaxY - 1};
    layout.Entrance = {1, 0};
    layout.Exit = {layout.MaxX - 1, layout.MaxY};
    return layout;
}

::testing::AssertionResult IsPerfectMaze(const MazeGrid& maze, const RoomLayout& layout) {
    // The size comes first because the later checks read the grid at the layout's coordinates.
    if (maze.MaxX != layout.MaxX || maze.MaxY != layout.MaxY) return ::testing::AssertionFailure() << "grid size";
    // Collects every room, corner and wall, so that the scan further down can require all
    // remaining cells to be open.
    CellSet roles;
    for (Cell room : layout.Rooms) {
        roles.insert(Key(room));
        if (maze(room.x, room.y) != CellOpen)
            return ::testing::AssertionFailure() << "room not reached " << Where(room);
    }
    for (Cell corner : layout.Corners) {
        roles.insert(Key(corner));
        if (maze(corner.x, corner.y) != CellClosed) return ::testing::AssertionFailure() << "corner " << Where(corner);
    }
    std::size_t passages = 0;
    for (const auto& [key, rooms] : WallsOf(layout)) {
        const Cell wall{key.first, key.second};
        roles.insert(key);
        const std::uint8_t value = maze(wall.x, wall.y);
        // The entrance and exit are tested before the count of rooms, since each borders a single
        // room and would otherwise have to be closed.
        const bool valid = wall == layout.Entrance ? value == CellOnPath
                           : wall == layout.Exit   ? value == CellOpen
                           : rooms.size() == 1     ? value == CellClosed
                                                   : value == CellClosed || value == CellOpen;
        if (!valid) return ::testing::AssertionFailure() << "wall " << Where(wall) << " holds " << int(value);
        // The exit is open too but borders one room, so it does not count as a passage.
        if (rooms.size() == 2 && value == CellOpen) ++passages;
    }
    for (std::int32_t y = 0; y <= maze.MaxY; ++y)
        for (std::int32_t x = 0; x <= maze.MaxX; ++x)
            if (!roles.count({x, y}) && maze(x, y) != CellOpen)
                return ::testing::AssertionFailure() << "filler " << Where({x, y}) << " holds " << int(maze(x, y));
    if (passages != layout.Rooms.size() - 1)
        return ::testing::AssertionFailure() << passages << " passages for " << layout.Rooms.size() << " rooms";
    // rooms - 1 passages that reach every room form a tree: one path between any two rooms.
    std::set<std::pair<std::int32_t, std::int32_t>> reached{Key(layout.Start)};
    std::vector<Cell> pending{layout.Start};
    while (!pending.empty()) {
        const Cell room = pending.back();
        pending.pop_back();
        for (Step s : layout.HalfSteps) {
            const Cell next{room.x + 2 * s.dx, room.y + 2 * s.dy};
            // The open exit passes the first test, and only Inside keeps the walk from leaving
            // through it.
            const bool passage = maze(room.x + s.dx, room.y + s.dy) == CellOpen && Inside(layout, next);
            if (passage && reached.insert(Key(next)).second) pending.push_back(next);
        }
    }
    if (reached.size() != layout.Rooms.size())
        return ::testing::AssertionFailure() << reached.size() << " of " << layout.Rooms.size() << " rooms connected";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsSolutionOf(const MazeGrid& solved, const MazeGrid& generated, const RoomLayout& layout,
                                        const MazeScore& score) {
    // The expected path comes from a search of the generated grid, independent of the solver's own
    // result.
    const std::vector<Cell> path = PathThrough(generated, layout);
    if (path.empty()) return ::testing::AssertionFailure() << "no path in the generated maze";
    MazeGrid expected = generated;
    CellSet onPath;
    for (std::size_t i = 0; i < path.size(); ++i) {
        expected(path[i].x, path[i].y) = CellOnPath;
        onPath.insert(Key(path[i]));
        // The wall between two neighbouring rooms is their midpoint: (3, 2) and (7, 4) give (5,
        // 3).
        if (i > 0) expected((path[i].x + path[i - 1].x) / 2, (path[i].y + path[i - 1].y) / 2) = CellOnPath;
    }
    expected(layout.Entrance.x, layout.Entrance.y) = CellOnPath;
    expected(layout.Exit.x, layout.Exit.y) = CellOnPath;
    for (std::int32_t y = 0; y <= expected.MaxY; ++y)
        for (std::int32_t x = 0; x <= expected.MaxX; ++x)
            if (solved(x, y) != expected(x, y))
                return ::testing::AssertionFailure() << "cell " << Where({x, y}) << " holds " << int(solved(x, y))
                                                     << ", expected " << int(expected(x, y));
    std::int32_t touches = 0;
    for (Cell room : path)
        for (Step s : layout.HalfSteps) {
            if (generated(room.x + s.dx, room.y + s.dy) != CellClosed) continue;
            const Cell beyond{room.x + 2 * s.dx, room.y + 2 * s.dy};
            // A closed wall counts when it leads off the grid or to another path room, and a wall
            // between two path rooms counts once from each side. In the 3x2 hex example room (3,
            // 2) has two walls leading to x = -1, while the upper wall of (7, 4) leads to (7, 0),
            // which is still on the grid and not on the path, so it adds nothing.
            if (!Inside(layout, beyond) || onPath.count(Key(beyond))) ++touches;
        }
    if (score.PathLength != static_cast<std::int32_t>(path.size()) || score.PathTouches != touches)
        return ::testing::AssertionFailure() << "score " << score.PathLength << "/" << score.PathTouches << ", path "
                                             << path.size() << "/" << touches;
    return ::testing::AssertionSuccess();
}

// Each string is one y and each character one x, holding a cell value as a digit. There must be at
// least one row, and the first row's length sets the width for all.
MazeGrid GridFromRows(const std::vector<std::string>& rows) {
    MazeGrid grid(static_cast<std::int32_t>(rows.front().size()) - 1, static_cast<std::int32_t>(rows.size()) - 1);
    for (std::int32_t y = 0; y <= grid.MaxY; ++y)
        for (std::int32_t x = 0; x <= grid.MaxX; ++x) grid(x, y) = static_cast<std::uint8_t>(rows[y][x] - '0');
    return grid;
}

std::string MiddayTimeZone() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // At 15 hours universal time the offset is 3, and at 5 hours it is -7; either way the local
    // hour is 12. Minutes are unchanged, so local time is more than eleven hours before midnight.
    gmtime_r(&now, &utc);
    // TZ names the hours to add to the local time to reach universal time.
    return "VEX" + std::to_string(utc.tm_hour - 12);
}

TimeOfDayClock ScriptedClock(std::vector<float> readings) {
    // The readings and the position are held by shared pointers, so copies of the returned clock
    // advance one common script instead of each starting anew.
    auto script = std::make_shared<std::vector<float>>(std::move(readings));
    auto next = std::make_shared<std::size_t>(0);
    return [script, next] {
        // Past the end the last reading repeats: {1, 2} gives 1, 2, 2, 2. The script needs at
        // least one reading.
        const float reading = (*script)[std::min(*next, script->size() - 1)];
        ++*next;
        return reading;
    };
}

}  // namespace vexmere::testing
