/*
 * Checks the pack that adds and replaces files of a disc image, from its digest to its use by an
 * opened disc. setExtraCarsPack makes a pack the active one for the whole process, and
 * ZrvDisc::open then ties it to the image if that is the disc it was made for. If it is not, the
 * disc still opens, with the reason in packProblem. The fixture builds one small image with a
 * matching pack, and the tests damage either of them.
 */
#include "disc/extra_cars_pack.h"

#include <gmock/gmock.h>

#include "disc/zrv_disc.h"
#include "support/disc/disc_image.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/bytes.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace zrvsave;

std::string hexOf(const Sha256Digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) text += format("%02x", byte);
    return text;
}

TEST(Sha256, MatchesThePublishedVectors) {
    // The third message is 56 bytes long, so its padding and length no longer fit in the first
    // 64-byte block and a second one is needed. The million letters run through many blocks.
    const std::pair<std::string, std::string_view> vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : vectors) EXPECT_EQ(hexOf(sha256(asBytes(message))), digest);
}

class ExtraCars : public testing::Test {
protected:
    // The active pack outlives a test, so it is cleared here, or the next test would open its
    // discs through it.
    ~ExtraCars() override { setExtraCarsPack({}, error); }

    // Writes both files anew on each call, under the same names, so a change to image or pack made
    // beforehand takes effect. The pack must be set before the disc is opened, because open is
    // what picks it up.
    std::unique_ptr<ZrvDisc> openThroughPack() {
        EXPECT_TRUE(setExtraCarsPack(putFile(folder / "pack.zrvx", pack), error)) << error;
        return ZrvDisc::open(writeDiscImage(folder / "disc.iso", image), error);
    }

    // The pack with one field changed and a digest that is right again.
    Bytes with(std::size_t offset, std::uint32_t value, std::size_t size = 4) const {
        // Without the new digest, parse would stop at the SHA-256 check and never reach the
        // changed field.
        Bytes changed = pack;
        // Writes the value with its lowest byte first. A size of 1 or 2 leaves the neighbours of a
        // narrow field alone.
        for (std::size_t i = 0; i < size; ++i) changed[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return resealedPack(changed);
    }

    TempFolder folder;
    const Bytes largeFile = noise((1 << 20) + 100);  // is checked in more than one piece
    // Members are initialised in the order they are declared, so largeFile has to stay above the
    // image and the image above the pack.
    DiscImage image{
        .files = {{"cars/kept.bin", storedFile(toBytes("kept"))}, {"cars/table.bin", storedFile(largeFile)}}};
    // Made from the unchanged image. A test that alters image later therefore has a disc that the
    // pack was not made for.
    Bytes pack = extraCarsPackFile(
        image, {{"cars/new.bin", storedFile(noise(3000, 2))}, {"cars/table.bin", compressedFile(asBytes("longer"))}});
    std::string error;
};

TEST_F(ExtraCars, AddsAndReplacesFilesOfTheDiscItWasMadeFor) {
    const auto disc = openThroughPack();
    EXPECT_EQ(disc->packLabel, "reza");
    EXPECT_EQ(disc->packProblem, "");
    EXPECT_EQ(disc->tryReadFile("cars/kept.bin"), toBytes("kept"));
    EXPECT_EQ(disc->tryReadFile("cars/table.bin"), toBytes("longer"));

    EXPECT_TRUE(setExtraCarsPack({}, error));
    // Clearing the active pack only affects discs opened later. This one holds its own reference.
    EXPECT_EQ(disc->tryReadFile("cars/new.bin"), noise(3000, 2)) << "an open disc keeps its pack";
    EXPECT_FALSE(ZrvDisc::open(disc->imagePath, error)->files.contains("cars/new.bin"));
}

TEST_F(ExtraCars, ItsSectorsFollowTheImagesWithoutAGap) {
    const auto disc = openThroughPack();
    const InputFile file(disc->imagePath);
    // Filled with 0xEE so that the two zeros expected below must really have been read.
    Bytes range(4, 0xEE);
    // Starts two bytes before the image's end, so one read has to join the image's last bytes with
    // the pack's first.
    ASSERT_TRUE(disc->readRange(file, disc->imageSize - 2, range));
    EXPECT_THAT(range, testing::ElementsAre(0, 0, noise(3000, 2)[0], noise(3000, 2)[1]));
    // 3000 bytes take two sectors of 2048 and the short compressed file takes one, three in all. A
    // read may end exactly there but not one byte later.
    const std::uint64_t end = disc->imageSize + 3 * kSectorSize;
    EXPECT_TRUE(disc->readRange(file, end - 4, range));
    EXPECT_FALSE(disc->readRange(file, end - 3, range));
}

TEST_F(ExtraCars, AnotherDiscOpensWithoutItAndSaysWhy) {
    const auto own = openThroughPack();
    // Each call replaces the damage of the call before. own keeps its sizes and pack, although its
    // image file is overwritten.
    const auto problemWith = [&](std::uint64_t offset) {
        image.rawBytes = {{offset, {0xEE, 0xEE}}};
        const auto disc = openThroughPack();
        EXPECT_EQ(disc->packLabel, "");
        EXPECT_FALSE(disc->files.contains("cars/new.bin"));
        return disc->packProblem;
    };
    // Two bytes written just past the end make the image one whole sector longer.
    EXPECT_EQ(problemWith(own->imageSize),
              format("the disc image is %llu bytes, not the US disc's %llu", own->imageSize + 2048, own->imageSize));
    // Hits the last two bytes of a file larger than 1 MiB, so the damage is only found if the
    // check goes on past the first piece.
    EXPECT_EQ(problemWith(own->pack->files[1].sector * kSectorSize + largeFile.size() - 2),
              "cars/table.bin is not the US disc's");

    const std::string tocProblem = problemWith(tocOffset(image) + 40);
    Bytes altered;
    // own's path now holds the image with the damaged table, so this reads the altered bytes whose
    // digest the message must quote.
    ASSERT_TRUE(InputFile(own->imagePath).read(tocOffset(image), own->pack->tocSectorCount * kSectorSize, altered));
    EXPECT_EQ(tocProblem, "ZRV.VOL's table of contents is not the US disc's (SHA-256 " +
                              hexOf(sha256(altered)).substr(0, 12) + "...)");
}

TEST_F(ExtraCars, AListedFileOutsideTheDiscIsRefusedUnread) {
    // The list's first record begins at byte 96. This change puts its file outside the image while
    // the digest still matches.
    const auto parsed = ExtraCarsPack::parse(with(96 + 4, 0xFFFFFFFF), error);
    const InputFile file(writeDiscImage(folder / "disc.iso", image));
    int reads = 0;
    const auto read = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
        // The counter is at least 1 after the increment, so the read on the right always runs.
        return ++reads && file.read(offset, bytes);
    };
    EXPECT_FALSE(parsed->checkDisc(file.size(), read, error));
    EXPECT_EQ(error, "cars/new.bin is not the US disc's");
    EXPECT_EQ(reads, 1) << "only the table of contents";
}

