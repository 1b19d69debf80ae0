// The vocabulary that every layer shares: paths, file times and runs of bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

using Path = std::filesystem::path;
using FileTime = std::filesystem::file_time_type;
using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace zrvstock

namespace zrvsave {
using zrvstock::asBytes;
using zrvstock::asText;
using zrvstock::Bytes;
using zrvstock::ByteSpan;
using zrvstock::Path;
}  // namespace zrvsave
