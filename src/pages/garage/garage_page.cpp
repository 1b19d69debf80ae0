// The Garage page's frame: what its tabs need from the App, and what it says when they have nothing to show.
#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "pages/saves/save_header.h"
#include "pages/saves/save_sections.h"
#include "save/change/change_texts.h"
#include "save/garage/car_services.h"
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

// A tinted strip, as tall as its text needs. Returns what is left of the area below it.
Rectangle withNotice(Ui& ui, Icon icon, std::string_view text, Color tone, Rectangle area) {
    constexpr float kSize = 13.5f;
    const float textWidth = area.width - 50;
    const bool oneLine = ui.measureText(text, kSize) <= textWidth;
    const float height = oneLine ? kNoticeHeight : ui.wrappedHeight(text, textWidth, kSize) + 20;
    const auto [strip, rest] = splitRows(area, height, 12);
    ui.panel(strip, 8, fade(tone, 0.1f), fade(tone, 0.4f));
    if (oneLine) {
        ui.icon(icon, {strip.x + 12, centreOf(strip).y - 8, 16, 16}, tone);
        ui.text(text, strip.x + 38, centredTextTop(strip, kSize) + 1, kSize);
    } else {
        ui.icon(icon, {strip.x + 12, strip.y + 12, 16, 16}, tone);
        ui.textWrapped(text, strip.x + 38, strip.y + 10, textWidth, kSize);
    }
    return rest;
}

bool wayOnButton(Ui& ui, std::string_view label, Rectangle card) {
    return ui.button("garage-way-on", moved(centredIn(card, 220, 38), 0, 90), label);
}

void drawNoCars(App& app, Rectangle area) {
    if (!app.garageView.ok) return drawWithoutSave(app, area);
    app.ui.card(area);
    drawEmptyState(app.ui, area, Icon::Car, "Your garage has no cars yet",
                   "The cars that you buy or win in ZR Mode appear here.");
    if (wayOnButton(app.ui, "Visit the Car Dealers", area)) app.garagePage.tab = GarageTab::Dealers;
}

std::string readFromDiscText(std::string_view what, std::string_view why) {
    return format("The launcher could not read %s from your ZRV disc image (%s).", what, why);
}

// Why the disc's data for `what` is not there.
std::string withoutDiscText(const DiscDataState& disc, std::string_view what) {
    if (disc.catalogueLoading()) return format("Reading %s from your ZRV disc image...", what);
    return readFromDiscText(what, disc.catalogueStatus);
}

// Why the cars that were read have no names; empty when they have them. Without the names there are no labels
// either, and the pictures are found by label.
std::string withoutNamesText(const DiscDataState& disc) {
    if (!disc.catalogue || disc.namesStatus.empty()) return "";
    return readFromDiscText(disc.names ? "the cars' names" : "the cars' names and pictures", disc.namesStatus);
}

void drawNoCatalogue(App& app, Rectangle area) {
    const bool loading = app.discData.catalogueLoading();
    const char* what = app.garagePage.tab == GarageTab::Dealers ? "the dealers' cars" : "the prizes";
    app.ui.card(area);
    drawEmptyState(app.ui, area, Icon::Disc, loading ? "One moment" : "No car data",
                   withoutDiscText(app.discData, what));
    if (!loading && wayOnButton(app.ui, "Choose it on the Play page", area)) app.page = Page::Play;
}

// Why a pack that is there adds no Extra Cars; empty when it does, or there is none, or the disc was not read.
std::string extraCarsProblem(const DiscDataState& disc) {
    if (!disc.catalogue) return "";
    if (!disc.extraCarsError.empty()) return disc.extraCarsError;
    return disc.catalogue->disc ? disc.catalogue->disc->packProblem : "";
}

// Why the pack's car cannot be told: the pack is not used, or there is none.
std::string packCarProblem(const DiscDataState& disc) {
    if (!disc.catalogue || !disc.extraCarsKey.empty()) return extraCarsProblem(disc);
    return disc.extraCarsAbsent;
}

