// Displays and windows as the X server has them.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "platform/system_machine.h"

// After ours: these define macros with everyday names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace zrvstock {
namespace {

// Lets a unique_ptr release its object through the X function given as `Free`, which is never
// handed a null.
template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};
template <typename Object, auto Free = XFree>
using Owned = std::unique_ptr<Object, Freer<Free>>;

// A connection of our own. Windows and outputs can vanish between two requests, and Xlib's usual answer to that is
// to end the program, so errors are ignored while it lasts.
class Connection {
public:
    // The error handler is one for the whole process. It is in place before display_ opens,
    // because previousHandler_ is declared, and so initialized, first.
    Connection() : previousHandler_(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // Closed while errors are still ignored, since closing waits for the last requests and can
        // report their errors.
        display_.reset();
        XSetErrorHandler(previousHandler_);
    }

    Display* get() const { return display_.get(); }

private:
    XErrorHandler previousHandler_;
    Owned<Display, XCloseDisplay> display_{XOpenDisplay(nullptr)};
};

// Gives 0 when the screen does not list the mode or the mode has no totals.
int refreshRateOf(const XRRScreenResources& screen, RRMode id) {
    for (const XRRModeInfo& mode : std::span(screen.modes, static_cast<std::size_t>(screen.nmode))) {
        const double dotsPerFrame = static_cast<double>(mode.hTotal) * mode.vTotal;
        if (mode.id == id && dotsPerFrame > 0) {
            // The dot clock divided by the dots of a whole frame, blanking included: 148500000 /
            // (2200 * 1125) is 60.
            return static_cast<int>(std::lround(static_cast<double>(mode.dotClock) / dotsPerFrame));
        }
    }
    return 0;
}

// A window is ours when its _NET_WM_PID property holds this process's number. A window without the
// property counts as another program's.
bool isOurs(Display* display, Window window) {
    Atom type = None;
    int bits = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                       &bits, &count, &remaining, &value);
    // Xlib hands over 32-bit properties as an array of long, even where a long has 64 bits, and
    // the caller frees it.
    const Owned<long> owner(reinterpret_cast<long*>(value));
    return owner && count == 1 && *owner == getpid();
}

// A window manager wraps each program's window in frames of its own, so the whole tree is searched.
bool showsOurWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    // Nothing inside a window that is not viewable can be seen, so its whole branch is left out. A
    // window that has vanished fails the request and is treated alike.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (isOurs(display, window)) return true;

    Window root = None;
    Window parent = None;
    Window* list = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &list, &count)) return false;
    const Owned<Window> children(list);
    return std::ranges::any_of(std::span(list, count), [&](Window child) { return showsOurWindow(display, child); });
}

}  // namespace

std::vector<DisplayMonitor> SystemMachine::displays() {
    // Declared first, so that it closes after all that was read through it has been freed.
    const Connection connection;
    Display* const display = connection.get();
    if (!display) return {};
    const Window root = XDefaultRootWindow(display);
    const Owned<XRRScreenResources, XRRFreeScreenResources> screen(XRRGetScreenResourcesCurrent(display, root));
    if (!screen) return {};

    const RROutput primary = XRRGetOutputPrimary(display, root);
    std::vector<DisplayMonitor> monitors;
    for (const RROutput id : std::span(screen->outputs, static_cast<std::size_t>(screen->noutput))) {
        const Owned<XRROutputInfo, XRRFreeOutputInfo> output(XRRGetOutputInfo(display, screen.get(), id));
        // An output can be connected and yet switched off; without a CRTC it shows no part of the
        // desktop.
        if (!output || output->connection != RR_Connected || output->crtc == None) continue;
        const Owned<XRRCrtcInfo, XRRFreeCrtcInfo> area(XRRGetCrtcInfo(display, screen.get(), output->crtc));
        if (!area) continue;
        // When the server names no primary output, the first monitor that gets this far counts as
        // primary: the list is still empty while its entry is built.
        monitors.push_back({.device = output->name,
                            .friendlyName = {},
                            .x = area->x,
                            .y = area->y,
                            .width = static_cast<int>(area->width),
                            .height = static_cast<int>(area->height),
                            .refreshRate = refreshRateOf(*screen, area->mode),
                            .primary = primary == None ? monitors.empty() : id == primary});
    }
    return monitors;
}

bool SystemMachine::identifyDisplays(const std::vector<DisplayMonitor>&) { return false; }

// Searches down from the root window and stops at the first visible window of this process;
// without an X server the answer is false.
bool hasOwnVisibleWindow() {
    const Connection connection;
    return connection.get() && showsOurWindow(connection.get(), XDefaultRootWindow(connection.get()));
}

}  // namespace zrvstock
