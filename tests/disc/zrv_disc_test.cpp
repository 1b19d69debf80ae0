/*
 * Writes small disc images to a temporary folder, opens them as a ZRV disc and checks the files
 * read back or the exact error. A test changes the fixture's image first and then calls open(),
 * which writes the image anew, so later changes do not reach a disc that is already open. Opening
 * finds the root folder through the ISO 9660 descriptor, then ZRV.VOL, then its table of contents;
 * reading a file takes its name from there. The last two tests compare the whole content of one
 * volume under other keys and in an image made by xorriso.
 */
#include "disc/zrv_disc.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stop_token>

#include "support/sample/sample_disc.h"
#include "support/test_files.h"
#include "support/zlib_reference.h"
#include "util/bytes.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using zrvsave::ZrvDisc;

class DiscReading : public testing::Test {
protected:
    std::unique_ptr<ZrvDisc> open() { return ZrvDisc::open(writeDiscImage(path, image), error); }

    std::string errorOfReading(const ZrvDisc& disc, std::string_view name) {
        Bytes bytes;
        // The read must fail, or the text returned may be left from an earlier call.
        EXPECT_FALSE(disc.readFile(name, bytes, error));
        return error;
    }

    TempFolder folder;
    // Needs `folder`, so it has to stay declared after it.
    Path path = folder / "disc.iso";
    DiscImage image{.files = {{"data/plain.bin", storedFile(noise(5000))},
                              {"data/deep/packed.bin", compressedFile(compressibleBytes(70'000))},
                              {"empty", {}}}};
    std::string error;
};

TEST_F(DiscReading, ReadsStoredAndCompressedFilesByTheirExactPath) {
    const auto disc = open();
    ASSERT_TRUE(disc) << error;
    EXPECT_EQ(disc->tryReadFile("data/plain.bin"), noise(5000));
    EXPECT_EQ(disc->tryReadFile("data/deep/packed.bin"), compressibleBytes(70'000));
    EXPECT_EQ(disc->tryReadFile("empty"), Bytes());
    // Only the case of one letter differs, so names must match exactly.
    EXPECT_EQ(errorOfReading(*disc, "data/Plain.bin"), "data/Plain.bin is not in ZRV.VOL");
}

// So a load that closing asks to stop ends soon, and the car pictures of its catalogue are read no more.
TEST_F(DiscReading, ReadsNothingOnceAskedToStop) {
    std::stop_source stop;
    // The disc keeps to the token given here for its later reads, not just while it opens.
    const auto disc = ZrvDisc::open(writeDiscImage(path, image), error, stop.get_token());
    ASSERT_TRUE(disc) << error;
    EXPECT_TRUE(disc->tryReadFile("data/plain.bin"));
    stop.request_stop();
    EXPECT_EQ(errorOfReading(*disc, "data/plain.bin"), "cannot read data/plain.bin from the disc image");
    EXPECT_FALSE(ZrvDisc::open(path, error, stop.get_token()));
}

// The image is sparse, so it lies beyond the free space too, however little the disk has.
TEST_F(DiscReading, ReadsAVolumeThatLiesBeyondFourGibibytes) {
    const std::uint64_t freeSectors = std::filesystem::space(folder.path()).available / zrvsave::kSectorSize;
    // 2,500,000 sectors of 2048 bytes are 5.12 GB, which is past what 32-bit offsets reach. The
    // upper bound keeps the value within 32 bits for the cast.
    image.volumeSector = static_cast<std::uint32_t>(std::clamp<std::uint64_t>(freeSectors + 1, 2'500'000, 1U << 31));
    const auto disc = open();
    ASSERT_TRUE(disc) << error;
    EXPECT_GT(disc->imageSize, 5'000'000'000u);
    EXPECT_EQ(disc->tryReadFile("data/plain.bin"), noise(5000));
}

TEST_F(DiscReading, NamesWhatIsWrongWithTheFileSystem) {
    // The root folder's record begins at byte 156 of the descriptor, with its sector 2 bytes in,
    // at 158, and its size 10 bytes in, at 166.
    constexpr std::uint64_t kRootSizeAt = kDescriptorOffset + 166;
    // The records of the folder itself and of its parent come first and take 34 bytes each.
    constexpr std::uint64_t kVolumeRecord = kRootFolderOffset + 2 * 34;
    const std::string noVolume = "ZRV.VOL is not on this disc (not the ZRV disc?)";
    // A root folder of 1 MiB (0x100000) is accepted, one byte more is not. The volume's record
    // takes 33 + 9 = 42 bytes and ends at 68 + 42 = 110, so a size of 109 cuts it off. Flag 2 at
    // byte 25 marks a folder, and a record of 33 bytes is too short for a name. Lower case, a
    // missing version and a name length of 255 are tolerated, while version 2 is refused.
    const std::tuple<std::uint64_t, Bytes, std::string> cases[] = {
        {kDescriptorOffset, {2}, "not an ISO 9660 disc image"},
        {kDescriptorOffset + 5, {'2'}, "not an ISO 9660 disc image"},
        {kRootSizeAt, {0, 0, 0x10, 0}, ""},
        {kRootSizeAt, {1, 0, 0x10, 0}, "cannot read the disc's root folder"},
        {kDescriptorOffset + 158, {0xFF, 0xFF, 0xFF, 0xFF}, "cannot read the disc's root folder"},
        {kRootSizeAt, {0, 0, 0, 0}, noVolume},
        {kRootSizeAt, {109, 0, 0, 0}, noVolume},
        {kRootFolderOffset, {33}, noVolume},
        {kVolumeRecord + 25, {2}, noVolume},
        {kVolumeRecord + 33, toBytes("ZRV.VOL;2"), noVolume},
        {kVolumeRecord + 32, toBytes("\7zrv.vol"), ""},
        {kVolumeRecord + 32, {255}, ""},
        {kVolumeRecord + 2, {0xFF, 0xFF, 0xFF, 0xFF}, "ZRV.VOL's table of contents was not found"},
    };
    for (const auto& [offset, bytes, message] : cases) {
        // Replaces the whole map, so the change of the case before is gone.
        image.rawBytes = {{offset, bytes}};
        error.clear();
        EXPECT_EQ(open() != nullptr, message.empty()) << offset;
        EXPECT_EQ(error, message) << offset;
    }
}

TEST_F(DiscReading, FindsTheVolumeBehindThePaddingOfTheRootFolder) {
    Bytes twoSectors;
    // The root folder now begins one sector early and spans two, so its records come only in the
    // second. The zero in the middle overwrites the big-endian copy of the sector number.
    ByteWriter{twoSectors}.u32(kRootFolderOffset / zrvsave::kSectorSize - 1).u32(0).u32(2 * zrvsave::kSectorSize);
    image.rawBytes[kDescriptorOffset + 158] = twoSectors;
    EXPECT_TRUE(open()) << error;
}

TEST_F(DiscReading, RefusesWhatIsNoImage) {
    // The first does not exist and the second is a folder; neither can be opened as an image.
    for (const Path& notAFile : {folder / "missing.iso", folder.path()}) {
        EXPECT_FALSE(ZrvDisc::open(notAFile, error));
        EXPECT_EQ(error, "cannot open the disc image");
    }
    EXPECT_FALSE(ZrvDisc::open(putFile(path, "short"), error));
    EXPECT_EQ(error, "not an ISO 9660 disc image");
}

TEST_F(DiscReading, ReportsFilesThatDoNotUnpack) {
    // The packed data begins at byte 8, behind a head with the magic number.
    const Bytes good = compressedFile(asBytes("content")).bytes;
    image.files["short"] = image.files["magic"] = image.files["stream"] = image.files["cut"] = {good, true};
    image.files["short"].bytes.resize(7);
    image.files["magic"].bytes[0] ^= 1;
    // Asks for the block type that deflate reserves.
    image.files["stream"].bytes[8] = 0x07;
    // Leaves 4 bytes, or 32 bits, of packed data: 3 for the block's start and 8 for each letter,
    // enough for three letters but not four. What was unpacked up to there counts as the file.
    image.files["cut"].bytes.resize(12);
    const auto disc = open();
    for (const std::string name : {"short", "magic", "stream"})
        EXPECT_EQ(errorOfReading(*disc, name), name + " does not unpack");
    EXPECT_EQ(disc->tryReadFile("cut"), toBytes("con"));
}

TEST_F(DiscReading, RefusesFilesOutsideTheImage) {
    // Sectors are signed, so 0x80000000 lies far before the volume and 0x7FFFFFFF far behind it.
    // The file "inside" shows that the table itself can be read.
    const std::vector<TocRecord> records{{0, "huge", 1, {0, 0, 0xFFFFFFFF}},
                                         {0, "before", 1, {0x80000000, 0, 1}},
                                         {0, "behind", 1, {0x7FFFFFFF, 0, 1}},
                                         {0, "inside", 1, {0, 0, 1}}};
    // Lays this table over the one that the image would have.
    image.rawBytes[tocOffset(image)] = tocOfPages({tocPage(records)});
    const auto disc = open();
    for (const std::string name : {"huge", "before", "behind"}) {
        EXPECT_EQ(errorOfReading(*disc, name), "cannot read " + name + " from the disc image");
    }
    EXPECT_TRUE(disc->tryReadFile("inside"));
    // The disc stays open as an object, but reading goes back to the image, even for a file that
    // was read before.
    std::filesystem::remove(path);
    EXPECT_EQ(errorOfReading(*disc, "inside"), "cannot read inside from the disc image");
}

std::map<std::string, std::optional<Bytes>> contentOf(const Path& image) {
    std::string error;
    std::map<std::string, std::optional<Bytes>> content;
    if (const auto disc = ZrvDisc::open(image, error)) {
        // A file that cannot be read stays in the map without a value, so its name still counts in
        // a comparison.
        for (const auto& [name, file] : disc->files) content[name] = disc->tryReadFile(name);
    }
    EXPECT_EQ(error, "");
    return content;
}

TEST_F(DiscReading, TheSampleDiscReadsAlikeUnderOtherKeys) {
    image = sampleDiscImage();
    const auto expected = contentOf(writeDiscImage(path, image));
    // Keeps the comparison below from passing on two empty maps.
    ASSERT_EQ(expected.size(), image.files.size());
    image.toc = {.keys = {0x5EED1234, 0xE7}, .gapBeforePages = 12};
    // The same path is written again, which is fine as `expected` holds its content in memory.
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole files.
    EXPECT_TRUE(contentOf(writeDiscImage(path, image)) == expected);
}

TEST_F(DiscReading, TheSampleVolumeReadsAlikeWhenXorrisoWrapsIt) {
    if (kOnWindows) GTEST_SKIP() << "xorriso is a Linux program";
    writeVolumeFile(folder / "tree/ZRV.VOL", sampleDiscImage());
    // Enough other files to push the volume's record out of the root folder's first sector.
    for (int i = 0; i < 80; ++i) putFile(folder / format("tree/OTHER%02d.BIN", i), "other");
    const std::string command =
        format("cd '%s' && xorriso -as mkisofs -R -o wrapped.iso tree 2>xorriso.log", pathToUtf8(folder.path()));
    ASSERT_EQ(std::system(command.c_str()), 0) << textOf(folder / "xorriso.log");
    EXPECT_TRUE(contentOf(folder / "wrapped.iso") == contentOf(writeDiscImage(path, sampleDiscImage())));
}

}  // namespace
}  // namespace zrvtest
