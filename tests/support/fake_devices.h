// Scripted game devices and cameras, as a FakeMachine holds them.
#pragma once

#include <functional>
#include <list>
#include <mutex>

#include "platform/cameras.h"
#include "platform/game_input.h"
#include "support/test_paths.h"

namespace zrvtest {

struct FakeGameDevice {
    enum class Fault { None, Open, Claim, Acquire, SecondAcquire, CreateEffect, StartEffect, ReversePush, Lost, Read };

    DeviceInstance instance;
    bool plugged = true;
    DeviceReading reading;
    Fault fault = Fault::None;

    // What the program is doing to it.
    int openHandles = 0;
    bool claimed = false;
    bool autoCentre = true;
    int effects = 0;
    int force = 0;  // a push's magnitude or a spring's saturation, while the effect runs
};

class FakeGameDevices {
public:
    // The USB ids are "vendor:product".
    FakeGameDevice& plug(std::string name, std::string_view usbIds, DeviceType type, bool forceFeedback = false);

    std::unique_ptr<GameInput> openInput();
    std::vector<JoystickEntry> joysticks() const;  // the plugged devices, each in the slot of its place in the list

    std::list<FakeGameDevice> list;
    bool available = true;
    bool windowInFront = true;
};

// The list is asked for on another thread.
class FakeCameras {
public:
    void connect(const std::vector<std::string>& names);
    void fail(std::string error);
    CaptureDevices list();

    // Set these while no scan runs.
    CameraConsent consent;
    std::function<void()> duringScan;  // after the list has been taken

private:
    std::mutex mutex_;
    CaptureDevices devices_;
};

}  // namespace zrvtest
