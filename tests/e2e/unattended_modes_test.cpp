// The real launcher program in its unattended modes, on the sample install.
#include <gmock/gmock.h>

#include "app/app.h"
#include "cards/card_listing.h"
#include "platform/files.h"
#include "platform/job_record.h"
#include "save/change/pending_change.h"
#include "support/launcher_program.h"
#include "support/outside_tools.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "ui/pictures.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;

// A line for each file and folder. The disc image is too large to compare, and any write would show in its time.
std::vector<std::string> inventoryOf(const Path& folder) {
    // Goes down into subfolders and puts the folder's name before each line found there, so equal
    // file names in different folders stay apart.
    std::vector<std::string> lines;
    for (const FolderEntry& entry : listFolder(folder)) {
        lines.push_back(format("%s %d %d", entry.name, entry.size, entry.writeTime.time_since_epoch().count()));
        if (entry.kind != PathKind::Folder) continue;
        for (const std::string& below : inventoryOf(entry.path)) lines.push_back(entry.name + "/" + below);
    }
    return lines;
}

// How much the brightness changes from row to row down a picture's middle.
int roughnessOf(const ui::OwnedImage& picture) {
    // Adds up the steps in the green channel along the middle column. A plain area adds nothing,
    // while dark lines between the rows add a step at each edge, so stronger scanlines give a
    // larger sum.
    int sum = 0;
    for (int y = 1; y < picture.height(); ++y) {
        sum += std::abs(picture.pixel(picture.width() / 2, y).g - picture.pixel(picture.width() / 2, y - 1).g);
    }
    return sum;
}

// Each test starts from a new sample install, and the launcher runs as a separate process with
// that folder as its root.
class UnattendedModes : public Test {
protected:
    LauncherRun run(const std::vector<std::string>& arguments) { return runLauncher(install.path(), arguments); }

    TempFolder install = sampleInstall();
    Path settingsFile = install / "zrv-start.env";
};

TEST_F(UnattendedModes, TheDryRunFindsNoFaultAndChangesNoFileNotEvenTheNoteOfAFinishedChange) {
    // The note holds the fingerprints of the save as it is now, so it describes a change that has
    // been completed. A normal start would settle such a note and remove it.
    const Path save = install / "game/mc0" / kZrvSaveFolder;
    const Path note =
        putFile(pendingGarageChangePath(install / "backups"),
                pendingGarageChangeText({.title = "Wash?", .slot = 1, .save = save, .after = fileFingerprints(save)}));
    // Taken after the note was put down, so that the note is part of what must stay.
    const std::vector<std::string> before = inventoryOf(install.path());

    // Each of the other two options would write if obeyed, one to the settings and one to the
    // save.
    const LauncherRun dry = run({"--dry-run", "--save-settings", "--edit-test", "wash:0"});  // the dry run wins
    EXPECT_EQ(dry.exitCode, 0);
    EXPECT_THAT(dry.output, Not(HasSubstr("FAIL")));
    // These must appear as whole lines, in any order and among others.
    EXPECT_THAT(dry.lines(), IsSupersetOf(std::vector<std::string>{
                                 "ZRV Vedezorivavar launcher 1.5.0 (Full edition) dry run (Package)",
                                 "program: " + pathToUtf8(install / "ZRV.exe"),
                                 "  ZRV_DISC_IMAGE=" + pathToUtf8(sampleDiscPath(install.path())),
                                 "check: launcher (ZRVL_) keys passed to ZRV.exe: 0 (ok)"}));
    EXPECT_EQ(inventoryOf(install.path()), before);

    // No action has this name, so no car is changed. The start itself is what removes the note,
    // which shows that the dry run had a note it could have settled.
    run({"--edit-test", "nothing"});
    EXPECT_FALSE(isPresent(note)) << "any other start settles this note";
}

