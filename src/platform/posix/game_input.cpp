// GLFW's joysticks as game devices. There is no force feedback here, and there are no cameras.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/system_machine.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// The slot keeps two devices of the same model apart: slot 10 ends in "-0a". A device that comes
// back in another slot therefore has another id.
std::string instanceGuidOf(const JoystickEntry& joystick) { return format("{%s-%02x}", joystick.guid, joystick.slot); }

// The GUID holds its numbers as hexadecimal bytes, the low one first.
std::uint16_t guidNumber(const std::string& guid, std::size_t position) {
    // Parsed as written and then swapped: "3412" is read as 0x3412 and gives 0x1234. A GUID too
    // short for the position, or without hexadecimal digits there, gives 0.
    std::uint16_t swapped = 0;
    if (position + 4 <= guid.size()) std::from_chars(&guid[position], &guid[position + 4], swapped, 16);
    return static_cast<std::uint16_t>(swapped << 8 | swapped >> 8);
}

// From the hat's bits (up, right, down, left) to hundredths of a degree.
std::int32_t povOf(unsigned char hat) {
    // Indexed by the bits, with up 1, right 2, down 4 and left 8: up and right make 3, which gives
    // 4500. A centred hat and opposite directions together give -1.
    constexpr std::array<std::int32_t, 16> kAngles{-1,    0,     9000, 4500, 18000, -1, 13500, -1,
                                                   27000, 31500, -1,   -1,   22500, -1, -1,    -1};
    return kAngles[hat & 15U];
}

// Keeps nothing but the slot number and asks GLFW anew at each call, so there is no handle to open
// or release. GLFW allows its joystick functions on the main thread only.
class GlfwDevice final : public OpenGameDevice {
public:
    explicit GlfwDevice(int slot) : slot_(slot) {}

    DeviceLayout share(WindowHandle) override {
        int axes = 0;
        int buttons = 0;
        glfwGetJoystickAxes(slot_, &axes);
        glfwGetJoystickButtons(slot_, &buttons);
        // One bit for each axis from the lowest up: 6 axes give 63. For an absent device GLFW sets
        // both counts to 0, which gives an empty mask.
        return {(1U << std::min<int>(axes, kDeviceAxisCount)) - 1, std::min<int>(buttons, kDeviceButtonCount)};
    }

    bool acquire() override { return glfwJoystickPresent(slot_); }
    void unacquire() override {}

    ReadResult read(DeviceReading& reading) override {
        // Checked before `reading` is cleared, so a lost device leaves the caller's last reading
        // as it was.
        if (!glfwJoystickPresent(slot_)) return ReadResult::Lost;
        reading = {};
        int count = 0;
        const float* axes = glfwGetJoystickAxes(slot_, &count);
        // GLFW's range of -1 to 1 is scaled by the size of kAxisMin: -1 gives kAxisMin, and the
        // clamp holds 1 within kAxisMax. Axes beyond kDeviceAxisCount are dropped.
        std::transform(axes, axes + std::min<int>(count, kDeviceAxisCount), reading.axes.begin(), [](float value) {
            return std::clamp(static_cast<int>(std::lround(value * -kAxisMin)), kAxisMin, kAxisMax);
        });
        const unsigned char* buttons = glfwGetJoystickButtons(slot_, &count);
        std::copy_n(buttons, std::min<int>(count, kDeviceButtonCount), reading.buttons.begin());
        const unsigned char* hats = glfwGetJoystickHats(slot_, &count);
        // Only the first hat is carried over; without one, pov keeps its default.
        if (count > 0) reading.pov = povOf(hats[0]);
        return ReadResult::Ok;
    }

    bool claim(WindowHandle) override { return false; }
    AutoCentreResult switchOffAutoCentre() override { return AutoCentreResult::Done; }
    void stopAllForces() override {}
    std::unique_ptr<ForceEffect> createEffect(ForceTestKind, const ForceTestParams&) override { return nullptr; }

private:
    int slot_;
};

class GlfwInput final : public GameInput {
public:
    explicit GlfwInput(Machine& owner) : machine_(owner) {}

    std::vector<DeviceInstance> enumerate() override {
        std::vector<DeviceInstance> instances;
        for (const JoystickEntry& joystick : machine_.joysticks()) {
            // The vendor number starts at character 8 of the GUID and the product number at
            // character 16. A vendor of 0 is taken to mean that the GUID carries no USB numbers.
            instances.push_back({.instanceGuid = instanceGuidOf(joystick),
                                 .instanceName = joystick.name,
                                 .type = joystick.gamepad ? DeviceType::Gamepad : DeviceType::Joystick,
                                 .hasUsbIds = guidNumber(joystick.guid, 8) != 0,
                                 .vendorId = guidNumber(joystick.guid, 8),
                                 .productId = guidNumber(joystick.guid, 16),
                                 .joystickGuid = joystick.guid});
        }
        return instances;
    }

    bool isDeviceId(const std::string& instanceGuid) override { return instanceGuid.starts_with('{'); }

    // The joysticks are listed afresh and compared by the whole id, so a device that was unplugged
    // or has moved to another slot gives null.
    std::unique_ptr<OpenGameDevice> open(const std::string& instanceGuid) override {
        for (const JoystickEntry& joystick : machine_.joysticks()) {
            if (instanceGuidOf(joystick) == instanceGuid) return std::make_unique<GlfwDevice>(joystick.slot);
        }
        return nullptr;
    }

    bool isInFront(WindowHandle) override { return false; }

private:
    Machine& machine_;
};

}  // namespace

// The input keeps a reference to this machine, which must outlive it.
std::unique_ptr<GameInput> SystemMachine::openGameInput() { return std::make_unique<GlfwInput>(*this); }

CaptureDevices SystemMachine::cameras() { return {}; }

CameraConsent SystemMachine::cameraConsent() { return {}; }

}  // namespace zrvstock
