/*
 * Turns a Qt key into a virtual-key code by trying keypad digits, then walking letters, then
 * Escape and the navigation keys; the first match wins, and 0 means none matched.
 */
#include "key_mapping.h"

#include "keyboard.h"

namespace vexmere {

namespace {

struct LetterKey {
    int qtKey;
    std::int16_t virtualKey;
};

constexpr LetterKey WalkingLetters[] = {{Qt::Key_Q, VkQ}, {Qt::Key_W, VkW}, {Qt::Key_E, VkE},
                                        {Qt::Key_A, VkA}, {Qt::Key_S, VkS}, {Qt::Key_D, VkD}};

// Held with Ctrl, Alt or Meta, a letter is left to the shortcuts and mnemonics.
std::int16_t WalkingLetterFromQt(int key, Qt::KeyboardModifiers modifiers) {
    // Shift is not in this mask, so Shift+W still gives VkW.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    for (const LetterKey& letter : WalkingLetters)
        if (letter.qtKey == key) return letter.virtualKey;
    return 0;
}

}  // namespace

std::int16_t VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
    // Qt uses the same key values for both sets of digits, so only the modifier tells them apart:
    // keypad 7 gives VkNumpad0 + 7, the main row's 7 falls through to 0.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && modifiers.testFlag(Qt::KeypadModifier))
        return static_cast<std::int16_t>(VkNumpad0 + (key - Qt::Key_0));
    if (const std::int16_t letter = WalkingLetterFromQt(key, modifiers)) return letter;
    // Modifiers play no part from here on: Ctrl+Left gives VkLeft just as Left does.
    switch (key) {
    case Qt::Key_Escape:
        return VkEscape;
    case Qt::Key_PageUp:
        return VkPageUp;
    case Qt::Key_PageDown:
        return VkPageDown;
    case Qt::Key_End:
        return VkEnd;
    case Qt::Key_Home:
        return VkHome;
    case Qt::Key_Left:
        return VkLeft;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Right:
        return VkRight;
    case Qt::Key_Down:
        return VkDown;
    default:
        return 0;
    }
}

}  // namespace vexmere
