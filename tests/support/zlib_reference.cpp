/*
 * Wraps zlib in calls that take a whole buffer and give a whole buffer back. Packing and unpacking
 * both go through pump, which makes a single zlib call and throws unless that reaches the end of
 * the stream.
 */
#include "support/zlib_reference.h"

#define ZLIB_CONST
#include <zlib.h>

#include <random>
#include <stdexcept>

namespace zrvtest {
namespace {

// Negative window bits ask zlib for a raw stream, without header or checksum, with a window of
// 2^15 bytes.
constexpr int kRawWindow = -15;

// The caller sizes `output` for the largest result; it is cut to what was written.
void pump(z_stream& stream, ByteSpan input, Bytes& output, int (*work)(z_streamp, int), int (*end)(z_streamp)) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = work(&stream, Z_FINISH);
    output.resize(stream.total_out);
    // Comes before the throw, so that the stream's memory is freed on failure too.
    end(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error{"zlib did not reach the end of the stream"};
}

}  // namespace

std::uint32_t zlibCrc32(ByteSpan bytes) { return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

Bytes zlibDeflate(ByteSpan bytes, int level, bool fixedCodes) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, kRawWindow, 8, fixedCodes ? Z_FIXED : Z_DEFAULT_STRATEGY);
    Bytes packed(bytes.size() + bytes.size() / 4 + 64);
    pump(stream, bytes, packed, deflate, deflateEnd);
    return packed;
}

Bytes zlibInflate(ByteSpan packed, std::size_t size) {
    z_stream stream{};
    inflateInit2(&stream, kRawWindow);
    // With the spare byte, a stream that holds more than `size` bytes cannot pass for one of
    // `size`.
    Bytes bytes(size + 1);
    pump(stream, packed, bytes, inflate, inflateEnd);
    return bytes;
}

Bytes compressibleBytes(std::size_t size) {
    std::mt19937 random{7};
    Bytes bytes;
    while (bytes.size() < size) {
        if (bytes.empty() || random() % 3 != 0) {
            bytes.push_back(static_cast<std::uint8_t>(random() % (random() % 50 == 0 ? 256 : 24)));
            continue;
        }
        // Never reaches back before the first byte, nor further than 32768, DEFLATE's limit.
        const std::size_t distance = 1 + random() % std::min<std::size_t>(bytes.size(), 1U << (random() % 16));
        for (auto length = 3 + random() % (random() % 40 == 0 ? 300 : 12); length > 0; --length) {
            bytes.push_back(bytes[bytes.size() - distance]);
        }
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace zrvtest
