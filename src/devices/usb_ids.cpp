/*
 * Converts between USB vendor and product numbers, their "vendor:product" text and the 32-digit
 * pad ids. In a pad id the vendor stands at digit 8 and the product at digit 16, both
 * byte-swapped. sdlGuidOf and sdlGuidVidPid must agree on that layout.
 */
#include "devices/usb_ids.h"

#include <charconv>

#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::string_view kXInputPrefix = "78696e707574";  // "xinput" in ASCII
constexpr std::string_view kUsbPrefix = "03000000";

// A pad's id has the low byte of each number first.
constexpr std::uint16_t swapBytes(std::uint16_t value) { return static_cast<std::uint16_t>(value << 8 | value >> 8); }

}  // namespace

bool isXInputGuid(std::string_view guid) { return equalsNoCase(guid.substr(0, kXInputPrefix.size()), kXInputPrefix); }

std::string sdlGuidOf(std::uint16_t vendor, std::uint16_t product) {
    // Vendor 0x1234 is written as "3412".
    return format("%s%04x0000%04x000000000000", kUsbPrefix, swapBytes(vendor), swapBytes(product));
}

std::optional<std::uint16_t> parseHex4(std::string_view text, std::size_t position) {
    // The first test keeps the unsigned subtraction from wrapping.
    if (position > text.size() || text.size() - position < 4) return std::nullopt;
    const char* const first = text.data() + position;
    std::uint16_t value = 0;
    // Stopping short of the fourth character means that one of them is no hex digit.
    if (std::from_chars(first, first + 4, value, 16).ptr != first + 4) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parseVidPid(std::string_view text) {
    if (text.size() != 9 || text[4] != ':') return std::nullopt;
    const auto vendor = parseHex4(text, 0);
    const auto product = parseHex4(text, 5);
    if (!vendor || !product) return std::nullopt;
    return vidPidOf(*vendor, *product);
}

std::uint32_t sdlGuidVidPid(std::string_view key) {
    // Zero stands for "no USB numbers", which is also the answer for XInput ids, as their prefix
    // differs.
    if (key.size() != kXInputGuid.size() || !key.starts_with(kUsbPrefix)) return 0;
    const auto vendor = parseHex4(key, 8);
    const auto product = parseHex4(key, 16);
    return vendor && product ? vidPidOf(swapBytes(*vendor), swapBytes(*product)) : 0;
}

}  // namespace zrvstock
