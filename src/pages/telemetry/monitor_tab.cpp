// The Monitor tab: choosing the telemetry window's monitor, and trying the window out.
#include <algorithm>

#include "pages/telemetry/telemetry_tabs.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lets the user choose the monitor for the telemetry window, try the window out and compare the
// list that Windows gives. The switch and the map lead through switchWindow and pickMonitor to
// putWindowOn, which writes the settings; a refusal goes into state.message, which drawStatus
// shows. The plan was made before the tab is drawn, so a changed setting reaches the tiles and
// rows with the next frame's plan. The window is not opened here: a true result goes up to
// App::drawTelemetryPage, which starts it.
constexpr float kReportRowHeight = 55;
constexpr float kReportRowPitch = 64;

void putWindowOn(const TeleFrame& frame, const PlannedMonitor& monitor) {
    // The number is stored along with a text for the monitor, because Windows can renumber its
    // displays. The mirror setting comes last, as it is worked out from the settings just written.
    frame.settings.set(frame.settings->telemetryScreen, monitor.number);
    frame.settings.set(frame.settings->telemetryMonitor, telemetryMonitorText(monitor));
    updateTelemetryMirror(frame.settings, frame.state.layouts);
}

void switchWindow(const TeleFrame& frame, bool on) {
    if (!on) {
        // Screen 0 stands for no telemetry window. The stored monitor text is left as it was.
        frame.settings.set(frame.settings->telemetryScreen, 0);
        updateTelemetryMirror(frame.settings, frame.state.layouts);
    } else if (const PlannedMonitor* monitor = frame.plan.monitorToSwitchOn()) {
        putWindowOn(frame, *monitor);
    } else {
        frame.state.message = "Every monitor shows the game: connect another one for the telemetry window.";
    }
}

void pickMonitor(const TeleFrame& frame, const PlannedMonitor& monitor) {
    // An empty game label means that the game does not use this monitor. Otherwise the settings
    // stay as they are and only the message changes.
    if (monitor.gameLabel.empty()) {
        putWindowOn(frame, monitor);
        frame.state.message.clear();
    } else {
        frame.state.message =
            format("Monitor %d shows the game: change the game's screens on Multi-screen (and Display > Screen shape).",
                   monitor.number);
    }
}

void drawStatus(const TeleFrame& frame, float x, float y, float width) {
    const std::string& message = frame.state.message;
    // A message takes the place of the plan's own status text. A lost window gives the warning
    // colour even when there is no message.
    const bool warns = !message.empty() || frame.plan.windowLost();
    frame.ui.textWrapped(message.empty() ? frame.plan.statusText() : message, x, y, width, 12.5f,
                         warns ? colour::kWarning : colour::kTextSecondary);
}

void drawListButtons(const TeleFrame& frame, Rectangle row) {
    TeleState& state = frame.state;
    const bool canIdentify = !frame.testMode && !state.monitors.empty();
    // The numbers are asked for only after a click, as the right side of the && runs only then;
    // the message is set only if that fails.
    if (frame.ui.button("tele-identify", within(row, {0, 0, 170, 36}), "Identify monitors", ButtonKind::Secondary,
                        canIdentify) &&
        !identifyMonitors(state.monitors)) {
        state.message = "This system cannot show the monitors' numbers.";
    }
    if (frame.ui.button("tele-refresh", within(row, {180, 0, 130, 36}), "Refresh list")) {
        // Makes the list due at once, so refreshMonitors asks the system again on the next frame
        // and does not wait out its period.
        state.monitorsListedAt.expire();
        state.message.clear();
    }
}

// True when the window is asked for.
bool drawWindowButton(const TeleFrame& frame, Rectangle rect) {
    ChildProcess& browser = frame.state.browser;
    // Asked on each frame of this tab, so that a browser that has ended by itself turns the button
    // back into "Show it now".
    if (int exitCode = 0; browser.pollExit(exitCode)) browser = {};
    if (!browser.handle) {
        // Enabled only while the plan has a monitor for the window, because App::drawTelemetryPage
        // dereferences windowMonitor() after a true result.
        return frame.ui.button("tele-show", rect, "Show it now", ButtonKind::Primary,
                               frame.plan.windowMonitor() && !frame.busy);
    }
    if (frame.ui.button("tele-show", rect, "Close it")) {
        browser.kill();
        browser = {};
    }
    return false;
}

// Beside the buttons where the card is wide enough, else under them.
void drawBusyNote(Ui& ui, Rectangle row) {
    constexpr std::string_view kNote = "ZRV is running: it opens the window itself.";
    // The last button ends at 320 + 150 = 470, which leaves the note a gap of 10.
    constexpr float kButtonsWidth = 480;
    if (kButtonsWidth + ui.measureText(kNote, 12.5f) <= row.width) {
        ui.text(kNote, row.x + kButtonsWidth, row.y + 10, 12.5f, colour::kTextDim);
    } else {
        ui.text(kNote, row.x, bottomOf(row) + 2, 12.5f, colour::kTextDim);
    }
}

