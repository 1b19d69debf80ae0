// The actions and their jobs, with a stand-in for Python.
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/program_search.h"
#include "soundpacks/pack_actions.h"
#include "support/fake_machine.h"
#include "support/file_faults.h"
#include "support/manual_clock.h"
#include "support/sample/sample_install.h"
#include "support/sound_files.h"
#include "support/stand_ins.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Spaces at the ends are cut off, and what is not a plain letter, a digit, a space, a hyphen or an
// underscore becomes an underscore, byte by byte: in the second name ö takes two bytes, so five
// characters give six underscores. The length is capped at 48, and a name with nothing left
// becomes my-pack.
TEST(PackFolderName, KeepsOnlyWhatIsSafeInAFolderName) {
    EXPECT_EQ(packFolderName(" Tom's V8 (cold)-2_b "), "Tom_s V8 _cold_-2_b");
    EXPECT_EQ(packFolderName("..\\ö/"), "______");
    EXPECT_EQ(packFolderName(std::string(60, 'a')), std::string(48, 'a'));
    EXPECT_EQ(packFolderName("   "), "my-pack");
}

TEST(JobLog, IsTheLastNineLinesThatSaySomething) {
    // Twelve lines say something, so 1 to 3 fall out. Blank lines do not count towards the nine,
    // carriage returns at the end are cut, and the spaces around 5 stay.
    EXPECT_THAT(jobLogLines("1\n2\n3\n4\r\r\n\n \t\r\n  5 \n6\n7\n8\n9\n10\n11\n12", 0),
                ElementsAre("4", "  5 ", "6", "7", "8", "9", "10", "11", "12"));
    EXPECT_THAT(jobLogLines(" \r\n", 0), ElementsAre("Done."));
    // Without output the exit code decides the text: 0 gives Done. and another code is named.
    EXPECT_THAT(jobLogLines("", 2), ElementsAre("Python stopped with code 2 and said nothing."));
}

class PackJobs : public testing::Test {
protected:
    PackJobs() {
        addSampleSoundPacks(root.path());
        library.refreshSoundPacks(true, kWithoutWindow);
        // A copy, so it still describes the pack as it was before the test's jobs.
        samplePack = library.soundPacks.at(0);
        pythonWill(0);
    }

    void pythonWill(int exitCode, std::string_view output = {}) {
        runner.pythonPath = standInPython(packs, exitCode, output);
    }

    // The process runs in real time, so this really sleeps: 6000 rounds of 10 ms give it a minute
    // or more. The condition is asked again after the loop and therefore has to bear being asked
    // twice. A failed ASSERT leaves this helper but not the test that called it.
    template <class Condition>
    void pollUntil(Condition holds) {
        for (int round = 0; round < 6000 && !holds(); ++round) {
            std::this_thread::sleep_for(10ms);
            runner.pollSoundPackJob(library);
        }
        ASSERT_TRUE(holds());
    }

    void finish() {
        pollUntil([&] { return !runner.soundPackJob.running; });
        library.refreshSoundPacks(false, kWithoutWindow);  // the listing that the job's end asked for
    }
    std::vector<std::string> commandLine() const { return standInPythonArguments(packs); }
    std::string inPacks(std::string_view name) const { return pathToUtf8(packs / utf8ToPath(name)); }

    // The order of these members matters, because they are set up from top to bottom: packs needs
    // root, script and library need packs, and log refers into runner.
    const ManualClock clock;
    FakeMachine machine;
    const TempFolder root;
    const Path packs = root / "sound-packs";
    const std::string script = inPacks("sound_pack.py");
    SoundPackLibrary library{.folder = packs};
    SoundPackInfo samplePack;
    // pythonLookedUp is set from the start, so the runner takes the path that the test gives it
    // and does not search for Python.
    SoundPackRunner runner{.pythonLookedUp = true, .tempFolder = root.path()};
    const SoundPackLog& log = runner.soundPackLog;
};

