// Finding the install, and keeping up to date whatever follows from which game program it has.
#include <chrono>
#include <optional>
#include <tuple>
#include <utility>

#include "app/app.h"
#include "app/start_report.h"
#include "devices/webcams.h"
#include "disc/extra_cars_pack.h"
#include "display/screen_choices.h"
#include "launch/extra_cars.h"
#include "launch/gpu_report.h"
#include "launch/probe.h"
#include "launch/shader_run.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "soundpacks/pack_choices.h"
#include "telemetry/layout_store.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// What the game is given of the sound packs.
std::tuple<SoundPackMode, const std::string&, const std::vector<CarSoundPack>&> soundPackChoice(
    const Settings& settings) {
    return {settings.soundPackMode, settings.soundPackAll, settings.soundPackCars};
}

constexpr int kFramesBetweenPackChecks = 120;

// What a look that still holds found: a pack other than the one in use is used from now on.
void takeExtraCarsLook(App& app, ExtraCarsLook look) {
    DiscDataState& data = app.discData;
    data.extraCarsAbsent = look.use.absent;
    if (!look.loaded) return;
    data.extraCarsKey = look.use.key;
    data.extraCarsError = std::move(look.error);
    zrvsave::useExtraCarsPack(std::move(look.pack));

    if (app.options.readsDiscData()) app.startNames();  // drops whatever was built with the old pack
    // The two cards' saves are read again by the next scan of the cards, beside the frames.
    for (ExtraCarSlot& slot : app.extraCarSlots) slot.key.clear();
    app.scanCards();
}

// What the program reads, and what follows from it. The demonstration mode pretends that it reads everything.
void takeProbe(App& app, ProgramProbe probe) {
    app.programFeatures = std::move(probe.program);
    app.gameProgram.probedGame = std::move(probe.game);
    app.gameFeatures = app.gameProgram.probedGame;
    app.featuresUnchecked = false;
    if (app.options.demo) {
        app.programFeatures = fullProgramFeatures();
        app.gameFeatures = fullGameFeatures();
        app.settings.rendererPrepared = shaderRunRecord(probe.stamp, kShadersReadyExit);
    }
    app.gameProgram.stamp = std::move(probe.stamp);
    app.discData.extraCarsFrames = kFramesBetweenPackChecks;  // another program may come with another pack
    app.refreshExtraCars();
}

// Reading the program takes a while on a slow disk, and a crafted one makes the probe read as much as it allows.
void startProbe(App& app) {
    app.gameProgram.found.changed();
    if (app.gameProgram.probe.pending()) return;  // its result is stale now, and its poll starts another
    if (!app.install.programFound) {
        const GameProgramFeatures none{.error = std::string(kNoProgramError)};
        takeProbe(app, {.program = none, .game = {.error = none.error}, .stamp = programStamp(app.install)});
        return;
    }
    app.gameProgram.probe.start([install = app.install, read = app.gameProgram.found.stamp()](const std::stop_token&) {
        ProgramProbe probe = probeProgram(install.programPath);
        probe.stamp = programStamp(install);
        return Stamped<ProgramProbe>{read, std::move(probe)};
    });
}

// The program's export names are read as its probe reads it, beside the frames.
void startGpuLook(App& app) {
    LaunchState& launch = app.launch;
    if (launch.gpuLook.pending()) {
        launch.gpuLookOutdated = true;
        return;
    }
    launch.gpuLookOutdated = false;
    launch.gpuLook.start([program = app.install.programFound ? app.install.programPath : Path()](
                             const std::stop_token&) { return reportGpuPreference(program); });
}

