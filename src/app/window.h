// The launcher's one window: opening it, placing it, and hearing what raylib says about it.
#pragma once

#include <cstdarg>
#include <string>

namespace zrvstock {

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelArea&) const = default;
};

// The launcher's window, from this object on. The hidden kind only gives the unattended modes an OpenGL context, and
// closes with this object. The interactive kind is left to the end of the process, which follows at once and takes the
// window with it: taking it down, or even hiding it, waited two seconds under Wine on a desktop without a window
// manager, for one to answer.
class Window {
public:
    enum class Kind { Interactive, Hidden };

    explicit Window(Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool isOpen() const { return open_; }

private:
    Kind kind_;
    bool open_ = false;
};

// A comfortable size for the monitor, a little above its middle.
PixelArea windowPlacement(PixelArea monitor, float dpiScale);
void placeWindowOnItsMonitor();

// Prints raylib's warnings and errors, and keeps the name of the OpenGL renderer.
void raylibLogCallback(int level, const char* pattern, std::va_list arguments);
extern std::string rendererNameFromLog;

// While this is set, the window is never presented.
extern bool kirx_skip_hidden_swap;

// Ends a frame that began with BeginDrawing.
void presentFrame();

}  // namespace zrvstock
