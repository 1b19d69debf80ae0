// The Cheats page: gathers the user's situation, lays out its three pieces and acts on what is pressed.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "pages/cheats/cheat_sections.h"
#include "pages/cheats/practice.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the page in one pass. The look at the save is refreshed first, then one Situation is built
// from the settings, the game's features and slot 1's Day, and the header, the list and the detail
// all draw from that same value. The sections hand presses back through return values or the
// selected index, and the page turns them into App state such as an open modal or another page.
// The list draws before the detail, so a newly pressed code already shows in the detail in the
// same pass.
constexpr float kHeaderTop = 104;

// Gives a name only when player 2 is on, the game supports it and a slot is assigned. kNoSlot has
// to be turned away before the slot is used as an index.
std::optional<std::string> player2ControllerName(const App& app) {
    if (app.settings.player2.mode == Player2Mode::Off || !app.gameFeatures.player2) return std::nullopt;
    const int slot = app.player2Controller().slot;
    if (slot == kNoSlot) return std::nullopt;
    return app.listControllers()[static_cast<std::size_t>(slot)].name;
}

// Whether the card holds a save is the scan's to tell, and the look at the save's Day follows it.
bool dayRead(const App& app) { return !app.slot1Day.key.empty() && !app.cardsLooking(); }

// dayCount and dayRead can differ: dayRead says that the look is over, while dayCount stays
// kNoDayCount unless the look ended in Read.
zrvcheats::Situation situationOf(const App& app) {
    return {.switches = zrvcheats::effectiveSwitches(app.settings.cheats, app.gameFeatures),
            .features = app.gameFeatures,
            .dayCount = app.slot1Day.state == SaveDayState::Read ? app.slot1Day.dayIndex : zrvcheats::kNoDayCount,
            .dayRead = dayRead(app),
            .player2Off = app.settings.player2.mode == Player2Mode::Off,
            .controller2 = player2ControllerName(app)};
}

// The Saves page keeps its own view state, so both fields are set with the page; otherwise it
// could open on the view last used there.
void openMemoryCards(App& app) {
    app.page = Page::Saves;
    app.savesPage.cardsView = CardsView::Cards;
    app.savesPage.progressView = false;
    app.scanCards();
}

// ShowBig and Practise open the same modal and differ only in the flag. SaveCard just records the
// request on the page.
void act(App& app, DetailClick click) {
    switch (click) {
        case DetailClick::None: break;
        case DetailClick::ShowBig:
        case DetailClick::Practise:
            app.modal = Modal::CheatPractice;
            startCheatPractice(app, click == DetailClick::Practise);
            break;
        case DetailClick::SaveCard: app.cheatsPage.cheatCardAction = CheatCardAction::SaveCard; break;
        case DetailClick::PrintOrPdf:
            app.modal = Modal::CheatCards;
            app.cheatsPage.cheatSheetPreviewKey.clear();
            break;
    }
}

}  // namespace

void App::drawCheatsPage() {
    drawPageTitle(
        "Cheats",
        "ZRV's own button codes, found in its menu scripts, and its hidden Options pages. Pick one to see it big.");
    refreshSaveDay(false);
    int& selected = cheatsPage.selectedCheat;
    // The clamp writes back through the reference, so a stored -1 becomes 0 and both the list and
    // codeAt get a valid index.
    selected = std::clamp(selected, 0, zrvcheats::kCodeCount - 1);

    const zrvcheats::Situation situation = situationOf(*this);
    const CheatsView view{ui, editSettings(), situation};
    const float width = ui.logicalWidth - kPageMargin - kPageLeft;
    const SaveFacts save{.onCardFile = slotUsesCardFile(1),
                         .read = dayRead(*this),
                         .unreadable = slot1Day.state == SaveDayState::Unreadable};
    const CheatsHeader header = drawCheatsHeader(view, save, {kPageLeft, kHeaderTop}, width);
    if (header.backupLinkClicked) openMemoryCards(*this);

    const float top = kHeaderTop + header.height + 16;
    // A width of 1000 gives a list of 360. Below about 889 it stays at 320, and above about 1033
    // at 372.
    const float listWidth = std::floor(std::clamp(0.36f * width, 320.0f, 372.0f));
    const auto [list, detail] = splitColumns({kPageLeft, top, width, ui.logicalHeight - 48 - top}, listWidth);
    drawCodeList(view, list, selected);
    // A busy game disables the practice button alone; the other actions stay open.
    act(*this, drawCheatDetail(view, zrvcheats::codeAt(selected), detail, !isGameBusy()));
}

}  // namespace zrvstock
