/*
 * Tests the decoding of texture sets to RGBA and the search for a car's picture. The first tests
 * build small files in memory and decode them directly. The last ones cover the list of names
 * tried for a label, then run that search on a changed sample disc, where a candidate that is
 * damaged or shows nothing gives way to the next.
 */
#include "disc/car_picture.h"

#include "changed_disc.h"

namespace zrvtest {
namespace {

using namespace testing;

Bytes rgbaOf(const Bytes& file) {
    RgbaPicture picture;
    std::string error;
    EXPECT_TRUE(decodeTexSet(file, picture, error)) << error;
    EXPECT_EQ(std::ssize(picture.rgba), 4 * picture.width * picture.height);
    return picture.rgba;
}

Bytes onePixel(std::uint8_t red, std::uint8_t alpha = 128) { return textureSetFile({1, 1, {0}, {{red, 0, 0, alpha}}}); }

TEST(TextureSet, DecodesNibblesAgainstAShortPalette) {
    const Bytes file = textureSetFile({3, 1, {1, 0, 15}, {{1, 2, 3, 64}, {4, 5, 6, 128}, {7, 8, 9, 200}}});
    // Index 15 lies past the three colours and takes the last one. Stored alpha is opaque at 128:
    // 64 becomes 128, while 128 and 200 both become 255.
    EXPECT_THAT(rgbaOf(file), ElementsAre(4, 5, 6, 255, 1, 2, 3, 128, 7, 8, 9, 255));
}

TEST(TextureSet, ReordersOnlyAFullPalette) {
    const auto redsWithPaletteOf = [](std::size_t colours) {
        Bytes file = textureSetFile({2, 3, {7, 8, 16, 24, 47, 255}, std::vector<IndexedPicture::Colour>(colours)});
        // Each colour's red is set to its stored position, so the decoded reds tell which palette
        // entry a pixel used.
        for (std::size_t stored = 0; stored < colours; ++stored)
            file[64 + 4 * stored] = static_cast<std::uint8_t>(stored);
        const Bytes rgba = rgbaOf(file);
        return Bytes{rgba[0], rgba[4], rgba[8], rgba[12], rgba[16], rgba[20]};
    };
    // In a full palette, entries 8 to 15 and 16 to 23 of each 32 change places: 8 reads 16, and 47
    // = 32 + 15 reads 32 + 23 = 55.
    EXPECT_THAT(redsWithPaletteOf(256), ElementsAre(7, 16, 8, 24, 55, 255));
    // A palette of 64 is used in stored order, and 255 falls back to its last entry, 63.
    EXPECT_THAT(redsWithPaletteOf(64), ElementsAre(7, 8, 16, 24, 47, 63));
}

TEST(TextureSet, NamesEachKindOfDamage) {
    // Where the picture's and the palette's headers start in the file; the cases below count from
    // them.
    constexpr std::size_t kPicture = 40, kPalette = 52;
    const Bytes good = textureSetFile({2, 2, Bytes(4), std::vector<IndexedPicture::Colour>(256)});
    // Every patch works on a fresh copy, so each case has a single fault and its message can be
    // traced to that field.
    const auto with = [&](std::size_t offset, std::uint16_t value) {
        Bytes file = good;
        ByteWriter{file}.at(offset).u16(value);
        return file;
    };
    const std::pair<Bytes, std::string> cases[] = {
        {Bytes(good.begin(), good.begin() + 31), "not a ZRV texture set"},
        {with(2, 0), "not a ZRV texture set"},
        {with(22, 0), "a damaged texture set"},
        {with(22, 65), "a damaged texture set"},
        {with(26, 0xFFFF), "a damaged texture set"},
        {with(30, 0xFFFF), "a damaged texture set"},
        {with(34, 0), "a texture kind the launcher does not read"},
        {with(kPicture + 6, 20 << 8), "a texture kind the launcher does not read"},
        {with(kPalette + 4, 1), "a texture kind the launcher does not read"},
        {with(kPalette + 6, 2 << 8), "a texture kind the launcher does not read"},
        {with(kPalette + 8, 0), "a damaged palette"},
        {with(kPalette + 8, 257), "a damaged palette"},
        {with(kPalette + 2, 1), "a damaged palette"},
        {with(kPicture + 10, 0), "a damaged picture"},
        {with(kPicture + 10, 3), "a damaged picture"},
        {textureSetFile({1025, 1, Bytes(1025), {{}}}), "a damaged picture"},
    };
    for (const auto& [file, message] : cases) {
        RgbaPicture picture;
        std::string error;
        EXPECT_FALSE(decodeTexSet(file, picture, error)) << message;
        EXPECT_EQ(error, message);
    }
}

TEST(CarPictureNames, AreTheAliasTheLabelAndTheLabelLessOneWord) {
    // With two words, dropping one would leave a single word, which is not tried. Longer labels
    // lose one word at a time, from the second-last back to the first; the last always stays, and
    // so does a leading underscore.
    EXPECT_THAT(carPictureNames("one_two"), ElementsAre("one_two"));
    EXPECT_THAT(carPictureNames("_350z_lm_us_02"),
                ElementsAre("z_tmv_lm_01", "_350z_lm_us_02", "_350z_lm_02", "_350z_us_02", "_lm_us_02"));
}

using CarPicture = ChangedDisc;

TEST_F(CarPicture, IsTheFirstCandidateThatShowsSomething) {
    // Candidates in order: the full label holds the placeholder, the next is damaged, and the
    // third has alpha 7, which counts as invisible. Alpha 8 is just enough, so the fourth wins and
    // the opaque fifth is never used. The placeholder is copied directly because it is already in
    // stored form.
    image.files[carPicturePath("a_b_c_d_e_1")] = image.files[carPicturePath("disable")];
    put(carPicturePath("a_b_c_d_1"), toBytes("damaged"));
    put(carPicturePath("a_b_c_e_1"), onePixel(10, 7));
    put(carPicturePath("a_b_d_e_1"), onePixel(20, 8));
    put(carPicturePath("a_c_d_e_1"), onePixel(30));
    const auto catalogue = loadCatalogue();
    RgbaPicture picture;
    std::string usedName;
    ASSERT_TRUE(loadCarPicture(*catalogue, "a_b_c_d_e_1", picture, &usedName));
    EXPECT_EQ(usedName, "a_b_d_e_1");
    EXPECT_THAT(picture.rgba, ElementsAre(20, 0, 0, 16));
    EXPECT_FALSE(loadCarPicture(*catalogue, "no_such_car", picture));
    // A catalogue without a disc finds no picture, even for a name that the image has.
    EXPECT_FALSE(loadCarPicture(CarCatalogue(), "a_c_d_e_1", picture));
}

}  // namespace
}  // namespace zrvtest
