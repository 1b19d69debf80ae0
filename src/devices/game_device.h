// A pad, wheel or pedal set: what kind it is, and which one a stored id means.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/game_input.h"

namespace zrvstock {

enum class DeviceKind { Controller = 0, Wheel = 1, Pedals = 2, Joystick = 3, Other = 4 };

// Its layout and its reading are valid while it is `live`.
struct GameDevice : DeviceLayout, DeviceReading {
    std::string name;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string instanceGuid;  // its identity from one scan to the next
    DeviceType deviceType{};
    DeviceKind kind = DeviceKind::Other;
    bool forceFeedback = false;
    bool xinput = false;
    bool demo = false;
    std::string sdlGuid;  // the id under which the pad settings know it; may be empty
    bool live = false;

    // An id is an instance GUID in braces, "vendor:product", or a part of the name.
    bool matchesId(std::string_view id) const;
    const char* kindName() const;
};

using GameDevices = std::span<const GameDevice>;

// The ids that name no device of their own.
inline constexpr std::string_view kAutomaticDevice = "auto";
inline constexpr std::string_view kPedalsOnWheel = "wheel";

GameDevice gameDeviceOf(const DeviceInstance& instance);
DeviceKind classifyGameDevice(DeviceType type, std::string_view name, bool forceFeedback, std::uint16_t vendorId);
std::string vidPidText(const GameDevice& device);

// Each gives a device of the list, or null.
const GameDevice* findWheelDevice(GameDevices devices, std::string_view id);
const GameDevice* findPedalsDevice(GameDevices devices, std::string_view id, const GameDevice* wheel);
const GameDevice* findPadDevice(GameDevices devices, std::string_view sdlGuid);

}  // namespace zrvstock
