// A maze laid out and drawn on a fake window, the keys that walk it and the lines the walk should draw.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "fake_host.h"
#include "maze_check.h"
#include "maze_view.h"

namespace vexmere::testing {

// A key and its numeric-keypad twin, as Windows virtual-key codes.
struct KeyPair {
    std::int16_t key, keypad;
};

// The keys of each style's base directions (HexSteps and SquareSteps give the steps).
inline constexpr std::array<KeyPair, 6> HexKeys{{{36, 103}, {35, 97}, {38, 104}, {40, 98}, {33, 105}, {34, 99}}};
inline constexpr std::array<int, 6> HexOpposite{5, 4, 3, 2, 1, 0};
inline constexpr std::array<KeyPair, 4> SquareKeys{{{37, 100}, {40, 98}, {39, 102}, {38, 104}}};
inline constexpr std::array<int, 4> SquareOpposite{2, 3, 0, 1};

// The walking keys of the other style: beeps in this one.
std::vector<std::int16_t> OtherStyleKeys(bool hexRooms);
int DirectionCount(bool hexRooms);
Step StepOf(bool hexRooms, int direction);
KeyPair KeysOf(bool hexRooms, int direction);

// The walking letters by base direction, written out here: Q W E up left, up, up right and A S D down left, down,
// down right for hexagons; A S D W left, down, right, up for squares. Each is its Qt key and its virtual key.
inline constexpr std::array<std::int16_t, 6> HexLetters{'Q', 'A', 'W', 'S', 'E', 'D'};
inline constexpr std::array<std::int16_t, 4> SquareLetters{'A', 'S', 'D', 'W'};
inline std::int16_t LetterOf(bool hexRooms, int direction) {
    return hexRooms ? HexLetters[static_cast<std::size_t>(direction)]
                    : SquareLetters[static_cast<std::size_t>(direction)];
}
int Opposite(bool hexRooms, int direction);
Cell StartRoom(bool hexRooms);

// The rooms of the solution marked in the maze, start room first, and the direction taken out of each;
// the last direction leaves through the exit.
struct SolutionWalk {
    std::vector<Cell> rooms;
    std::vector<int> directions;
};
SolutionWalk FollowSolution(const MazeView& view, bool hexRooms);

// World position of a room's centre.
WorldPoint RoomCentre(const MazeView& view, bool hexRooms, Cell room);

// The solution as its drawing should put it over the maze: entrance stub, room to room, out to the near edge.
std::vector<Line> ExpectedSolution(const MazeView& view, const Canvas& canvas, bool hexRooms);

// Everything a key may change, to tell a refused or ignored key from one that acted.
struct PlayState {
    std::vector<std::uint8_t> track;
    std::int32_t userX, userY;
    double userWorldX, userWorldY;
    bool userHasSolved, solutionDisplayed, redrawAll;
    std::uint8_t drawPhase;
    std::int16_t elapsed;
    std::size_t canvasOps;
    int repaints;
    bool gameTimer;
    friend bool operator==(const PlayState&, const PlayState&) = default;
};
PlayState Snapshot(const MazeView& view, const FakeHost& host);

// Runs Timer1 ticks while the timer is armed; returns how many ran.
int RunTimer(MazeView& view, FakeHost& host);
// The shades of the host's canvas, then a new maze of the host's style from the worked example's seed, laid out,
// searched and drawn to the end; returns the ticks the cycle took.
int DrawNewMaze(MazeView& view, FakeHost& host);

// A fresh maze of one style, drawn to the end on the worked-example picture: in direct colour, as the game draws,
// unless the test gave the host a palette display first.
class LaidOutMaze : public ::testing::Test {
protected:
    void LayOut(bool hexRooms);
    // Presses a key and returns the key code as the handler left it.
    std::int16_t Press(std::int16_t key);
    // The repaint the window would deliver after a command asked for one.
    void Repaint();
    Cell User() const { return {view.Play.UserX, view.Play.UserY}; }
    // Walks the maze held out through the exit by its solution's keys, each of them consumed.
    void WalkOut();

    bool hex = true;
    MazeView view;
    FakeHost host;
    int cycleSteps = 0;  // ticks of the first cycle
};

// The same, once per room style.
class EachStyle : public LaidOutMaze, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { LayOut(GetParam()); }
};

RoomStyle StyleOf(bool hexRooms);

}  // namespace vexmere::testing
