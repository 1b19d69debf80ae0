#include "disc/volume_table.h"

#include <bitset>
#include <compare>
#include <vector>

#include "disc/fail.h"
#include "disc/volume_records.h"
#include "util/bytes.h"
#include "util/format.h"
#include "util/inflate.h"

namespace zrvsave {
namespace {

using zrvstock::ByteBudget;

constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kBaseAt = 12;
constexpr std::size_t kPageCountAt = 18;
constexpr std::uint64_t kMaxTocSize = 64 << 20;
constexpr std::uint64_t kMaxPageSize = 1 << 20;
constexpr std::uint64_t kTocBudget = 128 << 20;
// How far behind the offsets the first page is looked for: enough for any alignment up to two sectors.
constexpr std::uint32_t kMaxGapBeforePages = 2 * kSectorSize;

constexpr const char* kUnreadable = "ZRV.VOL's table of contents cannot be read";
constexpr const char* kNoFiles = "ZRV.VOL lists no files";

// The table as it lies on the disc: a header, scrambled page offsets, and the pages, each a raw DEFLATE stream.
struct StoredTable {
    const ImageReader& reader;
    std::uint64_t start;
    std::int64_t baseSector = 0;
    std::vector<std::uint32_t> scrambledOffsets = {};  // one for each page, then the table's length

    bool read(std::uint64_t offset, std::size_t length, Bytes& bytes) const {
        bytes.resize(length);
        return reader(start + offset, bytes);
    }
    std::size_t pageCount() const { return scrambledOffsets.size() - 1; }
    std::uint32_t offset(std::size_t i, std::uint32_t multiplier) const {
        return scrambledOffsets[i] ^ (static_cast<std::uint32_t>(i + 1) * multiplier);
    }
};

bool readHeader(StoredTable& table, std::string& error) {
    Bytes bytes;
    if (!table.read(0, kHeaderSize, bytes) || ByteReader(bytes).u32(0) != kTocMagic) {
        return fail(error, "ZRV.VOL's table of contents was not found");
    }
    const ByteReader header(bytes);
    table.baseSector = static_cast<std::int64_t>(table.start / kSectorSize) + header.i32(kBaseAt);
    const std::size_t offsetCount = std::size_t{header.u16(kPageCountAt)} + 1;
    if (!table.read(kHeaderSize, 4 * offsetCount, bytes)) return fail(error, kUnreadable);
    for (std::size_t i = 0; i < offsetCount; ++i) table.scrambledOffsets.push_back(ByteReader(bytes).u32(4 * i));
    return true;
}

// The pages that unpack, up to the first that does not. `ended` counts those, from the first on, whose streams ran
// to the end of their final block, as every page of the table does and few bytes that only happen to unpack do.
bool unpackPages(const StoredTable& table, std::uint32_t multiplier, std::vector<Bytes>& pages, ByteBudget& budget,
                 std::string& error, std::size_t* ended = nullptr) {
    pages.clear();
    if (ended) *ended = 0;
    const std::uint32_t length = table.offset(table.pageCount(), multiplier);
    Bytes packed;
    if (length > kMaxTocSize || (length > 0 && !table.read(length - 1, 1, packed))) return fail(error, kUnreadable);
    for (std::size_t j = 0; j < table.pageCount(); ++j) {
        const auto damaged = [&] {
            return fail(error, zrvstock::format("ZRV.VOL's table of contents is damaged (page %zu)", j));
        };
        const std::uint32_t begin = table.offset(j, multiplier), end = table.offset(j + 1, multiplier);
        if (end < begin || end > length || !budget.spend(end - begin)) return damaged();
        if (!table.read(begin, end - begin, packed)) return fail(error, kUnreadable);
        Bytes& page = pages.emplace_back();
        bool complete = false;
        const bool unpacked = inflateRaw(packed, page, kMaxPageSize, &complete);
        if (!budget.spend(page.size()) || !unpacked) {
            pages.pop_back();  // what came out of it before it stopped is no page
            return damaged();
        }
        if (ended && complete && *ended == j) ++*ended;
    }
    return true;
}

VolFiles filesOnPages(const StoredTable& table, const std::vector<Bytes>& pages, std::uint8_t pageByte,
                      ByteBudget& budget) {
    std::vector<VolRecord> records;
    Bytes plain;
    for (const Bytes& page : pages) {
        if (page.empty() || page[0] != pageByte) continue;
        plain = page;
        for (std::uint8_t& byte : plain) byte ^= pageByte;
        collectRecords(plain, records, budget);
    }
    return listFiles(records, table.baseSector, budget);
}

std::optional<VolFiles> readWithKeys(const StoredTable& table, VolumeKeys keys, std::string& error) {
    ByteBudget budget(kTocBudget);
    std::vector<Bytes> pages;
    if (!unpackPages(table, keys.offsetMultiplier, pages, budget, error)) return std::nullopt;
    VolFiles files = filesOnPages(table, pages, keys.pageByte, budget);
    if (!files.empty() && !budget.exhausted()) return files;
    error = budget.exhausted() ? kUnreadable : kNoFiles;
    return std::nullopt;
}

// Offsets in order and a length within bounds: what keys that belong to this table give.
bool offsetsFit(const StoredTable& table, std::uint32_t multiplier) {
    for (std::size_t i = 0; i < table.pageCount(); ++i) {
        if (table.offset(i + 1, multiplier) < table.offset(i, multiplier)) return false;
    }
    return table.offset(table.pageCount(), multiplier) <= kMaxTocSize;
}

// A page of records begins with two zero bytes, so scrambled it begins with the page byte twice. Other pages may
// begin with a pair by chance: the byte that uncovers the most files is the true one.
VolFiles filesWithBestPageByte(const StoredTable& table, const std::vector<Bytes>& pages, ByteBudget& budget) {
    std::bitset<256> tried;
    VolFiles best;
    for (const Bytes& page : pages) {
        if (page.size() < 2 || page[0] != page[1] || tried[page[0]]) continue;
        tried.set(page[0]);
        VolFiles files = filesOnPages(table, pages, page[0], budget);
        if (files.size() > best.size()) best = std::move(files);
    }
    return best;
}

std::uint32_t offsetsEnd(const StoredTable& table) {
    return static_cast<std::uint32_t>(kHeaderSize + 4 * table.scrambledOffsets.size());
}

// Keys that belong to the table put its first page just behind the offsets; others put it anywhere.
bool firstPageFits(const StoredTable& table, std::uint32_t multiplier) {
    return table.offset(0, multiplier) - offsetsEnd(table) <= kMaxGapBeforePages;  // unsigned: also when before
}

// A page of records begins with its page byte twice, and holds records once unscrambled with it.
bool holdsRecords(const Bytes& page, ByteBudget& budget) {
    if (page.size() < 2 || page[0] != page[1]) return false;
    Bytes plain = page;
    for (std::uint8_t& byte : plain) byte ^= page[0];
    std::vector<VolRecord> records;
    collectRecords(plain, records, budget);
    return !records.empty();
}

// How far a guess at the keys got into the table: the pages of records among the pages that ended as pages end, from
// the first on, and then how many those were. The true keys of a damaged table get farthest.
struct Reach {
    int recordPages = -1;
    std::size_t endedPages = 0;

