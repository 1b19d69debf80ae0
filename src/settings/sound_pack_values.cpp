/*
 * Turns the sound-pack choices into setting values and reads the per-car list back. The mode
 * decides which of soundPackSetting and soundPackMapSetting may name something; the other gives
 * "off". The per-car list is written by soundCarsSettingText and read by parseSoundCarsList, which
 * share the '|' and '=' syntax.
 */
#include "settings/sound_pack_values.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

std::optional<CarSoundPack> parseSoundCar(std::string_view entry) {
    const std::size_t equals = entry.find('=');
    std::int64_t code = 0;
    // Only the first '=' separates, so a folder name may hold more of them: "12=a=b" is car 12
    // with the folder "a=b".
    if (equals == std::string_view::npos || !parseInt(entry.substr(0, equals), code)) return std::nullopt;
    std::string folder = trim(entry.substr(equals + 1));
    // The code is read as 64 bits, so one too large for the 32-bit field is refused here instead
    // of being cut short by the cast.
    if (code < 1 || code > std::numeric_limits<std::uint32_t>::max() || folder.empty()) return std::nullopt;
    return CarSoundPack{static_cast<std::uint32_t>(code), std::move(folder)};
}

}  // namespace

bool fitsOnOneLine(std::string_view folder) { return folder.find_first_of("\r\n") == std::string_view::npos; }

std::string soundPackAllSetting(const ExtendedSettings& settings) {
    return fitsOnOneLine(settings.soundPackAll) ? settings.soundPackAll : "";
}

std::string soundPackSetting(const ExtendedSettings& settings) {
    const std::string all = soundPackAllSetting(settings);
    return settings.soundPackMode == SoundPackMode::EveryCar && !all.empty() ? all : "off";
}

std::string soundPackMapSetting(const ExtendedSettings& settings) {
    const bool anyPack = !settings.soundPackCars.empty() || !settings.soundPackAll.empty();
    const bool used = settings.soundPackMode == SoundPackMode::PerCar && anyPack && !settings.soundPackMapPath.empty();
    return used ? settings.soundPackMapPath : "off";
}

std::string soundCarsSettingText(const std::vector<CarSoundPack>& cars) {
    std::vector<std::string> entries;
    for (const CarSoundPack& car : cars) {
        // A '|' in a folder would be read back as the start of another entry, so that car is left
        // out.
        if (car.carCode == 0 || car.folder.empty() || car.folder.find('|') != std::string::npos ||
            !fitsOnOneLine(car.folder)) {
            continue;
        }
        entries.push_back(std::to_string(car.carCode) + "=" + car.folder);
    }
    return join(entries, "|");
}

bool parseSoundCarsList(std::string_view text, std::vector<CarSoundPack>& cars) {
    cars.clear();
    bool allGood = true;
    for (const std::string& entry : split(text, '|')) {
        if (trim(entry).empty()) continue;
        const std::optional<CarSoundPack> car = parseSoundCar(entry);
        if (!car) {
            allGood = false;
            continue;
        }
        const auto known = std::ranges::find(cars, car->carCode, &CarSoundPack::carCode);
        // A repeated car keeps its first place but takes the last folder: "5=a|7=b|5=c" gives 5=c,
        // then 7=b.
        if (known == cars.end())
            cars.push_back(*car);
        else
            *known = *car;
    }
    return allGood;
}

}  // namespace zrvstock
