// The pictures that the page, the cards and the sheet share: a code's icon, and its presses as rows of buttons.
#pragma once

#include <string_view>

#include "cheats/catalogue.h"
#include "ui/ui.h"

namespace zrvstock {

void drawCodeIcon(ui::Ui& ui, std::string_view id, Vector2 at, float size, Color background);

struct ButtonPalette {
    Color tile, tileOutline;
    Color dPad, arrow;
    Color label, number;
    Color leftShoulder, rightShoulder;
    Color doneTile, doneOutline;
    Color current;
};

inline constexpr ButtonPalette kScreenButtons{
    .tile = ui::colour::kHover,
    .tileOutline = {60, 70, 88, 255},
    .dPad = {54, 63, 80, 255},
    .arrow = ui::colour::kWhite,
    .label = ui::colour::kWhite,
    .number = ui::colour::kTextSecondary,
    .leftShoulder = {128, 176, 255, 255},
    .rightShoulder = {240, 192, 96, 255},
    .doneTile = ui::mix(ui::colour::kCard, ui::colour::kOk, 0.3f),
    .doneOutline = ui::colour::kOk,
    .current = ui::colour::kAccent,
};

inline constexpr ButtonPalette kInkSaverButtons{
    .tile = ui::colour::kWhite,
    .tileOutline = {70, 74, 82, 255},
    .dPad = {226, 229, 234, 255},
    .arrow = {20, 22, 26, 255},
    .label = {20, 22, 26, 255},
    .number = {110, 116, 126, 255},
    .leftShoulder = {30, 90, 200, 255},
    .rightShoulder = {176, 104, 0, 255},
    .doneTile = {220, 245, 226, 255},
    .doneOutline = {40, 150, 70, 255},
    .current = {30, 90, 200, 255},
};

struct ButtonLook {
    float size = 0;
    ButtonPalette palette = kScreenButtons;
    Color background = ui::colour::kCard;
};

enum class PressState { Normal = 0, Done = 1, Current = 2 };

void drawPadButton(ui::Ui& ui, zrvcheats::PadMask mask, Vector2 at, const ButtonLook& look, PressState state);

inline constexpr int kNoCurrentPress = -1;

struct CodeButtonsStyle {
    ButtonLook look;
    bool centred = false;
    int current = kNoCurrentPress;  // the presses before it show as done
};

// Returns the height, which `codeButtonsHeight` gives without drawing.
float drawCodeButtons(ui::Ui& ui, const zrvcheats::Code& code, Vector2 at, float width, const CodeButtonsStyle& style);
float codeButtonsHeight(const zrvcheats::Code& code, float width, float size);

// The tinted box behind a memory aid, and the words that lead it.
inline constexpr std::string_view kMemoryAidLabel = "Remember it as";
void drawMemoryAidBox(ui::Ui& ui, Rectangle box, float radius, float outline = 1);

}  // namespace zrvstock
