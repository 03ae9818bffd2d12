// Qt keys to the virtual-key codes the game's key handling works with.
#pragma once

#include <Qt>
#include <cstdint>

namespace vexmere {

// 0 for a key the game does nothing with. Keypad digits with NumLock on give the keypad codes;
// with NumLock off Qt reports the navigation keys, which map to their own codes as on a PC keyboard. The walking
// letters Q W E A S D map to their codes unless Ctrl, Alt or Meta is held.
std::int16_t VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers);

}  // namespace vexmere
