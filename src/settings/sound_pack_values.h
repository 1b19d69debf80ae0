// The sound-pack choices as values of the settings file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/extended_settings.h"

namespace zrvstock {

// The settings file and the map file hold one folder a line, so a folder whose path has a line break cannot be named
// there: it is never written, as if it had not been chosen, and the game is never given it.
bool fitsOnOneLine(std::string_view folder);
// ZRVL_SOUND_ALL: the folder, or nothing for one that cannot be written.
std::string soundPackAllSetting(const ExtendedSettings& settings);

std::string soundPackSetting(const ExtendedSettings& settings);     // ZRV_SOUND_PACK: a folder or "off"
std::string soundPackMapSetting(const ExtendedSettings& settings);  // ZRV_SOUND_PACK_MAP: a file or "off"

// ZRVL_SOUND_CARS: "<car code>=<pack folder>|...". The reader keeps the good entries and says whether all were good.
std::string soundCarsSettingText(const std::vector<CarSoundPack>& cars);
bool parseSoundCarsList(std::string_view text, std::vector<CarSoundPack>& cars);

}  // namespace zrvstock
