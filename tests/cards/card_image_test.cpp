/*
 * Reads files from PS2 memory cards, both folders on disk and image bytes, and compares what comes
 * back with a plain string. The readOrError overloads turn a read into one string, the file's
 * content or the error message, so a single comparison covers success and failure. The image tests
 * build a card with CardBuilder, overwrite single words of it and read it again. The last test
 * also runs the listing reader over the same bytes, because the two readers word some refusals
 * differently.
 */
#include "cards/card_image.h"

#include <gtest/gtest.h>

#include "cards/card_listing.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using zrvsave::Ps2CardImage;

// At 1024 bytes a cluster this takes five clusters, the last one partly filled, so the
// broken-chain test has links in the middle to damage.
const Bytes kGarage = noise(5000);
// OTHER has a garage of its own with ten bytes, so a lookup in the wrong folder shows up as wrong
// content.
const std::vector<CardSave> kSaves{{"OTHER", {{"garage", noise(10, 2)}}},
                                   {"SAVE", {{"empty", {}}, {"garage", kGarage}}}};

// The file's bytes as text, or the reason why there are none.
std::string readOrError(const zrvsave::CardFiles& card, const std::string& folder, const std::string& name) {
    // Filled beforehand so that an empty file passes only if the reader clears the buffer;
    // otherwise the result would be "stale" instead of "".
    Bytes bytes = toBytes("stale");
    std::string error;
    return card.readFile(folder, name, bytes, error) ? std::string{asText(bytes)} : error;
}

std::string readOrError(const Bytes& image, const std::string& folder, const std::string& name) {
    std::string error;
    const auto card = Ps2CardImage::fromBytes(image, error);
    return card ? readOrError(*card, folder, name) : error;
}

TEST(FolderCard, ReadsFilesAndTellsMissingFromUnreadable) {
    const TempFolder root;
    putFile(root / "SAVE/garage", "cars");
    putFile(root / "SAVE/empty", "");
    putFile(root / "SAVE/folder/inside", "x");
    const zrvsave::FolderCard card{root.path()};
    const zrvsave::FolderCard loneSave{root / "SAVE"};

    EXPECT_EQ(readOrError(card, "SAVE", "garage"), "cars");
    EXPECT_EQ(readOrError(card, "SAVE", "empty"), "");
    EXPECT_EQ(readOrError(loneSave, "", "garage"), "cars");
    EXPECT_TRUE(loneSave.hasFile("", "garage"));
    EXPECT_FALSE(card.hasFile("SAVE", "folder"));
    EXPECT_EQ(readOrError(card, "SAVE", "folder"), "folder not found in folder " + pathToUtf8(root.path()) + " / SAVE");
    EXPECT_EQ(readOrError(card, "", "garage"), "garage not found in folder " + pathToUtf8(root.path()));

    {
        // With Inspect failing too, the reader cannot learn whether the file is there, and has to
        // say "cannot read" rather than "not found". The braces end this gate before the next one
        // is set.
        const auto gate = failSteps({FileStep::Inspect, FileStep::Read});
        EXPECT_EQ(readOrError(card, "SAVE", "garage"), "cannot read garage: " + kInjectedError.message());
    }
    const ScopedFileGate held{
        [](FileStep step, const Path&) { return step == FileStep::Read ? kHeld : std::error_code{}; }};
    EXPECT_EQ(readOrError(card, "SAVE", "garage"), "cannot read garage: another program has it open");
}

TEST(CardImage, ReadsScatteredFilesInEveryGeometry) {
    for (const CardGeometry geometry : {CardGeometry{}, {512, 0, 2, 8192}, {1024, 16, 1, 300}, {128, 16, 16, 64}}) {
        const CardBuilder card{kSaves, geometry};
        EXPECT_EQ(readOrError(card.bytes(), "SAVE", "garage"), asText(kGarage)) << geometry.pageSize;
        EXPECT_EQ(readOrError(card.bytes(), "SAVE", "empty"), "") << geometry.pageSize;
    }
}

