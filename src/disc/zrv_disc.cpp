/*
 * Locates the volume file in an image, reads its table of contents and then fetches single files
 * by path, inflating the compressed ones. Table and files alike are read through readRange, which
 * lays the pack's bytes over the image's own, so the code above it need not care whether a pack
 * applies. Opening comes first, as it picks the pack and fills the table.
 */
#include "disc/zrv_disc.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "disc/fail.h"
#include "disc/iso9660.h"
#include "util/bytes.h"
#include "util/inflate.h"

namespace zrvsave {
namespace {

constexpr std::uint64_t kMaxUnpackedFile = 64 << 20;
constexpr std::size_t kCompressedHeaderSize = 8;  // the magic and a size that is not read

// The pack's sectors count as if they followed the image, so offsets past the image's end can pass
// the range checks while a pack applies.
std::uint64_t sizeThroughPack(const ZrvDisc& disc) {
    return disc.imageSize + (disc.pack ? disc.pack->packSectorCount * kSectorSize : 0);
}

// Copies over `range` whatever part of it the region covers. Both begin at the given offsets of the disc.
void overlay(std::span<std::uint8_t> range, std::uint64_t rangeOffset, ByteSpan region, std::uint64_t regionOffset) {
    // For 100 bytes at 1000 and a region of 50 at 1080, the shared part is 1080 to 1100: the
    // region's first 20 bytes go to index 80 of the range.
    const std::uint64_t begin = std::max(rangeOffset, regionOffset);
    const std::uint64_t end = std::min(rangeOffset + range.size(), regionOffset + region.size());
    if (begin < end) std::copy_n(&region[begin - regionOffset], end - begin, &range[begin - rangeOffset]);
}

// The check reads the image's own bytes, not readRange. The pack is set only once it passes;
// otherwise the disc stays plain and opening carries on.
void applyActivePack(ZrvDisc& disc, const zrvstock::InputFile& image) {
    const auto pack = activeExtraCarsPack();
    const auto readOwnBytes = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
        return image.read(offset, bytes);
    };
    if (!pack || !pack->checkDisc(disc.imageSize, readOwnBytes, disc.packProblem)) return;
    disc.pack = pack;
    disc.packLabel = pack->label;
}

bool readStoredBytes(const ZrvDisc& disc, const VolFile& file, Bytes& bytes) {
    // The unsigned cast below would turn a negative sector into a huge offset.
    if (file.sector < 0) return false;
    const std::uint64_t offset = static_cast<std::uint64_t>(file.sector) * kSectorSize;
    // Tested before the buffer is sized, so a wrong size in the table cannot ask for more memory
    // than the disc has bytes.
    if (!rangeFits(offset, file.storedSize, sizeThroughPack(disc))) return false;
    const zrvstock::InputFile image(disc.imagePath);
    if (!image.isOpen()) return false;
    bytes.resize(file.storedSize);
    return disc.readRange(image, offset, bytes);
}

bool unpack(ByteSpan stored, Bytes& bytes) {
    // The length is tested first because the magic and the subspan both need those bytes.
    return stored.size() >= kCompressedHeaderSize && ByteReader(stored).u32(0) == kCompressedFileMagic &&
           inflateRaw(stored.subspan(kCompressedHeaderSize), bytes, kMaxUnpackedFile);
}

}  // namespace

std::unique_ptr<ZrvDisc> ZrvDisc::open(const Path& imagePath, std::string& error, std::stop_token stop) {
    const zrvstock::InputFile image(imagePath);
    if (!image.isOpen()) {
        error = "cannot open the disc image";
        return nullptr;
    }
    const auto volumeSector = findVolumeFile(image, error);
    if (!volumeSector) return nullptr;

    auto disc = std::make_unique<ZrvDisc>();
    disc->stop = std::move(stop);
    disc->imagePath = imagePath;
    disc->imageSize = image.size();
    // Needs imageSize, and must precede reading the table, which a pack replaces with its own
    // sectors.
    applyActivePack(*disc, image);

    const ImageReader read = std::bind_front(&ZrvDisc::readRange, disc.get(), std::cref(image));
    auto files = readVolumeTable(read, std::uint64_t{*volumeSector} + kTocSectorInVolume, error);
    if (!files) return nullptr;
    disc->files = std::move(*files);
    return disc;
}

bool ZrvDisc::readFile(std::string_view path, Bytes& bytes, std::string& error) const {
    const auto file = files.find(path);
    if (file == files.end()) return fail(error, std::string(path) + " is not in ZRV.VOL");
    Bytes stored;
    if (!readStoredBytes(*this, file->second, stored)) {
        return fail(error, "cannot read " + std::string(path) + " from the disc image");
    }
    if (file->second.compressed) return unpack(stored, bytes) || fail(error, std::string(path) + " does not unpack");
    bytes = std::move(stored);
    return true;
}

std::optional<Bytes> ZrvDisc::tryReadFile(std::string_view path) const {
    Bytes bytes;
    std::string error;
    if (!readFile(path, bytes, error)) return std::nullopt;
    return bytes;
}

bool ZrvDisc::readRange(const zrvstock::InputFile& image, std::uint64_t offset,
                        std::span<std::uint8_t> destination) const {
    // A stop looks like a failed read to the callers.
    if (stop.stop_requested()) return false;
    if (!pack) return image.read(offset, destination);
    if (!rangeFits(offset, destination.size(), sizeThroughPack(*this))) return false;
    if (offset < imageSize) {
        // With an image of 1000 bytes, 300 bytes from 900 take 100 from the image, and the rest is
        // left to the pack.
        const std::uint64_t inImage = std::min<std::uint64_t>(destination.size(), imageSize - offset);
        if (!image.read(offset, destination.first(inImage))) return false;
    }
    const ByteSpan packBytes = pack->bytes;
    // Laid on after the image is read, or the image's bytes would overwrite the pack's.
    overlay(destination, offset, packBytes.subspan(pack->tocDataOffset, pack->tocSectorCount * kSectorSize),
            pack->tocSector * kSectorSize);
    overlay(destination, offset, packBytes.subspan(pack->packDataOffset, pack->packSectorCount * kSectorSize),
            pack->packSector * kSectorSize);
    return true;
}

}  // namespace zrvsave
