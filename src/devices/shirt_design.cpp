/*
 * Reads the packed shirt design out of a disc image, unpacks and checks it, and scales it into an
 * RGB preview. readShirtDesign fetches the block and hands it to unpackShirtDesign, which can also
 * be given a block directly. The caller's design is filled after the last check has passed, and
 * each failure empties it and sets the error text. shirtPreviewPixels relies on the checked rule
 * that the pixel count equals width times height.
 */
#include "devices/shirt_design.h"

#include <algorithm>

#include "disc/volume_table.h"
#include "platform/files.h"
#include "util/bytes.h"
#include "util/crc32.h"
#include "util/inflate.h"

namespace zrvstock {
namespace {

constexpr std::size_t kPixelsOffset = 16;
constexpr std::uint64_t kMostElongated = 8;       // bounds the size of the scaled picture
constexpr std::uint64_t kUnpackLimit = 2U << 20;  // more than a block of this size can hold
constexpr std::size_t kChannels = 3;

// "ZRSH", the width, the height, a word that is not used, and the pixels.
std::optional<ShirtDesign> parseDesign(ByteSpan file) {
    const ByteReader reader{file};
    const std::uint64_t width = reader.u32(4);
    const std::uint64_t height = reader.u32(8);
    if (file.size() != kShirtFileSize || reader.text(0, 4) != "ZRSH") return std::nullopt;
    // The product must be 28688 - 16 = 28672, as with 128 by 224, which also excludes a zero side.
    // In 64 bits the product of two 32-bit numbers cannot overflow.
    if (width * height != file.size() - kPixelsOffset) return std::nullopt;
    // 64 by 448 passes at 7 to 1; 32 by 896 is refused at 28 to 1.
    if (width > kMostElongated * height || height > kMostElongated * width) return std::nullopt;
    return ShirtDesign{reader.u32(4), reader.u32(8), {file.begin() + kPixelsOffset, file.end()}};
}

bool fail(const char* reason, ShirtDesign& design, std::string& error) {
    design = {};
    error = reason;
    return false;
}

}  // namespace

bool readShirtDesign(const Path& discImage, std::optional<std::uint32_t> expectedCrc, ShirtDesign& design,
                     std::string& error) {
    const InputFile image{discImage};
    if (!image.isOpen()) return fail("the disc image cannot be read", design, error);
    Bytes block;
    if (!image.read(kShirtBlockOffset, kShirtBlockSize, block))
        return fail("the disc image is too short", design, error);
    return unpackShirtDesign(block, expectedCrc, design, error);
}

bool unpackShirtDesign(ByteSpan block, std::optional<std::uint32_t> expectedCrc, ShirtDesign& design,
                       std::string& error) {
    ByteReader reader{block};
    // The block opens with a magic number and the unpacked size, negated; the rest is a raw
    // deflate stream.
    if (reader.u32() != zrvsave::kCompressedFileMagic || reader.i32() != -static_cast<std::int32_t>(kShirtFileSize)) {
        return fail("the ZR shirt design is not where ZRV (USA) keeps it", design, error);
    }
    Bytes file;
    if (!zrvsave::inflateRaw(reader.bytes(reader.remaining()), file, kUnpackLimit) || file.empty()) {
        return fail("the ZR shirt design does not unpack", design, error);
    }
    // Without an expected checksum, the size is still checked in parseDesign.
    if (expectedCrc && (file.size() != kShirtFileSize || crc32(file) != *expectedCrc)) {
        return fail("the ZR shirt design fails its check (CRC-32)", design, error);
    }
    std::optional<ShirtDesign> parsed = parseDesign(file);
    if (!parsed) return fail("not a ZR shirt design", design, error);
    design = std::move(*parsed);
    error.clear();
    return true;
}

ShirtPicture shirtPreviewPixels(const ShirtDesign& design, std::uint32_t width) {
    if (design.pixels.empty() || width == 0) return {};
    // Keeps the proportions and rounds to the nearest row: 128 by 224 at width 64 gives (224 * 64
    // + 64) / 128 = 112.
    const std::size_t height = (std::size_t{design.height} * width + design.width / 2) / design.width;
    const std::size_t border = width / 5;
    const std::size_t outWidth = width + 2 * border;
    const std::size_t outHeight = height + 2 * border;

    // The loops write the inner pixels alone; the border keeps what the buffer was created with.
    ShirtPicture picture{static_cast<int>(outWidth), static_cast<int>(outHeight),
                         Bytes(outWidth * outHeight * kChannels)};
    for (std::size_t row = 0; row < height; ++row) {
        // The division must come before the last multiplication, so that the offset falls on the
        // start of a source row. From 224 rows to 112, row 5 reads source row 10.
        const std::uint8_t* source = &design.pixels[design.height * row / height * design.width];
        std::uint8_t* target = &picture.rgb[((border + row) * outWidth + border) * kChannels];
        for (std::size_t column = 0; column < width; ++column) {
            // fill_n returns the position after the three equal channels, which is where the next
            // pixel starts.
            target = std::fill_n(target, kChannels, source[column * design.width / width]);
        }
    }
    return picture;
}

}  // namespace zrvstock
