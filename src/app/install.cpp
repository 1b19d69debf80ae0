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

// What the program reads, and what follows from it. The demonstration mode pretends that it reads everything.
void takeProbe(App& app, ProgramProbe probe) {
    app.programFeatures = std::move(probe.program);
    app.probedGameFeatures = std::move(probe.game);
    app.gameFeatures = app.probedGameFeatures;
    app.featuresUnchecked = false;
    if (app.options.demo) {
        app.programFeatures = fullProgramFeatures();
        app.gameFeatures = fullGameFeatures();
        app.settings.rendererPrepared = shaderRunRecord(probe.stamp, kShadersReadyExit);
    }
    app.programStampSeen = std::move(probe.stamp);
    app.discData.extraCarsFrames = kFramesBetweenPackChecks;  // another program may come with another pack
    app.refreshExtraCars();
}

// Reading the program takes a while on a slow disk, and a crafted one makes the probe read as much as it allows.
void startProbe(App& app) {
    app.programsFound.changed();
    if (app.programProbe.pending()) return;  // its result is stale now, and its poll starts another
    if (!app.install.programFound) {
        const GameProgramFeatures none{.error = std::string(kNoProgramError)};
        takeProbe(app, {.program = none, .game = {.error = none.error}, .stamp = programStamp(app.install)});
        return;
    }
    app.programProbe.start([install = app.install, read = app.programsFound.stamp()](const std::stop_token&) {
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
                return found;
            });
        }
        // A fresh install gets its settings file at once, with the disc image found: the game reads its settings from
        // there. A folder that is not there, or one without the game program, is no install, and an unattended mode
        // saves only when asked to.
        if (!app.settingsOnDisk && !app.settingsUnreadable && !install.rootMissing && install.programFound &&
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
    if (teleState_) settings.telemetryMirror = needsTelemetryMirror(teleState_->layouts, settings);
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
               wait ? programProbe.takeWithin(std::chrono::hours{1}) : programProbe.take()) {
        std::optional<ProgramProbe> probe = dropStale(std::move(found), programsFound.stamp());
        if (!probe) {
            startProbe(*this);  // of a program found before the last
            continue;
        }
        takeProbe(*this, std::move(*probe));
    }
    LaunchState& looks = launch;
    while (std::optional<InstallPaths> found =
               wait ? looks.coreElfLook.takeWithin(std::chrono::hours{1}) : looks.coreElfLook.take()) {
        if (found->coreElfPath == install.coreElfPath && !install.coreElfRead) {
            install.coreElfRead = true;
            install.coreElfSize = found->coreElfSize;
            install.coreElfCrc = found->coreElfCrc;
            install.coreElfProblem = std::move(found->coreElfProblem);
        }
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
    if (!install.programFound) return programStampSeen = programStamp(install);
    const std::span<const PathInfo> looks = launch.programFileLook.look({install.programPath});
    if (launch.programFileLook.found()) programStampSeen = programStamp(install, looks.front());
    return programStampSeen;
}

Path App::extraCarsPackPath() const { return zrvsave::extraCarsPackIn(programFolder(install)); }

void App::refreshExtraCars(bool wait) {
    if (programProbing()) return;  // whether the program reads a pack is not known yet
    // Reading a pack of hundreds of megabytes and checking its digest takes seconds; on a slow share the look alone
    // does.
    const std::chrono::milliseconds within = wait || testMode ? std::chrono::hours{1} : std::chrono::milliseconds{0};
    std::optional<ExtraCarsLook> look = discData.extraCarsLook.takeWithin(within);
    if (!look && !discData.extraCarsLook.pending()) {
        if (discData.extraCarsKey != "?" && ++discData.extraCarsFrames < kFramesBetweenPackChecks) return;
        discData.extraCarsFrames = 0;
        discData.extraCarsLook.start([pack = extraCarsPackPath(), features = programFeatures,
                                      packSwitch = environmentVariable("ZRV_EXTRA_CARS"),
                                      inUse = discData.extraCarsKey](const std::stop_token&) {
            ExtraCarsLook found{.use = extraCarsUse(pack, features, packSwitch)};
            found.loaded = found.use.key != inUse;
            if (found.loaded && !found.use.key.empty()) found.pack = zrvsave::loadExtraCarsPack(pack, found.error);
            return found;
        });
        look = discData.extraCarsLook.takeWithin(within);
    }
    if (look) takeExtraCarsLook(std::move(*look));
}

void App::takeExtraCarsLook(ExtraCarsLook look) {
    discData.extraCarsAbsent = look.use.absent;
    // A look that began before the last one was taken may have skipped the reading.
    if (look.use.key == discData.extraCarsKey || !look.loaded) return;
    discData.extraCarsKey = look.use.key;
    discData.extraCarsError = std::move(look.error);
    zrvsave::useExtraCarsPack(std::move(look.pack));

    if (options.readsDiscData()) startNames();  // drops whatever was built with the old pack
    // The two cards' saves are read again by the next scan of the cards, beside the frames.
    for (ExtraCarSlot& slot : extraCarSlots) slot.key.clear();
    scanCards();
}

}  // namespace zrvstock
