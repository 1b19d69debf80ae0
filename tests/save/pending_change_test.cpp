/*
 * Checks the note that records a Garage change under way: reading its text, judging it against the
 * save folder, and reporting on it. A typical test writes a note with pendingGarageChangeText,
 * puts files in the save folder, and calls classifyPendingGarageChange or
 * reportPendingGarageChange. The fingerprints in the note, taken before and after the change, are
 * compared with the files to decide the state. Reporting removes a settled note, so a test that
 * needs both calls must classify first. Locks, injected errors and symbolic links bring about the
 * cases in which the note or its folder cannot be used.
 */
#include "save/change/pending_change.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "cards/card_format.h"
#include "platform/files.h"
#include "save/change_fixture.h"
#include "support/file_faults.h"
#include "support/test_files.h"
#include "support/test_paths.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

TEST(PendingChange, SkipsWhatItDoesNotUnderstand) {
    // Lines that start with #, have no equals sign or use an unknown key are passed over, and keys
    // are case-sensitive, so Backup sets nothing. The last title wins: it is split at its first
    // equals sign and loses its carriage return, which gives a=b. A slot that is no number or does
    // not fit leaves the earlier 2 in place. The last line needs no line end.
    const PendingGarageChange note =
        parsePendingGarageChange("#title=comment\ntitle=first\r\ntitle=a=b\r\nno equals\n\nslot= "
                                 "2\nslot=x\nslot=9999999999\nBackup=no\nafter=x");
    EXPECT_EQ(note.title, "a=b");
    EXPECT_EQ(note.slot, 2);
    EXPECT_EQ(note.backup, "");
    EXPECT_EQ(note.after, "x");
}

TEST(PendingChange, TheBackupIsABareFileName) {
    // A refused name clears the good one before it instead of leaving it, unlike a bad slot, so
    // the note then names no backup at all. Both kinds of slash and the drive prefix are refused
    // on every platform.
    for (const std::string name : {"../x.zip", "..\\x.zip", "/x.zip", "C:x.zip", "..", "a\tb"}) {
        EXPECT_EQ(parsePendingGarageChange("backup=good.zip\nbackup=" + name).backup, "") << name;
    }
    EXPECT_EQ(parsePendingGarageChange("backup=ZRV-mc0-1.zip").backup, "ZRV-mc0-1.zip");
}

TEST(PendingChange, IsSettledUnlessTheCardMatchesNeitherState) {
    // The message field is what reportPendingGarageChange must leave in the string, where
    // "untouched" means that it wrote nothing.
    struct Case {
        const char* onCard;  // null: the save folder is gone
        PendingState state;
        const char* message;
    };
    // The third content, nex, is as long as new, so the size alone cannot settle it: the bytes
    // have to match one of the two fingerprints.
    const Case cases[]{
        {"old", PendingState::NotStarted,
         "an earlier Garage change (Wash?) had not started; the save is as it was; its note removed"},
        {"new", PendingState::Done, "an earlier Garage change (Wash?) had finished; its note removed"},
        {"nex", PendingState::Half, "untouched"},
        {nullptr, PendingState::Half, "untouched"},
    };
    for (const Case& c : cases) {
        const TempFolder root;
        if (c.onCard) putFile(root / "save/garage", c.onCard);
        const Path path = putFile(pendingGarageChangePath(root.path()),
                                  pendingGarageChangeText({.title = "Wash?",
                                                           .save = root / "save",
                                                           .before = bytesFingerprints({{"garage", toBytes("old")}}),
                                                           .after = bytesFingerprints({{"garage", toBytes("new")}})}));
        // This has to come before the report, which removes the note when the state is NotStarted
        // or Done.
        EXPECT_EQ(classifyPendingGarageChange(root.path()).state, c.state) << c.message;

        std::string message = "untouched";
        // Half is the one state here that gives false: the message is not written and the note
        // stays for the user to decide on.
        EXPECT_EQ(reportPendingGarageChange(root.path(), &message), c.state != PendingState::Half);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(isFile(path), c.state == PendingState::Half);
    }
}

