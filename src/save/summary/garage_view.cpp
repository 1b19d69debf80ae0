/*
 * Builds the garage shown to the user from a save and its summary. Each summary row becomes a car,
 * gets its catalogue entry if there is one, and then has its condition read from the car's record
 * or estimated from the odometer. Performance estimates and the counts are made after that loop
 * because they need the finished cars. The last two functions fit a chosen slot or compare set,
 * perhaps made for another garage, to the cars that are there.
 */
#include "save/summary/garage_view.h"

#include <algorithm>

#include "disc/car_catalogue.h"
#include "save/summary/summary_parts.h"
#include "settings/extended_settings.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Car = GarageView::Car;

// The limits are set in kilometres while records and odometers count metres, so they are converted
// once here.
constexpr std::uint32_t kOilDueMetres = kOilDueKm * 1000;

// The most wear that is put down to a car that has no record yet.
constexpr std::uint64_t kOldestOilMetres = 6'000'000;
constexpr std::uint64_t kMostBodyWearMetres = kMostBodyWearKm * 1000;

// Takes apart the lines that tyreLines in the car rows made, giving back the bare tyre name. A car
// with just a "Rear: " line, or with standard tyres, yields an empty string.
std::string frontTyres(const std::vector<std::string>& parts) {
    for (const std::string& line : parts) {
        if (line.starts_with(kFrontTyresPrefix)) return line.substr(kFrontTyresPrefix.size());
        if (line.ends_with(kBothTyresSuffix)) return line.substr(0, line.size() - kBothTyresSuffix.size());
    }
    return {};
}

Car carOfRow(const SaveCarRow& row) {
    Car car;
    car.slot = row.slot;
    // Keeps the low 32 bits of the code; the catalogue lookup takes the full code from the row
    // instead.
    car.carId = static_cast<std::uint32_t>(row.carCode);
    car.name = row.name;
    car.fullName = row.fullName.empty() ? row.name : row.fullName;
    car.colourName = row.colourName;
    car.hasSwatch = row.hasSwatch;
    car.swatchRed = row.swatchRed;
    car.swatchGreen = row.swatchGreen;
    car.swatchBlue = row.swatchBlue;
    car.colourIndex = row.colourIndex;
    car.odometerMetres = row.odometerMetres;
    car.powerHp = row.powerHp;
    car.weightKg = row.weightKg;
    car.obtainedText = row.obtainedText;
    car.dayAdded = row.dayAdded;
    car.prizeCar = row.prizeCar;
    car.parts = row.parts;
    car.partsNote = row.partsNote;
    car.tyres = frontTyres(row.parts);
    return car;
}

void addCatalogueData(Car& car, std::uint64_t carCode, const std::shared_ptr<const CarCatalogue>& catalogue) {
    const CatalogueCar* listed = catalogue ? catalogue->findById(carCode) : nullptr;
    if (!listed) return;
    // The shared pointer goes along with the entry because `listed` points into the catalogue,
    // which might otherwise be gone while the view is still in use.
    car.catalogueCar = {catalogue, listed};
    car.maker = listed->maker;
    car.label = listed->label;
}

void readCondition(Car& car, const zrvsave::CarRecord& record, ConditionSource source) {
    car.conditionSource = source;
    car.conditionKnown = true;
    car.oilKm = record.oilKm();
    car.oilChangeDue = record.oil >= kOilDueMetres;
    car.dirt = record.dirtShare();
    car.bodyWearKm = record.bodyWearKm();
    car.conditionFixed = record.conditionFixed;
    car.increaseRigidity = record.hasIncreaseRigidity();
}

// Takes the whole distance as driven on the first oil and the first body. The shown figures are
// capped but the oil test is not: 7,500,000 m gives 6000 km of oil. conditionKnown and dirt are
// not touched, so the car stays out of conditionKnownCount unless those defaults change.
void estimateCondition(Car& car) {
    const auto metres = static_cast<std::uint64_t>(car.odometerMetres);
    car.oilKm = static_cast<double>(std::min(metres, kOldestOilMetres)) / 1000;
    car.oilChangeDue = metres >= kOilDueMetres;
    car.bodyWearKm = static_cast<double>(std::min(metres, kMostBodyWearMetres)) / 1000;
}

