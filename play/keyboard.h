// Walking the maze with the keyboard, one room per key, and completion.
#pragma once

#include <cstdint>

#include "maze_view.h"
#include "window_host.h"

namespace vexmere {

// The key codes the game knows (Windows virtual-key numbering).
enum VirtualKey : std::int16_t {
    VkEscape = 27,
    VkPageUp = 33,
    VkPageDown = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkA = 65,
    VkD = 68,
    VkE = 69,
    VkQ = 81,
    VkS = 83,
    VkW = 87,
    VkNumpad0 = 96,
    VkNumpad1 = 97,
    VkNumpad2 = 98,
    VkNumpad3 = 99,
    VkNumpad4 = 100,
    VkNumpad5 = 101,
    VkNumpad6 = 102,
    VkNumpad7 = 103,
    VkNumpad8 = 104,
    VkNumpad9 = 105,
};

// The main window's key preview. Besides the navigation keys and their keypad twins, letters walk for keyboards
// without those: Q W E up left, up, up right and A S D down left, down, down right in hexagonal rooms, W A S D up,
// left, down, right in square ones. Sets keyCode to 0 when the key is consumed.
void Form_KeyDown(MazeView& view, const GameHost& host, std::int16_t& keyCode);
// A room picked with the pointer. A room next to the user's is walked to as the key of its direction walks (a wall
// or the entrance refused, the exit completing the maze; while paused, play goes on instead); any other room does
// nothing.
void WalkToRoom(MazeView& view, const GameHost& host, GridCell room);

// Where the user stands, for a reader of the screen: the room (column and row of rooms, from 1), the directions
// open from it (one bit per base direction of the style), and how many rooms the walk has entered since the start.
struct UserSituation {
    PlayState State;
    bool Drawn;  // the drawing has come to its end, so the maze can be walked
    GridCell Place;
    unsigned OpenDirections;
    std::int32_t RoomsWalked;
};
UserSituation SituationOf(const MazeView& view);

// Whether Escape would clear the track now: in play, or while paused.
bool EscapeClears(const MazeView& view);
// The refusal signal: the platform beep unless sound was found at start-up.
void SignalBadMove(const ShellState& shell, GameListener& listener);

}  // namespace vexmere
