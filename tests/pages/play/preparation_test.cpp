// What has to happen before the first race: the build of the game program, and its shader run.
#include "launch/shader_run.h"
#include "pages/play/play_fixture.h"
#include "platform/file_changes.h"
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
};

TEST_F(Build, AFailureIsShownAndASecondTryLeadsToPlay) {
    EXPECT_FALSE(launcher.has("play"));
    pressBuild({.exitCode = 3});
    expectStatus("The build stopped (exit 3): see build-kit\\build.log.", ThemeSlot::Error);
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("The compiler is missing."), HasSubstr("Try again")));

    pressBuild({});
    expectStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    EXPECT_TRUE(launcher.widget("play").enabled);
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
