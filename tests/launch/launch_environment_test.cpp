/*
 * Checks the environment variables handed to the game. buildLaunchSpec turns the install and the
 * settings into a program path, variables, arguments and a log file; adaptLaunchEnvironment then
 * changes the variables to suit what the program can do, the chosen preset and the monitors.
 * Features with ok unset stand for a program that was not read, and nothing is held back from it
 * for lack of a feature.
 */
#include "launch/launch_environment.h"

#include <gmock/gmock.h>

#include "launch/probe.h"
#include "settings/settings.h"
#include "support/test_paths.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace testing;
using Features = GameProgramFeatures;

class Adaptation : public Test {
protected:
    // With any other preset, the scale given in a test would be replaced by the preset's own, so
    // the rows could not show what becomes of it.
    Adaptation() { settings.resolutionPreset = ResolutionPreset::Custom; }

    // Variables go in and come out as "A=1 B=2".
    std::string adapt(std::string_view variables, const Features& features) const {
        // The variables are a list, not a map: the same name may come several times and the order
        // is kept, so one row can try several values. Each entry needs an "=", and a value in the
        // input can hold neither a space nor a second "=".
        LaunchSpec spec;
        for (const std::string& entry : split(variables, ' '))
            spec.variables.emplace_back(split(entry, '=')[0], split(entry, '=')[1]);
        adaptLaunchEnvironment(spec, settings, features, monitors);
        std::vector<std::string> entries;
        for (const auto& [name, value] : spec.variables) entries.push_back(name + '=' + value);
        return join(entries, " ");
    }

    // Starts from a program that can do everything and clears one flag through a pointer to
    // member, so a changed variable can be traced to that one feature.
    static Features without(Features::Flag flag) {
        Features features = fullProgramFeatures();
        features.*flag = false;
        return features;
    }

    Settings settings;
    std::vector<MonitorEntry> monitors = demoMonitors();
};

TEST_F(Adaptation, AMissingFeatureChangesOnlyItsOwnVariables) {
    // An empty "passed" means that every variable given is dropped. Where a lesser value exists it
    // is passed instead: "exclusive" becomes "1", and 21:9 becomes 16:9 while 4:3 stays. A new
    // feature that variables depend on needs its row here.
    const struct {
        Features::Flag missing;
        const char* given;
        const char* passed;
    } cases[] = {
        {&Features::exclusiveFullScreen, "HVR_FULLSCREEN=exclusive HVR_FULLSCREEN=span",
         "HVR_FULLSCREEN=1 HVR_FULLSCREEN=span"},
        {&Features::bicubic, "ZRV_PICTURE_FILTER=bicubic ZRV_PICTURE_FILTER=lanczos",
         "ZRV_PICTURE_FILTER=bilinear ZRV_PICTURE_FILTER=lanczos"},
        {&Features::lanczos, "ZRV_PICTURE_FILTER=lanczos", "ZRV_PICTURE_FILTER=bilinear"},
        {&Features::raceMode, "ZRV_RACE_MODE=480p ZRV_RACE_COLOUR=32", "ZRV_RACE_COLOUR=32"},
        {&Features::raceColour, "ZRV_RACE_COLOUR=32", ""},
        {&Features::aspect, "ZRV_ASPECT=4:3 HVR_DISPLAY_ASPECT=4:3", ""},
        {&Features::widerShapes, "ZRV_ASPECT=21:9 ZRV_ASPECT=32:9 ZRV_ASPECT=48:9 ZRV_ASPECT=4:3",
         "ZRV_ASPECT=16:9 ZRV_ASPECT=16:9 ZRV_ASPECT=16:9 ZRV_ASPECT=4:3"},
        {&Features::engineBass, "ZRV_ENGINE_BASS=low", ""},
        {&Features::fpsCounter, "ZRV_FPS_COUNTER=on ZRV_FPS_STATS=fps", ""},
        {&Features::fpsStats, "ZRV_FPS_COUNTER=detailed ZRV_FPS_COUNTER=off ZRV_FPS_STATS=fps",
         "ZRV_FPS_COUNTER=on ZRV_FPS_COUNTER=off"},
        {&Features::soundPacks, "ZRV_SOUND_PACK=a ZRV_SOUND_PACK_MAP=b", ""},
        {&Features::colourLuts, "ZRV_LUT=a ZRV_LUT_STRENGTH=1", ""},
        {&Features::raceCameras,
         "ZRV_CAM_LOOK=360 ZRV_CAM_LOOK_STICK=1 ZRV_CAM_FAR_CHASE=1 ZRV_CAM_LOCK=1 ZRV_CAM_VIEWS=1", ""},
        {&Features::moreRaceCameras, "ZRV_CAM_LOOK=360 ZRV_CAM_LOCK=1 ZRV_CAM_VIEWS=1", "ZRV_CAM_LOOK=360"},
        {&Features::textureSmoothing, "ZRV_TEX_SMOOTH=1", ""},
        {&Features::rendererPretendVendor, "HVR_RENDERER=gl", "HVR_RENDERER=vk"},
        {&Features::textureReplace, "ZRV_TEXTURE_DUMP=1 ZRV_TEXTURE_DUMP_OPAQUE=1 ZRV_TEXTURE_REPLACE=1", ""},
        {&Features::carWheelDetail, "ZRV_WHEEL_DETAIL=1 ZRV_CAR_DETAIL=1 ZRV_WHEEL_BLUR=1", ""},
        {&Features::threeScreens, "ZRV_SCREENS=3 ZRV_SCREENS_GEOMETRY=1", ""},
        {&Features::internalResolution, "HVR_GS_GL_SCALE=3 HVR_GS_GL_FAST=1", "HVR_GS_GL_SCALE=1"},
    };
    // Each row runs three times: without its feature, with all of them, and with features that
    // were not read. The last two must leave the variables as they were, which catches a rule that
    // changes too much.
    for (const auto& row : cases) {
        EXPECT_EQ(adapt(row.given, without(row.missing)), row.passed);
        EXPECT_EQ(adapt(row.given, fullProgramFeatures()), row.given);
        EXPECT_EQ(adapt(row.given, Features{}), row.given) << "nothing is withheld from a program that was not read";
    }
}

