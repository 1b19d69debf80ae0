// A disc's names made in memory, for tests that need a few races, texts or cars and no disc image.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "disc/game_names.h"

namespace zrvtest {

struct MemoryNames : zrvstock::GameNames {
    MemoryNames() { spec = database_; }

    // Appends to the race list; a race's index is its position among all that were added.
    void addRaces(std::initializer_list<std::string> labels) {
        for (const std::string& label : labels) {
            const auto row = static_cast<std::uint32_t>(500 - database_->raceIds.size());
            database_->raceIds.push_back(row);
            database_->raceByLabel[label] = row;
            addLabel(zrvsave::specCode(zrvsave::spec_table::kRace, row), label);
        }
    }

    void addLabel(zrvsave::SpecCode code, const std::string& label) {
        database_->names[zrvsave::specCodeTable(code)][zrvsave::specCodeRow(code)] = label;
    }

    void addCar(std::uint32_t id, const std::string& fullName, const std::string& displayName,
                std::vector<zrvstock::CarColour> carColours = {}) {
        const auto first = static_cast<std::uint32_t>(strings.size());
        strings.insert(strings.end(), {fullName, displayName});
        carNames[id] = {first, first + 1, 0};
        carVariations[id] = id;
        colours[id] = std::move(carColours);
    }

    zrvsave::SpecDb& database() { return *database_; }

private:
    std::shared_ptr<zrvsave::SpecDb> database_ = std::make_shared<zrvsave::SpecDb>();
};

}  // namespace zrvtest
