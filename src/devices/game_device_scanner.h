// Keeps the list of game devices and their live state, and leaves every device to the game while it runs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devices/force_test.h"
#include "devices/game_device.h"

namespace zrvstock {

class GameDeviceScanner {
public:
    // Without `liveInput` the devices are listed but never opened. With `demoList` they are a fixed set.
    void attach(WindowHandle window, bool liveInput, bool demoList);
    // Call it every frame. It lists the devices anew every two seconds.
    void update(double now);
    void setGameRunning(bool running);

    // Ends any test that is running, and starts this one. `message` is for the user either way.
    bool runForceFeedbackTest(const GameDevice& device, ForceTestKind kind, float strength, std::string& message);
    void closeWheel();
    void closeAll();

    // For others to read.
    std::vector<GameDevice> devices;
    std::string status;
    bool enabled = false;
    bool demo = false;
    bool gameRunning = false;
    int openedCount = 0;  // since the launcher started

private:
    struct Polled {
        std::unique_ptr<OpenGameDevice> device;
        bool acquired = false;
    };

    static constexpr double kNeverScanned = -100;

    GameInput* input();
    std::unique_ptr<OpenGameDevice> open(const GameDevice& device);
    void rescan();
    void poll(GameDevice& device);
    const char* whyNoTest(const GameDevice& device);

    WindowHandle window_ = nullptr;
    double lastScan_ = kNeverScanned;
    std::unique_ptr<GameInput> input_;      // before what it opens, so that it is destroyed last
    std::map<std::string, Polled> opened_;  // by instance GUID
    std::optional<ForceTest> test_;
};

// In slot order. Empty unless the scanner takes live input.
std::vector<JoystickEntry> listGlfwJoysticks(const GameDeviceScanner& scanner);

}  // namespace zrvstock
