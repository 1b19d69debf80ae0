// Whether the packs that the settings hand the game can be played, and what Play passes while one cannot. The
// settings keep the user's choice: a pack that is mended is used again without being chosen again.
#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "settings/extended_settings.h"
#include "soundpacks/pack_list.h"

namespace zrvstock {

struct UnusablePack {
    std::string folder;
    std::string name;
    std::string error;

    bool operator==(const UnusablePack&) const = default;
};

using ReadSoundPack = std::function<SoundPackInfo(const std::string& folder)>;

// The step that settingsAsPassed takes on its copy.
void leaveOutUnusablePacks(ExtendedSettings& settings, std::span<const UnusablePack> unusable);

// The packs of the mode in use that cannot be used, each folder once: the pack for every (other) car first, then the
// cars' own in the order of the settings.
std::vector<UnusablePack> unusableChosenPacks(const ExtendedSettings& settings, const ReadSoundPack& read);

// The settings as the game is given them: the cars whose pack cannot be used play as every other car, and a pack for
// every car that cannot be used gives way to ZRV's own engines. The settings kept in the file are not changed.
template <std::derived_from<ExtendedSettings> SettingsRecord>
SettingsRecord settingsAsPassed(SettingsRecord settings, std::span<const UnusablePack> unusable) {
    leaveOutUnusablePacks(static_cast<ExtendedSettings&>(settings), unusable);
    return settings;
}

struct PassedSoundPacks {
    std::string pack;  // ZRV_SOUND_PACK
    std::string map;   // ZRV_SOUND_PACK_MAP
};
PassedSoundPacks passedSoundPacks(const ExtendedSettings& settings, std::span<const UnusablePack> unusable);

// One sentence that says which pack cannot be used, why, and what the game gets instead; with several, it names the
// first. Empty when every pack can be used.
std::string unusablePacksText(std::span<const UnusablePack> unusable, SoundPackMode mode);

// For a line with little room: "sound pack v8 cannot be used: no pack.json", or "2 sound packs cannot be used".
std::string unusablePacksBrief(std::span<const UnusablePack> unusable);
// The same in ever fewer words, each with the reason whole: "v8 cannot be used: no pack.json", "v8: no pack.json".
std::vector<std::string> shorterUnusablePacksBriefs(std::span<const UnusablePack> unusable);
// The reason at the end of the last of those, ": no pack.json", which stays whole where a long name must be cut.
std::string unusablePacksBriefReason(std::span<const UnusablePack> unusable);

// Looks at the chosen packs no more than once in three seconds, and at once when the choice changes.
class ChosenPacksCheck {
public:
    const std::vector<UnusablePack>& refresh(const ExtendedSettings& settings, const ReadSoundPack& read, bool now);
    const std::vector<UnusablePack>& found() const { return unusable_; }  // by the last look

private:
    std::string choice_;  // the mode and the folders that were looked at
    double checkedAt_ = -100;
    std::vector<UnusablePack> unusable_;
};

}  // namespace zrvstock
