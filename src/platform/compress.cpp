#include "platform/compress.h"

#include <raylib.h>

#include <algorithm>
#include <memory>

#include "util/inflate.h"

namespace zrvstock {

std::optional<Bytes> deflateRaw(ByteSpan bytes) {
    constexpr std::size_t kLargestInput = 1 << 30;  // raylib counts in an int
    if (bytes.empty()) return Bytes{0x03, 0x00};    // one final block that ends at once
    if (bytes.size() > kLargestInput) return std::nullopt;

    // raylib's compressor reads a few bytes past its input.
    Bytes padded(bytes.size() + 8);
    std::ranges::copy(bytes, padded.begin());
    int size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> data{
        CompressData(padded.data(), static_cast<int>(bytes.size()), &size), MemFree};
    if (!data || size <= 0) return std::nullopt;

    Bytes packed{data.get(), data.get() + size};
    Bytes unpacked;
    bool complete = false;
    zrvsave::inflateRaw(packed, unpacked, bytes.size(), &complete);
    if (!complete || !std::ranges::equal(unpacked, bytes)) return std::nullopt;
    return packed;
}

}  // namespace zrvstock
