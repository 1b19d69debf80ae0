// The table of contents of the volume file ZRV.VOL: where each of the game's files lies on the disc.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "disc/image_reader.h"

namespace zrvsave {

inline constexpr std::uint32_t kTocSectorInVolume = 8537;
inline constexpr std::uint32_t kTocMagic = 0xACB990AD;
inline constexpr std::uint32_t kCompressedFileMagic = 0xFFF7EEC5;
// How far behind its page offsets the first page of a table is looked for when the keys are worked out.
inline constexpr std::uint32_t kMaxGapBeforePages = 1 << 20;

// What the table is scrambled with. These are only tried first: where they do not fit an image, the reader works
// the pair out from the image itself.
struct VolumeKeys {
    std::uint32_t offsetMultiplier = 0x9E3779B1;  // page offset i is stored XORed with (i + 1) times this
    std::uint8_t pageByte = 0x5A;                 // every byte of an unpacked page is XORed with this
};

struct VolFile {
    bool compressed = false;
    std::int64_t sector = 0;  // counted from the start of the image
    std::uint32_t storedSize = 0;
    std::uint32_t unpackedSize = 0;  // as recorded; reading does not rely on it

    bool operator==(const VolFile&) const = default;
};

// By path, with slashes and without a leading dot or slash.
using VolFiles = std::map<std::string, VolFile, std::less<>>;

std::optional<VolFiles> readVolumeTable(const ImageReader& read, std::uint64_t tocSector, std::string& error,
                                        VolumeKeys keys = {});

}  // namespace zrvsave
