/*
 * Opens a card image from bytes or from a file and answers lookups by folder and file name.
 * fromBytes builds the object first and then parses it, and hands it out only when loadCardFat has
 * succeeded, so the const methods may follow chains without checking again. No directory is
 * cached: a lookup reads the root and then the folder from the image anew.
 */
#include "cards/card_image.h"

#include <algorithm>
#include <utility>

#include "util/format.h"
#include "util/unicode.h"

namespace zrvsave {

using zrvstock::CardVolume;

namespace {

constexpr unsigned kMaxPageSize = 4096;
constexpr unsigned kMaxPagesPerCluster = 16;

// As many FAT clusters as the allocation area needs.
std::vector<std::uint32_t> gatherFatClusters(const CardVolume& card) {
    const std::uint64_t entriesPerCluster = card.clusterBytes() / 4;
    // A cluster of under 4 bytes, such as 2 pages of 1 byte, holds no whole entry, and the
    // division below would be by zero.
    if (entriesPerCluster == 0) return {};
    // The area cannot be larger than the image, so a forged size does not size the FAT.
    const std::uint64_t entries = std::min<std::uint64_t>(card.superblock.allocEnd, card.clusterCount());
    // Rounded up: 8,135 entries at 256 to a cluster need 32 clusters.
    const std::uint64_t needed = (entries + entriesPerCluster - 1) / entriesPerCluster;

    std::vector<std::uint32_t> clusters;
    bool first = true;
    for (const std::uint32_t indirect : card.superblock.indirectFat) {
        if (clusters.size() >= needed || (indirect == 0 && !first) || indirect >= card.clusterCount()) break;
        zrvstock::appendFatClusters(card, indirect, clusters);
        first = false;
    }
    // An indirect cluster can name more clusters than are needed, and loadCardFat would reject the
    // card for a surplus one that lies outside the image.
    if (clusters.size() > needed) clusters.resize(needed);
    return clusters;
}

// The result points into `entries`, so callers keep that vector alive while they use it. Of
// duplicate names the first wins.
const CardDirEntry* findNamed(const std::vector<CardDirEntry>& entries, const std::string& name) {
    const auto found = std::ranges::find(entries, name, &CardDirEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

Ps2CardImage::Ps2CardImage(Bytes bytes, std::string label) : bytes_(std::move(bytes)), label_(std::move(label)) {}

std::unique_ptr<Ps2CardImage> Ps2CardImage::fromBytes(Bytes bytes, std::string& error, std::string label) {
    std::unique_ptr<Ps2CardImage> image{new Ps2CardImage(std::move(bytes), std::move(label))};
    if (!image->parse(error)) return nullptr;
    return image;
}

bool Ps2CardImage::parse(std::string& error) {
    const auto superblock = zrvstock::readCardSuperblock(bytes_);
    if (!superblock) {
        error = "not a formatted PS2 memory card image";
        return false;
    }
    // A zero must not get past this point, since clusterCount divides by the pages per cluster.
    if (superblock->pageSize < 1 || superblock->pageSize > kMaxPageSize || superblock->pagesPerCluster < 1 ||
        superblock->pagesPerCluster > kMaxPagesPerCluster) {
        error = "damaged card (superblock)";
        return false;
    }
    // Nothing in an image says whether its pages carry spare bytes; only its size tells.
    const std::uint64_t withSpare = superblock->pageSize + zrvstock::kCardSpareBytes;
    // All three are set before gatherFatClusters runs, as it already reads clusters through them.
    volume_.image = bytes_;
    volume_.superblock = *superblock;
    // With 512-byte pages, 8,650,752 bytes are exactly 16,384 * 528, so the stride is 528;
    // 8,388,608 bytes leave 272 over, so it is 512. A size that fits both ways counts as having
    // spare bytes.
    volume_.stride = bytes_.size() % withSpare == 0 ? withSpare : superblock->pageSize;
    return zrvstock::loadCardFat(volume_, gatherFatClusters(volume_), error);
}

std::vector<CardDirEntry> Ps2CardImage::rootFolders() const { return zrvstock::readCardSaveFolders(volume_); }

std::vector<CardDirEntry> Ps2CardImage::folderFiles(const std::string& folder) const {
    const auto folders = rootFolders();
    const CardDirEntry* entry = findNamed(folders, folder);
    if (!entry) return {};
    return zrvstock::readCardFolderFiles(volume_, *entry);
}

bool Ps2CardImage::hasFile(const std::string& folder, const std::string& name) const {
    return findNamed(folderFiles(folder), name) != nullptr;
}

bool Ps2CardImage::readFile(const std::string& folder, const std::string& name, Bytes& bytes,
                            std::string& error) const {
    const auto files = folderFiles(folder);
    const CardDirEntry* entry = findNamed(files, name);
    if (!entry) {
        error = name + " not found in " + folder + " on the " + label_;
        return false;
    }
    // A broken chain gives fewer bytes than the entry claims; `bytes` then keeps the part that was
    // read, though the call fails. An empty file succeeds with no bytes.
    bytes = zrvstock::readCardImageChain(volume_, entry->cluster, entry->length);
    if (bytes.size() == entry->length) return true;
    error = format("%s is damaged on the card (%zu of %u bytes)", name, bytes.size(), entry->length);
    return false;
}

std::unique_ptr<Ps2CardImage> openCardFile(const Path& path, std::string& error) {
    Bytes bytes;
    if (!readWholeFile(path, bytes)) {
        error = "cannot read the card file";
        return nullptr;
    }
    return Ps2CardImage::fromBytes(std::move(bytes), error, "card file " + zrvstock::pathToUtf8(path));
}

}  // namespace zrvsave
