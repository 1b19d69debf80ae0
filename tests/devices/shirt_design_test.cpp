/*
 * Checks how the shirt design is found in a disc image, unpacked, verified and scaled for preview.
 * A sample file is wrapped into a block, and the block is placed in an image or handed straight to
 * the unpacker. Damage is made by overwriting single 32-bit words, either in the block or in the
 * file before it is wrapped, which decides the stage that refuses it.
 */
#include "devices/shirt_design.h"

#include <gmock/gmock.h>

#include "support/disc/disc_image.h"
#include "support/disc/shirt_block.h"
#include "support/test_files.h"
#include "util/bytes.h"
#include "util/crc32.h"

namespace zrvtest {
namespace {

std::string refusalOf(const Bytes& block, std::optional<std::uint32_t> crc = std::nullopt) {
    // Starts with a pixel in place, so that the empty result below proves a refusal clears old
    // content.
    ShirtDesign design{1, 1, {7}};
    std::string error;
    EXPECT_FALSE(unpackShirtDesign(block, crc, design, error));
    EXPECT_TRUE(design.pixels.empty());
    return error;
}

Bytes patched(Bytes bytes, std::size_t offset, std::uint32_t word) {
    ByteWriter{bytes}.at(offset).u32(word);
    return bytes;
}

TEST(ShirtDesign, IsReadFromItsPlaceInTheImage) {
    const TempFolder folder;
    const Bytes file = sampleShirtFile();
    ShirtDesign design;
    std::string error;
    EXPECT_FALSE(readShirtDesign(folder / "none.iso", crc32(file), design, error));
    EXPECT_EQ(error, "the disc image cannot be read");
    EXPECT_FALSE(readShirtDesign(writeDiscImage(folder / "short.iso", {}), crc32(file), design, error));
    EXPECT_EQ(error, "the disc image is too short");

    const Path disc = writeDiscImage(folder / "disc.iso", {.rawBytes = {{0x125C1800, shirtBlock(file)}}});
    ASSERT_TRUE(readShirtDesign(disc, crc32(file), design, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(std::pair(design.width, design.height), std::pair(256U, 112U));
    // The pixels follow a 16-byte header, one byte each: 256 * 112 = 28,672.
    EXPECT_TRUE(design.pixels == Bytes(file.begin() + 16, file.end()));
}

TEST(ShirtDesign, RefusesWhatIsNotOne) {
    const Bytes file = sampleShirtFile();
    const Bytes block = shirtBlock(file);
    for (const std::size_t headerWord : {0, 4}) {
        EXPECT_EQ(refusalOf(patched(block, headerWord, 1)), "the ZR shirt design is not where ZRV (USA) keeps it");
    }
    EXPECT_EQ(refusalOf(patched(block, 8, 0xFFFFFFFF)), "the ZR shirt design does not unpack");
    // The checksum covers the unpacked file, not the block. Other refusals pass none, so a changed
    // file gets as far as the check of its header.
    EXPECT_EQ(refusalOf(block, crc32(file) + 1), "the ZR shirt design fails its check (CRC-32)");
    EXPECT_EQ(refusalOf(shirtBlock(patched(file, 0, 0))), "not a ZR shirt design");

    // The first makes the right number of pixels when multiplied in 32 bits, and the last two in any.
    const std::pair<std::uint32_t, std::uint32_t> shapes[] = {
        {0x1000070, 256}, {0, 0}, {256, 111}, {1, 28672}, {512, 56}};
    // 0x1000070 * 256 is 0x100007000, whose low 32 bits are 0x7000, or 28,672. Width and height
    // must therefore each match; their product proves nothing.
    for (const auto& [width, height] : shapes) {
        EXPECT_EQ(refusalOf(shirtBlock(patched(patched(file, 4, width), 8, height))), "not a ZR shirt design") << width;
    }
}

TEST(ShirtDesign, IsScaledInsideABlackBorder) {
    // The requested height of 5 includes the border, which leaves 3 rows. Across, the first pixel
    // fills three columns and the second two.
    const ShirtPicture picture = shirtPreviewPixels({2, 1, {9, 200}}, 5);
    Bytes expected;
    for (const int row : {0, 1, 1, 1, 0}) {
        for (const int grey : {0, 9, 9, 9, 200, 200, 0}) expected.insert(expected.end(), 3, row * grey);
    }
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(7, 5));
    EXPECT_EQ(picture.rgb, expected);
    EXPECT_EQ(shirtPreviewPixels({}, 5).width, 0);
}

}  // namespace
}  // namespace zrvtest
