/*
 * Lays out card folders, card files, backups and photos under a temporary root and checks where
 * the launcher looks for them, what a scan reports and how backing up and restoring a slot end.
 * The places follow from the root and the settings and are worked out anew at each call, so a test
 * changes the settings first and then asks again. The command tests run in order: fill the card,
 * back it up, take the archive's path from the backup list, then restore from it. Where another
 * launcher is needed, the test itself holds the card's lock.
 */
#include "cards/card_scan.h"

#include <gmock/gmock.h>

#include <thread>

#include "cards/card_lock.h"
#include "cards/slot_commands.h"
#include "platform/file_changes.h"
#include "settings/settings.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;

// Turns each backup into one line of text, so that a single matcher checks order, slot and both
// flags. A flag is written only when set: a row without ", file" also shows that the backup was
// not taken for a card file.
std::vector<std::string> summary(const std::vector<BackupEntry>& backups) {
    std::vector<std::string> rows;
    for (const BackupEntry& backup : backups) {
        rows.push_back(format("%s: slot %d%s%s", pathToUtf8(backup.path.filename()), backup.slot,
                              backup.cardFile ? ", file" : "", backup.beforeRestore ? ", before" : ""));
    }
    return rows;
}

// GoogleTest builds a new fixture for each test, so neither files nor settings carry over. The
// backups lie directly below the root, the cards below its game folder.
struct Cards : testing::Test {
    CardPlaces places() const { return cardPlaces(root.path(), root / "game", settings); }
    // Each file holds 4 bytes, which the byte totals below count on. The time is an offset in
    // seconds from a fixed moment, so the order by age does not depend on the order or speed of
    // writing.
    void putAt(std::int64_t time, std::string_view name) const {
        setWriteTime(putFile(root / name, "1234"), timeToFileTime(1'700'000'000 + time));
    }

    const TempFolder root;
    Settings settings;
};

TEST_F(Cards, LieWhereTheSettingsSay) {
    settings.card1 = {true, ""};
    settings.card2 = {true, "cards/ö.ps2"};
    // Slot 1 is set to a card file but names none, and so stays with its folder card.
    EXPECT_FALSE(places().slot(1).usesCardFile);
    EXPECT_TRUE(places().slot(2).usesCardFile);
    EXPECT_EQ(places().slot(2).cardFile, root / "game/cards/ö.ps2");
    EXPECT_EQ(places().slot(2).folder, root / "game/mc1");
    // Slot 0 is not a slot a player can choose, yet asking for it is harmless: it gives mc0, the
    // folder of slot 1.
    EXPECT_EQ(places().slot(0).folder, root / "game/mc0");
    EXPECT_EQ(places().photosFolder, root / "game/usb0");

    // A relative photo folder starts at the root, whereas the relative card file above started at
    // the game folder.
    settings.usbRoot = "pics";
    EXPECT_EQ(places().photosFolder, root / "pics");
    // Linux takes "Q:\\pics" for a relative name, so merely joining it to the root would put it
    // below the root. Such paths must come through letter for letter on every platform.
    for (const char* absolute : {"Q:\\pics", "Q:/pics", "\\\\server\\pics", "//server/pics"}) {
        settings.usbRoot = absolute;
        EXPECT_EQ(pathToUtf8(places().photosFolder), absolute);
    }
}

TEST_F(Cards, ScanListsBackupsNewestFirstAndPhotos) {
    // The files are made in another order than their times, 10, 40, 20, 30, so the expected list
    // can only come from sorting by time. Prefix, slot and ending count in either case, and mcX,
    // being neither mc0 nor mc1, gives slot 0.
    putAt(10, "backups/zrv-MC0-x.ZIP");
    putAt(40, "backups/ZRV-mc1-a-Before-Restore.ps2");
    putAt(20, "backups/ZRV-mcX.zip");
    putAt(30, "backups/ZRV-mc0-a-before-edit.zip");
    // None of these is a backup: one ends in .tmp, one lacks the prefix, and the last makes a
    // folder that is merely named like a backup, whose content must not be listed either.
    for (const char* other : {"ZRV-mc0-a.zip.tmp", "other.zip", "ZRV-mc0-folder.zip/ZRV-mc0-a.zip"}) {
        putFile(root / "backups" / other, "");
    }
    putAt(10, "game/usb0/ZRV/IMG0001.JPG");
    putAt(20, "game/usb0/ZRV/b.jpg");
    putAt(30, "game/usb0/ZRV/c.jpeg");
    // This makes a folder called d.jpg. With it and c.jpeg left out, two photos of 4 bytes remain,
    // 8 in all, and b.jpg at 20 is newer than IMG0001.JPG at 10.
    putAt(40, "game/usb0/ZRV/d.jpg/e.jpg");

    const CardScan scan = scanCardPlaces(places(), true);
    EXPECT_THAT(summary(scan.backups),
                ElementsAre("ZRV-mc1-a-Before-Restore.ps2: slot 2, file, before", "ZRV-mc0-a-before-edit.zip: slot 1",
                            "ZRV-mcX.zip: slot 0", "zrv-MC0-x.ZIP: slot 1"));
    EXPECT_EQ(scan.photos.count, 2u);
    EXPECT_EQ(scan.photos.bytes, 8u);
    EXPECT_EQ(scan.photos.newestName, "b.jpg");
}

TEST_F(Cards, ScanReadsOnlyTheCardFilesInUse) {
    putFile(root / "game/a.ps2", CardBuilder{}.bytes());
    putFile(root / "game/mc1/SAVE/data", "x");
    settings.card1 = {false, "a.ps2"};
    settings.card2 = {true, "a.ps2"};
    const CardScan scan = scanCardPlaces(places(), false);
    // The arrays count from 0, so index 0 is slot 1. Both slots name a.ps2, which exists, but slot
    // 1 is not set to use it and so reports no card file.
    EXPECT_FALSE(scan.slotCardFiles[0].exists || scan.slotFolderCards[0].exists || scan.photos.exists);
    EXPECT_TRUE(scan.slotCardFiles[1].ok);
    // The folder card of slot 2 is read as well, although the slot uses a card file.
    EXPECT_EQ(scan.slotFolderCards[1].saves.size(), 1u);
    EXPECT_TRUE(scan.backups.empty());
}

TEST_F(Cards, DemoFillsAnEmptyListOfBackups) {
    // The flag asks for made-up backups, but they appear only when no real ones are found: the
    // sorting test passes it too and gets just its own four.
    const auto backups = scanCardPlaces(places(), true).backups;
    ASSERT_EQ(backups.size(), 5u);
    EXPECT_EQ(summary(backups)[2], "ZRV-mc1-2026-10-04_1702-33.ps2: slot 2, file");
    EXPECT_EQ(dateText(backups[2].time), "4 Oct 2026 17:02");
}

TEST_F(Cards, NamesThatMayBeTakenAreNeverHandedOut) {
    std::string error;
    // The first try carries no number, the later ones 2 to 99. Each name is created at once, which
    // pushes the next call one further; after 99 the answer is an empty path and an error.
    for (int number = 1; number <= 99; ++number) {
        const Path path = unusedPath(root / "a", "-x.zip", error);
        ASSERT_EQ(path, root / (number == 1 ? "a-x.zip" : format("a-%d-x.zip", number)));
        putFile(path, "");
    }
    EXPECT_EQ(unusedPath(root / "a", "-x.zip", error), Path{});
    EXPECT_EQ(error, "no free name for " + pathToUtf8(root / "a-x.zip"));

    // While this gate lives, looking at a file fails. A name whose state is unknown counts as
    // taken, even though nothing called b exists.
    const auto gate = failSteps({FileStep::Inspect});
    EXPECT_EQ(unusedPath(root / "b", "", error), Path{});
    EXPECT_EQ(error, "cannot tell whether " + pathToUtf8(root / "b") + " exists");
}

TEST_F(Cards, CommandsGoByTheKindOfTheSlot) {
    using enum SlotOutcome::Kind;
    const auto expect = [](const SlotOutcome& outcome, SlotOutcome::Kind kind, const std::string& beginning) {
        EXPECT_EQ(outcome.kind, kind) << outcome.text;
        EXPECT_THAT(outcome.text, testing::StartsWith(beginning));
    };
    settings.card2 = {true, "second.ps2"};
    // This has to run before second.ps2 is written: a missing card file makes the backup fail
    // rather than be refused.
    expect(backupSlot(places(), 2), Failed, "Backup failed: cannot read ");
    putFile(root / "game/second.ps2", CardBuilder{}.bytes());
    putFile(root / "game/mc0/SAVE/data", "x");
    expect(backupSlot(places(), 1), Done, "Backed up slot 1 to ZRV-mc0-");
    expect(backupSlot(places(), 2), Done, "Backed up slot 2's card file to ZRV-mc1-");

    const auto backups = listBackups(root / "backups");
    ASSERT_EQ(backups.size(), 2u);
    // The two backups are made moments apart, so their order in the list is not relied on; the
    // cardFile flag picks them. If index 0 is the card file, the zip is index 1.
    const Path zip = backups[backups[0].cardFile ? 1 : 0].path;
    const Path copy = backups[backups[0].cardFile ? 0 : 1].path;
    expect(restoreSlot(places(), 1, copy), Refused, "That backup is a card file: set slot 1 to a card file first.");
    expect(restoreSlot(places(), 2, zip), Refused,
           "That backup is a folder card: set slot 2 to the folder card first.");
    expect(restoreSlot(places(), 0, zip), Refused, "Choose memory card slot 1 or 2.");
    expect(restoreSlot(places(), 3, copy), Refused, "Choose memory card slot 1 or 2.");
    expect(restoreSlot(places(), 1, root / "gone.zip"), Failed, "Restore failed: cannot read ");
    // A restore that goes ahead first backs up the present card, and its text begins with that
    // backup's name.
    expect(restoreSlot(places(), 1, zip), Done, "Backed up the card as it was to ZRV-mc0-");
    expect(restoreSlot(places(), 2, copy), Done, "Backed up the card as it was to ZRV-mc1-");
}

// Another launcher works on the card: one that finishes soon is waited for, one that does not is told of.
TEST_F(Cards, CommandsKeepOffACardThatAnotherLauncherWorksOn) {
    using namespace std::chrono_literals;
    putFile(root / "game/mc0/SAVE/data", "x");
    // Waiting 0 ms means the lock is taken at once or not at all. It keeps out commands of this
    // same process too, which is what lets the test play the other launcher.
    FileLock other = lockCard(root / "game/mc0", 0ms);
    ASSERT_TRUE(other.held());
    const SlotOutcome refused = backupSlot(places(), 1);
    EXPECT_EQ(refused.kind, SlotOutcome::Kind::Refused);
    EXPECT_EQ(refused.text, "Another launcher is changing, backing up or restoring memory card slot 1 right now, so "
                            "nothing was changed. Try again in a moment.");
    EXPECT_TRUE(listBackups(root / "backups").empty());

    // The lock is let go after 200 ms, while the backup below is already waiting, so the command
    // has to wait longer than that before it gives up. The thread uses the local lock by reference
    // and must be joined before the test can return.
    std::thread release{[&] {
        std::this_thread::sleep_for(200ms);
        other.release();
    }};
    const SlotOutcome waited = backupSlot(places(), 1);
    release.join();
    EXPECT_EQ(waited.kind, SlotOutcome::Kind::Done) << waited.text;

    const Path zip = listBackups(root / "backups").at(0).path;
    {
        const FileLock again = lockCard(root / "game/mc0", 0ms);
        EXPECT_EQ(restoreSlot(places(), 1, zip).kind, SlotOutcome::Kind::Refused);
        EXPECT_EQ(textOf(root / "game/mc0/SAVE/data"), "x");
    }

    // Where no lock can be made, a backup still reads the card, and a restore does not change it.
    std::filesystem::create_directory(root / "game/mc0.lock");
    EXPECT_EQ(backupSlot(places(), 1).kind, SlotOutcome::Kind::Done);
    // A lock that cannot be made ends in Failed, one that somebody else holds in Refused, so the
    // player is not told to try again in vain.
    const SlotOutcome restore = restoreSlot(places(), 1, zip);
    EXPECT_EQ(restore.kind, SlotOutcome::Kind::Failed);
    EXPECT_THAT(restore.text, testing::AllOf(testing::StartsWith("Nothing was changed: the launcher could not keep "
                                                                 "other launchers off memory card slot 1 ("),
                                             testing::HasSubstr("mc0.lock: ")));
    EXPECT_EQ(textOf(root / "game/mc0/SAVE/data"), "x");
}

// A restore into a card whose folder is not there, nor the folder that holds it, keeps other launchers off it too.
TEST_F(Cards, ARestoreIntoAMissingCardTakesItsLock) {
    using namespace std::chrono_literals;
    putFile(root / "game/mc0/SAVE/data", "x");
    ASSERT_EQ(backupSlot(places(), 1).kind, SlotOutcome::Kind::Done);
    const Path zip = listBackups(root / "backups").at(0).path;
    std::filesystem::remove_all(root / "game");
    {
        const FileLock other = lockCard(root / "game/mc0", 0ms);
        ASSERT_TRUE(other.held()) << "made where its folder was missing";
        EXPECT_EQ(restoreSlot(places(), 1, zip).kind, SlotOutcome::Kind::Refused);
        // The lock may create the missing game folder, but neither it nor the refused restore may
        // create the card's own folder.
        EXPECT_TRUE(isMissing(root / "game/mc0"));
    }
    EXPECT_EQ(restoreSlot(places(), 1, zip).kind, SlotOutcome::Kind::Done);
    EXPECT_EQ(textOf(root / "game/mc0/SAVE/data"), "x");
}

}  // namespace
}  // namespace zrvtest
