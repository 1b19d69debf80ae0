#include "util/crc32.h"

#include <array>
#include <utility>

namespace zrvstock {
namespace {

constexpr std::size_t kStride = 16;

// kTables[n][b] is the CRC of byte b followed by n zero bytes, so the bytes of a stride are looked up independently.
constexpr auto kTables = [] {
    std::array<std::array<std::uint32_t, 256>, kStride> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320 : 0);
            table[byte] = crc;
        }
    }
    return tables;
}();

template <std::size_t... Index>
std::uint32_t afterStride(std::uint32_t crc, const std::uint8_t* data, std::index_sequence<Index...>) {
    const auto mixed = [&](std::size_t at) { return at < 4 ? (data[at] ^ (crc >> (8 * at))) & 0xFF : data[at]; };
    return (kTables[kStride - 1 - Index][mixed(Index)] ^ ...);
}

}  // namespace

std::uint32_t crc32(ByteSpan bytes, std::uint32_t previous) {
    std::uint32_t crc = ~previous;
    for (; bytes.size() >= kStride; bytes = bytes.subspan(kStride)) {
        crc = afterStride(crc, bytes.data(), std::make_index_sequence<kStride>{});
    }
    for (const std::uint8_t byte : bytes) crc = kTables[0][(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace zrvstock
