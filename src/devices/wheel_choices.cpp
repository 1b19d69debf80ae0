/*
 * Builds the lists of devices on offer as wheel base and pedals, and stores what is picked from
 * them. Each list starts with two fixed entries, after which `addDevices` appends connected
 * devices. An option's id is the text that `chooseWheel` or `choosePedals` takes back.
 */
#include "devices/wheel_choices.h"

#include <algorithm>

#include "util/text.h"

namespace zrvstock {
namespace {

// The device that the stored id picks is listed too, whatever its kind: the id may have been written by hand.
template <class Predicate>
void addDevices(std::vector<WheelOption>& options, GameDevices devices, const GameDevice* inUse, Predicate offered) {
    // When a fixed entry is already chosen, a device found on its behalf must not be marked as
    // well, nor be listed unless it is on offer.
    if (std::ranges::any_of(options, &WheelOption::chosen)) inUse = nullptr;
    for (const GameDevice& device : devices) {
        // Compares addresses, so `inUse` has to point into `devices`.
        if (&device != inUse && !offered(device)) continue;
        const std::string id = vidPidText(device);
        // Marked by id, not by address: two devices of the same model share an id, and both are
        // marked.
        options.push_back({device.name + "  (" + id + ")", id, inUse && vidPidText(*inUse) == id});
    }
}

bool means(std::string_view stored, std::string_view keyword, std::string_view byDefault) {
    return equalsNoCase(stored.empty() ? byDefault : stored, keyword);
}

// For the day on which it is unplugged.
void rememberName(std::string& name, std::string_view id, GameDevices devices) {
    for (const GameDevice& device : devices) {
        if (equalsNoCase(vidPidText(device), id)) name = device.name;
    }
}

}  // namespace

std::vector<WheelOption> wheelOptions(const WheelConfig& config, GameDevices devices) {
    std::vector<WheelOption> options{
        {"None: no wheel", "", !config.on},
        {"Automatic: the wheel ZRV finds", std::string(kAutomaticDevice),
         config.on && means(config.device, kAutomaticDevice, kAutomaticDevice)},
    };
    addDevices(options, devices, findWheelDevice(devices, config.device), [](const GameDevice& device) {
        // Other kinds than wheels need force feedback to be offered, and controllers are left out
        // even with it.
        return device.kind == DeviceKind::Wheel || (device.kind != DeviceKind::Controller && device.forceFeedback);
    });
    return options;
}

std::vector<WheelOption> pedalsOptions(const WheelConfig& config, GameDevices devices, const GameDevice* wheel) {
    std::vector<WheelOption> options{
        {"Plugged into the wheel base", std::string(kPedalsOnWheel),
         means(config.pedals, kPedalsOnWheel, kPedalsOnWheel)},
        {"Automatic: a device named \"pedals\"", std::string(kAutomaticDevice),
         means(config.pedals, kAutomaticDevice, kPedalsOnWheel)},
    };
    addDevices(options, devices, findPedalsDevice(devices, config.pedals, wheel),
               [&](const GameDevice& device) { return device.kind != DeviceKind::Controller && &device != wheel; });
    return options;
}

void chooseWheel(WheelConfig& config, const std::string& id, GameDevices devices) {
    config.on = !id.empty();
    // Choosing no wheel keeps the stored device, so only the switch changes.
    if (config.on) config.device = id;
    rememberName(config.deviceName, config.device, devices);
}

void choosePedals(WheelConfig& config, const std::string& id, GameDevices devices) {
    config.pedals = id;
    // A keyword such as the automatic one matches no device, so without this the name of the
    // former pedals would stay.
    config.pedalsName.clear();
    rememberName(config.pedalsName, id, devices);
}

}  // namespace zrvstock
