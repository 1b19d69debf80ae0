#include "disc/volume_table.h"

#include <algorithm>
#include <bitset>
#include <compare>
#include <utility>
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
// Given keys that put the first page this close behind the offsets are the table's own: enough for any alignment up
// to two sectors.
constexpr std::uint32_t kUsualGapBeforePages = 2 * kSectorSize;
// Bytes that stop unpacking stop at the same place however many follow them, so a page is first unpacked from this
// many of its bytes: most guesses at the keys put a page where its bytes stop at once, and its range may be long.
constexpr std::uint32_t kFirstBytesOfPage = 4096;
// What working out the keys may cost over all its guesses together, in the bytes of `ByteBudget`, which also pay for
// the decoder's work (`InflateWork`). The wrong guesses at a real table stop within a few bytes each, so a search of a
// mebibyte of places costs that table far less; a table that every guess fits gives up once this is spent.
constexpr std::uint64_t kSearchWork = 64 << 20;
// A read from the disc costs a system call and a seek on top of its bytes.
constexpr std::uint64_t kReadWork = 4096;
// A page unpacks to at most 1 MiB, and a packer that gave every byte the longest code (15 bits) would still take less
// than this for it. Where the keys are a guess, a page is read no further: a stream that has not ended by then is no
// page of the table, however long its range.
constexpr std::uint32_t kLongestPackedPage = 2 << 20;

constexpr const char* kUnreadable = "ZRV.VOL's table of contents cannot be read";
constexpr const char* kNoFiles = "ZRV.VOL lists no files";
constexpr const char* kKeysUnknown = "ZRV.VOL's table of contents is scrambled with keys that could not be worked out";

// The table as it lies on the disc: a header, scrambled page offsets, and the pages, each a raw DEFLATE stream.
struct StoredTable {
    const ImageReader& reader;
    std::uint64_t start;
    std::int64_t baseSector = 0;
    std::vector<std::uint32_t> scrambledOffsets = {};  // one for each page, then the table's length
    Bytes front = {};  // the first bytes of the table, read once where the keys are worked out
    // The disc holds the table's bytes below `readableEnd` and not all of those below `unreadableEnd`.
    mutable std::uint64_t readableEnd = 0;
    mutable std::uint64_t unreadableEnd = UINT64_MAX;
    // What the first bytes of a page unpack to. Kept from page to page: most guesses at the keys stop in the first.
    mutable Bytes firstBytesUnpacked = {};

