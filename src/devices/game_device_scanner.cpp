/*
 * Lists the game devices every two seconds and, between scans, reads the live state of each one in
 * every frame. Polled devices stay open in a map keyed by instance GUID, while a force test holds
 * its wheel through a handle of its own. Both kinds of handle come from one GameInput, which is
 * created on first need. When a game starts, all handles are closed; listing goes on, and polling
 * reopens the devices once the game has ended.
 */
#include "devices/game_device_scanner.h"

#include <algorithm>

#include "devices/demo_devices.h"
#include "platform/machine.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr double kScanPeriod = 2;  // seconds

void copyLiveState(const GameDevice& from, GameDevice& to) {
    static_cast<DeviceLayout&>(to) = from;
    static_cast<DeviceReading&>(to) = from;
    to.live = from.live;
}

}  // namespace

void GameDeviceScanner::attach(WindowHandle window, bool liveInput, bool demoList) {
    closeAll();
    window_ = window;
    enabled = liveInput;
    demo = demoList;
    // Far enough in the past that the next update scans at once.
    lastScan_ = kNeverScanned;
    devices.clear();
}

void GameDeviceScanner::update(double now) {
    if (demo) {
        if (devices.empty()) devices = demoGameDevices();
        status = "Demo devices (test mode)";
        return;
    }
    if (now - lastScan_ >= kScanPeriod) {
        lastScan_ = now;
        rescan();
    }
    // Scans go on above this line even while a game runs; what stops here is opening and reading
    // devices.
    if (!enabled || gameRunning || !input_) return;

    for (GameDevice& device : devices) {
        // The wheel under test is left to the test's own handle; polling it would open it a second
        // time.
        if (!test_ || test_->wheelGuid() != device.instanceGuid) poll(device);
    }
    // Losing the foreground ends the test without another advance.
    if (test_ && !(input_->isInFront(window_) && test_->advance())) closeWheel();
}

void GameDeviceScanner::setGameRunning(bool running) {
    if (running == gameRunning) return;
    gameRunning = running;
    if (!running) return;
    closeAll();
    for (GameDevice& device : devices) device.live = device.demo;
}

void GameDeviceScanner::closeWheel() { test_.reset(); }

void GameDeviceScanner::closeAll() {
    closeWheel();
    opened_.clear();
}

GameInput* GameDeviceScanner::input() {
    if (!input_) input_ = machine().openGameInput();
    return input_.get();
}

// Needs input_ to exist. Both callers see to that: update checks it before poll, and whyNoTest
// creates it before a test.
std::unique_ptr<OpenGameDevice> GameDeviceScanner::open(const GameDevice& device) {
    std::unique_ptr<OpenGameDevice> opened = input_->open(device.instanceGuid);
    if (opened) ++openedCount;
    return opened;
}

void GameDeviceScanner::rescan() {
    std::vector<GameDevice> found;
    if (input()) {
        for (const DeviceInstance& instance : input_->enumerate()) {
            found.push_back(gameDeviceOf(instance));
            const auto known = std::ranges::find(devices, instance.instanceGuid, &GameDevice::instanceGuid);
            // poll asks for the layout only when it opens a device, so a device that is already
            // open would lose its layout here without the copy.
            if (known != devices.end()) copyLiveState(*known, found.back());
        }
        status = found.empty() ? "none found" : format("%zu found", found.size());
    } else {
        status = "Windows' controller list is not available";
    }
    std::erase_if(opened_, [&](const auto& entry) {
        return std::ranges::find(found, entry.first, &GameDevice::instanceGuid) == found.end();
    });
    // Replaces the whole list, so pointers and references into the old one end here.
    devices = std::move(found);
}

void GameDeviceScanner::poll(GameDevice& device) {
    // Creates the entry even if opening then fails; its null device makes the next frame try
    // again.
    Polled& polled = opened_[device.instanceGuid];
    if (!polled.device) {
        polled.device = open(device);
        if (!polled.device) return;
        static_cast<DeviceLayout&>(device) = polled.device->share(window_);
    }
    polled.acquired = polled.acquired || polled.device->acquire();
    if (!polled.acquired) return;

    switch (polled.device->read(device)) {
        case OpenGameDevice::ReadResult::Ok: device.live = true; break;
        // Clearing both flags makes the next frame acquire the device again through the same
        // handle. A Failed read leaves the last state standing.
        case OpenGameDevice::ReadResult::Lost: device.live = polled.acquired = false; break;
        case OpenGameDevice::ReadResult::Failed: break;
    }
}

const char* GameDeviceScanner::whyNoTest(const GameDevice& device) {
    if (!enabled || demo || device.demo) {
        return "The force-feedback test runs only in a normal (visible) session with a wheel plugged in.";
    }
    if (!device.forceFeedback) return "This device has no force feedback.";
    if (!input() || !input_->isInFront(window_)) return "The launcher window must be in front for the test.";
    return input_->isDeviceId(device.instanceGuid) ? nullptr : "Bad device id.";
}

bool GameDeviceScanner::runForceFeedbackTest(const GameDevice& device, ForceTestKind kind, float strength,
                                             std::string& message) {
    // Comes before the checks, so even a refused request ends the running test.
    closeWheel();
    if (const char* reason = whyNoTest(device)) {
        message = reason;
        return false;
    }
    // Gives up the polling handle before the test opens the same device.
    opened_.erase(device.instanceGuid);
    std::unique_ptr<OpenGameDevice> wheel = open(device);
    if (!wheel) {
        message = "The wheel could not be opened.";
        return false;
    }
    // A failed start empties test_ again, so the return value tells whether a test is running.
    if (!test_.emplace(std::move(wheel), device.instanceGuid).start(window_, kind, strength, message)) closeWheel();
    return test_.has_value();
}

std::vector<JoystickEntry> listGlfwJoysticks(const GameDeviceScanner& scanner) {
    if (!scanner.enabled || scanner.demo) return {};
    return machine().joysticks();
}

}  // namespace zrvstock
