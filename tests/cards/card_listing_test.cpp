/*
 * Lists the saves on folder cards and card images and compares the result as rows of text. The
 * helper summary gives one row for each save, and shown adds the totals and times, so that two
 * whole listings can be compared at once. For folder cards, scanListing puts a gate around the
 * scan to count which folders are listed, which is how the tests tell a fresh walk from remembered
 * results. The image tests alter words of a built card and check the names, dates, free space and
 * errors that are reported.
 */
#include "cards/card_listing.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "cards/save_title.h"
#include "platform/file_changes.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/dates.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

const std::string kOwnSave{kZrvSaveFolder};

// Keeps the order of the listing, so that ElementsAre also checks how the saves are sorted. A row
// reads like "ZZZ '' 1/259": name, title, number of files and bytes, then the marks for own and
// earlier saves.
std::vector<std::string> summary(const CardSaves& card) {
    std::vector<std::string> rows;
    for (const CardSaveEntry& save : card.saves) {
        rows.push_back(save.name + " '" + save.title + "' " + std::to_string(save.files) + "/" +
                       std::to_string(save.size) + (save.isZrvSave ? " own" : "") +
                       (save.isEarlierGameSave ? " earlier" : ""));
    }
    return rows;
}

TEST(SaveTitle, BecomesAscii) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        // Where the title's second line starts; 0 means that there is no break. "RACEDAY" with a
        // break at 4 becomes "RACE DAY".
        std::size_t lineBreak;
        std::string_view title;
    };
    // The first row takes both ends of the digit and letter ranges, and the second starts with the
    // codes right beside them, which turn into question marks. Spaces are trimmed and runs of them
    // merged, also around a line break. A lead byte without its second half is dropped, and a zero
    // byte ends the title; that row needs the sv suffix, or the text would already stop at the
    // zero.
    const Case cases[] = {
        {"\x82\x4F\x82\x58\x82\x60\x82\x79\x82\x81\x82\x9A", 0, "09AZaz"},
        {"\x82\x4E\x82\x59\x82\x7A\x82\x9B\x81\x45\x88\x9F", 0, "??????"},
        {"\x81\x69\x81\x94\x81\x5B\x81\x7C\x81\x95\x81\x6A", 0, "(#--&)"},
        {"RACEDAY", 4, "RACE DAY"},
        {" A \x81\x40 B ", 3, "A B"},
        {"\x81\x40\x81\x40", 2, ""},
        {"AB\x82", 0, "AB"},
        {"AB\0CD"sv, 0, "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(saveTitleToAscii(asBytes(c.text), c.lineBreak), c.title);

    Bytes icon = buildIconSys("RACE", "DAY");
    // 260 bytes are just enough for a title. One byte less gives no title at all, not a shortened
    // one.
    EXPECT_EQ(iconSysTitle(ByteSpan{icon}.first(260)), "RACE DAY");
    EXPECT_EQ(iconSysTitle(ByteSpan{icon}.first(259)), "");
    // Spoils the signature at the start of the file, after which the title is no longer read.
    icon[3] = 'X';
    EXPECT_EQ(iconSysTitle(icon), "");
}

TEST(FolderCardListing, PutsTheGamesOwnSaveFirst) {
    const TempFolder card;
    // Lies beside the saves, so it counts in the card's totals but gets no row of its own.
    putFile(card / "loose file", "12345");
    putFile(card / "BAKVRA-40188X/icon.sys", buildIconSys("Earlier"));
    // The span points into a temporary, which lives until the end of this statement and thus
    // through the write.
    putFile(card / "ZZZ/icon.sys", ByteSpan{buildIconSys("Cut short")}.first(259));
    const Path own = card / kOwnSave;
    const FileTime newest = timeToFileTime(1'700'000'000);
    setWriteTime(putFile(own / "icon.sys", buildIconSys("ZRV", "Game Data")), timeToFileTime(1'600'000'000));
    setWriteTime(putFile(own / "deep" / "garage", noise(36)), newest);
    // Set after garage was written, because adding an entry moves the folder's own time. The
    // save's folder keeps the present as its time, which is later than newest, so the check on
    // zrvSave.time also shows that this time is not used.
    setWriteTime(own / "deep", timeToFileTime(1'500'000'000));

    const FolderCardListing listing = listFolderCardSaves(card.path(), 2);
    EXPECT_THAT(summary(listing), ElementsAre(kOwnSave + " 'ZRV Game Data' 2/1000 own",
                                              "BAKVRA-40188X 'Earlier' 1/964 earlier", "ZZZ '' 1/259"));
    EXPECT_TRUE(listing.exists && listing.hasZrvSave);
    // One loose file, one file in each of the two other saves and two in the game's own.
    EXPECT_EQ(listing.files, 5u);
    EXPECT_EQ(listing.size, 5u + 964 + 259 + 1000);
    EXPECT_TRUE(listing.zrvSave.time == newest);
    EXPECT_EQ(listing.zrvSave.when, dateText(newest));
    EXPECT_FALSE(listFolderCardSaves(card / "loose file", 1).exists);
}

// Everything the page shows of a folder card.
std::vector<std::string> shown(const FolderCardListing& card) {
    std::vector<std::string> rows = summary(card);
    rows.push_back(std::to_string(card.files) + "/" + std::to_string(card.size));
    // Pairs the date as shown with the raw time, so that a difference in either makes two listings
    // unequal.
    for (const CardSaveEntry& save : card.saves) rows.push_back(save.when + " " + dateText(save.time));
    return rows;
}

// What cut-off writes of the save's files left in its folder is no part of the card: the page shows the card as it is
// without them, its size, its files and its last change. The same names elsewhere are the user's.
TEST(FolderCardListing, LeavesOutWhatCutOffWritesLeftInTheSave) {
    const TempFolder card;
    putFile(card / kOwnSave / "garage", noise(300));
    putFile(card / kOwnSave / "icon.sys", buildIconSys("ZRV"));
    putFile(card / "OTHER" / "garage.tmp", noise(7));
    const std::vector<std::string> clean = shown(listFolderCardSaves(card.path(), 1));
    // Later than the real files, so a leftover that was counted would change the save's date as
    // well as its size.
    const FileTime later = timeToFileTime(1'900'000'000);
    // The names differ in form: with and without the numbers, in other letter case, and after a
    // file called like the save itself, which is not in the folder.
    for (const std::string& name : {std::string{"garage.4321-7.tmp"}, std::string{"GARAGE.tmp"},
                                    std::string{"icon.sys.1-2.TMP"}, kOwnSave + ".88-1.tmp"}) {
        setWriteTime(putFile(card / kOwnSave / name, noise(8000)), later);
    }
    EXPECT_EQ(shown(listFolderCardSaves(card.path(), 1)), clean);
    // 300 bytes of garage and 964 of icon.sys make 1264; the 7 bytes in OTHER bring the card to
    // 1271 in 3 files.
    EXPECT_THAT(clean, testing::Contains(kOwnSave + " 'ZRV' 2/1264 own"));
    EXPECT_THAT(clean, testing::Contains("3/1271"));

    // The ending .tmp alone does not make a leftover. No file of the save is called notes, so this
    // one counts: 1264 + 5 = 1269.
    putFile(card / kOwnSave / "notes.tmp", noise(5));  // the user's own
    EXPECT_THAT(summary(listFolderCardSaves(card.path(), 1)), testing::Contains(kOwnSave + " 'ZRV' 3/1269 own"));
}

// Lists the card as a scan does, and tells which folders it listed.
std::map<Path, int> scanListing(const Path& card, FolderCardListing& listing, FolderCardMemory* memory) {
    std::map<Path, int> listed;
    // Returning no error lets each step go ahead, so the gate merely counts. It has to live until
    // the listing is done.
    const ScopedFileGate gate{[&](FileStep step, const Path& path) {
        if (step == FileStep::List) ++listed[path];
        return std::error_code{};
    }};
    listing = listFolderCardSaves(card, 1, memory);
    return listed;
}

TEST(FolderCardListing, WalksEachFolderOnce) {
    const TempFolder card;
    putFile(card / kOwnSave / "icon.sys", buildIconSys("ZRV"));
    putFile(card / kOwnSave / "deep" / "garage", noise(36));
    putFile(card / "OTHER" / "data", noise(7));
    FolderCardListing listing;
    const std::map<Path, int> listed = scanListing(card.path(), listing, nullptr);
    // The exact match also fails if a folder is listed twice or an unexpected one turns up.
    EXPECT_THAT(listed, testing::UnorderedElementsAre(testing::Pair(card.path(), 1), testing::Pair(card / "OTHER", 1),
                                                      testing::Pair(card / kOwnSave, 1),
                                                      testing::Pair(card / kOwnSave / "deep", 1)));
    EXPECT_EQ(listing.files, 3U);
}

// A scan that is given the last walk lists a large folder again only once it has changed, and shows what a scan from
// nothing would show after every kind of change.
TEST(FolderCardListing, AScanAfterAnotherWalksAgainOnlyWhatMayHaveChanged) {
    const TempFolder card;
    const Path own = card / kOwnSave;
    const Path big = card / "BIG";
    putFile(own / "GAMEDATA", noise(100));
    putFile(big / "sub" / "data", noise(10));
    // Together with sub this puts more than kListedAtEveryScan entries into BIG, while the other
    // folders stay small.
    for (std::uint64_t i = 0; i < kListedAtEveryScan; ++i) putFile(big / ("file" + std::to_string(i)), "1");
    // Moves the folders' times an hour back. A folder changed just before a scan may change again
    // without its time showing it, so a scan cannot rely on what it remembers of it.
    const auto settle = [&] {
        for (const Path& folder : {card.path(), own, big, big / "sub"}) {
            if (isFolder(folder)) {
                ASSERT_FALSE(setWriteTime(folder, FileTime::clock::now() - std::chrono::hours(1)));
            }
        }
    };
    settle();
    FolderCardMemory memory;
    FolderCardListing listing;
    EXPECT_TRUE(scanListing(card.path(), listing, &memory).contains(big));

    struct Change {
        const char* what;
        std::function<void()> make;
        bool bigListed;
    };
    // The order matters, as each change starts from the folders and the memory that the one before
    // left. Adding a file gives BIG a fresh time, so it is listed again once settled, and skipped
    // after that. Rewriting a file in sub leaves BIG's own time alone, yet the new size must show,
    // because sub is small and listed anyway.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a save's file rewritten in place", [&] { putFile(own / "GAMEDATA", noise(300)); }, false},
        {"a file in a small folder of a large one", [&] { putFile(big / "sub" / "data", noise(20)); }, false},
        {"a file added to the large folder", [&] { putFile(big / "added", "12"); }, true},
        {"the large folder settled, which the last look could not tell", settle, true},
        {"nothing since", [] {}, false},
        {"a folder removed from it", [&] { std::filesystem::remove_all(big / "sub"); }, true},
        {"the large folder removed", [&] { std::filesystem::remove_all(big); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const std::map<Path, int> listed = scanListing(card.path(), listing, &memory);
        EXPECT_EQ(listed.contains(big), change.bigListed);
        EXPECT_TRUE(listed.contains(own)) << "a small folder is listed at every scan";
        // The second listing has no memory and runs outside the gate, so it shows the true state
        // and does not affect the next round.
        EXPECT_EQ(shown(listing), shown(listFolderCardSaves(card.path(), 1)));
    }

    // The memory of one card is no help for another.
    const TempFolder other;
    putFile(other / "SAVE" / "data", "123");
    EXPECT_EQ(shown(listFolderCardSaves(other.path(), 1, &memory)), shown(listFolderCardSaves(other.path(), 1)));
}

TEST(CardImageListing, ListsSavesWithTheConsolesClock) {
    // The game's own save is built last but must come first. Month 13 has no name, so that date is
    // expected in plain numbers.
    const CardBuilder card{{{"ZZZ", {}, {.year = 0, .month = 13}},
                            {"BAKVRA-40188X", {{"data", noise(7)}}},
                            {kOwnSave, {{"garage", noise(3000)}, {"icon.sys", buildIconSys("ZRV", "Game Data")}}}}};
    const CardImageListing listing = readCardImageSaves(card.bytes());
    ASSERT_TRUE(listing.ok) << listing.error;
    ASSERT_THAT(summary(listing),
                ElementsAre(kOwnSave + " 'ZRV Game Data' 2/3964 own", "ZZZ '' 0/0", "BAKVRA-40188X '' 1/7 earlier"));
    EXPECT_EQ(listing.zrvSave.when, "4 Oct 2026 17:02 (PS2 clock)");
    EXPECT_EQ(listing.saves[1].when, "0000-13-04 17:02 (PS2 clock)");
    // Clusters hold 1 KB here, so clusters and KB count alike.
    EXPECT_EQ(listing.freeKb, 8001 - card.clustersInUse());
}

TEST(CardImageListing, CountsFreeSpaceAroundBadBlocks) {
    CardBuilder card;
    EXPECT_EQ(readCardImageSaves(card.bytes()).freeKb, 8000u);
    card.setFat(8005, 0xFFFFFFFF);  // beyond the clusters on offer
    EXPECT_EQ(readCardImageSaves(card.bytes()).freeKb, 8000u);
    // The clusters on offer now reach past 8005, which is in use. The end gains eight and the bad
    // block costs eight, so just that one cluster is lost: 8000 - 1 = 7999.
    card.set32(0xD0, 100);  // until a bad block moves their end on by eight
    EXPECT_EQ(readCardImageSaves(card.bytes()).freeKb, 7999u);
    // The allocation area now ends before the usual limit. The bad block still costs 8 clusters,
    // and one more is in use on the empty card.
    card.set32(0x38, 1000);
    EXPECT_EQ(readCardImageSaves(card.bytes()).freeKb, 1000u - 8 - 1);
}

TEST(CardImageListing, ListsNoMoreFilesThanACardCanHold) {
    std::vector<CardSave> saves{{"BIG"}};
    for (int i = 0; i < 1000; ++i) saves[0].files[std::to_string(i)] = {};
    for (int i = 0; i < 100; ++i) saves.push_back({"S" + std::to_string(i)});
    CardBuilder card{saves};
    // Points all 101 folders at the contents of BIG with a huge entry count. Without a limit the
    // listing would count 1000 files in each, about 101,000 in all.
    for (const CardSave& save : saves) {
        const std::size_t entry = card.entryOffset(save.folder);
        card.set32(entry + 0x04, 0xFFFFFFFF).set32(entry + 0x10, card.chain("BIG").front());
    }
    const CardImageListing listing = readCardImageSaves(card.bytes());
    std::uint64_t files = 0;
    for (const CardSaveEntry& save : listing.saves) files += save.files;
    EXPECT_EQ(listing.saves.size(), saves.size());
    // A cluster of 1024 bytes holds two directory entries of 512, so 8192 clusters hold at most
    // 16,384. The folders themselves must all still be listed.
    EXPECT_LE(files, 16'384u);
}

TEST(CardImageListing, SaysWhyAFileIsNoCard) {
    const TempFolder root;
    const CardImageListing missing = checkCardImage(root / "gone.ps2");
    EXPECT_FALSE(missing.exists);
    // A missing file is no error; exists alone tells of it.
    EXPECT_EQ(missing.error, "");

    // Without spare bytes the image has 8192 * 1024 = 8,388,608 bytes. Ps2CardImage reads that
    // layout, but the check for the listing refuses it.
    const Path bare = putFile(root / "bare.ps2", CardBuilder{{}, {.spareBytes = 0}}.bytes());
    EXPECT_EQ(checkCardImage(bare).error, "not an 8 MB PS2 card (8,388,608 bytes)");

    const Path sound = putFile(root / "sound.ps2", CardBuilder{}.bytes());
    EXPECT_TRUE(checkCardImage(sound).ok);
    EXPECT_EQ(checkCardImage(sound).path, sound);
    // Set after the same file passed, so the refusal comes from the failed read and not from the
    // content.
    const auto gate = failSteps({FileStep::Read});
    const CardImageListing locked = checkCardImage(sound);
    EXPECT_TRUE(locked.exists && !locked.ok);
    EXPECT_EQ(locked.error, "cannot be read");
}

}  // namespace
}  // namespace zrvtest
