// What has to happen before the first race: the build of the game program, and its shader run.
#include <atomic>
#include <chrono>
#include <ctime>

#include "launch/shader_run.h"
#include "pages/play/play_fixture.h"
#include "platform/background_task.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;
using ui::ThemeSlot;

class ShaderRun : public PlayFixture {
protected:
    StandInRecord runUntilExit(int exitCode) {
        writeStandInScript(root(), {.exitCode = exitCode});
        app().startShaderPreparation();
        expectStatus("Preparing shaders (hidden, a few seconds)...", ThemeSlot::TextSecondary);
        launcher.waitUntil([&] { return !app().shaderRun; });
        return takeStandInRecord(root());
    }

    // The stamp is worked out afresh from the install at every call and compared with what the
    // settings hold, so replacing the program file changes the answer without any change to the
    // settings.
    bool ready() const { return shadersReady(programStamp(app().install), app().settings); }
};

TEST_F(ShaderRun, UsesVulkanAndCountsOnlyForThatProgramFile) {
    // OpenGL is chosen first so that HVR_RENDERER=vk below can only come from the preparation
    // itself. The settings file must still say gl afterwards: the run borrows Vulkan and leaves
    // the user's choice alone.
    app().settings.renderer = Renderer::OpenGl;
    const StandInRecord run = runUntilExit(0);
    EXPECT_THAT(run.arguments, ElementsAre(pathToUtf8(in("game/CORE.elf")), "--boot-seconds", "120", "--headless"));
    EXPECT_THAT(run.environment, IsSupersetOf({"HVR_RENDERER=vk", "HVR_VKGL_PREPARE=1"}));
    EXPECT_THAT(textOf(in("logs/prepare-shaders.log")), HasSubstr("stand-in output"));
    expectStatus("Shaders ready for this ZRV program.", ThemeSlot::Ok);

    // The restart comes before ready() is asked, so that the answer rests on what was saved and
    // not on what the first launcher still had in memory.
    EXPECT_THAT(launcher.restart().settingsFile(), HasSubstr("HVR_RENDERER=gl"));
    EXPECT_TRUE(ready());
    // Other contents in the same path are enough to give another stamp, so the earlier run no
    // longer counts.
    putFile(in("ZRV.exe"), "another build");
    EXPECT_FALSE(ready());
}

TEST_F(ShaderRun, FailsAsTheExitCodeSays) {
    runUntilExit(2);
    expectStatus(StartsWith("Vulkan could not start on this PC"), ThemeSlot::Warning);
    // The outcome is the last word of the setting, after a space: exit 2 gives novulkan and exit 1
    // gives failed. The second run overwrites the mark of the first, and a setting that ends in
    // failed does not make ready() true.
    EXPECT_THAT(app().settings.rendererPrepared, EndsWith(" novulkan"));
    runUntilExit(1);
    expectStatus("Could not prepare the shaders (exit 1): see logs\\prepare-shaders.log.", ThemeSlot::Warning);
    EXPECT_THAT(app().settings.rendererPrepared, EndsWith(" failed"));
    EXPECT_FALSE(ready());
}

// On a disk that answers slowly, the press makes the run's log and starts its program beside the frames, and tells
// what came of it as it does on a fast one.
TEST_F(ShaderRun, StartsWithoutAFrameWaitingForTheDisk) {
    using namespace std::chrono_literals;
    writeStandInScript(root(), {});
    launcher.open(Page::Display).choose("display-tabs", "Graphics");
    // The gate is set once the page is open and stays until the test ends, so the press, the run
    // and the reading of its result all meet steps that take 200 ms.
    const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
    // Taking the steps here throws away those noted so far, so that the check at the end speaks
    // only of what happened from the press on.
    launcher.takeFileStepsInFrames();
    launcher.clickAt(ui::centreOf(launcher.widget("prepare").rect));
    expectStatus("Preparing shaders (hidden, a few seconds)...", ThemeSlot::TextSecondary);
    EXPECT_EQ(launcher.frame().widget("prepare").label, "Preparing...");
    launcher.waitUntil([&] { return !app().shaderRun; });
    EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    expectStatus("Shaders ready for this ZRV program.", ThemeSlot::Ok);
    EXPECT_THAT(textOf(in("logs/prepare-shaders.log")), HasSubstr("stand-in output"));
}

