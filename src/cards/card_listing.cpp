/*
 * Lists the saves of two kinds of card: a folder on disk and an image of one fixed layout. For a
 * folder, CardWalk builds a tree of WalkedFolder, reusing the tree of the last scan where it still
 * holds; totalsOf sums it up, and folderSave makes an entry of each folder right under the root.
 * For an image, openFixedCard checks the layout and loads the FAT before imageSave reads the save
 * folders. Both ways end in addSave, which sets the flags and the order. The walk and
 * clearSaveFileLeftovers recognise leftovers by the same rule, saveFileLeftover.
 */
#include "cards/card_listing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cards/card_format.h"
#include "cards/save_title.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::string_view kIconSys = "icon.sys";

// The one geometry that the game accepts in a slot.
constexpr std::uint32_t kPageSize = 512;
constexpr std::uint32_t kPagesPerCluster = 2;
constexpr std::uint32_t kClusters = 8192;
// At 256 entries to a cluster, 32 clusters hold an entry for each of the 8,192 clusters.
constexpr std::uint32_t kFatClusters = 32;
constexpr std::uint32_t kClustersPerEraseBlock = 8;

void addSave(CardSaves& card, CardSaveEntry save) {
    save.isZrvSave = save.name == kZrvSaveFolder;
    save.isEarlierGameSave = save.name.starts_with(kEarlierGameSavePrefix);
    if (save.isZrvSave) {
        card.hasZrvSave = true;
        card.zrvSave = save;
    }
    // The game's own save goes before the first save that is not its own: after A and B it gives
    // own, A, B. Others go to the end and so keep their order. `save` is moved from only here,
    // after its copy into zrvSave.
    const auto place =
        save.isZrvSave ? std::ranges::find(card.saves, false, &CardSaveEntry::isZrvSave) : card.saves.end();
    card.saves.insert(place, std::move(save));
}

// What a folder holds at any depth: the size and count of its files, not through links to folders, as folderSize
// counts them, and the newest write time of anything in it.
struct FolderTotals {
    std::uint64_t size = 0;
    std::uint64_t files = 0;
    std::optional<FileTime> newest;
};

FolderTotals totalsOf(const WalkedFolder& folder) {
    FolderTotals totals{folder.size, folder.files, folder.newest};
    for (const WalkedFolder& below : folder.folders) {
        // A link is dated but not entered. Only children are tested for being links, so folderSave
        // still counts what lies in a linked save, while the card's total leaves it out. An empty
        // optional compares below any time, so max needs no special case.
        totals.newest = std::max(totals.newest, std::optional{below.look.writeTime});
        if (below.isLink) continue;
        const FolderTotals inside = totalsOf(below);
        totals.size += inside.size;
        totals.files += inside.files;
        totals.newest = std::max(totals.newest, inside.newest);
    }
    return totals;
}

const WalkedFolder* walkedBefore(const WalkedFolder* last, std::string_view name) {
    if (!last) return nullptr;
    // A binary search, which relies on the folders being in name order. A folder that is not found
    // is simply listed as a new one.
    const auto found = std::ranges::lower_bound(last->folders, name, {}, &WalkedFolder::name);
    return found != last->folders.end() && found->name == name ? &*found : nullptr;
}

// The card folder is depth 0 and its saves, which may be links, depth 1.
class CardWalk {
public:
    explicit CardWalk(FileTime now) : now_{now} {}

    // Why the card's own folder could not be listed, once the walk has tried.
    const std::string& unlisted() const { return unlisted_; }

    WalkedFolder walk(const Path& path, std::string name, const PathInfo& info, const WalkedFolder* last,
                      int depth) const {
        WalkedFolder folder{
            .path = path, .name = std::move(name), .isLink = info.isLink, .look = lookAtFile(info, now_)};
        // Stopping here keeps a link inside a save that points back to the card from being walked
        // in circles. The card folder and its saves are followed even when they are links.
        if (folder.isLink && depth > 1) return folder;
        const bool unchanged = last && listingStillHolds(last->look, last->entries, folder.look);
        // `last` is dereferenced only when `unchanged` holds, which implies it is not null. When
        // the shortcut fails halfway, the folder is listed as if there had been no last walk.
        if (!unchanged || !walkAgainWithoutListing(*last, folder, depth)) {
            std::optional<PathInfo> iconSys;
            listAndWalk(path, last, folder, depth, iconSys);
            if (depth == 1) readTitle(folder, iconSys, last);
        }
        return folder;
    }

private:
    void listAndWalk(const Path& path, const WalkedFolder* last, WalkedFolder& folder, int depth,
                     std::optional<PathInfo>& iconSys) const {
        // walkAgainWithoutListing may have filled these in before it gave up; without the reset,
        // files and folders would be counted twice.
        folder.entries = folder.size = folder.files = 0;
        folder.newest.reset();
        folder.folders.clear();
        const bool inSave = depth == 1 && folder.name == kZrvSaveFolder;
        std::error_code reason;
        std::optional<std::vector<FolderEntry>> entries = tryListFolder(path, &reason);
        if (!entries && depth == 0) unlisted_ = whyUnlisted(path, reason);
        for (FolderEntry& entry : entries.value_or(std::vector<FolderEntry>{})) {
            // Counts everything listed, leftovers and folders included, because the next scan
            // passes this number to listingStillHolds.
            ++folder.entries;
            if (entry.name == kIconSys) iconSys = entry;
            if (entry.kind == PathKind::Folder) {
                // Looked up before the next line moves the name away.
                const WalkedFolder* before = walkedBefore(last, entry.name);
                folder.folders.push_back(walk(entry.path, std::move(entry.name), entry, before, depth + 1));
                continue;
            }
            if (inSave && isSaveFileLeftover(entry)) continue;
            if (entry.kind == PathKind::File) {
                folder.size += entry.size;
                ++folder.files;
            }
            if (entry.kind != PathKind::Missing && entry.kind != PathKind::Unknown) {
                folder.newest = std::max(folder.newest, std::optional{entry.writeTime});
            }
        }
    }

