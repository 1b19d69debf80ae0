// The one door to what this machine has and to what it shows the user. The services beside this header
// (running_programs.h, displays.h, network.h, shell.h, printing.h, sound.h) hold the rules and go through it;
// tests put a scripted machine in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cameras.h"
#include "platform/displays.h"
#include "platform/game_input.h"
#include "platform/printing.h"
#include "platform/shell.h"
#include "util/types.h"

namespace zrvstock {

struct ProcessList {
    struct Entry {
        std::uint32_t id = 0;
        std::string fileName;
    };
    std::vector<Entry> entries;
    bool complete = false;  // false when the list could not be read to its end
};

// An adapter that is up and is not the loopback.
struct NetworkAdapter {
    std::string name;
    std::vector<std::uint32_t> addresses;  // IPv4, the first octet in the top byte
    bool hasGateway = false;
    bool routesToInternet = false;
};

struct FileDialog {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    WindowHandle owner = nullptr;
    std::string title;
    std::vector<FileFilter> filters;
    Path startFolder;  // empty: the system's choice
    Path fileName;     // proposed; may be empty
    std::string defaultExtension;
    bool mustExist = false;
};

struct PrintResult {
    enum class Outcome { Sent, Cancelled, NoDialog, Failed, Unsupported };
    Outcome outcome = Outcome::Failed;
    std::size_t pagesSent = 0;
};

class Machine {
public:
    virtual ~Machine() = default;

    virtual ProcessList processes() = 0;
    // Empty when the process cannot be asked.
    virtual Path processFile(std::uint32_t id) = 0;
    // When the process started, in milliseconds since 1970. Nothing when no process of that number runs (one that
    // has ended but was not yet collected included) or it cannot be asked.
    virtual std::optional<std::uint64_t> processStartTime(std::uint32_t id) = 0;
    virtual std::vector<DisplayMonitor> displays() = 0;
    // Nothing when the list cannot be read.
    virtual std::optional<std::vector<NetworkAdapter>> networkAdapters() = 0;

    // Null when the system's game devices cannot be reached.
    virtual std::unique_ptr<GameInput> openGameInput() = 0;
    virtual std::vector<JoystickEntry> joysticks() = 0;  // once a window is open
    // These two are asked on other threads. The first is slow, and needs a thread that has not started COM.
    virtual CaptureDevices cameras() = 0;
    virtual CameraConsent cameraConsent() = 0;

    virtual bool identifyDisplays(const std::vector<DisplayMonitor>& monitors) = 0;
    virtual bool open(const Path& path) = 0;
    virtual Path showDialog(const FileDialog& dialog) = 0;
    virtual PrintResult print(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages) = 0;
    virtual bool playSound(const Path& path) = 0;
    virtual void stopSound() = 0;
};

// The real machine, unless another has been put in its place.
Machine& machine();

// Null brings the real machine back. Returns the replacement that was in place before.
Machine* replaceMachine(Machine* replacement);

}  // namespace zrvstock
