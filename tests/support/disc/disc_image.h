// Writes files into a disc image of the game, and the extra-cars pack that turns one set of files into another.
#pragma once

#include <map>

#include "disc/volume_table.h"
#include "support/test_paths.h"

namespace zrvtest {

// A file as it lies in the volume.
struct VolumeFile {
    Bytes bytes;
    bool compressed = false;

    bool operator==(const VolumeFile&) const = default;
};

inline VolumeFile storedFile(Bytes content) { return {std::move(content), false}; }
VolumeFile compressedFile(ByteSpan content);

using VolumeFiles = std::map<std::string, VolumeFile>;  // by path

struct TocLayout {
    zrvsave::VolumeKeys keys;
    std::size_t gapBeforePages = 0;
};

struct DiscImage {
    VolumeFiles files;
    std::map<std::uint64_t, Bytes> rawBytes;  // by offset in the image, which grows to hold them
    TocLayout toc;
    std::uint32_t volumeSector = 24;
};

// Where the parts of the ISO 9660 file system lie, for tests that damage them.
inline constexpr std::uint64_t kDescriptorOffset = 16 * zrvsave::kSectorSize;
inline constexpr std::uint64_t kRootFolderOffset = 20 * zrvsave::kSectorSize;
std::uint64_t tocOffset(const DiscImage& image);

// A sparse ISO 9660 image with the volume id of the game's disc. Creates missing folders and returns the path.
Path writeDiscImage(const Path& path, const DiscImage& image);
// ZRV.VOL alone, for another program to wrap.
Path writeVolumeFile(const Path& path, const DiscImage& image);

// The pack through which the image shows `files` as well as, or in place of, its own.
Bytes extraCarsPackFile(const DiscImage& image, const VolumeFiles& files);
// Gives a pack whose bytes were changed the right digest again.
Bytes resealedPack(Bytes pack);

// The table of contents on its own.
struct TocRecord {
    std::uint32_t parent = 0;
    std::string name;
    std::uint8_t kind = 0;  // 0 folder, 1 stored file, 2 compressed file
    std::vector<std::uint32_t> values;
};

Bytes tocPage(std::span<const TocRecord> records);
Bytes tocOfPages(const std::vector<Bytes>& pages, const TocLayout& layout = {}, std::int32_t base = 0);
// A reader of an image that consists of these bytes, which must outlive it.
zrvsave::ImageReader readerOf(ByteSpan image);

}  // namespace zrvtest
