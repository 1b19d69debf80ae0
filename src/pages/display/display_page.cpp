// The Display page's frame, and what its tabs need from the App.
#include <algorithm>

#include "app/app.h"
#include "display/display_tabs.h"
#include "display/screen_choices.h"
#include "pages/display/display_sections.h"

namespace zrvstock {
namespace {

// Draws the Display page: the tab strip settles which tab is shown, and the page then passes that
// tab the settings, the program's features and the monitors. The tab strip works from the tabs
// offered for this game program, and looking up the index relies on the shown tab being one of
// them. The shown tab is stored at each drawing, not only after a click, so later readers of the
// setting find what is on screen. The full screen preview is updated separately, and only while it
// can be seen.
DisplayTab drawTabStrip(App& app, Rectangle area) {
    const std::vector<OfferedTab> tabs = displayTabs(app.programFeatures, app.featuresUnchecked);
    DisplayTab shown = shownDisplayTab(app.settings.displayTab, tabs);
    auto index = static_cast<std::size_t>(std::ranges::find(tabs, shown, &OfferedTab::tab) - tabs.begin());
    if (ui::tabStrip(app.ui, "display-tabs", area.x, 94, area.width, {tabs, &OfferedTab::label}, index, 14.5f)) {
        shown = tabs[index].tab;
        // A popup belongs to the tab that opened it, so it must not stay open over the next one.
        app.ui.closePopup();
        app.markSettingsChanged();
    }
    app.settings.displayTab = static_cast<int>(shown);
    return shown;
}

bool showsPreview(const App& app) {
    if (app.displayPage.previewOpen) return true;
    if (app.page != Page::Display) return false;
    const std::vector<OfferedTab> tabs = displayTabs(app.programFeatures, app.featuresUnchecked);
    return shownDisplayTab(app.settings.displayTab, tabs) == DisplayTab::Picture;
}

}  // namespace

void App::drawDisplayPage() {
    drawPageTitle("Display", "The picture, the screen and how ZRV draws it. Changes are saved as you make them.");
    // This comes before the tabs are drawn, so that they already show the resolution settings the
    // preset has led to.
    if (followResolutionPreset(settings, programFeatures, targetMonitor())) markSettingsChanged();

    const Rectangle area{kPageLeft, 144, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 192};
    const DisplayChoices choices{editSettings(), programFeatures, monitors};
    // The strip is drawn first and returns the tab after a click, so the new tab's content appears
    // in the same drawing.
    switch (drawTabStrip(*this, area)) {
        case DisplayTab::Picture: return drawPictureTab(ui, choices, displayPage, area);
        case DisplayTab::Resolution: return drawResolutionTab(ui, choices, area);
        case DisplayTab::Cameras: return drawCamerasTab(ui, choices, area);
        case DisplayTab::TexturePacks: return drawTexturePacksTab(ui, choices.settings, area);
        case DisplayTab::Graphics:
            if (drawGraphicsTab(ui, choices, {lookAtProgramStamp(), shaderRun, isGameBusy()}, area)) {
                startShaderPreparation();
            }
    }
}

void App::updateFullScreenPreview() {
    if (!showsPreview(*this)) return;  // two renders of a whole screen are not worth making unseen
    displayPage.preview.update(planPreview(settings, programFeatures, monitors), displayPage.shader);
}

void App::drawFullScreenPreview() { drawPreviewOverWindow(ui, editSettings(), displayPage); }

}  // namespace zrvstock
