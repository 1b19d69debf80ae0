// The Telemetry screen page's frame, and what its tabs need from the App.
#include <algorithm>

#include "app/app.h"
#include "pages/telemetry/telemetry_tabs.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/program_search.h"
#include "telemetry/browser_window.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

// Runs the page around the tabs: it loads the layouts, refreshes what the open tab needs, gathers
// it all in a TeleFrame and hands that to the tab. The first frames may find the layouts still
// being read; drawTelemetryPage then draws a reading card and stops. Code that cannot wait for a
// later frame calls App::teleState, which ends with a loaded state in every case. All of it shares
// the one TeleState held by telemetryPage.
constexpr double kLookupPeriod = 5;  // asking the system for its monitors or addresses can take milliseconds

void refreshMonitors(const App& app, TeleState& state) {
    // The demo takes its monitors from the App on every frame and does not ask the system.
    if (app.options.demo) {
        state.monitors = asDisplayMonitors(app.monitors);
    } else if (state.monitorsListedAt.due(clockSeconds(), kLookupPeriod)) {
        state.monitors = listDisplayMonitors();
    }
}

void refreshPhoneAddress(const App& app, TeleState& state) {
    if (app.options.demo) {
        // Takes the first of the demo's addresses, so that list must not be empty.
        state.phone.useAddress(listLanAddresses(true).front().address);
        state.phone.lanAdapter = "Wi-Fi";
    } else if (state.lanCheckedAt.due(clockSeconds(), kLookupPeriod)) {
        // The same call fills in the adapter's name, which the scan card shows under the code.
        state.phone.useAddress(findLanAddress(&state.phone.lanAdapter));
    }
}

constexpr float kNoticeTextSize = 13;

// A strip above the tab, which it moves down. Returns what is left below it.
Rectangle withFileNotice(ui::Ui& ui, std::string_view text, Rectangle area) {
    const auto [strip, rest] = ui::splitRows(area, fileNoticeHeight(ui, text, area.width), 12);
    drawFileNotice(ui, text, strip);
    return rest;
}

// Returns the message for the user.
std::string showTelemetryWindow(App& app, TeleState& state, const DisplayMonitor& monitor) {
    const Path browser = findEdgeProgram();
    if (browser.empty()) {
        return "Microsoft Edge is not installed: ZRV needs it for the telemetry window. The phone's address works in "
               "any browser.";
    }
    const Path pageFile = telemetryPageFile(programFolder(app.install));
    if (!isFile(pageFile)) return "There is no pages folder next to the ZRV program.";

    // Marks the layouts as changed even without an edit, ahead of the save. Both come before the
    // start, as the window is to show the layouts as they are now.
    state.dirty = true;
    app.saveTelemetryLayouts();
    std::string error;
    // The started process is kept in state.browser, where drawWindowButton polls it and can end
    // it.
    if (!telemetryWindowSpec(browser, pageFile, state.layouts, monitor).start(state.browser, error)) {
        return "Edge did not start: " + error;
    }
    return "Shown now: \"Waiting for a race\" until ZRV is in a race. ZRV opens it by itself when it starts.";
}

}  // namespace

float fileNoticeHeight(ui::Ui& ui, std::string_view text, float width) {
    // Must match the insets in drawFileNotice: 38 on the left for the icon and 12 on the right
    // make 50, and 10 above and below make 20.
    return ui.wrappedHeight(text, width - 50, kNoticeTextSize) + 20;
}

void drawFileNotice(ui::Ui& ui, std::string_view text, Rectangle strip) {
    ui.panel(strip, 8, ui::fade(ui::colour::kWarning, 0.1f), ui::fade(ui::colour::kWarning, 0.4f));
    ui.icon(ui::Icon::WarningSign, {strip.x + 12, strip.y + 11, 16, 16}, ui::colour::kWarning);
    ui.textWrapped(text, strip.x + 38, strip.y + 10, strip.width - 50, kNoticeTextSize);
}

namespace {

// What the load of the layouts' file found, once it is there.
void takeTeleState(App& app, std::optional<std::shared_ptr<TeleState>> loaded) {
    // An empty optional means that the load is not finished; the page stays without a state and
    // asks again later.
    if (!loaded) return;
    app.telemetryPage.loaded = std::move(*loaded);
    app.settings.telemetryBlack =
        app.telemetryPage.loaded->layouts.bgBlack;  // as the file has it, as the load gives it
}

// The page's first frame starts the reading of the layouts' file beside the frames; null until it is in.
TeleState* loadedTeleState(App& app) {
    TelemetryState& page = app.telemetryPage;
    if (page.loaded) return page.loaded.get();
    if (!page.load.pending()) {
        // The path and the black setting are copied into the task, which works on a settings
        // object of its own. So it touches nothing of the App while frames go on; takeTeleState
        // carries the result over.
        page.load.start([path = telemetryLayoutPath(app.install.settingsPath),
                         black = app.settings.telemetryBlack](const std::stop_token&) {
            auto state = std::make_shared<TeleState>();
            ExtendedSettings read;
            read.telemetryBlack = black;
            state->load(path, read);
            return state;
        });
    }
    // Test mode waits for the load here, so that its frames need not pass through the reading
    // card.
    takeTeleState(app, app.testMode ? page.load.takeWithin(kWithoutWindow) : page.load.take());
    return page.loaded.get();
}

}  // namespace

