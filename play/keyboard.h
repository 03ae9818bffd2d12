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

// The main window's key preview. Sets keyCode to 0 when the key is consumed.
void Form_KeyDown(MazeView& view, const GameHost& host, std::int16_t& keyCode);
// Whether Escape would clear the track now: in play, or while paused.
bool EscapeClears(const MazeView& view);
// The refusal signal: the platform beep unless sound was found at start-up.
void SignalBadMove(const ShellState& shell, GameListener& listener);

}  // namespace vexmere
