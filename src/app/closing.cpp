// Closing the window. A change of the settings that cannot be written is not dropped unsaid.
#include <algorithm>

#include "app/app.h"
#include "ui/page_widgets.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kDialogWidth = 560;
constexpr float kTextWidth = kDialogWidth - 56;
constexpr float kButtonsHeight = 38;

constexpr std::string_view kWhatNext =
    "The launcher tries again every few seconds, and closes once the change is saved. Without it, ZRV and the next "
    "start of the launcher use the file as it is.";

bool nothingUnsaved(const App& app) { return !app.settingsDirty && !app.settingsSaveFailed; }

}  // namespace

bool App::mayClose() {
    if (closingWaitsForCardWork()) return false;  // a change of a card is never cut off
    if (quitWithoutSaving || nothingUnsaved(*this) || saveSettings()) return true;
    modal = Modal::UnsavedSettings;
    return false;
}

bool App::closeIsDecided() const {
    return quitWithoutSaving || (modal == Modal::UnsavedSettings && nothingUnsaved(*this));
}

void App::drawUnsavedSettingsDialog() {
    const float problemHeight = ui.wrappedHeight(settingsSaveProblem, kTextWidth, 14);
    const float nextHeight = ui.wrappedHeight(kWhatNext, kTextWidth, 13);
    const float height = 76 + problemHeight + 12 + nextHeight + 28 + kButtonsHeight + 28;
    const Rectangle box = drawDialogFrame(ui, kDialogWidth, std::max(height, 220.0f));
    ui.icon(Icon::WarningSign, within(box, {28, 28, 26, 26}), colour::kWarning);
    ui.text("The last change is not saved", box.x + 66, box.y + 28, 20, colour::kText, FontStyle::Bold);
    float y = box.y + 76;
    y += ui.textWrapped(settingsSaveProblem, box.x + 28, y, kTextWidth, 14) + 12;
    ui.textWrapped(kWhatNext, box.x + 28, y, kTextWidth, 13, colour::kTextSecondary);

    const float buttons = bottomOf(box) - 28 - kButtonsHeight;
    if (ui.keyPressed(KEY_ESCAPE)) modal = Modal::None;  // the launcher stays open
    if (ui.button("unsaved-quit", {box.x + kDialogWidth - 348, buttons, 160, kButtonsHeight}, "Quit without it",
                  ButtonKind::SoftDanger)) {
        quitWithoutSaving = true;
    }
    if (ui.button("unsaved-retry", {box.x + kDialogWidth - 168, buttons, 140, kButtonsHeight}, "Try again",
                  ButtonKind::Primary)) {
        saveSettings();
    }
}

}  // namespace zrvstock
