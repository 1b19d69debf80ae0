// What has to happen before the first race: the build of the game program, and its shader run.
#include <chrono>
#include <ctime>

#include "launch/shader_run.h"
#include "pages/play/play_fixture.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "util/dates.h"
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

    bool ready() const { return shadersReady(app().install, app().settings); }
};

TEST_F(ShaderRun, UsesVulkanAndCountsOnlyForThatProgramFile) {
    app().settings.renderer = Renderer::OpenGl;
    const StandInRecord run = runUntilExit(0);
    EXPECT_THAT(run.arguments, ElementsAre(pathToUtf8(in("game/CORE.elf")), "--boot-seconds", "120", "--headless"));
    EXPECT_THAT(run.environment, IsSupersetOf({"HVR_RENDERER=vk", "HVR_VKGL_PREPARE=1"}));
    EXPECT_THAT(textOf(in("logs/prepare-shaders.log")), HasSubstr("stand-in output"));
    expectStatus("Shaders ready for this ZRV program.", ThemeSlot::Ok);

    EXPECT_THAT(launcher.restart().settingsFile(), HasSubstr("HVR_RENDERER=gl"));
    EXPECT_TRUE(ready());
    putFile(in("ZRV.exe"), "another build");
    EXPECT_FALSE(ready());
}

TEST_F(ShaderRun, FailsAsTheExitCodeSays) {
    runUntilExit(2);
    expectStatus(StartsWith("Vulkan could not start on this PC"), ThemeSlot::Warning);
    EXPECT_THAT(app().settings.rendererPrepared, EndsWith(" novulkan"));
    runUntilExit(1);
    expectStatus("Could not prepare the shaders (exit 1): see logs\\prepare-shaders.log.", ThemeSlot::Warning);
    EXPECT_THAT(app().settings.rendererPrepared, EndsWith(" failed"));
    EXPECT_FALSE(ready());
}

TEST_F(ShaderRun, LeavesNothingThatTheProgramStartedRunning) {
    writeStandInScript(root(), {.startsHelper = true});
    app().startShaderPreparation();
    launcher.waitUntil([&] { return !app().shaderRun; });
    EXPECT_TRUE(eventually([&] { return !processRuns(standInHelperId(root())); }));
}

TEST_F(ShaderRun, SaysWhyItDoesNotStart) {
    putFile(in("ZRV.exe"), "not a program");
    app().startShaderPreparation();
    expectStatus(StartsWith("Could not start: could not start "), ThemeSlot::Error);
    app().install.coreElfFound = false;
    app().startShaderPreparation();
    expectStatus("The ZRV program or game\\CORE.elf was not found.", ThemeSlot::Error);
    app().otherGameRunning = true;
    app().startShaderPreparation();
    expectStatus("Close ZRV first: shaders are prepared with ZRV closed.", ThemeSlot::Warning);
    EXPECT_FALSE(app().shaderRun);
    EXPECT_EQ(app().settings.rendererPrepared, "");
}

class Build : public PlayFixture {
protected:
    Build() {
        removeFile(in("ZRV.exe"));
        removeTree(in("game"));
        launcher.restart();
    }

    void pressBuild(const StandInScript& script) {
        writeStandInScript(in("build-kit"), script);
        launcher.click("build-zrv").waitUntil([&] { return !app().build.building; });
    }

    // As a launcher that has died since left it: a kit that runs as the machine's process 1, and its note.
    JobRecord kitOfAnotherLauncher(std::uint64_t secondsAgo) {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        JobRecord kit{.processId = 1, .startTime = static_cast<std::uint64_t>(now) - secondsAgo * 1000};
        launcher.machine.runningPrograms = {"/bin/shell", in("build-kit/zrvsetup.exe")};
        launcher.machine.startTimes = {0, kit.startTime};
        writeJobRecord(buildJobRecordPath(root()), kit);
        return kit;
    }
    Path log() const { return in("build-kit/build.log"); }
};

