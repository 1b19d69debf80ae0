#include "disc/sha256.h"

#include <algorithm>
#include <bit>

namespace zrvsave {
namespace {

// The fractions of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

using Block = std::array<std::uint8_t, 64>;

std::array<std::uint32_t, 64> messageSchedule(const Block& block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < block.size(); ++i) w[i / 4] = w[i / 4] << 8 | block[i];
    for (std::size_t t = 16; t < w.size(); ++t) {
        const std::uint32_t s0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    return w;
}

}  // namespace

void Sha256::compressBlock() {
    const auto w = messageSchedule(block_);
    auto work = state_;
    for (std::size_t t = 0; t < w.size(); ++t) {
        const auto [a, b, c, d, e, f, g, h] = work;
        const std::uint32_t t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                                 kRoundConstants[t] + w[t];
        const std::uint32_t t2 =
            (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        work = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += work[i];
}

void Sha256::add(ByteSpan bytes) {
    while (!bytes.empty()) {
        const std::size_t filled = length_ % block_.size();
        const std::size_t taken = std::min(bytes.size(), block_.size() - filled);
        std::copy_n(bytes.begin(), taken, block_.data() + filled);
        bytes = bytes.subspan(taken);
        length_ += taken;
        if (filled + taken == block_.size()) compressBlock();
    }
}

Sha256Digest Sha256::finish() {
    // A one bit, then zeros up to the last eight bytes of a block, which hold the length in bits.
    const std::uint64_t bits = length_ * 8;
    Bytes padding{0x80};
    while ((length_ + padding.size()) % block_.size() != 56) padding.push_back(0);
    for (int shift = 56; shift >= 0; shift -= 8) padding.push_back(static_cast<std::uint8_t>(bits >> shift));
    add(padding);

    Sha256Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (24 - i % 4 * 8));
    return digest;
}

Sha256Digest sha256(ByteSpan bytes) {
    Sha256 hash;
    hash.add(bytes);
    return hash.finish();
}

}  // namespace zrvsave