TEST_F(UnattendedModes, TheReportFileHoldsThePrintedLines) {
    // The old content is far longer than the report, so a file that was not cut to its new length
    // would still end in x. The name has letters outside ASCII and blanks, to test the way the
    // argument is passed.
    const Path report = putFile(install / "Bericht für Jörg.txt", std::string(100'000, 'x'));
    const LauncherRun dry = run({"--dry-run", "--report", pathToUtf8(report)});
    EXPECT_THAT(dry.output, HasSubstr("dry run"));
    // The file has Windows line ends on every platform, while the captured output has plain ones.
    EXPECT_EQ(textOf(report), replaceAll(dry.output, "\n", "\r\n"));
}

TEST_F(UnattendedModes, TheReportIsUtf8WhateverBytesTheSettingsFileHolds) {
    // Bytes that are not valid UTF-8 in several ways: a Latin-1 letter, two bytes that UTF-8 never
    // uses, an overlong form and half of a surrogate pair.
    putFile(settingsFile, "ZRV_PICTURE_FIT=caf\xE9\nZRV_PAD2=joystick:1\nZRVL_PAD2_NAME=Pad \xFF\xFE\n"
                          "ZRV_CHEATS=noday,\xC0\xAF\nMY_TOOL=\xED\xA0\x80\n");
    const Path report = install / "report.txt";
    const LauncherRun dry = run({"--dry-run", "--report", pathToUtf8(report)});
    EXPECT_THAT(dry.lines(),
                Contains("settings warning: line 1: ZRV_PICTURE_FIT=caf\uFFFD: auto, fill or integer: auto"));
    // Each of the two bad bytes becomes its own replacement character.
    EXPECT_THAT(dry.output, HasSubstr("(Pad \uFFFD\uFFFD)"));
    const std::string written = textOf(report);
    // Cleaning the text once more must change nothing, which holds only if it is valid already.
    EXPECT_EQ(validUtf8(written), written);
    EXPECT_EQ(written, replaceAll(dry.output, "\n", "\r\n"));
    if (kOnWindows) return;
    // Has a strict decoder other than the launcher's own read the file too. This relies on a shell
    // and python3, and Windows has returned above.
    const std::string read =
        R"(python3 -c 'open("report.txt", encoding="utf-8", errors="strict").read(); print("ok")')";
    EXPECT_EQ(outputOf(read, install.path()), "ok\n");
}

TEST_F(UnattendedModes, AReportFileThatCannotBeWrittenCostsNeitherTheLinesNorTheExitCode) {
    const std::string printed = run({"--dry-run"}).output;
    for (const char* report : {"game", "ZRV.exe/report.txt"}) {  // a folder, and a path through a file
        const LauncherRun dry = run({"--dry-run", "--report", report});
        EXPECT_EQ(dry.exitCode, 0);
        // The printed lines must be the same as without a report, with the message added after
        // them.
        EXPECT_THAT(dry.output, StartsWith(printed + "ZRVZizazuvirudoz: the report was not saved: "));
    }
}

TEST_F(UnattendedModes, SaveSettingsRewritesTheFileWithEveryChoiceKept) {
    // One key the launcher knows and one it does not. Both must come through the rewrite, and the
    // file must also gain settings it did not name before.
    putFile(settingsFile, "ZRV_ENGINE_BASS=off\nMY_KEY=1\n");
    const LauncherRun saved = run({"--save-settings"});
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_THAT(saved.lines(), Contains("saved " + pathToUtf8(settingsFile)));
    EXPECT_THAT(textOf(settingsFile),
                AllOf(HasSubstr("\nZRV_ENGINE_BASS=off"), HasSubstr("\nMY_KEY=1"), HasSubstr("\nHVR_RENDERER=")));
}

TEST_F(UnattendedModes, SaveSettingsSaysWhyItCouldNot) {
    // A path through a file can never be created, so saving must fail on every platform.
    const LauncherRun refused = run({"--save-settings", "--settings", "ZRV.exe/settings.env"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.lines(), Contains(StartsWith("FAIL: Could not save the settings: ")));
}

TEST_F(UnattendedModes, TheScanlineShotsAre42Pictures) {
    // Sets a fit other than the default, so the last line of the report shows that the file was
    // read. The next test leaves it out and gets "auto".
    putFile(settingsFile, "ZRV_PICTURE_FIT=integer\n");
    const TempFolder out;
    const LauncherRun shots = run({"--scanline-shot", pathToUtf8(out / "sl")});
    EXPECT_EQ(shots.exitCode, 0);
    EXPECT_THAT(shots.output, AllOf(Not(HasSubstr("FAIL")), EndsWith(": 42 written, 0 failed, fit integer\n")));
    EXPECT_THAT(listFolder(out.path()), SizeIs(42));

    // The source picture has the game's 448 rows, not the height of a screen.
    EXPECT_EQ(ui::OwnedImage::load(out / "sl-race-src.png").height(), 448);
    EXPECT_NE(bytesOf(out / "sl-race-src.png"), bytesOf(out / "sl-menu-src.png"));
    const auto largest = ui::OwnedImage::load(out / "sl-menu-2560x1600-s100-f000-p-1.png");
    EXPECT_EQ(std::pair(largest.width(), largest.height()), std::pair(2560, 1600));

    const auto roughnessAt = [&](int strength) {
        return roughnessOf(ui::OwnedImage::load(out / format("sl-race-1920x1440-s%03d-f000-p-1.png", strength)));
    };
    // Compares strengths 0, 50 and 100 on the same scene and size, so the scanlines alone account
    // for the difference.
    EXPECT_LT(roughnessAt(0), roughnessAt(50));
    EXPECT_LT(roughnessAt(50), roughnessAt(100));
}

TEST_F(UnattendedModes, TheScanlineShotsCreateNoFolder) {
    const LauncherRun shots = run({"--scanline-shot", "nowhere/sl"});
    EXPECT_EQ(shots.exitCode, 1);
    EXPECT_THAT(shots.lines(), Contains("scanline shots: 0 written, 42 failed, fit auto"));
    // The relative folder is looked up below the install, and the message gives the full path.
    EXPECT_THAT(shots.lines(), Contains("FAIL: there is no folder " + pathToUtf8(install / "nowhere") +
                                        " for the shots, and none is made"));
    EXPECT_FALSE(isPresent(install / "nowhere"));
}

TEST_F(UnattendedModes, TheBuildTestRunsTheKit) {
    const Path program = install / "ZRV.exe";
    // With the program gone, its presence at the end shows that the kit installed it.
    std::filesystem::remove(program);

    writeStandInScript(install / "build-kit", {.exitCode = 3});
    const LauncherRun failed = run({"--build-test"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.lines(), Contains("result: stopped: The compiler is missing."));

    // The default script succeeds. It follows the failed build in the same install, so a stopped
    // build must not block the next one.
    writeStandInScript(install / "build-kit", {});
    const LauncherRun built = run({"--build-test"});
    EXPECT_EQ(built.exitCode, 0);
    EXPECT_THAT(built.output, AllOf(HasSubstr("step 3 of 3: Installing"), EndsWith("Play page PLAY\n")));
    EXPECT_TRUE(isFile(program));
}

// Ended by force, a build test leaves its kit running, as a launcher that dies does. The next launcher follows that
// kit to its end, and starts no second one beside it.
TEST_F(UnattendedModes, AKitLeftRunningByALauncherThatDiedIsFollowedAndNotStartedTwice) {
    std::filesystem::remove(install / "ZRV.exe");
    const Path kit = install / "build-kit";
    // Keeps the kit running until it is told to stop, so it is still at work when its launcher is
    // ended.
    writeStandInScript(kit, {.waitsForStop = true});
    const TempFolder output;
    ChildProcess first = startLauncher(install.path(), {"--build-test"}, output / "first.txt");
    // Takes the first kit's record out of the way. A record at that path later on can then only
    // come from a second kit.
    takeStandInRecord(kit);
    // The note names the launcher until it has started the kit and put the kit's process there.
    ASSERT_TRUE(eventually([&] {
        const std::optional<JobRecord> note = runningJob(kit / "build.job");
        // Killing the launcher before the note names the kit would leave the next launcher nothing
        // to follow, so the test waits for this.
        return note && !note->ofLauncher;
    }));
    first.kill();
    EXPECT_EQ(awaitExit(first), 1);

    // The second launcher runs inside this process, so its build state can be read directly.
    App next;
    next.startUp({.root = install.path(), .buildTest = true});
    EXPECT_TRUE(next.build.building && next.build.startedElsewhere);
    // The kit is let go only after the new launcher has been seen to follow it. Stopped earlier,
    // it could have ended before that start.
    stopStandIn(kit);
    EXPECT_EQ(next.runBuildTest(), 0);
    EXPECT_THAT(next.reportLines,
                AllOf(Contains(StartsWith("result: built in ")), Contains(EndsWith("Play page PLAY"))));
    EXPECT_FALSE(isFile(standInRecordPath(kit))) << "a second kit was started";
    // The note must be gone once the build is over, or a later start would take the kit to be
    // still running.
    EXPECT_TRUE(isMissing(kit / "build.job"));
    EXPECT_TRUE(isFile(install / "ZRV.exe"));
}

}  // namespace
}  // namespace zrvtest
