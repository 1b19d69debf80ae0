// The edits of a save in memory.
//
// Each appends a description to `note`. One that fails leaves the save as it was and the reason in `note`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/save_data.h"

namespace zrvsave {

bool changeOil(SaveData& save, int slot, std::string& note);
bool washCar(SaveData& save, int slot, std::string& note);
bool removeRigidity(SaveData& save, int slot, std::string& note);
bool refreshRigidity(SaveData& save, int slot, std::string& note);

bool setCredits(SaveData& save, std::uint64_t amount, std::string& note);
bool renamePlayer(SaveData& save, std::string_view name, std::string& note);

struct NewCar {
    std::uint64_t carId = 0;
    std::int32_t colourIndex = 0;
    std::int32_t odometerMetres = 0;
    std::int32_t powerHundredths = 0;
    std::optional<std::int32_t> weightKg;
    std::optional<AcquiredKind> acquiredKind;
    std::optional<std::uint64_t> price;  // taken from the credits when given
};

// Does what the game does on a purchase: the first free slot, the Arcade list, the calendar, and one day passes.
// Returns the slot, or -1.
int addCar(SaveData& save, const NewCar& car, std::string& note);

}  // namespace zrvsave