// Where the program is, and whether the install's files are there, are looked at beside the frames: each look waits on
// a slow share.
void startInstallLook(App& app) {
    LaunchState& launch = app.launch;
    launch.installLooks.changed();
    if (launch.installLook.pending()) return;  // its result is stale now, and its poll starts another
    launch.installLook.start([install = app.install, requested = app.options.exe, stored = utf8ToPath(app.settings.exe),
                              read = launch.installLooks.stamp()](const std::stop_token&) mutable {
        lookAtInstall(install, requested, stored);
        return Stamped<InstallLook>{
            read, {.install = install, .buildKitThere = isFile(install.root / kBuildKitFolder / kBuildKitProgram)}};
    });
}

// The first look begins what follows from the install; a later one, what follows from another program.
void takeInstallLook(App& app, InstallLook look) {
    InstallPaths& install = app.install;
    const bool first = install.looking;
    const bool programChanged = look.install.programPath != install.programPath;
    install.rootMissing = look.install.rootMissing;
    install.coreElfFound = look.install.coreElfFound;
    install.programPath = std::move(look.install.programPath);
    install.programFound = look.install.programFound;
    install.isPackage = look.install.isPackage;
    install.installKind = std::move(look.install.installKind);
    install.looking = false;
    app.launch.buildKitThere = look.buildKitThere;
    if (first) {
        // A look that began at an earlier start of the install is taken, and dropped, by the poll first.
        if (!app.launch.coreElfLook.pending()) {
            app.launch.coreElfLook.start([found = install](const std::stop_token&) mutable {
                readCoreElf(found);
                return Stamped<InstallPaths, Path>{found.coreElfPath, std::move(found)};
            });
        }
        // A fresh install gets its settings file at once, with the disc image found: the game reads its settings from
        // there. A folder that is not there, or one without the game program, is no install, and an unattended mode
        // saves only when asked to.
        if (!app.settingsFile.onDisk && !app.settingsFile.unreadable && !install.rootMissing && install.programFound &&
            !app.testMode) {
            app.markSettingsChanged();
        }
    }
    if (!first && !programChanged) return;
    app.refreshProgram();
    // The game reads the chosen packs from the map, which is otherwise written only with a save.
    if (!first) app.writeSoundPackList();
}

}  // namespace

void App::findInstall() { placeInstall(install, exePath().parent_path(), options.root, options.settings); }

void App::findGame() {
    loadSettings();
    followSettings();
}

void App::followSettings() {
    startInstallLook(*this);
    discData.findImage = true;  // when the settings name none that is there
    checkDiscImage();
    scanCards();
}

void App::followChangedSettings(const Settings& before) {
    followSettings();  // and once the look at the install is in, what another program changes
    startNames();      // which does nothing while the disc and the extra-cars pack are the ones it loaded
    refreshSave(false);
    refreshSaveDay(false);

    if (soundPackChoice(settings) != soundPackChoice(before)) writeSoundPackList();
    if (settings.eyeToy != before.eyeToy) devicesPage.lastWebcamScan.expire();

    // Values that the launcher works out from others, which the pages would otherwise change on their next frame.
    zrvstock::syncWebcamChoice(settings.eyeToy, webcams.result());
    followResolutionPreset(settings, programFeatures, targetMonitor());
    if (telemetryPage.loaded) settings.telemetryMirror = needsTelemetryMirror(telemetryPage.loaded->layouts, settings);
}

void App::refreshProgram() {
    startProbe(*this);
    if (options.readsDiscData() && options.opensWindow()) startGpuLook(*this);
    settings.soundPackMapPath = soundPackMapPathIn(soundPacksFolder());
    launch.lanAddresses = listLanAddresses(options.demo);
    launch.lanListed = true;
    if (!options.dryRun) settleCutOffWork();              // which writes files
    discData.extraCarsFrames = kFramesBetweenPackChecks;  // another program may come with another pack
    refreshExtraCars();
}