TEST_F(PackJobs, AddSoundsImportsTheSoundFilesIntoAFreeFolderAndSelectsIt) {
    // Three of the five count as sounds. notes.txt has the wrong ending, and more.wav is a folder,
    // which is neither taken for a sound nor searched.
    for (const char* name : {"b.wav", "Z.Flac", "ä.mp3", "notes.txt", "more.wav/deep.wav"}) {
        putFile(root / format("-V8 (cold)/%s", name), "");
    }
    // The first name is taken by a folder and the second by a plain file, so the import has to
    // move on to -3.
    putFile(packs / "-V8 _cold_" / "taken", "");
    putFile(packs / "-V8 _cold_-2", "");
    const std::string pack = inPacks("-V8 _cold_-3");

    addSoundsFromFiles(runner, packs, root / "-V8 (cold)");
    EXPECT_EQ(log.title, "Made -V8 _cold_-3 from 3 files");
    EXPECT_THAT(log.lines, ElementsAre("Working..."));
    putFile(utf8ToPath(pack) / "pack.json", "{}");
    checkSoundPack(runner, packs, samplePack);  // ignored: one job at a time
    finish();

    const auto source = [&](const char* name) { return pathToUtf8(root / "-V8 (cold)" / utf8ToPath(name)); };
    // The files come in byte order: the capital Z before b, and ä after both. The name is joined
    // to its option by an equals sign because it starts with a hyphen and could be taken for an
    // option if it stood alone.
    EXPECT_THAT(commandLine(), ElementsAre("-I", script, "import", source("Z.Flac"), source("b.wav"), source("ä.mp3"),
                                           "--out", pack, "--name=-V8 _cold_-3"));
    EXPECT_EQ(log.title, "Made -V8 _cold_-3 from 3 files");
    EXPECT_FALSE(log.isError);
    ASSERT_NE(library.chosenPack(), nullptr);
    EXPECT_EQ(library.chosenPack()->folder, pack);
}

// 400 files make a command line longer than the 32,766 characters that Windows takes.
TEST_F(PackJobs, SoundFilesTooManyForACommandLineArePassedInAList) {
    const Path sounds = root / "many";
    std::vector<std::string> files;
    for (int number = 0; number < 400; ++number) {
        const std::string name = format("on_%d recorded on the hill behind the old workshop.wav", 1000 + number);
        files.push_back(pathToUtf8(putFile(sounds / name, "")));
    }
    addSoundsFromFiles(runner, packs, sounds);
    ASSERT_TRUE(runner.soundPackJob.running) << join(log.lines, "\n");
    // The path is copied now because the list is deleted when the job ends, as the last check
    // shows.
    const Path list = runner.soundPackJob.fileList;
    ASSERT_FALSE(list.empty());
    // A zero byte follows each path, the last one included. The length 1 is needed, since a view
    // made from the bare literal would be empty.
    EXPECT_EQ(textOf(list), join(files, std::string_view("\0", 1)) + '\0');
    finish();

    EXPECT_THAT(commandLine(), ElementsAre("-I", script, "import", "--files-from", pathToUtf8(list), "--out",
                                           inPacks("many"), "--name=many"));
    EXPECT_EQ(log.title, "Made many from 400 files");
    EXPECT_TRUE(isMissing(list));
}

TEST_F(PackJobs, APackThatCannotBeLookedAtIsNotWrittenOver) {
    putFile(root / "straight-six" / "on_3000.wav", "");
    // Looking at the folder ends in an error instead of an answer. The name has to count as taken
    // then, so the import goes to straight-six-2.
    const ScopedFileGate unreadable{[this](FileStep, const Path& path) {
        return path == packs / "straight-six" ? kInjectedError : std::error_code{};
    }};
    addSoundsFromFiles(runner, packs, root / "straight-six");
    finish();
    EXPECT_EQ(log.title, "Made straight-six-2 from 1 files");
}

TEST_F(PackJobs, ARecordingGoesIntoTheChosenPackOrANewOne) {
    const Path recording = root / "take.1.wav";
    // 20 cylinders are cut to 16. The pack exists already, so no name is passed and it keeps its
    // own. The recording is not on the disk: the action hands its path on without opening it.
    addSoundsFromRecording(runner, packs, recording, samplePack.folder, {true, 20});
    finish();
    EXPECT_EQ(log.title, "Loops from take.1.wav (off throttle, 16 cylinders) into straight-six");
    EXPECT_THAT(commandLine(), ElementsAre("-I", script, "sweep", pathToUtf8(recording), "--load", "off", "--cylinders",
                                           "16", "--out", samplePack.folder));

    // An empty folder asks for a new pack, named after the recording without its ending: take.1
    // becomes take_1. The -3 cylinders are raised to 2.
    addSoundsFromRecording(runner, packs, recording, "", {false, -3});
    finish();
    EXPECT_THAT(commandLine(), ElementsAre("-I", script, "sweep", pathToUtf8(recording), "--load", "on", "--cylinders",
                                           "2", "--out", inPacks("take_1"), "--name=take_1"));
    EXPECT_EQ(library.selectedSoundPack, inPacks("take_1"));
}

