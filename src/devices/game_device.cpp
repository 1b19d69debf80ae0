/*
 * Turns what the platform reports about a game device into a GameDevice, and finds the device of a
 * list that a stored id means. gameDeviceOf fills the record and leaves the kind to
 * classifyGameDevice unless the device uses XInput. The find functions return pointers into the
 * caller's list, so a result must not outlive that list. Classification and the automatic choice
 * of a wheel share the same name and maker checks.
 */
#include "devices/game_device.h"

#include <algorithm>

#include "devices/usb_ids.h"
#include "util/text.h"

namespace zrvstock {
namespace {

bool namesPedals(std::string_view name) { return containsNoCase(name, "pedal"); }

// Some wheels call themselves joysticks.
bool looksLikeForceWheel(std::string_view name, bool forceFeedback, std::uint16_t vendor) {
    return forceFeedback && (isWheelMaker(vendor) || vendor == kLogitechVendor || containsNoCase(name, "wheel"));
}

// Zero rules a device out. A force-feedback joystick from a wheel maker scores 2 and so beats a
// Driving device without force feedback, which scores 1.
int wheelScore(const GameDevice& device) {
    if (device.deviceType == DeviceType::Gamepad || namesPedals(device.name)) return 0;
    if (device.deviceType == DeviceType::Driving) return device.forceFeedback ? 3 : 1;
    return looksLikeForceWheel(device.name, device.forceFeedback, device.vendorId) ? 2 : 0;
}

template <class Predicate>
const GameDevice* firstDevice(GameDevices devices, Predicate fits) {
    const auto found = std::ranges::find_if(devices, fits);
    return found == devices.end() ? nullptr : &*found;
}

}  // namespace

bool GameDevice::matchesId(std::string_view id) const {
    if (id.empty()) return false;
    if (id.starts_with('{')) return equalsNoCase(id, instanceGuid);
    // Text that is not four hex digits, a colon and four more falls through to the name search.
    if (const auto ids = parseVidPid(id)) return *ids == vidPidOf(vendorId, productId);
    return containsNoCase(name, id);
}

const char* GameDevice::kindName() const {
    switch (kind) {
        case DeviceKind::Controller: return xinput ? "controller (XInput)" : "controller";
        case DeviceKind::Wheel: return "wheel";
        case DeviceKind::Pedals: return "pedals";
        case DeviceKind::Joystick: return "joystick";
        case DeviceKind::Other: break;
    }
    return "game device";
}

GameDevice gameDeviceOf(const DeviceInstance& instance) {
    GameDevice device;
    device.name = instance.instanceName.empty() ? instance.productName : instance.instanceName;
    device.vendorId = instance.vendorId;
    device.productId = instance.productId;
    device.instanceGuid = instance.instanceGuid;
    device.deviceType = instance.type;
    device.forceFeedback = instance.forceFeedback;
    device.xinput = instance.xinput;
    device.kind = device.xinput ? DeviceKind::Controller
                                : classifyGameDevice(instance.type, device.name, device.forceFeedback, device.vendorId);
    // The platform's own id goes first, then the one XInput pads share, then one built from the
    // USB numbers. With none of these it stays empty, and findPadDevice cannot find the device.
    if (!instance.joystickGuid.empty()) {
        device.sdlGuid = instance.joystickGuid;
    } else if (device.xinput) {
        device.sdlGuid = kXInputGuid;
    } else if (instance.hasUsbIds) {
        device.sdlGuid = sdlGuidOf(device.vendorId, device.productId);
    }
    return device;
}

DeviceKind classifyGameDevice(DeviceType type, std::string_view name, bool forceFeedback, std::uint16_t vendorId) {
    // The name goes before the type, so a Driving device with "pedal" in its name does not become
    // a wheel.
    if (namesPedals(name)) return DeviceKind::Pedals;
    if (type == DeviceType::Gamepad) return DeviceKind::Controller;
    if (type == DeviceType::Remote) return DeviceKind::Other;
    if (type == DeviceType::Driving || looksLikeForceWheel(name, forceFeedback, vendorId)) return DeviceKind::Wheel;
    return type == DeviceType::Joystick || type == DeviceType::Flight ? DeviceKind::Joystick : DeviceKind::Other;
}

std::string vidPidText(const GameDevice& device) { return format("%04x:%04x", device.vendorId, device.productId); }

const GameDevice* findWheelDevice(GameDevices devices, std::string_view id) {
    if (!id.empty() && !equalsNoCase(id, kAutomaticDevice)) {
        return firstDevice(devices, [&](const GameDevice& device) { return device.matchesId(id); });
    }
    // Equal scores give the first in the list. The end check must precede the dereference, since
    // an empty list has no best.
    const auto best = std::ranges::max_element(devices, {}, wheelScore);
    return best != devices.end() && wheelScore(*best) > 0 ? &*best : nullptr;
}

const GameDevice* findPedalsDevice(GameDevices devices, std::string_view id, const GameDevice* wheel) {
    if (id.empty() || equalsNoCase(id, kPedalsOnWheel)) return wheel;
    return firstDevice(devices, [&](const GameDevice& device) {
        // The wheel is passed over, so a part of a name that fits both finds the separate pedals.
        if (wheel && equalsNoCase(device.instanceGuid, wheel->instanceGuid)) return false;
        return equalsNoCase(id, kAutomaticDevice) ? namesPedals(device.name) : device.matchesId(id);
    });
}

const GameDevice* findPadDevice(GameDevices devices, std::string_view sdlGuid) {
    // Devices without a pad id hold an empty string too, so an empty key would match the first of
    // them.
    if (sdlGuid.empty()) return nullptr;
    return firstDevice(devices, [&](const GameDevice& device) { return device.sdlGuid == sdlGuid; });
}

}  // namespace zrvstock
