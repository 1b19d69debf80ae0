// The extra-cars pack: a file that adds cars to one particular disc image without changing the image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "disc/image_reader.h"
#include "disc/sha256.h"
#include "util/types.h"

namespace kirx::iop::zrv::extracars {

// A file of the disc that the pack replaces.
struct PackFile {
    std::string name;
    std::uint8_t kind = 0;     // 1 stored, 2 compressed
    std::uint32_t sector = 0;  // sector, size and digest of the disc's own version
    std::uint32_t size = 0;
    zrvsave::Sha256Digest sha256{};
    std::uint32_t newSector = 0;  // the pack's version, in the added region
    std::uint32_t newSize = 0;
    std::uint32_t extraValue = 0;  // for the game program; kept as read
};

// Lays its own table of contents over the disc's, and adds sectors behind the end of the image.
struct Pack {
    zrvstock::Bytes bytes;  // the whole file
    std::string label;
    std::uint64_t imageSize = 0;  // of the disc image that the pack was made for
    std::uint32_t tocSector = 0;
    std::uint32_t tocSectorCount = 0;
    std::uint32_t packSector = 0;
    std::uint32_t packSectorCount = 0;
    zrvsave::Sha256Digest tocSha256{};  // of the disc's own table of contents
    std::uint64_t tocDataOffset = 0;    // positions in `bytes`
    std::uint64_t packDataOffset = 0;
    std::vector<PackFile> files;

    static std::shared_ptr<const Pack> parse(zrvstock::Bytes bytes, std::string& error);

    // Whether this is the disc that the pack was made for. `read` gives the disc's own bytes.
    bool checkDisc(std::uint64_t discSize, const zrvsave::ImageReader& read, std::string& error) const;
};

}  // namespace kirx::iop::zrv::extracars

namespace zrvsave {

using ExtraCarsPack = kirx::iop::zrv::extracars::Pack;

// Many times what the added cars of a pack take; one past this is named as too large, and never read.
inline constexpr std::uint64_t kLargestExtraCarsPack = 256 << 20;

std::shared_ptr<const ExtraCarsPack> loadExtraCarsPack(const Path& path, std::string& error);

// Every disc opened from now on is read through this pack, if it was made for that disc. An empty path, and a pack
// that does not load, leave none active. Any thread may call either function.
bool setExtraCarsPack(const Path& path, std::string& error);
void useExtraCarsPack(std::shared_ptr<const ExtraCarsPack> pack);  // one that loadExtraCarsPack gave, or none
std::shared_ptr<const ExtraCarsPack> activeExtraCarsPack();

// Where the pack lies, given the folder of the game program.
Path extraCarsPackIn(const Path& programFolder);

}  // namespace zrvsave
