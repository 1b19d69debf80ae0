// The HUD layout tab's side column: every item with its tick, and the buttons for the whole layout.
#include "hud/editing.h"
#include "pages/hud/hud_column.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kNameLeft = 30;  // past the tick

// The row's highlight and name. A click on the name picks the item.
void drawItemName(const HudTab& tab, const HudColumn& column, HudItem item, bool shown, bool indented) {
    const Rectangle row{column.x, column.y, column.width, indented ? 20.0F : 22.0F};
    if (tab.state.hudLayoutSelection == item) {
        const float indent = indented ? kNameLeft : 0;
        tab.ui.fillRounded(inset({row.x + indent, row.y, row.width - indent, row.height}, -6, -3), 6, colour::kControl);
    }
    tab.ui.text(item.label(), row.x + (indented ? 44 : kNameLeft), row.y + 1, indented ? 12.5F : 13.5F,
                shown ? colour::kText : colour::kTextSecondary);
    const std::string id = format("%s-%s", item.isBox() ? "hud-row" : "hud-zrv-row", item.key());
    if (tab.ui.hitArea(id, {row.x + kNameLeft, row.y - 2, row.width - kNameLeft, row.height + 4})) {
        tab.state.hudLayoutSelection = item;
    }
}

// True when the tick was turned, which also picks the item.
bool drawTickedRow(const HudTab& tab, HudColumn& column, std::string_view tickId, HudItem item, bool& shown) {
    drawItemName(tab, column, item, shown, false);
    const bool turned = tab.settings.checkbox(tab.ui, tickId, column.x, column.y, shown, "");
    if (turned) tab.state.hudLayoutSelection = item;
    column.y += 28;
    return turned;
}

void drawBoxRows(const HudTab& tab, HudColumn& column) {
    for (const HudBoxRow& box : hudBoxes) {
        bool on = isBoxOn(*tab.settings, box.slot);
        if (drawTickedRow(tab, column, format("hud-tick-%s", box.key), boxItem(box.slot), on)) {
            setBoxOn(*tab.settings, box.slot, on);
        }
    }
}

void drawGamePartRows(const HudTab& tab, const HudScene& scene, HudColumn& column) {
    for (const GameHudPart& part : gameHudParts) {
        const HudItem item = partItem(part.element);
        bool shown = isPartShown(*tab.settings, part.element);
        if (part.isPanelPiece()) {
            if (!scene.panelPieces) continue;
            drawItemName(tab, column, item, shown, true);
            column.y += 24;
        } else if (drawTickedRow(tab, column, format("hud-zrv-%s", part.key), item, shown)) {
            setPartShown(*tab.settings, part.element, shown);
        }
    }
}

void drawLayoutButtons(const HudTab& tab, HudColumn& column) {
    const bool hidden = isGameHudHidden(*tab.settings);
    if (tab.ui.button("hud-hide-all", {column.x, column.y, column.width, 34},
                      hidden ? "Show ZRV's own HUD" : "Hide ZRV's own HUD",
                      hidden ? ButtonKind::Primary : ButtonKind::Secondary)) {
        setGameHudHidden(*tab.settings, !hidden);
        tab.settings.markChanged();
    }
    column.y += 42;
    if (tab.ui.button("hud-reset", {column.x, column.y, column.width, 34}, "Reset layout")) {
        resetHudLayout(*tab.settings);
        tab.settings.markChanged();
    }
    column.y += 46;
}

}  // namespace

void drawLayoutColumn(const HudTab& tab, const HudScene& scene, Rectangle panel) {
    HudColumn column(tab, "racehud-col", panel, kLayoutColumnStyle);
    const std::optional<HudItem> before = tab.state.hudLayoutSelection;
    column.title("Boxes", colour::kText);
    column.caption("YOURS");
    drawBoxRows(tab, column);
    column.y += 6;
    column.caption("ZRV'S OWN");
    drawGamePartRows(tab, scene, column);

    tab.ui.fillRect({column.x, column.y + 8, column.width, 1}, colour::kBorder);
    column.y += 20;
    if (const std::optional<HudItem> picked = tab.state.hudLayoutSelection) {
        // An item picked on the picture has its rows below the list, where they may lie out of view. One picked in
        // the list leaves the list as it is, so that the rows under the pointer do not move.
        const float top = column.y;
        drawItemDetails(tab, scene, column, *picked);
        const std::string key = format("%s %s", picked->isBox() ? "box" : "part", picked->key());
        if (picked == before) {
            column.keepInView(key, top, column.y);
        } else {
            column.takeAsShown(key, top);
        }
    }
    column.y += 6;
    drawLayoutButtons(tab, column);
}

}  // namespace zrvstock
