/*
 * Turns the raw bytes of a card image into a superblock, a flat FAT and directory entries, reached
 * through a CardVolume that the caller fills. The caller reads the superblock, settles the stride,
 * gathers the FAT's clusters with appendFatClusters and hands them to loadCardFat. From then on
 * readCardImageChain follows `card.fat`, and the directory readers decode the bytes it returns.
 * FAT and data alike come through appendCluster, which steps over the spare bytes.
 */
#include "cards/card_format.h"

#include <algorithm>
#include <string_view>

#include "util/bytes.h"
#include "util/dates.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr std::string_view kMagic = "Sony PS2 Memory Card Format ";
constexpr std::size_t kSuperblockBytes = 0x154;
constexpr std::uint32_t kListEnd = 0xFFFFFFFF;  // ends a cluster of the indirect FAT, and a chain in the FAT

constexpr std::uint16_t kModeExists = 0x8000;
constexpr std::uint16_t kModeFolder = 0x0020;
constexpr std::uint16_t kModeFile = 0x0010;

// Appends the data of an absolute cluster, without the spare bytes between its pages.
void appendCluster(const CardVolume& card, std::uint64_t cluster, Bytes& data) {
    const ByteReader image{card.image};
    // With 2 pages to a cluster and a stride of 528, cluster 3 is pages 6 and 7, read from bytes
    // 3,168 and 3,696. The product is 64-bit, so large cluster numbers do not wrap.
    const std::uint64_t firstPage = cluster * card.superblock.pagesPerCluster;
    for (std::uint64_t page = firstPage; page < firstPage + card.superblock.pagesPerCluster; ++page) {
        const ByteSpan pageData = image.bytes(page * card.stride, card.superblock.pageSize);
        data.insert(data.end(), pageData.begin(), pageData.end());
    }
}

std::vector<std::uint32_t> clusterWords(const CardVolume& card, std::uint32_t cluster) {
    Bytes data;
    appendCluster(card, cluster, data);
    ByteReader reader{data};
    std::vector<std::uint32_t> words(data.size() / 4);
    for (std::uint32_t& word : words) word = reader.u32();
    return words;
}

std::string clockText(ByteReader entry) {
    // The reads below run on from 0x1A, so their order is the layout. `entry` is a copy, and the
    // seek does not move the caller's reader.
    entry.seek(0x1A);
    const unsigned minute = entry.u8();
    const unsigned hour = entry.u8();
    const unsigned day = entry.u8();
    const int month = entry.u8();
    const unsigned year = entry.u16();
    if (month < 1 || month > 12) return format("%04u-%02u-%02u %02u:%02u (PS2 clock)", year, month, day, hour, minute);
    return format("%u %s %u %02u:%02u (PS2 clock)", day, monthAbbreviation(month), year, hour, minute);
}

std::vector<CardImageDirEntry> onlyOfKind(std::vector<CardImageDirEntry> entries, std::uint16_t kind) {
    // Both bits must be set: 0x8010 passes as a file, 0x0010 does not. "." and ".." are folders
    // too and would otherwise be listed as saves.
    std::erase_if(entries, [kind](const CardImageDirEntry& entry) {
        return !(entry.mode & kModeExists) || !(entry.mode & kind) || entry.name == "." || entry.name == "..";
    });
    return entries;
}

}  // namespace

std::optional<CardSuperblock> readCardSuperblock(ByteSpan image) {
    if (image.size() < kSuperblockBytes || !asText(image).starts_with(kMagic)) return std::nullopt;
    ByteReader reader{image};
    CardSuperblock superblock{.pageSize = reader.u16(0x28),
                              .pagesPerCluster = reader.u16(0x2A),
                              .clustersPerCard = reader.u32(0x30),
                              .allocOffset = reader.u32(0x34),
                              .allocEnd = reader.u32(0x38),
                              .rootCluster = reader.u32(0x3C)};
    reader.seek(0x50);
    // The two tables lie back to back, 32 words up to 0xD0 and then 16 up to 0x110, so the loops
    // must stay in this order.
    for (std::uint32_t& cluster : superblock.indirectFat) cluster = reader.u32();
    for (std::uint32_t& block : superblock.badBlocks) block = reader.u32();
    return superblock;
}