TeleState& App::teleState() {
    // A load under way is waited for first, which spares a second reading of the file. If it still
    // brings nothing, the file is read on the spot. Once a state is set, neither function takes a
    // later result, so pointers to it stay good.
    if (!telemetryPage.loaded && telemetryPage.load.pending())
        takeTeleState(*this, telemetryPage.load.takeWithin(kWithoutWindow));
    if (!telemetryPage.loaded) {
        telemetryPage.loaded = std::make_shared<TeleState>();
        telemetryPage.loaded->load(telemetryLayoutPath(install.settingsPath), settings);
    }
    return *telemetryPage.loaded;
}

void updateTelemetryMirror(const SettingsEditor& settings, const TeleLayouts& layouts) {
    const bool wanted = needsTelemetryMirror(layouts, *settings);
    // Writes only a value that differs, so calling this after any change does not mark the
    // settings as changed for nothing.
    if (settings->telemetryMirror != wanted) settings.set(settings->telemetryMirror, wanted);
}

// Puts the page into a fixed state for one shot: default layouts, no edit, no message, and the tab
// and box that the shot names.
void App::resetTelemetryForShot(TeleShot shot) {
    TeleState& state = teleState();
    state.layouts = defaultTeleLayouts();
    state.dirty = false;
    state.edit = {};
    state.message.clear();
    state.view = TeleView::Monitor;

    const auto showLayout = [&](TeleView view, TeleKind picked) {
        state.tab = TeleTab::Layouts;
        // The view has to be set first, because shownEdit and shownBoxes go by it.
        state.view = view;
        state.shownEdit().picked = findTeleBox(state.shownBoxes(), picked);
    };
    switch (shot) {
        case TeleShot::MonitorTab: state.tab = TeleTab::Monitor; break;
        case TeleShot::PhoneTab: state.tab = TeleTab::Phone; break;
        case TeleShot::MonitorLayout: showLayout(TeleView::Monitor, TeleKind::Tower); break;
        case TeleShot::UprightLayout: showLayout(TeleView::PhoneUpright, TeleKind::Tower); break;
        case TeleShot::SidewaysLayout: showLayout(TeleView::PhoneSideways, TeleKind::Map); break;
    }
    updateTelemetryMirror(editSettings(), state.layouts);
    // Comes last, since the mirror update above may have marked the settings as changed and a shot
    // should leave nothing to save.
    settingsFile.dirty = false;
}

std::vector<Rectangle> App::teleEditorBoxes() const {
    std::vector<Rectangle> boxes;
    // Reads what was drawn into the frame's record, so the result is empty unless the Layouts tab
    // was drawn. The boxes come in drawing order.
    for (const ui::DrawnWidget& widget : ui.record.widgets) {
        if (widget.id.starts_with(kTeleBoxIdPrefix)) boxes.push_back(widget.rect);
    }
    return boxes;
}

void App::drawTelemetryPage() {
    drawPageTitle("Telemetry screen",
                  "Live timing, the track map and the rear-view mirror on another monitor, or on a phone or tablet.");
    Rectangle area{kPageLeft, 144, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 192};
    TeleState* loaded = loadedTeleState(*this);
    if (!loaded) return ui::readingCard(ui, area, ui::Icon::Monitor, "Reading telemetry-layout.json...");
    TeleState& state = *loaded;
    if (ui::tabStrip(ui, "tele-tabs", area.x, 94, area.width, {"Monitor", "Phone or tablet", "Layouts"}, state.tab,
                     14.5f)) {
        ui.closePopup();
    }
    // The Layouts tab finds the notice a place of its own, where it moves no box and no check box.
    const std::string notice = state.fileNotice();
    if (!notice.empty() && state.tab != TeleTab::Layouts) area = withFileNotice(ui, notice, area);

    // Has to come before the frame is built, as the plan is made from state.monitors.
    refreshMonitors(*this, state);
    // The frame holds only a view of the notice, so the string above must live until the tab is
    // drawn.
    const TeleFrame frame{.ui = ui,
                          .state = state,
                          .settings = editSettings(),
                          .plan = planMonitors(state.monitors, monitors, settings),
                          .busy = isGameBusy(),
                          .testMode = testMode,
                          .fileNotice = notice};
    switch (state.tab) {
        case TeleTab::Monitor:
            if (drawTelemetryMonitorTab(frame, area)) {
                // The tab returns true only from a button that needs a window monitor, so there is
                // one to dereference. The card is already drawn by now; the message shows from the
                // next frame on.
                state.message = showTelemetryWindow(*this, state, *frame.plan.windowMonitor());
            }
            break;
        case TeleTab::Phone:
            // Looked up only while this tab is open, and before it draws the code.
            refreshPhoneAddress(*this, state);
            drawTelemetryPhoneTab(frame, area);
            break;
        case TeleTab::Layouts: drawTelemetryEditor(frame, area); break;
    }
}

}  // namespace zrvstock
