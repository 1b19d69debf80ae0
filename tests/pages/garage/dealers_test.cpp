/*
 * Works the Car Dealers tab and, towards the end, the prizes tab and the car pictures, on the
 * sample install. Most tests click through the launcher and check its drawn text, or the change
 * request that a press on the buy button prepares. Some write straight into the page's state to
 * bring about selections that clicks cannot make, and expect the next frame to put them right.
 */
#include "garage_fixture.h"
#include "pages/garage/car_pictures.h"
#include "platform/file_changes.h"
#include "support/file_faults.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The base class has opened the Garage page by the time this constructor runs, so the tab is there
// to be chosen.
class CarDealers : public GaragePage {
protected:
    CarDealers() { openTab("Car Dealers"); }

    const GarageChange& request() const { return launcher->garageChange.request; }
};

TEST_F(CarDealers, ABoughtCarIsInTheGarageUntilTheBackupIsRestored) {
    const FolderSnapshot before = snapshotOf(card);
    // This backup holds the card as it was before the purchase, and it is the one restored at the
    // end.
    launcher.open(Page::Saves).click("backup-1").settle().wait(2);

    launcher.open(Page::Garage).choose("dealer-view", "Prize Cars").click("dealer-car-mazdaspeed_6_05");
    launcher.click("dealer-colour-2").click("dealer-buy").click("change-go").click("change-ok");
    // The twelve cars of the sample fill slots 0 to 11, so the bought one lands in slot 12. It
    // costs 32,600: 186,450 credits become 153,850.
    openTab("My garage").choose("garage-sort", "Power").click("garage-slot-12");
    EXPECT_THAT(shown(), AllOf(HasSubstr("13 cars"), HasSubstr("Meridian Turbo '05 Slate Grey"),
                               HasSubstr("Cr. 153,850"), HasSubstr("Day 85")));

    // The purchase made a backup of its own.
    const std::vector<BackupEntry>& backups = launcher.open(Page::Saves)->cardScan.backups;
    ASSERT_EQ(backups.size(), 2u);
    // The list's order is not relied on: the purchase's own backup is told apart by the suffix in
    // its name.
    const bool firstIsOurs = !contains(pathToUtf8(backups[0].path), kBeforeEditSuffix);
    launcher.click(firstIsOurs ? "restore-0" : "restore-1").click("restore-go").settle().open(Page::Garage);
    EXPECT_THAT(shown(), AllOf(HasSubstr("12 cars"), Not(HasSubstr("Meridian")), HasSubstr("Cr. 186,450")));
    EXPECT_EQ(snapshotOf(card), before);
}

TEST_F(CarDealers, TheListAndTheColoursOutliveAWindowWithNoRoomForThem) {
    launcher.choose("dealer-view", "Prize Cars").click("dealer-car-mazdaspeed_6_05");
    // The first two sizes leave no room for the list; the selected car has to survive them for its
    // colours to be drawn again.
    launcher.resize(200, 90).resize(1, 1).resize(1280, 800);
    EXPECT_TRUE(launcher.has("dealer-colour-2"));
}

TEST_F(CarDealers, AHiddenCarThatCostsTooMuchCanBeAddedFreeInBlack) {
    EXPECT_FALSE(enabled("dealer-buy"));
    EXPECT_THAT(shown(), AllOf(HasSubstr("Not enough credits"), HasSubstr("used, 30,000 km"), HasSubstr("week 99")));

    // This switches payment off, which makes the car free and the button usable. The choice is
    // written to the settings as 0 a moment later.
    launcher.click("dealer-pay").click("dealer-buy");
    EXPECT_THAT(shown(), AllOf(HasSubstr("to your garage, free?"), HasSubstr("TX-9 Prototype '98 in black")));
    EXPECT_THAT(launcher.wait(0.5).settingsFile(), HasSubstr("ZRVL_DEALER_PAY=0"));

    launcher.click("change-cancel").click("dealer-colour-0").click("dealer-buy");
    EXPECT_THAT(shown(), HasSubstr("TX-9 Prototype '98 in Ember Red"));
    launcher.click("change-cancel").click("dealer-car-r92cp_92").click("dealer-buy");
    EXPECT_EQ(request().label, "r92cp_92");
    // The first car was left on colour 0, so a choice carried over would show as 0; 1 is what this
    // car gets without a choice.
    EXPECT_EQ(request().colourIndex, 1) << "the other car's colour does not carry over";
}

TEST_F(CarDealers, OnlyAListedCarIsEverOffered) {
    // A maker out of range, a car that is not listed and a colour number too high for its car: the
    // offer falls back to a listed car in colour 0.
    state().dealers = {DealerView::Prize, 99, "no_such_car", {"pipit_rs_03", 7}};
    launcher.click("dealer-buy");
    EXPECT_EQ(request().label, "pipit_rs_03");
    EXPECT_EQ(request().colourIndex, 0);

    // The maker filter takes the selected Kaze off the list, so the offer moves to the first car
    // that is left.
    launcher.click("change-cancel").click("dealer-car-kaze_roadster_97").choose("dealer-maker", "Corvane");
    EXPECT_THAT(drawn("dealer-car-"), ElementsAre("brezza_spider_02", "strada_v10_04"));
    launcher.click("dealer-buy");
    EXPECT_EQ(request().label, "brezza_spider_02");

    launcher.click("change-cancel").choose("dealer-view", "Hidden Cars");
    // The maker chosen among the prize cars does not thin out the hidden ones.
    EXPECT_EQ(drawn("dealer-car-").size(), 6u);
}

