// The chosen sound packs as the game gets them: which of them cannot be used, and the map file of the packs by car.
#include <algorithm>

#include "app/app.h"
#include "platform/clock.h"
#include "soundpacks/pack_choices.h"

namespace zrvstock {
namespace {

constexpr const char* kWriteFailed = "Could not write the sound pack list: ";

// A demonstration and the test shots read no disk: their packs are the listed ones, and a folder that is not listed is
// taken as it is.
bool readsPacksFromDisk(const App& app) { return !app.options.demo && app.options.testShots.empty(); }

SoundPackInfo readChosenPack(const App& app, const std::string& folder) {
    if (readsPacksFromDisk(app)) return readSoundPack(folder);
    return listedSoundPack(app.soundPage.library.soundPacks, folder);
}

}  // namespace

Path App::soundPacksFolder() const { return programFolder(install) / "sound-packs"; }

const std::vector<UnusablePack>& App::refreshUnusableSoundPacks(bool now) {
    if (programFeatures.lacks(&GameProgramFeatures::soundPacks)) return unusableSoundPacks();
    ChosenPacksCheck& check = soundPage.chosenPacks;
    if (now)
        return check.checkNow(settings, [this](const std::string& folder) { return readChosenPack(*this, folder); });
    check.take();
    if (readsPacksFromDisk(*this)) {
        check.startLook(settings, clockSeconds());
    } else {
        check.startLook(
            settings, clockSeconds(),
            [listed = soundPage.library.soundPacks](const std::string& folder, const PackReads&, PackReads&) {
                return listedSoundPack(listed, folder);
            });
    }
    if (testMode) check.take(kWithoutWindow);
    return check.found();
}

// A game program that reads no sound pack is given none, so none stands in the way.
const std::vector<UnusablePack>& App::unusableSoundPacks() const {
    static const std::vector<UnusablePack> kNone;
    return programFeatures.lacks(&GameProgramFeatures::soundPacks) ? kNone : soundPage.chosenPacks.found();
}

// The map holds what the game gets: a car whose pack cannot be used plays as every other car.
void writeSoundPackList(App& app) {
    std::string error;
    // Only a map of packs by car is written, and only such a map needs the packs as they are at this moment.
    const bool perCar = app.settings.soundPackMode == SoundPackMode::PerCar;
    const std::vector<UnusablePack>& unusable = perCar ? app.refreshUnusableSoundPacks(true) : app.unusableSoundPacks();
    if (!writeSoundPackMap(settingsAsPassed(app.settings, unusable), error)) {
        app.setStatus(kWriteFailed + error, ui::ThemeSlot::Error);
    } else if (app.statusText.starts_with(kWriteFailed)) {
        app.statusText.clear();
    }
}

}  // namespace zrvstock
