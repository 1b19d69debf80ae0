/*
 * Finds the chosen sound packs that cannot be used, takes them out of the settings and words the
 * messages about them. The mode, the pack for every car and the list by car give the folders to
 * look at; each is read through the caller's function, and the failures form the list that the
 * other functions work from. ChosenPacksCheck holds on to the last list, so that asking often does
 * not mean reading the packs each time.
 */
#include "soundpacks/chosen_packs.h"

#include <algorithm>

#include "platform/clock.h"
#include "settings/sound_pack_values.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr double kLookSeconds = 3;  // as often as the Sound page lists the packs

// The folders that the game is given in this mode, in the order in which they are looked at.
std::vector<std::string> chosenFolders(const ExtendedSettings& settings) {
    std::vector<std::string> folders;
    if (settings.soundPackMode == SoundPackMode::Off) return folders;
    if (!settings.soundPackAll.empty()) folders.push_back(settings.soundPackAll);
    if (settings.soundPackMode != SoundPackMode::PerCar) return folders;
    for (const auto& [carCode, folder] : settings.soundPackCars) {
        // Skips car code 0, empty folders and folders already listed, so each pack is read once
        // however many cars use it. With "a" for every car, "a" for one car and "b" for another,
        // the result is "a", "b".
        if (carCode != 0 && !folder.empty() && std::ranges::find(folders, folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

bool isUnusable(std::span<const UnusablePack> unusable, const std::string& folder) {
    return std::ranges::find(unusable, folder, &UnusablePack::folder) != unusable.end();
}

}  // namespace

// The result keeps the order of the folders, so the pack for every car comes first if it is
// unusable, and the messages name that one.
std::vector<UnusablePack> unusableChosenPacks(const ExtendedSettings& settings, const ReadSoundPack& read) {
    std::vector<UnusablePack> unusable;
    for (const std::string& folder : chosenFolders(settings)) {
        const SoundPackInfo pack = read(folder);
        if (!pack.usable) unusable.push_back({folder, pack.name, pack.error});
    }
    return unusable;
}

// Changes the settings it is given, so a caller that wants to keep the player's choice has to pass
// a copy.
void leaveOutUnusablePacks(ExtendedSettings& settings, std::span<const UnusablePack> unusable) {
    if (isUnusable(unusable, settings.soundPackAll)) settings.soundPackAll.clear();
    std::erase_if(settings.soundPackCars,
                  [&](const CarSoundPack& choice) { return isUnusable(unusable, choice.folder); });
}

PassedSoundPacks passedSoundPacks(const ExtendedSettings& settings, std::span<const UnusablePack> unusable) {
    const ExtendedSettings passed = settingsAsPassed(settings, unusable);
    return {soundPackSetting(passed), soundPackMapSetting(passed)};
}

std::string unusablePacksText(std::span<const UnusablePack> unusable, SoundPackMode mode) {
    if (unusable.empty()) return "";
    const UnusablePack& first = unusable.front();
    if (unusable.size() > 1) {
        return format("%zu sound packs cannot be used, %s among them (%s): Play leaves them out.", unusable.size(),
                      first.name, first.error);
    }
    // When one pack serves every car there is no other to fall back on, so the message says that
    // the game's own engines are heard.
    return format("The sound pack %s cannot be used (%s): %s.", first.name, first.error,
                  mode == SoundPackMode::EveryCar ? "ZRV gets its own engines" : "Play leaves it out");
}

std::string unusablePacksBrief(std::span<const UnusablePack> unusable) {
    if (unusable.empty()) return "";
    if (unusable.size() > 1) return format("%zu sound packs cannot be used", unusable.size());
    return format("sound pack %s cannot be used: %s", unusable.front().name, unusable.front().error);
}

// Shorter wordings of the brief for one pack, the longer first: "V8 cannot be used: no samples",
// then "V8: no samples". With no pack or several there are none.
std::vector<std::string> shorterUnusablePacksBriefs(std::span<const UnusablePack> unusable) {
    if (unusable.size() != 1) return {};
    const UnusablePack& pack = unusable.front();
    return {format("%s cannot be used: %s", pack.name, pack.error), pack.name + unusablePacksBriefReason(unusable)};
}

std::string unusablePacksBriefReason(std::span<const UnusablePack> unusable) {
    return unusable.size() == 1 ? ": " + unusable.front().error : "";
}

const std::vector<UnusablePack>& ChosenPacksCheck::refresh(const ExtendedSettings& settings, const ReadSoundPack& read,
                                                           bool now) {
    // The mode and the folders are joined into one text, so a single comparison detects any
    // change. The line break keeps "ab" and "c" apart from "a" and "bc".
    std::string choice = format("%d", static_cast<int>(settings.soundPackMode));
    for (const std::string& folder : chosenFolders(settings)) choice += "\n" + folder;
    const double time = clockSeconds();
    // The time limit catches a pack that was repaired or damaged on the disk while the choice
    // stayed the same.
    if (now || choice != choice_ || time - checkedAt_ >= kLookSeconds) {
        unusable_ = unusableChosenPacks(settings, read);
        choice_ = std::move(choice);
        checkedAt_ = time;
    }
    // Returns a reference to the stored list, whose contents the next refresh may replace.
    return unusable_;
}

}  // namespace zrvstock