TEST_F(Build, AFailureIsShownAndASecondTryLeadsToPlay) {
    EXPECT_FALSE(launcher.has("play"));
    pressBuild({.exitCode = 3});
    expectStatus("The build stopped (exit 3): see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("The compiler is missing."), HasSubstr("Try again")));

    pressBuild({});
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(launcher.widget("play").enabled);
    launcher.settle();  // the new program is probed off the frame
    EXPECT_NE(app().gameFeatures.error, "no ZRV program");
    EXPECT_EQ(app().gameFeatures.cheatSwitches, kOnWindows);
}

TEST_F(Build, TurnsADevelopmentTreeIntoAPackage) {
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
    app().disc.exists = false;
    EXPECT_FALSE(launcher.frame().widget("build-zrv").enabled);
    app().startBuild();
    expectStatus("Choose the Zorvane disc image first.", ThemeSlot::Warning);
    app().otherGameRunning = true;
    app().startBuild();
    expectStatus("Close ZRV first: it is built with ZRV closed.", ThemeSlot::Warning);
}

TEST_F(Build, FollowsTheLogTwiceASecond) {
    const Path log = putFile(in("build-kit/build.log"), "\n@step 3 8: Compiling\n");
    app().build = {.building = true, .startTick = tickMilliseconds(), .logPath = log};
    EXPECT_THAT(launcher.wait(65).text(), AllOf(HasSubstr("Step 3 of 8: Compiling"), HasSubstr("1 min 05 s so far")));
    putFile(log, "\n@step 4 8: Linking\n");
    EXPECT_THAT(launcher.wait(0.4).text(), HasSubstr("Step 3 of 8"));
    EXPECT_THAT(launcher.wait(0.1).text(), HasSubstr("Step 4 of 8: Linking"));
}

TEST_F(Build, AKitThatAnotherLauncherLeftRunningIsFollowedAndNotStartedTwice) {
    const std::string soFar = "stand-in build kit\n@step 2 5: Compiling\n";
    putFile(log(), soFar);
    const JobRecord kit = kitOfAnotherLauncher(90);
    launcher.restart();
    const std::string started = clockTimeText(static_cast<std::int64_t>(kit.startTime / 1000), std::time(nullptr));
    EXPECT_THAT(launcher.text(),
                AllOf(HasSubstr("Building ZRV from your disc"),
                      AnyOf(HasSubstr("1 min 30 s so far"), HasSubstr("1 min 31 s so far")),
                      HasSubstr("Step 2 of 5: Compiling"),
                      HasSubstr("Started at " + started +
                                " by another launcher; its log is build-kit\\build.log next to the launcher.")));
    EXPECT_FALSE(launcher.has("build-zrv"));
    app().startBuild();
    EXPECT_FALSE(isFile(standInRecordPath(in("build-kit")))) << "a second kit was started";

    putFile(log(), soFar + "@step 4 5: Linking\n");
    EXPECT_THAT(launcher.wait(0.5).text(), HasSubstr("Step 4 of 5: Linking"));
    putFile(log(), soFar + "@step 4 5: Linking\nerror: out of disk space\n");
    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5);
    expectStatus("The build stopped: see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Out of disk space."), HasSubstr("Try again")));
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

TEST_F(Build, AKitStartedElsewhereWhileThePlayPageShowsIsSeenThereAndItsSuccessCounts) {
    putFile(log(), "");
    kitOfAnotherLauncher(0);
    app().startBuild();  // as a click before the page next looks would
    expectStatus("ZRV is still being built by another launcher: its progress is shown here.", ThemeSlot::Warning);
    EXPECT_FALSE(isFile(standInRecordPath(in("build-kit"))));

    launcher.machine.runningPrograms.pop_back();
    ASSERT_TRUE(launcher.wait(0.5).has("build-zrv"));
    kitOfAnotherLauncher(0);
    EXPECT_THAT(launcher.wait(2.1).text(), HasSubstr("Starting..."));
    EXPECT_FALSE(launcher.has("build-zrv"));

    putFile(log(), "stand-in build kit\n@done in no time\n");
    copyFile(testProgram("stand_in_game"), in("ZRV.exe"));
    putFile(in("game/CORE.elf"), "freshly extracted");
    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5);
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(launcher.frame().widget("play").enabled);
}

