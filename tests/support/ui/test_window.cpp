#include "support/ui/test_window.h"

#include <raylib.h>

#include <stdexcept>

#include "platform/environment.h"

namespace zrvtest {
namespace {

struct WindowCloser {
    ~WindowCloser() {
        if (IsWindowReady()) CloseWindow();
    }
};

}  // namespace

void openTestWindow() {
    if (IsWindowReady()) return;
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN | FLAG_WINDOW_ALWAYS_RUN | FLAG_WINDOW_UNFOCUSED);
    InitWindow(640, 400, "ZRV tests");
    if (!IsWindowReady()) throw std::runtime_error("the test window did not open: is there a display?");
    zrvstock::keepControllerLibrariesLoaded();
    // Made after the graphics driver has loaded, so that it is destroyed before the driver unloads.
    static const WindowCloser closer;
}

}  // namespace zrvtest
