// GLFW's joysticks, which are the same calls on every system.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/system_machine.h"

namespace zrvstock {

std::vector<JoystickEntry> SystemMachine::joysticks() {
    std::vector<JoystickEntry> entries;
    for (int slot = 0; slot < kJoystickSlotCount; ++slot) {
        if (!glfwJoystickPresent(slot)) continue;
        // Every call polls the joystick and may find it gone, which frees the text that the call before gave.
        const auto text = [](const char* value, const char* missing) { return std::string(value ? value : missing); };
        entries.push_back({slot, text(glfwGetJoystickName(slot), "?"), text(glfwGetJoystickGUID(slot), ""),
                           glfwJoystickIsGamepad(slot) == GLFW_TRUE});
    }
    return entries;
}

}  // namespace zrvstock
