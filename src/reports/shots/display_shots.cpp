// The shots of the Display page.
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"

namespace zrvstock::shots {
namespace {

using enum Page;
using Features = GameProgramFeatures;

// As the settings file numbers them. The page has no tab for Screen or Hud, and shows Picture instead.
enum Tab { Picture, Resolution, Screen, Graphics, TexturePacks, Hud, Cameras };

// The enumerator's position is what gets stored: Picture is 0 and Cameras 6. Inserting or
// reordering entries in the enum would make shots open other tabs.
StageStep tab(Tab which) { return set(&Settings::displayTab, which); }
StageStep filter(PictureFilter which) { return set(&Settings::pictureFilter, which); }
StageStep shape(Aspect aspect) { return set(&Settings::aspect, aspect); }
StageStep preset(ResolutionPreset which) { return set(&Settings::resolutionPreset, which); }
StageStep fpsCounter(FpsCounter kind) { return set(&Settings::fpsCounter, kind); }

// The zoom is a setting and the point is page state, but the catalogue's reset puts both back, so
// a magnified shot leaves the next one at the usual view.
StageStep magnify(int zoom, Vector2 point) {
    return inTurn(set(&Settings::previewZoom, zoom), set(&DisplayState::zoomPoint, point));
}

// Sets the scale and the preset together, so that the shot does not depend on the preset in the
// starting settings. For example, customScale(2) leaves internalScale at 2 and the preset at
// Custom.
StageStep customScale(int scale) {
    return inTurn(set(&Settings::internalScale, scale), preset(ResolutionPreset::Custom));
}

// Also fixes how the picture is drawn. The form without a drawing leaves that setting as the
// starting settings have it, as the shot of a program without the internal resolution check does.
StageStep customScale(int scale, Drawing drawing) {
    return inTurn(customScale(scale), set(&Settings::drawing, drawing));
}

// An ordinary function serves as a step where no single member can be set. It changes the right
// stick's vertical axis alone; the other sticks keep their mapping, and the next reset restores
// the whole pad map.
void triggerOnRightStick(App& app) { app.settings.padMap.sticks[StickAxis::RightY] = kRightTriggerAxis; }

}  // namespace

TestShots pictureShots() {
    // The scroll area has to be drawn once before its size is known. ShotCatalogue::show therefore
    // runs the steps a second time after its first frame, and this offset relies on that.
    const StageStep downToColour = scroll("pic-left", 560);
    // Kept as one step because two shots use it, one with the menu preview and one with the race
    // preview.
    const StageStep sixteenBit = set(&Settings::raceColour, 16);
    return {
        {"F02-display-picture", Display, {tab(Picture)}},
        {"F02b-display-picture-other-modes",
         Display,
         {tab(Picture), on(&Settings::otherModesOpen), scrollToEnd("pic-left")}},
        {"F02h-display-picture-colour-hvr",
         Display,
         {tab(Picture), set(&Settings::lutMode, LutMode::HvrLook), downToColour}},
        {"F02i-display-picture-colour-cube-60",
         Display,
         {tab(Picture), set(&Settings::lutMode, LutMode::File), set(&Settings::lutFile, "C:\\LUTs\\film look.cube"),
          set(&Settings::lutStrength, 60), downToColour}},
        {"F02c-display-picture-lanczos-16bit-lines-off",
         Display,
         {tab(Picture), sixteenBit, filter(PictureFilter::Lanczos), off(&Settings::tvScanlines),
          set(&Settings::preview, "menu")}},
        {"F02d-display-preview-full-screen", Display, {tab(Picture), on(&DisplayState::previewOpen)}},
        {"F02e-display-preview-zoom-8x",
         Display,
         {tab(Picture), filter(PictureFilter::Bicubic), magnify(8, {0.62F, 0.55F})}},
        {"F02f-display-preview-race-16bit-zoom-6x",
         Display,
         {tab(Picture), sixteenBit, set(&Settings::preview, "race"), magnify(6, {0.16F, 0.5F})}},
        {"F02g-display-preview-4x3", Display, {tab(Picture), shape(Aspect::Tv4x3), filter(PictureFilter::Lanczos)}},
    };
}

// The custom shots vary one thing at a time around the same scale. At 3x there is one with Auto
// drawing, one with Exact and one in the release look; at 4x the second adds an effects scale of
// 2, so that the two scales differ.
TestShots resolutionShots() {
    return {
        {"F03-display-resolution", Display, {tab(Resolution)}},
        {"F03p-display-resolution-preset-1080p", Display, {tab(Resolution), preset(ResolutionPreset::P1080)}},
        {"F03q-display-resolution-auto-ultrawide",
         Display,
         {tab(Resolution), preset(ResolutionPreset::Auto), shape(Aspect::Wide21x9)}},
        {"F03b-display-resolution-2x", Display, {tab(Resolution), customScale(2, Drawing::Auto)}},
        {"F03c-display-resolution-4x-not-yet", Display, {tab(Resolution), customScale(4, Drawing::Auto)}},
        {"F03h-display-resolution-4x-effects-2x",
         Display,
         {tab(Resolution), customScale(4, Drawing::Auto), set(&Settings::effectsScale, 2)}},
        {"F03g-display-resolution-3x", Display, {tab(Resolution), customScale(3, Drawing::Auto)}},
        {"F03d-display-resolution-3x-exact", Display, {tab(Resolution), customScale(3, Drawing::Exact)}},
        {"F03e-release-look-resolution-3x", Display, {tab(Resolution), releaseLook, customScale(3, Drawing::Auto)}},
        {"F03f-display-resolution-zrv-without-the-check",
         Display,
         {tab(Resolution), off(&Features::internalResolution), customScale(2)}},
    };
}

// The window and monitor shots set fullScreen themselves, off for the window and on for the span
// across monitors, so neither depends on the starting settings. The last shot chooses 32x9 while
// the feature for wider shapes is off, to show the page with a choice that the program does not
// offer.
TestShots screenShapeShots() {
    return {
        {"F04-display-screen-shape", Display, {tab(Screen)}},
        {"F04b-display-screen-shape-window-4x3",
         Display,
         {tab(Screen), off(&Settings::fullScreen), shape(Aspect::Tv4x3)}},
        {"F04c-display-screen-shape-across-monitors",
         Display,
         {tab(Screen), on(&Settings::fullScreen), on(&Settings::spanMonitors)}},
        {"F04d-display-screen-shape-21x9", Display, {tab(Screen), shape(Aspect::Wide21x9)}},
        {"F04e-display-screen-shape-32x9", Display, {tab(Screen), shape(Aspect::Wide32x9)}},
        {"F04f-display-screen-shape-48x9", Display, {tab(Screen), shape(Aspect::Wide48x9)}},
        {"F04g-release-look-screen-shape-32x9", Display, {tab(Screen), releaseLook, shape(Aspect::Wide32x9)}},
        {"F04h-display-screen-shape-zrv-without-wider-shapes",
         Display,
         {tab(Screen), off(&Features::widerShapes), shape(Aspect::Wide32x9)}},
    };
}

// The two shots with features turned off differ in one flag: the first lacks both camera features,
// the last only the additional cameras. In the shot of views and tilt the two masks differ on
// purpose: bonnet is only in the views, bumper only in the lock, and roof, close and chase are in
// both. Each combination of the two settings is thus on view.
TestShots cameraShots() {
    return {
        {"F04i-display-cameras", Display, {tab(Cameras)}},
        {"F04j-release-look-cameras", Display, {tab(Cameras), releaseLook}},
        {"F04k-display-cameras-trigger-on-right-stick", Display, {tab(Cameras), triggerOnRightStick}},
        {"F04l-display-cameras-zrv-without-them",
         Display,
         {tab(Cameras), off(&Features::raceCameras), off(&Features::moreRaceCameras)}},
        {"F04m-display-cameras-views-and-tilt",
         Display,
         {tab(Cameras), set(&Settings::cameraViews, kViewBonnet | kViewRoof | kViewClose | kViewChase),
          set(&Settings::cameraLock, kViewBumper | kViewRoof | kViewClose | kViewChase)}},
        {"F04n-display-cameras-zrv-with-only-the-far-chase", Display, {tab(Cameras), off(&Features::moreRaceCameras)}},
    };
}

TestShots graphicsShots() {
    // The set bits are 0, 1, 3, 5, 6 and 8, which makes 363. Bits 2, 4 and 7 stay clear, so the
    // choice has gaps in it, unlike the shot with kAllFpsStats.
    constexpr std::uint32_t kSomeFpsStats = 0b1'0110'1011;  // fps, frametime, low1, cpu, gpu and vram
    const StageStep detailedFps = fpsCounter(FpsCounter::Detailed);
    // The two detail steps are shared by the normal and the release look, so that those shots
    // differ in the look and the wheel blur but not in the detail chosen.
    const StageStep finerCars = set(&Settings::carDetail, DetailLevel::FourTimes);
    const StageStep fullWheels = set(&Settings::wheelDetail, DetailLevel::Full);
    return {
        {"F05-display-smoothness", Display, {tab(Graphics)}},
        {"F05b-display-smoothness-not-prepared", Display, {tab(Graphics), set(&Settings::rendererPrepared, "")}},
        {"F05c-display-smoothness-fps-simple", Display, {tab(Graphics), fpsCounter(FpsCounter::Simple)}},
        {"F05d-display-smoothness-fps-detailed",
         Display,
         {tab(Graphics), detailedFps, set(&Settings::fpsStats, kAllFpsStats)}},
        {"F05e-display-smoothness-fps-detailed-chosen",
         Display,
         {tab(Graphics), detailedFps, set(&Settings::fpsStats, kSomeFpsStats)}},
        {"F05f-display-smoothness-fps-older-zrv", Display, {tab(Graphics), off(&Features::fpsStats), detailedFps}},
        {"F06-display-detail-and-textures", Display, {tab(TexturePacks)}},
        {"F06b-display-detail-4x-and-full",
         Display,
         {tab(TexturePacks), finerCars, fullWheels, off(&Settings::wheelBlur)}},
        {"F06c-release-look-detail", Display, {tab(TexturePacks), releaseLook, finerCars, fullWheels}},
        {"F06d-display-detail-zrv-without-it", Display, {tab(TexturePacks), off(&Features::carWheelDetail), finerCars}},
        {"F07-display-hud", Display, {tab(Hud)}},
    };
}

// These repeat the plain Picture and Graphics shots with the release look added, so each can be
// compared with its counterpart, F02 or F05.
TestShots releaseDisplayShots() {
    return {
        {"F15-release-look-display", Display, {releaseLook, tab(Picture)}},
        {"F15b-release-look-smoothness", Display, {releaseLook, tab(Graphics)}},
    };
}

// The other lists work with the features the catalogue stored at the start, less those a shot
// turns off. These shots replace them for their own duration; the reset before the next shot puts
// the stored features back.
TestShots realProgramDisplayShots() {
    return {
        {"F16-display-with-todays-zrv",
         Display,
         {useRealProgramFeatures, tab(Picture), filter(PictureFilter::Bicubic)}},
        {"F16b-release-look-with-todays-zrv", Display, {useRealProgramFeatures, releaseLook, tab(Picture)}},
        {"F16c-release-look-shape-with-todays-zrv", Display, {useRealProgramFeatures, releaseLook, tab(Screen)}},
    };
}

}  // namespace zrvstock::shots