bool drawYourMonitorsCard(const TeleFrame& frame, Rectangle card) {
    Ui& ui = frame.ui;
    const Rectangle inner = inset(card, 20, 0);
    ui.card(card, "Your monitors");
    ui.text("Telemetry window on a monitor", inner.x, card.y + 51, 14);
    // The toggle works on a copy, since the plan is fixed for the frame; switchWindow carries the
    // new value into the settings.
    if (bool on = frame.plan.windowOn; ui.toggle("tele-mon-on", rightOf(card) - 64, card.y + 48, on, !frame.busy)) {
        switchWindow(frame, on);
    }

    // Of the 206 units taken off, 82 lie above the map and 124 below. A card 500 high has its map
    // from 82 to 376 and the status text at 384.
    const Rectangle map{inner.x, card.y + 82, inner.width, card.height - 206};
    if (frame.plan.monitors.empty()) {
        ui.text("Windows reports no monitors.", map.x, map.y + 10, 14, colour::kTextSecondary);
    } else if (map.height > 40) {
        if (const PlannedMonitor* clicked = drawMonitorMap(ui, frame.plan, map, !frame.busy)) {
            pickMonitor(frame, *clicked);
        }
    }
    drawStatus(frame, inner.x, bottomOf(card) - 116, inner.width);

    const Rectangle buttons{inner.x, bottomOf(card) - 56, inner.width, 36};
    drawListButtons(frame, buttons);
    if (frame.busy) drawBusyNote(ui, buttons);
    return drawWindowButton(frame, within(buttons, {320, 0, 150, 36}));
}

void drawReportRow(Ui& ui, const PlannedMonitor& monitor, Rectangle row) {
    const float x = row.x + 24;
    const float width = row.width - 30;
    ui.text(format("%d", monitor.number), row.x, row.y, 15, monitor.showsTelemetry ? colour::kAccent : colour::kText,
            FontStyle::Bold);
    ui.textFitted(monitor.friendlyName, x, row.y, width, 14, colour::kText, FontStyle::Semibold);
    ui.textFitted(format("%s · %dx%d · %d Hz · at %d, %d", monitor.device, monitor.width, monitor.height,
                         monitor.refreshRate, monitor.x, monitor.y),
                  x, row.y + 20, width, 12.5f, colour::kTextSecondary);
    ui.text(monitor.useLabel(), x, row.y + 38, 12.5f, monitor.showsTelemetry ? colour::kAccent : colour::kTextDim);
}

void drawReportCard(const TeleFrame& frame, Rectangle card) {
    Ui& ui = frame.ui;
    const Rectangle inner = inset(card, 20, 0);
    const float ruleY = bottomOf(card) - 150;
    ui.card(card, "As Windows reports them");
    // As many as fit show at once; any more scroll.
    const Rectangle list{inner.x, card.y + 48, inner.width + 14, std::max(ruleY - 8 - (card.y + 48), 0.0f)};
    const std::vector<PlannedMonitor>& monitors = frame.plan.monitors;
    // The last row has no gap after it: three monitors need 3 * 64 - 9 = 183 units.
    const float total = kReportRowPitch * static_cast<float>(monitors.size()) - (kReportRowPitch - kReportRowHeight);
    const float offset = ui.beginScroll("tele-monitors", list);
    // Starts at the first row that reaches into the list. An offset of 130 gives index 2, whose
    // row begins 2 units above the list's top; the loop ends at the first row below the list.
    for (auto index = static_cast<std::size_t>(offset / kReportRowPitch); index < monitors.size(); ++index) {
        const Rectangle row{inner.x, list.y - offset + kReportRowPitch * static_cast<float>(index), inner.width,
                            kReportRowHeight};
        if (row.y >= bottomOf(list)) break;
        drawReportRow(ui, monitors[index], row);
    }
    ui.endScroll("tele-monitors", total);
    ui.fillRect({inner.x, ruleY, inner.width, 1}, colour::kBorder);

    float y = ruleY + 10;
    y += ui.textWrapped(
        hasMirror(frame.state.layouts, TeleView::Monitor)
            ? "The monitor's layout has the rear-view mirror: ZRV sends it in every camera view (Layouts tab)."
            : "The monitor's layout has no rear-view mirror (Layouts tab).",
        inner.x, y, inner.width, 12.5f, colour::kTextSecondary);
    y += 10;
    gameMirrorRow(frame, inner.x, y, inner.width);
    ui.textWrapped("Windows can renumber displays after a driver update or replugging: ZRV finds the monitor by its "
                   "name and place first.",
                   inner.x, y + 32, inner.width, 12, colour::kTextDim);
}

}  // namespace

void gameMirrorRow(const TeleFrame& frame, float x, float y, float width) {
    frame.ui.textFitted("ZRV's own mirror on the game screen too", x, y + 2, width - 60, 13.5f, colour::kTextDim);
    // Every value but Page shows as on. The setting is written only when the toggle is used, and
    // then as Screen or Page.
    bool onScreen = frame.settings->mirror != MirrorPlace::Page;
    if (frame.ui.toggle("tele-mirror-screen", x + width - 44, y, onScreen, !frame.busy)) {
        frame.settings.set(frame.settings->mirror, onScreen ? MirrorPlace::Screen : MirrorPlace::Page);
    }
}

bool drawTelemetryMonitorTab(const TeleFrame& frame, Rectangle area) {
    // The report gets 36 percent of the width, up to 400. An area 1000 wide gives it 360 and the
    // left card 624; at 1200 the limit holds, and the left card gets 784.
    const auto [left, right] = splitColumns(area, area.width - std::min(area.width * 0.36f, 400.0f) - 16);
    const bool windowAskedFor = drawYourMonitorsCard(frame, left);
    drawReportCard(frame, right);
    return windowAskedFor;
}

}  // namespace zrvstock