TEST_F(PackJobs, AFailedJobShowsItsOutputAndChangesNoSelection) {
    pythonWill(1, "  PROBLEM: too short\n");
    addSoundsFromRecording(runner, packs, root / "take.wav", "", {});
    finish();
    EXPECT_THAT(log.lines, ElementsAre("  PROBLEM: too short"));
    EXPECT_TRUE(log.isError);
    EXPECT_EQ(library.selectedSoundPack, samplePack.folder);

    previewSoundPack(runner, packs, samplePack);
    finish();
    EXPECT_TRUE(machine.playing.empty());
}

TEST_F(PackJobs, APreviewIsPlayedOnceItIsWritten) {
    const Path wav = root / "zrv-sound-pack-preview.wav";
    previewSoundPack(runner, packs, samplePack);
    finish();
    EXPECT_THAT(commandLine(), ElementsAre("-I", script, "preview", samplePack.folder, pathToUtf8(wav), "--seed", "1"));
    EXPECT_THAT(log.lines, ElementsAre("Done.", "Playing the 12-second test drive."));
    EXPECT_EQ(machine.playing, wav);

    machine.canPlaySound = false;
    previewSoundPack(runner, packs, samplePack);
    // Checked before the job ends: starting a new preview already stops the one that is playing,
    // and both use the same file.
    EXPECT_TRUE(machine.playing.empty());
    finish();
    EXPECT_THAT(log.lines, ElementsAre("Done.", "Windows could not play " + pathToUtf8(wav) + "."));
    EXPECT_FALSE(runner.soundPreviewPlaying);
}

TEST_F(PackJobs, AJobIsStoppedAfterTwoMinutes) {
    pythonWill(kPythonHangs, "so far\n");
    checkSoundPack(runner, packs, samplePack);
    // Exactly 120 seconds is still within the limit; the 0.01 added below goes over it. The wait
    // for output in between makes sure that the process has really started and written something.
    clock.advance(120);
    const Path output = runner.soundPackJob.outputFile;
    pollUntil([&] { return inspectPath(output).size > 0; });
    runner.pollSoundPackJob(library);
    EXPECT_TRUE(runner.soundPackJob.running);

    clock.advance(0.01);
    runner.pollSoundPackJob(library);
    EXPECT_FALSE(runner.soundPackJob.running);
    // What Python wrote before it was stopped is not shown, just the reason.
    EXPECT_THAT(log.lines, ElementsAre("Python took more than two minutes and was stopped."));
    EXPECT_TRUE(log.isError);
    // The output may not go at once when the process is stopped, so the poll is repeated until it
    // has.
    EXPECT_TRUE(eventually([&] {
        runner.pollSoundPackJob(library);
        return isMissing(output);
    }));
    int exitCode = 0;
    // The exit code is asked for first because pollUntil evaluates this once more after it has
    // held, and a process whose end was already reported should not be asked again.
    pollUntil([&] { return exitCode != 0 || runner.soundPackJob.process.pollExit(exitCode); });
    EXPECT_EQ(exitCode, 1);
}

// Every file under the folder by its relative path.
std::map<std::string, Bytes> filesOf(const Path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[pathToUtf8(entry.path().lexically_relative(folder))] = bytesOf(entry.path());
        }
    }
    return files;
}