    auto operator<=>(const Reach&) const = default;
};

Reach reachOf(const std::vector<Bytes>& pages, std::size_t ended, ByteBudget& budget) {
    Reach reach{0, ended};
    for (std::size_t j = 0; j < ended; ++j) reach.recordPages += holdsRecords(pages[j], budget) ? 1 : 0;
    return reach;
}

// The first offset is scrambled with the multiplier itself, so each guess at where the first page begins gives one
// multiplier. A wrong one shifts every page, and those then do not unpack to records. Where no guess reads, `problem`
// tells what stopped the guess that got farthest: of a damaged table, the true one, unless its first page is the
// damaged one. Then the true keys get nowhere, and a guess that unpacks other bytes by chance may get farther.
std::optional<VolFiles> readWithoutKeys(const StoredTable& table, std::string& problem) {
    ByteBudget budget(kTocBudget);
    std::vector<Bytes> pages;
    std::size_t ended = 0;
    Reach farthest;
    const auto note = [&](std::string error) {
        const Reach reach = reachOf(pages, ended, budget);
        if (reach <= farthest) return;
        farthest = reach;
        problem = std::move(error);
    };
    for (std::uint32_t gap = 0; gap <= kMaxGapBeforePages && !budget.exhausted(); ++gap) {
        const std::uint32_t multiplier = table.scrambledOffsets[0] ^ (offsetsEnd(table) + gap);
        if (!offsetsFit(table, multiplier)) continue;
        std::string error;
        if (!unpackPages(table, multiplier, pages, budget, error, &ended)) {
            note(std::move(error));
            continue;
        }
        VolFiles files = filesWithBestPageByte(table, pages, budget);
        if (!files.empty() && !budget.exhausted()) return files;
        note(budget.exhausted() ? kUnreadable : kNoFiles);
    }
    return std::nullopt;
}

}  // namespace

std::optional<VolFiles> readVolumeTable(const ImageReader& read, std::uint64_t tocSector, std::string& error,
                                        VolumeKeys keys) {
    StoredTable table{read, tocSector * kSectorSize};
    if (!readHeader(table, error)) return std::nullopt;
    std::string problem;
    auto files = readWithKeys(table, keys, problem);
    if (files) return files;
    // Of keys that do not fit, the failure says nothing about the table: the worked-out ones tell what is wrong.
    std::string guessedProblem;
    files = readWithoutKeys(table, guessedProblem);
    if (!files)
        error = firstPageFits(table, keys.offsetMultiplier) || guessedProblem.empty() ? problem : guessedProblem;
    return files;
}

}  // namespace zrvsave
