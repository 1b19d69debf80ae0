// The cars of a save as the garage pages show them: with catalogue data, condition and estimated performance.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "disc/load_serial.h"
#include "save/summary/performance.h"

namespace zrvsave {
struct SaveData;
}

namespace zrvstock {

struct CarCatalogue;
struct CatalogueCar;
struct GameNames;
struct SaveView;

enum class ConditionSource {
    Odometer = 1,     // the car is as it came and has no record yet, so its condition is estimated
    CurrentCar = 2,   // the record of the driven car, in the game data
    GarageRecord = 3  // its record in the garage file
};

// From this much dirt on, a car counts as in need of a wash.
inline constexpr double kDirtyFrom = 0.25;
// The game asks for an oil change from the first distance on, and counts body wear up to the second.
inline constexpr double kOilDueKm = 5000;
inline constexpr double kMostBodyWearKm = 3000;

struct GarageView {
    struct Car {
        int slot = 0;
        ConditionSource conditionSource = ConditionSource::Odometer;
        std::uint32_t carId = 0;
        std::string name;
        std::string fullName;
        std::string maker;  // with `label`, empty without a catalogue car
        std::string label;
        std::string colourName;
        bool hasSwatch = false;
        std::uint8_t swatchRed = 0;
        std::uint8_t swatchGreen = 0;
        std::uint8_t swatchBlue = 0;
        int colourIndex = 0;  // 0-based
        std::int64_t odometerMetres = 0;
        double powerHp = 0;
        int weightKg = 0;
        std::string obtainedText;
        int dayAdded = 0;  // 0-based
        bool prizeCar = false;
        bool conditionKnown = false;  // read from a record
        double oilKm = 0;             // on the present oil
        bool oilChangeDue = false;
        double dirt = 0;  // 0 (clean) to 1
        double bodyWearKm = 0;
        bool conditionFixed = false;  // the game never changes this car's condition
        bool increaseRigidity = false;
        std::vector<std::string> parts;
        std::string partsNote;
        std::string tyres;                                 // the front tyres' name; may be empty
        std::shared_ptr<const CatalogueCar> catalogueCar;  // may be null; keeps its catalogue alive
        PerformanceEstimate estimate;
    };

    bool ok = false;
    std::string message;  // why not
    std::string playerName;
    std::uint64_t credits = 0;
    bool hasCredits = false;
    std::int64_t day = 1;
    std::vector<Car> cars;  // the driven car first, then in garage order
    int oilDueCount = 0;
    int dirtyCount = 0;
    int rigidityCount = 0;
    int conditionKnownCount = 0;
    std::uint64_t serial = nextLoadSerial();  // tells one reading of a save from the next

    const Car* findCar(int slot) const;
};

// `names` and `catalogue` are null while they are not loaded.
GarageView buildGarageView(const zrvsave::SaveData& save, const GameNames* names,
                           const std::shared_ptr<const CarCatalogue>& catalogue);

// The same from a summary of `save` that is at hand already.
GarageView buildGarageView(const zrvsave::SaveData& save, const SaveView& summary,
                           const std::shared_ptr<const CarCatalogue>& catalogue);

// `slot` while the garage has a car there, else its first car's slot; -1 for an empty garage.
int correctedSelection(const GarageView& garage, int slot);

// The first four of `slots` that hold a car, or the garage's first cars when none does. An empty garage corrects
// nothing, so that the choice outlasts a card that is away for a while.
std::vector<int> correctedCompareSet(const GarageView& garage, std::span<const int> slots);

}  // namespace zrvstock
