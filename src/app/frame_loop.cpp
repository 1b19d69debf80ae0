// The interactive loop, and the work that goes on beside the drawing.
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/app.h"
#include "app/short_clicks.h"
#include "app/window.h"
#include "platform/background_refresh.h"
#include "platform/clock.h"
#include "platform/file_changes.h"
#include "platform/running_programs.h"

namespace zrvstock {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::chrono::milliseconds kMinimisedPause{100};

// In seconds.
constexpr double kOtherGamePeriod = 2;
constexpr double kPendingNotePeriod = 1;
constexpr double kSettingsSaveDelay = 0.4;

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

// Each wait here takes what is left of closing's time.
void App::finishFrameLoop() {
    // A save under way ends first; one that failed gets one more try.
    if (!closing_.quitWithoutSaving && settingsUnsaved()) saveSettings(closingTimeLeft());
    if (!closing_.quitWithoutSaving) saveOtherFilesHere();
    awaitRaceLabStart(raceLabPage.program, closingTimeLeft());
    // The end of the process would cut off what is still being written: a write that has not begun to put its file in
    // place is dropped, and one that has is let end, within closing's time.
    dropWritesNotRenaming();
    waitForRenames(closingTimeLeft());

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
    pollGaragePlan();
    refreshUnusableSoundPacks(false);
    pollSoundPackList();

    pollDevices(now);
    pollRefreshes(now);

    lookForAnotherGame(now);
    pollPendingChange();
    // Work on a card reads it again when it ends; until then a look would find it half-way, its note too.
    if (!cardWorkRunning() && garageChange.lastNoteLook.due(now, kPendingNotePeriod)) refreshPendingChange(false);
    // The files that the user may also change by hand, or with another launcher: the frame only hands over the
    // window's changes and shows what their stores say.
    // A change is the store's at once, so that a re-read merges it; the store saves it a moment after the last one.
    if (settingsFile.dirty) handSettingsChange(std::max(0.0, settingsFile.changedAt + kSettingsSaveDelay - now));
    pollSettingsFile(now);
    followPlay();
    pollOtherFiles(now);
    followClosing();
}

void App::lookForAnotherGame(double now) {
    // The game that Play is starting is none other.
    const bool ownGame = gameRunning || shaderRun || launch.playStep == PlayStep::Starting;
    if (ownGame != std::exchange(launch.ownGameSeen, ownGame)) launch.ownGameChanges.changed();
    if (std::optional<Stamped<bool>> found = launch.otherGameLook.take()) {
        if (const std::optional<bool> current = dropStale(found, launch.ownGameChanges.stamp())) {
            otherGameRunning = !ownGame && *current;
        } else {
            launch.lastOtherGameCheck.expire();  // another at once
        }
    }

    if (launch.otherGameLook.pending() || !launch.lastOtherGameCheck.due(now, kOtherGamePeriod)) return;
    if (ownGame) {
        otherGameRunning = false;
        return;
    }
    launch.otherGameLook.start([read = launch.ownGameChanges.stamp()](const std::stop_token&) {
        return Stamped<bool>{read, findRunningProgram(kGameProgramNames)};
    });
    if (testMode) {  // before it draws
        otherGameRunning =
            dropStale(launch.otherGameLook.takeWithin(kWithoutWindow), launch.ownGameChanges.stamp()).value_or(false);
    }
}

void App::prepareFrame() {
    updateFullScreenPreview();
    runCheatCardAction();
}

}  // namespace zrvstock
