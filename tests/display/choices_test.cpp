/*
 * Checks the choices and notes of the display settings: what a preset writes into the settings,
 * and which text and tone the user sees. The functions take the settings together with facts from
 * outside, such as the monitors or the features of the game program, so each test makes these up.
 * Several tests change one Settings object step by step, so a later check relies on all the
 * changes before it. Texts are mostly matched by a part only, which leaves the rest of the wording
 * free.
 */
#include <gmock/gmock.h>

#include "display/notes.h"
#include "display/rig.h"
#include "display/screen_choices.h"
#include "settings/settings.h"

namespace zrvstock {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum Note::Tone;

TEST(ResolutionPresets, SetTheWindowSizeOnlyInAWindowThatFits) {
    // Wide enough for 1280 x 720 but not for 1920 x 1080.
    const MonitorEntry small{.width = 1680, .height = 1050};
    const auto widthAfter = [](bool fullScreen, ResolutionPreset preset, const MonitorEntry* monitor) {
        Settings settings;
        settings.fullScreen = fullScreen;
        settings.windowWidth = 1000;
        chooseResolutionPreset(settings, preset, monitor);
        // The preset is stored in every case, even where the window keeps its size.
        EXPECT_EQ(settings.resolutionPreset, preset);
        return settings.windowWidth;
    };
    EXPECT_EQ(widthAfter(false, ResolutionPreset::P720, &small), 1280);
    EXPECT_EQ(widthAfter(false, ResolutionPreset::P1080, &small), 1000);
    // Without a monitor there is nothing to measure against, so the size is set unchecked.
    EXPECT_EQ(widthAfter(false, ResolutionPreset::P2160, nullptr), 3840);
    EXPECT_EQ(widthAfter(true, ResolutionPreset::P720, &small), 1000);
}

TEST(ResolutionPresets, AreFollowedUnlessCustomOrUnsupported) {
    const MonitorEntry tall{.height = 1440};
    Settings settings;
    // `ok` alone means that the program's features are known and that none is there. An empty
    // value means that they are not known, which does not block the preset.
    EXPECT_FALSE(followResolutionPreset(settings, {.ok = true}, &tall));
    EXPECT_TRUE(followResolutionPreset(settings, {}, &tall));
    // True is returned only when something changed, so a second call with the same monitor gives
    // false.
    EXPECT_FALSE(followResolutionPreset(settings, {}, &tall));
    settings.resolutionPreset = ResolutionPreset::Custom;
    EXPECT_FALSE(followResolutionPreset(settings, {}, nullptr));
    // The scale followed from the monitor is still there: Custom leaves it as it is.
    EXPECT_EQ(settings.internalScale, 4);
}

TEST(RaceTarget, TellsWhereTheBlackBarsAre) {
    const auto barsOn = [](int width, int height, Aspect aspect) {
        const MonitorEntry monitors[] = {{.width = width, .height = height}};
        Settings settings;
        settings.aspect = aspect;
        return blackBarsText(raceTargetSize(settings, monitors), true);
    };
    // 768 * 16 / 9 is 1365.3, less than one pixel short of 1366, and that does not count as a bar.
    EXPECT_EQ(barsOn(1366, 768, Aspect::Wide16x9), "No black bars.");
    // 1600 * 9 / 16 = 900 lines of picture leave 300 of 1200, so 150 on each side.
    EXPECT_THAT(barsOn(1600, 1200, Aspect::Wide16x9), StartsWith("Black bars 150 px above and below"));
    // 1080 * 4 / 3 = 1440 columns of picture leave 480 of 1920, so 240 on each side.
    EXPECT_THAT(barsOn(1920, 1080, Aspect::Tv4x3), StartsWith("Black bars 240 px at the sides"));
}

TEST(ShaderState, BelongsToThisProgramAndThisRenderer) {
    Settings settings;
    // Takes the settings by reference, so the renderer set further down holds for the calls after
    // it.
    const auto stateAfter = [&](const char* record, GameProgramFeatures features = {}) {
        settings.rendererPrepared = record;
        return shaderStateNote(settings, features, "10-2", false);
    };
    EXPECT_THAT(stateAfter(""), FieldsAre("Not prepared yet.", Plain));
    EXPECT_THAT(stateAfter("10-2 ok"), FieldsAre(StartsWith("Ready"), Ok));
    EXPECT_THAT(stateAfter("10-2 novulkan"), FieldsAre(StartsWith("Vulkan could not"), Warning));
    EXPECT_THAT(stateAfter("10-2 failed"), FieldsAre(StartsWith("The last try"), Warning));
    // "10-25" begins with "10-2" but belongs to another program, so the name must be compared as a
    // whole, up to the space.
    EXPECT_THAT(stateAfter("10-25 failed"), FieldsAre(HasSubstr("it changed"), Plain));
    settings.renderer = Renderer::OpenGl;
    EXPECT_THAT(stateAfter("10-2 ok"), FieldsAre(StartsWith("OpenGL has no"), Plain));
    // OpenGL is still chosen here, yet a program without Vulkan is the more important news and
    // comes first.
    EXPECT_THAT(stateAfter("10-2 ok", {.ok = true}), FieldsAre(HasSubstr("without Vulkan"), Warning));
}

TEST(DrawingState, ShowsWhatAutomaticComesToAtEachScale) {
    const auto at = [](int scale, Drawing drawing, GameProgramFeatures features = {}) {
        Settings settings;
        settings.internalScale = scale;
        settings.drawing = drawing;
        return drawingState(settings, features);
    };
    // The fields are the scale in use, the drawing in use, the line about the present state and a
    // warning. Scale 0 counts as 1.
    EXPECT_THAT(at(0, Drawing::Fast), FieldsAre(1, Drawing::Fast, StartsWith("At Native"), ""));
    // Automatic is exact at 2× and fast at 3×.
    EXPECT_THAT(at(2, Drawing::Auto), FieldsAre(2, Drawing::Exact, "Now: 2×, exact.", ""));
    EXPECT_THAT(at(3, Drawing::Auto), FieldsAre(3, Drawing::Fast, "Now: 3×, fast.", ""));
    // A scale above 4 is held at 4, and exact drawing at that scale brings a warning.
    EXPECT_THAT(at(7, Drawing::Exact), FieldsAre(4, Drawing::Exact, "Now: 4×, exact.", StartsWith("Exact at 4×")));
    // A program known to lack the feature falls back to scale 1 and exact drawing, and the text
    // names the scale that was asked for.
    EXPECT_THAT(at(3, Drawing::Auto, {.ok = true}), FieldsAre(1, Drawing::Exact, StartsWith("3× is not offered"), ""));
}

TEST(RightStick, TheNoteNamesTheFirstAxisThatIsFedByAnother) {
    PadMap map;
    EXPECT_EQ(rightStickNote(map), "");
    map.sticks[StickAxis::RightY] = kRightTriggerAxis;
    EXPECT_THAT(rightStickNote(map), HasSubstr("puts Right trigger (RT) on"));
    // RightY is still fed by the trigger, but RightX comes before it, so the note now speaks of
    // RightX.
    map.sticks[StickAxis::RightX] = kNoSource;
    EXPECT_THAT(rightStickNote(map), HasSubstr("puts nothing on"));
}

TEST(Rig, TheAnglesFollowTheModeAndTheSideScreens) {
    Settings settings;
    // The headline adds up the screens: 53.0 + 2 * 54.2 = 161.4.
    EXPECT_THAT(rigTexts(settings),
                FieldsAre(StartsWith("161° seen"), "Middle screen 53.0° · side screens at 54.2°", StartsWith("Pick")));
    settings.sideAngleAuto = false;
    settings.sideAngle = 30;
    EXPECT_THAT(rigTexts(settings).detail, HasSubstr("at 30.0°"));
    // The 30° set by hand stays in the settings but has no effect on the side screens in this
    // mode.
    settings.screensMode = ScreensMode::MultiMonitor;
    EXPECT_THAT(rigTexts(settings).detail, HasSubstr("at 54.2°"));
    settings.panorama = true;
    // With the panorama the angle set by hand counts again: 53 + 2 * 30 = 113.
    EXPECT_THAT(rigTexts(settings).headline, StartsWith("113°"));
    EXPECT_NEAR(rigPlan(settings).sideStartX, 367.15, 0.001);

    settings.screensMode = ScreensMode::ThreeScreens;
    EXPECT_THAT(rigTexts(settings),
                FieldsAre(StartsWith("133° of"), HasSubstr("own 75° view"), StartsWith("Panorama")));
    EXPECT_NEAR(rigPlan(settings).sideStartX, 349.05, 0.001);
    settings.panorama = false;
    EXPECT_THAT(rigTexts(settings).headline, StartsWith("134°"));
    // With 0 as the third value there is no angle to work out, and all three results are 0.
    EXPECT_THAT(threeScreenAngles(700, 18, 0, true, true, 0), FieldsAre(0, 0, 0));
    // The total stops at a full circle, however wide the screens are.
    EXPECT_NEAR(threeScreenAngles(1500, 18, 300, true, true, 0).across, 360, 1e-6);
}

TEST(Rig, AMissingMonitorWarnsOnlyWhereItIsNeeded) {
    // A spans 0 to 1920 and B ends where A begins, though it is taller. C begins 5 pixels behind
    // A's right edge and must still count as its neighbour.
    const MonitorEntry monitors[] = {{.name = "A", .width = 1920, .height = 1080},
                                     {.name = "B", .x = -1920, .width = 1920, .height = 1200},
                                     {.name = "C", .x = 1925, .width = 1920, .height = 1080}};
    // Leaves out C, so nothing lies to the right of A.
    const auto two = std::span(monitors).first(2);
    Settings settings;
    EXPECT_THAT(multiMonitorScreensNote(settings, monitors), FieldsAre("Middle: A   Left: B   Right: C.", Plain));
    settings.topScreen = TopScreen::LiveView;
    // Only the wish for a top screen makes the missing fourth monitor worth a warning.
    EXPECT_THAT(multiMonitorScreensNote(settings, monitors), FieldsAre(HasSubstr("Top: none found."), Warning));

    // The mode still has no use for the neighbours, so a missing one is told without a warning.
    // With three screens the same list gives one.
    EXPECT_THAT(neighbourMonitorsNote(settings, two), FieldsAre(HasSubstr("Left: B. Right: none found."), Plain));
    settings.screensMode = ScreensMode::ThreeScreens;
    EXPECT_EQ(neighbourMonitorsNote(settings, two).tone, Warning);
    EXPECT_EQ(neighbourMonitorsNote(settings, monitors).tone, Plain);
    // No monitors at all means that nothing is known about them, so there is no warning even with
    // three screens.
    EXPECT_THAT(neighbourMonitorsNote(settings, {}), FieldsAre("Middle screen: the monitor ZRV opens on.", Plain));
}

}  // namespace
}  // namespace zrvstock
