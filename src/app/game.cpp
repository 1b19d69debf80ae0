// Play: starting the game, stopping it and noticing its end.
#include <raylib.h>

#include <memory>

#include "app/app.h"
#include "launch/launch_environment.h"
#include "launch/multi_monitor.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/kept_file_news.h"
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
std::string whatIsMissing(const InstallPaths& install, const DiscCheck& disc, bool programThere) {
    if (!programThere) return "The ZRV program was not found (" + pathToUtf8(install.programPath) + ").";
    if (!install.coreElfFound) return "game\\CORE.elf was not found next to the ZRV program.";
    return disc.exists ? "" : "Choose the Zorvane disc image first.";
}

// ZRV writes the cards by itself while it runs, so it never starts while the launcher works on one.
constexpr const char* kCardWorkRuns =
    "The launcher is working on a memory card: wait until it has finished, then press Play.";

// How long Play waits for an edit of the settings file made outside to settle: longer than the store waits for a file
// that was written once, as an editor saves it.
constexpr double kEditSettles = 10;

// `failure` is the save's that failed; none for one that still waited for an edit to settle.
std::string unsavedSettingsText(const InstallPaths& install, const std::optional<KeptFileNews>& failure) {
    const std::string file = relativePathUtf8(install.settingsPath, install.root);
    if (!failure) {
        return format("ZRV was not started: %s is still being changed outside the launcher, and ZRV reads the settings "
                      "from there. Press Play again once it has been left alone for a few seconds.",
                      file);
    }
    const char* next = "Press Play again once that is mended.";
    if (failure->held) next = "Close it there, and press Play again.";
    if (failure->diskFull) next = "Make room on the disk, and press Play again.";
    if (failure->unread) next = "Press Play again once it can be read.";
    return format("ZRV was not started: the settings could not be saved to %s, and ZRV reads them from there (%s). %s",
                  file, notSavedWords(*failure, file).happened, next);
}

void reportSecondaryWindows(App& app, const PlayStarted& started) {
    if (started.copyFailures.empty()) {
        app.setStatus(
            format("ZRV Multi Monitor Mode: %d ZRV windows. Go to Arcade Mode > Multi-LAN Race with your "
                   "controller on the middle screen; the other screens follow you there, then show their views.",
                   started.screens),
            ThemeSlot::Ok);
    } else {
        app.setStatus("ZRV Multi Monitor Mode: not every screen started." + started.copyFailures, ThemeSlot::Warning);
    }
}

// What the start of the game owns: copies of what it needs.
struct PlayOrder {
    Settings settings;
    InstallPaths install;
    GameProgramFeatures features;
    std::vector<MonitorEntry> monitors;
    CardPlaces cards;
    ReadSoundPack readPack;  // none for a program that reads no sound pack
    std::shared_ptr<GameStarts> starts;
};

// Beside the frames, once the game has started: a copy of it on each other screen of the Multi Monitor rig, with the
// main launch record. Gives what could not be started, or nothing. A copy starts only as the game does, never once
// closing has begun.
std::string startSecondaryWindows(SecondaryGames& copies, const PlayOrder& order, const LaunchSpec& main,
                                  const std::vector<RigScreen>& rig) {
    const auto startCopy = [&order](const LaunchSpec& spec, ChildProcess& copy, std::string& error) {
        bool started = false;
        const auto start = [&] { started = spec.start(copy, error); };
        const auto undo = [&] { copy.kill(); };
        if (order.starts->unlessClosing(start, undo)) return started;
        error = "not started: the launcher was closing.";
        return false;
    };
    return copies.start(order.install.root, order.cards, std::span(rig).subspan(1),
                        makeSecondaryLaunchSpecs(main, order.settings, rig), startCopy);
}

