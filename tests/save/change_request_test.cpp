/*
 * Checks how a request for a garage change is put together and worded, without a save on disk. The
 * first test builds requests from a small catalogue and the hidden car offers, then changes their
 * colour. The others call the text functions directly: the rules for a player's name, the note
 * that explains why a service is not offered, and the colour and distance texts. Catalogues, views
 * and names are all built in memory, so each case can sit exactly on a limit.
 */
#include <limits>

#include "disc/car_facts.h"
#include "save/change/change_texts.h"
#include "save/change_fixture.h"
#include "support/memory_names.h"

namespace zrvtest {
namespace {

using enum GarageChangeKind;
using testing::StartsWith;
using zrvsave::AcquiredKind;

TEST(GarageChange, HiddenOffersComeUsedOrNew) {
    CarCatalogue catalogue;
    for (const char* label : {"r390_race_98", "formula_zorvane_04", "tt_dtm_02"}) {
        // The id is taken before the entry is added, so the three cars get 0, 1 and 2 and the
        // label map agrees with them.
        const auto id = static_cast<std::uint32_t>(catalogue.cars.size());
        catalogue.cars[id] = {.id = id, .label = label, .fullName = "Long name", .price = 1'000'000, .year = 1998};
        catalogue.carIdsByLabel[label] = id;
    }
    const auto offered = [&](const char* label) {
        return GarageChange::addCar(catalogue, *findHiddenCarOffer(label), true);
    };
    const auto facts = [](const GarageChange& c) {
        return std::tuple{c.acquiredKind, c.colourIndex, c.colourLabel, c.blackPrizeVersion, c.distanceMetres, c.price};
    };
    const std::uint32_t km = typicalDistanceByYear(1998).low;
    // With a distance of 0 the used car could not be told from a new one by its odometer, so the
    // expectations below would prove less.
    ASSERT_GT(km, 0U);
    // The used car starts at the low end of the distances for its year, stored in metres, and its
    // price is reduced to match. The two new cars keep 0 metres and the full price of 1,000,000.
    EXPECT_THAT(facts(offered("r390_race_98")),
                testing::FieldsAre(AcquiredKind::BoughtUsed, 1, "black", true, km * 1000, usedCarPrice(1'000'000, km)));
    EXPECT_THAT(facts(offered("formula_zorvane_04")),
                testing::FieldsAre(AcquiredKind::BoughtNew, 10, "black", true, 0, 1'000'000));
    EXPECT_THAT(facts(offered("tt_dtm_02")), testing::FieldsAre(AcquiredKind::BoughtNew, 0, "", false, 0, 1'000'000));
    // An offer whose label is not in the catalogue gives a request with an empty label instead of
    // failing.
    EXPECT_EQ(offered("_787b_91").label, "");

    const HiddenCarOffer* offer = findHiddenCarOffer("r390_race_98");
    const GarageChange black = offered("r390_race_98");
    // The label "black" belongs to the offer's own colour, index 1 here. Another index clears it,
    // and so does the right index without the offer.
    EXPECT_EQ(GarageChange::withColour(black, 1, offer).colourLabel, "black");
    EXPECT_EQ(GarageChange::withColour(black, 0, offer).colourLabel, "");
    EXPECT_EQ(GarageChange::withColour(black, 1, nullptr).colourLabel, "");
}

TEST(ChangeTexts, PlayerNames) {
    // The order of the checks shows in the messages. Spaces alone count as no name, and length
    // comes before the choice of letters. Length is counted in bytes of UTF-8: six accented
    // letters of two bytes each are reported as 12, while a five-byte name with one such letter
    // gets as far as the letter check.
    const std::pair<const char*, const char*> cases[]{
        {"", "Type a name"},
        {"   ", "Type a name"},
        {"Aaa Racing1", "ZRV's name entry takes at most 10 letters; this name has 11."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "ZRV's name entry takes at most 10 letters; this name has 12."},
        {"J\xC3\xB6rg", "Use letters"},
        {"A-B", "Use letters"},
        {"Kim ", "No space"},
        {" Kim", "No space"},
    };
    for (const auto& [name, reason] : cases) EXPECT_THAT(checkPlayerName(name), StartsWith(reason)) << name;
    EXPECT_EQ(checkPlayerName("Aa Racing1"), "");
}

TEST(ChangeTexts, WhyAServiceIsNotOffered) {
    using Car = GarageView::Car;
    struct Case {
        GarageChangeKind kind;
        const char* note;
        void (*prepare)(GarageView&, Car&);
    };
    // Each case spoils one thing in a view and a car that are otherwise fit for the three paid
    // services. The first case shows the order: the car has no Increase Rigidity either, but the
    // missing save is reported first.
    const Case cases[]{
        {RemoveRigidity, "No ZRV save to change.", [](GarageView& v, Car&) { v.ok = false; }},
        {RemoveRigidity, "This car does not have", [](GarageView&, Car&) {}},
        {RemoveRigidity, "", [](GarageView& v, Car& c) { v.hasCredits = false, c.increaseRigidity = true; }},
        {Wash, "ZRV keeps this car's condition once", [](GarageView&, Car& c) { c = {}; }},
        {Wash, "ZRV keeps this car's condition as", [](GarageView&, Car& c) { c.conditionFixed = true; }},
        {Wash, "The car is clean.", [](GarageView&, Car& c) { c.dirt = 0; }},
        {Wash, "This save has no credits", [](GarageView& v, Car&) { v.hasCredits = false; }},
        {Wash, "ZRV charges Cr. 50; this save has Cr. 49.", [](GarageView& v, Car&) { v.credits = 49; }},
        {Wash, "", [](GarageView& v, Car&) { v.credits = 50; }},
        {OilChange, "The oil is fresh.", [](GarageView&, Car& c) { c.oilKm = 0.04; }},
        {OilChange, "", [](GarageView&, Car& c) { c.dirt = 0; }},
        {RigidityRefresh, "Body wear is 500 km or less", [](GarageView&, Car& c) { c.bodyWearKm = 500; }},
        {RigidityRefresh, "ZRV charges Cr. 50,000", [](GarageView& v, Car&) { --v.credits; }},
        {RigidityRefresh, "ZRV has no tune shop",
         [](GarageView&, Car& c) { c.catalogueCar = std::make_shared<CatalogueCar>(CatalogueCar{.rowCode = 33}); }},
        {RigidityRefresh, "", [](GarageView&, Car&) {}},
    };
    for (const Case& c : cases) {
        GarageView view{.ok = true, .credits = 50'000, .hasCredits = true};
        // The values lie just above the limits: oil of 0.05 km can be changed but 0.04 counts as
        // fresh, and wear of 500.1 km can be refreshed but 500 cannot. The 50,000 credits pay for
        // exactly one refresh.
        Car car{.conditionSource = ConditionSource::GarageRecord, .oilKm = 0.05, .dirt = 0.01, .bodyWearKm = 500.1};
        c.prepare(view, car);
        const std::string note = carConditionNote(view, car, c.kind);
        EXPECT_THAT(note, StartsWith(c.note));
        // Every text starts with an empty string, so the matcher above would accept any note where
        // none is expected. This line closes that gap.
        EXPECT_EQ(note.empty(), *c.note == '\0') << note;
    }
}

TEST(ChangeTexts, ColoursAndDistances) {
    MemoryNames names;
    names.addCar(77, "Wren", "Wren", {{.name = "Moss", .number = 1}, {.name = "", .number = 2}});
    // A name from the disc wins over the black flag. The flag counts only where the name is blank,
    // and without names the text is the index plus one.
    EXPECT_EQ(carColourName(&names, 77, 0, true), "Moss");
    EXPECT_EQ(carColourName(&names, 77, 1, true), "Black");
    EXPECT_EQ(carColourName(nullptr, 77, 0, false), "Colour 1");

    // Below 100 km one decimal is kept, and from 100 km on the figure is rounded to whole
    // kilometres with a comma for thousands. Infinity must come through as text and not be turned
    // into an integer.
    EXPECT_EQ(formatKm(99.94), "99.9 km");
    EXPECT_EQ(formatKm(100), "100 km");
    EXPECT_EQ(formatKm(1234.5), "1,235 km");
    EXPECT_EQ(formatKm(std::numeric_limits<double>::infinity()), "inf km");
}

}  // namespace
}  // namespace zrvtest