    bool read(std::uint64_t offset, std::size_t length, Bytes& bytes) const {
        bytes.resize(length);
        return reader(start + offset, bytes);
    }
    // The bytes from the front where it holds them, or else read into `bytes`; nothing when they cannot be read, or
    // when a `budget` that pays for reading cannot.
    std::optional<ByteSpan> bytesAt(std::uint64_t offset, std::size_t length, Bytes& bytes,
                                    ByteBudget* budget = nullptr) const {
        if (offset + length <= front.size()) return ByteSpan(front).subspan(offset, length);
        if ((budget && !budget->spend(kReadWork + length)) || !read(offset, length, bytes)) return std::nullopt;
        return ByteSpan(bytes);
    }
    // Whether the disc holds the table's first `length` bytes. The disc holds its bytes from the first on.
    bool reaches(std::uint64_t length, ByteBudget* budget = nullptr) const {
        if (length <= readableEnd) return true;
        if (length >= unreadableEnd || (budget && !budget->spend(kReadWork))) return false;
        Bytes last;
        const bool readable = read(length - 1, 1, last);
        (readable ? readableEnd : unreadableEnd) = length;
        return readable;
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

enum class PageRead : std::uint8_t { Unpacked, Damaged, Unreadable };

// Given keys are read as the format says. Guessed ones are read under the search's budget, which pays for every
// read and for the decoder's work, and their pages only as far as a page can reach.
enum class Keys : std::uint8_t { Given, Guessed };

// The packed bytes [begin, end) of the table unpacked into `page`. `complete` tells whether the stream ran to the end
// of its final block.
PageRead unpackPage(const StoredTable& table, std::uint32_t begin, std::uint32_t end, Bytes& page, bool& complete) {
    Bytes storage;
    const std::uint32_t first = std::min(end - begin, kFirstBytesOfPage);
    if (first < end - begin) {
        const auto packed = table.bytesAt(begin, first, storage);
        if (!packed) return PageRead::Unreadable;
        if (!inflateRaw(*packed, table.firstBytesUnpacked, kMaxPageSize)) return PageRead::Damaged;
    }
    const auto packed = table.bytesAt(begin, end - begin, storage);
    if (!packed) return PageRead::Unreadable;
    return inflateRaw(*packed, page, kMaxPageSize, &complete) ? PageRead::Unpacked : PageRead::Damaged;
}

// Unpacks a page under the budget, which pays for the decoder's work as well.
bool inflatePaid(ByteSpan packed, Bytes& page, bool& complete, ByteBudget& budget) {
    zrvsave::InflateWork work{.left = budget.left()};
    const bool unpacked = inflateRaw(packed, page, kMaxPageSize, &complete, &work);
    if (work.exhausted) budget.exhaust();
    budget.spend(budget.left() - work.left);
    return unpacked;
}

// The same at guessed offsets, first from the page's first bytes, which the front holds for most guesses and where
// most stop. A stream that ends there has its page whatever follows.
PageRead unpackGuessedPage(const StoredTable& table, std::uint32_t begin, std::uint32_t end, Bytes& page,
                           bool& complete, ByteBudget& budget) {
    Bytes storage;
    Bytes& unpacked = table.firstBytesUnpacked;
    const std::uint32_t length = end - begin;
    for (const std::uint32_t taken : {std::min(length, kFirstBytesOfPage), std::min(length, kLongestPackedPage)}) {
        const auto packed = table.bytesAt(begin, taken, storage, &budget);
        if (!packed) return budget.exhausted() ? PageRead::Damaged : PageRead::Unreadable;
        if (!inflatePaid(*packed, unpacked, complete, budget)) return PageRead::Damaged;
        if (complete || taken == length) {
            std::swap(page, unpacked);
            return PageRead::Unpacked;
        }
    }
    return PageRead::Damaged;  // it goes on past where any page ends
}

// Why a reading of the table gave no files. Worded only for the reading that is told: keys may be guessed a million
// times.
struct Stop {
    enum class Fault : std::uint8_t { Unreadable, Damaged, NoFiles } fault;
    std::size_t page = 0;  // the damaged one

    std::string message() const {
        if (fault == Fault::Damaged) return zrvstock::format("ZRV.VOL's table of contents is damaged (page %zu)", page);
        return fault == Fault::Unreadable ? kUnreadable : kNoFiles;
    }
};
using Fault = Stop::Fault;

// The pages that unpack, up to the first that does not. `ended` counts those, from the first on, whose streams ran
// to the end of their final block, as every page of the table does and few bytes that only happen to unpack do.
std::optional<Stop> unpackPages(const StoredTable& table, std::uint32_t multiplier, std::vector<Bytes>& pages,
                                ByteBudget& budget, Keys keys = Keys::Given, std::size_t* ended = nullptr) {
    pages.clear();
    if (ended) *ended = 0;
    const bool guessed = keys == Keys::Guessed;
    const std::uint32_t length = table.offset(table.pageCount(), multiplier);
    if (length > kMaxTocSize || (length > 0 && !table.reaches(length, guessed ? &budget : nullptr))) {
        return Stop{Fault::Unreadable};
    }
    for (std::size_t j = 0; j < table.pageCount(); ++j) {
        const std::uint32_t begin = table.offset(j, multiplier), end = table.offset(j + 1, multiplier);
        if (end < begin || end > length || (!guessed && !budget.spend(end - begin))) return Stop{Fault::Damaged, j};
        Bytes& page = pages.emplace_back();
        bool complete = false;
        const PageRead read = guessed ? unpackGuessedPage(table, begin, end, page, complete, budget)
                                      : unpackPage(table, begin, end, page, complete);
        if (read == PageRead::Unreadable || !budget.spend(page.size()) || read == PageRead::Damaged) {
            pages.pop_back();  // what came out of it before it stopped is no page
            return Stop{read == PageRead::Unreadable ? Fault::Unreadable : Fault::Damaged, j};
        }
        if (ended && complete && *ended == j) ++*ended;
    }
    return std::nullopt;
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
    if (const auto stop = unpackPages(table, keys.offsetMultiplier, pages, budget)) {
        error = stop->message();
        return std::nullopt;
    }
    VolFiles files = filesOnPages(table, pages, keys.pageByte, budget);
    if (!files.empty() && !budget.exhausted()) return files;
    error = budget.exhausted() ? kUnreadable : kNoFiles;
    return std::nullopt;
}

// Offsets in order and a length within bounds: what keys that belong to this table give. Each offset looked at is
// paid for: a wrong guess stops at one of the first few, and a table that every guess takes far costs its budget.
bool offsetsFit(const StoredTable& table, std::uint32_t multiplier, ByteBudget& budget) {
    if (table.offset(table.pageCount(), multiplier) > kMaxTocSize) return false;
    std::size_t i = 0;
    while (i < table.pageCount() && table.offset(i + 1, multiplier) >= table.offset(i, multiplier)) ++i;
    return budget.spend(4 * std::uint64_t{i + 1}) && i == table.pageCount();
}

// A page of records begins with two zero bytes, so scrambled it begins with the page byte twice. Other pages may
// begin with a pair by chance: the byte that uncovers the most files is the true one.
VolFiles filesWithBestPageByte(const StoredTable& table, const std::vector<Bytes>& pages, ByteBudget& budget) {
    std::bitset<256> tried;
    VolFiles best;
    std::uint64_t pageBytes = 0;
    for (const Bytes& page : pages) pageBytes += page.size();
    for (const Bytes& page : pages) {
        if (page.size() < 2 || page[0] != page[1] || tried[page[0]]) continue;
        tried.set(page[0]);
        if (!budget.spend(pageBytes)) break;  // each byte tried unscrambles every page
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
    return table.offset(0, multiplier) - offsetsEnd(table) <= kUsualGapBeforePages;  // unsigned: also when before
}

// The bytes in which the first page may begin, as far as the disc holds them, so that trying each place reads none.
void readFront(StoredTable& table) {
    std::uint64_t length = offsetsEnd(table) + std::uint64_t{kMaxGapBeforePages} + kFirstBytesOfPage;
    if (!table.reaches(length)) {
        std::uint64_t shorter = table.readableEnd;  // the table is held up to here, and not up to `length`
        while (length - shorter > 1) {
            const std::uint64_t middle = shorter + (length - shorter) / 2;
            (table.reaches(middle) ? shorter : length) = middle;
        }
        length = shorter;
    }
    Bytes front;
    if (table.read(0, length, front)) table.front = std::move(front);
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

// Of the pages from `first` on, those that unpack to the end of their streams and hold records. Only pages that
// begin in the front are looked at: a wrong guess puts the others anywhere, and reading them all would take long.
int recordPagesFrom(const StoredTable& table, std::uint32_t multiplier, std::size_t first, ByteBudget& budget) {
    int count = 0;
    Bytes page;
    for (std::size_t j = first; j < table.pageCount() && !budget.exhausted(); ++j) {
        const std::uint32_t begin = table.offset(j, multiplier), end = table.offset(j + 1, multiplier);
        if (begin + std::min(end - begin, kFirstBytesOfPage) > table.front.size()) break;  // so are those behind it
        bool complete = false;
        if (unpackGuessedPage(table, begin, end, page, complete, budget) != PageRead::Unpacked) continue;
        if (complete && budget.spend(page.size()) && holdsRecords(page, budget)) ++count;
    }
    return count;
}

// How far a guess at the keys got into the table: the pages of records among the pages that ended as pages end, and
// then how many pages from the first on ended so. The true keys of a damaged table get farthest, and only keys that
// find pages of records are known to be the table's own.
struct Reach {
    int recordPages = -1;
    std::size_t endedPages = 0;

    auto operator<=>(const Reach&) const = default;
};

// Of the pages that unpacked, the first `ended` ran to their ends; those from `untried` on were not tried.
Reach reachOf(const StoredTable& table, std::uint32_t multiplier, const std::vector<Bytes>& pages, std::size_t ended,
              std::size_t untried, ByteBudget& budget) {
    Reach reach{0, ended};
    for (std::size_t j = 0; j < ended; ++j) reach.recordPages += holdsRecords(pages[j], budget) ? 1 : 0;
    reach.recordPages += recordPagesFrom(table, multiplier, untried, budget);
    return reach;
}

// The first offset is scrambled with the multiplier itself, so each guess at where the first page begins gives one
// multiplier. A wrong one shifts every page, and those then do not unpack to records. Where no guess reads, `problem`
// tells what stopped the guess that found the most pages of records: of a damaged table, the true one, also when the
// first page is the damaged one. Where no guess finds any, a damaged table cannot be told from one whose first page
// lies farther away than is looked for. All guesses share one budget: a guess that it does not cover ends the search,
// and counts for nothing.
std::optional<VolFiles> readWithoutKeys(StoredTable& table, std::string& problem) {
    if (table.pageCount() == 0) {
        problem = kNoFiles;  // whatever the keys
        return std::nullopt;
    }
    readFront(table);
    table.reaches(kMaxTocSize);  // once for all the lengths that guesses give, where the disc holds them
    ByteBudget budget(kSearchWork);
    std::vector<Bytes> pages;
    std::size_t ended = 0;
    Reach farthest;
    std::optional<Stop> farthestStop;
    // Where the disc stops holding the table, no page begins.
    const std::uint64_t lastPlace = std::min<std::uint64_t>(offsetsEnd(table) + kMaxGapBeforePages, table.front.size());
    for (std::uint64_t place = offsetsEnd(table); place <= lastPlace && !budget.exhausted(); ++place) {
        const std::uint32_t multiplier = table.scrambledOffsets[0] ^ static_cast<std::uint32_t>(place);
        if (!offsetsFit(table, multiplier, budget)) continue;
        std::optional<Stop> stop = unpackPages(table, multiplier, pages, budget, Keys::Guessed, &ended);
        if (!stop) {
            VolFiles files = filesWithBestPageByte(table, pages, budget);
            if (!files.empty() && !budget.exhausted()) return files;
            stop = Stop{Fault::NoFiles};
        }
        const std::size_t untried = stop->fault == Fault::Damaged ? stop->page + 1 : pages.size();
        const Reach reach = reachOf(table, multiplier, pages, ended, untried, budget);
        if (budget.exhausted() || reach <= farthest) continue;
        farthest = reach;
        farthestStop = stop;
    }
    problem = farthest.recordPages > 0 ? farthestStop->message() : kKeysUnknown;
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
    if (!files) error = firstPageFits(table, keys.offsetMultiplier) ? problem : guessedProblem;
    return files;
}

}  // namespace zrvsave
