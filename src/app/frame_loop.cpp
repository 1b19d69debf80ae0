// The interactive loop, and the work that goes on beside the drawing.
#include <chrono>
#include <thread>

#include "app/app.h"
#include "app/short_clicks.h"
#include "app/window.h"
#include "platform/clock.h"
#include "platform/file_changes.h"
#include "platform/running_programs.h"

namespace zrvstock {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::chrono::milliseconds kMinimisedPause{100};

// In seconds.
constexpr double kOtherGamePeriod = 2;
constexpr double kCardScanPeriod = 5;
constexpr double kPendingNotePeriod = 1;
constexpr double kSettingsLookPeriod = 1;
constexpr double kSettingsSaveDelay = 0.4;
constexpr double kSettingsRetryPeriod = 3;

}  // namespace

int App::runFrameLoop() {
    placeWindowOnItsMonitor();
    SetTargetFPS(kFramesPerSecond);
    watchForShortClicks();

    while (!closeIsDecided()) {
        if (WindowShouldClose() || cardWork.closeAsked) {
            if (mayClose()) break;
            if (IsWindowMinimized()) RestoreWindow();  // to show why it stays open
        }
        pollBackgroundWork();
        if (IsWindowMinimized()) {  // the game needs the machine: keep watch, but draw nothing
            std::this_thread::sleep_for(kMinimisedPause);
            PollInputEvents();
        } else {
            showFrame();
        }
    }
    finishFrameLoop();
    return 0;
}

void App::showFrame() {
    ui::FrameInput input = ui::readFrameInput();
    addShortClick(input);
    const int width = GetScreenWidth();
    const int height = GetScreenHeight();
    prepareFrame();
    BeginDrawing();
    ClearBackground(ui::colour::kBackground);
    drawFrame(width, height, input);
    presentFrame();
}

void App::finishFrameLoop() {
    if (!quitWithoutSaving && (settingsDirty || settingsSaveFailed)) saveSettings();
    if (teleState_ && teleState_->dirty) saveTelemetryLayouts();  // a write that failed gets one more try

    gameDevices.closeWheel();
}

void App::pollBackgroundWork() {
    const double now = clockSeconds();

    pollGame();
    pollProgramProbe(false);
    pollDiscLook(false);
    pollNames(false);
    pollCatalogue(false);
    pollShaderPreparation();
    pollBuild();
    pollCardWork();
    refreshUnusableSoundPacks(false);

    pollDevices(now);

    if (lastOtherGameCheck_.due(now, kOtherGamePeriod)) {
        otherGameRunning = !gameRunning && !shaderRun && findRunningProgram(kGameProgramNames);
    }
    // Work on a card reads it again when it ends; until then a look would find it half-way, its note too.
    if (!cardWorkRunning()) {
        if (page == Page::Saves && lastCardScan_.due(now, kCardScanPeriod)) rescanCards();
        if (lastPendingNoteLook_.due(now, kPendingNotePeriod)) refreshPendingChange(false);
    }
    if (lastSettingsLook_.due(now, kSettingsLookPeriod)) {
        watchSettingsFile();
        followTelemetryLayouts();
    }
    // A save that failed is tried again until it lands: the program that held the file may have let go. Such a try
    // does not wait out a hold, which would stop the window for a while every few seconds.
    if (settingsDirty && now - settingsChangedAt > kSettingsSaveDelay) {
        saveSettings();
    } else if (settingsSaveFailed && lastSettingsRetry_.due(now, kSettingsRetryPeriod)) {
        const HoldsNotWaitedFor once;
        saveSettings();
    }
}

void App::prepareFrame() {
    updateFullScreenPreview();
    runCheatCardAction();
}

}  // namespace zrvstock
