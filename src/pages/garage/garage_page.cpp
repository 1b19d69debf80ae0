// The Garage page's frame: what its tabs need from the App, and what it says when they have nothing to show.
#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "pages/saves/save_header.h"
#include "save/change/change_texts.h"
#include "save/garage/garage_list.h"
#include "save/summary/prize_marks.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kTabsTop = 94;
constexpr float kNoticeHeight = 36;

void refreshSortedGarage(GarageState& state, const GarageView& garage) {
    if (state.sorted.garageSerial == garage.serial && state.sorted.sort == state.sort) return;
    state.sorted = {garage.serial, state.sort, garageOrder(garage, state.sort), {"No car"}};
    for (const std::size_t index : state.sorted.order) state.sorted.choices.add(garage.cars[index].name);
}

// The garage and the progress are read together, and again with other names, so the garage's serial stands for all.
void refreshPrizeTable(App& app) {
    PrizesState& prizes = app.garagePage.prizes;
    const std::string key = format("%u|%u", app.discData.catalogue->serial, app.garageView.serial);
    if (key == prizes.tableKey) return;
    prizes.tableKey = key;
    prizes.table = buildPrizeTable(*app.discData.catalogue, app.discData.names.get(), &app.gameProgress);
}

void drawPlayer(Ui& ui, const GarageView& garage, float right) {
    if (!garage.ok) return;
    if (garage.hasCredits) {
        right -= 14 + ui.text(formatCredits(garage.credits), right, kTabsTop + 6, 16, colour::kAccent,
                              FontStyle::Semibold, Align::Right);
    }
    ui.textFitted(format("%s · Day %d", garage.playerName, garage.day), right, kTabsTop + 8.5f, 240, 13.5f,
                  colour::kTextSecondary, FontStyle::Regular, Align::Right);
}

// Returns what is left of the area.
Rectangle withNotice(Ui& ui, Icon icon, std::string_view text, Color tone, Rectangle area) {
    const auto [strip, rest] = splitRows(area, kNoticeHeight, 12);
    drawNotice(ui, icon, text, tone, strip);
    return rest;
}

Rectangle withBlockedNotice(Ui& ui, const GarageFrame& frame, Rectangle area) {
    if (frame.blockedReason.empty()) return area;
    return withNotice(ui, Icon::WarningSign, frame.blockedReason, colour::kWarning, area);
}

bool wayOnButton(Ui& ui, std::string_view label, Rectangle card, float y) {
    return ui.button("garage-way-on", {centreOf(card).x - 100, y + 16, 200, 38}, label);
}

void drawNoCars(App& app, Rectangle area) {
    Ui& ui = app.ui;
    if (app.garageView.ok) {
        const float y = drawEmptyCard(ui, Icon::Car, "Your garage has no cars yet",
                                      "The cars that you buy or win in ZR Mode appear here.", area);
        if (wayOnButton(ui, "Visit the Car Dealers", area, y)) app.garagePage.tab = GarageTab::Dealers;
        return;
    }
    const std::vector<SaveIssueLine>& issues = app.gameProgress.view.issues;
    drawEmptyCard(ui, Icon::MemoryCard, app.garageView.message, issues.empty() ? "" : issues.front().text, area);
}

void drawNoCatalogue(App& app, Rectangle area) {
    Ui& ui = app.ui;
    const char* what = app.garagePage.tab == GarageTab::Dealers ? "The dealers' cars" : "The prizes";
    if (app.discData.catalogueLoading()) {
        drawEmptyCard(ui, Icon::Disc, "Reading your ZRV disc image...", format("%s will be here in a moment.", what),
                      area);
        return;
    }
    const float y = drawEmptyCard(ui, Icon::Disc, "No car data",
                                  format("%s come from your ZRV disc image (%s).", what, app.discData.catalogueStatus),
                                  area);
    if (wayOnButton(ui, "Choose it on the Play page", area, y)) app.page = Page::Play;
}

void drawOwnCars(App& app, GarageFrame& frame, Rectangle area) {
    Ui& ui = app.ui;
    if (frame.garage.cars.empty()) return drawNoCars(app, area);
    if (!frame.catalogue) {
        const std::string text = app.discData.catalogueLoading()
                                     ? "Reading the cars' names, pictures and data from your ZRV disc image..."
                                     : format("The cars' names, pictures and data come from your ZRV disc image (%s).",
                                              app.discData.catalogueStatus);
        area = withNotice(ui, Icon::Disc, text, colour::kTextSecondary, area);
    }
    refreshSortedGarage(frame.state, frame.garage);
    if (frame.state.tab == GarageTab::Compare) return drawCompareTab(ui, frame, area);
    drawMyGarageTab(ui, frame, app.selectedGarageSlot, withBlockedNotice(ui, frame, area));
}

void drawDiscCars(App& app, GarageFrame& frame, Rectangle area) {
    if (!frame.catalogue) return drawNoCatalogue(app, area);
    if (frame.state.tab == GarageTab::Dealers) return drawDealersTab(app.ui, frame, area);
    refreshPrizeTable(app);
    drawPrizesTab(app.ui, frame, area);
}

}  // namespace

void App::drawGaragePage() {
    refreshSave(false);
    drawSaveHeader(*this, "Garage");
    const Rectangle area{kPageLeft, 144, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 192};
    if (tabStrip(ui, "garage-tabs", area.x, kTabsTop, area.width,
                 {"My garage", "Compare cars", "Car Dealers", "ZR Mode prizes"}, garagePage.tab, 14.5f)) {
        garagePage.statsChooserOpen = false;
    }
    drawPlayer(ui, garageView, rightOf(area));

    GarageFrame frame{.state = garagePage,
                      .settings = editSettings(),
                      .garage = garageView,
                      .names = discData.names.get(),
                      .catalogue = discData.catalogue.get(),
                      .pictures = {garagePage.pictures, discData.catalogue.get()},
                      .blockedReason = garageChangeBlockedReason()};
    if (garagePage.tab == GarageTab::Dealers || garagePage.tab == GarageTab::Prizes) {
        drawDiscCars(*this, frame, area);
    } else {
        drawOwnCars(*this, frame, area);
    }
    if (frame.request) requestGarageChange(*frame.request);
    if (frame.showCarData) modal = Modal::CatalogueCar;
}

void App::releaseTextures() { garagePage.pictures = {}; }

}  // namespace zrvstock
