/*
 * Turns a text into the byte sequence that a symbol carries. The text is framed and padded to the
 * version's exact data capacity, cut into blocks, and each block gets its own Reed-Solomon
 * remainder; then the blocks are interleaved, data before correction. The version table drives
 * every size, so qrVersionFor and qrCodewords must read the same rows.
 */
#include "telemetry/qr_codewords.h"

#include <vector>

namespace zrvstock {
namespace {

struct VersionLayout {
    std::size_t codewords;
    std::size_t blocks;
    std::size_t correctionPerBlock;
    int countBits;

    // Version 4 has 100 - 2 * 18 = 64.
    constexpr std::size_t dataCodewords() const { return codewords - blocks * correctionPerBlock; }
};

// Versions 1 to 10 at level M.
constexpr VersionLayout kVersions[] = {{26, 1, 10, 8},  {44, 1, 16, 8},  {70, 1, 26, 8},  {100, 2, 18, 8},
                                       {134, 2, 24, 8}, {172, 4, 16, 8}, {196, 4, 18, 8}, {242, 4, 22, 8},
                                       {292, 5, 22, 8}, {346, 5, 26, 16}};

constexpr std::size_t kByteMode = 0b0100;
constexpr int kModeBits = 4;
constexpr int kTerminatorBits = 4;
constexpr std::uint8_t kPadCodewords[] = {0xEC, 0x11};

// Packs values highest bit first across byte borders. Four bits of 4 and then eight bits of 14
// give 0x40, 0xE0.
class BitStream {
public:
    void append(std::size_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit, ++count_) {
            if (count_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() |= static_cast<std::uint8_t>(((value >> bit) & 1) << (7 - count_ % 8));
        }
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    std::size_t count_ = 0;
};

// The mode's four bits leave half a codeword free at the end, so the terminator always fits and fills it.
Bytes dataCodewords(std::string_view text, const VersionLayout& layout) {
    BitStream stream;
    stream.append(kByteMode, kModeBits);
    stream.append(text.size(), layout.countBits);
    for (const char c : text) stream.append(static_cast<unsigned char>(c), 8);
    stream.append(0, kTerminatorBits);

    Bytes data = stream.bytes();
    // Fills up to the exact capacity but never cuts, so the text must fit the version. One letter
    // in version 1 takes 3 codewords and gets 13 pads.
    for (std::size_t pad = 0; data.size() < layout.dataCodewords(); ++pad) data.push_back(kPadCodewords[pad % 2]);
    return data;
}

// In GF(256), modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t multiply(unsigned a, unsigned b) {
    unsigned product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Reducing at each doubling keeps `a` within a byte: 0x80 doubled is 0x100, which becomes
        // 0x1D.
        a = (a << 1) ^ (a & 0x80 ? 0x11D : 0);
    }
    return static_cast<std::uint8_t>(product);
}

// The product of (x - 2^i) for i below the degree: highest power first, without the leading 1.
Bytes qrRsDivisor(std::size_t degree) {
    Bytes product{1};
    for (std::uint8_t root = 1; product.size() <= degree; root = multiply(root, 2)) {
        product.push_back(0);
        // Runs backwards because each place needs its left neighbour's old value. Degree 2 goes
        // from 1 over 1, 1 to 1, 3, 2 and returns 3, 2.
        for (std::size_t i = product.size() - 1; i > 0; --i) product[i] ^= multiply(product[i - 1], root);
    }
    return {product.begin() + 1, product.end()};
}

Bytes qrRsRemainder(ByteSpan data, ByteSpan divisor) {
    Bytes rest(data.begin(), data.end());
    // The zeros appended here make room for the remainder.
    rest.resize(data.size() + divisor.size());
    for (std::size_t at = 0; at < data.size(); ++at) {
        // The divisor's leading 1 is left out, so rest[at] keeps its value instead of becoming 0;
        // it isn't read again.
        for (std::size_t i = 0; i < divisor.size(); ++i) rest[at + 1 + i] ^= multiply(divisor[i], rest[at]);
    }
    return {rest.end() - std::ssize(divisor), rest.end()};
}

// The longest block is the last.
void appendInterleaved(Bytes& out, const std::vector<Bytes>& blocks) {
    for (std::size_t at = 0; at < blocks.back().size(); ++at) {
        for (const Bytes& block : blocks) {
            // Version 8 splits 154 data codewords into 38, 38, 39 and 39, so the last round takes
            // from two blocks only.
            if (at < block.size()) out.push_back(block[at]);
        }
    }
}

}  // namespace

int qrVersionFor(std::size_t textBytes) {
    int version = 1;
    for (const VersionLayout& layout : kVersions) {
        // Mode, length and terminator take 2 whole codewords, or 3 in version 10. Version 1 thus
        // holds 16 - 2 = 14 bytes.
        const auto framing = static_cast<std::size_t>(kModeBits + layout.countBits + kTerminatorBits) / 8;
        if (textBytes <= layout.dataCodewords() - framing) return version;
        ++version;
    }
    return 0;
}

// Needs a version from 1 to 10 that holds the text, as qrVersionFor gives it; its 0 must be
// handled before this call.
Bytes qrCodewords(std::string_view text, int version) {
    const VersionLayout& layout = kVersions[version - 1];
    const Bytes data = dataCodewords(text, layout);
    const Bytes divisor = qrRsDivisor(layout.correctionPerBlock);

    std::vector<Bytes> dataBlocks;
    std::vector<Bytes> correctionBlocks;
    ByteSpan rest = data;
    for (std::size_t blocksLeft = layout.blocks; blocksLeft > 0; --blocksLeft) {
        const ByteSpan block = rest.first(rest.size() / blocksLeft);  // rounding down puts the short blocks first
        dataBlocks.emplace_back(block.begin(), block.end());
        // Correction blocks all have the same length, even where the data blocks differ.
        correctionBlocks.push_back(qrRsRemainder(block, divisor));
        rest = rest.subspan(block.size());
    }

    Bytes codewords;
    appendInterleaved(codewords, dataBlocks);
    appendInterleaved(codewords, correctionBlocks);
    return codewords;
}

}  // namespace zrvstock
