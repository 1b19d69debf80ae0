/*
 * Stages the test shots from one starting state and has a canvas draw them. The constructor loads
 * the names, catalogue and save, then copies those parts of the App that shots may alter. Each
 * staging first writes the copies back and closes whatever the last shot left open, then lets the
 * shot's own steps run on top. A new kind of pretence therefore needs its own line in the reset,
 * or it leaks into the shots that follow.
 */
#include "reports/shots/catalogue.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "platform/clock.h"
#include "reports/shots/drag_tests.h"
#include "reports/shots/shot_lists.h"
#include "reports/shots/steps.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kPretendedPlayMilliseconds = 12 * 60'000;

void resetRunningPrograms(App& app) {
    app.gameRunning = false;
    app.otherGameRunning = false;
    // Setting the start 720,000 ms before now makes the play time come out at 12 minutes, whenever
    // the shot is staged.
    app.game.startTick = tickMilliseconds() - kPretendedPlayMilliseconds;
    app.build = {};
    app.launch.pretendBuildKit = false;
}

void resetSavePages(App& app) {
    app.savesPage.progressView = false;
    app.savesPage.detailsTab = SaveDetailsTab::Overview;
    app.savesPage.cardsView = CardsView::Cards;
    app.savesPage.saveOpen = false;

    GarageState& garage = app.garagePage;
    garage.tab = GarageTab::MyGarage;
    garage.sort = GarageSort::GameOrder;
    garage.statsChooserOpen = false;
    garage.dealers.view = DealerView::Hidden;
    garage.dealers.makerFilter = 0;
    garage.prizes = {};

    app.garageChange.preview = {};
    app.garageChange.result = {};
    app.pendingChange = {};
}

void resetHudPage(HudState& hud) {
    hud.raceHudTab = RaceHudTab::Layout;
    hud.hudLayoutSelection = boxItem(HudBox::Radar);
    hud.drag = {};
    hud.reaction = {};
    setTowerNamesSampleMode(hud.drivers, false);
}

void resetPages(App& app) {
    app.modal = Modal::None;
    app.displayPage.previewOpen = false;
    app.displayPage.zoomPoint = kFirstZoomPoint;
    app.devicesPage.tab = DevicesTab::Controllers;
    app.docsPage.aboutView = AboutView::About;
    resetSavePages(app);
    resetHudPage(app.hudPage);

    for (auto& [id, scroll] : app.ui.scrollStates) scroll.offset = 0;
    app.ui.closePopup();
}

// The Garage changes nothing but a card's own save, so its shots need that one on view.
bool showsTheCardsOwnSave(const TestShot& shot) { return shot.isAmong({"F11", "F15c", "F15d", "F17"}); }

}  // namespace

// The order counts: the save copy is named before the save is read, the snapshot follows the
// loading, and the list comes last because some shots pick their cars from the App's data.
ShotCatalogue::ShotCatalogue(App& app) : app_(app), saveCopy_(shots::saveCopyPath(app.options, 0)) {
    app.pollNames(true);
    app.pollCatalogue(true);
    app.testSaveCopy = saveCopy_;
    app.refreshSave(true);

    settings_ = app.settings;
    features_ = app.programFeatures;
    featuresUnchecked_ = app.featuresUnchecked;
    programFound_ = app.install.programFound;
    disc_ = app.disc;
    backups_ = app.cardScan.backups;
    monitors_ = app.monitors;

    shots_ = shots::listAll(app);
}

const TestShot* ShotCatalogue::find(std::string_view name) const {
    const auto shot = std::ranges::find(shots_, name, &TestShot::name);
    return shot == shots_.end() ? nullptr : &*shot;
}

void ShotCatalogue::stage(const TestShot& shot) {
    reset(showsTheCardsOwnSave(shot) ? Path() : saveCopy_);
    app_.page = shot.page;
    shot.stage(app_);
    // This must follow the shot's steps, since it works on the state that they leave.
    if (shot.page == Page::Cheats) {
        app_.refreshSaveDay(true);
        app_.cheatsPage.cheatSheetPreviewKey.clear();
    }
}

void ShotCatalogue::show(const TestShot& shot, ShotCanvas& canvas) {
    stage(shot);
    runDragTest(app_, shot.name, canvas);

    // The first frame measures the scroll areas, and uses up what was staged for one frame only.
    canvas.rehearse();
    // Staged again without a reset, so what the drags changed stays unless a step sets it anew.
    shot.stage(app_);
    canvas.draw();
}

void ShotCatalogue::reset(const Path& saveCopy) {
    app_.settings = settings_;
    app_.settingsFile.dirty = false;
    app_.programFeatures = features_;
    app_.featuresUnchecked = featuresUnchecked_;
    app_.install.programFound = programFound_;
    app_.disc = disc_;
    app_.cardScan.backups = backups_;
    app_.monitors = monitors_;
    resetRunningPrograms(app_);
    resetPages(app_);
    // The save is read again only if the path differs from the last shot's, so successive shots of
    // the same save skip the reading.
    if (std::exchange(app_.testSaveCopy, saveCopy) != saveCopy) app_.refreshSave(true);
}

}  // namespace zrvstock
