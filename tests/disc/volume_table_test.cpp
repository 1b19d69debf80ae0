/*
 * Builds tables of contents for ZRV.VOL in memory, reads them through a reader over those bytes
 * and checks the file list or the exact error. A table has a 64-byte head with the page count at
 * byte 18, then one scrambled offset for each page and one more for the end, then the packed
 * pages. The keys may be the usual ones or others that the reader has to work out from the table
 * itself, and much of the code checks that such guesses neither accept nonsense nor blame the
 * wrong page.
 */
#include "disc/volume_table.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "support/disc/disc_image.h"
#include "support/test_files.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using namespace testing;
using zrvsave::VolFiles;
using Records = std::vector<TocRecord>;

// Kind 0 is a folder, whose one value is the id that other records name as their parent.
TocRecord folder(std::uint32_t parent, std::string name, std::uint32_t id) {
    return {parent, std::move(name), 0, {id}};
}
// Kind 1 is a file stored as it is, with sector and size in the first and third value. Kind 2,
// written out where it is needed, has a fourth value for the unpacked size.
TocRecord file(std::uint32_t parent, std::string name, std::uint32_t sector = 0, std::uint32_t size = 1) {
    return {parent, std::move(name), 1, {sector, 0, size}};
}

VolFiles filesOf(const Bytes& toc) {
    std::string error;
    const auto files = zrvsave::readVolumeTable(readerOf(toc), 0, error);
    EXPECT_EQ(error, "");
    // After a failure this gives an empty list, so that a test can go on to its own checks.
    return files.value_or(VolFiles());
}

std::string errorOf(const Bytes& toc) {
    std::string error;
    EXPECT_FALSE(zrvsave::readVolumeTable(readerOf(toc), 0, error));
    return error;
}

constexpr const char* kKeysUnknown = "ZRV.VOL's table of contents is scrambled with keys that could not be worked out";

// A disc has more behind the table, which guesses at its keys may take for pages.
Bytes onDisc(Bytes toc) {
    // The added bytes are zeros, four sectors of them.
    toc.resize(toc.size() + 4 * zrvsave::kSectorSize);
    return toc;
}

std::vector<Bytes> pagesOfOneFile(int count) {
    std::vector<Bytes> pages;
    for (int i = 0; i < count; ++i) pages.push_back(tocPage(Records{file(0, "file" + std::to_string(i))}));
    return pages;
}

// Where a page of a table made with `layout` begins.
std::uint32_t pageOffset(const Bytes& toc, const TocLayout& layout, std::uint32_t page) {
    // There is one offset more than there are pages, as the last one marks the end of the last
    // page. With 3 pages the offsets end at 64 + 4 * 4 = 80.
    const std::uint32_t offsetsEnd = 64 + 4 * (ByteReader(toc).u16(18) + 1);
    // Offset 0 is scrambled with the multiplier times 1, and the first page begins right behind
    // the offsets and the gap. XOR with that known place therefore gives the multiplier.
    const std::uint32_t multiplier = ByteReader(toc).u32(64) ^ (offsetsEnd + layout.gapBeforePages);
    return ByteReader(toc).u32(64 + 4 * page) ^ ((page + 1) * multiplier);
}

// This and the two functions below hold only for tables made with the usual keys.
std::uint32_t scrambler(std::uint32_t i) { return (i + 1) * zrvsave::VolumeKeys{}.offsetMultiplier; }
std::uint32_t pageOffset(const Bytes& toc, std::uint32_t i) { return ByteReader(toc).u32(64 + 4 * i) ^ scrambler(i); }
Bytes withPageOffset(Bytes toc, std::uint32_t i, std::uint32_t offset) {
    // Offset i is both the start of page i and the end of page i - 1, so one change touches two
    // pages.
    ByteWriter{toc}.at(64 + 4 * i).u32(offset ^ scrambler(i));
    return toc;
}

TEST(VolumeTable, BuildsPathsAndSectorsFromRecordsOnAnyPage) {
    // Files come before their folders here, and even on an earlier page, so no path can be built
    // until all pages are read.
    const Bytes first = tocPage(Records{file(0x0302, "a.bin", 7, 100),
                                        {1, "b.bin", 2, {0xFFFFFFFE, 0, 30, 90}},
                                        file(99, "stray"),
                                        folder(1, "replaced", 0x0302)});
    const Bytes second = tocPage(Records{folder(0, ".", 1), folder(1, "data", 0x0302)});
    // The table is made with a shift of -3, which moves sector 7 to 4. Sectors are signed:
    // 0xFFFFFFFE is -2 and becomes -5. The folder "." adds nothing to a path, the later record for
    // folder 0x0302 wins over "replaced", and a file whose parent is unknown lands at the top.
    EXPECT_EQ(
        filesOf(tocOfPages({first, second}, {}, -3)),
        (VolFiles{{"data/a.bin", {false, 4, 100, 100}}, {"b.bin", {true, -5, 30, 90}}, {"stray", {false, -3, 1, 1}}}));
}

