/*
 * Checks the figures and lists around a garage: sort order, the set of cars being compared, stats
 * in their units, dealer offers and payment notes. Cars and catalogues are built by hand, so no
 * save or disc is read. carSheet turns a car into the sheet that the stats read, and compareStat
 * sets several sheets side by side.
 */
#include <gmock/gmock.h>

#include "disc/car_catalogue.h"
#include "save/garage/car_stats.h"
#include "save/garage/dealer_offers.h"
#include "save/garage/garage_list.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace zrvstock;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// The estimate is made from the same power and weight as the fields, so the two agree. powerHp
// takes the PS figure unconverted.
GarageView::Car carOf(std::string name, double powerPs, int weightKg = 1000) {
    GarageView::Car car;
    car.name = std::move(name);
    car.powerHp = powerPs;
    car.weightKg = weightKg;
    car.estimate = estimatePerformance({powerPs, static_cast<double>(weightKg)});
    return car;
}

std::string keysOf(const std::vector<const CarStat*>& stats) {
    std::vector<std::string> keys;
    for (const CarStat* stat : stats) keys.emplace_back(stat->key);
    return join(keys, ",");
}

TEST(GarageList, SortsWithoutRegardToCaseAndKeepsEqualCarsInOrder) {
    GarageView garage;
    garage.cars = {carOf("Mesa", 200), carOf("brezza", 350), carOf("Adler", 200), carOf("mesa", 90)};
    EXPECT_THAT(garageOrder(garage, GarageSort::GameOrder), ElementsAre(0, 1, 2, 3));
    // Ignoring case puts brezza between Adler and Mesa. Mesa and mesa are then equal, as are the
    // two cars of 200 by power, and each pair keeps its game order.
    EXPECT_THAT(garageOrder(garage, GarageSort::Name), ElementsAre(2, 1, 0, 3));
    EXPECT_THAT(garageOrder(garage, GarageSort::Power), ElementsAre(1, 0, 2, 3));
}

TEST(GarageList, NoCarIsComparedTwice) {
    const std::vector<int> slots{5, 9, 12};
    EXPECT_THAT(withComparedCar(slots, 1, 40), ElementsAre(5, 40, 12));
    // Car 12 is already in place 2, so the two places swap instead of listing it twice. A place
    // past the end appends, unless the car is already in the set.
    EXPECT_THAT(withComparedCar(slots, 0, 12), ElementsAre(12, 9, 5));
    EXPECT_THAT(withComparedCar(slots, 3, 40), ElementsAre(5, 9, 12, 40));
    EXPECT_EQ(withComparedCar(slots, 3, 9), slots);
    EXPECT_THAT(withComparedCar(slots, 0, std::nullopt), ElementsAre(9, 12));
    EXPECT_EQ(withComparedCar(slots, 3, std::nullopt), slots);
}

TEST(CarStats, AreShownInTheChosenUnits) {
    CatalogueCar car;
    car.powerPs = 500;
    // Torque is held in hundredths of a kgfm: 6000 is 60.0. The ratio follows the power unit, so
    // 1500 kg over 500 PS is 3.00, and over about 493 hp it is 3.04.
    car.torque = 6000;
    car.weightKg = 1500;
    const auto shown = [sheet = carSheet(car)](CarUnits units) {
        return format("%s | %s | %s", carStat("power").value(sheet, units).text,
                      carStat("torque").value(sheet, units).text, carStat("ratio").value(sheet, units).text);
    };
    EXPECT_EQ(shown({PowerUnit::Ps, TorqueUnit::Kgfm}), "500 PS | 60.0 kgfm | 3.00 kg/PS");
    EXPECT_EQ(shown({PowerUnit::Hp, TorqueUnit::Nm}), "493 hp | 588 Nm | 3.04 kg/hp");
    EXPECT_EQ(shown({PowerUnit::Kw, TorqueUnit::Lbft}), "368 kW | 434 lb-ft | 4.08 kg/kW");
}

TEST(CarStats, AreDashesForACarOfWhichNothingIsKnown) {
    const CatalogueCar unknown;
    for (const CarStat& stat : carStats()) EXPECT_EQ(stat.value(carSheet(unknown), {}).text, "-") << stat.key;
}