// The save knows the car as it is tuned; the catalogue fills in what the save lacks.
CarFigures figuresOf(const Car& car) {
    CarFigures figures{.powerPs = car.powerHp,
                       .weightKg = static_cast<double>(car.weightKg),
                       .race = toLower(car.tyres).starts_with("racing")};
    // Power and weight from the save win when they are above zero; a car without a catalogue entry
    // keeps the default drivetrain. For `race`, either racing tyres or the catalogue's flag is
    // enough.
    if (const auto& listed = car.catalogueCar) {
        if (car.powerHp <= 0) figures.powerPs = listed->powerPs;
        if (car.weightKg < 1) figures.weightKg = listed->weightKg;
        figures.drivetrain = listed->drivetrain;
        figures.race |= listed->rowFlag;
    }
    return figures;
}

void addEstimates(std::vector<Car>& cars) {
    std::vector<CarFigures> figures(cars.size());
    std::ranges::transform(cars, figures.begin(), figuresOf);
    const std::vector<PerformanceEstimate> estimates = estimatePerformances(figures);
    // Estimates are matched to cars by position, so `cars` must keep its order between the
    // transform and this loop.
    for (std::size_t i = 0; i < cars.size(); ++i) cars[i].estimate = estimates[i];
}

// Adds the flags as 0 or 1, so it has to run once, on counts that are still zero.
void countConditions(GarageView& garage) {
    for (const Car& car : garage.cars) {
        garage.oilDueCount += car.oilChangeDue;
        garage.dirtyCount += car.dirt >= kDirtyFrom;
        garage.rigidityCount += car.increaseRigidity;
        garage.conditionKnownCount += car.conditionKnown;
    }
}

}  // namespace

// The result points into `cars` and is good until that vector changes; null means that no car has
// the slot.
const Car* GarageView::findCar(int slot) const {
    const auto car = std::ranges::find(cars, slot, &Car::slot);
    return car == cars.end() ? nullptr : &*car;
}

GarageView buildGarageView(const zrvsave::SaveData& save, const GameNames* names,
                           const std::shared_ptr<const CarCatalogue>& catalogue) {
    return buildGarageView(save, buildSaveView(save, names), catalogue);
}

// `summary` must come from the same `save`, since records are looked up in the save by the
// summary's slots.
GarageView buildGarageView(const zrvsave::SaveData& save, const SaveView& summary,
                           const std::shared_ptr<const CarCatalogue>& catalogue) {
    GarageView garage;
    if (!summary.ok) {
        garage.message = summary.issues.empty() ? "This save cannot be read." : summary.issues.front().title;
        return garage;
    }
    garage.ok = true;
    garage.playerName = summary.saveName;
    garage.credits = summary.credits;
    garage.hasCredits = summary.hasCredits;
    garage.day = summary.day;
    for (const SaveCarRow& row : summary.cars) {
        Car& car = garage.cars.emplace_back(carOfRow(row));
        addCatalogueData(car, row.carCode, catalogue);
        if (const zrvsave::CarRecord* record = save.carRecord(row.slot)) {
            readCondition(car, *record, row.driving ? ConditionSource::CurrentCar : ConditionSource::GarageRecord);
        } else {
            estimateCondition(car);
        }
    }
    addEstimates(garage.cars);
    countConditions(garage);
    return garage;
}

// Keeps a slot that still has a car, otherwise picks the first car; -1 means an empty garage.
int correctedSelection(const GarageView& garage, int slot) {
    if (garage.findCar(slot)) return slot;
    return garage.cars.empty() ? -1 : garage.cars.front().slot;
}

std::vector<int> correctedCompareSet(const GarageView& garage, std::span<const int> slots) {
    // With no cars to check against, the set is returned as it is, not even cut to the limit, so
    // an unreadable save does not lose the choice.
    if (garage.cars.empty()) return {slots.begin(), slots.end()};
    std::vector<int> kept;
    for (const int slot : slots) {
        if (garage.findCar(slot)) kept.push_back(slot);
    }
    // When none of the slots has a car, the comparison starts over with the garage's first cars:
    // {5, 9} in a garage of slots 1, 2, 3 becomes {1, 2, 3}, before the cut below.
    if (kept.empty()) {
        for (const Car& car : garage.cars) kept.push_back(car.slot);
    }
    // The minimum makes sure that resize can shorten the list but not lengthen it, which would add
    // entries for slot 0.
    kept.resize(std::min(kept.size(), kMaxCompareCars));
    return kept;
}

}  // namespace zrvstock
