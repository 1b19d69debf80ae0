// A save opened from a card: its verdict, figures and progress beside its cars.
#include <cmath>

#include "app/app.h"
#include "pages/saves/save_sections.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

void addCareerFigures(Flow& flow, const SaveView& view) {
    addFigures(flow, {creditsFigure(view),
                      dayFigure(view),
                      {countText(view.raceCount), format("Races, %s won", countText(view.raceWins))}});
    flow.gap(kCardGap);
    addFigures(flow, {{"Cr. " + countText(view.prizeMoney), "Prize money"},
                      {countText(view.driverPoints), "Driver points"},
                      {kilometresText(view.distanceMetres), "Distance"}});
}

void addProgress(Flow& flow, const SaveView& view) {
    // The bar for events is left out when no names are used, while addTestProgress() decides for
    // itself by whether there are licences.
    if (view.namesUsed) addProgressBar(flow, "Races won of those run", view.eventRacesWon, view.eventRacesRun);
    addTestProgress(flow, view);
}

void addEventsRaced(Flow& flow, const SaveView& view) {
    // An empty list means that nothing was raced only if names are used. Otherwise the results are
    // still to come. Either way rows() then gets a count of 0 and draws nothing.
    if (view.events.empty()) flow.text(view.namesUsed ? "No event raced yet." : kResultsNeedDisc);
    flow.rows(view.events.size(), 42, [&](std::size_t index, Rectangle row) {
        Ui& ui = flow.ui;
        const SaveEventRow& event = view.events[index];
        // Both lines at the left stop 130 short of the row's right edge, which keeps room for the
        // two counts drawn there.
        ui.textFitted(event.name, row.x, row.y, row.width - 130, 14, colour::kText, FontStyle::Semibold);
        ui.textFitted(event.hallName, row.x, row.y + 18, row.width - 130, 13, colour::kTextDim);
        // Measures wins against all races of the event, not against those run, so the tone for a
        // finished event needs every race won.
        ui.text(format("%d of %d won", event.racesWon, event.raceCount), rightOf(row), row.y, 14,
                event.racesWon == event.raceCount ? colour::kOk : colour::kText, FontStyle::Regular, Align::Right);
        ui.text(format("%d run · %d points", event.racesRun, event.points), rightOf(row), row.y + 18, 13,
                colour::kTextDim, FontStyle::Regular, Align::Right);
    });
}

void addSummary(Flow& flow, App& app, const SaveView& view) {
    addDiscNotice(flow, app);
    addVerdictCard(flow, app, view);
    flow.gap(kCardGap);
    addCareerFigures(flow, view);
    flow.gap(kCardGap);
    flow.cards({{"Licences", "", [&](Flow& card) { addLicenceSummary(card, view); }},
                {"Progress", "", [&](Flow& card) { addProgress(card, view); }}});
    flow.gap(kCardGap);
    // The card grows with its list: 20 events take 20 * 42 = 840, and with 50 for the title and 16
    // below the card is 906 high. rows() still draws only those in view.
    flow.cards({{"Events raced", "", [&](Flow& card) { addEventsRaced(card, view); }}});
    flow.gap(kCardGap);
    flow.cards({{"Prize cars", "", [&](Flow& card) { addPrizeCars(card, view); }}});
    flow.gap(kCardGap);
    flow.cards({{"Technical notes", "", [&](Flow& card) { addTechnicalNotes(card, view); }}});
}

}  // namespace

void drawOpenedSave(App& app) {
    Ui& ui = app.ui;
    app.refreshOpenedSave();
    OpenedSave& opened = app.savesPage.opened;

    app.drawPageTitle(opened.label, relativePathUtf8(opened.path, app.install.root));
    const Rectangle area = savesPageArea(ui, 100);
    // A click does not end the function, so the rest of this frame is still drawn from `opened`.
    if (ui.buttonEx("saves-back", {rightOf(area) - 160, 28, 160, 32}, Icon::MemoryCard, "Memory cards")) {
        showMemoryCards(app);
    }

    // The order matters: `view` is looked at only once the save has been read, and its figures
    // only if it is ok. A save that failed gets its verdict alone.
    if (!opened.read()) return readingCard(ui, area, Icon::MemoryCard, kReadingTheSave);
    if (!opened.view.ok) return drawUnreadSave(app, opened.view, area);
    // Rounded down to keep the column's edge on a whole number: a width of 1001 gives 570.57, so
    // 570.
    const auto [summary, cars] = splitColumns(area, std::floor(area.width * 0.57f), 20);
    Flow::scrolled(ui, kOpenedSaveScroll, summary, [&](Flow& flow) { addSummary(flow, app, opened.view); });
    // The selected car is passed by reference, since a click on a row changes it.
    drawSaveCarsCard(ui, opened.view, opened.selectedCar, cars);
}

}  // namespace zrvstock
