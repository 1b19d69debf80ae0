// SHA-256 as FIPS 180-4 defines it.
#pragma once

#include <array>
#include <cstdint>

#include "util/types.h"

namespace zrvsave {

using Sha256Digest = std::array<std::uint8_t, 32>;

// For data that arrives in pieces.
class Sha256 {
public:
    void add(ByteSpan bytes);
    // Ends the message: nothing may be added afterwards.
    Sha256Digest finish();

private:
    void compressBlock();

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::uint64_t length_ = 0;
};

Sha256Digest sha256(ByteSpan bytes);

}  // namespace zrvsave