TEST_F(ShaderRun, LeavesNothingThatTheProgramStartedRunning) {
    writeStandInScript(root(), {.startsHelper = true});
    app().startShaderPreparation();
    launcher.waitUntil([&] { return !app().shaderRun; });
    // Asked repeatedly, as the helper may be seen to go a little after the run itself has been
    // marked as ended.
    EXPECT_TRUE(eventually([&] { return !processRuns(standInHelperId(root())); }));
}

TEST_F(ShaderRun, SaysWhyItDoesNotStart) {
    // The file is there, so the check for a missing program lets it pass and the failure comes
    // from starting it.
    putFile(in("ZRV.exe"), "not a program");
    app().startShaderPreparation();
    launcher.settle();  // the program is started beside the frames
    expectStatus(StartsWith("Could not start: could not start "), ThemeSlot::Error);
    EXPECT_FALSE(app().shaderRun);
    app().install.coreElfFound = false;
    app().startShaderPreparation();
    expectStatus("The ZRV program or game\\CORE.elf was not found.", ThemeSlot::Error);
    // The causes pile up: CORE.elf still counts as missing here and ZRV.exe is still no program.
    // That the running game is named shows that it is checked before the files.
    app().otherGameRunning = true;
    app().startShaderPreparation();
    expectStatus("Close ZRV first: shaders are prepared with ZRV closed.", ThemeSlot::Warning);
    EXPECT_FALSE(app().shaderRun);
    // A run that never started must leave no mark, or it would be taken for a preparation that was
    // tried and failed.
    EXPECT_EQ(app().settings.rendererPrepared, "");
}

class Build : public PlayFixture {
protected:
    // The program and the game files are removed before the restart, so that the launcher starts
    // up without them and offers the build.
    Build() {
        removeFile(in("ZRV.exe"));
        removeTree(in("game"));
        launcher.restart();
    }

    // As a press of the button: its looks, and the kit's start, run beside the frames.
    void startBuild() {
        // Calls the app and not the button, so a test can also reach the refusals that apply while
        // the button is disabled or not drawn. It returns once the start is decided; a kit that
        // was started may still be running.
        app().startBuild();
        launcher.waitUntil([&] { return !app().buildStarting(); });
    }

    // Waits for the build to end, whether it succeeded or failed; the caller tells which from the
    // status. The script goes into build-kit, apart from the one in the root that the shader runs
    // use.
    void pressBuild(const StandInScript& script) {
        writeStandInScript(in("build-kit"), script);
        launcher.click("build-zrv").waitUntil([&] { return !app().build.building; });
    }

    // As a launcher that has died since left it: a kit that runs as the machine's process 1, and its note.
    JobRecord kitOfAnotherLauncher(std::uint64_t secondsAgo) {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        // Start times are in milliseconds since the epoch, so 90 seconds ago is now less 90000.
        JobRecord kit{.processId = 1, .startTime = static_cast<std::uint64_t>(now) - secondsAgo * 1000};
        launcher.machine.runningPrograms = {"/bin/shell", in("build-kit/zrvsetup.exe")};
        launcher.machine.startTimes = {0, kit.startTime};
        writeJobRecord(buildJobRecordPath(root()), kit);
        return kit;
    }
    Path log() const { return in("build-kit/build.log"); }

    // The followed kit ends, done, with the game program and its files made.
    void endTheKitOfAnotherLauncher(std::string_view lastLog) {
        putFile(log(), lastLog);
        copyFile(testProgram("stand_in_game"), in("ZRV.exe"));
        putFile(in("game/CORE.elf"), "freshly extracted");
        launcher.machine.runningPrograms.pop_back();
        launcher.wait(0.5).settle();
        expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
        EXPECT_TRUE(launcher.frame().widget("play").enabled);
    }
};