// The note of a change that another launcher is making is left to it; one whose lock another program holds waits.
TEST(PendingChange, IsLeftAloneWhileAnotherKeepsItsLockAndSaysWho) {
    for (const bool launcher : {true, false}) {
        if (!launcher && kOnWindows) continue;  // a program's hold there is shown with a program of its own
        const TempFolder root;
        const Path note = putFile(pendingGarageChangePath(root.path()),
                                  pendingGarageChangeText({.title = "Wash?", .save = root / "save"}));
        std::string message;
        // Declared outside the branches so that the lock is still held when the report runs, and
        // after root so that it is released before root is destroyed.
        FileLock other;
#ifndef _WIN32
        const Path lockFile = root / "garage-change-pending.lock";
        int held = -1;
        if (launcher) {
            other = lockPendingGarageChange(root.path(), std::chrono::milliseconds{0});
        } else {
            // A flock belongs to the open file description, not to the process, so a descriptor
            // opened here can stand for another program. The file also holds text that the
            // launcher did not write.
            putFile(lockFile, "kept by a sync tool");
            held = ::open(lockFile.c_str(), O_RDWR);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
#else
        other = lockPendingGarageChange(root.path(), std::chrono::milliseconds{0});
#endif
        // The result is true although the note stays, as the check on the file below shows: a
        // change that someone else may still be making is no half-done one to ask the user about.
        EXPECT_TRUE(reportPendingGarageChange(root.path(), &message));
#ifndef _WIN32
        // Closing the descriptor drops the flock. In the launcher's round held is still -1 and
        // there is nothing to close.
        if (held >= 0) ::close(held);
#endif
        EXPECT_EQ(message, std::string(launcher ? "another launcher is making a Garage change right now"
                                                : "another program has garage-change-pending.lock open") +
                               ", so the note of an earlier change is looked at once it has finished");
        EXPECT_TRUE(isFile(note));
    }
}

TEST(PendingChange, TellsNoNoteFromAnEmptyOrUnreadableOne) {
    const TempFolder root;
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::NoNote);
    const Path path = putFile(pendingGarageChangePath(root.path()), "");
    // An empty note carries no fingerprints that the save could match, so it counts as half done
    // and not as missing.
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::Half);

    const auto gate = failSteps({FileStep::Read});
    EXPECT_EQ(classifyPendingGarageChange(root.path()).state, PendingState::Unreadable);
    // A null message pointer is allowed. A note that cannot be read gives true and is kept, since
    // nothing is known about its change.
    EXPECT_TRUE(reportPendingGarageChange(root.path(), nullptr));
    EXPECT_TRUE(isFile(path));
}

