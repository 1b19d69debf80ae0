/*
 * Checks card backups and restores on real files in a temporary install. A test builds a
 * CardBench, puts a card in it, runs a backup or restore, and compares the message, the file names
 * and the bytes on disk. Names that hold a time are compared through shapeOf. Failures and
 * meddling by others come from file gates, which are called with a file step and its path and can
 * return an error for it. A gate acts for as long as its object lives, so where later steps must
 * run freely it stands in a block of its own.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

#include "backup_fixture.h"
#include "cards/card_format.h"
#include "cards/card_listing.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// The text with a "9" for each digit, to compare the shape of a stamp.
std::string shapeOf(std::string text) {
    // Digits that are not part of the time change as well: "ZRV-mc1-" becomes "ZRV-mc9-" and
    // ".ps2" becomes ".ps9". A test that cares about the slot has to check it apart.
    std::ranges::replace_if(text, isDigit, '9');
    return text;
}

// The bench's folder on disk is mc0, but it is backed up as slot 2, so the file name, the zip's
// entries and the read me must all say mc1. The slot passed in decides, not the folder's own name.
TEST(FolderBackup, HoldsAReadMeAndThenTheCard) {
    const CardBench bench;
    bench.fill(kOldCard);
    const Attempt attempt = bench.backUpFolder(2, kBeforeEditSuffix);
    ASSERT_TRUE(attempt.done) << attempt.text;
    EXPECT_THAT(nameOf(attempt.backup), StartsWith("ZRV-mc1-"));
    EXPECT_EQ(shapeOf(nameOf(attempt.backup)), "ZRV-mc9-9999-99-99_9999-99-before-edit.zip");

    std::vector<ZipEntry> entries;
    std::string error;
    ASSERT_TRUE(readZip(attempt.backup, entries, error));
    const auto named = [](const char* name) { return Field(&ZipEntry::name, name); };
    ASSERT_THAT(entries, ElementsAre(named("ZRV-BACKUP.txt"), named("mc1/OTHER/"), named("mc1/OTHER/data"),
                                     named("mc1/SAVE/"), named("mc1/SAVE/garage")));
    // Only the two ends are compared, because the time between them differs from run to run.
    EXPECT_THAT(std::string{asText(entries[0].bytes)},
                AllOf(StartsWith("ZRV Vedezorivavar launcher 9.9: backup of memory card slot 2 (" +
                                 pathToUtf8(bench.folder) + "), made 2"),
                      EndsWith(".\r\nRestore it on the launcher's Saves page, or copy the mc1 folder in this zip over "
                               "the card folder (game\\mc1) while ZRV is closed.\r\n")));
}

// What cut-off writes of the save's files left in its folder is never zipped into a backup; the same names elsewhere
// are the user's, and are.
TEST(FolderBackup, LeavesOutWhatCutOffWritesLeftInTheSave) {
    const CardBench bench;
    const std::string save{kZrvSaveFolder};
    // Three of the six files must be left out: "garage.4321-7.tmp", "Garage.tmp" (the case of the
    // letters does not matter) and the one named after the save folder itself. "notes.tmp" stays
    // because no file of the save has that stem, and OTHER/garage.1-1.tmp stays because it lies in
    // another folder.
    bench.fill({{save + "/garage", noise(300, 1)},
                {save + "/garage.4321-7.tmp", noise(8000, 2)},
                {save + "/Garage.tmp", noise(90, 3)},
                {save + "/" + save + ".88-1.tmp", noise(90, 4)},
                {save + "/notes.tmp", Bytes(5, 1)},
                {"OTHER/garage.1-1.tmp", Bytes(6, 1)}});
    const Attempt attempt = bench.backUpFolder();
    ASSERT_TRUE(attempt.done) << attempt.text;
    std::vector<ZipEntry> entries;
    std::string error;
    ASSERT_TRUE(readZip(attempt.backup, entries, error)) << error;
    std::vector<std::string> names;
    for (const ZipEntry& entry : entries) names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("ZRV-BACKUP.txt", "mc0/" + save + "/", "mc0/" + save + "/garage",
                                   "mc0/" + save + "/notes.tmp", "mc0/OTHER/", "mc0/OTHER/garage.1-1.tmp"));
}

// A card that cannot be read in full must give an error and no backup, rather than a backup with a
// part missing. The order of the cases matters: the missing folder is tried before the card is
// filled in, and the oversized file comes last because it spoils the card for any backup after it.
TEST(FolderBackup, RefusesWhatItCannotHoldWhole) {
    const CardBench bench;
    EXPECT_EQ(bench.backUpFolder().text, "the card folder " + pathToUtf8(bench.folder) + " does not exist");
    bench.fill(kOldCard);
    {
        const auto gate = failSteps({FileStep::List}, "SAVE");
        EXPECT_EQ(bench.backUpFolder().text,
                  "cannot list " + pathToUtf8(bench.folder / "SAVE") + ": " + kInjectedError.message());
    }
    {
        const auto gate = failSteps({FileStep::Read}, "garage");
        EXPECT_EQ(bench.backUpFolder().text, "cannot read " + pathToUtf8(bench.folder / "SAVE" / "garage"));
    }
    // This one file takes up the whole limit, so the read me and OTHER/data push the total over
    // it.
    std::filesystem::resize_file(bench.folder / "SAVE" / "garage", kZipMaxUnpackedBytes);
    EXPECT_EQ(bench.backUpFolder().text, "the backup is too large");
    EXPECT_THAT(listBackups(bench.backups), IsEmpty());
}

TEST(Backup, DoesNotCountUntilItReadsBack) {
    const CardBench bench;
    bench.fill(kOldCard);
    putFile(bench.file, "card");
    // A valid zip with five entries, as many as a backup of kOldCard has: the read me, two folders
    // and two files. Neither a failure to unpack nor a count of entries can therefore give the
    // swap away; the entries themselves must be compared.
    const Bytes otherZip = bytesOf(bench.zip({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}));
    // A read directly in the backups folder is the check of the new backup. The gate swaps the
    // file just before it and reports no error, so the backup has only the contents to go by.
    const ScopedFileGate swapsTheFile{[&](FileStep step, const Path& path) {
        if (step == FileStep::Read && path.parent_path() == bench.backups) putFile(path, otherZip);
        return std::error_code{};
    }};
    EXPECT_EQ(bench.backUpFolder().text, "the new backup does not read back: ");
    EXPECT_EQ(bench.backUpFile().text, "the copy does not read back the same");
}

// Another launcher on the same install takes the name while this one writes, or an earlier launcher starts to write
// under it ("<name>.tmp"), which it renames only to a name that is still free.
TEST(Backup, NeverReplacesOneThatAnotherLauncherMakesMeanwhile) {
    for (const std::string_view planted : {"", ".tmp"}) {
        for (const bool cardFile : {false, true}) {
            SCOPED_TRACE(format("%s, %s", cardFile ? "card file" : "folder card", planted));
            const CardBench bench;
            bench.fill(kOldCard);
            putFile(bench.file, "card");
            Path theirs;
            const ScopedFileGate takesTheName{[&](FileStep step, const Path& path) {
                const std::string name = nameOf(path);
                // The file being created has a temporary name, from which writeLeftover gives the
                // stem, which is the name the backup is to have, and the process that writes it.
                // Names of any other form are let through.
                const std::optional<OwnName> ours = writeLeftover(name);
                // Once `theirs` is set the gate plants nothing more. Otherwise it would also take
                // the next name that the backup tries, and the one after that.
                if (step != FileStep::Create || path.parent_path() != bench.backups || !theirs.empty() || !ours)
                    return std::error_code{};
                EXPECT_EQ(ours->process, currentProcessId()) << "a backup that is cut off leaves a name that tells";
                theirs = putFile(bench.backups / (std::string{ours->stem} + std::string{planted}), "their backup");
                return std::error_code{};
            }};
            const Attempt attempt = cardFile ? bench.backUpFile() : bench.backUpFolder();
            ASSERT_TRUE(attempt.done) << attempt.text;
            EXPECT_EQ(textOf(theirs), "their backup");
            // When the name itself is taken, the backup moves on to one with a number at its end.
            // A planted ".tmp" file does not occupy the final name, so no number is added.
            const std::string numbered = planted.empty() ? "-9" : "";
            EXPECT_EQ(shapeOf(nameOf(attempt.backup)),
                      "ZRV-mc9-9999-99-99_9999-99" + numbered + (cardFile ? ".ps9" : ".zip"));
            // Their file counts as a backup when it bears the full name, which makes two, but not
            // when it ends in ".tmp". The folder holds two files either way, theirs and ours, so
            // our temporary file must be gone.
            EXPECT_EQ(listBackups(bench.backups).size(), planted.empty() ? 2u : 1u);
            EXPECT_EQ(listFolder(bench.backups).size(), 2u) << "nothing else is left";
        }
    }
}

TEST(Backup, GivesTheReasonWhenItCannotBeWritten) {
    const CardBench bench;
    bench.fill(kOldCard);
    {
        const ScopedFileGate fillsTheDisk{[&](FileStep step, const Path& path) {
            return step == FileStep::Write && path.parent_path() == bench.backups ? kDiskFull : std::error_code{};
        }};
        const Attempt attempt = bench.backUpFolder();
        // The backup's path is filled in although the backup failed, and the message names that
        // path rather than the temporary file that was being written.
        EXPECT_EQ(attempt.text, "cannot write " + pathToUtf8(attempt.backup) + ": the disk is full");
    }
    const std::string folder = pathToUtf8(bench.backups);
    std::filesystem::remove_all(bench.backups);
    putFile(bench.backups, "not a folder");
    EXPECT_EQ(bench.backUpFolder().text, "a file named backups is in the way of the backups folder (" + folder + ")");
    if (!kOnWindows) {
        std::filesystem::remove(bench.backups);
        // Nothing makes "gone", so the link leads nowhere. A plain test of whether the path exists
        // would follow the link and report that nothing is there.
        std::filesystem::create_directory_symlink(bench.root / "gone", bench.backups);
        EXPECT_EQ(bench.backUpFolder().text,
                  "a link named backups that leads to nothing is in the way of the backups folder (" + folder + ")");
    }
    // Listing must also cope with a backups path that is not a folder, and give an empty list.
    EXPECT_THAT(listBackups(bench.backups), IsEmpty());
    // Removes whatever still stands in the way: the plain file on Windows, the link itself
    // elsewhere. The same bench must then be able to make a backup, so the earlier failures left
    // nothing that blocks it.
    std::filesystem::remove(bench.backups);
    EXPECT_TRUE(bench.backUpFolder().done);
}

TEST(FolderRestore, BacksUpAndKeepsTheCardItReplaces) {
    const CardBench bench;
    bench.fill(kOldCard);
    const Attempt attempt = bench.restore(bench.zip(kNewCardEntries));

    EXPECT_EQ(snapshotOf(bench.folder), kNewCard);
    // A snapshot holds files only, so the empty folder needs a check of its own.
    EXPECT_TRUE(isFolder(bench.folder / "EMPTY"));
    // The card is alone in its parent folder, so the folder the zip was unpacked into is gone.
    // This bench has no card file, which would lie there too and make the count 2.
    EXPECT_EQ(listFolder(bench.folder.parent_path()).size(), 1u);
    // The old card is kept twice, once as a zip marked as made before a restore and once as the
    // folder itself, moved below "replaced". Each copy has to be complete.
    const BackupEntry before = listBackups(bench.backups).at(0);
    const FolderEntry kept = listFolder(bench.backups / "replaced").at(0);
    EXPECT_TRUE(before.beforeRestore);
    EXPECT_EQ(cardInZip(before.path), kOldCard);
    EXPECT_EQ(snapshotOf(kept.path), kOldCard);
    EXPECT_EQ(shapeOf(kept.name), "mc9-9999-99-99_9999-99");
    EXPECT_EQ(attempt.text, "Backed up the card as it was to " + nameOf(before.path) +
                                ". Restored 2 files from given.zip. The previous card folder is kept in "
                                "backups\\replaced\\" +
                                kept.name + ".");
}

TEST(FolderRestore, MakesNoBackupOfACardWithoutData) {
    const CardBench bench;
    // "MC1" and "mc1" are taken as the same card, so the third entry replaces the first. That
    // leaves two files, both empty, and the count in the message is 2 for three entries.
    const Path zip = bench.zip({{"MC1/a", toBytes("first")}, {"MC1/b"}, {"mc1/a"}});
    EXPECT_EQ(bench.restore(zip).text, "Restored 2 files from given.zip.");
    EXPECT_EQ(snapshotOf(bench.folder), (FolderSnapshot{{"a", {}}, {"b", {}}}));
    // The card now has two files, but neither holds a byte, so there is still no data to back up.
    // The folder is moved aside and kept all the same.
    EXPECT_THAT(bench.restore(zip).text, StartsWith("Restored 2 files from given.zip. The previous card folder"));
    EXPECT_THAT(listBackups(bench.backups), IsEmpty());
}

// Of two entries that the file system takes for one name, the later is the file; the message counts what is there.
TEST(FolderRestore, CountsTheFilesThatTheCardHolds) {
    const CardBench bench;
    const Attempt attempt =
        bench.restore(bench.zip({{"mc0/S/garage", toBytes("1")}, {"mc0/S/GARAGE", toBytes("2")}, {"mc0/S/garage"}}));
    const FolderSnapshot card = snapshotOf(bench.folder);
    // Windows takes the three entries for one file. Elsewhere "garage" and "GARAGE" are two files,
    // and the third entry overwrites the first, so the count is never 3.
    EXPECT_EQ(card.size(), kOnWindows ? 1u : 2u);
    EXPECT_EQ(attempt.text, format("Restored %zu files from given.zip.", card.size()));
}

// A zip of one card goes into whichever slot it is restored into. Of several, only that of the slot that its name
// tells, or else of the slot it goes into, is taken; without that one, nothing is.
TEST(FolderRestore, TakesTheCardOfItsOwnSlotOnly) {
    constexpr std::string_view kNamed = "ZRV-mc0-2026-10-04_1912-48.zip";
    struct Case {
        std::string_view name;
        std::vector<std::string_view> folders;
        int slot;
        std::string_view taken;  // or the refusal
    };
    // The fourth case restores a zip named for slot 1 into slot 2: the name decides which card is
    // taken out, the slot where it goes. The fifth is refused although it holds a single card,
    // because the name rules that card out. The third shows that folder names are matched whatever
    // their case.
    const std::vector<Case> cases{
        {"given.zip", {"mc1"}, 1, "mc1"},
        {"given.zip", {"mc0", "mc1"}, 2, "mc1"},
        {kNamed, {"mc1", "Mc0"}, 1, "Mc0"},
        {kNamed, {"mc0"}, 2, "mc0"},
        {kNamed, {"mc1"}, 1, "this backup is named for slot 1, but it holds no mc0 folder, only mc1"},
        {"ZRV-mc1-2026-10-04_1912-48.zip",
         {"mc0", "MCX"},
         2,
         "this backup is named for slot 2, but it holds no mc1 folder, only mc0, MCX"},
        {"given.zip",
         {"mc1", "mcx"},
         1,
         "this zip holds more than one card (mc1, mcx), and none of them is slot 1's (mc0)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(format("%s into slot %d", test.name, test.slot));
        const CardBench bench;
        std::vector<ZipEntry> entries{{"ZRV-BACKUP.txt"}};
        for (const std::string_view folder : test.folders) {
            entries.push_back({format("%s/", folder)});
            // Each card's only file holds the name of its own folder, so the restored bytes tell
            // which card was taken.
            entries.push_back({format("%s/from", folder), toBytes(folder)});
        }
        // The bench always writes "given.zip", so the zip is renamed to the name that the case
        // needs before it is restored.
        const Path zip = bench.root / std::string{test.name};
        std::filesystem::rename(bench.zip(entries), zip);
        const Attempt attempt = bench.restore(zip, test.slot);
        // A folder name such as "Mc0" has three characters, so a longer text is a refusal. A new
        // case must keep to that.
        if (test.taken.size() > 3) {
            EXPECT_EQ(attempt.text, test.taken);
            EXPECT_TRUE(isMissing(bench.folder));
        } else {
            EXPECT_EQ(attempt.text, format("Restored 1 files from %s.", test.name));
            EXPECT_EQ(snapshotOf(bench.folder), (FolderSnapshot{{"from", toBytes(test.taken)}}));
        }
    }
}

TEST(FolderRestore, RefusesABadZipBeforeItWritesAnything) {
    const CardBench bench;
    bench.fill(kOldCard);
    // Any step that would change a file both fails the test and is refused. The bench's zip and
    // putFile write while this gate stands, so they must not go through the gated steps, or the
    // test would fail by its own doing.
    const ScopedFileGate nothingChanges{[](FileStep step, const Path& path) {
        if (!changesFiles(step)) return std::error_code{};
        ADD_FAILURE() << "changes " << pathToUtf8(path);
        return kInjectedError;
    }};
    // Windows takes a device name for the device in any case, with an extension, with a space
    // before the dot, and with a superscript digit. It also drops dots and spaces at the end of a
    // name, so "a." and "a" would be one folder. The rest are an empty part, ".. " and a file
    // whose whole name is a dot.
    for (const std::string name : {"mc0//evil/x", "mc0/NUL", "mc0/a/con.txt", "mc0/Com1 .a/b", "mc0/lpt²", "mc0/a./b",
                                   "mc0/a ", "mc0/.. /x", "mc0/S/."}) {
        // A good entry comes first, so a restore that checked names only as it unpacked would
        // already have written that file.
        EXPECT_EQ(bench.restore(bench.zip({{"mc0/fine"}, {name}})).text, "unsafe name in the zip: " + name);
    }
    // These come close to a card but hold none: "mc0" is a file, "mc0/" has nothing in it, and the
    // last has its card folder one level too deep.
    for (const char* name : {"ZRV-BACKUP.txt", "mc0", "mc0/", "mc/a", "cards/mc0/a"}) {
        EXPECT_EQ(bench.restore(bench.zip({{name}})).text, "this zip holds no memory card (no mc0 / mc1 folder)");
    }
    EXPECT_EQ(bench.restore(putFile(bench.root / "short.zip", "PK")).text, "not a zip file");
}

TEST(FolderRestore, TakesADotPartAsTheFolderItStandsIn) {
    const CardBench bench;
    // "S/./f" becomes S/f and "./T/./" becomes the folder T, so the message counts f and g only. A
    // dot is accepted as a folder part on the way, while as the name of a file it is refused.
    const Attempt attempt = bench.restore(bench.zip({{"mc0/S/./f", toBytes("in S")}, {"mc0/./g"}, {"mc0/./T/./"}}));
    EXPECT_EQ(attempt.text, "Restored 2 files from given.zip.");
    EXPECT_EQ(snapshotOf(bench.folder), (FolderSnapshot{{"S/f", toBytes("in S")}, {"g", {}}}));
    EXPECT_TRUE(isFolder(bench.folder / "T"));
}

TEST(FolderRestore, TakesNamesThatOnlyResembleDevices) {
    const CardBench bench;
    // "console" only begins like a device, "com" has no digit, "com10" has one too many, and
    // ".nul" has nothing before its dot.
    EXPECT_TRUE(bench.restore(bench.zip({{"mc0/console"}, {"mc0/com"}, {"mc0/com10"}, {"mc0/.nul"}})).done);
}

TEST(FolderRestore, SaysWhereTheFoldersAreWhenAMoveFails) {
    const CardBench bench;
    bench.fill(kOldCard);
    const Path zip = bench.zip(kNewCardEntries);
    const std::string reason = " (" + kInjectedError.message() + "); ";
    const auto onlyTheCardIsBesideIt = [&] {
        const auto beside = listFolder(bench.folder.parent_path());
        return beside.size() == 1 && beside[0].path == bench.folder;
    };
    // The second round must give the same answer as the first, which shows that a failed move
    // leaves nothing behind that changes the next restore.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto gate = failSteps({FileStep::Rename}, "replaced");
        EXPECT_EQ(bench.restore(zip).text,
                  "nothing was changed: the card folder is in use (" + kInjectedError.message() + ")");
        EXPECT_TRUE(onlyTheCardIsBesideIt());
        EXPECT_EQ(snapshotOf(bench.folder), kOldCard);
    }
    {
        // A card folder that may not be moved, with no file of it held: the user may not change it.
        const ScopedFileGate denied{[](FileStep step, const Path& path) {
            return step == FileStep::Rename && contains(pathToUtf8(path), "replaced") ? kDenied : std::error_code{};
        }};
        EXPECT_EQ(bench.restore(zip).text,
                  "nothing was changed: the memory card's folder may not be changed (read-only)");
        EXPECT_TRUE(onlyTheCardIsBesideIt());
        EXPECT_EQ(snapshotOf(bench.folder), kOldCard);
    }
    {
        // Here the card cannot be moved to "replaced", and afterwards the unpacked files cannot be
        // removed either. The message must give both facts, since the leftover folder stays beside
        // the card.
        const ScopedFileGate holdsBoth{[](FileStep step, const Path& path) {
            const bool held = (step == FileStep::Rename && contains(pathToUtf8(path), "replaced")) ||
                              (step == FileStep::Remove && contains(pathToUtf8(path), ".restore-"));
            return held ? kInjectedError : std::error_code{};
        }};
        const std::string text = bench.restore(zip).text;
        const Path staging = listFolder(bench.folder.parent_path()).at(1).path;
        EXPECT_EQ(text, "nothing was changed: the card folder is in use (" + kInjectedError.message() +
                            "); the unpacked files are left in " + pathToUtf8(staging));
        // Its name tells the process that made it.
        const std::optional<OwnName> own = parseOwnName(pathToUtf8(staging.filename()), "");
        ASSERT_TRUE(own.has_value()) << staging;
        EXPECT_EQ(own->process, currentProcessId());
    }
    // The leftover of the case above is cleared by hand. The next case ends by checking that
    // nothing at all lies beside the place of the card.
    std::filesystem::remove_all(listFolder(bench.folder.parent_path()).at(1).path);

    // This time the old card reaches "replaced", and then neither the new card nor the old one can
    // be moved into the card's place. The gate stands until the test ends, so the attempt at the
    // next start fails as well.
    const auto gate = failSteps({FileStep::Rename}, pathToUtf8(bench.folder));
    const std::string text = bench.restore(zip).text;
    const Path kept = listFolder(bench.backups / "replaced").at(0).path;
    EXPECT_EQ(text, "the restored card could not be put in place" + reason +
                        "the previous card folder could not be moved back and is in " + pathToUtf8(kept) +
                        "; the launcher puts it back when it starts");
    EXPECT_EQ(snapshotOf(kept), kOldCard);
    EXPECT_TRUE(isMissing(bench.folder));
    EXPECT_THAT(listFolder(bench.folder.parent_path()), IsEmpty());

    // Nor can the next start put it back, for a reason that no hold explains: it says where the card is and what the
    // user can do, and promises no try that cannot succeed.
    const std::string told = settleCutOffRestore(bench.folder, 1, bench.backups);
    EXPECT_THAT(told, testing::HasSubstr("Move " + pathToUtf8(absolutePath(kept)) + " to " +
                                         pathToUtf8(absolutePath(bench.folder)) + " by hand while ZRV is closed."));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("tries again")));
}

// A link at `link` to the folder or file `target`, as the system makes one; the reason when it cannot.
std::error_code makeLink(const Path& target, const Path& link) {
    // A bench that has not been filled has no "game" folder yet, and a link cannot be made in a
    // folder that is missing.
    std::filesystem::create_directories(link.parent_path());
    std::error_code error;
#ifdef _WIN32
    // Windows has separate kinds of link for folders and files, so the target must exist already
    // for the right one to be chosen.
    const DWORD kind = std::filesystem::is_directory(target) ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    // The second flag lets an ordinary user make the link where developer mode is on. Without that
    // mode or the right to make links the call fails, and the tests skip.
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        error = {static_cast<int>(GetLastError()), std::system_category()};
    }
#else
    if (std::filesystem::is_directory(target)) {
        std::filesystem::create_directory_symlink(target, link, error);
    } else {
        std::filesystem::create_symlink(target, link, error);
    }
#endif
    // Some systems report success and make nothing that leads anywhere.
    if (!error && !inspectPath(link).isLink) error = std::make_error_code(std::errc::function_not_supported);
    return error;
}

// A card folder that is a link leads to a card that lies elsewhere, perhaps another install's. A restore moves the
// card folder, which would take that card away from where the link leads, so it is refused before anything moves.
TEST(FolderRestore, RefusesACardFolderThatIsALink) {
    const CardBench other;  // the install whose card it is
    other.fill(kOldCard);
    const CardBench bench;
    // An error code counts as true when it holds an error, so this branch is the failure. The
    // bench is left unfilled because the link needs the card folder's path to be free.
    if (const std::error_code linked = makeLink(other.folder, bench.folder)) {
        GTEST_SKIP() << "no link can be made here: " << linked.message();
    }

    const Attempt attempt = bench.restore(bench.zip(kNewCardEntries));
    EXPECT_FALSE(attempt.done);
    EXPECT_THAT(attempt.text, StartsWith("nothing was changed: " + pathToUtf8(absolutePath(bench.folder)) +
                                         " is a link to " + pathToUtf8(resolvedPath(other.folder)) + ", and "));
    EXPECT_TRUE(inspectPath(bench.folder).isLink);
    EXPECT_EQ(snapshotOf(bench.folder), kOldCard);
    EXPECT_EQ(snapshotOf(other.folder), kOldCard);
    EXPECT_TRUE(isMissing(bench.backups)) << "no backup, kept folder or note";
    // A folder for unpacking could turn up beside the link or beside the card it leads to, so both
    // places are counted.
    EXPECT_EQ(listFolder(bench.folder.parent_path()).size(), 1u);
    EXPECT_EQ(listFolder(other.folder.parent_path()).size(), 1u);
}

// A card file that is a link gets the backup's bytes where it leads, and stays a link.
TEST(CardFileRestore, WritesThroughALinkToTheCardFile) {
    const CardBench bench;
    const Path real = putFile(bench.root / "elsewhere" / "real.ps2", "years of play");
    if (const std::error_code linked = makeLink(real, bench.file)) {
        GTEST_SKIP() << "no link can be made here: " << linked.message();
    }

    const Bytes card(kCardImageBytes, 2);
    const Attempt attempt = bench.restore(putFile(bench.root / "given.ps2", card));
    ASSERT_TRUE(attempt.done) << attempt.text;
    // Renaming a new file over the card's path would replace the link and leave the real file with
    // its old bytes. This check and the next would each show that.
    EXPECT_TRUE(inspectPath(bench.file).isLink);
    EXPECT_TRUE(bytesOf(real) == card);
    EXPECT_EQ(textOf(listBackups(bench.backups).at(0).path), "years of play");
    EXPECT_EQ(listFolder(real.parent_path()).size(), 1u);
}

TEST(CardFileRestore, CopiesTheCardItReplaces) {
    const CardBench bench;
    const Bytes card(kCardImageBytes, 2);
    // The ending is in capitals to show that it is still known as a card file; otherwise the
    // restore would go the way of a zip. No card file exists yet, so the first message mentions no
    // backup.
    const Path backup = putFile(bench.root / "given.PS2", card);
    EXPECT_EQ(bench.restore(backup).text, "Restored card.ps2 from given.PS2.");

    // Far too short for a card, and copied all the same. A backup to be restored must have the
    // exact size, but the file it replaces need not.
    putFile(bench.file, "a damaged card is kept too");
    const Attempt attempt = bench.restore(backup);
    const Path before = listBackups(bench.backups).at(0).path;
    EXPECT_EQ(attempt.text,
              "Backed up the card as it was to " + nameOf(before) + ". Restored card.ps2 from given.PS2.");
    EXPECT_EQ(shapeOf(nameOf(before)), "ZRV-mc9-9999-99-99_9999-99-before-restore.ps9");
    EXPECT_EQ(textOf(before), "a damaged card is kept too");
    EXPECT_TRUE(bytesOf(bench.file) == card);
}

TEST(CardFileRestore, LeavesTheCardAloneWhenInDoubt) {
    const CardBench bench;
    putFile(bench.file, "years of play");
    const Path backup = bench.root / "given.ps2";
    EXPECT_EQ(bench.restore(backup).text, "cannot read " + pathToUtf8(backup));
    // One byte too few and one too many: only the exact size is accepted.
    for (const std::size_t size : {kCardImageBytes - 1, kCardImageBytes + 1}) {
        EXPECT_EQ(bench.restore(putFile(backup, Bytes(size))).text, "the backup is not an 8 MB PS2 card");
    }
    // With both steps failing, the restore can learn neither what the card file is nor what it
    // holds. It must not take that for a missing card, which would let it write without a copy.
    // The backup, "given.ps2", does not match the gate and stays readable.
    const auto gate = failSteps({FileStep::Inspect, FileStep::Read}, "card.ps2");
    EXPECT_EQ(bench.restore(putFile(backup, Bytes(kCardImageBytes))).text,
              "nothing was changed: the copy of the card as it is failed (cannot read " + pathToUtf8(bench.file) + ")");
    EXPECT_EQ(textOf(bench.file), "years of play");
}

}  // namespace
}  // namespace zrvtest