// The same launcher goes through both tries, so nothing of the first failure may remain that would
// keep the second from starting or from leading to Play.
TEST_F(Build, AFailureIsShownAndASecondTryLeadsToPlay) {
    EXPECT_FALSE(launcher.has("play"));
    pressBuild({.exitCode = 3});
    expectStatus("The build stopped (exit 3): see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("The compiler is missing."), HasSubstr("Try again")));

    pressBuild({});
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(launcher.widget("play").enabled);
    launcher.settle();  // the new program is probed off the frame
    // That error is what a probe says when there is no program. Its absence shows that the
    // features were looked up again after the build, and not kept from the start of the launcher.
    EXPECT_NE(app().gameFeatures.error, "no ZRV program");
    EXPECT_EQ(app().gameFeatures.cheatSwitches, kOnWindows);

    // Counting begins after the build has ended, so any opening of the note in these five rounds
    // would be needless polling.
    const CountedReads reads{buildJobRecordPath(root())};
    for (int frame = 0; frame < 5; ++frame) launcher.settle();
    EXPECT_EQ(reads.opened, 0) << "a build that has ended is looked after no more";
}

TEST_F(Build, TurnsADevelopmentTreeIntoAPackage) {
    // The fixture has removed the program from the root, so after the restart this older build is
    // the one that marks the folder as a development tree. The build then changes the kind without
    // another restart.
    putFile(in("recomp/out/zrv-msvc/kirxRuntime/ZRV.exe"), "an older build");
    ASSERT_EQ(launcher.restart()->install.installKind, "development tree");
    pressBuild({});
    EXPECT_EQ(app().install.installKind, "Package");
}

TEST_F(Build, LeavesNothingThatTheKitStartedRunning) {
    pressBuild({.startsHelper = true});
    EXPECT_TRUE(app().build.built);
    EXPECT_TRUE(eventually([&] { return !processRuns(standInHelperId(in("build-kit"))); }));
}

TEST_F(Build, SaysWhyItDoesNotStart) {
    putFile(in("build-kit/zrvsetup.exe"), "not a program");
    EXPECT_THAT(launcher.click("build-zrv").text(), HasSubstr("The build stopped"));
    expectStatus(StartsWith("Could not start the build: could not start "), ThemeSlot::Error);
    // Without a disc the button is disabled, so the refusal is asked for directly. The disc is
    // still missing when the other game is set as running below, which shows that the running game
    // is named first.
    app().disc.exists = false;
    EXPECT_FALSE(launcher.frame().widget("build-zrv").enabled);
    startBuild();
    expectStatus("Choose the Zorvane disc image first.", ThemeSlot::Warning);
    app().otherGameRunning = true;
    startBuild();
    expectStatus("Close ZRV first: it is built with ZRV closed.", ThemeSlot::Warning);
}

TEST_F(Build, FollowsTheLogTwiceASecond) {
    const Path log = putFile(in("build-kit/build.log"), "\n@step 3 8: Compiling\n");
    // The state is set by hand, with no process and no note behind it, so that what the page shows
    // depends on the log and the clock alone.
    app().build = {.building = true, .startTick = tickMilliseconds(), .logPath = log};
    // 65 seconds after the start tick is 1 min 05 s. The log is read on this look; 0.4 s later the
    // new line must not show yet, and with 0.1 s more the half second is full and it does.
    EXPECT_THAT(launcher.wait(65).settle().text(),
                AllOf(HasSubstr("Step 3 of 8: Compiling"), HasSubstr("1 min 05 s so far")));
    putFile(log, "\n@step 4 8: Linking\n");
    EXPECT_THAT(launcher.wait(0.4).settle().text(), HasSubstr("Step 3 of 8"));
    EXPECT_THAT(launcher.wait(0.1).settle().text(), HasSubstr("Step 4 of 8: Linking"));
}

TEST_F(Build, AKitThatAnotherLauncherLeftRunningIsFollowedAndNotStartedTwice) {
    const std::string soFar = "stand-in build kit\n@step 2 5: Compiling\n";
    putFile(log(), soFar);
    const JobRecord kit = kitOfAnotherLauncher(90);
    launcher.restart().settle();
    const std::string started = clockTimeText(static_cast<std::int64_t>(kit.startTime / 1000), std::time(nullptr));
    // The kit started 90 seconds ago, which is 1 min 30 s. One second more is accepted because
    // that start was taken from the real clock, which runs on during the test.
    EXPECT_THAT(launcher.text(),
                AllOf(HasSubstr("Building ZRV from your disc"),
                      AnyOf(HasSubstr("1 min 30 s so far"), HasSubstr("1 min 31 s so far")),
                      HasSubstr("Step 2 of 5: Compiling"),
                      HasSubstr("Started at " + started +
                                " by another launcher; its log is build-kit\\build.log next to the launcher.")));
    EXPECT_FALSE(launcher.has("build-zrv"));
    // The button is gone while a kit is followed, so the app is asked directly. A kit that had
    // been started would have left its record in build-kit, and its absence is the proof that none
    // was.
    startBuild();
    EXPECT_FALSE(isFile(standInRecordPath(in("build-kit")))) << "a second kit was started";

    putFile(log(), soFar + "@step 4 5: Linking\n");
    EXPECT_THAT(launcher.wait(0.5).settle().text(), HasSubstr("Step 4 of 5: Linking"));
    // The log ends in an error line and has no @done line. The exit code of a kit that this
    // launcher did not start is not known to it, so the status gives no number and the cause is
    // taken from the log.
    putFile(log(), soFar + "@step 4 5: Linking\nerror: out of disk space\n");
    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5).settle();
    expectStatus("The build stopped: see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Out of disk space."), HasSubstr("Try again")));
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

