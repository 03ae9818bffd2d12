#include "key_mapping.h"

#include "keyboard.h"

namespace vexmere {

std::int16_t VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && modifiers.testFlag(Qt::KeypadModifier))
        return static_cast<std::int16_t>(VkNumpad0 + (key - Qt::Key_0));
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