TEST_F(ExtraCars, NamesEachKindOfDamage) {
    constexpr std::size_t kRecord = 96;
    // The first sector of the pack's own data, used below to place a file one sector too early.
    const std::uint32_t packSector = ByteReader(pack).u32(80);
    // Changed without a new digest, unlike the cases made by with().
    Bytes flipped = pack;
    flipped.back() ^= 1;
    // An empty message marks a pack that must load. Adding 1 << 21 sectors of 2048 bytes adds
    // exactly 2^32, which 32-bit arithmetic would lose. A file of 3 * 2048 bytes just fills the
    // pack's three sectors, and one byte more is refused.
    const std::pair<Bytes, std::string> cases[] = {
        {extraCarsPackFile(image, {}), ""},
        {Bytes(pack.begin(), pack.begin() + 127), "not a ZRV extra-cars pack"},
        {with(4, 0), "not a ZRV extra-cars pack"},
        {flipped, "the pack is damaged (its SHA-256 does not match)"},
        {with(8, 2), "pack version 2 (this ZRV reads version 1)"},
        {with(84, 3 + (1 << 21)), "the pack's sizes do not add up"},  // the same size in 32-bit arithmetic
        {with(88, 0), "the pack's sizes do not add up"},
        {with(12, 3), "the pack's file list is cut short"},
        {extraCarsPackFile(image, {{"7 bytes", {}}}), "the pack's file list is cut short"},
        {with(kRecord + 52, 3, 1), "the pack's file list is damaged"},
        {with(kRecord + 54, 999, 2), "the pack's file list is damaged"},
        {with(kRecord + 40, packSector - 1), "the pack's file list is damaged"},
        {with(kRecord + 44, 3 * 2048), ""},
        {with(kRecord + 44, 3 * 2048 + 1), "the pack's file list is damaged"},
        {with(12, 1), "the pack's layout is damaged"},
        {with(32, 1), "the pack's layout is damaged"},
    };
    for (const auto& [bytes, message] : cases) {
        // Cleared because a pack that loads is expected to leave the text empty, and the last
        // case's message would still be there.
        error.clear();
        EXPECT_EQ(ExtraCarsPack::parse(bytes, error) != nullptr, message.empty());
        EXPECT_EQ(error, message);
    }
}

TEST_F(ExtraCars, APackThatDoesNotLoadLeavesNoneActive) {
    // A pack has to be active first, to show that a failed change drops it and does not keep the
    // old one.
    ASSERT_TRUE(openThroughPack()->pack);
    EXPECT_FALSE(setExtraCarsPack(folder / "gone.zrvx", error));
    EXPECT_EQ(error, "no pack at " + pathToUtf8(folder / "gone.zrvx"));
    EXPECT_FALSE(activeExtraCarsPack());
}

// Only a pack that is not there at all is "no pack": one that is there says why it cannot be read.
TEST_F(ExtraCars, APackThatIsThereButCannotBeReadSaysWhy) {
    const Path unreadable = putFile(folder / "locked.zrvx", pack);
    const Path inFolder = folder / "folder.zrvx";
    std::filesystem::create_directory(inFolder);
    const std::string unreadableText = pathToUtf8(unreadable) + " cannot be read (" + kInjectedError.message() + ")";
    {
        // The injected failure needs this object, so the call under test has to stay inside the
        // block.
        const auto locked = failSteps({FileStep::Read}, "locked.zrvx");
        EXPECT_FALSE(setExtraCarsPack(unreadable, error));
        EXPECT_EQ(error, unreadableText);
    }
    EXPECT_FALSE(setExtraCarsPack(inFolder, error));
    EXPECT_EQ(error, pathToUtf8(inFolder) + " cannot be read (it is a folder)");
    EXPECT_FALSE(activeExtraCarsPack());
    // Creating a symbolic link on Windows usually needs a special right, so the last case is left
    // out there.
    if (kOnWindows) return;

    const Path loop = folder / "loop.zrvx";
    // The link's target is its own name, looked up in the same folder, so following it never ends.
    // The entry is there, and the message must not claim otherwise.
    std::filesystem::create_symlink(loop.filename(), loop);
    EXPECT_FALSE(setExtraCarsPack(loop, error));
    EXPECT_EQ(error, pathToUtf8(loop) + " cannot be read (" +
                         std::make_error_code(std::errc::too_many_symbolic_link_levels).message() + ")");
}

}  // namespace
}  // namespace zrvtest