// Followed twice a second, and looked for every two seconds while none runs: the note is read again only when it has
// changed, and whether its kit still runs is asked at every look.
TEST_F(Build, TheNoteIsReadAgainOnlyWhenItHasChanged) {
    putFile(log(), "stand-in build kit\n@step 2 5: Compiling\n");
    kitOfAnotherLauncher(90);
    const Path note = buildJobRecordPath(root());
    setWriteTime(note, FileTime::clock::now() - std::chrono::hours{1});  // as a note looks once it has settled
    launcher.restart().settle();
    // The count starts after the restart has read the note, and it is never set back: it stays at
    // 0 while the kit is followed, is 2 once the note has gone, and 3 when a new one has come.
    CountedReads reads{note};
    for (int look = 0; look < 6; ++look) launcher.wait(0.5).settle();
    EXPECT_EQ(reads.opened, 0);
    EXPECT_THAT(launcher.text(), HasSubstr("Step 2 of 5: Compiling"));

    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5).settle();
    EXPECT_FALSE(app().build.building) << "its kit has ended, though the note did not change";
    EXPECT_TRUE(isMissing(note)) << "the note of a kit whose launcher is gone too";
    // 2.1 seconds is just past the two seconds between looks when no kit runs. Three such looks
    // show that a missing note is not opened again and again.
    for (int look = 0; look < 3; ++look) launcher.wait(2.1).settle();
    EXPECT_EQ(reads.opened, 2) << "once to take it away, and once as it had gone";
    kitOfAnotherLauncher(0);
    setWriteTime(note, FileTime::clock::now() - std::chrono::hours{1});
    EXPECT_THAT(launcher.wait(2.1).settle().text(), HasSubstr("Building ZRV from your disc"));
    for (int look = 0; look < 3; ++look) launcher.wait(0.5).settle();
    EXPECT_EQ(reads.opened, 3) << "and once as it came";
}

TEST_F(Build, AKitStartedElsewhereWhileThePlayPageShowsIsSeenThereAndItsSuccessCounts) {
    putFile(log(), "");
    kitOfAnotherLauncher(0);
    startBuild();  // as a click before the page next looks would
    expectStatus("ZRV is still being built by another launcher: its progress is shown here.", ThemeSlot::Warning);
    EXPECT_FALSE(isFile(standInRecordPath(in("build-kit"))));

    // This kit ends with an empty log and no program made, so Build is offered again. The next kit
    // gets the same process number, but a new note, and is followed from its own start.
    launcher.machine.runningPrograms.pop_back();
    ASSERT_TRUE(launcher.wait(0.5).settle().has("build-zrv"));
    kitOfAnotherLauncher(0);
    EXPECT_THAT(launcher.wait(2.1).settle().text(), HasSubstr("Starting..."));
    EXPECT_FALSE(launcher.has("build-zrv"));

    endTheKitOfAnotherLauncher("stand-in build kit\n@done in no time\n");
}

TEST_F(Build, AFollowedKitThatEndsWithoutItsLastLineSaysHowFarItGot) {
    putFile(log(), "stand-in build kit\n@step 1 3: Reading the disc\n@step 2 3: Compiling\n");
    kitOfAnotherLauncher(30);
    launcher.restart();
    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5).settle();
    expectStatus("The build stopped: see build-kit\\build.log.", ThemeSlot::Error);
    // With no @done line, the last @step line tells how far the kit got: here step 2 of 3, and not
    // the step 1 that was logged before it.
    EXPECT_EQ(app().build.error, "The build kit ended before it was done, during step 2 of 3: Compiling.");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("The build stopped"), HasSubstr("during step 2 of 3: Compiling."),
                                       HasSubstr("build-kit\\build.log"), Not(HasSubstr("@step"))));
}

