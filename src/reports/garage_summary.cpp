/*
 * Sums up the app's current garage view as text for the reports. One line gives the counts, the
 * player and the state of the car data; a second gives the selected car as shown, with the disc's
 * figures beside it for comparison. It reads what the app already holds and loads nothing, so the
 * caller must have refreshed the save and the disc data before.
 */
#include "reports/garage_summary.h"

#include "app/app.h"
#include "disc/car_facts.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

std::string carDataText(const DiscDataState& disc) {
    if (!disc.catalogue) return "none (" + disc.catalogueStatus + ")";
    return format("%zu cars from the disc in %.0f ms", disc.catalogue->cars.size(), disc.catalogueMilliseconds);
}

// A source that is neither the current car nor a garage record counts as stock.
const char* sourceWord(ConditionSource source) {
    if (source == ConditionSource::CurrentCar) return "riding";
    return source == ConditionSource::GarageRecord ? "stored" : "stock";
}

std::string discFigures(const CatalogueCar* car) {
    if (!car) return "- 0 PS 0.0 kgfm 0 kg - -/-";
    // Torque is stored in hundredths: 2850 prints as 28.5 kgfm.
    return format("%s %d PS %.1f kgfm %d kg %s %s/%s", car->label, car->powerPs, car->torque / 100.0, car->weightKg,
                  drivetrainName(car->drivetrain), tyreSizeText(car->frontTyre), tyreSizeText(car->rearTyre));
}

std::string shownCarLine(const GarageView::Car& car) {
    const PerformanceEstimate& estimate = car.estimate;
    // Dirt is a fraction, so 0.25 prints as 25%.
    return format(
        "  shown: slot %d %s (%s) %.2f PS %d kg, %s; oil age %.1f km%s, dirt %.0f%%, body wear %.1f km, rigidity %s; "
        "disc: %s; estimates 0-100 %.1f s, 0-200 %.1f s, 100-0 %.0f m, top %.0f km/h",
        car.slot, car.name, sourceWord(car.conditionSource), car.powerHp, car.weightKg, car.tyres, car.oilKm,
        car.oilChangeDue ? " (due)" : "", car.dirt * 100, car.bodyWearKm, car.increaseRigidity ? "fitted" : "no",
        discFigures(car.catalogueCar.get()), estimate.zeroTo100, estimate.zeroTo200, estimate.braking100,
        estimate.topSpeed);
}

}  // namespace

void garageSummaryLine(App& app, const std::string& label) {
    const GarageView& garage = app.garageView;
    app.addReportLine(
        format("%s: garage %s: %zu cars (%d full records), oil due %d, need a wash %d, Body Rigidity %d; player '%s', "
               "Day %lld, %s Cr.; car data %s",
               label, app.shownSave.text, garage.cars.size(), garage.conditionKnownCount, garage.oilDueCount,
               garage.dirtyCount, garage.rigidityCount, garage.playerName, garage.day, formatThousands(garage.credits),
               carDataText(app.discData)));
    // A selected slot that holds no car leaves out the second line.
    if (const GarageView::Car* car = garage.findCar(app.selectedGarageSlot)) app.addReportLine(shownCarLine(*car));
}

}  // namespace zrvstock