void drawOwnCars(App& app, GarageFrame& frame, Rectangle area) {
    Ui& ui = app.ui;
    if (frame.garage.cars.empty()) return drawNoCars(app, area);
    const std::string discText = frame.catalogue ? withoutNamesText(app.discData)
                                                 : withoutDiscText(app.discData, "the cars' names, pictures and data");
    if (!discText.empty()) area = withNotice(ui, Icon::Disc, discText, colour::kTextSecondary, area);
    if (const std::string packText = unreadPackCarsText(frame.garage, frame.packProblem); !packText.empty())
        area = withNotice(ui, Icon::WarningSign, packText, colour::kWarning, area);
    refreshSortedGarage(frame.state, frame.garage);
    if (frame.state.tab == GarageTab::Compare) return drawCompareTab(ui, frame, area);
    if (!frame.blockedReason.empty())
        area = withNotice(ui, Icon::WarningSign, frame.blockedReason, colour::kWarning, area);
    drawMyGarageTab(ui, frame, app.selectedGarageSlot, area);
}

void drawDiscCars(App& app, GarageFrame& frame, Rectangle area) {
    if (!frame.catalogue) return drawNoCatalogue(app, area);
    const auto withNamesNotice = [&](Rectangle below) {
        const std::string text = withoutNamesText(app.discData);
        return text.empty() ? below : withNotice(app.ui, Icon::Disc, text, colour::kTextSecondary, below);
    };
    if (frame.state.tab == GarageTab::Prizes) {
        refreshPrizeTable(app);
        return drawPrizesTab(app.ui, frame, withNamesNotice(area));
    }
    // Where the note is and what settles it is too long for the dealer's counter.
    if (app.pendingChange.state == PendingState::Unreadable && !frame.blockedReason.empty()) {
        area = withNotice(app.ui, Icon::WarningSign, frame.blockedReason, colour::kWarning, area);
        frame.blockedReasonAbove = true;
    }
    area = withNamesNotice(area);
    if (!frame.packProblem.empty()) {
        area = withNotice(app.ui, Icon::WarningSign, "The extra-cars pack is not used: " + frame.packProblem,
                          colour::kWarning, area);
    }
    drawDealersTab(app.ui, frame, area);
}

}  // namespace

void App::drawGaragePage() {
    refreshSave(false);
    drawSaveHeader(*this, "Garage");
    const Rectangle area = savesPageArea(ui, 144);
    if (tabStrip(ui, "garage-tabs", area.x, kTabsTop, area.width,
                 {"My garage", "Compare cars", "Car Dealers", "ZR Mode prizes"}, garagePage.tab, 14.5f)) {
        garagePage.statsChooserOpen = false;
    }
    // Until the save is first read, its garage is not that of an empty or unreadable save.
    if (shownSave.key.empty()) return readingCard(ui, area, Icon::MemoryCard, kReadingTheSave);
    drawPlayer(ui, garageView, rightOf(area));

    GarageFrame frame{.state = garagePage,
                      .settings = editSettings(),
                      .garage = garageView,
                      .names = discData.names.get(),
                      .catalogue = discData.catalogue.get(),
                      .pictures = {garagePage.pictures, discData.catalogue, testMode},
                      .blockedReason = garageChangeBlockedReason(),
                      .packProblem = extraCarsProblem(discData)};
    if (garagePage.tab == GarageTab::Dealers || garagePage.tab == GarageTab::Prizes) {
        drawDiscCars(*this, frame, area);
    } else {
        frame.packProblem = packCarProblem(discData);
        drawOwnCars(*this, frame, area);
    }
    if (frame.request) requestGarageChange(*frame.request);
    if (frame.showCarData) modal = Modal::CatalogueCar;
}

void App::releaseTextures() { garagePage.pictures = {}; }

}  // namespace zrvstock
