// The real machine. Each back end defines these operations, one topic to a file.
#pragma once

#include "platform/machine.h"

namespace zrvstock {

// Implements Machine with the system's own services and declares no data members, so nothing is
// kept in this object between calls. Game input is the exception in shape: the caller receives an
// object of its own that holds the opened state. An optional result can tell a failed query from
// an empty list.
class SystemMachine final : public Machine {
public:
    ProcessList processes() override;
    Path processFile(std::uint32_t id) override;
    std::optional<std::uint64_t> processStartTime(std::uint32_t id) override;
    std::vector<DisplayMonitor> displays() override;
    std::optional<std::vector<NetworkAdapter>> networkAdapters() override;

    std::unique_ptr<GameInput> openGameInput() override;
    std::vector<JoystickEntry> joysticks() override;
    CaptureDevices cameras() override;
    CameraConsent cameraConsent() override;

    bool identifyDisplays(const std::vector<DisplayMonitor>& monitors) override;
    bool open(const Path& path) override;
    Path showDialog(const FileDialog& dialog) override;
    PrintResult print(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages) override;
    bool playSound(const Path& path) override;
    void stopSound() override;
};

}  // namespace zrvstock
