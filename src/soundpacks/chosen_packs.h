// Whether the packs that the settings hand the game can be played, and what Play passes while one cannot. The
// settings keep the user's choice: a pack that is mended is used again without being chosen again.
#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/background_refresh.h"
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
// The same, given what the last look read and keeping what this one reads, as readSoundPackAgain does.
using ReadSoundPackAgain =
    std::function<SoundPackInfo(const std::string& folder, const PackReads& last, PackReads& kept)>;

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

// A pack as a demonstration and the test shots take it, without reading the disk: the listed one, else a usable one.
SoundPackInfo listedSoundPack(std::span<const SoundPackInfo> listed, const std::string& folder);

// Looks at the chosen packs no more than once in three seconds, and at once when the choice changes. The looking and
// reading run beside the frames, and read again only a pack whose folder does not look as it did.
class ChosenPacksCheck {
public:
    // `read` runs on the look's thread, so it must own what it uses.
    void startLook(const ExtendedSettings& settings, double now, ReadSoundPackAgain read = readSoundPackAgain);
    bool take(std::chrono::milliseconds wait = {});  // true when a look came in

    // For Play and the map file, which go by what the packs are now: looks at once, on the caller's thread.
    const std::vector<UnusablePack>& checkNow(const ExtendedSettings& settings, const ReadSoundPack& read);
    // What such a check found beside the frames.
    void keep(std::vector<UnusablePack> unusable) { unusable_ = std::move(unusable); }
    const std::vector<UnusablePack>& found() const { return unusable_; }  // by the last look

private:
    std::string startedChoice_;  // the mode and the folders of the last look that was started
    std::vector<UnusablePack> unusable_;
    BackgroundRefresh<std::vector<UnusablePack>, PackReads> looks_;
};

}  // namespace zrvstock