TEST(VolumeTable, OfTwoRecordsWithOnePathTheHigherSectorThenTheLaterWins) {
    // The sizes tell the records apart: for "a" the first wins with sector 9 over 8, for "b" the
    // second wins as both have sector 5.
    const VolFiles files = filesOf(
        tocOfPages({tocPage(Records{file(0, "a", 9, 1), file(0, "a", 8, 2), file(0, "b", 5, 1), file(0, "b", 5, 2)})}));
    EXPECT_EQ(files.at("a").storedSize, 1u);
    EXPECT_EQ(files.at("b").storedSize, 2u);
}

TEST(VolumeTable, AFolderInsideItselfEndsAfter64Levels) {
    std::string path;
    for (int level = 0; level < 64; ++level) path += "d/";
    // Folder 1 is its own parent, so only the limit on levels ends the walk upwards.
    EXPECT_THAT(filesOf(tocOfPages({tocPage(Records{folder(1, "d", 1), file(1, "f")})})), ElementsAre(Key(path + "f")));
}

TEST(VolumeTable, PassesOverPagesSlotsAndRecordsThatDoNotFit) {
    Bytes otherKind = tocPage(Records{file(0, "hidden")});
    // The second byte tells the kind of a page; with 1 there its records are not read.
    otherKind[1] = 1;
    std::vector<Bytes> pages{
        otherKind,
        {},
        {0, 0, 2},
        tocPage(Records{{0, "few", 1, {0, 0}}, {0, "few", 2, {0, 0, 0}}, {0, "odd", 3, {0, 0, 0, 0}}})};
    // The last 8 bytes of the page are its only slot, made of four 16-bit fields. Each round
    // spoils one field, which must be enough to drop the record.
    for (const auto& [field, value] : {std::pair{0, 999}, {2, 999}, {2, 3}, {4, 999}, {6, 999}, {6, 0}}) {
        // The reference is used up within the round, before the next emplace_back may move the
        // pages.
        Bytes& page = pages.emplace_back(tocPage(Records{file(0, "bad slot")}));
        ByteWriter{page}.at(page.size() - 8 + field).u16(value);
    }
    Bytes& overcounted = pages.emplace_back(tocPage(Records{file(0, "good")}));
    // The count claims far more slots than the page can hold, yet the one that is there must still
    // be read.
    ByteWriter{overcounted}.at(2).u16(0xFFFF);
    EXPECT_THAT(filesOf(tocOfPages(pages)), ElementsAre(Key("good")));
}

TEST(VolumeTable, WorksOutKeysThatItWasNotGiven) {
    const zrvsave::VolumeKeys usual;
    // The cases include a multiplier of 0, which leaves the offsets plain, tables that differ from
    // the usual one in a single key, and gaps up to the largest that is searched.
    const TocLayout layouts[] = {{{0x01234567, 0xC3}},
                                 {{0, 0}},
                                 {{0xFFFFFFFF, 0xFF}, 4},
                                 {{usual.offsetMultiplier, 0x11}},
                                 {{usual.offsetMultiplier + 1, usual.pageByte}, 1972},
                                 {{77, 0x80}, 4096},
                                 {{0x2468ACE1, 0x3C}, 4097},
                                 {{0x13579BDF, 0x00}, zrvsave::kMaxGapBeforePages}};
    for (const int pageCount : {1, 2, 40}) {
        std::vector<Bytes> pages = pagesOfOneFile(pageCount);
        // This page lists no files, so the number of files stays at pageCount while every later
        // page moves up by one.
        pages.insert(pages.begin(), Bytes(32, 7));  // also begins with one byte twice
        const VolFiles expected = filesOf(tocOfPages(pages));
        ASSERT_THAT(expected, SizeIs(pageCount));
        for (const TocLayout& layout : layouts)
            EXPECT_EQ(filesOf(onDisc(tocOfPages(pages, layout))), expected) << layout.keys.offsetMultiplier;
        // Farther away, a sound table is not called damaged.
        const TocLayout beyond{{0x2468ACE1, 0x3C}, zrvsave::kMaxGapBeforePages + 1};
        EXPECT_EQ(errorOf(onDisc(tocOfPages(pages, beyond))), kKeysUnknown) << pageCount;
    }
}

