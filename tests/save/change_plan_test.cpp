/*
 * Checks what a garage change tells the player before it is made: the preview of a service or a
 * new car, the refusals, and the fingerprint string of a save folder. The plan tests write a save
 * to a temporary folder card, hand a request to plan() and compare the title, lines or message
 * that come back. plan() loads the save from disk again at each call and a preview leaves the card
 * as it was, so one card can serve many previews. Expected figures follow from the cars and
 * credits of serviceableSave.
 */
#include "save/change_fixture.h"
#include "support/file_faults.h"
#include "support/memory_names.h"

namespace zrvtest {
namespace {

using enum GarageChangeKind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(ChangePlan, PreviewsTheServices) {
    const TestCard card;
    // Puts the title and the button text in front of the lines, so that one matcher covers the
    // whole preview: at(0) is the title, at(1) the button and at(2) the first line about the car.
    const auto shown = [&](GarageChangeKind kind, int slot) {
        GarageChangePreview preview = card.plan(service(kind, slot));
        EXPECT_TRUE(preview.ok) << preview.message;
        preview.lines.insert(preview.lines.begin(), {preview.title, preview.confirmLabel});
        return preview.lines;
    };
    // The price comes off the 60,000 credits of the fixture: 60,000 - 50 = 59,950. The later
    // previews start from 60,000 again, because nothing has been paid.
    EXPECT_THAT(shown(OilChange, kRigidSlot),
                ElementsAre("Change the oil of your Heron GT?", "Change the oil (Cr. 50)",
                            StartsWith("Oil: 300 km on this oil -> fresh oil"),
                            "Credits: Cr. 60,000 -> Cr. 59,950 (ZRV's price for an oil change)"));
    // The percentage is not the stored value times 100: this car's 0.4 shows as 50%, while the 1
    // of the rigid car shows as 100%.
    EXPECT_THAT(shown(Wash, kWornSlot), ElementsAre("Wash your Heron GT?", "Wash it (Cr. 50)",
                                                    StartsWith("Dirt: 50% -> 0%"), EndsWith("for a car wash)")));
    EXPECT_THAT(shown(Wash, kRigidSlot).at(2), StartsWith("Dirt: 100% -> 0%"));
    EXPECT_THAT(shown(RigidityRefresh, kWornSlot),
                ElementsAre("Rigidity Refresh for your Heron GT?", "Rigidity Refresh (Cr. 50,000)",
                            StartsWith("Body wear: 3,000 km (ZRV's maximum) -> 0 km"),
                            StartsWith("This car has no Increase Rigidity"),
                            StartsWith("Credits: Cr. 60,000 -> Cr. 10,000 (")));
    // Increase Rigidity can be removed even from a car whose condition is fixed, though the same
    // car is refused a Rigidity Refresh further down.
    EXPECT_EQ(shown(RemoveRigidity, kFixedSlot).at(0), "Remove Increase Rigidity from your Heron GT?");
}

TEST(ChangePlan, PreviewsANewCar) {
    const TestCard card;
    const GarageChangePreview bought = card.plan(purchase());
    EXPECT_EQ(bought.title + " " + bought.confirmLabel, "Buy the Wren? Buy it (Cr. 12,500)");
    EXPECT_EQ(bought.newSlot, kFirstFreeSlot);
    // The purchase costs 12,500, so 60,000 becomes 47,500. The stored day index of 199 is shown as
    // day 200, one higher, and buying moves the calendar on by a day.
    EXPECT_THAT(bought.lines,
                ElementsAre("Adds the Wren in Colour 1 to your garage (5 cars then)", "Odometer: 0 km (a new car)",
                            "Credits: Cr. 60,000 -> Cr. 47,500",
                            EndsWith("Day 200 -> Day 201; ZRV's diary lists it as bought new"),
                            StartsWith("Arcade mode: "), StartsWith("ZRV does not count a car added this way")));

    // A free car must not touch the credits, and its distance is given in metres: 12,000,000 shows
    // as 12,000 km.
    GarageChange used = purchase(false);
    used.acquiredKind = zrvsave::AcquiredKind::BoughtUsed;
    used.distanceMetres = 12'000'000;
    used.colourLabel = "black";
    used.blackPrizeVersion = true;
    const GarageChangePreview added = card.plan(used);
    EXPECT_EQ(added.title + " " + added.confirmLabel, "Add the Wren to your garage, free? Add it");
    EXPECT_THAT(added.lines, ElementsAre(StartsWith("Adds the Wren in black"), StartsWith("Odometer: 12,000 km (the"),
                                         "Credits: unchanged (added free)", EndsWith("bought used"), testing::_));
    // These are the names of the differences that the change may make to the save. Credits are not
    // among them, since this car is free, and the index entry is that of the first free slot, 4.
    EXPECT_THAT(added.expectedChanges, ElementsAre("calendar count", "calendar entry", "calendar today",
                                                   "garage index 4 ", "Arcade car list"));
}

TEST(ChangePlan, RefusesARequestThatDoesNotSuitTheSave) {
    // The same service on the same car is previewed without trouble above, so the cleared tuneShop
    // flag alone brings the refusal.
    GarageChange withoutTuneShop = service(RigidityRefresh, kWornSlot);
    withoutTuneShop.tuneShop = false;
    const std::pair<GarageChange, const char*> cases[]{
        {GarageChange::rename("Robin"), "That is the name the save has already."},
        {GarageChange::rename("A-B"), "Use letters"},
        {withoutTuneShop, "ZRV has no tune shop"},
        {service(RigidityRefresh, kRigidSlot), "Body wear is 400 km: "},
        {service(RigidityRefresh, kFixedSlot), "ZRV keeps this car's condition as it is."},
        {service(Wash, kUndrivenSlot), "ZRV keeps this car's condition once"},
        {service(OilChange, 999), "ZRV keeps this car's condition once"},
        {service(RemoveRigidity, kUndrivenSlot), "This car has no full record"},
        {service(RemoveRigidity, kWornSlot), "This car does not have Increase Rigidity."},
        {GarageChange::buyCar({}, false), "This car is not in ZRV's car data on this disc."},
        {GarageChange::buyCar({.label = "dear", .price = 60'001}, true),
         "Not enough credits: this costs Cr. 60,001 and the save has Cr. 60,000."},
    };
    const TestCard card;
    for (const auto& [change, message] : cases) {
        const GarageChangePreview preview = card.plan(change);
        EXPECT_THAT(preview.message, StartsWith(message));
        // A refused plan still carries a fingerprint; both halves of the condition have to be
        // false for the check to pass.
        EXPECT_FALSE(preview.ok || preview.fingerprint.empty()) << message;
    }
    // The limit is inclusive: a price equal to the 60,000 credits is accepted, while 60,001 is
    // refused above.
    EXPECT_TRUE(card.plan(GarageChange::buyCar({.label = "exact", .price = 60'000}, true)).ok);
}

TEST(ChangePlan, RefusesASaveThatCannotTakeTheChange) {
    // Slots run from 0 to 999, so 1,000 cars leave none free. The purchase is free of charge so
    // that a lack of credits cannot be the reason for the refusal.
    SaveBuilder full;
    for (int i = 0; i < 1000; ++i) full.car({});
    EXPECT_EQ(TestCard{full.files()}.plan(purchase(false)).message,
              "The garage is full (1,000 cars): ZRV cannot take another one.");

    // Credits are kept in the garage file, so without it a paid service has nothing to pay with.
    // Removing Increase Rigidity costs nothing and still works, because the ridden car has its own
    // copy in the game data file; that is why the rigid car is made the ridden one.
    zrvsave::SaveFiles files = serviceableSave().riding(kRigidSlot).files();
    files.erase("garage");
    const TestCard withoutGarage{files};
    EXPECT_EQ(withoutGarage.plan(service(Wash, kRigidSlot)).message, "This save has no credits to pay with.");
    EXPECT_TRUE(withoutGarage.commit(service(RemoveRigidity, kRigidSlot)).ok);

    // One byte changed without a new checksum makes the save fail its checks. withoutGarage keeps
    // the files it was built from, as they are already on disk.
    ++files[zrvsave::kGameDataFileName][200];
    EXPECT_THAT(TestCard{files}.plan(purchase()).message, StartsWith("ZRV's own checks fail"));
    EXPECT_THAT(TestCard{unsupportedSave()}.plan(GarageChange::repair()).message,
                StartsWith("This save cannot be read: this launcher cannot decode"));

    const TestCard card;
    // The card is written before reads start to fail. Even an icon that cannot be read stops the
    // plan, and the gate is held in a variable so that it is still active during the call.
    const auto gate = failSteps({FileStep::Read}, "icon0.ico");
    EXPECT_EQ(card.plan(purchase()).message, "The save's files cannot be read.");
}

TEST(ChangePlan, TakesOnlyAColourThatTheCarComesIn) {
    MemoryNames names;
    names.addCar(77, "Wren", "Wren", {{.name = "Moss", .number = 1}, {.name = "Sand", .number = 2}});
    const TestCard card;
    // Colours are passed as an index from 0, while the names and the messages count from 1: index
    // 1 is Sand, number 2, and index 2 is refused as colour 3. No offer is passed, and the label
    // is replaced afterwards.
    const auto plan = [&](const char* label, int colour) {
        GarageChange change = GarageChange::withColour(purchase(), colour, nullptr);
        change.label = label;
        return card.plan(change, &names);
    };
    EXPECT_THAT(plan("wren_99", 1).lines.at(0), StartsWith("Adds the Wren in Sand"));
    EXPECT_EQ(plan("wren_99", 2).message, "This car does not come in colour 3.");
    EXPECT_FALSE(plan("wren_99", -1).ok);
    EXPECT_FALSE(plan("wren_99", 10).ok);
    // Index 10 is accepted for this label although only two colours are registered for the car.
    // Index 9 is not, so the exception covers a single colour and not a range.
    EXPECT_TRUE(plan("formula_zorvane_04", 10).ok);
    EXPECT_FALSE(plan("formula_zorvane_04", 9).ok);
}

TEST(SaveFolder, FingerprintsNameEveryFileButTemporaryOnes) {
    const TempFolder root;
    putFile(root / "icon.sys", "123456789");
    putFile(root / "icon", "");
    putFile(root / "GARAGE.TMP", "x");
    putFile(root / "below/garage", "x");
    // Whole entries are sorted, and "." comes before ":".
    EXPECT_EQ(fileFingerprints(root.path()), "icon.sys:9:cbf43926;icon:0:00000000");
    EXPECT_EQ(fileFingerprints(root / "none"), "");
    EXPECT_EQ(findCardSave(root.path(), 2, {}).message, "No ZRV save on memory card slot 2.");
}

}  // namespace
}  // namespace zrvtest