TEST_F(CarDealers, TheExtraCarsGoWithTheirPack) {
    launcher.choose("dealer-view", "Extra Cars");
    EXPECT_THAT(drawn("dealer-car-"), ElementsAre("reza_supra_01"));

    // Selects the pack's car, so that losing the pack has to clear the selection and move the view
    // as well.
    state().dealers.car = "reza_supra_01";
    putFile(launcher->extraCarsPackPath(), "not a pack");
    // A key that no longer matches makes the poll read the pack again.
    launcher->discData.extraCarsKey = "?";
    launcher->pollCatalogue(true);
    EXPECT_THAT(shown(), AllOf(Not(HasSubstr("Extra Cars")), HasSubstr("The extra-cars pack is not used: ")));
    EXPECT_EQ(state().dealers.view, DealerView::Hidden);
    EXPECT_EQ(state().dealers.car, "");
}

// A pack that is there but cannot be read is no pack to the launcher, but the dealer says why rather than nothing.
TEST_F(CarDealers, APackThatCannotBeReadIsNotTakenForNone) {
    const Path pack = launcher->extraCarsPackPath();
    const auto noticeWith = [&](std::string_view reason) {
        launcher->discData.extraCarsKey = "?";
        launcher->pollCatalogue(true);
        const std::string notice = "The extra-cars pack is not used: " + pathToUtf8(pack) + " cannot be read (";
        EXPECT_THAT(shown(), AllOf(HasSubstr(notice + std::string(reason) + ")"), Not(HasSubstr("Extra Cars"))));
    };
    {
        setWriteTime(pack, timeToFileTime(1'700'000'000));  // a pack that changed is read again
        const auto locked = failSteps({FileStep::Read}, "reza.zrvx");
        noticeWith(kInjectedError.message());
    }
    std::filesystem::remove(pack);
    std::filesystem::create_directory(pack);
    noticeWith("it is a folder");
    // Making a symbolic link on Windows usually needs a special right, so the last case is left to
    // the other systems.
    if (kOnWindows) return;

    std::filesystem::remove(pack);
    // The link points at its own name, so following it goes round until the system gives up.
    std::filesystem::create_symlink(pack.filename(), pack);
    noticeWith(std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

TEST_F(CarDealers, TheCarDataDialogShowsTheSelectedCar) {
    launcher.click("dealer-car-_787b_91").click("dealer-data");
    EXPECT_THAT(shown(), AllOf(HasSubstr("Hoshimi HP-7 Prototype '91"), HasSubstr("Torque (standard) 608 Nm"),
                               HasSubstr("Price new Cr. 3,500,000")));
    EXPECT_EQ(launcher.key(KEY_ESCAPE)->modal, Modal::None);

    launcher.click("dealer-data");
    // With the dialog open, a car that the catalogue lacks closes it at the next frame instead of
    // leaving it empty.
    state().catalogueCar = "no_such_car";
    EXPECT_EQ(launcher.frame()->modal, Modal::None);
}

TEST_F(CarDealers, APrizeConditionLeadsToItsRowOfThePrizes) {
    state().dealers = {DealerView::Prize, 0, "promenade_24", {}};
    EXPECT_THAT(shown(), HasSubstr("Coupe Cigale: win it"));
    launcher.click("dealer-prize-link-0").frame();
    EXPECT_TRUE(launcher.widget("prize-group-maker").selected);
    // The jump is used up once it has been followed; a key that stayed would pull the list back to
    // this row at later frames.
    EXPECT_EQ(state().prizes.jumpKey, "");
    const ui::DrawnWidget row = launcher.widget("prize-row-win:fr_vaudrey");
    EXPECT_TRUE(row.selected);
    EXPECT_TRUE(ui::contains(launcher.widget("prize-list").rect, ui::centreOf(row.rect)));

    // A key without a row is dropped too, and the grouping stays as it was.
    state().prizes.jumpKey = "win:no_such_event";
    EXPECT_TRUE(launcher.frame().widget("prize-group-maker").selected);
    EXPECT_EQ(state().prizes.jumpKey, "");
}

TEST_F(GaragePage, ThePrizesAreMarkedFromTheSaveOnView) {
    openTab("ZR Mode prizes");
    EXPECT_THAT(shown(), AllOf(HasSubstr("2 / 3 Beginner Events"), HasSubstr("All 3 races won"),
                               HasSubstr("1 of 2 races won"), HasSubstr("Colour: Ember Red")));
    launcher.choose("garage-card", "Slot 2").settle();  // the look at the other save, beside the frames
    // The events stay listed without a save; what goes is the marks of races won.
    EXPECT_THAT(shown(), AllOf(HasSubstr("Weekend Trophy"), Not(HasSubstr("races won")), HasSubstr("No save read")));
}

TEST_F(GaragePage, OnlyABlackPrizeVersionGetsADarkenedPicture) {
    const auto middle = [&](CarLook car) {
        const ui::OwnedImage image = loadCarImage(*launcher->discData.catalogue, car);
        // A point in the lower left part of the picture, where the sample cars show their paint.
        return image.pixel(image.width() * 2 / 5, image.height() * 3 / 5);
    };
    const Color red = middle({"r390_race_98", 0});
    const Color black = middle({"r390_race_98", 1});
    EXPECT_GT(red.r, 2 * red.g);
    // The darkened picture has lost its hue, is darker than the red one and is still opaque.
    EXPECT_TRUE(black.r == black.g && black.g == black.b && black.r < red.r && black.a == 255);
    // This car's second colour is not black, so it keeps the ordinary picture.
    EXPECT_TRUE(ui::sameColour(middle({"raiden_gt_99", 1}), middle({"raiden_gt_99", 0})));
    EXPECT_FALSE(loadCarImage(*launcher->discData.catalogue, {"model_t_tourer_15"})) << "the disc has a placeholder";
}

}  // namespace
}  // namespace zrvtest
