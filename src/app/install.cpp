// Finding the install, and keeping up to date whatever follows from which game program it has.
#include <tuple>

#include "app/app.h"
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

void probeProgram(App& app) {
    if (app.install.programFound) {
        app.programFeatures = probeGameProgram(app.install.programPath);
        app.probedGameFeatures = probeGameFeatures(app.install.programPath);
    } else {
        app.programFeatures = {.error = std::string(kNoProgramError)};
        app.probedGameFeatures = {.error = std::string(kNoProgramError)};
    }
    app.gameFeatures = app.probedGameFeatures;
    app.featuresUnchecked = false;
    if (!app.options.demo) return;

    app.programFeatures = fullProgramFeatures();
    app.gameFeatures = fullGameFeatures();
    app.settings.rendererPrepared = shaderRunRecord(programStamp(app.install), kShadersReadyExit);
}

}  // namespace

void App::findInstall() { locateInstall(install, exePath().parent_path(), options.root, options.settings); }

void App::findGame() {
    loadSettings();
    followSettings();
}

void App::followSettings() {
    locateProgram(install, options.exe, utf8ToPath(settings.exe));
    if (!isPresent(utf8ToPath(settings.discImage))) {
        // Not a change of the settings: it goes along with the next save.
        if (const Path image = findDiscImage(install.root); !image.empty()) settings.discImage = pathToUtf8(image);
    }
    checkDiscImage();
    scanCards();
}

void App::followChangedSettings(const Settings& before) {
    const Path programBefore = install.programPath;
    const DiscCheck discBefore = disc;
    followSettings();
    const bool programChanged = install.programPath != programBefore;
    if (programChanged) {
        refreshProgram();
        gpuReport = reportGpuPreference(install.programFound ? install.programPath : Path());
    }
    if (disc.path != discBefore.path || disc.exists != discBefore.exists) loadDesignTexture();
    startNames();  // which does nothing while the disc and the extra-cars pack are the ones it loaded
    refreshSave(false);
    refreshSaveDay(false);

    // The game reads the chosen packs from the map, which is otherwise written only with a save.
    if (programChanged || soundPackChoice(settings) != soundPackChoice(before)) writeSoundPackList(*this);
    if (settings.eyeToy != before.eyeToy) devicesPage.lastWebcamScan.expire();

    // Values that the launcher works out from others, which the pages would otherwise change on their next frame.
    zrvstock::syncWebcamChoice(settings.eyeToy, webcams.result());
    followResolutionPreset(settings, programFeatures, targetMonitor());
}

void App::checkDiscImage() { disc = checkDisc(settings.discImage, product::kRetailDiscSize); }

void App::refreshProgram() {
    probeProgram(*this);
    settings.soundPackMapPath = soundPackMapPathIn(soundPacksFolder());
    launch.lanAddresses = listLanAddresses(options.demo);
    launch.lanListed = true;
    if (!options.dryRun) settleCutOffRestores();          // before the change's note, whose save it may put back
    if (!options.dryRun) checkPendingGarageChange();      // settling a change writes files
    discData.extraCarsFrames = kFramesBetweenPackChecks;  // another program may come with another pack
    refreshExtraCars();
}

Path App::extraCarsPackPath() const { return zrvsave::extraCarsPackIn(programFolder(install)); }

void App::refreshExtraCars() {
    if (discData.extraCarsKey != "?" && ++discData.extraCarsFrames < kFramesBetweenPackChecks) return;
    discData.extraCarsFrames = 0;

    const Path pack = extraCarsPackPath();
    const auto [key, absent] = extraCarsUse(pack, programFeatures, environmentVariable("ZRV_EXTRA_CARS"));
    discData.extraCarsAbsent = absent;
    if (key == discData.extraCarsKey) return;
    discData.extraCarsKey = key;
    discData.extraCarsError.clear();
    zrvsave::setExtraCarsPack(key.empty() ? Path() : pack, discData.extraCarsError);

    if (options.readsDiscData()) startNames();  // drops whatever was built with the old pack
    for (ExtraCarSlot& slot : extraCarSlots) slot.key.clear();
    refreshExtraCarsInSaves();
}

}  // namespace zrvstock
