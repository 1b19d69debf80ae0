// Where the game's window opens, and how much of it the races fill.
#include <algorithm>
#include <array>

#include "display/screen_choices.h"
#include "pages/display/display_sections.h"
#include "ui/choice_list.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// More monitors than this scroll inside the list, so the card's height stays bounded.
constexpr std::size_t kMostMonitorRows = 4;
// A row is 36 high, which leaves 4 between rows.
constexpr float kMonitorRowPitch = 40;
constexpr float kMonitorBarRoom = 10;

struct ScreenModeText {
    std::string_view label;
    std::string_view description;
};

// Must keep the order of ScreenMode: the mode's number indexes this array, and the control's
// labels are taken from it in the same order.
constexpr std::array<ScreenModeText, 4> kScreenModes{{
    {"Full screen", "ZRV takes over the monitor. Esc or Alt+Enter gives a window."},
    {"Borderless window", "A window without edges covering the whole monitor: quick to Alt+Tab. Esc leaves it."},
    {"Window", "A normal window you can move and resize. Alt+Enter makes it full screen."},
    {"Across all monitors", "One window without edges over every monitor; the picture keeps its shape in the middle."},
}};

// Only reports the press; choosing the monitor is left to the caller.
bool drawMonitorRow(Ui& ui, const MonitorEntry& monitor, Rectangle row, bool selected, bool enabled) {
    const bool pressed = ui.selectable(format("mon-%d", monitor.index), row, selected, enabled);
    const float middle = centreOf(row).y;
    // A disabled row keeps its dot if it is the chosen one, but in the dim colour, so the choice
    // can still be read.
    const Color mark = selected && enabled ? colour::kAccent : colour::kTextDim;
    ui.ring(row.x + 18, middle, 6.5f, 8, mark);
    if (selected) ui.circle(row.x + 18, middle, 4, mark);
    ui.textFitted(monitor.name, row.x + 36, centredTextTop(row, 14), row.width - 230, 14, labelColour(enabled),
                  FontStyle::Bold);

    float right = rightOf(row) - 12;
    // The text returns its width, so `right` moves to its left edge and the badge can sit 8 before
    // it, however long the mode's text is.
    right -= ui.text(format("%d × %d · %d Hz", monitor.width, monitor.height, monitor.refreshRate), right,
                     centredTextTop(row, 13), 13, colour::kTextSecondary, FontStyle::Regular, Align::Right);
    if (monitor.primary) {
        ui.badge(right - 8 - ui.badgeWidth("main", 11.5f), centredTextTop(row, 11.5f) - 4, "main",
                 fade(colour::kAccent, 0.18f), colour::kAccent, 11.5f);
    }
    return pressed;
}

// Four rows show at once; more monitors scroll, and the chosen one is kept in view.
void drawMonitorRows(Ui& ui, const DisplayChoices& choices, Rectangle list, bool enabled) {
    const SettingsEditor& settings = choices.settings;
    const std::span<const MonitorEntry> monitors = choices.monitors;
    const float total = kMonitorRowPitch * static_cast<float>(monitors.size());
    // The pointer must point into this same span, because its distance from the start gives the
    // row: the third monitor has the top 2 × 40 = 80. With no chosen monitor the list stays where
    // it is.
    if (const MonitorEntry* chosen = choices.monitor()) {
        const float top = kMonitorRowPitch * static_cast<float>(chosen - monitors.data());
        // Has to come before beginScroll, so that the offset used for the rows below already takes
        // the chosen row into account.
        ui.keepInView("mon-list", list.height, format("%d", chosen->index), top, top + kMonitorRowPitch);
    }
    const float offset = ui.beginScroll("mon-list", list);
    // The rows give up room for the bar only when the list overflows: five monitors need 200
    // against the 160 in view. The half unit keeps rounding from counting as overflow.
    const float width = list.width - (total > list.height + 0.5f ? kMonitorBarRoom : 0);
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const Rectangle row{list.x, list.y - offset + kMonitorRowPitch * static_cast<float>(index), width, 36};
        // Rows wholly outside the list are neither drawn nor able to take a press.
        if (bottomOf(row) < list.y || row.y >= bottomOf(list)) continue;
        const MonitorEntry& monitor = monitors[index];
        if (drawMonitorRow(ui, monitor, row, &monitor == choices.monitor(), enabled)) {
            // The change is marked only if selectMonitor reports one.
            settings.markIf(selectMonitor(choices.monitors, monitor.index, settings->monitor));
        }
    }
    // The last row has no gap after it, so its 4 units are taken off: five monitors give a content
    // height of 196.
    ui.endScroll("mon-list", total - (kMonitorRowPitch - 36));
}

void drawWindowSizeRow(Ui& ui, const DisplayChoices& choices, Rectangle card, float y) {
    const SettingsEditor& settings = choices.settings;
    ChoiceList<WindowSize> sizes;
    for (const WindowSize& size : windowSizes(*settings, choices.monitor())) {
        sizes.add(format("%d × %d", size.width, size.height), size);
    }
    // The list is built from the settings and the monitor in each frame, so the current size has
    // to be chosen in it again.
    sizes.choose({settings->windowWidth, settings->windowHeight});
    ui.text("Window size", innerLeft(card), y + 8, 14);
    if (const auto picked = sizes.dropdown(ui, "window-size", {card.x + 140, y, card.width - 160, 34})) {
        // One pick carries both numbers, and they are stored together so that the window never
        // gets the width of one size with the height of another.
        settings.set(settings->windowWidth, picked->width);
        settings.set(settings->windowHeight, picked->height);
    }
}

