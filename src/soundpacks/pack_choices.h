// Which car plays which pack, and cars.txt, the map file from which the game program reads that.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "settings/extended_settings.h"
#include "util/types.h"

namespace zrvstock {

const char* soundPackModeLabel(SoundPackMode mode);

// `offeredPack`, which may be empty, becomes the pack for every car when that mode is picked and has none yet.
void chooseSoundPackMode(ExtendedSettings& settings, SoundPackMode mode, const std::string& offeredPack);

// Empty for a car without a pack of its own.
std::string carSoundPackFolder(const ExtendedSettings& settings, std::uint32_t carCode);
void setCarSoundPack(ExtendedSettings& settings, std::uint32_t carCode, const std::string& folder);
void clearCarSoundPack(ExtendedSettings& settings, std::uint32_t carCode);

struct SoundCarRow {
    std::uint32_t carCode = 0;
    std::string name;

    bool operator==(const SoundCarRow&) const = default;
};

// One row for each car code: the garage's cars (in a demo, sample cars for want of any), then the cars that have a pack
// but are no longer there. `carName` names those; a car that stays without a name is called by its code.
std::vector<SoundCarRow> soundCarRows(std::span<const SoundCarRow> garage, std::span<const CarSoundPack> choices,
                                      bool demo, const std::function<std::string(std::uint32_t)>& carName);

// The value for `soundPackMapPath`.
std::string soundPackMapPathIn(const Path& packsFolder);
std::string soundPackMapText(const ExtendedSettings& settings);

// Writes the map file if the game program is going to be pointed at it; otherwise an old one stays as it is.
bool writeSoundPackMap(const ExtendedSettings& settings, std::string& error);

}  // namespace zrvstock