// Beside the frames: the copies of the last run are ended, the chosen packs read and the game started, with a copy on
// each other screen of a Multi Monitor rig. A window that is closing starts none.
PlayStarted startPlayedGame(const PlayOrder& order, SecondaryGames copies, const std::stop_token& stop) {
    PlayStarted started;
    // Copies of the last run that are still closing would join this one, and hold on to their cards.
    copies.endAll();
    const std::vector<UnusablePack> unusable =
        order.readPack ? unusableChosenPacks(order.settings, order.readPack) : std::vector<UnusablePack>();
    if (order.readPack) started.unusable = unusable;
    const Settings passed = settingsAsPassed(order.settings, unusable);
    const LaunchSpec spec = buildLaunchSpec(order.install, passed, order.features, order.monitors);
    const auto start = [&] { started.started = spec.start(started.game, started.error); };
    const auto undo = [&] {  // closing began while the system was starting it
        started.game.kill();
        started.started = false;
    };
    if (stop.stop_requested() || !order.starts->unlessClosing(start, undo)) {
        started.started = false;
        started.error = "ZRV was not started: the launcher was closing.";
    }
    const std::vector<RigScreen> rig = multiMonitorRig(order.settings, order.features, order.monitors);
    if (started.started && !rig.empty()) {
        started.screens = rig.size();
        started.copyFailures = startSecondaryWindows(copies, order, spec, rig);
    }
    started.copies = std::move(copies);
    return started;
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

bool App::refusesPlay() {
    if (isGameBusy()) {
        setStatus(busyReason(*this), ThemeSlot::Warning);
    } else if (cardWorkRunning()) {
        setStatus(kCardWorkRuns, ThemeSlot::Warning);
    } else {
        return false;
    }
    return true;
}

// Each step runs beside the frames, and the frame loop's followPlay takes it to the next.
void App::startGame() {
    if (testMode || refusesPlay() || launch.playStep != PlayStep::None) return;
    launch.programLook.start([program = install.programPath](const std::stop_token&) { return isFile(program); });
    if (settings.eyeToy.mode == EyeToyMode::Webcam) webcams.rescanFresh();  // the game is given a number
    launch.playStep = PlayStep::Looking;
}

void App::followPlay() {
    if (launch.playStep == PlayStep::None) return;
    if (closing_.asked) {  // the window closes once the save has landed: no game starts behind it
        if (!launch.playStart.pending()) {
            launch.playStep = PlayStep::None;
            return;
        }
        launch.playStart.requestStop();
    }
    switch (launch.playStep) {
        case PlayStep::None: return;
        case PlayStep::Looking: return followProgramLook();
        case PlayStep::Saving: return followSaveBeforePlay();
        case PlayStep::Starting: return followGameStart();
    }
}

void App::followProgramLook() {
    if (!launch.programLook.done() || (settings.eyeToy.mode == EyeToyMode::Webcam && webcams.scanning())) return;
    const bool programThere = launch.programLook.take().value_or(false);
    launch.playStep = PlayStep::None;
    if (refusesPlay()) return;
    if (const std::string missing = whatIsMissing(install, disc, programThere); !missing.empty())
        return setStatus(missing, ThemeSlot::Error);

    if (!settingsFile.kept) {
        return install.isPackage
                   ? setStatus(
                         unsavedSettingsText(install, KeptFileNews{.reason = "the launcher keeps no settings file"}),
                         ThemeSlot::Error)
                   : launchGame();
    }

    // ZRV reads the settings file as it starts, so the file must hold what the window shows first: the save runs off
    // the frame, as every save does, and ZRV starts once it has landed. What the game reads is written whether or not
    // it changed.
    settingsFile.dirty = true;
    handSettingsChange();
    launch.playStep = PlayStep::Saving;
    launch.saveFailuresBeforePlay = settingsFile.saveFailures;
    launch.saveFailure.reset();
    launch.saveWaitsForEdit = false;
    launch.savingSince = clockSeconds();
    setStatus("Saving the settings before ZRV starts...", ThemeSlot::TextSecondary);
    pollSettingsFile(clockSeconds());  // starts the save at once, unless a look at the file runs
}

// A save that waits for an edit made outside to settle has not failed: Play waits with it, for a while.
void App::followSaveBeforePlay() {
    const bool saved = !settingsFile.kept->unsaved();
    const bool failed = settingsFile.saveFailures != launch.saveFailuresBeforePlay;
    const bool waitedLong = launch.saveWaitsForEdit && clockSeconds() - launch.savingSince > kEditSettles;
    if (!saved && !failed && !waitedLong) return;  // under way, about to be tried, or waiting for the edit
    launch.playStep = PlayStep::None;
    if (!saved && install.isPackage) {
        return setStatus(unsavedSettingsText(install, failed ? launch.saveFailure : std::nullopt), ThemeSlot::Error);
    }
    launchGame();
}

void App::launchGame() {
    launch.playStep = PlayStep::Starting;
    followGameStart();
}

// The game reads the map of the packs by car as it starts: the start waits for a write of it that runs.
void App::followGameStart() {
    if (!launch.playStart.pending()) {
        if (writesSoundPackList()) return;
        const bool readsPacks = !programFeatures.lacks(&GameProgramFeatures::soundPacks);
        PlayOrder order{.settings = settings,
                        .install = install,
                        .features = programFeatures,
                        .monitors = monitors,
                        .cards = currentCardPlaces(),
                        .readPack = readsPacks ? chosenPackReader() : ReadSoundPack(),
                        .starts = closing_.gameStarts};
        launch.playStart.start(
            [order = std::move(order), copies = std::move(launch.secondaryGames)](const std::stop_token& stop) mutable {
                return startPlayedGame(order, std::move(copies), stop);
            });
        return;
    }
    std::optional<PlayStarted> started = launch.playStart.take();
    if (!started) return;
    launch.playStep = PlayStep::None;
    launch.secondaryGames = std::move(started->copies);
    if (started->unusable) soundPage.chosenPacks.keep(std::move(*started->unusable));
    if (!started->started) {
        if (!closing_.asked) setStatus(started->error, ThemeSlot::Error);
        return;
    }

    game = std::move(started->game);
    gameRunning = true;
    if (started->screens > 0) {
        reportSecondaryWindows(*this, *started);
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
