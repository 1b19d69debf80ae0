// The controls of the item that is picked on the HUD layout tab.
#include <array>

#include "hud/editing.h"
#include "pages/hud/hud_column.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

// Draws the rows for the item picked on the layout, from its title down to a closing note.
// drawItemDetails sends it one of three ways: a part of ZRV's HUD, a box with a slot, or the start
// lights. Rows are placed at the column's y, which runs downwards, so the order of the calls is
// the order on the screen. Plain choices are written straight into the settings, while sizes and
// places of items go through the editing functions, which need the scene as well.
constexpr float kNoteGap = 6;

// Holds views only, so the texts must live as long as the program, as literals and constants do.
struct BoxTexts {
    std::array<std::string_view, 2> styles;  // empty for a box with one look
    std::string_view note;
};

// Looked up by HudBox but filled by position, so the entries must stand in the order of the enum.
// Whether a box gets a style row is decided by kHudBoxInfo, not here: a box that has styles there
// needs both names here, or its row shows empty labels.
constexpr EnumArray<HudBox, BoxTexts, kHudBoxCount> kBoxTexts{{{
    {{"Round", "Square"}, "Automatic: bottom right, lifted over ZRV's gear and speed box in the chase views."},
    {{"Bar and number", "Number only"},
     "Automatic: above ZRV's dash in the bumper and bonnet views, at the top centre in the chase views."},
    {{}, "Throttle and brake."},
    {{"With trail", "Dot only"}, "The g-forces on the car (1.5 g at the rim)."},
    {{},
     "Every car by place, with its colour dot (yours gold), as on the phone and top-screen pages. Short: a "
     "three-letter code from the car's name. Driver: the drivers sent from the Race Lab (yours: You; an AI car without "
     "one keeps its car's name). The rows stay around you."},
    {{"Locked", "Rotating"},
     "ZRV's own course art with every car's dot (yours gold and bigger). Simple: only the course's line, as on the "
     "phone. Rotating: a round map around you, the way you are going always up. A course without art shows the line "
     "the cars drive. The Telemetry screen's Track map is a box of its own."},
    {{}, kSplitTimesNote},
    {{"Lights and bar", "Lights only"},
     "Ten shift lights from 85 % to 98 % of the rev limit; all flash at the limiter. The limit is the highest rpm held "
     "for half a second this race."},
    {{}, "In ZRV's own unit (its Options: km/h or mph)."},
    {{}, "N in neutral, R in reverse."},
    {{"Lap", "Lap and race time"},
     "Our own lap counter; ZRV's own can stay, move or hide. Lap and race time adds the race time. The Telemetry "
     "screen's Lap counter is a box of its own."},
}}};

// The text is made before the slider acts, so it shows the value from before this frame's change.
// The doubled percent sign prints one: 45 gives "45%".
bool percentSliderRow(HudColumn& column, std::string_view id, std::string_view label, int& value, SliderRange range,
                      bool enabled = true) {
    return column.sliderRow(id, label, value, format("%d%%", value), range, enabled);
}

// The slider resizes as the mouse wheel does, so that the item stays where it is and inside the picture.
void drawSizeRow(const HudTab& tab, const HudScene& scene, HudColumn& column, std::string_view id, HudItem item,
                 int size, bool enabled = true) {
    // The slider works on a copy, so the stored size is still the old one when resizeHudItem gets
    // the difference: from 100 to 120 it is told +20.
    if (int wanted = size; percentSliderRow(column, id, "Size", wanted, kHudSizeRange, enabled)) {
        resizeHudItem(*tab.settings, scene, item, wanted - size);
    }
}

