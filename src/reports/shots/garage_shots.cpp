// The shots of the Garage page. They name cars and makers of the game's disc, and show another where one is missing.
#include "disc/prize_conditions.h"
#include "reports/shots/garage_steps.h"
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"
#include "save/garage/dealer_offers.h"
#include "util/unicode.h"

namespace zrvstock::shots {
namespace {

constexpr Page Garage = Page::Garage;

constexpr const char* kHiddenRaceCar = "r390_race_98";
constexpr const char* kLinkedPrizeCar = "ford_gt_lm_sp2_04";
// Serves both as the backup shown in a finished change and as the one the interrupted change
// refers to.
constexpr const char* kEarlierBackup = "ZRV-mc0-2026-10-08_0315-07-before-edit.zip";

// These tests choose a car by its state instead of its name, since the lists cannot know which
// cars the save holds. The garage shots pass them to showGarageCar and requestCarService.
bool driven(const GarageView::Car& car) { return car.conditionSource == ConditionSource::CurrentCar; }
bool stock(const GarageView::Car& car) { return car.conditionSource == ConditionSource::Odometer; }
bool withRigidity(const GarageView::Car& car) { return car.increaseRigidity; }
bool inSlotZero(const GarageView::Car& car) { return car.slot == 0; }
bool extraCar(const GarageView::Car& car) { return car.label == kExtraCarLabel; }

StageStep tab(GarageTab which) { return set(&GarageState::tab, which); }
StageStep stockCarByPower() { return inTurn(set(&GarageState::sort, GarageSort::Power), showGarageCar(stock)); }
// Groups count from 0 in the order of the shots P01 to P13, so P01 shows group 0 and P13 group 12.
StageStep prizeGroup(int group) { return inTurn(tab(GarageTab::Prizes), set(&PrizesState::group, group)); }

// Chooses the car first and narrows the list to its maker afterwards. Passing "All" as the maker
// is how the last two prize car shots ask for the unfiltered list.
StageStep showDealerPrizeCar(std::string_view maker, std::string label) {
    return inTurn(chooseAtDealer({DealerView::Prize, std::move(label)}), filterByMaker(maker));
}

// Stores the key of the linked car's first condition, as a jump target for the Prizes tab. Without
// a catalogue, or if the car is absent or has no conditions, the key stays as the reset left it
// and the tab opens without a jump. The loop does not stop at a match, so the last entry with that
// label would win.
void followLinkToPrize(App& app) {
    if (!app.discData.catalogue) return;
    for (const CataloguePrizeCar& car : app.discData.catalogue->prizeCars) {
        if (car.label != kLinkedPrizeCar || car.conditions.empty()) continue;
        app.garagePage.prizes.jumpKey = prizeConditionKey(car.conditions.front());
    }
}

// Opens the popup by its id, as if it had been clicked in this very frame. The id must match the
// one that the dealers' page gives its maker list. The reset before the next shot closes it.
void openMakerList(App& app) {
    app.ui.openPopupId = "dealer-maker";
    app.ui.popupJustOpened = true;
    app.ui.popupFirstRow = 0;
}

void saveCopyAsCardFile(App& app) {
    // Replaces the whole card entry, so any member not named here falls back to its default
    // instead of keeping the starting settings' value. The next reset restores the entry.
    app.settings.card1 = {.usesFile = true, .path = pathToUtf8(saveCopyPath(app.options, 0))};
}

void changeCutOff(App& app) {
    // Clears the App's pending change and binds the note to it, so the lines below write straight
    // into the App.
    PendingGarageChange& note = app.pendingChange = {};
    note.present = true;
    note.state = PendingState::Half;
    note.slot = 1;
    note.title = "Buy the Nissan R390 GT1 Race Car '98?";
    note.backup = kEarlierBackup;
    // The backup that the note names is there to restore.
    if (!namesABackupThere(note, app.cardScan.backups)) {
        // Adds an entry to the scanned list only; no file is written. The check before it matters
        // because show() stages a shot twice, and the entry must not be added again. The
        // catalogue's reset puts the scanned list back.
        app.cardScan.backups.insert(app.cardScan.backups.begin(),
                                    {.path = app.backupsFolder() / kEarlierBackup, .slot = 1, .size = 1'572'864});
    }
    app.modal = Modal::GarageCutOff;
}

}  // namespace

TestShots myGarageShots() {
    // Shared by the four comparison shots, which otherwise differ in units, the chosen statistics
    // and the open chooser.
    const StageStep compare = tab(GarageTab::Compare);
    return {
        {"F11-garage-my-garage", Garage, {showGarageCar(driven)}},
        {"F11b-garage-rigidity", Garage, {showGarageCar(withRigidity), scrollToEnd("garage-car")}},
        {"F11c-garage-stock-car", Garage, {stockCarByPower()}},
        {"F11d-garage-compare", Garage, {compare}},
        {"F11e-garage-compare-kw-lbft",
         Garage,
         {compare, set(&Settings::powerUnit, PowerUnit::Kw), set(&Settings::torqueUnit, TorqueUnit::Lbft),
          scrollToEnd("compare-table")}},
        {"F11h-garage-compare-stats-chosen",
         Garage,
         {compare,
          set(&Settings::compareStats, "power,torque,weight,ratio,tyretype,0-100,0-200,0-300,100-0,200-0,top,oil")}},
        {"F11k-garage-compare-stats-dropdown",
         Garage,
         {compare, set(&Settings::compareStats, "power,torque,weight,ratio,drive,tyres,0-100,0-200,top,oil"),
          on(&GarageState::statsChooserOpen)}},
    };
}

TestShots dealerShots() {
    // The same constant is what extraCar compares with, so the two dealer shots and the garage
    // shot all look for one and the same car.
    const std::string extra{kExtraCarLabel};
    return {
        {"F11f-car-dealers-hidden", Garage, {showDealerCar(DealerView::Hidden, kHiddenRaceCar)}},
        {"F11g-car-dealers-prize", Garage, {showDealerCar(DealerView::Prize, "")}},
        {"F11x-car-dealers-extra-reza", Garage, {chooseAtDealer({DealerView::Extra, extra})}},
        {"F11x2-car-dealers-extra-reza-review",
         Garage,
         {requestDealerChange({.view = DealerView::Extra, .label = extra, .pay = true})}},
        {"F11x3-garage-reza", Garage, {showGarageCar(extraCar)}},
        {"F11p-car-dealers-hidden-tt-r", Garage, {showDealerCar(DealerView::Hidden, "tt_dtm_02")}},
        {"F11s-car-dealers-prize-calsonic",
         Garage,
         {showDealerCar(DealerView::Prize, "calsonic_skyline_gtr_gpa_93"), filterByMaker("Nissan")}},
        {"F11s2-car-dealers-prize-mclaren",
         Garage,
         {showDealerCar(DealerView::Prize, "mclaren_f1_gtr_long_97"), filterByMaker("BMW")}},
    };
}

// P14 and P15 show two ends of one link: the dealer's page for the linked car, then the prize list
// at that car's condition. P16 repeats the group of P02, scrolled to its end.
TestShots prizeShots() {
    return {
        {"P01-zrmode-prizes-beginner", Garage, {prizeGroup(0)}},
        {"P02-zrmode-prizes-professional", Garage, {prizeGroup(1)}},
        {"P03-zrmode-prizes-extreme", Garage, {prizeGroup(2)}},
        {"P04-zrmode-prizes-american", Garage, {prizeGroup(3)}},
        {"P05-zrmode-prizes-european", Garage, {prizeGroup(4)}},
        {"P06-zrmode-prizes-japanese", Garage, {prizeGroup(5)}},
        {"P07-zrmode-prizes-special-condition", Garage, {prizeGroup(6)}},
        {"P08-zrmode-prizes-endurance", Garage, {prizeGroup(7)}},
        {"P09-zrmode-prizes-car-makers", Garage, {prizeGroup(8)}},
        {"P10-zrmode-prizes-licences", Garage, {prizeGroup(9)}},
        {"P11-zrmode-prizes-missions", Garage, {prizeGroup(10)}},
        {"P12-zrmode-prizes-completion", Garage, {prizeGroup(11)}},
        {"P13-zrmode-prizes-new-courses", Garage, {prizeGroup(12)}},
        {"P14-car-dealers-prize-link-to-zrmode", Garage, {showDealerCar(DealerView::Prize, kLinkedPrizeCar)}},
        {"P15-zrmode-prizes-from-prize-cars", Garage, {tab(GarageTab::Prizes), followLinkToPrize}},
        {"P16-zrmode-prizes-professional-end", Garage, {prizeGroup(1), scrollToEnd("prize-list")}},
    };
}

// Labels are the disc's own names for the cars and must be spelt as they are there. The maker has
// to fit the car, or the filtered list would not contain the car chosen.
TestShots prizeCarShots() {
    return {
        {"F11q-car-dealers-hidden-black-gt-one", Garage, {showDealerCar(DealerView::Hidden, "gt_one_race_exxon_99")}},
        {"F11r-car-dealers-prize-viper",
         Garage,
         {showDealerCar(DealerView::Prize, "viper_gtsr_00"), filterByMaker("Dodge")}},
        {"P17-car-dealers-prize-mazda-pictures", Garage, {showDealerPrizeCar("Mazda", "mazdaspeed_6_05")}},
        {"P18-car-dealers-prize-mercedes-pictures",
         Garage,
         {showDealerPrizeCar("Mercedes-Benz", "motor_carriage_886")}},
        {"P19-car-dealers-prize-audi-pictures", Garage, {showDealerPrizeCar("Audi", "nuvolari_quattro_03")}},
        {"P20-car-dealers-prize-acura-dn-x", Garage, {showDealerPrizeCar("Acura", "acura_dnx_02")}},
        {"P21-car-dealers-prize-all-end",
         Garage,
         {showDealerPrizeCar("All", "xjr9_race_88"), scrollToEnd("dealer-list")}},
        {"P22-car-dealers-prize-formula-zr", Garage, {showDealerPrizeCar("All", "formula_zorvane_04")}},
    };
}

// ShotCatalogue refers to these two shots by F15c and F15d to put the card's own save on view.
// Renumbering one here without changing it there would show the save copy instead.
TestShots releaseGarageShots() {
    return {
        {"F15c-release-look-garage", Garage, {releaseLook, showGarageCar(withRigidity)}},
        {"F15d-release-look-car-dealers", Garage, {releaseLook, tab(GarageTab::Dealers)}},
    };
}

// A confirm shot stops at the request. The done shot makes the same request and then adds the
// finished state with a backup's name, so the order of its two steps matters. The two refresh
// shots without a dialog differ only in the car: the driven one, and one whose body has increased
// rigidity.
TestShots serviceShots() {
    using enum GarageChangeKind;
    return {
        {"F17a-garage-oil-change-confirm", Garage, {requestCarService(OilChange, inSlotZero)}},
        {"F17b-garage-wash-confirm", Garage, {requestCarService(Wash, inSlotZero)}},
        {"F17c-garage-remove-rigidity-confirm", Garage, {requestCarService(RemoveRigidity, withRigidity)}},
        {"F11i-garage-rigidity-refresh", Garage, {showGarageCar(driven)}},
        {"F11j-garage-rigidity-refresh-fresh-body", Garage, {showGarageCar(withRigidity)}},
        {"F17n-garage-rigidity-refresh-confirm", Garage, {requestCarService(RigidityRefresh, driven)}},
        {"F17o-garage-rigidity-refresh-done",
         Garage,
         {requestCarService(RigidityRefresh, driven),
          showGarageChangeDone("ZRV-mc0-2026-10-08_1200-00-before-edit.zip")}},
    };
}

// Both labels are looked up once, while the list is built, and are then fixed for every staging.
// The App must have its save and catalogue by then, which is why the ShotCatalogue constructor
// lists the shots last.
TestShots purchaseShots(const App& app) {
    const DealerChoice affordable{.view = DealerView::Prize, .label = affordablePrizeCar(app), .pay = true};
    // Colours count from 0, so 2 is the third. The car has to come in at least three colours for
    // this choice to exist.
    const DealerChoice inThirdColour{
        .view = DealerView::Prize, .label = colourChoiceCar(app), .pay = true, .colour = 2};
    return {
        {"F17d-dealers-hidden-not-enough-credits",
         Garage,
         {chooseAtDealer({.view = DealerView::Hidden, .label = kHiddenRaceCar, .pay = true})}},
        {"F17e-dealers-hidden-add-free-confirm", Garage, {requestDealerChange({DealerView::Hidden, kHiddenRaceCar})}},
        {"F17f-dealers-prize-buy-confirm", Garage, {requestDealerChange(affordable)}},
        // These two cars are not among the hidden offers, so no dialog opens.
        {"F17p-dealers-rare-buy-confirm",
         Garage,
         {requestDealerChange({.view = DealerView::Hidden, .label = "skyline_2000gtb_67", .pay = true})}},
        {"F17q-dealers-rare-add-free-confirm",
         Garage,
         {requestDealerChange({DealerView::Hidden, "mclaren_f1_gtr_long_97"})}},
        {"F17r-dealers-prize-maker-list-open", Garage, {chooseAtDealer(affordable), openMakerList}},
        {"F17s1-dealers-hidden-formula-zr-black", Garage, {chooseAtDealer({DealerView::Hidden, "formula_zorvane_04"})}},
        {"F17s2-dealers-prize-colours", Garage, {chooseAtDealer(inThirdColour)}},
        {"F17s3-dealers-prize-colour-review", Garage, {requestDealerChange(inThirdColour)}},
        {"F17g-dealers-specifications",
         Garage,
         {chooseAtDealer({DealerView::Hidden, "_787b_91"}), set(&GarageState::catalogueCar, "_787b_91"),
          set(&App::modal, Modal::CatalogueCar)}},
    };
}

// The running game is pretended by a flag that the next reset clears. The backups shot needs no
// steps, because the reset alone leaves the Saves page on its overview with the stored list of
// backups. F17j stages the same car and sorting as F11c.
TestShots changeOutcomeShots() {
    return {
        {"F17h-garage-done",
         Garage,
         {requestCarService(GarageChangeKind::OilChange, inSlotZero), showGarageChangeDone(kEarlierBackup)}},
        {"F17i-garage-zrv-running", Garage, {on(&App::gameRunning), showGarageCar(withRigidity)}},
        {"F17j-garage-stock-car", Garage, {stockCarByPower()}},
        {"F17k-garage-card-file", Garage, {saveCopyAsCardFile, showGarageCar(withRigidity)}},
        {"F17l-saves-backups", Page::Saves},
        {"F17m-garage-change-cut-off", Garage, {changeCutOff}},
    };
}

}  // namespace zrvstock::shots