    // A save's title, read again only when its icon.sys does not look as it did when it was last read.
    void readTitle(WalkedFolder& save, const std::optional<PathInfo>& iconSys, const WalkedFolder* last) const {
        if (!iconSys || iconSys->kind != PathKind::File) return;
        const FileLook look = lookAtFile(*iconSys, now_);
        // On a match the title is carried over without opening the file, even an empty title, so
        // an icon.sys without one is not read at each scan.
        if (last && last->iconSysLook.sameFile(look)) {
            save.iconSysLook = look;
            save.title = last->title;
            return;
        }
        Bytes icon;
        // One too short to hold a title has none; one that could not be read may be read at the next scan.
        const bool read =
            iconSys->size < kIconSysTitleEnd || InputFile{save.path / kIconSys}.read(0, kIconSysTitleEnd, icon);
        if (read) save.iconSysLook = look;
        if (!icon.empty()) save.title = iconSysTitle(icon);
    }

    // The entries are those of the last walk; only the folders among them are looked at again. False when one of
    // them is no longer a folder, which its parent's write time would have shown unless the system could not say.
    bool walkAgainWithoutListing(const WalkedFolder& last, WalkedFolder& folder, int depth) const {
        folder.entries = last.entries;
        folder.size = last.size;
        folder.files = last.files;
        folder.newest = last.newest;
        folder.iconSysLook = last.iconSysLook;
        folder.title = last.title;
        for (const WalkedFolder& before : last.folders) {
            // A folder's write time tells of its own entries, not of changes deeper down, so each
            // subfolder is inspected even though its parent looks unchanged.
            const PathInfo info = inspectPath(before.path);
            if (info.kind != PathKind::Folder) return false;
            // The name is copied, not moved: if a later folder makes this return false,
            // listAndWalk still searches `last` by name.
            folder.folders.push_back(walk(before.path, before.name, info, &before, depth + 1));
        }
        return true;
    }

    FileTime now_;
    // Mutable because walk is const and yet has this one result to leave behind.
    mutable std::string unlisted_;
};

CardSaveEntry folderSave(const WalkedFolder& folder) {
    CardSaveEntry save{.name = folder.name, .title = folder.title};
    const FolderTotals totals = totalsOf(folder);
    save.size = totals.size;
    save.files = totals.files;
    // A save with nothing to date it keeps the default time here, while the text below shows the
    // write time of the folder itself.
    save.time = totals.newest.value_or(FileTime{});
    save.when = dateText(totals.newest.value_or(folder.look.writeTime));
    return save;
}

std::string wrongSizeText(std::uint64_t size) { return "not an 8 MB PS2 card (" + formatThousands(size) + " bytes)"; }

std::vector<std::uint32_t> gatherFatClusters(const CardVolume& card) {
    std::vector<std::uint32_t> clusters;
    for (const std::uint32_t indirect : card.superblock.indirectFat) {
        // The first test stops the reading of further indirect clusters; it does not trim the
        // list, as one of them can name up to 256 clusters. loadCardFat accepts a longer list as
        // long as its numbers lie inside the image. The limit of kClusters fits because
        // openFixedCard has checked the size: 8,650,752 / 1,056 = 8,192.
        if (clusters.size() >= kFatClusters || (indirect == 0 && !clusters.empty()) || indirect >= kClusters) break;
        appendFatClusters(card, indirect, clusters);
    }
    return clusters;
}

bool openFixedCard(ByteSpan bytes, CardVolume& card, std::string& error) {
    const auto superblock = readCardSuperblock(bytes);
    // The size is judged first, so a file of another size is told so even when it also lacks a
    // superblock. The layout test may dereference `superblock` only after the test for null.
    if (bytes.size() != kCardImageBytes) {
        error = wrongSizeText(bytes.size());
    } else if (!superblock) {
        error = "not formatted";
    } else if (superblock->pageSize != kPageSize || superblock->pagesPerCluster != kPagesPerCluster ||
               superblock->clustersPerCard != kClusters) {
        error = "not an 8 MB PS2 card layout";
    } else {
        // `card` only views `bytes`, which must outlive it.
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
        // Bad blocks are numbered from the start of the card, FAT entries from the allocation
        // offset. With an offset of 41, cluster 7 is absolute cluster 48, in block 6.
        const std::uint32_t block = (superblock.allocOffset + cluster) / kClustersPerEraseBlock;
        if (std::ranges::count(superblock.badBlocks, block) == 0) ++good;
        if (card.fat[cluster] & kCardClusterInUse) ++used;
    }
    // Clusters in bad blocks can be marked in use without counting as good, so `used` may exceed
    // `good`: 10 good and 12 used give 0 instead of wrapping around. A cluster is 2 * 512 bytes,
    // so the count is also the free space in KB.
    return good - std::min(good, used);
}