TEST(VolumeTable, NamesEachKindOfDamage) {
    const Bytes good = tocOfPages(pagesOfOneFile(3));
    const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + size); };
    const auto withByte = [&](std::size_t at, std::uint8_t value) {
        Bytes toc = good;
        toc[at] = value;
        return toc;
    };
    // The lowest bit marks the last block and the next two hold block type 3, which deflate
    // reserves, so a page that begins with this byte cannot unpack.
    constexpr std::uint8_t kReservedBlockType = 0x07;
    // The cuts leave one byte less than the head of 64, than the end of the offsets at 80, and
    // than the last page needs. Offset 3 is the end of the table, which may not exceed 64 MiB.
    // Offset 2 placed before the start of page 1 or past the end of the table spoils page 1, the
    // first page that uses it. A page may unpack to 1 MiB at most.
    const std::pair<Bytes, std::string> cases[] = {
        {cut(63), "ZRV.VOL's table of contents was not found"},
        {withByte(0, 0), "ZRV.VOL's table of contents was not found"},
        {cut(79), "ZRV.VOL's table of contents cannot be read"},
        {cut(good.size() - 1), "ZRV.VOL's table of contents cannot be read"},
        {withPageOffset(good, 3, (64 << 20) + 1), "ZRV.VOL's table of contents cannot be read"},
        {withByte(pageOffset(good, 0), kReservedBlockType), "ZRV.VOL's table of contents is damaged (page 0)"},
        {withPageOffset(good, 2, pageOffset(good, 1) - 1), "ZRV.VOL's table of contents is damaged (page 1)"},
        {withPageOffset(good, 2, pageOffset(good, 3) + 1), "ZRV.VOL's table of contents is damaged (page 1)"},
        {tocOfPages({pagesOfOneFile(1)[0], Bytes((1 << 20) + 1)}), "ZRV.VOL's table of contents is damaged (page 1)"},
        {tocOfPages({}), "ZRV.VOL lists no files"},
        {tocOfPages({tocPage(Records{folder(0, "empty", 1)})}), "ZRV.VOL lists no files"},
    };
    for (const auto& [toc, message] : cases) EXPECT_EQ(errorOf(toc), message);
}

// Keys that do not fit give offsets that mean nothing; the keys worked out from the table say where it is damaged.
TEST(VolumeTable, NamesTheDamageOfATableWithKeysOfItsOwn) {
    constexpr std::uint8_t kReservedBlockType = 0x07;
    const TocLayout layouts[] = {{{0x01234567, 0xC3}}, {{77, 0x80}, 4096}};
    for (const TocLayout& layout : layouts) {
        const Bytes good = tocOfPages(pagesOfOneFile(3), layout);
        const auto damaged = [&](std::uint32_t page) {
            Bytes toc = good;
            // The place comes from the sound table, and only the copy is changed.
            toc[pageOffset(good, layout, page)] = kReservedBlockType;
            return toc;
        };
        const std::pair<Bytes, std::string> cases[] = {
            {damaged(2), "ZRV.VOL's table of contents is damaged (page 2)"},
            {Bytes(good.begin(), good.end() - 1), "ZRV.VOL's table of contents cannot be read"},
            {tocOfPages({}, layout), "ZRV.VOL lists no files"},
        };
        ASSERT_THAT(filesOf(good), SizeIs(3));
        for (const auto& [toc, message] : cases) EXPECT_EQ(errorOf(toc), message) << layout.gapBeforePages;
        // The pages behind a damaged first page tell the keys.
        EXPECT_EQ(errorOf(onDisc(damaged(0))), "ZRV.VOL's table of contents is damaged (page 0)");
    }
}

// However the first page is damaged, the worked-out keys name no other page than the table's own keys do. Where no
// other page holds records, nothing tells a damaged table from one whose first page lies farther than is looked for.
TEST(VolumeTable, NamesNoWrongPageForADamagedFirstPage) {
    const TocLayout layout{{0x0BADF00D, 0xE7}, 12};
    const Bytes good = tocOfPages(pagesOfOneFile(3), layout);
    // Flips all bits of every third byte of the packed first page, one at a time, so the damage
    // falls on different parts of its stream. Some flips may still unpack, which is why the file
    // lists are compared as well as the errors.
    for (std::uint32_t at = pageOffset(good, layout, 0); at < pageOffset(good, layout, 1); at += 3) {
        Bytes toc = good;
        toc[at] ^= 0xFF;
        toc = onDisc(toc);
        std::string error, errorWithKeys;
        const auto files = zrvsave::readVolumeTable(readerOf(toc), 0, error);
        // The reference result comes from the same bytes read with the true keys, so nothing is to
        // be worked out there.
        EXPECT_EQ(files, zrvsave::readVolumeTable(readerOf(toc), 0, errorWithKeys, layout.keys)) << at;
        EXPECT_EQ(error, errorWithKeys) << at;
    }
    Bytes lone = tocOfPages(pagesOfOneFile(1), layout);
    lone[pageOffset(lone, layout, 0)] = 0x07;  // the reserved block type
    EXPECT_EQ(errorOf(onDisc(lone)), kKeysUnknown);
}