void App::pollProgramProbe(bool wait) {
    while (std::optional<Stamped<InstallLook>> found =
               wait ? launch.installLook.takeWithin(std::chrono::hours{1}) : launch.installLook.take()) {
        std::optional<InstallLook> look = dropStale(std::move(found), launch.installLooks.stamp());
        if (!look) {
            startInstallLook(*this);  // of settings before the last
            continue;
        }
        takeInstallLook(*this, std::move(*look));
    }
    while (std::optional<Stamped<ProgramProbe>> found =
               wait ? gameProgram.probe.takeWithin(std::chrono::hours{1}) : gameProgram.probe.take()) {
        std::optional<ProgramProbe> probe = dropStale(std::move(found), gameProgram.found.stamp());
        if (!probe) {
            startProbe(*this);  // of a program found before the last
            continue;
        }
        takeProbe(*this, std::move(*probe));
    }
    LaunchState& looks = launch;
    while (std::optional<Stamped<InstallPaths, Path>> found =
               wait ? looks.coreElfLook.takeWithin(std::chrono::hours{1}) : looks.coreElfLook.take()) {
        std::optional<InstallPaths> read = dropStale(std::move(found), install.coreElfPath);
        if (!read || install.coreElfRead) continue;
        install.coreElfRead = true;
        install.coreElfSize = read->coreElfSize;
        install.coreElfCrc = read->coreElfCrc;
        install.coreElfProblem = std::move(read->coreElfProblem);
    }
    while (std::optional<GpuPreferenceReport> report =
               wait ? looks.gpuLook.takeWithin(std::chrono::hours{1}) : looks.gpuLook.take()) {
        if (looks.gpuLookOutdated) {
            startGpuLook(*this);
            continue;
        }
        gpuReport = std::move(*report);
        looks.gpuReportRead = true;
    }
    addHeldStartReport(*this, false);
}

const std::string& App::lookAtProgramStamp() {
    if (!install.programFound) return gameProgram.stamp = programStamp(install);
    const std::span<const PathInfo> looks = launch.programFileLook.look({install.programPath});
    if (launch.programFileLook.found()) gameProgram.stamp = programStamp(install, looks.front());
    return gameProgram.stamp;
}

Path App::extraCarsPackPath() const { return zrvsave::extraCarsPackIn(programFolder(install)); }

void App::refreshExtraCars(bool wait) {
    if (programProbing()) return;  // whether the program reads a pack is not known yet
    // Reading a pack of hundreds of megabytes and checking its digest takes seconds; on a slow share the look alone
    // does.
    const std::chrono::milliseconds within = wait || testMode ? std::chrono::hours{1} : std::chrono::milliseconds{0};
    const ExtraCarsRead now{.program = gameProgram.found.stamp(), .inUse = discData.extraCarsKey};
    std::optional<Stamped<ExtraCarsLook, ExtraCarsRead>> found = discData.extraCarsLook.takeWithin(within);
    // One that began before another program was found, or before the last pack was taken, is made again at once.
    const bool came = found.has_value();
    std::optional<ExtraCarsLook> look = dropStale(std::move(found), now);
    if (came && !look) discData.extraCarsFrames = kFramesBetweenPackChecks;
    if (!look && !discData.extraCarsLook.pending()) {
        if (discData.extraCarsKey != "?" && ++discData.extraCarsFrames < kFramesBetweenPackChecks) return;
        discData.extraCarsFrames = 0;
        discData.extraCarsLook.start([pack = extraCarsPackPath(), features = programFeatures,
                                      packSwitch = environmentVariable("ZRV_EXTRA_CARS"), now](const std::stop_token&) {
            ExtraCarsLook seen{.use = extraCarsUse(pack, features, packSwitch)};
            seen.loaded = seen.use.key != now.inUse;
            if (seen.loaded && !seen.use.key.empty()) seen.pack = zrvsave::loadExtraCarsPack(pack, seen.error);
            return Stamped<ExtraCarsLook, ExtraCarsRead>{now, std::move(seen)};
        });
        look = dropStale(discData.extraCarsLook.takeWithin(within), now);
    }
    if (look) takeExtraCarsLook(*this, std::move(*look));
}

}  // namespace zrvstock