CardSaveEntry imageSave(const CardVolume& card, const CardImageDirEntry& folder) {
    CardSaveEntry save{.when = folder.when, .name = folder.name};
    for (const CardImageDirEntry& file : readCardFolderFiles(card, folder)) {
        // Adds up the files' lengths, not the clusters they occupy.
        save.size += file.length;
        ++save.files;
        if (file.name == kIconSys && file.length >= kIconSysTitleEnd) {
            save.title = iconSysTitle(readCardImageChain(card, file.cluster, kIconSysTitleEnd));
        }
    }
    return save;
}

}  // namespace

namespace {

std::optional<OwnName> saveFileLeftover(std::string_view name) {
    std::optional<OwnName> left = writeLeftover(name);
    // Dereferences `left`, so it may run only behind the test of `left` in the return below.
    const auto isSaveFile = [&](std::string_view file) { return equalsNoCase(left->stem, file); };
    return left && std::ranges::any_of(kZrvSaveFiles, isSaveFile) ? left : std::nullopt;
}

}  // namespace

bool isSaveFileLeftover(const FolderEntry& entry) {
    return entry.kind == PathKind::File && !entry.isLink && saveFileLeftover(entry.name);
}

void clearSaveFileLeftovers(const Path& cardFolder) { clearLeftovers(cardFolder / kZrvSaveFolder, saveFileLeftover); }

void clearCardFileLeftovers(const Path& cardFile) {
    // A restore writes where the card file really is.
    const Path real = resolvedPath(cardFile);
    const std::string file = pathToUtf8(real.filename());
    // The stem must be this card's file name, so leftovers of other files in the same folder stay.
    clearLeftovers(real.parent_path(), [&file](std::string_view name) {
        std::optional<OwnName> left = writeLeftover(name);
        return left && equalsNoCase(left->stem, file) ? left : std::nullopt;
    });
}

FolderCardListing listFolderCardSaves(const Path& folder, int slot, FolderCardMemory* memory) {
    FolderCardListing listing;
    listing.slot = slot;
    listing.path = folder;
    const PathInfo info = inspectPath(folder);
    listing.exists = info.kind == PathKind::Folder;
    FolderCardMemory last;
    // Moved out so that the old tree outlives the walk that reads it, while `memory` is free to be
    // overwritten. Memory of another card is ignored, and each return below stores a new one.
    if (memory && memory->card == folder) last = std::move(*memory);
    if (!listing.exists) {
        if (memory) *memory = {.card = folder};
        return listing;
    }

    const CardWalk cardWalk{FileTime::clock::now()};
    WalkedFolder root = cardWalk.walk(folder, "", info, last.root ? &*last.root : nullptr, 0);
    // What could not be listed is not known to be empty: the next scan lists it again.
    listing.unlisted = cardWalk.unlisted();
    if (!listing.unlisted.empty()) {
        if (memory) *memory = {.card = folder};
        return listing;
    }
    const FolderTotals totals = totalsOf(root);
    listing.size = totals.size;
    listing.files = totals.files;
    for (const WalkedFolder& save : root.folders) addSave(listing, folderSave(save));
    // The tree is moved away last, once the totals and the saves have been taken from it.
    if (memory) *memory = {.card = folder, .root = std::move(root)};
    return listing;
}

CardImageListing checkCardImage(const Path& path) {
    CardImageListing listing;
    if (const PathInfo info = inspectPath(path); info.kind == PathKind::File) {
        listing.exists = true;
        listing.size = info.size;
        // Checked before reading, so a file of another size is never loaded.
        if (info.size != kCardImageBytes) {
            listing.error = wrongSizeText(info.size);
        } else if (Bytes bytes; readWholeFile(path, bytes, kCardImageBytes) == ReadResult::Ok) {
            listing = readCardImageSaves(bytes);
        } else {
            listing.error = "cannot be read";
        }
    }
    // Set at the end because readCardImageSaves replaces the whole listing, which would lose a
    // path set earlier.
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
        // The budget starts at 8,192 * 2 * 512 / 512 = 16,384 entries. Four folders that each
        // claim 4,096 use it up; those after them are still listed, but with a length of 0 and so
        // without files. The loop takes each folder by value because its length is changed here.
        folder.length = std::min({folder.length, kMaxCardDirEntries, entriesLeft});
        entriesLeft -= folder.length;
        addSave(listing, imageSave(card, folder));
    }
    return listing;
}

}  // namespace zrvstock
