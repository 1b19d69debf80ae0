// The four tabs of the Race HUD page, and what they work with.
#pragma once

#include "app/settings_editor.h"
#include "app/state/hud_state.h"
#include "hud/geometry.h"
#include "ui/ui.h"

namespace zrvstock {

// One frame of a tab.
struct HudTab {
    ui::Ui& ui;
    SettingsEditor settings;
    HudState& state;
    const Font& sampleFont;
    Rectangle area;  // below the tab strip

    void show(RaceHudTab other) const {
        state.raceHudTab = other;
        state.drag.hudDragKey.reset();
        ui.closePopup();
    }
};

void drawHudLayoutTab(const HudTab& tab, const Path& programFolder, bool testMode);
void drawRadarTab(const HudTab& tab);
void drawStartLightsTab(const HudTab& tab);
bool drawTimingTab(const HudTab& tab);  // true when the user asks for the Race Lab's drivers

// The HUD layout tab's lists of items, with the details of the picked one below them.
class HudColumn;
void drawLayoutColumn(const HudTab& tab, const HudScene& scene, Rectangle panel);
void drawItemDetails(const HudTab& tab, const HudScene& scene, HudColumn& column, HudItem item);

}  // namespace zrvstock
