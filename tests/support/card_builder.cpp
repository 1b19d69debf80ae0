/*
 * Builds the image of a PS2 memory card in memory from a list of saves. The constructor does the
 * whole job: it writes the superblock and an empty FAT, reserves a chain of clusters for each
 * folder and file, and then fills in contents and directories. Chains are kept under a key, which
 * is "" for the root, the folder's name for a save and "folder/file" for a file. Space must be
 * allocated under a key before anything is written to it, since writing looks up the clusters in
 * that chain.
 */
#include "support/card_builder.h"

#include <algorithm>
#include <stdexcept>

#include "util/bytes.h"

namespace zrvtest {

namespace {

constexpr std::uint32_t kIndirectCluster = 8;
constexpr std::uint32_t kFirstFatCluster = 9;
constexpr std::uint32_t kReservedClusters = 16;  // at the end of the card, outside the allocation area
constexpr std::size_t kEntryBytes = 512;
constexpr std::uint16_t kFolderMode = 0x8427;
constexpr std::uint16_t kFileMode = 0x8417;

// Turns ASCII into two-byte Shift-JIS, for digits, letters and spaces only. 'A' is 65 + 31 = 0x60,
// giving 82 60. Small letters add 32 because the code skips 0x7F, so 'a' gives 82 81.
std::string fullWidth(std::string_view text) {
    std::string wide;
    for (const char c : text) {
        wide += c == ' ' ? '\x81' : '\x82';
        wide += static_cast<char>(c == ' ' ? 0x40 : c + (c >= 'a' ? 32 : 31));
    }
    return wide;
}

}  // namespace

Bytes buildIconSys(std::string_view firstLine, std::string_view secondLine) {
    Bytes icon(964);
    // The number at offset 6 tells where the second line begins, in bytes: a first line of 5
    // characters gives 10. The title has no separator, so this alone marks the break.
    ByteWriter{icon}.at(0).text("PS2D").at(6).u16(2 * firstLine.size());
    ByteWriter{icon}.at(192).text(fullWidth(firstLine) + fullWidth(secondLine));
    return icon;
}

CardBuilder::CardBuilder(const std::vector<CardSave>& saves, CardGeometry geometry)
    : geometry_(geometry),
      image_(std::size_t{geometry.clusters} * geometry.pagesPerCluster * (geometry.pageSize + geometry.spareBytes),
             0xFF) {
    // Must come first: it sets where the allocation area begins and ends, and it resets the whole
    // FAT, which would wipe out any chains made earlier.
    writeSuperblock();
    // Two entries more than there are saves, for "." and "..". The root is allocated first and so
    // gets the first cluster handed out, but it is written last, when the entry count of each
    // folder is known.
    allocate("", (saves.size() + 2) * kEntryBytes);
    std::vector<Entry> folders;
    for (const CardSave& save : saves) {
        allocate(save.folder, (save.files.size() + 2) * kEntryBytes);
        std::vector<Entry> files;
        for (const auto& [name, content] : save.files) {
            const std::string key = save.folder + "/" + name;
            allocate(key, content.size());
            write(key, 0, content);
            files.push_back({name, kFileMode, content.size(), key, save.changed});
        }
        writeDirectory(save.folder, files);
        folders.push_back({save.folder, kFolderMode, files.size() + 2, save.folder, save.changed});
    }
    writeDirectory("", folders);
}

std::size_t CardBuilder::indirectFatOffset() const { return imageOffset(kIndirectCluster, 0); }

CardBuilder& CardBuilder::set32(std::size_t offset, std::uint32_t value) {
    ByteWriter{image_}.at(offset).u32(value);
    return *this;
}

std::size_t CardBuilder::fatOffset(std::uint32_t cluster) const {
    return imageOffset(kFirstFatCluster, std::size_t{cluster} * 4);
}

// `position` may run on into the clusters that follow.
std::size_t CardBuilder::imageOffset(std::uint32_t absoluteCluster, std::size_t position) const {
    // Each page is followed by its spare bytes, which positions do not count. With 512-byte pages,
    // 16 spare bytes and 2 pages per cluster, position 600 in cluster 8 is page 17, byte 88: 17 *
    // 528 + 88 = 9064.
    const std::size_t page = std::size_t{absoluteCluster} * geometry_.pagesPerCluster + position / geometry_.pageSize;
    return page * (geometry_.pageSize + geometry_.spareBytes) + position % geometry_.pageSize;
}

std::size_t CardBuilder::chainOffset(const std::string& key, std::size_t position) const {
    // Chains hold cluster numbers relative to the allocation area, so its start is added here. A
    // position beyond the chain throws.
    return imageOffset(allocOffset_ + chain(key).at(position / clusterBytes()), position % clusterBytes());
}

void CardBuilder::writeSuperblock() {
    // Rounded up to whole clusters. For 8192 clusters of 1024 bytes the FAT takes 32, so the
    // allocation area starts at 41 and holds 8192 - 41 - 16 = 8135 clusters.
    const std::uint32_t fatClusters = (geometry_.clusters * 4 + clusterBytes() - 1) / clusterBytes();
    allocOffset_ = kFirstFatCluster + fatClusters;
    allocEnd_ = geometry_.clusters - allocOffset_ - kReservedClusters;

    ByteWriter superblock{image_};
    superblock.at(0).text("Sony PS2 Memory Card Format ", 0xD0);  // the bad-block list behind it stays erased
    // These fields lie within the first 0xD0 bytes, so they have to be written after the text
    // above.
    superblock.at(0x28).u16(geometry_.pageSize).u16(geometry_.pagesPerCluster);
    superblock.at(0x30).u32(geometry_.clusters).u32(allocOffset_).u32(allocEnd_).at(0x50).u32(kIndirectCluster);
    for (std::uint32_t i = 0; i < fatClusters; ++i) set32(imageOffset(kIndirectCluster, i * 4), kFirstFatCluster + i);
    for (std::uint32_t cluster = 0; cluster < allocEnd_; ++cluster) setFat(cluster, 0x7FFFFFFF);
}

void CardBuilder::allocate(const std::string& key, std::size_t size) {
    std::vector<std::uint32_t>& clusters = chains_[key];
    while (clusters.size() * clusterBytes() < size) {
        // Only every second cluster is used, so no chain is contiguous and a reader has to follow
        // the FAT. It also means that a card holds only about half of its allocation area.
        const std::uint32_t cluster = 2 * clustersInUse_++;
        if (cluster >= allocEnd_) throw std::length_error("the saves do not fit the card");
        // The last cluster so far was marked as the end of the chain, and now links to the new one
        // instead. Content of size 0 never gets here and keeps an empty chain.
        if (!clusters.empty()) setFat(clusters.back(), 0x80000000 | cluster);
        setFat(cluster, 0xFFFFFFFF);
        clusters.push_back(cluster);
    }
}

void CardBuilder::write(const std::string& key, std::size_t position, ByteSpan data) {
    while (!data.empty()) {
        // Stops at each page's end, since the spare bytes come next and the following page may be
        // in a distant cluster.
        const std::size_t count = std::min(data.size(), geometry_.pageSize - position % geometry_.pageSize);
        std::ranges::copy(data.first(count), &image_.at(chainOffset(key, position)));
        position += count;
        data = data.subspan(count);
    }
}

void CardBuilder::writeDirectory(const std::string& key, std::vector<Entry> entries) {
    // The size is taken before the insertion, so the 2 adds the new entries themselves. The ".."
    // entry has the key "" and thus points to the root's first cluster.
    entries.insert(entries.begin(), {{".", kFolderMode, entries.size() + 2, key}, {"..", kFolderMode, 0, ""}});
    std::size_t position = 0;
    for (const Entry& entry : entries) {
        Bytes record(kEntryBytes);
        const CardClock& clock = entry.changed;
        ByteWriter fields{record};
        fields.at(0x00).u16(entry.mode).at(0x04).u32(entry.length);
        fields.at(0x10).u32(chain(entry.key).empty() ? 0xFFFFFFFF : chain(entry.key).front());
        fields.at(0x1A).u8(clock.minute).u8(clock.hour).u8(clock.day).u8(clock.month).u16(clock.year);
        fields.at(0x40).text(entry.name, 32);
        write(key, position, record);
        // A folder is first noted at its own "." and later moved to its entry in the root, which
        // is written last. Without the exception, ".." would replace the root's offset, as it
        // shares the key "".
        if (entry.name != "..") entryOffsets_[entry.key] = chainOffset(key, position);
        position += kEntryBytes;
    }
}

}  // namespace zrvtest
