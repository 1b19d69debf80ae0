// One frame of the window: sidebar, page, footer, and whatever lies over them.
#include "app/app.h"
#include "app/hover_text.h"
#include "platform/clock.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kWholeLineWidth = 760;
constexpr float kWholeLinePadding = 12;
constexpr float kFooterGap = 16;  // between the footer's line and its badges

struct FooterLine {
    std::string_view text;
    float size;
    Color colour;
    Cut cut;  // where a line too long for the footer is shortened
};

// A line too long for the footer, such as a restore's status that tells where the old card was kept, is shown
// whole above it while the pointer rests on it.
void drawFooterLine(Ui& ui, const FooterLine& line, Vector2 at, float width) {
    const std::string shown = ui.ellipsize(line.text, width, line.size, FontStyle::Regular, line.cut);
    const float drawn = ui.text(shown, at.x, at.y, line.size, line.colour);
    if (shown != line.text && ui.hovered({at.x, at.y - 4, drawn, 24}))
        drawWholeTextAbove(ui, line.text, at, line.size, line.colour);
}

}  // namespace

void drawWholeTextAbove(Ui& ui, std::string_view text, Vector2 at, float size, Color colour) {
    const float boxWidth = std::min(ui.logicalWidth - at.x - kPageMargin, kWholeLineWidth);
    const float textWidth = boxWidth - 2 * kWholeLinePadding;
    const float height = ui.wrappedHeight(text, textWidth, size) + 2 * kWholeLinePadding;
    const Rectangle box{at.x - kWholeLinePadding, at.y - 8 - height, boxWidth, height};
    ui.fillRounded(moved(box, 2, 4), 8, withAlpha(colour::kBlack, 89));
    ui.panel(box, 8, colour::kControl);
    ui.textWrapped(text, box.x + kWholeLinePadding, box.y + kWholeLinePadding, textWidth, size, colour);
}

void App::drawFrame(int width, int height, const FrameInput& input) {
    ui.beginFrame(width, height, input);
    ui.fillRect(ui.window(), colour::kBackground);
    if (input.leftPressed || input.rightPressed || input.keysPressed.any()) userActedAt = clockSeconds();

    ui.inputBlocked = modal != Modal::None || displayPage.previewOpen;
    drawSidebar();
    drawPage();
    drawFooter();
    drawSettingsWarnings();  // over the page, as the pointer rests on the sidebar's settings line

    // The press that opens a dialog must not also work whatever the dialog puts under the mouse.
    ui.inputBlocked = modal != shownModal_;
    shownModal_ = modal;
    if (modal != Modal::None) drawModal();

    ui.inputBlocked = !shownPreview_;
    shownPreview_ = displayPage.previewOpen;
    if (displayPage.previewOpen) drawFullScreenPreview();

    ui.inputBlocked = false;
    ui.endFrame();
}

void App::drawPage() {
    const bool showsSaveDetails = savesPage.progressView && !savesPage.showsOpenedSave();
    // An opened save and the save details are views of their own on the Saves page, each with a reading of its own.
    const bool showsOpenedSave = page == Page::Saves && savesPage.showsOpenedSave();
    ui.showView(showsOpenedSave                           ? kPageCount
                : page == Page::Saves && showsSaveDetails ? kPageCount + 1
                                                          : static_cast<int>(page));
    switch (page) {
        case Page::Play: return drawPlayPage();
        case Page::Display: return drawDisplayPage();
        case Page::Controllers: return drawDevicesPage();
        case Page::Saves: return showsSaveDetails ? drawSaveDetailsPage() : drawCardsPage();
        case Page::Cheats: return drawCheatsPage();
        case Page::About: return drawAboutPage();
        case Page::MultiScreen: return drawThreeScreensPage();
        case Page::Garage: return drawGaragePage();
        case Page::Network: return drawLanBattlePage();
        case Page::Sound: return drawSoundPage();
        case Page::Roadmap: return drawRoadmapPage();
        case Page::RaceLab: return drawRaceLabPage();
        case Page::RaceHud: return drawRaceHudPage();
        case Page::Telemetry: return drawTelemetryPage();
    }
}

void App::drawPageTitle(std::string_view title, std::string_view subtitle) {
    ui.text(title, kPageLeft, 28, 28, colour::kText, FontStyle::Bold);
    ui.textFitted(subtitle, kPageLeft, 66, ui.logicalWidth - kPageLeft - kPageMargin, 14.5f, colour::kTextSecondary);
}

void App::drawFooter() {
    const float y = ui.logicalHeight - 32;
    float right = ui.logicalWidth - kPageMargin;
    const auto addBadge = [&](std::string_view label, Color tone) {
        right -= ui.badge(right - ui.badgeWidth(label), y - 3, label, fade(tone, 0.18f), tone) + 8;
    };
    if (testMode) addBadge("Test mode: hidden window", colour::kWarning);
    if (gameDevices.demo) addBadge("Demo devices", colour::kAccent);

    // The line takes what the badges leave of the footer.
    const float width = right - kFooterGap - kPageLeft;
    if (!statusText.empty()) {
        drawFooterLine(ui, {statusText, 13, theme(statusSlot), Cut::End}, {kPageLeft, y}, width);
    } else {
        const std::string line =
            "Settings: " + relativePathUtf8(install.settingsPath, install.root) + "  (ZRV.exe reads it at start)";
        drawFooterLine(ui, {line, 12.5f, colour::kTextDim, Cut::Middle}, {kPageLeft, y}, width);
    }
}

}  // namespace zrvstock
