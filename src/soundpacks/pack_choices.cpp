/*
 * Keeps the choice of sound pack per car in the settings and turns those choices into the rows of
 * a list and the text of cars.txt. The functions that choose or clear a pack change only the
 * ExtendedSettings they are given. The disk is touched by writeSoundPackMap alone, so a changed
 * choice is not in the file until that has been called.
 */
#include "soundpacks/pack_choices.h"

#include <algorithm>
#include <unordered_set>

#include "platform/file_changes.h"
#include "settings/sound_pack_values.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

const char* soundPackModeLabel(SoundPackMode mode) {
    if (mode == SoundPackMode::EveryCar) return "Every car";
    return mode == SoundPackMode::PerCar ? "Per car" : "Off";
}

void chooseSoundPackMode(ExtendedSettings& settings, SoundPackMode mode, const std::string& offeredPack) {
    settings.soundPackMode = mode;
    // A pack chosen earlier survives a switch to another mode and back, because only an empty
    // choice is filled.
    if (mode == SoundPackMode::EveryCar && settings.soundPackAll.empty()) settings.soundPackAll = offeredPack;
}

std::string carSoundPackFolder(const ExtendedSettings& settings, std::uint32_t carCode) {
    const auto choice = std::ranges::find(settings.soundPackCars, carCode, &CarSoundPack::carCode);
    return choice != settings.soundPackCars.end() ? choice->folder : std::string{};
}

void setCarSoundPack(ExtendedSettings& settings, std::uint32_t carCode, const std::string& folder) {
    bool known = false;
    // The loop goes on after a match, so that entries sharing a car code all get the same folder;
    // carSoundPackFolder reads just the first of them.
    for (CarSoundPack& choice : settings.soundPackCars) {
        if (choice.carCode != carCode) continue;
        choice.folder = folder;
        known = true;
    }
    if (!known) settings.soundPackCars.push_back({carCode, folder});
}

void clearCarSoundPack(ExtendedSettings& settings, std::uint32_t carCode) {
    std::erase_if(settings.soundPackCars, [&](const CarSoundPack& choice) { return choice.carCode == carCode; });
}

std::vector<SoundCarRow> soundCarRows(std::span<const SoundCarRow> garage, std::span<const CarSoundPack> choices,
                                      bool demo, const std::function<std::string(std::uint32_t)>& carName) {
    std::vector<SoundCarRow> rows;
    std::unordered_set<std::uint32_t> listed;
    const auto add = [&](std::uint32_t code, const std::string& name) {
        // The first row for a code wins: a garage car that also has a pack keeps its garage name
        // and place.
        if (listed.insert(code).second) rows.push_back({code, name.empty() ? format("Car code %u", code) : name});
    };

    for (const SoundCarRow& car : garage) {
        if (car.carCode != 0) add(car.carCode, car.name);
    }
    // Tested before the choices are added, so a stored choice alone does not keep the sample cars
    // away.
    if (demo && rows.empty()) {
        add(82, "Supra RZ '97");
        add(59, "Ka '01");
        add(757, "Escort Rally Car '98");
    }
    for (const CarSoundPack& choice : choices) add(choice.carCode, carName(choice.carCode));
    return rows;
}

std::string soundPackMapPathIn(const Path& packsFolder) { return pathToUtf8(packsFolder / "cars.txt"); }

// With car 82 on "starter-v6" and "road" for the rest, the lines are "82 starter-v6" and "all
// road". A choice with an empty folder gets no line, which leaves that car to the "all" line.
std::string soundPackMapText(const ExtendedSettings& settings) {
    std::string text =
        "# ZRV sound packs per car, written by the ZRV Vedezorivavar launcher (Sound > Sound packs).\r\n"
        "# One line per car: <ZRV car code> <pack folder>; 'all <pack folder>' is for every other car.\r\n";
    for (const auto& [carCode, folder] : settings.soundPackCars) {
        if (carCode != 0 && !folder.empty()) text += format("%u %s\r\n", carCode, folder);
    }
    if (!settings.soundPackAll.empty()) text += format("all %s\r\n", settings.soundPackAll);
    return text;
}

bool writeSoundPackMap(const ExtendedSettings& settings, std::string& error) {
    // Having nothing to write counts as success, and `error` stays untouched.
    if (soundPackMapSetting(settings) == "off") return true;
    return writeFileAtomic(utf8ToPath(settings.soundPackMapPath), soundPackMapText(settings), error);
}

}  // namespace zrvstock