// Returns its height.
float drawDisplayCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    // Read once, before the control can change it. The height, description, warning and size row
    // all use this value, so a new mode takes effect in the layout on the next frame.
    const ScreenMode mode = screenModeOf(*settings);
    // An empty monitor list still keeps the room of one row.
    const std::size_t rowsInView = std::clamp(choices.monitors.size(), std::size_t{1}, kMostMonitorRows);
    const float rowsHeight = kMonitorRowPitch * static_cast<float>(rowsInView);
    const bool warns = mode == ScreenMode::FullScreen && !choices.supports(&GameProgramFeatures::exclusiveFullScreen);
    const float warningHeight = warns ? 18 : 0;
    // The extra 50 in window mode is for the size row. With two monitors the card is 80 + 206 =
    // 286 high: the rows end at 222, the size row runs from 232 to 266, and 20 remain.
    card.height = rowsHeight + warningHeight + (mode == ScreenMode::Window ? 206.0f : 156.0f);
    ui.card(card, "Display");

    // `picked` is a copy, so the control never writes the mode itself; chooseScreenMode turns the
    // pick into settings, and the change is then marked by hand.
    if (ScreenMode picked = mode; ui.segmented("screen-mode", {innerLeft(card), card.y + 52, innerWidth(card), 34},
                                               {kScreenModes, &ScreenModeText::label}, picked, true, kNoteSize)) {
        chooseScreenMode(*settings, picked);
        settings.markChanged();
    }
    ui.textFitted(kScreenModes[static_cast<std::size_t>(mode)].description, innerLeft(card), card.y + 98,
                  innerWidth(card), kNoteSize, colour::kTextDim);
    if (warns) {
        ui.textFitted("This ZRV program has the borderless one only: Play gives it that.", innerLeft(card),
                      card.y + 116, innerWidth(card), kNoteSize, colour::kWarning);
    }

    // The warning sits between the description and the list, so its 18 units push down the
    // heading, the rows and the size row together.
    const float rowsTop = card.y + 142 + warningHeight;
    ui.text("Monitor", innerLeft(card), rowsTop - 20, kNoteSize, colour::kTextDim, FontStyle::Bold);
    // A window across all monitors has no single one to open on, so the rows are greyed in that
    // mode.
    drawMonitorRows(ui, choices, {card.x + 12, rowsTop, card.width - 24, rowsHeight},
                    mode != ScreenMode::AcrossMonitors);
    if (mode == ScreenMode::Window) drawWindowSizeRow(ui, choices, card, rowsTop + rowsHeight + 10);
    return card.height;
}

void drawOnThisScreenCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    ui.card(card, "On this screen");
    const RaceTarget target = raceTargetSize(*choices.settings, choices.monitors);
    // At least 1 in each direction, because both are divisors below.
    const auto width = static_cast<float>(std::max(target.size.width, 1));
    const auto height = static_cast<float>(std::max(target.size.height, 1));
    const float room = card.height - 70;
    // One scale for both directions keeps the screen's shape. On a card of 600 × 230, a 1920 ×
    // 1080 target gets min(240 / 1920, 160 / 1080) = 0.125, so it is drawn 240 × 135 and centred
    // in the room of 160.
    const float scale = std::min(std::min(0.4f * card.width, 280.0f) / width, room / height);
    const Rectangle screen =
        within(card, {kCardInset, 52 + (room - height * scale) / 2, width * scale, height * scale});
    const PictureFit& fit = target.fit;
    ui.fillRect(screen, colour::kBlack);
    ui.strokeRounded(inset(screen, -3), 4, 1.5f, colour::kTextDim);
    // The fit is in the target's pixels, so the same scale brings it into the small screen. What
    // stays black around it is the bars.
    ui.fillRect(within(screen, {fit.x * scale, fit.y * scale, fit.width * scale, fit.height * scale}),
                fade(colour::kAccent, 0.35f));

    const bool fullScreen = choices.settings->fullScreen;
    const float x = rightOf(screen) + 24;
    const float textWidth = rightOf(card) - kCardInset - x;
    const float y = card.y + 56;
    // The returned height places the second text, which moves down when the first one wraps.
    const float used =
        ui.textWrapped(racesFillText(target, fullScreen), x, y, textWidth, 15, colour::kText, FontStyle::Bold);
    ui.textWrapped(blackBarsText(target, fullScreen), x, y + used + 10, textWidth, kNoteSize, colour::kTextSecondary);
}

}  // namespace

void drawScreenTab(Ui& ui, const DisplayChoices& choices, Rectangle area) {
    Rectangle rest = splitRows(area, drawDisplayCard(ui, choices, area)).second;
    // Too little height for the drawing and its texts: the card is left out and not squeezed. With
    // more room it stops growing at 230.
    if (rest.height < 170) return;
    rest.height = std::min(rest.height, 230.0f);
    drawOnThisScreenCard(ui, choices, rest);
}

}  // namespace zrvstock
