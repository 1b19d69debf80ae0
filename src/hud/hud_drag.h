// The item that the mouse holds.
#pragma once

#include <raylib.h>

#include <optional>

#include "hud/hud_items.h"

namespace zrvstock {

struct HudDrag {
    std::optional<HudItem> hudDragKey;
    Vector2 hudDragOffset{};  // from the item's centre to the mouse, in design units
};

}  // namespace zrvstock
