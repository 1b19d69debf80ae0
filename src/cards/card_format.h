// The memory card image format: what the general reader and the listing reader have in common.
//
// An image is a run of raw pages, each followed by optional spare bytes; a few pages make a cluster. The superblock
// at byte 0 names the clusters of the indirect FAT, which names the clusters of the FAT. Those two lists hold absolute
// cluster numbers; the FAT and the directories count from the allocation offset. All integers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "util/types.h"

namespace zrvstock {

inline constexpr std::size_t kCardImageBytes = 8'650'752;  // the 8 MB card: 16,384 pages of 512 + 16 bytes
inline constexpr std::size_t kCardSpareBytes = 16;
inline constexpr std::size_t kCardDirEntryBytes = 512;
inline constexpr std::uint32_t kMaxCardDirEntries = 4096;
inline constexpr std::uint32_t kCardClusterInUse = 0x80000000;

struct CardSuperblock {
    std::uint16_t pageSize = 0;
    std::uint16_t pagesPerCluster = 0;
    std::uint32_t clustersPerCard = 0;
    std::uint32_t allocOffset = 0;
    std::uint32_t allocEnd = 0;  // the number of allocatable clusters
    std::uint32_t rootCluster = 0;
    std::array<std::uint32_t, 32> indirectFat{};
    std::array<std::uint32_t, 16> badBlocks{};  // erase blocks of 8 clusters
};

// Nothing when the image is too short for a superblock or lacks the magic.
std::optional<CardSuperblock> readCardSuperblock(ByteSpan image);

// An image with its geometry. It does not own the bytes.
struct CardVolume {
    ByteSpan image;
    CardSuperblock superblock;
    std::uint64_t stride = 0;  // bytes from one raw page to the next
    std::vector<std::uint32_t> fat;

    std::uint64_t clusterBytes() const { return std::uint64_t{superblock.pageSize} * superblock.pagesPerCluster; }
    std::uint64_t clusterCount() const { return image.size() / (stride * superblock.pagesPerCluster); }
};

// Appends the cluster numbers in an absolute cluster of the indirect FAT, which must lie inside the image.
void appendFatClusters(const CardVolume& card, std::uint32_t indirectCluster, std::vector<std::uint32_t>& fatClusters);

// Fills `card.fat`, and checks that the FAT, the allocation area and the root directory lie inside the image.
// Chains and directories may be read only after this has succeeded.
bool loadCardFat(CardVolume& card, const std::vector<std::uint32_t>& fatClusters, std::string& error);

struct CardImageDirEntry {
    std::uint16_t mode = 0;
    std::uint32_t length = 0;  // a file's bytes, a directory's entries
    std::uint32_t cluster = 0;
    std::string name;
    std::string when;  // the last change by the console's clock, as display text
};

CardImageDirEntry readCardDirEntry(ByteSpan entryBytes);

// At most `maxBytes` of the chain from `first`. A free cluster, one outside the card or a loop cuts it short.
Bytes readCardImageChain(const CardVolume& card, std::uint32_t first, std::uint64_t maxBytes);

// At most `count`, and at most kMaxCardDirEntries, entries.
std::vector<CardImageDirEntry> readCardImageDirectory(const CardVolume& card, std::uint32_t cluster,
                                                      std::uint32_t count);

// The save folders of the root directory and the files of one of them, in directory order.
std::vector<CardImageDirEntry> readCardSaveFolders(const CardVolume& card);
std::vector<CardImageDirEntry> readCardFolderFiles(const CardVolume& card, const CardImageDirEntry& folder);

}  // namespace zrvstock
