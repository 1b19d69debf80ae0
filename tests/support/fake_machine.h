// A scripted machine. While one lives, the program sees what it holds and shows the user nothing.
#pragma once

#include <chrono>
#include <deque>
#include <future>

#include "platform/machine.h"
#include "support/fake_devices.h"
#include "support/test_paths.h"

namespace zrvtest {

class FakeMachine final : public Machine {
public:
    struct PrintedPage {
        int width = 0;
        int height = 0;
        Bytes pixels;
    };
    struct PrintJob {
        std::string documentName;
        std::vector<PrintedPage> pages;
    };

    // What the machine has.
    std::vector<Path> runningPrograms;  // their files; a bare name is one whose file cannot be asked for
    // Milliseconds since 1970 at which each of them started, by its place in the list; one beyond the end cannot be
    // asked. The ids of the programs are their places.
    std::vector<std::uint64_t> startTimes;
    // Ids past the end of the list are asked of the real machine, as the test's own process and its children are.
    bool realStartTimesPastTheList = false;
    bool processListComplete = true;
    std::chrono::milliseconds listingTakes{0};  // each listing of the programs, as on a busy machine
    std::shared_future<void> listingWaitsFor;   // before a listing reads the programs, when there is one
    std::vector<DisplayMonitor> displayList;
    std::optional<std::vector<NetworkAdapter>> adapters{std::in_place};
    FakeGameDevices gameDevices;
    FakeCameras webcams;

    // What the user and the desktop answer.
    std::deque<Path> dialogAnswers;  // one for each dialog; without one, the dialog is cancelled
    PrintResult::Outcome printOutcome = PrintResult::Outcome::Sent;
    bool canOpen = true;
    bool canIdentify = true;
    bool canPlaySound = true;

    // What the program asked for.
    std::vector<FileDialog> dialogs;
    std::vector<Path> opened;
    std::vector<PrintJob> printJobs;
    std::vector<std::vector<DisplayMonitor>> identified;
    Path playing;  // empty once stopped

    FakeMachine() : previous_(replaceMachine(this)) {}
    FakeMachine(const FakeMachine&) = delete;
    FakeMachine& operator=(const FakeMachine&) = delete;
    ~FakeMachine() override { replaceMachine(previous_); }

private:
    ProcessList processes() override;
    Path processFile(std::uint32_t id) override;
    std::optional<std::uint64_t> processStartTime(std::uint32_t id) override;
    std::vector<DisplayMonitor> displays() override { return displayList; }
    std::optional<std::vector<NetworkAdapter>> networkAdapters() override { return adapters; }
    std::unique_ptr<GameInput> openGameInput() override { return gameDevices.openInput(); }
    std::vector<JoystickEntry> joysticks() override { return gameDevices.joysticks(); }
    CaptureDevices cameras() override { return webcams.list(); }
    CameraConsent cameraConsent() override { return webcams.consent; }
    bool identifyDisplays(const std::vector<DisplayMonitor>& monitors) override;
    bool open(const Path& path) override;
    Path showDialog(const FileDialog& dialog) override;
    PrintResult print(WindowHandle owner, std::string_view documentName, std::span<const PrintPage> pages) override;
    bool playSound(const Path& path) override;
    void stopSound() override { playing.clear(); }

    Machine* previous_;
};

}  // namespace zrvtest
