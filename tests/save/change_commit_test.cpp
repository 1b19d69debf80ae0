/*
 * Commits Garage changes to a temporary memory card and compares the card's files, the result's
 * message and lines, the backup, the log and the note of the pending change with what they must
 * be. A typical test builds a TestCard, takes the save's files or the fingerprint that the player
 * was shown, commits, and reads the card again. Faults and interference come from file gates,
 * which see the file steps of the commit and may refuse one or alter a file in the middle of it. A
 * gate works as long as it is in scope, so several tests close that scope before they look at the
 * card.
 */
#include <thread>

#include "cards/card_lock.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "save/change/change_files.h"
#include "save/change/pending_change.h"
#include "save/change_fixture.h"
#include "save/summary/save_view.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/zlib_reference.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using enum GarageChangeKind;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::chrono_literals;

std::vector<std::string> namesIn(const Path& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder)) names.push_back(entry.name);
    return names;
}

// The card must end up byte for byte as a save that was built with the change already in it.
TEST(ChangeCommit, EachEditChangesExactlyItsFields) {
    struct Case {
        GarageChange change;
        const char* done;
        // Makes the same edit on a builder of the starting save, so the expected bytes come from
        // building a save and not from the code under test.
        void (*expect)(SaveBuilder&);
    };
    // The save starts with 60,000 credits, and each expected balance is that less the price:
    // 60,000 - 50 = 59,950 for the oil or the wash, 60,000 - 50,000 = 10,000 for the refresh and
    // 60,000 - 12,500 = 47,500 for the car.
    const Case cases[]{
        {service(OilChange, kWornSlot), "Done: the oil of your Heron GT is changed (Cr. 50).",
         [](SaveBuilder& b) { b.credits(59'950).save.currentCar.oil = -300'000; }},
        {service(Wash, kRigidSlot), "Done: your Heron GT is washed (Cr. 50).",
         [](SaveBuilder& b) { b.credits(59'950).save.garageRecords[kRigidSlot].dirt = 0; }},
        {service(RemoveRigidity, kRigidSlot), "Done: Increase Rigidity is off your Heron GT.",
         [](SaveBuilder& b) {
             // The credits are left alone here, so a charge for taking the part off would fail the
             // comparison.
             b.save.garageRecords[kRigidSlot] = drivenCar({.oil = -1, .dirt = 1, .bodyWear = 400'000});
         }},
        {service(RigidityRefresh, kWornSlot),
         "Done: the body of your Heron GT is refreshed, body wear 0 km (Cr. 50,000).",
         [](SaveBuilder& b) { b.credits(10'000).save.currentCar.bodyWear = 0; }},
        {purchase(), "Done: the Wren is in your garage (Cr. 12,500). ZRV shows it the next time it starts.",
         [](SaveBuilder& b) {
             // A purchase reaches further than the credits and the new car: the save ends on day
             // index 200, with the car added on 199, and the car's id is in the arcade list too.
             b.credits(47'500).car({.carId = 77, .powerHundredths = 18'000, .weightKg = 990, .dayAdded = 199});
             b.save.dayIndex = 200;
             b.save.arcade.cars = {77};
         }},
        {GarageChange::rename("Kim"), "Done: your name in ZRV is now \"Kim\". ZRV shows it the next time it starts.",
         [](SaveBuilder& b) { b.save.saveName = "Kim"; }},
    };
    for (const Case& c : cases) {
        const TestCard card;
        const GarageChangeResult result = card.commit(c.change);
        // The backup's name differs from run to run, so the expected message is built from the
        // name in the result.
        const std::string backup = pathToUtf8(result.backup.filename());
        ASSERT_TRUE(result.ok) << join(result.lines, "\n");
        EXPECT_EQ(
            result.message,
            format("%s The card as it was is saved in backups\\%s (Saves > Restore puts it back).", c.done, backup));
        SaveBuilder expected = serviceableSave();
        c.expect(expected);
        // Whole files are compared, so a stray byte outside the edited fields fails as well.
        EXPECT_TRUE(card.files() == expected.files()) << c.done;
        // Exactly these two may remain: a note of the pending change or a staging folder left here
        // would be a third name.
        EXPECT_THAT(namesIn(card.location.backupsFolder), testing::UnorderedElementsAre(backup, "garage-changes.txt"));
    }
}

TEST(ChangeCommit, WritesOnlyWhatDiffersAndLogsIt) {
    // The log counts card slots from one and the backup's name from zero, so slot 2 gives
    // "ZRV-mc1-" below and "slot 2" in the log.
    const TestCard card{serviceableSave().files(), 2};
    putFile(card.location.saveFolder / "notes.txt", "mine");
    putFile(card.location.saveFolder / "garage.tmp", "left over");
    putFile(card.location.backupsFolder / "garage-changes.txt", "earlier\r\n\r\n");
    // Taken before the commit replaces the file. The log must give the checksums before and after,
    // and both are worked out here by a separate zlib routine.
    const std::uint32_t oldCrc = zlibCrc32(card.files().at("garage"));

    const GarageChangeResult result = card.commit(service(Wash, kRigidSlot));
    // The log has its own flag because a change stands even when its log entry could not be
    // written.
    ASSERT_TRUE(result.ok && result.logOk) << result.message;
    const std::uint32_t newCrc = zlibCrc32(card.files().at("garage"));
    // A wash alters the garage file alone, so one file is replaced and the others are not written
    // again.
    EXPECT_THAT(result.lines, Contains(StartsWith("replaced ")).Times(1));
    EXPECT_THAT(result.lines, testing::IsSupersetOf({"removed a leftover temporary file garage.tmp",
                                                     "backup read back: the save's 5 files byte-identical in it",
                                                     "staged: changed: dirtiness (garage slot 1)",
                                                     "card: changed: credits (60000 -> 59950)", "done"}));
    EXPECT_THAT(pathToUtf8(result.backup.filename()),
                testing::AllOf(StartsWith("ZRV-mc1-"), EndsWith("-before-edit.zip")));
    // The entry that was there stays first and the blank line after it makes no entry of its own.
    // The start of the new entry is left open; its end must match to the last digit.
    EXPECT_THAT(
        readGarageChangeLog(card.location.backupsFolder),
        ElementsAre("earlier", EndsWith(format("  slot 2  Wash your Heron GT?  backup %s  files: garage %08x->%08x",
                                               pathToUtf8(result.backup.filename()), oldCrc, newCrc))));
    EXPECT_EQ(textOf(card.location.saveFolder / "notes.txt"), "mine");
}

// A cut-off write leaves its temporary file under the old shared name or under one of its writer's own.
TEST(ChangeCommit, SweepsTheSaveFilesLeftoversOfEitherFormAndNothingElse) {
    const TestCard card;
    const Path folder = card.location.saveFolder;
    // The two forms are the file's name with .tmp, and the file's name, two numbers joined by a
    // hyphen, and .tmp. The part before them must be a file of the save.
    const std::vector<std::string> leftovers{"BAKVRA-40215GAMEDATA.4711-2.tmp", "garage.tmp", "garage.88-1.tmp",
                                             "icon0.ico.3-12.tmp"};
    // Each of these misses the form by a little: no second number, a further part before .tmp, a
    // letter for a number, or a first part that is no file of this save. Such a file may be the
    // player's own, so it must stay.
    const std::vector<std::string> kept{"garage.88-.tmp", "garage.88-1.old.tmp", "garage2.1-1.tmp",
                                        "game.1-1.tmp",   "garage.a-1.tmp",      "notes.tmp"};
    for (const std::string& name : leftovers) putFile(folder / name, "left over");
    for (const std::string& name : kept) putFile(folder / name, "someone's");

    const GarageChangeResult result = card.commit(GarageChange::rename("Kim"));
    ASSERT_TRUE(result.ok) << result.message;
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(isPresent(folder / name)) << name;
        EXPECT_THAT(result.lines, Contains("removed a leftover temporary file " + name));
    }
    for (const std::string& name : kept) EXPECT_EQ(textOf(folder / name), "someone's") << name;
}

TEST(ChangeCommit, ALogThatCannotBeReadIsKeptAndUndoesNothing) {
    const TestCard card;
    const Path log = putFile(card.location.backupsFolder / "garage-changes.txt", "earlier\r\n");
    const auto gate = failSteps({FileStep::Read}, "garage-changes.txt");
    const GarageChangeResult result = card.commit(GarageChange::rename("Kim"));
    // The card is already changed when the log fails, so ok stays true and logOk alone reports it.
    // The old text must remain: a log written anew without having been read would lose its earlier
    // entries.
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.logOk);
    EXPECT_EQ(textOf(log), "earlier\r\n");
}

TEST(ChangeCommit, TouchesNothingWhenItMayNotChangeTheSave) {
    const TestCard card;
    // The fingerprint stands for the save as the player saw it when the change was offered. A
    // commit that is given another one is refused.
    const std::string shown = card.plan(purchase()).fingerprint;
    // Commits, expects a refusal and returns its message. The snapshot covers the card's whole
    // root, so a refusal may leave no backup, log, note or staging folder either. It is taken anew
    // in each call because the test adds and removes files between calls.
    const auto refusal = [&](const std::string& fingerprint, int gameState) {
        const FolderSnapshot before = snapshotOf(card.root.path());
        const GarageChangeResult result = card.commit(purchase(), fingerprint, gameState);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.lines.back(), "refused: " + result.message);
        EXPECT_TRUE(snapshotOf(card.root.path()) == before) << result.message;
        return result.message;
    };
    EXPECT_THAT(refusal("", 0), StartsWith("Your save changed after this was shown"));
    // A commit that goes through sweeps this file away; a refused one must leave even that.
    putFile(card.location.saveFolder / "garage.tmp", "left over");
    // A game state of 1 means that the game runs, and -1 that this could not be found out. Not
    // knowing is refused like running; 0 lets the commit go on to its other checks.
    EXPECT_THAT(refusal(shown, 1), StartsWith("Close ZRV first"));
    EXPECT_THAT(refusal(shown, -1), StartsWith("The launcher could not check"));

    const Path folder = card.location.backupsFolder;
    const std::string notePath = pathToUtf8(pendingGarageChangePath(folder));
    const std::string removeIt = "check your save on the Saves page, and then remove the note " + notePath + ".";
    // A backup made before another change would turn the card back further than this one did.
    putFile(folder / "ZRV-mc0-2026-10-08_0315-05-before-edit.zip", "zip");
    // The note names backup 06 while the folder holds only 05, so the message must say that 06 is
    // gone and must not offer 05 in its place.
    putFile(pendingGarageChangePath(folder), "backup=ZRV-mc0-2026-10-08_0315-06-before-edit.zip\r\n");
    EXPECT_EQ(refusal(shown, 0), "Nothing was changed: a Garage change was cut off earlier and your save may be half "
                                 "changed. Its backup, ZRV-mc0-2026-10-08_0315-06-before-edit.zip, is not in the "
                                 "folder, so no restore can take that change back. To go on, " +
                                     removeIt);
    // With the named backup there, the same note leads to a restore of exactly that file.
    const Path named = putFile(folder / "ZRV-mc0-2026-10-08_0315-06-before-edit.zip", "zip");
    EXPECT_THAT(refusal(shown, 0), HasSubstr("half changed: restore ZRV-mc0-2026-10-08_0315-06-before-edit.zip first"));
    // Both backups made before an edit go, because the unreadable note below must first meet a
    // folder that has none.
    std::filesystem::remove(named);
    std::filesystem::remove(folder / "ZRV-mc0-2026-10-08_0315-05-before-edit.zip");
    {
        // Here the note can be neither inspected nor read, so the launcher cannot tell whether
        // there is one. That counts as a reason to refuse, not as "no note".
        const auto gate = failSteps({FileStep::Inspect, FileStep::Read}, "garage-change-pending.txt");
        EXPECT_EQ(refusal(shown, 0), "Nothing was changed: the backups folder cannot be read (" +
                                         kInjectedError.message() + "): " + pathToUtf8(folder) +
                                         ". The note of a Garage change that was cut off is kept there, so until the "
                                         "launcher can read that folder it cannot tell whether there is one, and it "
                                         "changes no save. To go on, give the launcher access to that folder again, "
                                         "or put a folder that it can read in its place.");
    }
    // Now only reading fails: the note is known to be there, but not which backup it names. The
    // message can therefore speak only of the backup made before that change, and offers a restore
    // only if the folder holds one of that kind.
    const auto gate = failSteps({FileStep::Read}, "garage-change-pending.txt");
    const std::string unreadable = "Nothing was changed: the note of an earlier Garage change cannot be read. ";
    // Only a backup made before a change can take that change back.
    putFile(card.location.backupsFolder / "ZRV-mc0-2026-10-08_0315-07-before-restore.zip", "zip");
    EXPECT_EQ(refusal(shown, 0),
              unreadable + "To go on, " + removeIt + " (No backup made before a Garage change is there to restore.)");
    putFile(card.location.backupsFolder / "ZRV-mc0-2026-10-08_0315-08-before-edit.zip", "zip");
    EXPECT_EQ(refusal(shown, 0),
              unreadable + "To go on, restore the backup made before that change (Saves > Restore) or " + removeIt);
}

TEST(ChangeCommit, NeverChangesASaveOfTheGamesOwn) {
    const TestCard card{unsupportedSave()};
    // Even a rename, the smallest of the edits, is refused when the save cannot be read.
    EXPECT_THAT(card.commit(GarageChange::rename("Kim")).message, StartsWith("This save cannot be read: "));
    EXPECT_TRUE(card.files() == unsupportedSave());
}

// Another program changes a file at the moment when the commit takes a certain step.
TEST(ChangeCommit, NoticesFilesThatChangeUnderIt) {
    struct Case {
        FileStep step;
        const char* pathPart;
        int times;  // how many such steps pass first
        const char* message;
        void (*meddle)(const TestCard&, const Path& stepPath);
    };
    // No case expects icon.sys to be mended, so the checks after the commit compare the game data
    // and garage files and leave this one out.
    const auto spoilIcon = [](const TestCard& card, const Path&) {
        putFile(card.location.saveFolder / "icon.sys", "x");
    };
    // The cases follow the commit from reading the save through the backup and the staged copy to
    // the writing of the card. In the last two the meddling comes as garage is about to be
    // written: a spoilt game data file can be put back by the rollback, while a spoilt icon.sys
    // keeps the card from matching the old save.
    const Case cases[]{
        {FileStep::Read, "icon.sys", 1, "Your save changed while it was read", spoilIcon},
        {FileStep::Read, "icon.sys", 3, "the backup does not hold the save's icon.sys as it is", spoilIcon},
        {FileStep::Read, "garage-staging", 0, "the changed save did not pass the checks",
         [](const TestCard&, const Path& staged) { putFile(staged.parent_path() / "icon.sys", "x"); }},
        {FileStep::Create, "mc0/BAKVRA-40215GAMEDATA/garage", 0, "so your save was put back as it was",
         [](const TestCard& card, const Path&) { putFile(card.location.saveFolder / kGameDataFileName, "x"); }},
        {FileStep::Create, "mc0/BAKVRA-40215GAMEDATA/garage", 0, "could not be undone: restore ZRV-mc0-", spoilIcon},
    };
    for (const Case& c : cases) {
        const TestCard card;
        const FolderSnapshot before = card.files();
        // Taken before the gate is set, so that reading the files for it does not add to the count
        // of steps.
        const std::string shown = fileFingerprints(card.location.saveFolder);
        int seen = 0;
        const ScopedFileGate gate(card.root.path(), [&](FileStep step, const Path& path) {
            // Windows paths are brought to forward slashes, so that one pathPart serves on each
            // platform.
            const bool matches = step == c.step && contains(replaceAll(pathToUtf8(path), "\\", "/"), c.pathPart);
            // With times 1, the first match passes at seen 0 and the second, at seen 1, sets off
            // the meddling. Later matches find seen past that, so it happens once. A further read
            // of icon.sys in the commit would shift the cases that count its reads.
            if (matches && seen++ == c.times) c.meddle(card, path);
            return std::error_code{};
        });
        EXPECT_THAT(card.commit(purchase(), shown).message, HasSubstr(c.message));
        EXPECT_TRUE(card.files().at(kGameDataFileName) == before.at(kGameDataFileName)) << c.message;
        EXPECT_TRUE(card.files().at("garage") == before.at("garage")) << c.message;
        // The note stays just in the case whose message says that the change could not be undone,
        // since it must still lead to the backup then.
        EXPECT_EQ(isFile(pendingGarageChangePath(card.location.backupsFolder)), contains(c.message, "undone"));
    }
}

// A file that another program has open, as a sync tool or an editor may hold one, is neither a change of the save nor
// damage to it: the change and the save's view both name the hold, and the change goes through once it has ended.
TEST(ChangeCommit, AFileThatAnotherProgramHoldsIsNamedAsHeld) {
    const TestCard card;
    const std::string shown = fileFingerprints(card.location.saveFolder);
    const std::string held = "another program has garage open; try again once it is closed";
    {
        const ScopedFileGate hold{[](FileStep step, const Path& path) {
            return step == FileStep::Read && path.filename() == "garage" ? kHeld : std::error_code{};
        }};
        // The second attempt must get the same answer: a lock or a note left by the first would
        // bring another message.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const GarageChangeResult result = card.commit(GarageChange::rename("Kim"), shown);
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.message, "Nothing was changed: " + held + ".");
        }
        EXPECT_EQ(card.plan(GarageChange::rename("Kim")).message, "Nothing was changed: " + held + ".");
        const SaveView view = buildSaveView(card.load(), nullptr);
        // No verdict is given on a save that could not be read in full, and the issue is a note,
        // not damage.
        EXPECT_EQ(view.verdict, std::nullopt);
        EXPECT_THAT(view.issues, ElementsAre(FieldsAre(SaveIssueKind::Note, "The save is open in another program",
                                                       "Another program has garage open; try again once it is "
                                                       "closed.")));
    }
    // The hold altered nothing, so the fingerprint from before it still fits and the change goes
    // through without being shown again.
    EXPECT_EQ(fileFingerprints(card.location.saveFolder), shown);
    EXPECT_TRUE(card.commit(GarageChange::rename("Kim"), shown).ok);
}

TEST(ChangeCommit, ARollbackRemovesAFileThatTheChangeCreated) {
    const TestCard card;
    const SaveFiles old = card.files();
    // Sets up by hand a change that stopped halfway: one file of the save has new content and one
    // file is new to it.
    putFile(card.location.saveFolder / "garage", "changed");
    putFile(card.location.saveFolder / "created", "new");
    GarageChangeResult result;
    // The file named created is not among the old files, so putting the save back means removing
    // it. The fingerprints to check against come from the old bytes, because the card no longer
    // holds them.
    EXPECT_TRUE(rollBackGarageChange({"created", "garage"}, old, card.location, bytesFingerprints(old), "", result));
    EXPECT_TRUE(card.files() == old);
}

TEST(ChangeCommit, KeepsTheSpellingOfAFileOnACardThatIgnoresCase) {
    if (!kOnWindows) GTEST_SKIP();
    SaveFiles files = serviceableSave().files();
    // Moves the same bytes to a key in capitals, so the card has GARAGE and no second file garage.
    files["GARAGE"] = files.extract("garage").mapped();
    const TestCard card{files};
    // The file is replaced under the card's own spelling, and loading still finds it as the
    // garage, with the 50 credits for the wash taken off.
    EXPECT_THAT(card.commit(service(Wash, kRigidSlot)).lines, Contains(StartsWith("replaced GARAGE")));
    EXPECT_EQ(card.load().garage->credits, 59'950U);
}

// A staging folder that a commit which was cut off left, and one that a restore left beside the card, go with the next
// change: holding the card and the note, it knows that no other change or restore needs them, whoever made them. Its
// own staging is named by its process.
TEST(ChangeCommit, RemovesTheStagingOfACommitOrARestoreThatWasCutOff) {
    const TestCard card;
    const Path stagings = card.location.backupsFolder / "garage-staging";
    std::string error;
    // One folder in the naming in use now, got from newGarageStaging, and one named by a time
    // alone. The commit must know both forms as its own.
    const Path earlier = putFile(newGarageStaging(card.location, error) / "file", "x").parent_path();
    const Path older = putFile(stagings / "2026-01-01_1200-00/file", "x").parent_path();  // of an older launcher
    // The += adds to the last name in the path without a separator, so these folders lie beside
    // the card's folder, as in mc0.restore-4000000000-1, and not inside it.
    const Path restoring[]{
        putFile(Path{card.location.cardFolder} += ".restore-2026-01-01_1200-00/x", "x").parent_path(),
        putFile(Path{card.location.cardFolder} += ".restore-4000000000-1/x", "x").parent_path(),
    };
    Path staged;
    // This gate refuses nothing. It notes the first folder in the staging area that is not one of
    // the two planted ones, as the commit's own is gone by the time it returns.
    const ScopedFileGate gate{[&](FileStep, const Path& path) {
        if (path.parent_path() == stagings && path != earlier && path != older && staged.empty()) staged = path;
        return std::error_code{};
    }};
    const GarageChangeResult result = card.commit(GarageChange::rename("Kim"));
    ASSERT_TRUE(result.ok) << result.message;
    for (const Path& left : {earlier, older}) {
        EXPECT_THAT(result.lines,
                    Contains("removed the staging folder " + pathToUtf8(left) + ", left by a change that was cut off"));
    }
    // The staging area itself goes too, once it has nothing left in it.
    EXPECT_TRUE(isMissing(stagings));
    for (const Path& left : restoring) EXPECT_TRUE(isMissing(left)) << left;
    const std::optional<OwnName> own = parseOwnName(pathToUtf8(staged.filename()), "");
    // If the gate saw no staging folder, staged is empty and the test stops here instead of
    // reading a name that is not there.
    ASSERT_TRUE(own.has_value()) << staged;
    EXPECT_EQ(own->process, currentProcessId());
}

// Two launchers were shown the same save. The second waits while the first changes the card, and then finds the save
// that the first left, not the one that it was shown.
TEST(ChangeCommit, WaitsForAnotherLauncherAndThenSeesItsChange) {
    const TestCard card;
    const std::string shown = fileFingerprints(card.location.saveFolder);
    SaveBuilder theirs = serviceableSave();
    theirs.save.saveName = "Kim";
    // A wait of 0 ms takes the lock at once or not at all, so the commit below is certain to find
    // the card held.
    FileLock other = lockCard(card.location.cardFolder, 0ms);
    ASSERT_TRUE(other.held());
    // The save is put on the card before the lock is released. The other way round, the commit
    // could get in first, find the save that it was shown and succeed. The commit must also wait
    // out the 300 ms and not give up at once.
    std::thread otherLauncher{[&] {
        std::this_thread::sleep_for(300ms);
        putSave(card.location.cardFolder, theirs.files());
        other.release();
    }};
    const GarageChangeResult result = card.commit(service(OilChange, kWornSlot), shown);
    // Joined before the checks, since the thread uses the lock and the other save by reference and
    // writes to the card that is compared.
    otherLauncher.join();
    EXPECT_THAT(result.message, StartsWith("Your save changed after this was shown"));
    EXPECT_TRUE(card.files() == theirs.files());
}

TEST(ChangeCommit, IsRefusedWithAWordWhileAnotherLauncherKeepsTheCardOrTheNote) {
    const TestCard card;
    const std::string shown = fileFingerprints(card.location.saveFolder);
    createFolders(card.location.backupsFolder);
    for (const bool card_ : {true, false}) {
        // Lives for one turn of the loop, so the card is free again when the note is held.
        // Otherwise the second turn would meet the message of the first.
        const FileLock other =
            card_ ? lockCard(card.location.cardFolder, 0ms) : lockPendingGarageChange(card.location.backupsFolder, 0ms);
        ASSERT_TRUE(other.held());
        const GarageChangeResult result = card.commit(GarageChange::rename("Kim"), shown);
        EXPECT_THAT(result.message, card_ ? StartsWith("Another launcher is changing, backing up or restoring this "
                                                       "memory card right now, so nothing was changed.")
                                          : StartsWith("Another launcher is making a Garage change right now"));
        // The refusal comes before any trace is left: the save is the same, and there is neither a
        // backup nor a note.
        EXPECT_EQ(fileFingerprints(card.location.saveFolder), shown);
        EXPECT_TRUE(listBackups(card.location.backupsFolder).empty());
        EXPECT_TRUE(isMissing(pendingGarageChangePath(card.location.backupsFolder)));
    }
}

// A launcher removes only the note that it wrote, and its result tells of the note that is there.
TEST(ChangeCommit, LeavesAnotherChangesNoteAndSaysWhatBecameOfItsOwn) {
    // True for paths in the save's folder on the card, so that steps on the backup, the log and
    // the note do not set off the gates below.
    const auto onCard = [](const Path& path) {
        return contains(replaceAll(pathToUtf8(path), "\\", "/"), "mc0/BAKVRA-40215GAMEDATA/");
    };
    {
        const TestCard card;
        const Path note = pendingGarageChangePath(card.location.backupsFolder);
        GarageChangeResult result;
        {
            // A rename on the card comes after the commit has written its own note. Replacing the
            // text then means that the commit finds a note at the usual path that is no longer its
            // own, and must not remove it.
            const ScopedFileGate gate{[&](FileStep step, const Path& path) {
                if (step == FileStep::Rename && onCard(path)) putFile(note, "another change's note");
                return std::error_code{};
            }};
            result = card.commit(purchase());
        }
        EXPECT_TRUE(result.ok);
        EXPECT_THAT(result.lines,
                    Contains("the card checked out, but the note of the change is another change's now, and stays"));
        EXPECT_EQ(textOf(note), "another change's note");
    }
    const TestCard card;
    const Path note = pendingGarageChangePath(card.location.backupsFolder);
    GarageChangeResult result;
    {
        // The second file cannot be written, nor the first put back; meanwhile the note goes.
        bool replacedOne = false;
        // The first file is created and renamed, which sets replacedOne. From then on each create
        // on the card fails, first that of the second file and then that of the rollback. Removing
        // the note again does no harm, since removing a missing file is no error.
        const ScopedFileGate gate{[&](FileStep step, const Path& path) {
            if (onCard(path) && step == FileStep::Create && replacedOne) {
                std::filesystem::remove(note);
                return kInjectedError;
            }
            replacedOne = replacedOne || (onCard(path) && step == FileStep::Rename);
            return std::error_code{};
        }};
        result = card.commit(purchase());
    }
    // One file is new and the rest are old. As the note is gone, the result has to say so and not
    // point the player to it.
    EXPECT_TRUE(result.leftHalfChanged);
    EXPECT_THAT(result.lines,
                Contains("rolled back: FAILED, and the note of the change is not there to lead back to the backup"));
}

// Another program holds a file of the save while the change writes it, and may hold it still while the rollback
// checks the card. The card is then as it was, and the result says so; what the check could not read it names.
TEST(ChangeCommit, AHoldDuringTheChangeIsToldTrulyByTheRollback) {
    struct Case {
        const char* name;
        bool secondFile;  // the hold is on the second file that the change writes, after the first was replaced
        int heldReads;    // how many reads of the held file are refused once its write has failed; -1: all
        bool toldUnchecked;
    };
    const Case cases[] = {
        {"the first file, held to the end", false, -1, true},
        {"the first file, let go during the check", false, 2, false},
        {"the second file, held to the end", true, -1, true},
    };
    const ManualClock clock;  // the waits for a hold go by it
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TestCard card;
        const FolderSnapshot before = card.files();
        std::string heldFile;
        int refusedReads = 0;
        GarageChangeResult result;
        {
            // Counts renames on the card until the held file is chosen. For the second file, the
            // first rename makes 1 and passes, and the second makes 2 and fixes the name; the
            // count then stops, because heldFile is no longer empty.
            int renames = 0;
            const ScopedFileGate gate{[&](FileStep step, const Path& path) {
                const std::string text = replaceAll(pathToUtf8(path), "\\", "/");
                if (!contains(text, "mc0/BAKVRA-40215GAMEDATA/")) return std::error_code{};
                const std::string name = pathToUtf8(path.filename());
                if (step == FileStep::Rename && heldFile.empty() && ++renames == (test.secondFile ? 2 : 1)) {
                    heldFile = name;
                }
                // Refuses the rename that chose the file and each later try for it. Other names
                // pass, so a first file that was already replaced can be put back.
                if (step == FileStep::Rename && name == heldFile) return kHeld;
                // With heldReads 2, the reads at refusedReads 0 and 1 are refused and the third
                // passes, so the check completes on a later try. With -1 it can never read the
                // file.
                if (step == FileStep::Read && name == heldFile &&
                    (test.heldReads < 0 || refusedReads < test.heldReads)) {
                    ++refusedReads;
                    return kHeld;
                }
                return std::error_code{};
            }};
            result = card.commit(purchase());
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.leftHalfChanged) << result.message;
        // The gate is gone by now, so the file that was held can be read and compared.
        EXPECT_TRUE(card.files() == before) << "byte for byte as it was";
        EXPECT_THAT(result.message, StartsWith("Nothing was changed: the card could not be written ("));
        EXPECT_THAT(result.message, testing::Not(HasSubstr("not put back")));
        // The message must name the file as unchecked just in the cases where the hold lasts, and
        // may not claim that it was not put back.
        const std::string unchecked =
            "Could not check " + heldFile + ": another program has it open; check again once it is closed.";
        EXPECT_EQ(contains(result.message, unchecked), test.toldUnchecked) << result.message;
        // Without a refused read, the case would say nothing about how the check meets a hold.
        EXPECT_GT(refusedReads, 0) << "the check read the held file";
        // The card is as it was, so no note may remain: it would block the next change.
        EXPECT_TRUE(isMissing(pendingGarageChangePath(card.location.backupsFolder)));
    }
}

// A card that may be read but not changed: the change says so, and names none of the launcher's own files.
TEST(ChangeCommit, SaysThatACardThatMayNotBeChangedWasNotChanged) {
    // Refuses new files first in the save's folder and then for the card's lock file beside it.
    // Both must end in the same message, compared in full, so a mention of mc0.lock would fail.
    for (const std::string_view where : {"mc0/BAKVRA-40215GAMEDATA/", "mc0.lock"}) {
        SCOPED_TRACE(where);
        const TestCard card;
        const FolderSnapshot before = card.files();
        GarageChangeResult result;
        {
            const ScopedFileGate gate{[&](FileStep step, const Path& path) {
                // Only creating is refused, so the save can still be read and the commit gets as
                // far as its first write there.
                const bool refused =
                    step == FileStep::Create && contains(replaceAll(pathToUtf8(path), "\\", "/"), where);
                return refused ? kDenied : std::error_code{};
            }};
            result = card.commit(purchase());
        }
        EXPECT_TRUE(card.files() == before);
        EXPECT_EQ(result.message, "Nothing was changed: the memory card's folder may not be changed (read-only).");
    }
}

}  // namespace
}  // namespace zrvtest