TEST_F(PackJobs, AResweepStoppedAtTheTimeLimitLeavesThePackAsItWas) {
    runner.pythonPath = findOnPath();
    if (runner.pythonPath.empty()) GTEST_SKIP() << "no Python on the PATH, as under Wine";
    const Path pack = utf8ToPath(samplePack.folder);
    // The bytes of the files are kept, not just their names, so a loop that was half written over
    // would show.
    const auto before = filesOf(pack);
    const Path recording = putFile(root / "sweep.wav", engineWav(2000, 7000, 10));

    addSoundsFromRecording(runner, packs, recording, samplePack.folder, {});
    // The first loop is made, and the time runs out while the next one is cut.
    const Path output = runner.soundPackJob.outputFile;
    // The name in the output marks the moment at which the first loop is done, so the job is cut
    // off with work behind it and more to come.
    pollUntil([&] { return textOf(output).find("sweep_on_3000.wav") != std::string::npos; });
    clock.advance(121);
    runner.pollSoundPackJob(library);
    ASSERT_THAT(log.lines, ElementsAre("Python took more than two minutes and was stopped."));
    int exitCode = 0;
    // The process has to be gone before the files are compared, or it could still write one
    // afterwards.
    pollUntil([&] { return exitCode != 0 || runner.soundPackJob.process.pollExit(exitCode); });
    EXPECT_TRUE(filesOf(pack) == before);

    addSoundsFromRecording(runner, packs, recording, samplePack.folder, {});
    finish();
    EXPECT_FALSE(log.isError) << join(log.lines, "\n");
    EXPECT_EQ(filesOf(pack).size(), before.size() + 3);
    library.refreshSoundPacks(true, kWithoutWindow);
    ASSERT_EQ(library.soundPacks.size(), 1);
    EXPECT_EQ(library.soundPacks[0].onThrottleLoops, samplePack.onThrottleLoops + 2);  // its loop at 6000 is replaced
    std::vector<std::string> folders;
    for (const FolderEntry& entry : listFolder(packs)) folders.push_back(pathToUtf8(entry.path.filename()));
    EXPECT_THAT(folders, testing::UnorderedElementsAre("straight-six", "sound_pack.py", "python-orders.txt"))
        << "what a stopped job left beside the pack is gone once another has finished";
}

TEST_F(PackJobs, AFailedImportLeavesNoFolderToTakeTheNextOnesName) {
    runner.pythonPath = findOnPath();
    if (runner.pythonPath.empty()) GTEST_SKIP() << "no Python on the PATH, as under Wine";
    const Path sounds = root / "V8";
    // The first sound is good and the second lasts 0.3 seconds, so the import fails after part of
    // its work is done.
    putFile(sounds / "on_3000.wav", engineWav(3000, 3000, 1));
    putFile(sounds / "on_5000.wav", engineWav(5000, 5000, 0.3));
    addSoundsFromFiles(runner, packs, sounds);
    finish();
    EXPECT_TRUE(log.isError);
    EXPECT_THAT(log.lines.back(), StartsWith("on_5000.wav: recording is too short to loop"));
    EXPECT_TRUE(isMissing(packs / "V8"));

    std::filesystem::remove(sounds / "on_5000.wav");
    addSoundsFromFiles(runner, packs, sounds);
    // V8 and not V8-2: the failed import has left no folder that would hold the name.
    EXPECT_EQ(log.title, "Made V8 from 1 files");
    finish();
    EXPECT_EQ(library.selectedSoundPack, inPacks("V8"));
}

