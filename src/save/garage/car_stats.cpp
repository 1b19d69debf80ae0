/*
 * Turns a car, owned or from the catalogue, into text and rankable figures, and compares several
 * cars on one figure. carSheet gathers the data, and the small functions of kStats each read one
 * StatValue from that sheet. compareStat calls them through the table and works out the best car
 * and each share. The table's order and keys also drive chosenStats and withStatChosen, which read
 * and write the user's stored list. A StatValue without an amount is shown but never ranked.
 */
#include "save/garage/car_stats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "disc/car_facts.h"
#include "save/change/change_texts.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// The name is only borrowed, so a Unit must not outlive the string it points to.
struct Unit {
    const char* name;
    double factor;  // from the disc's unit
    int decimals = 0;
};

// Power comes in as PS, so the factors convert from PS: 100 PS are 73.549875 kW, shown as 74 kW.
constexpr Unit unitOf(PowerUnit unit) {
    if (unit == PowerUnit::Ps) return {"PS", 1};
    return unit == PowerUnit::Kw ? Unit{"kW", 0.73549875} : Unit{"hp", 0.98632007};
}

// Torque comes in as kgfm. Only that unit keeps a decimal, because one kgfm is almost 10 Nm and
// whole numbers would be too coarse.
constexpr Unit unitOf(TorqueUnit unit) {
    if (unit == TorqueUnit::Kgfm) return {"kgfm", 1, 1};
    return unit == TorqueUnit::Lbft ? Unit{"lb-ft", 7.23301385} : Unit{"Nm", 9.80665};
}

// Cars are ranked by what is shown, so that two that read the same are equal.
double rounded(double amount, int decimals) {
    // With 2 decimals, 6.7984 becomes 679.84, then 680, then 6.8.
    const double scale = std::pow(10.0, decimals);
    return std::round(amount * scale) / scale;
}

// Nothing for 0, which is how the disc and the save leave a figure out.
StatValue measured(double amount, Unit unit) {
    // Written as a negation so that NaN, too, gives the empty value. 280 PS in hp is 276.17, which
    // returns the text "276 hp" and the amount 276.
    if (!(amount > 0)) return {};
    const double shown = rounded(amount * unit.factor, unit.decimals);
    // The cast drops nothing, since the amount has just been rounded to a whole number and is not
    // negative.
    const std::string number =
        unit.decimals == 0 ? formatThousands(static_cast<std::uint64_t>(shown)) : format("%.*f", unit.decimals, shown);
    return {number + " " + unit.name, shown};
}

// For figures that are words or are not ranked: the amount stays unset, and empty text becomes the
// default "-".
StatValue worded(std::string text) { return text.empty() ? StatValue{} : StatValue{std::move(text)}; }

const CatalogueCar& listing(const CarSheet& car) {
    static const CatalogueCar unlisted;
    return car.listed ? *car.listed : unlisted;
}

StatValue power(const CarSheet& car, CarUnits units) { return measured(car.powerPs, unitOf(units.power)); }

StatValue torque(const CarSheet& car, CarUnits units) {
    // The catalogue holds hundredths of a kgfm: 4000 is 40 kgfm, or 392 Nm.
    return measured(listing(car).torque / 100.0, unitOf(units.torque));
}

StatValue weight(const CarSheet& car, CarUnits) { return measured(car.weightKg, {"kg", 1}); }

StatValue weightPerPower(const CarSheet& car, CarUnits units) {
    // Guards the division below: a car without a power figure gets "-" rather than infinity.
    if (!(car.powerPs > 0)) return {};
    const Unit unit = unitOf(units.power);
    const std::string name = format("kg/%s", unit.name);
    // Power is the divisor here, so its factor is inverted: 1000 kg and 200 PS are 5 kg/PS, and 5
    // / 0.73549875 gives 6.80 kg/kW. The Unit borrows the text of the local name, which works
    // because measured copies it into its result before name is destroyed.
    return measured(car.weightKg / car.powerPs, {name.c_str(), 1 / unit.factor, 2});
}

StatValue drivetrain(const CarSheet& car, CarUnits) {
    // A negative drivetrain means none is recorded, and is kept away from drivetrainName.
    return worded(listing(car).drivetrain < 0 ? "" : drivetrainName(listing(car).drivetrain));
}

StatValue year(const CarSheet& car, CarUnits) {
    return worded(listing(car).year > 0 ? std::to_string(listing(car).year) : "");
}

StatValue price(const CarSheet& car, CarUnits) {
    return worded(listing(car).price > 0 ? formatCredits(static_cast<std::uint64_t>(listing(car).price)) : "");
}