TEST_F(Build, AFollowedKitThatEndsWithoutItsLastLineSaysHowFarItGot) {
    putFile(log(), "stand-in build kit\n@step 1 3: Reading the disc\n@step 2 3: Compiling\n");
    kitOfAnotherLauncher(30);
    launcher.restart();
    launcher.machine.runningPrograms.pop_back();
    launcher.wait(0.5);
    expectStatus("The build stopped: see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_EQ(app().build.error, "The build kit ended before it was done, during step 2 of 3: Compiling.");
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("The build stopped"), HasSubstr("during step 2 of 3: Compiling."),
                                       HasSubstr("build-kit\\build.log"), Not(HasSubstr("@step"))));
}

// Both launchers are this test, and the kits its children. The second launcher's Build is pressed while the first
// one is taking the note: the one that has taken it builds, and the other follows its kit.
TEST_F(Build, OfTwoLaunchersPressingBuildAtOnceOnlyOneStartsAKit) {
    launcher.machine.realStartTimesPastTheList = true;
    writeStandInScript(in("build-kit"), {.waitsForStop = true});
    App other;
    other.startUp({.root = root(), .buildTest = true});
    bool pressed = false;
    {
        const ScopedFileGate meanwhile{[&](FileStep step, const Path& path) {
            if (step == FileStep::Rename && path == buildJobRecordPath(root()) && !std::exchange(pressed, true)) {
                other.startBuild();
            }
            return std::error_code{};
        }};
        app().startBuild();
    }
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(other.build.building);
    EXPECT_FALSE(other.build.startedElsewhere);
    EXPECT_TRUE(app().build.building);
    EXPECT_TRUE(app().build.startedElsewhere) << "a second kit was started";
    expectStatus("ZRV is still being built by another launcher: its progress is shown here.", ThemeSlot::Warning);

    stopStandIn(in("build-kit"));
    ASSERT_TRUE(eventually([&] {
        other.pollBuild();
        return !other.build.building;
    }));
    EXPECT_TRUE(other.build.built);
    launcher.wait(0.5);
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

// What a build that has ended leaves, by a crash of the kit or of the machine, and a number that the system has
// given to another process since.
TEST_F(Build, ANoteOfAKitThatNoLongerRunsNeverBlocksANewBuild) {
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
    putFile(buildJobRecordPath(root()), "process 1\nstarted soon\n");
    launcher.restart();
    pressBuild({});
    EXPECT_TRUE(app().build.built);
    EXPECT_TRUE(isMissing(buildJobRecordPath(root()))) << "the note of a kit that has ended is taken away";
}

// A launcher that was starting a kit holds the note only while it runs.
TEST_F(Build, TheNoteOfALauncherStartingAKitCountsOnlyWhileThatLauncherRuns) {
    JobRecord starter = kitOfAnotherLauncher(60);
    starter.ofLauncher = true;
    writeJobRecord(buildJobRecordPath(root()), starter);
    launcher.restart();
    EXPECT_TRUE(launcher.wait(2.1).has("build-zrv")) << "it is not followed as a kit";
    app().startBuild();
    expectStatus("Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
                 ThemeSlot::Warning);
    EXPECT_FALSE(app().build.building);

    launcher.machine.runningPrograms.pop_back();
    pressBuild({});
    EXPECT_TRUE(app().build.built) << "the note of a launcher that died before its kit started";
    EXPECT_TRUE(isMissing(buildJobRecordPath(root())));
}

TEST_F(Build, TheBuildTestSucceedsOnlyWhenTheProgramIsThere) {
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
    EXPECT_THAT(run({}, 0),
                IsSupersetOf(std::vector<std::string>{
                    "before: ZRV program missing", "step 3 of 3: Installing (0 s in)", "result: built in 0 s",
                    "after: ZRV program found " + pathToUtf8(in("ZRV.exe")) + "; game files found; Play page PLAY"}));
}

}  // namespace
}  // namespace zrvtest
