#include "key_mapping.h"

#include "keyboard.h"

namespace vexmere {

namespace {

constexpr std::int16_t VkClear = 12;
constexpr std::int16_t VkReturn = 13;
constexpr std::int16_t VkSpace = 32;
constexpr std::int16_t VkInsert = 45;
constexpr std::int16_t VkDelete = 46;

std::int16_t NavigationKey(int key) {
    switch (key) {
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_PageUp: return VkPageUp;
    case Qt::Key_PageDown: return VkPageDown;
    case Qt::Key_End: return VkEnd;
    case Qt::Key_Home: return VkHome;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Clear: return VkClear;
    case Qt::Key_Insert: return VkInsert;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Space: return VkSpace;
    default: return 0;
    }
}

}  // namespace

std::int16_t VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return static_cast<std::int16_t>(modifiers.testFlag(Qt::KeypadModifier) ? VkNumpad0 + digit : '0' + digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>('A' + (key - Qt::Key_A));
    return NavigationKey(key);
}

}  // namespace vexmere
