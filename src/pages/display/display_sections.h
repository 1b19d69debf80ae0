// The Display page's tabs, and the pieces that they and the two other screen pages share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/settings_editor.h"
#include "display/notes.h"
#include "launch/features.h"
#include "launch/monitors.h"
#include "ui/card_parts.h"

namespace zrvstock {

struct DisplayState;

// The settings, and what decides which choices they have.
struct DisplayChoices {
    SettingsEditor settings;
    const GameProgramFeatures& features;
    std::span<const MonitorEntry> monitors;

    bool supports(GameProgramFeatures::Flag flag) const { return !features.lacks(flag); }
    const MonitorEntry* monitor() const { return targetMonitor(monitors, settings->monitor); }
};

struct ShaderRunFacts {
    std::string programStamp;
    bool running = false;
    bool gameBusy = false;
};

void drawPictureTab(ui::Ui& ui, const DisplayChoices& choices, DisplayState& state, Rectangle area);
void drawPreviewCard(ui::Ui& ui, const DisplayChoices& choices, DisplayState& state, Rectangle card);
void drawPreviewOverWindow(ui::Ui& ui, const SettingsEditor& settings, DisplayState& state);

void drawResolutionTab(ui::Ui& ui, const DisplayChoices& choices, Rectangle area);
void drawScreenTab(ui::Ui& ui, const DisplayChoices& choices, Rectangle area);  // a part of the Resolution tab

// True when the user asks for the shaders to be prepared.
bool drawGraphicsTab(ui::Ui& ui, const DisplayChoices& choices, const ShaderRunFacts& shaders, Rectangle area);

void drawCamerasTab(ui::Ui& ui, const DisplayChoices& choices, Rectangle area);
void drawTexturePacksTab(ui::Ui& ui, const SettingsEditor& settings, Rectangle area);

void drawRigCard(ui::Ui& ui, const Settings& settings, Rectangle card);

// ---- Inside a card

inline constexpr float kNoteSize = 12.5f;

// A row of a radio group, `top` below the card's top.
constexpr Rectangle radioRowAt(Rectangle card, float top, float height = 32) {
    return {card.x + 10, card.y + top, card.width - 20, height};
}

inline Color faintColour() { return ui::fade(ui::colour::kTextDim, 0.85f); }
Color noteColour(const Note& note);

// Small text, wrapped to the card. Both give its height.
float cardNoteHeight(ui::Ui& ui, Rectangle card, std::string_view text);
float drawCardNote(ui::Ui& ui, Rectangle card, float y, std::string_view text, Color colour = ui::colour::kTextDim);

// A card that is marked as not built yet unless the game program has what it sets.
void drawFeatureCard(ui::Ui& ui, Rectangle card, std::string_view title, bool supported);

// A check box for one bit of a set. Unticking the last bit leaves `whenEmpty`.
struct BitCheckbox {
    std::string id;
    Vector2 at{};
    std::string_view label;
    std::size_t bit = 0;
    bool enabled = true;
    std::uint32_t whenEmpty = 0;
};

void drawBitCheckbox(ui::Ui& ui, const SettingsEditor& settings, const BitCheckbox& box, std::uint32_t& bits);

}  // namespace zrvstock