// Where the system cannot say what is at the note's place, a folder on the way there cannot be searched, and the note
// may as well be missing.
TEST(PendingChange, TellsABackupsFolderThatCannotBeReadFromANoteThatCannotBe) {
    const TempFolder root;
    const Path folder = root / "backups";
    const Path note = pendingGarageChangePath(folder);
    // Checks the state on each call and returns folderProblem, which tells the cases apart: text
    // when the trouble lies with the folder, empty when it lies with the note itself.
    const auto classified = [&] {
        const PendingGarageChange read = classifyPendingGarageChange(folder);
        EXPECT_EQ(read.state, PendingState::Unreadable);
        return read.folderProblem;
    };
    {
        // With Inspect failing as well as Read, it is unknown whether anything is there, so the
        // error is put down to the folder.
        const auto gate = failSteps({FileStep::Inspect, FileStep::Read}, "garage-change-pending.txt");
        EXPECT_EQ(classified(), kInjectedError.message());
    }
    // Makes the backups folder and, inside it, a folder where the note file should be.
    std::filesystem::create_directories(note);
    EXPECT_EQ(classified(), "") << "the note is a folder";
    if (kOnWindows) return;

    std::filesystem::remove(note);
    // The target is a bare name, which is resolved beside the link, so the link points to itself
    // and following it never ends.
    std::filesystem::create_symlink(note.filename(), note);
    EXPECT_EQ(classified(), "") << "the note is a link loop";
    // Now the backups folder itself becomes such a loop. What fails is the way to the note, so the
    // system's error is passed on as the folder's problem.
    std::filesystem::remove_all(folder);
    std::filesystem::create_symlink(folder.filename(), folder);
    EXPECT_EQ(classified(), std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

// A note may name any folder as its save, even one of the system's: what no memory card could hold is not read.
TEST(PendingChange, ReadsNoSaveFolderThatHoldsMoreThanACard) {
    // Exactly as many bytes as a card image has, which is the most that is still read.
    const Bytes wholeCard = noise(kCardImageBytes);
    const std::vector<std::pair<std::string_view, std::function<void(const Path&)>>> folders{
        {"larger",
         [](const Path& save) {
             for (const char* name : {"a", "b"}) {
                 // Each file is just over half a card, so neither is too large alone and only
                 // their sum goes past the limit. Resizing gives the length without writing the
                 // data.
                 std::filesystem::resize_file(putFile(save / name, ""), kCardImageBytes / 2 + 1);
             }
         }},
        {"more files",
         [](const Path& save) {
             // The loop includes its upper bound, so it makes one file more than the limit. They
             // are all empty, which leaves the number of files as the only reason to refuse the
             // folder.
             for (std::uint32_t file = 0; file <= kMaxCardDirEntries; ++file) putFile(save / format("%u", file), "");
         }},
        {"a whole card", [&](const Path& save) { putFile(save / "card", wholeCard); }},
    };
    for (const auto& [what, fill] : folders) {
        SCOPED_TRACE(what);
        const TempFolder root;
        const Path save = root / "elsewhere";
        fill(save);
        // The before fingerprint fits only the folder with the whole card, which therefore gives
        // NotStarted. The after value is a placeholder that no folder here matches.
        const Path note = putFile(
            pendingGarageChangePath(root.path()),
            pendingGarageChangeText(
                {.title = "Wash?", .save = save, .before = bytesFingerprints({{"card", wholeCard}}), .after = "x"}));
        int reads = 0;
        // Counts reads of files directly in the save folder; reading the note, which lies in root,
        // does not count. The empty error code lets every step go ahead.
        const ScopedFileGate countsReads{[&](FileStep step, const Path& path) {
            if (step == FileStep::Read && path.parent_path() == save) ++reads;
            return std::error_code{};
        }};
        const PendingGarageChange read = classifyPendingGarageChange(root.path());
        if (what == "a whole card") {
            EXPECT_EQ(read.state, PendingState::NotStarted);
            EXPECT_EQ(read.saveProblem, "");
            continue;
        }
        // The folder has to be refused from its sizes and number of files alone, before any of its
        // content is read.
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(read.state, PendingState::Half);
        EXPECT_EQ(read.saveProblem, format("Its note, %s, names as the save a folder that holds more than a memory "
                                           "card can (%s), so the launcher cannot tell how far the change got.",
                                           pathToUtf8(note), pathToUtf8(save)));
    }
}

TEST(PendingChange, ABackupCountsOnlyWhereItIs) {
    const TempFolder root;
    const Path backup = putFile(root / "ZRV-mc1-2026-10-08_0315-07-before-edit.zip", "zip");
    const PendingGarageChange note{.backup = pathToUtf8(backup.filename()), .slot = 2};
    // The list is a snapshot. Once the file is removed, only a new call to listBackups shows that
    // it has gone, which is why the last check does not reuse this one.
    const std::vector<BackupEntry> backups = listBackups(root.path());
    EXPECT_TRUE(canRestoreItsBackup(note, backups));
    // Being in the list is not enough for a restore: the note must also say which card slot the
    // backup belongs to.
    EXPECT_FALSE(canRestoreItsBackup({.backup = note.backup}, backups)) << "no card to restore it over";
    EXPECT_FALSE(namesABackupThere({.slot = 2}, backups)) << "a note that names none";
    std::filesystem::remove(backup);
    EXPECT_FALSE(namesABackupThere(note, listBackups(root.path())));
}

// A note that another program held as its change finished outlives it. It tells a finished change all the same, also
// once the game has changed the save since, and is never offered as a roll-back.
TEST(PendingChange, OneWhoseChangeFinishedIsKnownAsFinished) {
    const TestCard card;
    const Path folder = card.location.backupsFolder;
    std::string message;
    {
        // Only the removal of the note fails, so the change itself goes through: the result is ok,
        // and the leftover note is mentioned in its lines.
        const auto held = failSteps({FileStep::Remove}, "garage-change-pending.txt");
        const GarageChangeResult result = card.commit(GarageChange::rename("Kim"));
        ASSERT_TRUE(result.ok);
        EXPECT_THAT(result.lines, testing::Contains(testing::StartsWith(
                                      "the card checked out, but the note of the change could not be removed (")));
        // Still under the gate, so the note is recognised as finished but survives this report
        // too.
        EXPECT_TRUE(reportPendingGarageChange(folder, &message));
        EXPECT_THAT(message, testing::HasSubstr(") had finished; its note could not be removed ("));
    }
    // The gate has ended here. The save is altered, the note must still be judged Done, and the
    // report that follows is able to remove it.
    putFile(card.location.saveFolder / "icon.sys", "the game saved since");
    EXPECT_EQ(classifyPendingGarageChange(folder).state, PendingState::Done);
    EXPECT_TRUE(reportPendingGarageChange(folder, &message));
    EXPECT_THAT(message, testing::EndsWith(") had finished; its note removed"));
    EXPECT_TRUE(isMissing(pendingGarageChangePath(folder)));
}

// Only the note's own backup takes its change back, and the text names the note where it asks for its removal.
TEST(PendingChange, AWayOutOfANoteThatNoRestoreSettlesNeverOffersAnotherBackup) {
    const TempFolder root;
    putFile(root / "ZRV-mc0-2026-10-08_0315-05-before-edit.zip", "another change's");
    putFile(root / "ZRV-mc0-2026-10-08_0315-07.zip", "zip");
    const std::vector<BackupEntry> backups = listBackups(root.path());
    const std::string removeIt = "check your save on the Saves page, and then remove the note " +
                                 pathToUtf8(pendingGarageChangePath(root.path())) + ".";
    // The first note names backup 06 while the folder holds 05 and 07, and neither neighbour may
    // be suggested in its place. The second names no backup. The third names one that is there but
    // has no slot, so the text leaves the choice of card to the user.
    const struct {
        PendingGarageChange note;
        std::string wayOut;
    } cases[]{
        {{.present = true, .backup = "ZRV-mc0-2026-10-08_0315-06-before-edit.zip", .slot = 1},
         "Its backup, ZRV-mc0-2026-10-08_0315-06-before-edit.zip, is not in the folder, so no restore can take that "
         "change back. To go on, " +
             removeIt},
        {{.present = true, .slot = 1},
         "It names no backup, so no restore can take that change back. To go on, " + removeIt},
        {{.present = true, .backup = "ZRV-mc0-2026-10-08_0315-07.zip"},
         "To go on, restore ZRV-mc0-2026-10-08_0315-07.zip over the card it was made of (Saves > Restore) or " +
             removeIt},
    };
    for (const auto& c : cases) EXPECT_EQ(noteWayOut(c.note, backups, root.path()), c.wayOut);
}

}  // namespace
}  // namespace zrvtest
