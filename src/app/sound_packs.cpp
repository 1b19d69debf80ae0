// The chosen sound packs as the game gets them: which of them cannot be used, and the map file of the packs by car.
#include <algorithm>

#include "app/app.h"
#include "soundpacks/pack_choices.h"

namespace zrvstock {
namespace {

constexpr const char* kWriteFailed = "Could not write the sound pack list: ";

// A demonstration and the test shots read no disk: their packs are the listed ones, and a folder that is not listed is
// taken as it is.
SoundPackInfo readChosenPack(const App& app, const std::string& folder) {
    if (!app.options.demo && app.options.testShots.empty()) return readSoundPack(folder);
    const std::vector<SoundPackInfo>& listed = app.soundPage.library.soundPacks;
    const auto pack = std::ranges::find(listed, folder, &SoundPackInfo::folder);
    return pack != listed.end() ? *pack : SoundPackInfo{.folder = folder, .usable = true};
}

}  // namespace

Path App::soundPacksFolder() const { return programFolder(install) / "sound-packs"; }

const std::vector<UnusablePack>& App::refreshUnusableSoundPacks(bool now) {
    if (programFeatures.lacks(&GameProgramFeatures::soundPacks)) return unusableSoundPacks();
    return soundPage.chosenPacks.refresh(
        settings, [this](const std::string& folder) { return readChosenPack(*this, folder); }, now);
}

// A game program that reads no sound pack is given none, so none stands in the way.
const std::vector<UnusablePack>& App::unusableSoundPacks() const {
    static const std::vector<UnusablePack> kNone;
    return programFeatures.lacks(&GameProgramFeatures::soundPacks) ? kNone : soundPage.chosenPacks.found();
}

// The map holds what the game gets: a car whose pack cannot be used plays as every other car.
void writeSoundPackList(App& app) {
    std::string error;
    if (!writeSoundPackMap(settingsAsPassed(app.settings, app.refreshUnusableSoundPacks(true)), error)) {
        app.setStatus(kWriteFailed + error, ui::ThemeSlot::Error);
    } else if (app.statusText.starts_with(kWriteFailed)) {
        app.statusText.clear();
    }
}

}  // namespace zrvstock
