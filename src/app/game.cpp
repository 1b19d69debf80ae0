// Play: starting the game, stopping it and noticing its end.
#include <raylib.h>

#include "app/app.h"
#include "launch/launch_environment.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using ui::ThemeSlot;

const char* busyReason(const App& app) {
    if (app.shaderRun) return "Preparing shaders: wait a moment (ZRV runs hidden for a few seconds), then press Play.";
    return app.gameRunning ? "ZRV is already running." : "Another ZRV is running: close it first.";
}

// Empty when the game has all it needs. The program is looked for again: it may have gone since start-up.
std::string whatIsMissing(const InstallPaths& install, const DiscCheck& disc) {
    if (!isFile(install.programPath)) return "The ZRV program was not found (" + pathToUtf8(install.programPath) + ").";
    if (!install.coreElfFound) return "game\\CORE.elf was not found next to the ZRV program.";
    return disc.exists ? "" : "Choose the Zorvane disc image first.";
}

// ZRV writes the cards by itself while it runs, so it never starts while the launcher works on one.
constexpr const char* kCardWorkRuns =
    "The launcher is working on a memory card: wait until it has finished, then press Play.";

std::string unsavedSettingsText(const InstallPaths& install) {
    return "ZRV was not started: the settings could not be saved to " +
           relativePathUtf8(install.settingsPath, install.root) +
           ", and ZRV reads them from there. Check that the file is not read-only or open in another program.";
}

void startSecondaryWindows(App& app, const LaunchSpec& main) {
    const std::vector<RigScreen> rig = multiMonitorRig(app.settings, app.programFeatures, app.monitors);
    const std::string failures =
        app.launch.secondaryGames.start(app.install.root, app.currentCardPlaces(), std::span(rig).subspan(1),
                                        makeSecondaryLaunchSpecs(main, app.settings, rig));
    if (failures.empty()) {
        app.setStatus(
            format("ZRV Multi Monitor Mode: %d ZRV windows. Go to Arcade Mode > Multi-LAN Race with your "
                   "controller on the middle screen; the other screens follow you there, then show their views.",
                   rig.size()),
            ThemeSlot::Ok);
    } else {
        app.setStatus("ZRV Multi Monitor Mode: not every screen started." + failures, ThemeSlot::Warning);
    }
}

void reportStart(App& app) {
    // Play has just brought the webcam's number in line with the connected ones.
    const EyeToyChoice& camera = app.settings.eyeToy;
    if (camera.mode == EyeToyMode::Webcam && !app.chosenWebcam()) {
        app.setStatus(format("ZRV started without a camera: the webcam %s is not connected.",
                             camera.cameraName.empty() ? "chosen" : camera.cameraName),
                      ThemeSlot::Warning);
    } else {
        app.setStatus("ZRV started. Closing its window is the PS2's power button (a clean quit).", ThemeSlot::Ok);
    }
}

void finishSession(App& app, int exitCode) {
    app.gameRunning = false;
    app.launch.secondaryGames.stop(false);
    app.settings.lastExit = exitCode;
    app.settings.lastMinutes = app.game.minutesRunning();
    app.markSettingsChanged();

    app.gameDevices.setGameRunning(false);

    app.rereadSaves();  // the game may have saved

    if (exitCode == 0) {
        app.setStatus("ZRV closed normally.", ThemeSlot::Ok);
    } else {
        app.setStatus(format("ZRV ended with exit code %d: see the log.", exitCode), ThemeSlot::Warning);
    }
    if (!app.testMode && IsWindowMinimized()) RestoreWindow();
}

}  // namespace

bool App::isGameBusy() const { return gameRunning || otherGameRunning || shaderRun; }

void App::startGame() {
    if (testMode) return;
    if (isGameBusy()) return setStatus(busyReason(*this), ThemeSlot::Warning);
    if (cardWorkRunning()) return setStatus(kCardWorkRuns, ThemeSlot::Warning);
    if (const std::string missing = whatIsMissing(install, disc); !missing.empty())
        return setStatus(missing, ThemeSlot::Error);

    if (settings.eyeToy.mode == EyeToyMode::Webcam) {  // the game is given a number, which must be current
        webcams.scanNow();
        syncWebcamChoice();
    }

    if (launch.playWaitsForSave) return;  // pressed already
    if (!settingsFile)
        return install.isPackage ? setStatus(unsavedSettingsText(install), ThemeSlot::Error) : launchGame();

    // ZRV reads the settings file as it starts, so the file must hold what the window shows first: the save runs off
    // the frame, as every save does, and ZRV starts once it has landed. What the game reads is written whether or not
    // it changed.
    settingsDirty = true;
    handSettingsChange();
    launch.playWaitsForSave = true;
    launch.saveTroublesBeforePlay = settingsSaveTroubles;
    setStatus("Saving the settings before ZRV starts...", ThemeSlot::TextSecondary);
    pollSettingsFile(clockSeconds());  // starts the save at once, unless a look at the file runs
}

void App::followPlay() {
    if (!launch.playWaitsForSave) return;
    if (closingAsked_) {  // the window closes once the save has landed: no game starts behind it
        launch.playWaitsForSave = false;
        return;
    }
    const bool saved = !settingsFile->unsaved();
    if (!saved && settingsSaveTroubles == launch.saveTroublesBeforePlay) return;  // under way, or about to be tried
    launch.playWaitsForSave = false;
    if (!saved && install.isPackage) return setStatus(unsavedSettingsText(install), ThemeSlot::Error);
    launchGame();
}

void App::launchGame() {
    // Copies of the last run that are still closing would join this one, and hold on to their cards.
    launch.secondaryGames.endAll();
    const LaunchSpec spec = playLaunchSpec();
    if (std::string error; !spec.start(game, error)) return setStatus(error, ThemeSlot::Error);

    gameRunning = true;
    if (multiMonitorActive()) {
        startSecondaryWindows(*this, spec);
    } else {
        reportStart(*this);
    }
    settings.lastPlayed = nowText();
    settings.lastMinutes = -1;

    gameDevices.setGameRunning(true);

    if (!IsWindowHidden()) MinimizeWindow();
}

// The settings file keeps the packs that cannot be used, for the day they can be; the game is not handed them.
LaunchSpec App::playLaunchSpec() {
    return buildLaunchSpec(install, settingsAsPassed(settings, refreshUnusableSoundPacks(true)), programFeatures,
                           monitors);
}

void App::stopGame() {
    if (!gameRunning) return;
    launch.secondaryGames.stop(game.closeRequested);
    if (game.closeRequested) {
        game.kill();
        setStatus("ZRV was stopped.", ThemeSlot::Warning);
    } else {
        game.closeWindows();
        setStatus("Asked ZRV to close (the PS2 power button)...", ThemeSlot::TextSecondary);
    }
}

void App::pollGame() {
    if (!gameRunning) return launch.secondaryGames.stop(launch.secondaryGames.anyOverdue());
    if (int exitCode = 0; game.pollExit(exitCode)) finishSession(*this, exitCode);
}

}  // namespace zrvstock