void drawStartLightsDetails(const HudTab& tab, const HudScene& scene, HudColumn& column) {
    Settings& settings = *tab.settings;
    drawSizeRow(tab, scene, column, "hud-l-size", boxItem(kStartLightsSlot), settings.startLightsBox.size);
    // The row counts its choices from 0, so the minimum is taken off here and put back below. The
    // labels hold only while kMinStartLights is 3: index 2 then means 5 lights.
    if (int extra = startLightCount(settings) - kMinStartLights;
        column.choiceRow("hud-l-count", "Lights", {"3", "4", "5"}, extra)) {
        settings.startCount = kMinStartLights + extra;
    }
    column.choiceRow("hud-l-look", "Look", {"One row", "Two rows"}, settings.startLook);
    column.note("Only before a standing start: they follow ZRV's own countdown and go out at the start.", kNoteGap);
}

void drawTowerRows(const HudTab& tab, const HudScene& scene, HudColumn& column) {
    column.towerNamesRow("hud-t-name", "Name", true);
    column.label("Columns");
    const Rectangle grid{column.x + HudColumn::kLabelWidth, column.y, column.width - HudColumn::kLabelWidth, 60};
    bool resized = false;
    for (int i = 0; const TowerColumn& towerColumn : kTowerColumns) {
        // Two columns by two rows: index 2 lands at the left, 28 down. A fifth box would fall on
        // top of the third, so more columns need a taller grid and another row step.
        const Vector2 at{columnOf(grid, i % 2, 2, 0).x, grid.y + (i < 2 ? 0.0F : 28.0F)};
        // The call stands on the right of |=, which does not short-circuit, so the remaining boxes
        // are still drawn after one has changed.
        resized |= column.towerColumnBox("hud-t-col-", towerColumn, towerColumn.shortLabel, at, true);
        ++i;
    }
    column.y += grid.height;
    resized |= column.towerRowsRow("hud-t-rows", true);

    const FullHudWidget& tower = tab.settings->hudBoxes[HudBox::Tower];
    // Other columns or rows give the tower another size, so it is moved to the place it already
    // has and moveHudBox deals with it at the new size. The stored place is in percent and the
    // call takes fractions: 25 becomes 0.25.
    if (resized) moveHudBox(*tab.settings, scene, HudBox::Tower, {tower.x / 100, tower.y / 100});
}

void drawPlaceRow(const HudTab& tab, const HudScene& scene, HudColumn& column, HudBox which) {
    FullHudWidget& box = tab.settings->hudBoxes[which];
    // Not a setting of its own: it is read from the box each frame, and the two calls below change
    // the box so that it reads as chosen.
    bool byHand = !isAutomatic(box);
    if (!column.choiceRow("hud-w-place", "Place", {"Automatic", "Where I put it"}, byHand)) return;
    if (!byHand) return makeAutomatic(box);
    // The box is still automatic when its rectangle is worked out, so it is fixed by its centre at
    // the spot where it is drawn now and does not jump.
    moveHudBox(*tab.settings, scene, which, centreFraction(scene, hudBoxRect(*tab.settings, scene, which)));
}

void drawBoxDetails(const HudTab& tab, const HudScene& scene, HudColumn& column, HudBox which) {
    Settings& settings = *tab.settings;
    FullHudWidget& box = settings.hudBoxes[which];
    drawSizeRow(tab, scene, column, "hud-w-size", boxItem(which), box.size);
    if (which != HudBox::Radar) {
        percentSliderRow(column, "hud-w-see", "See-through", box.seeThrough, kSeeThroughRange);
    } else if (percentSliderRow(column, "hud-w-see", "Background", settings.radarBackground, {0, 100, 1})) {
        // The slider has already written the value. The setter is called with it all the same, so
        // that whatever it does besides storing is not skipped.
        setRadarBackground(settings, settings.radarBackground);
    }
    if (which == HudBox::Map) column.choiceRow("hud-w-detail", "Detail", {"Detailed", "Simple"}, box.mapDetail);
    if (kHudBoxInfo[which].hasStyles()) {
        column.choiceRow("hud-w-style", which == HudBox::Map ? "View" : "Style", kBoxTexts[which].styles, box.style);
    }
    if (which == HudBox::Tower) drawTowerRows(tab, scene, column);
    if (which == HudBox::Tower || which == HudBox::Splits) {
        if (column.button("hud-timing-tab", "More on the Timing tab", 8)) tab.show(RaceHudTab::Timing);
    }
    // The two boxes whose notes describe an automatic place are the ones that offer a way back to
    // it.
    if (which == HudBox::Radar || which == HudBox::Delta) drawPlaceRow(tab, scene, column, which);
    column.note(kBoxTexts[which].note, kNoteGap);
}

