// What the tabs share around their race picture: its frame, the boxes on it, the mouse, and the settings' listing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hud/editing.h"
#include "pages/hud/hud_tabs.h"

namespace zrvstock {

inline constexpr float kColumnGap = 22;

// The largest picture of that shape at the top left of the room, but never lower than 120.
Rectangle pictureRect(Rectangle room, float aspect);
void drawPictureFrame(ui::Ui& ui, Rectangle picture, const ui::OwnedTexture& texture);

// Draws a box's sample and returns its rectangle.
Rectangle drawHudBox(const HudTab& tab, const HudScene& scene, HudSlot slot);

// The one gate of the mouse and the keys on every tab.
bool editorTakesInput(const ui::Ui& ui);

// Drags and resizes with the mouse. Returns `under`, the item at the mouse, when it was pressed or wheeled.
std::optional<HudItem> editWithMouse(const HudTab& tab, const HudScene& scene, std::optional<HudItem> under,
                                     WheelResize wheel = WheelResize::AboutItsCentre);

// The Radar and Timing tabs: the built-in chase view, room for a close-up below it, and a panel at the right.
// Each tab writes its own caption in the room between the picture and `below`.
struct ChaseViewLayout {
    HudScene scene;
    Rectangle below;  // under the picture and its caption, as wide as the picture may be
    Rectangle panel;
    float closeUpSize;
};

ChaseViewLayout drawChaseView(const HudTab& tab);
void drawChaseViewCaption(const HudTab& tab, const ChaseViewLayout& layout, std::string_view caption, float width);

// Draws those of the boxes that are on, in this order, and lets the mouse edit them; with none on, shows the notice.
// The wheel changes only a box's size: where the user put it stays as stored.
void editBoxesOnChaseView(const HudTab& tab, const HudScene& scene, std::initializer_list<HudBox> boxes,
                          std::string_view offNotice, float noticeWidth);

struct ListingStyle {
    std::string_view heading = "# zrv-start.env (what this page writes)";
    float textSize = 11.5F;
    float pitch = 16;
    float narrowest = 0;
    bool wrapLongLines = false;  // after a comma, where the room has the height for it; else they are cut
};

// At the top of the room, and not at all when the room is too small.
void drawSettingsListing(ui::Ui& ui, Rectangle room, std::span<const std::string> lines,
                         const ListingStyle& style = {});

}  // namespace zrvstock
