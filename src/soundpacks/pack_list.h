// The packs in the sound-packs folder. A pack is a folder with a pack.json and the WAV files that it names.
#pragma once

#include <string>
#include <vector>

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

// Sorted by name. A folder without a pack.json is no pack; one whose pack.json cannot be read is one that cannot be
// used.
std::vector<SoundPackInfo> listSoundPacks(const std::string& folder);
bool soundPackNameLess(const SoundPackInfo& first, const SoundPackInfo& second);

// "3 on-throttle, 2 off-throttle loops, 5 pops", or why the pack cannot be used.
std::string describeSoundPack(const SoundPackInfo& pack);

// The list as the Sound page shows it.
struct SoundPackLibrary {
    Path folder;        // need not exist
    bool demo = false;  // two made-up packs stand in for what the folder holds
    std::vector<SoundPackInfo> soundPacks;
    double soundPacksListedAt = -100;
    std::string selectedSoundPack;  // a folder, which stays selected when it has gone

    // Cheap enough for every frame: unless forced, it reads the disk once in three seconds.
    void refreshSoundPacks(bool force);

    // Null when the selected folder is not in the list.
    const SoundPackInfo* chosenPack() const;

    // The name of the listed pack in that folder, else the folder's own.
    std::string soundPackName(const std::string& packFolder) const;
};

}  // namespace zrvstock