// The order of the tests matters: the mirror and the split panel have notes that hold whether or
// not they are drawn, so they come before the test of drawn.
std::string_view gamePartNote(const HudScene& scene, const GameHudPart& part, bool drawn) {
    if (part.element == HudElement::Mirror) {
        return "ZRV draws its mirror in the bumper view; Every view draws it in the others too. Unticked: off on the "
               "screen, still on a phone (Multi-screen). Moved, ZRV's own place shows the road (Vulkan only).";
    }
    const bool isPanel = part.element == HudElement::Panel;
    // While the panel is in pieces, the whole may have no rectangle of its own. Tested later, it
    // would then get the note that ZRV does not draw it.
    if (isPanel && scene.panelPieces) {
        return "In the chase views the panel is four pieces (listed under it): pick one to move it. Untick to hide "
               "them.";
    }
    if (!drawn) return "ZRV does not draw it in this view. Untick to hide it in races.";
    if (part.isPanelPiece()) {
        return "One piece of the chase views' panel: it moves on its own. Untick Speedo panel to hide the panel.";
    }
    if (isPanel) return "The bumper and bonnet views' dash. In the chase views its pieces move one by one.";
    return "Drag it, or the mouse wheel to resize. Untick to hide it in races.";
}

void drawGamePartDetails(const HudTab& tab, const HudScene& scene, HudColumn& column, HudItem item) {
    Settings& settings = *tab.settings;
    HudElementLayout& layout = settings.hudElements[item.element()];
    // An empty rectangle means that the part has no place in this view; the size slider is then
    // disabled, as it is for a hidden part.
    const bool drawn = hudItemRect(settings, scene, item).width > 0;
    drawSizeRow(tab, scene, column, "hud-g-size", item, gamePartSize(layout),
                drawn && isVisible(settings, scene, item));
    if (tab.ui.button("hud-g-back", {column.x, column.y, column.width, 30}, "Back to ZRV's place",
                      ButtonKind::Secondary, layout.moved)) {
        // An empty layout replaces the whole entry, so place, size and the moved mark go together.
        tab.settings.set(layout, {});
    }
    column.y += 38;
    if (layout.moved) {
        column.note(format("Centre %.1f %% across, %.1f %% down, %d %%.", layout.x, layout.y, layout.size), kNoteGap);
    }
    // Any value but Both reads as ZRV's views. The row is enabled only while the mirror is shown,
    // since a choice writes Both or Screen over whatever is stored.
    if (bool everyView = settings.mirror == MirrorPlace::Both; item.element() == HudElement::Mirror) {
        if (column.choiceRow("hud-mirror-every", "Shows in", {"ZRV's views", "Every view"}, everyView,
                             isPartShown(settings, HudElement::Mirror))) {
            settings.mirror = everyView ? MirrorPlace::Both : MirrorPlace::Screen;
        }
    }
    column.note(gamePartNote(scene, gameHudParts[item.element()], drawn), kNoteGap);
}

}  // namespace

void drawItemDetails(const HudTab& tab, const HudScene& scene, HudColumn& column, HudItem item) {
    column.title(item.label(), colour::kAccent);
    if (!item.isBox()) return drawGamePartDetails(tab, scene, column, item);
    // The start lights are a box without a slot: their settings lie outside hudBoxes, so they fall
    // through to the last call.
    if (const HudSlot slot = item.slot()) return drawBoxDetails(tab, scene, column, *slot);
    drawStartLightsDetails(tab, scene, column);
}

}  // namespace zrvstock
