// Builds memory card images, and the icon.sys that gives a save its title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_paths.h"

namespace zrvtest {

// An icon.sys whose title is the two lines (letters, digits and blanks) in full-width characters.
Bytes buildIconSys(std::string_view firstLine, std::string_view secondLine = {});

struct CardClock {
    int year = 2026, month = 10, day = 4, hour = 17, minute = 2;
};

struct CardSave {
    std::string folder;
    std::map<std::string, Bytes> files;
    CardClock changed{};
};

// The defaults are those of the 8 MB card.
struct CardGeometry {
    std::uint32_t pageSize = 512;
    std::uint32_t spareBytes = 16;
    std::uint32_t pagesPerCluster = 2;
    std::uint32_t clusters = 8192;
};

// A formatted card holding the saves. Every chain takes every other cluster, so a reader that ignores the FAT fails.
// The accessors tell where things lie, for tests that damage them.
class CardBuilder {
public:
    explicit CardBuilder(const std::vector<CardSave>& saves = {}, CardGeometry geometry = {});

    const Bytes& bytes() const { return image_; }

    // Keys are "folder" and "folder/file"; the empty key is the root directory.
    const std::vector<std::uint32_t>& chain(const std::string& key) const { return chains_.at(key); }
    std::size_t entryOffset(const std::string& key) const { return entryOffsets_.at(key); }
    std::size_t indirectFatOffset() const;
    std::size_t fatOffset(std::uint32_t cluster) const;
    std::uint32_t clustersInUse() const { return clustersInUse_; }

    CardBuilder& set32(std::size_t offset, std::uint32_t value);
    CardBuilder& setFat(std::uint32_t cluster, std::uint32_t value) { return set32(fatOffset(cluster), value); }

private:
    struct Entry {
        std::string name;
        std::uint16_t mode = 0;
        std::size_t length = 0;
        std::string key;  // of its chain
        CardClock changed{};
    };

    std::uint32_t clusterBytes() const { return geometry_.pageSize * geometry_.pagesPerCluster; }
    std::size_t imageOffset(std::uint32_t absoluteCluster, std::size_t position) const;
    std::size_t chainOffset(const std::string& key, std::size_t position) const;
    void writeSuperblock();
    void allocate(const std::string& key, std::size_t size);
    void write(const std::string& key, std::size_t position, ByteSpan data);
    void writeDirectory(const std::string& key, std::vector<Entry> entries);

    CardGeometry geometry_;
    Bytes image_;
    std::uint32_t allocOffset_ = 0;
    std::uint32_t allocEnd_ = 0;
    std::uint32_t clustersInUse_ = 0;
    std::map<std::string, std::vector<std::uint32_t>> chains_;
    std::map<std::string, std::size_t> entryOffsets_;
};

}  // namespace zrvtest