// Behind a first page without records, a guess that unpacks pages from the wrong places can look as far into the
// table as the true keys, and is told from them by how its pages end.
TEST(VolumeTable, NamesADamagedPageBehindAPageWithoutRecords) {
    const TocLayout layouts[] = {{{0x01234567, 0xC3}},     {{0x0BADF00D, 0xE7}}, {{0x01234567, 0xC3}, 12},
                                 {{0x0BADF00D, 0xE7}, 12}, {{0x171590AE, 0xC4}}, {{0xAFDA05E4, 0xF2}},
                                 {{0xC6EF6659, 0xAB}},     {{0x6DF80E07, 0xB1}}, {{77, 0x80}, 4096}};
    // A page whose slot count, the 16-bit number at byte 2, is 0.
    const Bytes noRecords{1, 0, 0, 0, 0, 0, 0, 0};
    const Bytes records = pagesOfOneFile(1)[0];
    Bytes tooLong = records;
    tooLong.resize((1 << 20) + 1);  // it begins as a page of records does before it stops
    constexpr std::uint8_t kReservedBlockType = 0x07;
    for (const TocLayout& layout : layouts) {
        Bytes unpacksNot = tocOfPages({noRecords, records, records}, layout);
        unpacksNot[pageOffset(unpacksNot, layout, 1)] = kReservedBlockType;
        // Page 1 is damaged in two ways: it does not unpack at all, or it starts well and grows
        // one byte past the limit of 1 MiB. The sound page 2 must not draw the blame.
        for (const Bytes& toc : {unpacksNot, tocOfPages({noRecords, tooLong, records}, layout)}) {
            EXPECT_EQ(errorOf(onDisc(toc)), "ZRV.VOL's table of contents is damaged (page 1)")
                << std::hex << layout.keys.offsetMultiplier << std::dec << " behind " << layout.gapBeforePages;
        }
    }
}

// One page whose offsets every guess at the keys fits, over 64 MiB of empty stored blocks that begin at three of every
// five places: each guess finds a page that unpacks, with a range of some 60 MiB.
TEST(VolumeTable, GivesUpOnATableThatFitsEveryGuessWithoutReadingItsPageWhole) {
    Bytes head;
    // The head ends at 64 + 2 * 4 = 72. As offset 0 is stored as 0, a guess that the page begins
    // at 72 makes the multiplier 72, and the end becomes 0x3C00000 ^ 144. Other gaps work out
    // alike.
    ByteWriter{head}.u32(zrvsave::kTocMagic).at(18).u16(1).at(64).u32(0).u32(0x3C00000);
    // A stored block that is not the last, with length 0 and its complement 0xFFFF. A run of these
    // unpacks without end and yields nothing, so no limit on the output stops it.
    constexpr std::uint8_t kEmptyBlock[] = {0x00, 0x00, 0x00, 0xFF, 0xFF};
    constexpr std::uint64_t kPageRange = 0x3C00000 - 72;
    const std::uint64_t size = head.size() + (64 << 20);
    std::uint64_t served = 0;
    const zrvsave::ImageReader disc = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
        if (!zrvsave::rangeFits(offset, bytes.size(), size)) return false;
        // Counts over all calls, so that many small reads weigh as much as a large one.
        served += bytes.size();
        if (served > 2 * kPageRange) throw std::length_error("the page was read whole");  // ends a search of a day
        for (std::uint64_t at = offset; std::uint8_t & byte : bytes) {
            byte = at < head.size() ? head[at] : kEmptyBlock[(at - head.size()) % 5];
            ++at;
        }
        return true;
    };
    std::string error;
    std::optional<VolFiles> files;
    EXPECT_NO_THROW(files = zrvsave::readVolumeTable(disc, 0, error));
    EXPECT_FALSE(files);
    EXPECT_EQ(error, kKeysUnknown);
    // All guesses together may read less than a single page range.
    EXPECT_LT(served, kPageRange);
}

TEST(VolumeTable, RefusesATinyTableWhosePathsWouldFillGigabytes) {
    // Folder 1 lies in itself, so each path gets 64 levels of 30,001 bytes, about 1.9 MB, and 1500
    // files would need almost 3 GB.
    Records records(1500, file(1, "f"));
    records.push_back(folder(1, std::string(30'000, 'x'), 1));
    const Bytes toc = tocOfPages({tocPage(records)});
    ASSERT_LT(toc.size(), 10'000u);
    EXPECT_EQ(errorOf(toc), "ZRV.VOL's table of contents cannot be read");
}

}  // namespace
}  // namespace zrvtest
