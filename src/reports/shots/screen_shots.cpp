// The shots of the two pages that are about further monitors: Telemetry screen and Multi-screen.
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"

namespace zrvstock::shots {
namespace {

using enum Page;

// Three equal monitors side by side, and a fourth above the middle one.
void stageTestMonitorRig(App& app) {
    // Replaces the whole list. The middle monitor starts at 0, 0 and is 2560 wide and 1440 high,
    // so its neighbours start at -2560 and 2560, and the one above starts at -1440.
    app.monitors = {
        {0, "MSI G321Q", 0, 0, 2560, 1440, 170, 2560, 1392, true},
        {1, "MSI G321Q", -2560, 0, 2560, 1440, 170, 2560, 1392, false},
        {2, "MSI G321Q", 2560, 0, 2560, 1440, 170, 2560, 1392, false},
        {3, "27-inch monitor", 0, -1440, 2560, 1440, 144, 2560, 1392, false},
    };
}

// The number and the identity are set together, so that they describe one choice. The
// not-connected shot names DISPLAY7 and stages no rig to match it.
StageStep telemetryOn(int screen, std::string identity) {
    return inTurn(set(&Settings::telemetryScreen, screen), set(&Settings::telemetryMonitor, std::move(identity)));
}

// Comes last in each telemetry shot, so the reset finds the monitors and settings already staged.
StageStep view(TeleShot which) {
    return [=](App& app) { app.resetTelemetryForShot(which); };
}

StageStep mode(ScreensMode which) { return set(&Settings::screensMode, which); }

}  // namespace

TestShots telemetryShots() {
    // The rig goes first. Screen 4 is the fourth entry of its list, and the identity repeats that
    // entry's name, size and position: 2560x1440 at 0, -1440.
    const StageStep onTopMonitor =
        inTurn(stageTestMonitorRig, telemetryOn(4, "DISPLAY4,27-inch monitor,2560x1440,0,-1440"));
    return {
        {"F24-telemetry-monitors",
         Telemetry,
         {onTopMonitor, mode(ScreensMode::ThreeScreens), view(TeleShot::MonitorTab)}},
        {"F24b-telemetry-phone-qr", Telemetry, {on(&Settings::lanPages), view(TeleShot::PhoneTab)}},
        {"F24c-telemetry-layout-monitor", Telemetry, {onTopMonitor, view(TeleShot::MonitorLayout)}},
        {"F24d-telemetry-layout-phone-upright", Telemetry, {view(TeleShot::UprightLayout)}},
        {"F24e-telemetry-layout-phone-sideways", Telemetry, {view(TeleShot::SidewaysLayout)}},
        // Staging it again undoes its drags, so they show in the report and not in the picture.
        {"F24g-telemetry-layout-dragged", Telemetry, {onTopMonitor, view(TeleShot::MonitorLayout)}},
        {"F24f-telemetry-monitor-not-connected",
         Telemetry,
         {telemetryOn(3, "DISPLAY7,MSI G321Q,2560x1440,2560,0"), view(TeleShot::MonitorTab)}},
    };
}

// The two shots without a program feature differ in mode: one falls back to OneScreen, while the
// other keeps MultiMonitor selected with its feature off.
TestShots multiScreenShots() {
    const StageStep threeScreens = mode(ScreensMode::ThreeScreens);
    // Does not stage the rig itself. Three of its four shots do so first; the flat one takes the
    // monitors that the App already has.
    const StageStep multiMonitor = mode(ScreensMode::MultiMonitor);
    return {
        {"F08-multi-screen", MultiScreen},
        {"F08b-multi-screen-three-screens", MultiScreen, {threeScreens}},
        {"F08c-multi-screen-three-screens-panorama", MultiScreen, {threeScreens, on(&Settings::panorama)}},
        {"F08d-release-look-multi-screen", MultiScreen, {releaseLook, threeScreens}},
        {"F08e-multi-screen-zrv-without-it",
         MultiScreen,
         {off(&GameProgramFeatures::threeScreens), mode(ScreensMode::OneScreen)}},
        {"F08f-multi-screen-zrv-own-demo-rig", MultiScreen, {stageTestMonitorRig, multiMonitor}},
        {"F08g-multi-screen-zrv-own-top-live-release",
         MultiScreen,
         {stageTestMonitorRig, releaseLook, multiMonitor, set(&Settings::topScreen, TopScreen::LiveView)}},
        {"F08h-multi-screen-zrv-own-flat-two-monitors", MultiScreen, {multiMonitor, off(&Settings::sidesAngled)}},
        {"F08i-multi-screen-zrv-own-zrv-without-it",
         MultiScreen,
         {stageTestMonitorRig, off(&GameProgramFeatures::multiMonitor), multiMonitor}},
    };
}

}  // namespace zrvstock::shots
