/*
 * Supplies a made-up set of hardware: four devices with fixed identities and readings, one
 * snapshot of a pad in use, and settings that point at them. The device list and the settings take
 * the wheel's and pedals' ids from the same constants, so the two match. applyDemoDevices writes
 * straight into the caller's settings and leaves alone the fields that it does not name.
 */
#include "devices/demo_devices.h"

#include "devices/usb_ids.h"
#include "devices/webcams.h"
#include "settings/settings.h"
#include "util/format.h"

namespace zrvstock {
namespace {

struct DemoDevice {
    const char* name;
    std::uint16_t vendorId;
    std::uint16_t productId;
    DeviceType type;
    DeviceLayout layout;
    // The defaults from here on let an entry stop early. Entries without field names depend on the
    // order of these members.
    DeviceReading reading{};
    bool forceFeedback = false;
    bool xinput = false;
};

constexpr DemoDevice kWheel{
    .name = "FANATEC Podium Wheel Base DD1",
    .vendorId = 0x0EB7,
    .productId = 0x0006,
    .type = DeviceType::Driving,
    .layout = {127, 128},
    .reading = {.axes = {9830, kAxisMax, kAxisMax, 0, 0, kAxisMax}, .buttons = {false, false, false, false, true}},
    .forceFeedback = true};
constexpr DemoDevice kPedals{"FANATEC ClubSport Pedals V3",     0x0EB7, 0x183B, DeviceType::Remote, {7, 0},
                             {.axes = {kAxisMax, -7864, 20971}}};
constexpr DemoDevice kXboxPad{
    "Xbox Wireless Controller", 0x045E, 0x0B13, DeviceType::Gamepad, {63, 16}, {}, false, true};
constexpr DemoDevice kSonyPad{"DualSense Wireless Controller", kSonyVendor, 0x0CE6, DeviceType::Gamepad, {63, 14}};

// Four lower-case hex digits each, so the wheel gives 0eb7:0006.
std::string idOf(const DemoDevice& device) { return format("%04x:%04x", device.vendorId, device.productId); }

}  // namespace

std::vector<GameDevice> demoGameDevices() {
    std::vector<GameDevice> devices;
    for (const DemoDevice& demo : {kWheel, kPedals, kXboxPad, kSonyPad}) {
        // The running device count goes into the id, so the four ids differ in one digit, 1 to 4.
        GameDevice device =
            gameDeviceOf({.instanceGuid = format("{6f1d2b6%d-d5a0-11cf-bfc7-444553540000}", devices.size() + 1),
                          .instanceName = demo.name,
                          .type = demo.type,
                          .hasUsbIds = true,
                          .vendorId = demo.vendorId,
                          .productId = demo.productId,
                          .forceFeedback = demo.forceFeedback,
                          .xinput = demo.xinput});
        // Assigns just the base part, so the identity that gameDeviceOf filled in stays.
        static_cast<DeviceLayout&>(device) = demo.layout;
        static_cast<DeviceReading&>(device) = demo.reading;
        device.demo = device.live = true;
        devices.push_back(std::move(device));
    }
    return devices;
}

LivePad demoLivePad() {
    LivePad pad{.valid = true};
    pad.buttons[Ps2Button::R2] = pad.buttons[Ps2Button::Cross] = true;
    // R2 is held as a button and as a pressure, so that the two readings agree.
    pad.pressure[PressureSlot::R2] = 0.68F;
    pad.sticks[StickAxis::LeftX] = -0.32F;
    pad.sticks[StickAxis::LeftY] = 0.05F;
    return pad;
}

void applyDemoDevices(Settings& settings) {
    WheelConfig& wheel = settings.wheel;
    wheel.on = true;
    wheel.device = idOf(kWheel);
    wheel.deviceName = kWheel.name;
    wheel.pedals = idOf(kPedals);
    wheel.pedalsName = kPedals.name;
    // Released is the high end and full the low end: this axis falls as the pedal goes down.
    wheel.gas = {.axis = "y", .calibrated = true, .released = kAxisMax, .full = kAxisMin};
    wheel.brake = {.axis = "z"};
    wheel.ffb = false;
    wheel.ffbGain = 0.1F;
    settings.padMap.deviceGuid = kXInputGuid;

    // With its number too: were that corrected later, the change would save all this over the user's own settings.
    settings.eyeToy.mode = EyeToyMode::Webcam;
    settings.eyeToy.cameraName = kPreferredWebcamName;
    settings.eyeToy.webcamNumber = findWebcamByName(demoCameras(), kPreferredWebcamName);

    settings.lastPlayed = "2026-10-04 18:22";
    settings.lastExit = 0;
    settings.lastMinutes = 35;
}

}  // namespace zrvstock
