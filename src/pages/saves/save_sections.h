// The cards, lists and tabs of which the Saves page's three views are made.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/page.h"
#include "pages/saves/flow.h"
#include "save/summary/game_progress.h"

namespace zrvstock {

class App;

// What lies between `top` and the footer.
inline Rectangle savesPageArea(const ui::Ui& ui, float top) {
    return {kPageLeft, top, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 48 - top};
}

// ---- The memory cards

void drawSlotCard(App& app, int slotNumber, Rectangle card);
void drawBackupsCard(App& app, Rectangle card);
void showMemoryCards(App& app);

// ---- One save

// What a page that shows a save says until it is first read.
inline constexpr std::string_view kReadingTheSave = "Reading the save...";

void drawOpenedSave(App& app);

// Whose save it is, whether the game loads it, and its issues, with the buttons that change it.
void addVerdictCard(Flow& flow, App& app, const SaveView& view);
// The verdict card alone, for a save that could not be read.
void drawUnreadSave(App& app, const SaveView& view, Rectangle area);
// In place of the Garage's save: that its card holds none, or why it could not be read.
void drawWithoutSave(App& app, Rectangle area);
// Says why there are codes in place of names, while there are.
void addDiscNotice(Flow& flow, const App& app);
void addTechnicalNotes(Flow& flow, const SaveView& view);
// Licences, missions and coffee breaks as bars, and a championship in progress.
void addTestProgress(Flow& flow, const SaveView& view);
void addPrizeCars(Flow& flow, const SaveView& view);
void addLicenceSummary(Flow& flow, const SaveView& view);

// `selectedSlot` is the car that shows its parts and settings, or -1.
void drawSaveCarsCard(ui::Ui& ui, const SaveView& view, int& selectedSlot, Rectangle card);

void addZrModeTab(Flow& flow, const GameProgress& progress);
void addArcadeTab(Flow& flow, const GameProgress& progress);

// ---- Small pieces

// Without the disc's data a save is read without its results, which must not look like having none.
inline constexpr std::string_view kResultsNeedDisc = "Shown once the disc image has been read.";

struct Figure {
    std::string value;
    std::string label;
};

void addFigures(Flow& flow, std::initializer_list<Figure> figures);
Figure creditsFigure(const SaveView& view);
Figure dayFigure(const SaveView& view);
std::string countText(std::int64_t count);  // "1,234"; a damaged save's may be negative
std::string kilometresText(std::int64_t metres);

// A label and a value above a bar.
void addProgressBar(Flow& flow, std::string_view label, int done, int total, std::string_view value = {});

Color medalColour(char medal);

// A symbol, a title and a few lines in the middle of an area that has nothing else to show.
void drawEmptyState(ui::Ui& ui, Rectangle area, ui::Icon symbol, std::string_view title, std::string_view text);

}  // namespace zrvstock
