/*
 * Resolves slots and keys to table rows. Boxes need a search because the start lights take a row
 * without a HudBox value; a game part's enum value is its row.
 */
#include "hud/hud_items.h"

#include <algorithm>

namespace zrvstock {

HudItem boxItem(HudSlot slot) {
    const auto row = std::ranges::find(hudBoxes, slot, &HudBoxRow::slot);
    return {HudItem::Kind::Box, static_cast<std::size_t>(row - hudBoxes.begin())};
}

std::optional<HudItem> findHudItem(std::string_view key) {
    for (const HudBoxRow& box : hudBoxes)
        if (box.key == key) return boxItem(box.slot);
    for (const GameHudPart& part : gameHudParts)
        if (part.key == key) return partItem(part.element);
    return std::nullopt;
}

}  // namespace zrvstock
