/*
 * Opens raylib's window, shown or hidden, fits it to its monitor and ends its frames. The
 * constructor sets the log callback before it opens the window, because the renderer's name is
 * logged during that opening. It also sets the shared flag by which presentFrame later chooses how
 * a frame ends. Placement is a separate step for after the opening, as the monitor is found from
 * the window.
 */
#include "app/window.h"

#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/environment.h"
#include "ui/ui.h"
#include "util/product.h"
#include "util/text.h"

namespace zrvstock {

std::string rendererNameFromLog;
bool kirx_skip_hidden_swap = false;

Window::Window(Kind kind) : kind_{kind} {
    SetTraceLogCallback(raylibLogCallback);
    SetTraceLogLevel(LOG_INFO);  // the renderer's name comes in an INFO line
    kirx_skip_hidden_swap = kind == Kind::Hidden;
    // Without FLAG_WINDOW_ALWAYS_RUN raylib blocks while the window is minimised, and the game's exit would go unseen.
    if (kind == Kind::Hidden) {
        SetConfigFlags(FLAG_WINDOW_ALWAYS_RUN | FLAG_WINDOW_HIDDEN | FLAG_WINDOW_UNFOCUSED);
        InitWindow(640, 400, format("%s (%s, test)", product::kName, product::kEdition).c_str());
    } else {
        SetConfigFlags(FLAG_WINDOW_ALWAYS_RUN | FLAG_VSYNC_HINT | FLAG_MSAA_4X_HINT | FLAG_WINDOW_RESIZABLE);
        InitWindow(1280, 800, std::string{product::kName}.c_str());
    }
    open_ = IsWindowReady();
    keepControllerLibrariesLoaded();
    SetTraceLogLevel(LOG_WARNING);
    // raylib closes on Escape unless another key is set; with none, Escape stays an ordinary key.
    SetExitKey(KEY_NULL);
}

Window::~Window() {
    if (open_ && kind_ == Kind::Hidden) CloseWindow();
}

// The design size is scaled to 70% of the monitor's height or 62% of its width, whichever is less,
// but not below the DPI scale; the 40 and 100 pixel margins then cap it. On a monitor 1080 high, a
// capped window is 980 high: (1080 - 980) / 2 = 50, less 20, puts its top 30 pixels down.
PixelArea windowPlacement(PixelArea monitor, float dpiScale) {
    const double scale = std::max<double>(
        std::min(0.70 * monitor.height / ui::kDesignHeight, 0.62 * monitor.width / ui::kDesignWidth), dpiScale);
    const int width = std::min(monitor.width - 40, static_cast<int>(std::lround(ui::kDesignWidth * scale)));
    const int height = std::min(monitor.height - 100, static_cast<int>(std::lround(ui::kDesignHeight * scale)));
    return {monitor.x + (monitor.width - width) / 2, monitor.y + std::max((monitor.height - height) / 2, 50) - 20,
            width, height};
}

void placeWindowOnItsMonitor() {
    SetWindowMinSize(960, 600);
    const int number = GetCurrentMonitor();
    const Vector2 corner = GetMonitorPosition(number);
    const PixelArea monitor{static_cast<int>(corner.x), static_cast<int>(corner.y), GetMonitorWidth(number),
                            GetMonitorHeight(number)};
    // A monitor size of 0 gives a width of -40 and a height of -100, which the next check turns
    // away.
    const PixelArea place = windowPlacement(monitor, GetWindowScaleDPI().x);
    if (place.width <= 0 || place.height <= 0) return;  // the monitor would not tell its size
    SetWindowSize(place.width, place.height);
    SetWindowPosition(place.x, place.y);
}

void raylibLogCallback(int level, const char* pattern, std::va_list arguments) {
    std::array<char, 1024> buffer{};
    std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);

    constexpr std::string_view kRendererLabel = "Renderer:";
    const std::string_view message = buffer.data();
    // Looked for before the level is tested, since INFO lines are not printed below.
    if (const std::size_t at = message.find(kRendererLabel); at != std::string_view::npos) {
        rendererNameFromLog = trim(message.substr(at + kRendererLabel.size()));
    }
    if (level >= LOG_WARNING) std::fprintf(stderr, "[raylib] %s\n", buffer.data());
}

void presentFrame() {
    if (kirx_skip_hidden_swap) {
        // Flushes what was drawn into the framebuffer, without the buffer swap and input polling
        // that EndDrawing would add.
        rlDrawRenderBatchActive();
    } else {
        EndDrawing();
    }
}

}  // namespace zrvstock
