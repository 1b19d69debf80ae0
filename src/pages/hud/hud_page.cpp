// The Race HUD page's frame, and what its tabs need from the App.
#include <array>

#include "app/app.h"
#include "pages/hud/hud_tabs.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

constexpr float kTabStripTop = 94;
constexpr float kTabTop = 144;
constexpr float kFooterHeight = 48;
constexpr int kSampleFontPixels = 96;

struct TabText {
    std::string_view label;
    std::string_view subtitle;
};

// In the order of RaceHudTab's values, since subtitleOf uses the value as an index and the tab
// strip takes its labels from here.
constexpr std::array<TabText, 4> kTabs{{
    {"HUD layout", "Drag boxes to move them, mouse wheel to resize. Changes are saved as you make them."},
    {"Radar", "The cars around you, seen from above, and how far it looks. Changes are saved as you make them."},
    {"Start lights", "Standing starts: lights in place of ZRV's countdown, and how the start is held. Changes are "
                     "saved as you make them."},
    {"Timing",
     "Who is where and how far apart: the timing tower and the split times. Changes are saved as you make them."},
}};

std::string_view subtitleOf(RaceHudTab tab) {
    const auto index = static_cast<std::size_t>(tab);
    // A value outside the table gets the first tab's subtitle, which matches the page's switch,
    // where the default draws the HUD layout.
    return kTabs[index < kTabs.size() ? index : 0].subtitle;
}

const Font& sampleFont(ui::Ui& ui, HudGraphics& graphics) {
    // A texture id of 0 means that no font is loaded yet. Once loaded, it stays in the page's
    // graphics and later frames reuse it.
    if (graphics.sampleFont.get().texture.id == 0) {
        graphics.sampleFont = ui::OwnedFont(ui.loadScalableFont(kSampleFontPixels, ui::FontStyle::Bold));
    }
    return graphics.sampleFont;
}

void openRaceLabDrivers(App& app) {
    app.page = Page::RaceLab;
    selectRaceLabTab(app.raceLabPage, RaceLabTab::Drivers);
    // This page is no longer drawn after the switch and so cannot notice the mouse button's
    // release; a drag still under way has to end here.
    app.ui.dragId.clear();
    app.hudPage.drag.hudDragKey.reset();
}

}  // namespace

void App::drawRaceHudPage() {
    drawPageTitle("Race HUD", subtitleOf(hudPage.raceHudTab));
    loadTowerDriverNames(hudPage.drivers, install.root, settings.aiDriverNames, testMode);

    const Rectangle area{kPageLeft, kTabTop, ui.logicalWidth - kPageLeft - kPageMargin,
                         ui.logicalHeight - kTabTop - kFooterHeight};
    const HudTab tab{ui, editSettings(), hudPage, sampleFont(ui, hudPage.graphics), area};
    // The strip edits a copy, so that the change goes through show, which also drops the drag and
    // closes an open popup. It runs before the switch below, so the chosen tab is drawn in this
    // same frame.
    if (RaceHudTab chosen = hudPage.raceHudTab;
        ui::tabStrip(ui, "racehud-tabs", area.x, kTabStripTop, area.width, {kTabs, &TabText::label}, chosen, 14.5F)) {
        tab.show(chosen);
    }

    switch (hudPage.raceHudTab) {
        case RaceHudTab::Radar: drawRadarTab(tab); break;
        case RaceHudTab::StartLights: drawStartLightsTab(tab); break;
        case RaceHudTab::Timing:
            // The tab only reports the wish, because changing pages needs the App, which HudTab
            // does not carry.
            if (drawTimingTab(tab)) openRaceLabDrivers(*this);
            break;
        default: drawHudLayoutTab(tab, programFolder(install), testMode);
    }
    // The tabs hear nothing of a release behind a dialog or an open list.
    if (!ui.input.leftDown) hudPage.drag.hudDragKey.reset();
}

}  // namespace zrvstock
