// Reading a disc image by ranges of bytes.
#pragma once

#include <functional>

#include "util/types.h"

namespace zrvsave {

inline constexpr std::uint64_t kSectorSize = 2048;

// Fills the destination with the disc's bytes from that offset on; false when they cannot all be read.
using ImageReader = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> destination)>;

constexpr bool rangeFits(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

}  // namespace zrvsave