void appendFatClusters(const CardVolume& card, std::uint32_t indirectCluster, std::vector<std::uint32_t>& fatClusters) {
    const auto words = clusterWords(card, indirectCluster);
    fatClusters.insert(fatClusters.end(), words.begin(), std::ranges::find(words, kListEnd));
}

bool loadCardFat(CardVolume& card, const std::vector<std::uint32_t>& fatClusters, std::string& error) {
    for (const std::uint32_t cluster : fatClusters) {
        if (cluster >= card.clusterCount()) {
            error = "damaged card (FAT)";
            return false;
        }
        const auto words = clusterWords(card, cluster);
        // Appended, not replaced: the volume must come in with an empty FAT.
        card.fat.insert(card.fat.end(), words.begin(), words.end());
    }
    const CardSuperblock& superblock = card.superblock;
    // The first test lets readCardImageChain index the FAT by any number below allocEnd. The sum
    // is 64-bit because 0xFFFFFFFF + 2 would wrap to 1 in 32 bits and pass.
    if (card.fat.size() < superblock.allocEnd || superblock.rootCluster >= superblock.allocEnd ||
        std::uint64_t{superblock.allocOffset} + superblock.allocEnd > card.clusterCount()) {
        error = "damaged card (FAT size)";
        return false;
    }
    return true;
}

CardImageDirEntry readCardDirEntry(ByteSpan entryBytes) {
    const ByteReader entry{entryBytes};
    return {.mode = entry.u16(0x00),
            .length = entry.u32(0x04),
            .cluster = entry.u32(0x10),
            .name = std::string{entry.text(0x40, 32)},
            .when = clockText(entry)};
}

Bytes readCardImageChain(const CardVolume& card, std::uint32_t first, std::uint64_t maxBytes) {
    Bytes data;
    // One flag for each allocatable cluster, so its size also bounds the index into the FAT.
    std::vector<bool> visited(card.superblock.allocEnd);
    for (std::uint32_t cluster = first; data.size() < maxBytes && cluster < visited.size() && !visited[cluster];) {
        visited[cluster] = true;
        appendCluster(card, std::uint64_t{card.superblock.allocOffset} + cluster, data);
        const std::uint32_t next = card.fat[cluster];
        // kListEnd has the in-use bit set as well, so it gets its own test. Otherwise the low 31
        // bits are the next cluster: 0x80000005 leads to 5.
        if (next == kListEnd || !(next & kCardClusterInUse)) break;
        cluster = next & ~kCardClusterInUse;
    }
    // Clusters come whole: 1,500 bytes wanted from 1,024-byte clusters read 2,048 and drop 548. A
    // chain cut short stays short, which a caller can tell from the size.
    if (data.size() > maxBytes) data.resize(maxBytes);
    return data;
}

std::vector<CardImageDirEntry> readCardImageDirectory(const CardVolume& card, std::uint32_t cluster,
                                                      std::uint32_t count) {
    // The cap holds one read to 4,096 * 512 = 2,097,152 bytes, whatever length a damaged entry
    // claims.
    const Bytes data = readCardImageChain(card, cluster, std::min(count, kMaxCardDirEntries) * kCardDirEntryBytes);
    std::vector<CardImageDirEntry> entries;
    for (ByteReader reader{data}; reader.remaining() >= kCardDirEntryBytes;) {
        entries.push_back(readCardDirEntry(reader.bytes(kCardDirEntryBytes)));
    }
    return entries;
}

std::vector<CardImageDirEntry> readCardSaveFolders(const CardVolume& card) {
    // The root has no parent to tell its size; its own first entry, ".", does.
    const std::uint32_t root = card.superblock.rootCluster;
    const auto self = readCardImageDirectory(card, root, 1);
    if (self.empty()) return {};
    return onlyOfKind(readCardImageDirectory(card, root, self.front().length), kModeFolder);
}

std::vector<CardImageDirEntry> readCardFolderFiles(const CardVolume& card, const CardImageDirEntry& folder) {
    return onlyOfKind(readCardImageDirectory(card, folder.cluster, folder.length), kModeFile);
}

}  // namespace zrvstock