// Of a traceback, which is more than the card holds, only the last lines that fit are shown, after how far it got.
TEST_F(Build, AKitThatCrashesSaysFirstAndWholeHowFarItGot) {
    pressBuild({.crashes = true});
    expectStatus("The build stopped (exit 1): see build-kit\\build.log.", ThemeSlot::Error);
    for (const auto& [width, height] : {std::pair{1280, 800}, {960, 600}}) {
        SCOPED_TRACE(width);
        // The texts belong to the frame just drawn. The iterators found below are good only until
        // another frame replaces them, so everything in this round is measured without drawing
        // again.
        const std::vector<ui::DrawnText>& texts = launcher.resize(width, height).frame()->ui.record.texts;
        const auto drawn = [&](std::string_view start) {
            return std::ranges::find_if(texts, [&](const ui::DrawnText& text) { return text.text.starts_with(start); });
        };
        const auto body = drawn("The build kit ended");
        const auto logNote = drawn("Everything it printed is in build-kit\\build.log");
        ASSERT_NE(body, texts.end());
        ASSERT_NE(logNote, texts.end());
        const std::vector<std::string> lines = split(body->text, '\n');
        // The first line says how far the build got, which leaves one or two for the end of the
        // output. Cutting must take from the older output and keep the closing MemoryError line.
        ASSERT_THAT(lines, SizeIs(AllOf(Ge(2U), Le(3U))));
        EXPECT_EQ(lines[0], "The build kit ended before it was done, during step 2 of 3: Compiling.");
        EXPECT_THAT(lines[1], StartsWith("It last printed: "));
        EXPECT_THAT(lines.back(), EndsWith("MemoryError: the unit table outgrew its reservation"));
        // The card ends at 228 + 132 = 360, so the note about the log has to end at 360 or above
        // in both window sizes.
        EXPECT_LE(ui::bottomOf(logNote->rect), 228 + 132) << "below the card";
        for (const std::string& line : lines) {
            EXPECT_LE(launcher->ui.measureText(line, 13), body->rect.width) << line;
        }
    }
}