// The field is a template argument, so each instance is a plain function that fits the function
// pointer in CarStat.
template <std::int32_t CatalogueCar::*Size>
StatValue millimetres(const CarSheet& car, CarUnits) {
    return measured(listing(car).*Size, {"mm", 1});
}

StatValue balance(const CarSheet& car, CarUnits) { return {weightBalanceText(listing(car).frontWeightPercent)}; }

StatValue tyreSizes(const CarSheet& car, CarUnits) {
    const std::string front = tyreSizeText(listing(car).frontTyre);
    const std::string rear = tyreSizeText(listing(car).rearTyre);
    // An empty string sorts before any other, so std::max picks the one size that is known. If
    // both are the same it returns that size once, and if both are empty the result is "-".
    return worded(front == rear || front.empty() || rear.empty() ? std::max(front, rear) : front + " · " + rear);
}

StatValue tyreType(const CarSheet& car, CarUnits) { return worded(car.owned ? car.owned->tyres : ""); }

// The top speed stands for the whole estimate: without one, the sprints, braking distances and top
// speed all show "-".
bool estimated(const CarSheet& car) { return car.estimate.topSpeed > 0; }

template <double PerformanceEstimate::*Time>
StatValue sprint(const CarSheet& car, CarUnits) {
    if (!estimated(car)) return {};
    // An estimate with no time for this sprint means the car does not get to that speed. The text
    // says so, and the missing amount keeps it out of the ranking.
    return car.estimate.*Time > 0 ? measured(car.estimate.*Time, {"s", 1, 1}) : StatValue{"not reached"};
}

template <double PerformanceEstimate::*Distance>
StatValue braking(const CarSheet& car, CarUnits) {
    if (!estimated(car)) return {};
    // Rounded before it is stored, so that two cars that both read "about 38 m" also rank as
    // equal.
    const double metres = std::round(car.estimate.*Distance);
    return {format("about %.0f m", metres), metres};
}

StatValue topSpeed(const CarSheet& car, CarUnits) {
    if (!estimated(car)) return {};
    const double speed = std::round(car.estimate.topSpeed);
    return {format("about %.0f km/h", speed), speed};
}

StatValue odometer(const CarSheet& car, CarUnits) {
    return worded(car.owned ? formatKm(static_cast<double>(car.owned->odometerMetres) / 1000) : "");
}

StatValue oil(const CarSheet& car, CarUnits) {
    return worded(car.owned ? formatKm(car.owned->oilKm) + (car.owned->oilChangeDue ? ", change due" : "") : "");
}

StatValue dirt(const CarSheet& car, CarUnits) {
    return worded(car.owned ? format("%.0f%%", car.owned->dirt * 100) : "");
}

StatValue bodyWear(const CarSheet& car, CarUnits) { return worded(car.owned ? formatKm(car.owned->bodyWearKm) : ""); }

using enum StatSection;
using enum Better;
using Estimate = PerformanceEstimate;

// A save stores no torque, so it is the disc's figure whatever has been done to the engine.
constexpr CarStat kStats[]{
    {"power", Car, "Power", Higher, power},
    {"torque", Car, "Torque (standard)", Higher, torque},
    {"weight", Car, "Weight", Lower, weight},
    {"ratio", Car, "Weight to power", Lower, weightPerPower},
    {"drive", Car, "Drivetrain", Neither, drivetrain},
    {"year", Car, "Year", Neither, year},
    {"price", Car, "Price new", Neither, price},
    {"0-100", Estimates, "0-100 km/h", Lower, sprint<&Estimate::zeroTo100>},
    {"0-200", Estimates, "0-200 km/h", Lower, sprint<&Estimate::zeroTo200>},
    {"0-300", Estimates, "0-300 km/h", Lower, sprint<&Estimate::zeroTo300>},
    {"100-0", Estimates, "100-0 km/h braking", Lower, braking<&Estimate::braking100>},
    {"200-0", Estimates, "200-0 km/h braking", Lower, braking<&Estimate::braking200>},
    {"top", Estimates, "Top speed", Higher, topSpeed},
    {"length", Chassis, "Length", Neither, millimetres<&CatalogueCar::lengthMm>},
    {"height", Chassis, "Height", Neither, millimetres<&CatalogueCar::heightMm>},
    {"wheelbase", Chassis, "Wheelbase", Neither, millimetres<&CatalogueCar::wheelbaseMm>},
    {"balance", Chassis, "Weight balance", Neither, balance},
    {"tyres", Chassis, "Tyre sizes", Neither, tyreSizes},
    {"tyretype", Condition, "Tyres fitted", Neither, tyreType},
    {"odometer", Condition, "Odometer", Neither, odometer},
    {"oil", Condition, "Oil", Neither, oil},
    {"dirt", Condition, "Dirt", Neither, dirt},
    {"body", Condition, "Body wear", Neither, bodyWear},
};

}  // namespace

