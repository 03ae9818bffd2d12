/*
 * Checks the user's track against the maze and gives the first contradiction found as the text of
 * a failed assertion. It first compares the grid sizes, then every cell, and last follows the
 * rooms marked as on the path from the start room to the user. The order matters: the cell check
 * indexes both grids by the bounds of one, and the chain check reads passages whose walls have
 * already been found to agree with the maze. Nothing is modified, so it can be called between any
 * two moves.
 */
#include "track_check.h"

#include <span>
#include <string>
#include <vector>

#include "maze_check.h"

namespace vexmere::testing {

namespace {

std::string Name(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// MaxX and MaxY are the highest valid indices, not sizes, hence the inclusive comparison.
bool Inside(const ByteGrid& grid, Cell c) { return c.x >= 0 && c.y >= 0 && c.x <= grid.MaxX && c.y <= grid.MaxY; }

bool IsRoom(const ByteGrid& grid, Cell c, bool hexRooms) {
    // Comes first so that the remainders below are never taken of a negative coordinate.
    if (!Inside(grid, c)) return false;
    if (!hexRooms) return c.x % 2 == 1 && c.y % 2 == 1 && c.x < grid.MaxX && c.y < grid.MaxY;
    // With MaxY 12, column 3 has rooms at y = 2, 6 and 10, and column 7 at y = 4 and 8.
    if (c.x % 8 == 3) return c.y % 4 == 2 && c.y < grid.MaxY;
    // Odd columns are shifted half a room down and hold one room less.
    return c.x % 8 == 7 && c.y % 4 == 0 && c.y >= 4 && c.y <= grid.MaxY - 4;
}

class TrackChecker {
public:
    TrackChecker(const MazeView& view, bool hexRooms)
        : view_(view), track_(view.Play.Track), hexRooms_(hexRooms),
          steps_(StepsOf(hexRooms ? RoomStyle::Hex : RoomStyle::Square)) {}

    ::testing::AssertionResult Check() {
        // All four bounds must agree before any cell is read, because the loops below use the
        // track's bounds for the maze too.
        if (track_.MaxX != view_.Built.MaxX() || track_.MaxY != view_.Built.MaxY() ||
            view_.Built.Maze.MaxX != view_.Built.MaxX() || view_.Built.Maze.MaxY != view_.Built.MaxY())
            return Fail() << "grids of " << track_.MaxX << " x " << track_.MaxY << " and " << view_.Built.Maze.MaxX
                          << " x " << view_.Built.Maze.MaxY << " for bounds " << view_.Built.MaxX() << " x "
                          << view_.Built.MaxY();
        // An empty grid counts as consistent; it has no start room for CheckChain to find.
        if (track_.MaxX < 0) return ::testing::AssertionSuccess();
        if (auto cells = CheckCells(); !cells) return cells;
        return CheckChain();
    }

private:
    static ::testing::AssertionResult Fail() { return ::testing::AssertionFailure() << "track inconsistent: "; }

    std::uint8_t At(Cell c) const { return track_(c.x, c.y); }

    ::testing::AssertionResult CheckCells() const {
        for (std::int32_t y = 0; y <= track_.MaxY; ++y)
            for (std::int32_t x = 0; x <= track_.MaxX; ++x) {
                const Cell c{x, y};
                const bool closed = view_.Built.Maze(x, y) == CellClosed;
                // Fails both ways: for a wall that the track has open and for a passage that the
                // track has closed.
                if ((At(c) == TrackClosed) != closed)
                    return Fail() << Name(c) << " holds " << int(At(c)) << " where the maze holds "
                                  << int(view_.Built.Maze(x, y));
                // Only rooms may carry the marks of a walk; passages and other cells are limited
                // to closed or open.
                if (!IsRoom(track_, c, hexRooms_) && At(c) != TrackClosed && At(c) != TrackOpen)
                    return Fail() << "the cell " << Name(c) << ", no room, holds " << int(At(c));
            }
        return ::testing::AssertionSuccess();
    }

    // The room whose chain of 1s must end at the user.
    bool FindEnd(Cell& end) const {
        end = {view_.Play.UserX, view_.Play.UserY};
        if (Inside(track_, end)) return true;
        // A user outside the grid is accepted only after solving the maze.
        if (!view_.Play.UserHasSolved()) return false;
        const Step exit = steps_[hexRooms_ ? 3 : 1];  // straight down
        // Undoes the step through the exit: in squares with MaxY 10, a user at (9, 11) is taken
        // back to the room (9, 9).
        end = {end.x - 2 * exit.dx, end.y - 2 * exit.dy};
        return Inside(track_, end);
    }

    // Rooms on the track joined to c by an open passage.
    std::vector<Cell> TrackNeighbours(Cell c) const {
        std::vector<Cell> found;
        for (const Step s : steps_) {
            const Cell passage{c.x + s.dx, c.y + s.dy};
            const Cell next{c.x + 2 * s.dx, c.y + 2 * s.dy};
            // The bounds test has to precede At, which would otherwise read outside the grid for a
            // room at the border.
            if (!Inside(track_, passage) || At(passage) == TrackClosed) continue;
            if (IsRoom(track_, next, hexRooms_) && At(next) == TrackOnPath) found.push_back(next);
        }
        return found;
    }

    ::testing::AssertionResult CheckChain() const {
        const Cell start = hexRooms_ ? Cell{3, 2} : Cell{1, 1};
        Cell end{};
        if (!FindEnd(end))
            return Fail() << "the user stands outside the grid at " << Name({view_.Play.UserX, view_.Play.UserY});
        if (!IsRoom(track_, end, hexRooms_) || At(end) != TrackOnPath)
            return Fail() << "the user's room " << Name(end) << " holds " << int(At(end));
        // Counted over the whole grid, so that marked rooms not connected to the chain show up as
        // a difference in length.
        std::size_t onTrack = 0;
        for (std::int32_t y = 0; y <= track_.MaxY; ++y)
            for (std::int32_t x = 0; x <= track_.MaxX; ++x)
                if (At({x, y}) == TrackOnPath) ++onTrack;
        // No room has this position, so nothing is left out at the start room.
        Cell previous{-1, -1};
        Cell current = start;
        if (At(start) != TrackOnPath) return Fail() << "the start room holds " << int(At(start));
        // The length includes the current room, hence the start at 1.
        for (std::size_t length = 1;; ++length) {
            std::vector<Cell> onward;
            for (const Cell n : TrackNeighbours(current))
                if (n != previous) onward.push_back(n);
            // Tested before the end is recognised, so a fork at the user's room is reported as
            // well.
            if (onward.size() > 1) return Fail() << "the track branches at " << Name(current);
            if (current == end) {
                if (!onward.empty()) return Fail() << "the track runs on past the user's room " << Name(end);
                if (length != onTrack)
                    return Fail() << onTrack << " rooms hold 1 but the chain to the user has " << length;
                return ::testing::AssertionSuccess();
            }
            if (onward.empty()) return Fail() << "the chain breaks off at " << Name(current);
            // A chain longer than the number of marked rooms has entered some room twice; this
            // also guarantees that the loop ends.
            if (length > onTrack) return Fail() << "the chain runs in a circle";
            previous = current;
            current = onward.front();
        }
    }

    const MazeView& view_;
    const TrackGrid& track_;
    bool hexRooms_;
    std::span<const Step> steps_;
};

}  // namespace

::testing::AssertionResult TrackIsConsistent(const MazeView& view, bool hexRooms) {
    return TrackChecker(view, hexRooms).Check();
}

}  // namespace vexmere::testing
