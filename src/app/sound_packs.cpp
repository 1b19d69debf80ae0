// The chosen sound packs as the game gets them: which of them cannot be used, and the map file of the packs by car.
#include <chrono>
#include <optional>
#include <utility>

#include "app/app.h"
#include "platform/clock.h"
#include "soundpacks/pack_choices.h"

namespace zrvstock {
namespace {

constexpr const char* kWriteFailed = "Could not write the sound pack list: ";

// A demonstration and the test shots read no disk: their packs are the listed ones, and a folder that is not listed is
// taken as it is.
bool readsPacksFromDisk(const App& app) { return !app.options.demo && app.options.testShots.empty(); }

}  // namespace

Path App::soundPacksFolder() const { return programFolder(install) / "sound-packs"; }

const std::vector<UnusablePack>& App::refreshUnusableSoundPacks(bool now) {
    if (programFeatures.lacks(&GameProgramFeatures::soundPacks)) return unusableSoundPacks();
    ChosenPacksCheck& check = soundPage.chosenPacks;
    if (now) return check.checkNow(settings, chosenPackReader());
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

ReadSoundPack App::chosenPackReader() const {
    if (readsPacksFromDisk(*this)) return [](const std::string& folder) { return readSoundPack(folder); };
    return
        [listed = soundPage.library.soundPacks](const std::string& folder) { return listedSoundPack(listed, folder); };
}

// The map holds what the game gets: a car whose pack cannot be used plays as every other car.
void App::writeSoundPackList() {
    SoundState& sound = soundPage;
    sound.listWriteAsked = sound.listWrite.pending();  // the next write starts once this one has been taken
    if (sound.listWriteAsked) return;
    // Only a map of packs by car is written, and only such a map needs the packs as they are at this moment.
    const bool readNow =
        settings.soundPackMode == SoundPackMode::PerCar && !programFeatures.lacks(&GameProgramFeatures::soundPacks);
    sound.listWrite.start([chosen = ExtendedSettings(settings), read = readNow ? chosenPackReader() : ReadSoundPack(),
                           unusable = unusableSoundPacks()](const std::stop_token&) {
        SoundPackListWritten written;
        if (read) written.read = unusableChosenPacks(chosen, read);
        written.failed = !writeSoundPackMap(settingsAsPassed(chosen, written.read.value_or(unusable)), written.error);
        return written;
    });
    if (testMode) pollSoundPackList(kWithoutWindow);
}

void App::pollSoundPackList(std::chrono::milliseconds wait) {
    SoundState& sound = soundPage;
    std::optional<SoundPackListWritten> written = sound.listWrite.takeWithin(wait);
    if (!written) return;
    if (written->read) sound.chosenPacks.keep(std::move(*written->read));
    if (written->failed) {
        setStatus(kWriteFailed + written->error, ui::ThemeSlot::Error);
    } else if (statusText.starts_with(kWriteFailed)) {
        statusText.clear();
    }
    if (sound.listWriteAsked) writeSoundPackList();
}

bool App::writesSoundPackList() const { return soundPage.listWrite.pending() || soundPage.listWriteAsked; }

}  // namespace zrvstock
