// The Timing tab: the timing tower and the split times on the chase view, the tower's close-up, and their settings.
#include <algorithm>

#include "hud/editing.h"
#include "hud/listings.h"
#include "pages/hud/hud_column.h"
#include "pages/hud/picture_editor.h"
#include "pages/hud/samples/samples.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

void drawCloseUp(const HudTab& tab, Rectangle area) {
    Ui& ui = tab.ui;
    const FullHudWidget& tower = tab.settings->hudBoxes[HudBox::Tower];
    // The tower's measures are fractions of the unit, so dividing the room by them gives the
    // largest unit that fits. The smallest of the three wins: the tower takes at most 56 % of the
    // width, stays within the height and never passes 900. The floor of 60 keeps the unit above
    // zero when hardly any height is left.
    const float unit = std::min(
        {0.56F * area.width / towerWidth(tower), std::max(area.height, 60.0F) / towerFilledHeight(tower), 900.0F});
    const Rectangle rect{area.x, area.y, towerWidth(tower) * unit, towerFilledHeight(tower) * unit};
    // The panel is at least three quarters solid here, however see-through the box is set. The
    // rectangle is turned into window pixels, so the unit has to be scaled as well or the rows
    // wouldn't match their panel.
    drawTowerSample({tab.sampleFont, ui.pixelRect(rect), std::max(hudBoxOpacity(tower), 0.75F)}, tower,
                    tab.state.drivers, unit * ui.scale);

    const Rectangle text = splitColumns(area, rect.width, 20).second;
    ui.text(tower.on ? "Close-up" : "Close-up (the tower is off)", text.x, text.y, 14, colour::kText,
            FontStyle::Semibold);
    // The height taken so far. It grows with each wrapped text, and the listing gets the rest.
    float used = 24;
    used +=
        ui.textWrapped(towerLegendText(tower), text.x, text.y + used, text.width, 12.5F, colour::kTextSecondary) + 8;
    used += ui.textWrapped(towerRowsText(tower), text.x, text.y + used, text.width, 12.5F, colour::kTextSecondary);
    drawSettingsListing(ui, splitRows(text, used, 10).second, timingListing(*tab.settings),
                        {.heading = "# zrv-start.env", .narrowest = 200, .wrapLongLines = true});
}

// Serves both boxes. `id` starts the name of each control, so the tower's and the split times'
// rows stay apart, as in "timing-t-show" and "timing-s-show".
void drawTimingBoxPanel(const HudTab& tab, const HudScene& scene, HudColumn& column, const std::string& id,
                        HudBox which) {
    FullHudWidget& box = tab.settings->hudBoxes[which];
    column.choiceRow(id + "-show", "Show", {"Off", "On"}, box.on);
    column.placementRows(id, scene, which);
    // Follows the Show row, so switching the box off there disables the slider in the same frame.
    column.sliderRow(id + "-see", "See-through", box.seeThrough, format("%d %%", box.seeThrough), kSeeThroughRange,
                     box.on);
}

// True when the user asks for the Race Lab.
bool drawTowerNames(const HudTab& tab, HudColumn& column) {
    const FullHudWidget& tower = tab.settings->hudBoxes[HudBox::Tower];
    column.towerNamesRow("timing-t-name", "Names", tower.on);
    // Worked out after the names row, so it speaks of the choice just made there.
    const TowerNamesNote note = towerNamesNote(tower, tab.state.drivers);
    column.note(note.text, 8, note.isWarning ? colour::kWarning : colour::kTextSecondary);
    // The button stands out when the note is a warning.
    return column.button("timing-racelab", "Open the Race Lab's AI drivers", 10,
                         note.isWarning ? ButtonKind::Primary : ButtonKind::Secondary);
}

void drawTowerColumnsAndRows(HudColumn& column, bool enabled) {
    column.label("Columns");
    for (const TowerColumn& towerColumn : kTowerColumns) {
        column.towerColumnBox("timing-t-col-", towerColumn, towerColumn.label,
                              {column.x + HudColumn::kLabelWidth, column.y}, enabled);
        // The boxes stand one under another, so the list grows by 28 for each entry in
        // `kTowerColumns`.
        column.y += 28;
    }
    column.y += 4;
    column.towerRowsRow("timing-t-rows", enabled);
    column.note("How many places it shows at most. The rows stay around you; ZRV's own races have six cars.", 12);
}

}  // namespace

bool drawTimingTab(const HudTab& tab) {
    const ChaseViewLayout layout = drawChaseView(tab);
    drawChaseViewCaption(tab, layout,
                         "ZRV's own chase view with your timing tower and split times: drag them to move them, the "
                         "mouse wheel to resize them.",
                         layout.scene.area.width);
    // Dragging and the wheel change the boxes before the close-up and the column are drawn, so
    // both show the new values at once.
    editBoxesOnChaseView(tab, layout.scene, {HudBox::Splits, HudBox::Tower},
                         "The timing tower and the split times are off", 380);
    drawCloseUp(tab, layout.below);

    // One column holds both sections. Each row moves it down, so the order of the calls is the
    // order on screen.
    HudColumn column(tab, "timing-col", layout.panel, kChaseColumnStyle);
    column.caption("THE TIMING TOWER");
    drawTimingBoxPanel(tab, layout.scene, column, "timing-t", HudBox::Tower);
    // Kept until the end rather than returned at once, so the rest of the tab is still drawn in
    // the frame of the click.
    const bool wantsRaceLab = drawTowerNames(tab, column);
    drawTowerColumnsAndRows(column, isBoxOn(*tab.settings, HudBox::Tower));

    column.caption("SPLIT TIMES");
    drawTimingBoxPanel(tab, layout.scene, column, "timing-s", HudBox::Splits);
    column.note(kSplitTimesNote, 12);
    // The rows above are already drawn, so they show the defaults from the next frame on.
    if (tab.settings.markIf(column.button("timing-reset", "Reset timing to defaults", 10))) resetTiming(*tab.settings);
    return wantsRaceLab;
}

}  // namespace zrvstock