// The sheet keeps pointers to the car and its catalogue entry, so the car must stay in place while
// the sheet is used. Figures that the save lacks are then filled from the catalogue;
// listing(sheet) can supply them because listed is already set.
CarSheet carSheet(const GarageView::Car& car) {
    CarSheet sheet{car.catalogueCar.get(), &car, car.powerHp, car.weightKg, car.estimate};
    if (sheet.powerPs <= 0) sheet.powerPs = listing(sheet).powerPs;
    if (sheet.weightKg < 1) sheet.weightKg = listing(sheet).weightKg;
    return sheet;
}

// A dealer's car has no owned part, so its Condition stats read "-". Its estimate is worked out
// here from the catalogue figures.
CarSheet carSheet(const CatalogueCar& car) {
    const CarFigures figures{static_cast<double>(car.powerPs), static_cast<double>(car.weightKg), car.drivetrain,
                             car.rowFlag};
    return {&car, nullptr, figures.powerPs, car.weightKg, estimatePerformance(figures)};
}

const char* statSectionTitle(StatSection section) {
    switch (section) {
        case Car: return "Car data";
        case Estimates: return "Estimates";
        case Chassis: return "Chassis";
        default: return "Condition";
    }
}

std::span<const CarStat> carStats() { return kStats; }

// An unknown key is a programming error and throws. Keys from the user's settings go through
// chosenStats, which ignores unknown ones.
const CarStat& carStat(std::string_view key) {
    const auto stat = std::ranges::find(kStats, key, &CarStat::key);
    if (stat == std::end(kStats)) throw std::logic_error{format("there is no stat \"%s\"", key)};
    return *stat;
}

std::vector<ComparedValue> compareStat(const CarStat& stat, std::span<const CarSheet> cars, CarUnits units) {
    std::vector<StatValue> values;
    std::optional<double> best;
    for (const CarSheet& car : cars) {
        const std::optional<double> amount = values.emplace_back(stat.value(car, units)).amount;
        // An empty optional compares as less than any number, so this one test skips both missing
        // and zero amounts.
        if (stat.better == Neither || !(amount > 0.0)) continue;
        if (!best || (stat.better == Higher ? *amount > *best : *amount < *best)) best = amount;
    }
    // One missing amount is enough to make this false: of 1000 kg, 1000 kg and "-", the first two
    // are both marked best. A single car equals itself and is never marked.
    const bool allEqual = std::ranges::all_of(values, [&](const StatValue& value) { return value.amount == best; });

    std::vector<ComparedValue> compared;
    for (const auto& [text, amount] : values) {
        ComparedValue& value = compared.emplace_back(ComparedValue{text, std::nullopt});
        if (!best || !(amount > 0.0)) continue;
        // The division is turned round for Lower so that the best is always 1. With weights of
        // 1000 and 1250 kg the shares are 1 and 0.8; with powers of 250 and 200 they are 1 and 0.8
        // too.
        value.share = stat.better == Higher ? *amount / *best : *best / *amount;
        value.best = amount == best && !allEqual;
    }
    return compared;
}

// Walks the table rather than the stored keys, so the result is in table order, repeated keys
// count once and unknown ones drop out. Stored keys are lowered before the match, so the keys in
// kStats must be lower case.
std::vector<const CarStat*> chosenStats(std::string_view stored) {
    std::vector<std::string> keys = split(stored, ',');
    for (std::string& key : keys) key = toLower(trim(key));
    std::vector<const CarStat*> all;
    std::vector<const CarStat*> named;
    for (const CarStat& stat : kStats) {
        all.push_back(&stat);
        if (std::ranges::count(keys, stat.key) > 0) named.push_back(&stat);
    }
    return named.empty() ? all : named;
}

std::string withStatChosen(std::string_view stored, const CarStat& stat, bool chosen) {
    const std::vector<const CarStat*> before = chosenStats(stored);
    std::vector<std::string> keys;
    for (const CarStat& other : kStats) {
        // Stats are told apart by address, so stat must be an element of the table, as carStat and
        // carStats give it. A copy would match nothing and the choice would not change.
        if (&other == &stat ? chosen : std::ranges::count(before, &other) > 0) keys.emplace_back(other.key);
    }
    // The full set is stored as the empty list, which chosenStats reads as all, so a stat added to
    // the table later is included too.
    return keys.size() == std::size(kStats) ? "" : join(keys, ",");
}

}  // namespace zrvstock
