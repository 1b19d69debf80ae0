/*
 * Draws the heading shared by pages about the Garage's save, and stores a newly chosen card before
 * the save is refreshed.
 */
#include "pages/saves/save_header.h"

#include "app/app.h"

namespace zrvstock {

using namespace ui;

void drawSaveHeader(App& app, std::string_view title) {
    Ui& ui = app.ui;
    app.drawPageTitle(title, app.shownSave.text);
    const Rectangle choice{ui.logicalWidth - kPageMargin - 170, 28, 170, 32};
    ui.text("Memory card", choice.x - 12, choice.y + 9, 13, colour::kTextSecondary, FontStyle::Regular, Align::Right);
    drawGarageCardChoice(app, choice);
}

void drawGarageCardChoice(App& app, Rectangle rect) {
    // The setting counts from 1 and the control from 0. Anything below 2 shows as the first slot.
    int index = app.settings.garageCard < 2 ? 0 : 1;
    if (!app.ui.segmented("garage-card", rect, {"Slot 1", "Slot 2"}, index)) return;
    app.editSettings().set(app.settings.garageCard, index + 1);
    app.refreshSave(false);  // which looks at the other save at once, beside the frames
}

}  // namespace zrvstock
