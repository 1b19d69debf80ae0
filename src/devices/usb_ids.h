// USB vendor and product ids in the texts that carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zrvstock {

inline constexpr std::uint16_t kSonyVendor = 0x054C;
inline constexpr std::uint16_t kLogitechVendor = 0x046D;

// Pads are known by 32 hexadecimal digits, as GLFW reports them. All XInput pads share one such id.
inline constexpr std::string_view kXInputGuid = "78696e70757401000000000000000000";
bool isXInputGuid(std::string_view guid);  // whatever its subtype
std::string sdlGuidOf(std::uint16_t vendor, std::uint16_t product);

// Makes wheels and little else. Logitech is not one of these.
constexpr bool isWheelMaker(std::uint16_t vendor) { return vendor == 0x044F || vendor == 0x0EB7 || vendor == 0x346E; }

constexpr std::uint32_t vidPidOf(std::uint16_t vendor, std::uint16_t product) {
    return std::uint32_t{vendor} << 16 | product;
}

// Nothing unless four hexadecimal digits stand at that position.
std::optional<std::uint16_t> parseHex4(std::string_view text, std::size_t position);

// These give both ids as `vidPidOf` joins them: from "046d:c24f", and from a pad's id.
std::optional<std::uint32_t> parseVidPid(std::string_view text);
std::uint32_t sdlGuidVidPid(std::string_view key);  // 0 when it holds none

}  // namespace zrvstock