// A job on the pack that another launcher started, one that may have died since, and that still runs; and a launcher
// that was about to start one.
TEST_F(PackJobs, NoJobStartsOnAPackThatAnotherLaunchersJobIsStillWorkingOn) {
    const Path python = "/usr/bin/python3";
    // Process 1 is the second entry of the running programs, as the numbers count from 0. The
    // start time is in milliseconds, hence the division by 1000 for the clock text below.
    const JobRecord other{.processId = 1, .startTime = 1'767'000'000'000};
    JobRecord launcher = other;
    launcher.ofLauncher = true;
    const Path note = soundPackJobRecordPath(samplePack.folder);
    EXPECT_EQ(note, packs / ".straight-six.job");
    const std::string jobRefusal =
        format("A job that another launcher started at %s is still working on this pack: try again once it has ended.",
               clockTimeText(static_cast<std::int64_t>(other.startTime / 1000), std::time(nullptr)));
    const std::string launcherRefusal =
        "Another launcher is starting a job on this pack just now: try again once that job has ended.";
    // A note holds a job back only while the process it names is still the same one. In the third
    // row the number is in use, but by a program that started 60,000 ms later, so the note is out
    // of date and the job starts.
    const struct {
        const char* what;
        JobRecord note;
        std::vector<Path> programs;
        std::uint64_t startTime;
        std::string refusal;  // empty: the job starts
    } cases[] = {
        {"it runs", other, {"/bin/shell", python}, other.startTime, jobRefusal},
        {"it has ended", other, {"/bin/shell"}, 0, ""},
        {"its number was given out again", other, {"/bin/shell", "/usr/bin/editor"}, other.startTime + 60'000, ""},
        {"a launcher is starting it", launcher, {"/bin/shell", "/usr/bin/launcher"}, other.startTime, launcherRefusal},
        {"the launcher died before it started it", launcher, {"/bin/shell"}, 0, ""},
    };
    for (const auto& row : cases) {
        writeJobRecord(note, row.note);
        machine.runningPrograms = row.programs;
        machine.startTimes = {0, row.startTime};
        putFile(utf8ToPath(script), "# another launcher's script");
        checkSoundPack(runner, packs, samplePack);
        EXPECT_EQ(runner.soundPackJob.running, row.refusal.empty()) << row.what;
        if (!row.refusal.empty()) {
            EXPECT_EQ(log.title, "Straight six not checked") << row.what;
            EXPECT_EQ(textOf(utf8ToPath(script)), "# another launcher's script") << "a refused job writes nothing";
            EXPECT_THAT(log.lines, ElementsAre(row.refusal));
            EXPECT_TRUE(log.isError);
            // A job on another pack is not held up.
            addSoundsFromRecording(runner, packs, root / "take.wav", "", {});
            EXPECT_TRUE(runner.soundPackJob.running);
        } else {
            EXPECT_NE(parseJobRecord(textOf(note)), row.note) << row.what << ": this job's own note is written";
        }
        finish();
        // A job that ran takes its own note away at its end. After a refusal the note belongs to
        // the other launcher and has to stay, even though this runner has finished a job on
        // another pack.
        EXPECT_EQ(isFile(note), !row.refusal.empty()) << row.what;
    }
}

// Two launchers, each on an install of its own, with one temporary folder.
TEST_F(PackJobs, TwoJobsAtOnceEachShowTheirOwnOutputAndLeaveNoFileBehind) {
    const TempFolder otherRoot;
    addSampleSoundPacks(otherRoot.path());
    const Path otherPacks = otherRoot / "sound-packs";
    SoundPackLibrary otherLibrary{.folder = otherPacks};
    otherLibrary.refreshSoundPacks(true, kWithoutWindow);
    // It shares the first runner's temporary folder, so names for the output that were unique just
    // within one install would clash here.
    SoundPackRunner other{.pythonPath = standInPython(otherPacks, 0, "the other install's pack\n"),
                          .pythonLookedUp = true,
                          .tempFolder = root.path()};
    pythonWill(0, "this install's pack\n");

    checkSoundPack(runner, packs, samplePack);
    const Path output = runner.soundPackJob.outputFile;
    // The first job's output is on the disk before the second job starts, and it stays there
    // because the first runner is not polled until finish. The second job clears old files as it
    // starts and must leave this one alone.
    ASSERT_TRUE(eventually([&] { return textOf(output).starts_with("this install's pack"); }));
    checkSoundPack(other, otherPacks, otherLibrary.soundPacks.at(0));
    const Path otherOutput = other.soundPackJob.outputFile;
    ASSERT_TRUE(eventually([&] {
        other.pollSoundPackJob(otherLibrary);
        return !other.soundPackJob.running;
    }));
    finish();

    EXPECT_THAT(log.lines, ElementsAre("this install's pack"));
    EXPECT_THAT(other.soundPackLog.lines, ElementsAre("the other install's pack"));
    EXPECT_NE(output, otherOutput);
    EXPECT_TRUE(isMissing(output) && isMissing(otherOutput)) << "each output goes once it has been read";
}

// Both launchers are this test, and their jobs its children. The second one's button is pressed while the first is
// taking the pack's note.
TEST_F(PackJobs, OfTwoLaunchersStartingAJobOnOnePackAtOnceOnlyOneStartsIt) {
    machine.realStartTimesPastTheList = true;
    // Python hangs, so the job that wins is still running when the other launcher is refused.
    pythonWill(kPythonHangs);
    SoundPackRunner other{.pythonPath = runner.pythonPath, .pythonLookedUp = true, .tempFolder = root.path()};
    const Path note = soundPackJobRecordPath(samplePack.folder);
    bool pressed = false;
    {
        const ScopedFileGate meanwhile{[&](FileStep step, const Path& path) {
            // The second press comes just as the first launcher renames its note into place. The
            // exchange lets it happen once: the second launcher's own rename passes through this
            // gate too and would otherwise press again without end.
            if (step == FileStep::Rename && path == note && !std::exchange(pressed, true)) {
                checkSoundPack(other, packs, samplePack);
            }
            return std::error_code{};
        }};
        checkSoundPack(runner, packs, samplePack);
    }
    ASSERT_TRUE(pressed);
    // Two different values mean that exactly one runs. Which one is left open, so the checks below
    // pick the loser's log.
    EXPECT_NE(runner.soundPackJob.running, other.soundPackJob.running);
    const SoundPackLog& refused = runner.soundPackJob.running ? other.soundPackLog : log;
    EXPECT_EQ(refused.title, "Straight six not checked");
    EXPECT_THAT(refused.lines, ElementsAre(StartsWith("A job that another launcher started at ")));

    // The time limit ends the job that hangs. Both runners are polled, since either may own it,
    // and the note has to go with the job.
    clock.advance(121);
    runner.pollSoundPackJob(library);
    other.pollSoundPackJob(library);
    EXPECT_TRUE(isMissing(note));
}

TEST_F(PackJobs, WhatKeepsAJobFromStartingIsLogged) {
    const auto refusal = [&] {
        EXPECT_FALSE(runner.soundPackJob.running);
        EXPECT_TRUE(log.isError);
        return log.title + ": " + join(log.lines, "\n");
    };

    // The sample install lies below this folder, but there is no sound file directly in it.
    addSoundsFromFiles(runner, packs, root.path());
    EXPECT_EQ(refusal(), format("Add sounds: No sound files in %s (WAV; OGG, MP3, FLAC and M4A need ffmpeg).",
                                pathToUtf8(root.path())));

    // The sample pack has the plain name and these files take the numbers 2 to 99, so the search
    // for a free name runs out.
    for (int number = 2; number <= 99; ++number) putFile(packs / format("straight-six-%d", number), "");
    addSoundsFromFiles(runner, packs, packs / "straight-six");
    EXPECT_THAT(refusal(), StartsWith("Add sounds: No name is free"));
    addSoundsFromRecording(runner, packs, root / "straight-six.wav", "", {});
    EXPECT_THAT(refusal(), StartsWith("From a recording: No name is free"));

    {
        // The pack's note is taken before the script is written, so a failed write has to give it
        // back, or it would hold up the next job.
        const auto fault = failSteps({FileStep::Write}, "sound_pack.py");
        checkSoundPack(runner, packs, samplePack);
        EXPECT_THAT(refusal(), StartsWith("Checked Straight six: could not write " + script + ": "));
        EXPECT_TRUE(isMissing(soundPackJobRecordPath(samplePack.folder))) << "the note that held its place goes";
    }

    runner.pythonPath = root / "gone.exe";
    checkSoundPack(runner, packs, samplePack);
    EXPECT_THAT(refusal(), HasSubstr("Could not start Python: could not start"));

    // An empty path counts as Python not being installed here because the fixture says that the
    // search has been made.
    runner.pythonPath.clear();
    checkSoundPack(runner, packs, samplePack);
    EXPECT_THAT(refusal(), HasSubstr("Python is not installed on this PC"));
}

TEST_F(PackJobs, TheScriptIsRewrittenOnlyWhenItDiffers) {
    const std::string embedded = textOf(sourceFolder() / "resources/embedded/109-sound_pack.py");
    Path path;
    std::string error;
    // The first edit makes the script longer. The second keeps its length and changes one byte, so
    // a comparison by size would miss it.
    for (const std::string& edited : {embedded + "#", "?" + embedded.substr(1)}) {
        putFile(utf8ToPath(script), edited);
        ASSERT_TRUE(writeSoundPackScript(packs, path, error)) << error;
        EXPECT_TRUE(textOf(path) == embedded);
    }
    // Every write would fail from here on, so success means that the matching script was not
    // written again.
    const auto fault = failSteps({FileStep::Write});
    EXPECT_TRUE(writeSoundPackScript(packs, path, error));
}

// A launcher that was killed, or closed while its job ran, leaves the job's files in the temporary folder. The next job
// clears those of processes that no longer run, and any older than ten minutes; a younger one of a process that runs
// is that job's. A file that another program holds is left for the next job, never waited for.
TEST_F(PackJobs, AJobClearsTheJobFilesThatCutOffLaunchersLeft) {
    using std::chrono::minutes;
    machine.runningPrograms = {"zero", "one", "two"};
    machine.startTimes = {1, 2, 3};  // processes 1 and 2 run; 7 does not
    // The first number in a file's name is the process that made it. Age matters only while that
    // process runs: 9 minutes is young enough to stay and 11 is not. The preview file stays
    // because its name is not that of a job file.
    const struct {
        std::string_view name;
        std::string_view file;
        minutes age;
        bool held;
        bool stays;
    } cases[] = {
        {"output of a process that ended", "zrv-sound-pack-job-7-1.txt", minutes{0}, false, false},
        {"file list of a process that ended", "zrv-sound-pack-files-7-2.txt", minutes{0}, false, false},
        {"output of a process that runs, young", "zrv-sound-pack-job-2-1.txt", minutes{9}, false, true},
        {"output of a process that runs, old", "zrv-sound-pack-job-2-1.txt", minutes{11}, false, false},
        {"held, of a process that ended", "zrv-sound-pack-job-7-1.txt", minutes{0}, true, true},
        {"another program's", "zrv-sound-pack-preview-7-1.txt", minutes{60}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Path left = putFile(root / c.file, "Working on v8...\n");
        setWriteTime(left, FileTime::clock::now() - c.age);
        int removals = 0;
        const double start = clockSeconds();
        {
            // The gate counts the attempts to remove this one file and refuses them while it is
            // held.
            const ScopedFileGate hold{[&](FileStep step, const Path& path) {
                if (step != FileStep::Remove || path != left) return std::error_code{};
                ++removals;
                return c.held ? kHeld : std::error_code{};
            }};
            checkSoundPack(runner, packs, samplePack);
            // The clearing runs in the background, so it has to be over before the gate goes out
            // of scope, or a late attempt would be neither counted nor refused.
            ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        }
        finish();
        EXPECT_EQ(isPresent(left), c.stays);
        // A file that should stay must not even be tried; a held one is tried once and then left.
        EXPECT_EQ(removals, c.stays && !c.held ? 0 : 1);
        EXPECT_EQ(clockSeconds(), start) << "nothing was waited for";
        if (c.held) {
            checkSoundPack(runner, packs, samplePack);
            ASSERT_TRUE(waitForBackgroundTasks(kPatience));
            finish();
            EXPECT_TRUE(isMissing(left)) << "the next job removes it";
        }
        // Names come back in later rows, so what is left is removed here. Removing a file that is
        // already gone is no error.
        std::filesystem::remove(left);
    }
}

// A Python that was stopped on Windows holds its output for a moment after it has ended, and a scanner may hold it
// longer. The Sound packs tab goes on drawing meanwhile: the file is tried again every few seconds, not in every
// frame, and never waited for.
TEST_F(PackJobs, AnOutputFileThatIsHeldIsRemovedLaterWithoutWaiting) {
    pythonWill(0, "checked\n");
    checkSoundPack(runner, packs, samplePack);
    const Path output = runner.soundPackJob.outputFile;
    int removals = 0;
    {
        const ScopedFileGate hold{[&](FileStep step, const Path& path) {
            if (step != FileStep::Remove || path != output) return std::error_code{};
            ++removals;
            return kHeld;
        }};
        // The job ends and its output is logged although the file cannot be removed: reading it
        // does not depend on that.
        finish();
        EXPECT_THAT(log.lines, ElementsAre("checked"));
        const double start = clockSeconds();
        for (int frame = 0; frame < 120; ++frame) runner.pollSoundPackJob(library);
        EXPECT_EQ(clockSeconds(), start) << "no frame waited";
        EXPECT_EQ(removals, 1) << "tried once as the job ended";
        // The clock stands still during each run of 120 polls, so they stand for frames at one
        // moment. Three seconds later one more attempt is due, and just one.
        clock.advance(3);
        for (int frame = 0; frame < 120; ++frame) runner.pollSoundPackJob(library);
        EXPECT_EQ(removals, 2) << "and once more a few seconds later";
        EXPECT_TRUE(isPresent(output));
    }
    clock.advance(3);
    runner.pollSoundPackJob(library);
    EXPECT_TRUE(isMissing(output)) << "once it is let go";
    // The gate is gone by now, so the attempt that worked is not counted.
    EXPECT_EQ(removals, 2);
}

}  // namespace
}  // namespace zrvtest
