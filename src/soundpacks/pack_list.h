// The packs in the sound-packs folder. A pack is a folder with a pack.json and the WAV files that it names.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/background_refresh.h"
#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

struct SoundPackInfo {
    std::string folder;
    std::string name;
    int onThrottleLoops = 0;
    int offThrottleLoops = 0;
    int pops = 0;
    double bassDb = 0;
    bool usable = false;
    std::string error;  // why not
};

SoundPackInfo readSoundPack(const std::string& folder);

// What was read of a pack, and how its folder looked then: every entry, pack.json and the loops among them.
struct PackRead {
    std::vector<std::pair<std::string, FileLook>> looks;
    SoundPackInfo pack;
};
using PackReads = std::map<std::string, PackRead, std::less<>>;  // by folder
// readSoundPack, unless every entry of the folder looks as it did when `last` read it; `kept` gets this read.
SoundPackInfo readSoundPackAgain(const std::string& folder, const PackReads& last, PackReads& kept);

// Sorted by name. A folder without a pack.json is no pack; one whose pack.json cannot be read is one that cannot be
// used.
std::vector<SoundPackInfo> listSoundPacks(const std::string& folder);
// The same, reading again only the packs whose folders do not look as they did when `last` read them.
std::vector<SoundPackInfo> listSoundPacksAgain(const std::string& folder, const PackReads& last, PackReads& kept);
bool soundPackNameLess(const SoundPackInfo& first, const SoundPackInfo& second);

// "3 on-throttle, 2 off-throttle loops, 5 pops", or why the pack cannot be used.
std::string describeSoundPack(const SoundPackInfo& pack);

// The list as the Sound page shows it.
struct SoundPackLibrary {
    Path folder;        // need not exist
    bool demo = false;  // two made-up packs stand in for what the folder holds
    std::vector<SoundPackInfo> soundPacks;
    std::string selectedSoundPack;  // a folder, which stays selected when it has gone

    // For every frame: unless forced, it lists the folder once in three seconds, beside the frames, and takes what the
    // last listing found. Only a mode without a window, and a test, wait for the listing.
    void refreshSoundPacks(bool force, std::chrono::milliseconds wait = {});
    // Until the first listing has come in.
    bool looking() const { return !demo && listings.looking(); }

    // Null when the selected folder is not in the list.
    const SoundPackInfo* chosenPack() const;

    // The name of the listed pack in that folder, else the folder's own.
    std::string soundPackName(const std::string& packFolder) const;

    // What refreshSoundPacks keeps between frames.
    BackgroundRefresh<std::vector<SoundPackInfo>, PackReads> listings;
    double demoListedAt = -100;
};

}  // namespace zrvstock