TEST(CardImage, FindsOnlyExistingEntriesOfExactlyThatName) {
    const TempFolder root;
    CardBuilder builder{kSaves};
    // Just the first word of the entry changes. Its name stays in place, so a lookup that went by
    // the name alone would still find the file.
    builder.set32(builder.entryOffset("SAVE/empty"), 0x0417);  // deleted
    const Path path = putFile(root / "card.ps2", builder.bytes());
    std::string error;
    const auto card = zrvsave::openCardFile(path, error);
    ASSERT_TRUE(card) << error;

    EXPECT_EQ(card->rootFolders().size(), 2u);
    EXPECT_TRUE(card->hasFile("SAVE", "garage"));
    EXPECT_FALSE(card->hasFile("SAVE", "empty"));
    EXPECT_FALSE(card->hasFile("SAVE", "Garage"));
    EXPECT_EQ(readOrError(*card, "save", "garage"), "garage not found in save on the card file " + pathToUtf8(path));

    EXPECT_FALSE(zrvsave::openCardFile(root / "gone.ps2", error));
    EXPECT_EQ(error, "cannot read the card file");
}

TEST(CardImage, ReportsABrokenChainWithWhatCouldBeRead) {
    CardBuilder card{kSaves};
    const auto chain = card.chain("SAVE/garage");
    // The loop leads the third cluster back to the first. The freed link names the right next
    // cluster but lacks the top bit that marks it as in use. Of the other two, 8135 is the first
    // number past the allocation area and 0xFFFFFFFF ends the chain too early.
    const std::uint32_t loop = 0x80000000 | chain[0];
    const std::uint32_t freed = chain[3];
    for (const std::uint32_t link : {loop, freed, 0x80000000 | 8135, 0xFFFFFFFF}) {
        // Three clusters of 1024 bytes come before the bad link, hence 3072 of 5000. A looping
        // chain must stop there as well, not fill up the rest with repeated data.
        card.setFat(chain[2], link);
        EXPECT_EQ(readOrError(card.bytes(), "SAVE", "garage"), "garage is damaged on the card (3072 of 5000 bytes)");
    }
}

TEST(CardImage, BothReadersRefuseADamagedCard) {
    struct Case {
        std::size_t offset;
        std::uint32_t value;
        std::string_view general;
        std::string_view listing;
    };
    const CardBuilder sound{kSaves};
    constexpr std::string_view kFatSize = "damaged card (FAT size)";
    // The allocation area has 8135 clusters, so starting it at 58 gives 58 + 8135 = 8193 on a card
    // of 8192. Starting it at 0xFFFFFFF0 gives 8119 once the sum wraps, which would pass a check
    // made in 32 bits.
    const Case cases[] = {
        {24, 0, "not a formatted PS2 memory card image", "not formatted"},
        {0x28, 2 << 16, "damaged card (superblock)", "not an 8 MB PS2 card layout"},
        {0x28, 17 << 16 | 512, "damaged card (superblock)", "not an 8 MB PS2 card layout"},
        {0x28, 1 << 16 | 1, kFatSize, "not an 8 MB PS2 card layout"},  // a cluster too small for one FAT entry
        {sound.indirectFatOffset() + 4, 8192, "damaged card (FAT)", "damaged card (FAT)"},
        {sound.indirectFatOffset() + 4, 0xFFFFFFFF, kFatSize, kFatSize},
        {0x50, 8192, kFatSize, kFatSize},
        {0x34, 58, kFatSize, kFatSize},          // the allocation area ends one cluster past the card
        {0x34, 0xFFFFFFF0, kFatSize, kFatSize},  // and wraps round in 32 bits
        {0x38, 0xFFFFFFFF, kFatSize, kFatSize},
        {0x3C, 8135, kFatSize, kFatSize},  // the root directory lies just outside it
    };
    for (const Case& c : cases) {
        CardBuilder card = sound;
        card.set32(c.offset, c.value);
        const CardImageListing listing = readCardImageSaves(card.bytes());
        EXPECT_EQ(readOrError(card.bytes(), "SAVE", "garage"), c.general) << c.offset << " = " << c.value;
        EXPECT_EQ(listing.error, c.listing) << c.offset << " = " << c.value;
        EXPECT_FALSE(listing.ok);
    }
    // The first 339 bytes are those of the sound card, so an intact beginning is not enough to be
    // taken for a card.
    EXPECT_EQ(readOrError(Bytes(sound.bytes().begin(), sound.bytes().begin() + 339), "SAVE", "garage"),
              "not a formatted PS2 memory card image");
}

}  // namespace
}  // namespace zrvtest
