// The Texture packs tab: three switches that the game program acts on.
#include <algorithm>
#include <array>

#include "pages/display/display_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws one card of toggles from a table. An entry joins a control's id and texts to a pointer to
// a bool member of Settings, so one loop can reach each setting without a branch for it. The loop
// dereferences the editor, picks the member and hands that field to the toggle.
struct TextureSwitch {
    std::string_view id;
    bool Settings::*field;
    std::string_view label;
    std::string_view note;
};

constexpr std::array kSwitches{
    TextureSwitch{"tex-dump", &Settings::textureDump, "Save ZRV's textures",
                  "Each texture ZRV draws, saved once as a PNG in texture-dump next to ZRV.exe."},
    TextureSwitch{"tex-dump-opaque", &Settings::textureDumpOpaque, "Also save copies without transparency",
                  "In texture-dump\\_opaque, easier to view and edit."},
    TextureSwitch{"tex-replace", &Settings::textureReplace, "Load my textures",
                  "ZRV draws your PNGs from texture-replace instead (named like the saved ones, any size)."},
};

}  // namespace

void drawTexturePacksTab(Ui& ui, const SettingsEditor& settings, Rectangle area) {
    constexpr std::string_view kAbout =
        "Make your own textures: save ZRV's as pictures, edit them, then load your edited ones in place of ZRV's.";
    Rectangle card{area.x, area.y, std::min(area.width, 680.0f), 0};
    // The height has to be known before the card is painted, so the note is measured first. The
    // 246 for the rest is a fixed number that does not follow the length of kSwitches.
    card.height = cardNoteHeight(ui, card, kAbout) + 246;
    ui.card(card, "Texture packs");

    float y = card.y + 68 + drawCardNote(ui, card, card.y + 54, kAbout, faintColour());
    for (const TextureSwitch& row : kSwitches) {
        ui.text(row.label, innerLeft(card), y, 14);
        settings.toggle(ui, row.id, rightOf(card) - 60, y, (*settings).*row.field);
        // A note that wraps pushes the next switch down by its own height.
        y += 34 + ui.textWrapped(row.note, innerLeft(card), y + 22, card.width - 90, 12, faintColour());
    }
}

}  // namespace zrvstock
