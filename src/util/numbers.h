// Numbers from text and as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zrvstock {

// Both accept only a text that, trimmed, is wholly a number, and leave `value` alone otherwise. An integer too large
// for 64 bits reads as the nearest one that fits; infinities and not-a-number are refused.
bool parseInt(std::string_view text, std::int64_t& value);
bool parseDouble(std::string_view text, double& value);

// Fixed-point text without trailing zeros: 2.50 gives "2.5", -0.04 with one decimal gives "0".
std::string formatNumber(double value, int decimals);

// "1023 bytes", "1.5 KB", "100 MB", "1.25 GB".
std::string formatBytes(std::uint64_t count);

// "1,234,567".
std::string formatThousands(std::uint64_t number);

// Clamps before it casts (towards zero), so that any number from a file is safe; not-a-number gives `low`.
constexpr int clampToInt(double value, int low, int high) {
    return value >= high ? high : value > low ? static_cast<int>(value) : low;
}

}  // namespace zrvstock
