// The save details page, which shows the Garage's save, and its Overview tab.
#include "app/app.h"
#include "cards/card_texts.h"
#include "pages/saves/save_header.h"
#include "pages/saves/save_sections.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {

using namespace ui;

namespace {

void addCareerFigures(Flow& flow, const GameProgress& progress) {
    const SaveView& view = progress.view;
    addFigures(flow, {creditsFigure(view),
                      dayFigure(view),
                      {formatThousands(view.cars.size()), "Cars in the garage"},
                      {kilometresText(progress.distanceMetres), "Distance driven"}});
    flow.gap(kCardGap);
    addFigures(flow, {{formatThousands(progress.raceCount), format("Races, %s won", countText(progress.raceWins))},
                      {"Cr. " + countText(view.prizeMoney), "Prize money"},
                      {countText(view.prizeCarCount), "Prize cars won"},
                      {countText(view.driverPoints), "Driver points"}});
}

void addProgress(Flow& flow, const GameProgress& progress) {
    // Left out while the completion is not known, since a bar at 0 would read as no progress. The
    // percentage takes the place of the usual "done of total".
    if (const CompletionCount& completion = progress.completion; completion.known) {
        addProgressBar(flow, "Game completion", completion.done, completion.total, percentText(completion));
    }
    if (progress.eventRaceCount > 0) {
        addProgressBar(flow, "Event races won", progress.eventRacesWon, progress.eventRaceCount);
    }
    addTestProgress(flow, progress.view);
}

void addOverviewTab(Flow& flow, App& app, const GameProgress& progress) {
    addVerdictCard(flow, app, progress.view);
    flow.gap(kCardGap);
    addCareerFigures(flow, progress);
    flow.gap(kCardGap);
    // What is left of the area is the least height, so the cards reach down to its bottom: in an
    // area 600 high with 400 used they are at least 200 high. Cards with more content grow past
    // that and the page scrolls. It must be asked for after everything above has taken its height.
    flow.cards({{"Progress", "", [&](Flow& card) { addProgress(card, progress); }},
                {"Licences", "", [&](Flow& card) { addLicenceSummary(card, progress.view); }},
                {"Prize cars", "", [&](Flow& card) { addPrizeCars(card, progress.view); }}},
               flow.heightLeft());
}

// Each tab has a scroll area of its own, so that one tab's position is not carried over to
// another.
const char* scrollAreaOf(SaveDetailsTab tab) {
    if (tab == SaveDetailsTab::ZrMode) return "progress-zr";
    return tab == SaveDetailsTab::Arcade ? "progress-arcade" : "progress-overview";
}

}  // namespace

void drawWithoutSave(App& app, Rectangle area) {
    const CardSlot slot = app.currentCardPlaces().slot(app.settings.garageCard);
    // Whether the card holds a save at all is the scan's to tell.
    if (app.testSaveCopy.empty() && app.cardsLooking())
        return readingCard(app.ui, area, Icon::MemoryCard, kReadingTheSave);
    // Reached once the scan is done, or at once with a test copy, for which the card's content
    // does not count. A save that is there but gave no progress gets its verdict. Only a card
    // without one gets the message below.
    if (!app.testSaveCopy.empty() || savesOnSlot(app.cardScan, slot).hasZrvSave) {
        return drawUnreadSave(app, app.gameProgress.view, area);
    }
    app.ui.card(area);
    drawEmptyState(app.ui, area, Icon::MemoryCard, format("No ZRV save on memory card slot %d", slot.number),
                   cardStatus(app.cardScan, slot).text + ".\nSave your game in ZRV, or choose the other slot above.");
}

void App::drawSaveDetailsPage() {
    // Comes before the header, which shows the text of `shownSave`, and before the checks on
    // `shownSave` and `gameProgress` below.
    refreshSave(false);
    drawSaveHeader(*this, "Save details");
    const Rectangle area = savesPageArea(ui, 144);
    // A reference into the page's state, so that the choice outlasts the frame.
    SaveDetailsTab& tab = savesPage.detailsTab;
    tabStrip(ui, "progress-tabs", area.x, 94, area.width, {"Overview", "ZR Mode", "Arcade"}, tab, 14.5f);
    if (ui.buttonEx("saves-back", {rightOf(area) - 140, 94, 140, 30}, Icon::MemoryCard, "Memory cards",
                    ButtonKind::Link)) {
        showMemoryCards(*this);
    }
    // An empty key is told apart from a failed read: here nothing has been read yet, while the
    // next line deals with a read that gave no usable progress. The tabs below can then count on
    // `gameProgress` being ok.
    if (shownSave.key.empty()) return readingCard(ui, area, Icon::MemoryCard, kReadingTheSave);
    if (!gameProgress.ok) return drawWithoutSave(*this, area);

    // The notice lies inside the scroll area, so it moves with the tab's content, and heightLeft()
    // in the Overview tab already allows for it.
    Flow::scrolled(ui, scrollAreaOf(tab), area, [&](Flow& flow) {
        addDiscNotice(flow, *this);
        switch (tab) {
            case SaveDetailsTab::Overview: return addOverviewTab(flow, *this, gameProgress);
            case SaveDetailsTab::ZrMode: return addZrModeTab(flow, gameProgress);
            case SaveDetailsTab::Arcade: return addArcadeTab(flow, gameProgress);
        }
    });
}

}  // namespace zrvstock