TEST_F(Adaptation, LookingAroundNeedsThePadsOwnRightStick) {
    // With the right stick's axis moved to a trigger, looking around is passed as "off" and not
    // dropped. This comes from the pad settings, so it holds for an unread program too.
    settings.padMap.sticks[StickAxis::RightX] = kLeftTriggerAxis;
    EXPECT_EQ(adapt("ZRV_CAM_LOOK=360", {}), "ZRV_CAM_LOOK=off");
}

TEST_F(Adaptation, APresetSetsTheScaleAndOnlyOfferedScalesPass) {
    // 4294967298 is 2^32 + 2 and would pass as the offered scale 2 if it were cut to 32 bits. It
    // has to be refused like 6 and "2x", and each falls back to 1.
    EXPECT_EQ(adapt("HVR_GS_GL_SCALE=6 HVR_GS_GL_SCALE=2x HVR_GS_GL_SCALE=4294967298", {}),
              "HVR_GS_GL_SCALE=1 HVR_GS_GL_SCALE=1 HVR_GS_GL_SCALE=1");
    settings.resolutionPreset = ResolutionPreset::P1440;
    settings.drawing = Drawing::Fast;
    // The stored 2 and 0 lose to the settings: the 1440 preset gives scale 4 and fast drawing
    // gives 1. A program without the feature has the last word, with scale 1 and no drawing
    // variable at all.
    const char* stored = "HVR_GS_GL_SCALE=2 HVR_GS_GL_FAST=0";
    EXPECT_EQ(adapt(stored, {}), "HVR_GS_GL_SCALE=4 HVR_GS_GL_FAST=1");
    EXPECT_EQ(adapt(stored, without(&Features::internalResolution)), "HVR_GS_GL_SCALE=1");

    // Auto takes its scale from the monitors. Only a difference is asked for, so the test does not
    // depend on which scales are chosen for the two heights.
    settings.resolutionPreset = ResolutionPreset::Auto;
    const std::string onLargeMonitor = adapt(stored, {});
    monitors[0].height = 720;
    EXPECT_NE(adapt(stored, {}), onLargeMonitor);
}

TEST_F(Adaptation, MultiMonitorModeNeedsTheFeatureAndASecondScreen) {
    settings.screensMode = ScreensMode::MultiMonitor;
    const char* given = "HVR_WINDOW_SIZE=1280x960 ZRV_ASPECT=4:3";
    // The program lacks the aspect feature, yet 16:9 is still passed: what this mode sets is not
    // held back with the player's own shape. The two peers are the main game and one side copy.
    EXPECT_THAT(adapt(given, without(&Features::aspect)),
                AllOf(Not(HasSubstr("HVR_WINDOW_SIZE")), HasSubstr("ZRV_ASPECT=16:9"), HasSubstr("ZRV_MM_HOST=1"),
                      HasSubstr("ZRV_NET_PEERS=2"), HasSubstr("ZRV_MONITOR=0,0 DELL S2721DGF")));
    EXPECT_EQ(adapt(given, without(&Features::multiMonitor)), given);
    // One monitor is left after this, so the mode has nowhere to put a second screen and the
    // variables pass unchanged.
    monitors.pop_back();
    EXPECT_EQ(adapt(given, {}), given);
}

TEST(LaunchRecord, DependsOnTheKindOfInstallAndHoldsNoRelativePath) {
    const Path here = std::filesystem::current_path();
    // The program path and the disc image are relative on purpose. The game may run in another
    // folder, so both have to come out joined to the current directory.
    InstallPaths install{
        .root = here / "root", .coreElfPath = here / "CORE.elf", .programPath = "ZRV.exe", .isPackage = true};
    Settings settings;
    settings.discImage = "disc.iso";
    settings.otherSettings = {{"ZRV_EXPERIMENT", "1"}};

    const LaunchSpec package = buildLaunchSpec(install, settings, {}, {});
    EXPECT_EQ(package.program, here / "ZRV.exe");
    EXPECT_THAT(package.variables, Contains(Pair("ZRV_DISC_IMAGE", pathToUtf8(here / "disc.iso"))));
    EXPECT_THAT(package.variables, Not(Contains(Key("ZRV_EXPERIMENT"))));
    EXPECT_TRUE(package.arguments.empty() && package.logFile.empty());

    // Outside a package the game gets the path of CORE.elf as its argument, a log file under the
    // root, and the settings that the launcher does not know itself, such as ZRV_EXPERIMENT.
    install.isPackage = false;
    const LaunchSpec tree = buildLaunchSpec(install, settings, {}, {});
    EXPECT_THAT(tree.arguments, ElementsAre(pathToUtf8(here / "CORE.elf")));
    EXPECT_EQ(tree.logFile, here / "root" / "logs" / "launcher-play.log");
    EXPECT_THAT(tree.variables, Contains(Key("ZRV_EXPERIMENT")));
}

}  // namespace
}  // namespace zrvtest