// Both launchers are this test, and the kits its children. The second launcher's Build is pressed while the first
// one is taking the note: the one that has taken it builds, and the other follows its kit.
TEST_F(Build, OfTwoLaunchersPressingBuildAtOnceOnlyOneStartsAKit) {
    launcher.machine.realStartTimesPastTheList = true;
    // The kit stays alive until it is told to stop, so the launcher that lost the race finds it
    // running and can follow it.
    writeStandInScript(in("build-kit"), {.waitsForStop = true});
    App other;
    other.startUp({.root = root(), .buildTest = true});
    bool pressed = false;
    {
        const ScopedFileGate meanwhile{[&](FileStep step, const Path& path) {
            // The flag is set before the other launcher is pressed, because its own start renames
            // a file to the same note and comes through this gate again. Set afterwards, it would
            // press again from within the press. The flag is tested last, so other steps do not
            // use it up.
            if (step == FileStep::Rename && path == buildJobRecordPath(root()) && !std::exchange(pressed, true)) {
                other.startBuild();
            }
            // An empty error lets the step go ahead, so the first launcher carries on with its
            // rename after the other one has already taken the note.
            return std::error_code{};
        }};
        startBuild();
    }
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(other.build.building);
    EXPECT_FALSE(other.build.startedElsewhere);
    EXPECT_TRUE(app().build.building);
    EXPECT_TRUE(app().build.startedElsewhere) << "a second kit was started";
    expectStatus("ZRV is still being built by another launcher: its progress is shown here.", ThemeSlot::Warning);

    stopStandIn(in("build-kit"));
    // The second launcher draws no frames, so its build has to be polled by hand. It ends its own
    // kit first, and the other then learns the result on its next look.
    ASSERT_TRUE(eventually([&] {
        other.pollBuild();
        return !other.build.building;
    }));
    EXPECT_TRUE(other.build.built);
    launcher.wait(0.5).settle();
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

// Both launchers are this test. The second one's Build is pressed at each of the moments at which the first may be:
// taking the note, starting its kit, and taking the end of a kit that has just ended, before it has removed the note.
// Only one kit runs, and the second launcher follows it to its result.
TEST_F(Build, OfTwoLaunchersPressingBuildAtOnceOnlyOneKitRunsAndBothEndWithItsResult) {
    launcher.machine.realStartTimesPastTheList = true;
    App other;
    other.startUp({.root = root(), .buildTest = true});
    const Path note = buildJobRecordPath(root());
    const Path runs = in("build-kit/kit-runs");
    enum class Moment { TakingTheNote, StartingTheKit, RemovingTheNote };
    for (const int exitCode : {0, 3}) {
        for (const Moment moment : {Moment::TakingTheNote, Moment::StartingTheKit, Moment::RemovingTheNote}) {
            SCOPED_TRACE(format("exit %d, moment %d", exitCode, static_cast<int>(moment)));
            writeStandInScript(in("build-kit"), {.exitCode = exitCode});
            // The kit's runs are counted by the lines of this file. It is removed for each of the
            // six cases, so that exactly one line means one kit in this case.
            removeFile(runs);
            // Two flags are needed, and atomic ones, as file steps also happen beside the frames.
            // The first is claimed before the press, so that it happens once; the second is set
            // after the press has returned, so that the loop below does not poll the second
            // launcher in the middle of its start.
            std::atomic<bool> pressing = false;
            std::atomic<bool> pressed = false;
            const ScopedFileGate meanwhile(root(), [&](FileStep step, const Path& path) {
                const std::string name = pathToUtf8(path.filename());
                const bool now = (moment == Moment::TakingTheNote && step == FileStep::Rename && path == note) ||
                                 (moment == Moment::StartingTheKit && step == FileStep::Create &&
                                  name.starts_with("build.job.") && name.ends_with(".tmp")) ||
                                 (moment == Moment::RemovingTheNote && step == FileStep::Remove && path == note);
                if (now && !pressing.exchange(true)) {
                    other.startBuild();
                    pressed = true;
                }
                return std::error_code{};
            });
            startBuild();
            ASSERT_TRUE(eventually([&] {
                launcher.wait(0.5);
                if (pressed) other.pollBuild();
                // That neither is building is not enough by itself: it is also true before the
                // chosen moment has come, so the press must have happened too.
                return pressed && !other.build.building && !app().build.building;
            }));
            EXPECT_EQ(textOf(runs), "run\n") << "one kit ran";
            for (const App* window : {&app(), &other}) {
                EXPECT_EQ(window->build.built, exitCode == 0) << window->statusText;
                EXPECT_THAT(window->statusText, StartsWith(exitCode == 0 ? "ZRV is built." : "The build stopped"));
                EXPECT_EQ(window->build.error, exitCode == 0 ? "" : "The compiler is missing.");
            }
            EXPECT_TRUE(isMissing(note));
            // Work left over from this case must end before the next one rewrites the script and
            // removes files, and while the gate and the flags that it uses still exist.
            ASSERT_TRUE(waitForBackgroundTasks(kPatience));
        }
    }
}

// What a build that has ended leaves, by a crash of the kit or of the machine, and a number that the system has
// given to another process since.
TEST_F(Build, ANoteOfAKitThatNoLongerRunsNeverBlocksANewBuild) {
    // In the first row there is no program at place 1 any more. In the last the program at that
    // place is again the kit's own, and a start 3 seconds, or 3000 ms, later than the note says is
    // enough to tell that it is another process.
    const struct {
        const char* what;
        std::vector<Path> programs;
        std::int64_t startsLater;  // seconds
    } cases[] = {
        {"the kit has ended", {"/bin/shell"}, 0},
        {"after a restart its number is another program's", {"/bin/shell", "/usr/bin/editor"}, 3600},
        {"its number was given out again soon after", {"/bin/shell", in("build-kit/zrvsetup.exe")}, 3},
    };
    for (const auto& row : cases) {
        const JobRecord kit = kitOfAnotherLauncher(60);
        launcher.machine.runningPrograms = row.programs;
        launcher.machine.startTimes = {0, kit.startTime + row.startsLater * 1000};
        launcher.restart();
        EXPECT_TRUE(launcher.has("build-zrv")) << row.what;
        EXPECT_FALSE(app().build.building) << row.what;
    }
    // A start time that is no number must not hold up a build either, and such a note is gone
    // after the build like a proper one.
    putFile(buildJobRecordPath(root()), "process 1\nstarted soon\n");
    launcher.restart();
    pressBuild({});
    EXPECT_TRUE(app().build.built);
    EXPECT_TRUE(isMissing(buildJobRecordPath(root()))) << "the note of a kit that has ended is taken away";
}

// A launcher that was starting a kit holds the note only while it runs. One that presses Build meanwhile waits for that
// kit, and is offered Build again should it never start.
TEST_F(Build, TheNoteOfALauncherStartingAKitCountsOnlyWhileThatLauncherRuns) {
    JobRecord starter = kitOfAnotherLauncher(60);
    // The same process now stands for a launcher that holds the place, not for a kit. Until Build
    // is pressed here the page goes on offering it; the press turns that into waiting.
    starter.ofLauncher = true;
    writeJobRecord(buildJobRecordPath(root()), starter);
    launcher.restart();
    EXPECT_TRUE(launcher.wait(2.1).settle().has("build-zrv")) << "it is not followed as a kit";
    startBuild();
    expectStatus("Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
                 ThemeSlot::Warning);
    EXPECT_THAT(launcher.wait(0.5).settle().text(), HasSubstr("Starting..."));
    EXPECT_FALSE(launcher.has("build-zrv"));

    // The launcher that held the place is gone and no kit came of it, so the waiting ends with a
    // warning and not as a failed build.
    launcher.machine.runningPrograms.pop_back();
    EXPECT_TRUE(launcher.wait(0.5).settle().has("build-zrv"));
    expectStatus("The other launcher's build of ZRV did not start: Build ZRV starts one here.", ThemeSlot::Warning);
    pressBuild({});
    EXPECT_TRUE(app().build.built) << "the note of a launcher that died before its kit started";
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

// On a share that answers slowly, a press of Build finds that another launcher is starting a kit, whose kit is then
// followed to its end and its program taken, with no frame waiting for the note, the log or the program.
TEST_F(Build, AKitOfAnotherLauncherIsFollowedWithoutAFrameWaitingForAFile) {
    using namespace std::chrono_literals;
    putFile(log(), "");
    JobRecord starter = kitOfAnotherLauncher(60);  // that launcher has run for a minute; its kit starts now
    starter.ofLauncher = true;
    writeJobRecord(buildJobRecordPath(root()), starter);
    const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
    launcher.takeFileStepsInFrames();
    launcher.click("build-zrv");
    expectStatus("Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
                 ThemeSlot::Warning);
    EXPECT_THAT(launcher.wait(0.5).settle().text(), HasSubstr("Starting..."));

    // The note is written again without the launcher mark and with a start time of now, as it is
    // when the kit itself has started.
    kitOfAnotherLauncher(0);
    putFile(log(), "stand-in build kit\n@step 4 5: Linking\n");
    // Its time counts from the kit's start, not from that of the launcher that held the place.
    EXPECT_THAT(launcher.wait(0.5).settle().text(),
                AllOf(HasSubstr("Step 4 of 5: Linking"), HasSubstr(" s so far"), Not(HasSubstr("1 min"))));
    expectStatus("ZRV is still being built by another launcher: its progress is shown here.", ThemeSlot::Warning);

    endTheKitOfAnotherLauncher("stand-in build kit\n@step 4 5: Linking\n@done in no time\n");
    EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
}

TEST_F(Build, TheBuildTestSucceedsOnlyWhenTheProgramIsThere) {
    // Each run uses an app of its own with no window driven by the test, and returns the lines it
    // reported; the exit code is checked inside.
    const auto run = [&](const StandInScript& script, int expectedExit) {
        writeStandInScript(in("build-kit"), script);
        App unattended;
        unattended.startUp({.root = root(), .buildTest = true});
        EXPECT_EQ(unattended.runBuildTest(), expectedExit);
        return unattended.reportLines;
    };
    EXPECT_THAT(run({.omitsProgram = true}, 1),
                IsSupersetOf({"result: stopped: The build kit finished without making ZRV.exe.",
                              "after: ZRV program missing; game files missing; Play page Build ZRV"}));
    // The failing run has to come first. It leaves no program behind, so this one can still report
    // it as missing before the build; in the other order ZRV.exe would already be there.
    const std::vector<std::string> built = run({}, 0);
    EXPECT_THAT(built, Not(Contains(StartsWith("step 0 ")))) << "no step is reported before the log has been read";
    EXPECT_THAT(built,
                IsSupersetOf(std::vector<std::string>{
                    "before: ZRV program missing", "step 3 of 3: Installing (0 s in)", "result: built in 0 s",
                    "after: ZRV program found " + pathToUtf8(in("ZRV.exe")) + "; game files found; Play page PLAY"}));
}

}  // namespace
}  // namespace zrvtest
