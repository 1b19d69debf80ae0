// Every figure that the Garage page shows of a car, in the user's units, and which of them the user compares.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/summary/garage_view.h"
#include "settings/choices.h"

namespace zrvstock {

struct CarUnits {
    PowerUnit power = PowerUnit::Hp;
    TorqueUnit torque = TorqueUnit::Nm;
};

// A car of the garage or of the catalogue, which must outlive this.
struct CarSheet {
    const CatalogueCar* listed = nullptr;    // null when the disc's data lacks the car
    const GarageView::Car* owned = nullptr;  // null for a dealer's car
    double powerPs = 0;
    int weightKg = 0;
    PerformanceEstimate estimate;
};

CarSheet carSheet(const GarageView::Car& car);
CarSheet carSheet(const CatalogueCar& car);

enum class StatSection { Car, Estimates, Chassis, Condition };
inline constexpr StatSection kStatSections[]{StatSection::Car, StatSection::Estimates, StatSection::Chassis,
                                             StatSection::Condition};

const char* statSectionTitle(StatSection section);

struct StatValue {
    std::string text = "-";
    std::optional<double> amount = {};  // as shown, for the figures that can be ranked
};

enum class Better { Neither, Higher, Lower };

struct CarStat {
    std::string_view key;  // in ZRVL_COMPARE_STATS
    StatSection section;
    std::string_view label;
    Better better;
    StatValue (*value)(const CarSheet&, CarUnits);
};

// In the order in which they are shown, section by section.
std::span<const CarStat> carStats();
// `key` must be one of them.
const CarStat& carStat(std::string_view key);

struct ComparedValue {
    std::string text;
    std::optional<double> share;  // how near it comes to the best, 0 to 1
    bool best = false;            // never when all cars are equal
};

std::vector<ComparedValue> compareStat(const CarStat& stat, std::span<const CarSheet> cars, CarUnits units);

// The stats of a stored list of keys. One that names none, as the empty list, means all.
std::vector<const CarStat*> chosenStats(std::string_view stored);
// The list to store once a stat has been ticked or unticked.
std::string withStatChosen(std::string_view stored, const CarStat& stat, bool chosen);

}  // namespace zrvstock
