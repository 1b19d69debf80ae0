// Pads, wheels and pedals as the system offers them. The rules for using them are in devices/.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace zrvstock {

// DirectInput's numbers. A device may have any other as well.
enum class DeviceType : std::uint8_t { Joystick = 0x14, Gamepad = 0x15, Driving = 0x16, Flight = 0x17, Remote = 0x1B };

// One attached device.
struct DeviceInstance {
    std::string instanceGuid;  // in lower case, in braces
    std::string instanceName;
    std::string productName;
    DeviceType type{};
    bool hasUsbIds = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    bool forceFeedback = false;
    bool xinput = false;
    std::string joystickGuid;  // the id that GLFW reports for it, on a system that tells
};

inline constexpr int kAxisMin = -32768;
inline constexpr int kAxisMax = 32767;
inline constexpr std::size_t kDeviceAxisCount = 8;
inline constexpr std::size_t kDeviceButtonCount = 128;

struct DeviceLayout {
    std::uint32_t axisMask = 0;  // bit i: the device has axis i
    int buttonCount = 0;
};

struct DeviceReading {
    std::array<std::int32_t, kDeviceAxisCount> axes{};  // X, Y, Z, Rx, Ry, Rz and two sliders
    std::array<bool, kDeviceButtonCount> buttons{};
    std::int32_t pov = -1;  // the first hat in hundredths of a degree; -1 when centred
};

enum class ForceTestKind { Spring = 0, Push = 1 };

inline constexpr int kFullForce = 10000;

// Forces are on a scale of 0 to kFullForce.
struct ForceTestParams {
    std::int32_t magnitude = 0;    // of the push
    std::int32_t coefficient = 0;  // these two, of the spring
    std::int32_t saturation = 0;
    std::uint32_t durationMs = 0;
    std::uint32_t attackMs = 0;  // these two, of the push
    std::uint32_t fadeMs = 0;
};

// Stops and leaves the device when it is destroyed, which must be before its device is.
class ForceEffect {
public:
    virtual ~ForceEffect() = default;

    virtual bool start() = 0;
    virtual bool restartPush(std::int32_t magnitude) = 0;
};

// Destroying it gives the device back.
class OpenGameDevice {
public:
    enum class ReadResult { Ok, Lost, Failed };
    enum class AutoCentreResult { Done, NotWhileAcquired };

    virtual ~OpenGameDevice() = default;

    // One of these two comes first. `share` reads it beside other programs; `claim` takes it for this window alone,
    // for as long as the window is in front.
    virtual DeviceLayout share(WindowHandle window) = 0;
    virtual bool claim(WindowHandle window) = 0;

    virtual bool acquire() = 0;
    virtual void unacquire() = 0;
    virtual ReadResult read(DeviceReading& reading) = 0;  // changes `reading` only when Ok

    virtual AutoCentreResult switchOffAutoCentre() = 0;
    virtual void stopAllForces() = 0;
    virtual std::unique_ptr<ForceEffect> createEffect(ForceTestKind kind, const ForceTestParams& params) = 0;
};

// Outlives the devices that it opens.
class GameInput {
public:
    virtual ~GameInput() = default;

    virtual std::vector<DeviceInstance> enumerate() = 0;
    virtual bool isDeviceId(const std::string& instanceGuid) = 0;
    virtual std::unique_ptr<OpenGameDevice> open(const std::string& instanceGuid) = 0;  // null on failure
    virtual bool isInFront(WindowHandle window) = 0;
};

inline constexpr int kJoystickSlotCount = 16;

// A joystick as GLFW numbers them, which is how the game and raylib do.
struct JoystickEntry {
    int slot = 0;
    std::string name;
    std::string guid;
    bool gamepad = false;  // GLFW knows its layout
};

}  // namespace zrvstock
