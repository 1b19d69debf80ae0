// A sound save record made in memory, with names to go with it, for the tests of the summaries.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/save_data.h"
#include "support/memory_names.h"

namespace zrvtest {

inline zrvsave::SaveData soundSaveRecord() {
    zrvsave::SaveData save;
    save.loaded = true;
    save.integrity = {true, true, true, true};
    save.garage.emplace().headerMatches = true;
    return save;
}

// A finish in a 0-based place.
inline zrvsave::RaceRecord finish(int raceIndex, unsigned place, unsigned points = 0) {
    return {raceIndex, 2 | place << 4 | points << 16};
}

class SummaryFixture : public testing::Test {
protected:
    zrvsave::GarageEntry& addCar(int slot, std::uint64_t carId) {
        return save.garageIndex.emplace_back(
            zrvsave::GarageEntry{.slot = slot, .carId = carId, .state = 1, .occupied = 1, .recordKept = true});
    }

    // Gives the part a name on the disc, under the text key that its table and type stand for.
    std::uint64_t addPart(std::uint32_t table, std::uint8_t type, const std::string& key, const std::string& name) {
        const std::uint64_t part = zrvsave::specCode(table, type);
        names.partTypes[part] = type;
        names.texts["ZRmodeProject::TuningApplyRoot"][key] = name;
        return part;
    }

    zrvsave::SaveData save = soundSaveRecord();
    MemoryNames names;
};

}  // namespace zrvtest
