#include "cards/card_listing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cards/card_format.h"
#include "cards/save_title.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

constexpr std::string_view kIconSys = "icon.sys";

// The one geometry that the game accepts in a slot.
constexpr std::uint32_t kPageSize = 512;
constexpr std::uint32_t kPagesPerCluster = 2;
constexpr std::uint32_t kClusters = 8192;
constexpr std::uint32_t kFatClusters = 32;
constexpr std::uint32_t kClustersPerEraseBlock = 8;

void addSave(CardSaves& card, CardSaveEntry save) {
    save.isZrvSave = save.name == kZrvSaveFolder;
    save.isEarlierGameSave = save.name.starts_with(kEarlierGameSavePrefix);
    if (save.isZrvSave) {
        card.hasZrvSave = true;
        card.zrvSave = save;
    }
    const auto place =
        save.isZrvSave ? std::ranges::find(card.saves, false, &CardSaveEntry::isZrvSave) : card.saves.end();
    card.saves.insert(place, std::move(save));
}

std::optional<FileTime> newestWriteBelow(const Path& folder) {
    std::optional<FileTime> newest;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.kind == PathKind::Missing || entry.kind == PathKind::Unknown) continue;
        newest = std::max(newest, std::optional{entry.writeTime});
        if (entry.kind == PathKind::Folder && !entry.isLink) newest = std::max(newest, newestWriteBelow(entry.path));
    }
    return newest;
}

CardSaveEntry folderSave(const FolderEntry& folder) {
    CardSaveEntry save{.name = folder.name};
    if (Bytes icon; InputFile{folder.path / kIconSys}.read(0, kIconSysTitleEnd, icon)) save.title = iconSysTitle(icon);
    save.size = folderSize(folder.path, &save.files);
    const auto newest = newestWriteBelow(folder.path);
    save.time = newest.value_or(FileTime{});
    save.when = dateText(newest.value_or(folder.writeTime));
    return save;
}

std::string wrongSizeText(std::uint64_t size) { return "not an 8 MB PS2 card (" + formatThousands(size) + " bytes)"; }

std::vector<std::uint32_t> gatherFatClusters(const CardVolume& card) {
    std::vector<std::uint32_t> clusters;
    for (const std::uint32_t indirect : card.superblock.indirectFat) {
        if (clusters.size() >= kFatClusters || (indirect == 0 && !clusters.empty()) || indirect >= kClusters) break;
        appendFatClusters(card, indirect, clusters);
    }
    return clusters;
}

bool openFixedCard(ByteSpan bytes, CardVolume& card, std::string& error) {
    const auto superblock = readCardSuperblock(bytes);
    if (bytes.size() != kCardImageBytes) {
        error = wrongSizeText(bytes.size());
    } else if (!superblock) {
        error = "not formatted";
    } else if (superblock->pageSize != kPageSize || superblock->pagesPerCluster != kPagesPerCluster ||
               superblock->clustersPerCard != kClusters) {
        error = "not an 8 MB PS2 card layout";
    } else {
        card = {.image = bytes, .superblock = *superblock, .stride = kPageSize + kCardSpareBytes};
        return loadCardFat(card, gatherFatClusters(card), error);
    }
    return false;
}

// A card offers its first 8,001 good clusters: 8,000 KB once the root directory has taken one.
std::uint32_t freeClusters(const CardVolume& card) {
    constexpr std::uint32_t kOffered = 8001;
    const CardSuperblock& superblock = card.superblock;
    std::uint32_t good = 0;
    std::uint32_t used = 0;
    for (std::uint32_t cluster = 0; cluster < superblock.allocEnd && good < kOffered; ++cluster) {
        const std::uint32_t block = (superblock.allocOffset + cluster) / kClustersPerEraseBlock;
        if (std::ranges::count(superblock.badBlocks, block) == 0) ++good;
        if (card.fat[cluster] & kCardClusterInUse) ++used;
    }
    return good - std::min(good, used);
}

CardSaveEntry imageSave(const CardVolume& card, const CardImageDirEntry& folder) {
    CardSaveEntry save{.when = folder.when, .name = folder.name};
    for (const CardImageDirEntry& file : readCardFolderFiles(card, folder)) {
        save.size += file.length;
        ++save.files;
        if (file.name == kIconSys && file.length >= kIconSysTitleEnd) {
            save.title = iconSysTitle(readCardImageChain(card, file.cluster, kIconSysTitleEnd));
        }
    }
    return save;
}

}  // namespace

FolderCardListing listFolderCardSaves(const Path& folder, int slot) {
    FolderCardListing listing;
    listing.slot = slot;
    listing.path = folder;
    listing.exists = isFolder(folder);
    if (!listing.exists) return listing;
    listing.size = folderSize(folder, &listing.files);
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.kind == PathKind::Folder) addSave(listing, folderSave(entry));
    }
    return listing;
}

CardImageListing checkCardImage(const Path& path) {
    CardImageListing listing;
    if (const PathInfo info = inspectPath(path); info.kind == PathKind::File) {
        listing.exists = true;
        listing.size = info.size;
        if (info.size != kCardImageBytes) {
            listing.error = wrongSizeText(info.size);
        } else if (Bytes bytes; readWholeFile(path, bytes, kCardImageBytes) == ReadResult::Ok) {
            listing = readCardImageSaves(bytes);
        } else {
            listing.error = "cannot be read";
        }
    }
    listing.path = path;
    return listing;
}

CardImageListing readCardImageSaves(ByteSpan bytes) {
    CardImageListing listing;
    listing.exists = true;
    listing.size = bytes.size();
    CardVolume card;
    listing.ok = openFixedCard(bytes, card, listing.error);
    if (!listing.ok) return listing;
    listing.freeKb = freeClusters(card);

    // No sound card has more entries than this. The folders of a damaged one may all share one huge directory.
    std::uint32_t entriesLeft = kClusters * kPagesPerCluster * kPageSize / kCardDirEntryBytes;
    for (CardImageDirEntry folder : readCardSaveFolders(card)) {
        folder.length = std::min({folder.length, kMaxCardDirEntries, entriesLeft});
        entriesLeft -= folder.length;
        addSave(listing, imageSave(card, folder));
    }
    return listing;
}

}  // namespace zrvstock