TEST(CarStats, TheBestIsTheHighestOrTheLowestAndNeverASpeedNotReached) {
    const GarageView::Car slow = carOf("", 50), fast = carOf("", 400), alike = carOf("", 400.2, 1250);
    const CarSheet cars[]{carSheet(slow), carSheet(fast), carSheet(alike)};
    const auto compared = [&](std::string_view key) { return compareStat(carStat(key), cars, {PowerUnit::Ps}); };

    // Cars are compared by the figure as displayed: 400.2 shows as 400 PS, so both are best with a
    // share of 1, and 50 / 400 gives 0.125. For weight the lowest leads, 1000 / 1250 = 0.8. When
    // the cars all tie, as in 100-0, none is marked best.
    EXPECT_THAT(compared("power"),
                ElementsAre(FieldsAre("50 PS", Optional(0.125), false), FieldsAre("400 PS", Optional(1.0), true),
                            FieldsAre("400 PS", Optional(1.0), true)));
    EXPECT_THAT(compared("weight")[2], FieldsAre("1,250 kg", Optional(0.8), false));
    EXPECT_THAT(compared("0-200")[0], FieldsAre("not reached", std::nullopt, false));
    EXPECT_TRUE(compared("0-200")[1].best);
    EXPECT_THAT(compared("100-0"), testing::Each(FieldsAre("about 41 m", Optional(1.0), false)));
}

TEST(CarStats, AStoredListThatNamesNoStatMeansAll) {
    EXPECT_EQ(chosenStats("").size(), carStats().size());
    EXPECT_EQ(chosenStats("grip,,").size(), carStats().size());
    // The result follows the order of the stats, not of the text; case, spaces, repeats and the
    // unknown grip make no difference.
    EXPECT_EQ(keysOf(chosenStats("top, Power,grip,top")), "power,top");
    EXPECT_EQ(
        chosenStats("power,torque,weight,ratio,drive,tyres,tyretype,0-100,0-200,0-300,100-0,200-0,top,oil").size(),
        14u);

    // The empty text stands for all stats, so removing one must write out the rest, and adding it
    // back returns the text to empty.
    const std::string withoutOil = withStatChosen("", carStat("oil"), false);
    EXPECT_EQ(chosenStats(withoutOil).size(), carStats().size() - 1);
    EXPECT_EQ(withStatChosen(withoutOil, carStat("oil"), true), "");
}

TEST(DealerOffers, LeaveOutWhatTheCatalogueLacksAndKeepAHiddenColourThatTheDiscDoesNotList) {
    CarCatalogue catalogue;
    CatalogueCar& car = catalogue.cars[7];
    car.id = 7;
    car.label = "formula_zorvane_04";
    catalogue.carIdsByLabel[car.label] = 7;
    // Car 8 is not in the catalogue's cars, so its prize entry yields no offer.
    catalogue.prizeCars.push_back({8, "gone", {}});
    EXPECT_TRUE(dealerOffers(catalogue, DealerView::Prize).empty());
    EXPECT_TRUE(dealerOffers(catalogue, DealerView::Extra).empty());

    const std::vector<DealerOffer> offers = dealerOffers(catalogue, DealerView::Hidden);
    ASSERT_EQ(offers.size(), 1u);
    const std::vector<OfferedColour> colours = offeredColours(offers[0], nullptr);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].name, "Black");
    EXPECT_EQ(chosenColour(offers[0], colours, {car.label, 2}).index, 10);
}

TEST(DealerOffers, CanBePaidWithTheLastCredit) {
    GarageView garage;
    GarageChange request;
    request.charged = true;
    request.price = 1000;
    // The notes are decided in order: no save, no credits field, too few credits. The price may
    // use up the whole balance, so 1000 against 1000 gives no note.
    EXPECT_EQ(paymentNote(garage, request), "No ZRV save to change.");
    garage.ok = true;
    EXPECT_EQ(paymentNote(garage, request), "This save has no credits to pay with.");
    garage.hasCredits = true;
    garage.credits = 999;
    EXPECT_EQ(paymentNote(garage, request), "Not enough credits: this save has Cr. 999, which is Cr. 1 short.");
    garage.credits = 1000;
    EXPECT_EQ(paymentNote(garage, request), "");
}

}  // namespace
}  // namespace zrvtest
