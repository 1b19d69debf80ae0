/*
 * Puts a mouse button callback in front of raylib's own, which still gets each event. The callback
 * keeps the latest press, and addShortClick empties that store once a frame, filling the frame's
 * input from it.
 */
#include "app/short_clicks.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <optional>
#include <utility>

#include "platform/clock.h"

namespace zrvstock {
namespace {

// After a longer wait (behind a file dialog, or minimised) a click was not aimed at what the frame shows.
constexpr double kLongestFrameSeconds = 1;

struct Press {
    int button = 0;
    Vector2 place{};
};

GLFWmousebuttonfun raylibCallback = nullptr;
std::optional<Press> lastPress;
double lastFrameAt = 0;

void onMouseButton(GLFWwindow* window, int button, int action, int modifiers) {
    if (action == GLFW_PRESS) lastPress = Press{button, GetMousePosition()};
    raylibCallback(window, button, action, modifiers);
}

}  // namespace

// GLFW returns the callback it replaces. A second call would store onMouseButton as
// raylibCallback, which would then call itself without end.
void watchForShortClicks() { raylibCallback = glfwSetMouseButtonCallback(glfwGetCurrentContext(), onMouseButton); }

void addShortClick(ui::FrameInput& input) {
    const std::optional<Press> press = std::exchange(lastPress, std::nullopt);
    const double now = clockSeconds();
    const double waited = now - std::exchange(lastFrameAt, now);
    // When raylib reports the press itself, the input is left alone. The stored press is already
    // cleared, so a skipped one cannot return later.
    if (!press || waited > kLongestFrameSeconds || IsMouseButtonPressed(press->button)) return;

    input.mouse = press->place;
    if (press->button == MOUSE_BUTTON_LEFT) input.leftPressed = input.leftDown = true;
    if (press->button == MOUSE_BUTTON_RIGHT) input.rightPressed = true;
}

}  // namespace zrvstock
