// The pieces of the Cheats page.
#pragma once

#include <string_view>

#include "app/settings_editor.h"
#include "cheats/advice.h"
#include "pages/cheats/pen.h"
#include "ui/ui.h"

namespace zrvstock {

inline constexpr std::string_view kCheatBodyScroll = "cheat-body";

// Texts and statuses follow the situation's effective switches; controls change the settings themselves.
struct CheatsView {
    ui::Ui& ui;
    SettingsEditor settings;
    const zrvcheats::Situation& situation;
};

// ---- header.cpp

struct SaveFacts {
    bool onCardFile = false;
    bool read = true;  // false until the save and the scan of the card are first in
    bool unreadable = false;
};

struct CheatsHeader {
    float height = 0;
    bool backupLinkClicked = false;
};

CheatsHeader drawCheatsHeader(const CheatsView& view, SaveFacts save, Vector2 at, float width);

// ---- code_list.cpp

void drawCodeList(const CheatsView& view, Rectangle area, int& selected);

// ---- detail.cpp

enum class DetailClick { None, ShowBig, Practise, SaveCard, PrintOrPdf };
DetailClick drawCheatDetail(const CheatsView& view, const zrvcheats::Code& code, Rectangle area, bool canPractise);

// ---- detail_body.cpp

// The fullest form of a code's sections that fits the area. When none does, they scroll.
void drawCheatDetailBody(const CheatsView& view, const zrvcheats::Code& code, Rectangle area);

// ---- shared_widgets.cpp

struct CheatSwitch {
    std::string_view id;
    bool CheatSettings::*flag;
    bool supported = false;  // by the game program; a switch that is not shows off, and cannot be changed
    std::string_view label;
};

struct DrawnSwitch {
    bool changed = false;
    float nextX = 0;  // for a badge after the label
};

DrawnSwitch drawCheatSwitch(const CheatsView& view, const CheatSwitch& cheatSwitch, Vector2 at);

// Whether the code is on the in-game card, and so on the sheet. True when a click changed it.
bool drawCardTick(ui::Ui& ui, SettingsEditor settings, std::string_view id, const zrvcheats::Code& code, Vector2 at,
                  std::string_view label = {});

void drawStatusBadge(ui::Ui& ui, zrvcheats::CodeStatus status, Vector2 at, float size, Color background);

// An exclamation mark beside the line of text that has this top.
void drawWarningMark(ui::Ui& ui, float centreX, float top);
// The mark and its text. Returns the height.
float warningLine(const Pen& pen, std::string_view text, Vector2 at, float width,
                  Color textColour = ui::colour::kWarning);

}  // namespace zrvstock
