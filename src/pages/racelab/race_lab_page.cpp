// The Race Lab page's frame: the data's refresh, the tabs and the way to the browser.
#include <limits>

#include "app/app.h"
#include "pages/racelab/race_lab_sections.h"
#include "platform/clock.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr double kReloadSeconds = 3;

// What the game has of the AI cars, and the recordings, of which there may be many thousands, are loaded beside the
// frames; a mode without a window has them before it draws. The roster's file has a store of its own, which the App
// polls.
void loadRaceLabData(RaceLabState& state) {
    state.aiCarsLoads.ask();
    state.recordingsLoads.ask();
}

void loadAiCars(RaceLabState& state, const Path& root, bool testMode) {
    const bool started = state.aiCarsLoads.startWhenDue(
        clockSeconds(), std::numeric_limits<double>::infinity(),
        [root, picksWanted = !state.aiCars.picksInitialised](SentDriversFile last, const std::stop_token&) {
            return findRaceLabAiCars(std::move(last), root, picksWanted);
        });
    if (started && testMode) takeRaceLabAiCars(state, kWithoutWindow);
}

void loadRecordings(RaceLabState& state, const Path& root, bool testMode) {
    const bool started = state.recordingsLoads.startWhenDue(
        clockSeconds(), std::numeric_limits<double>::infinity(),
        [root](RecordingsRead last, const std::stop_token&) { return findRaceLabRecordings(std::move(last), root); });
    if (started && testMode) takeRaceLabRecordings(state, kWithoutWindow);
}

void refresh(RaceLabState& state, const RaceLabContext& context) {
    if (state.lastLoad.due(clockSeconds(), kReloadSeconds)) {
        loadRaceLabData(state);
        // A test mode's edits live only in memory, so its timer never runs out by itself.
        if (context.testMode) state.lastLoad.restart(std::numeric_limits<double>::infinity());
    }
    loadAiCars(state, context.root, context.testMode);
    loadRecordings(state, context.root, context.testMode);
    if (state.openFirstDriver && !state.roster.renaming() && !state.roster.drivers.empty()) {
        state.roster.beginRename(0);
        state.roster.renameText += " Jr";
    }
}

void drawHeader(Ui& ui, RaceLabState& state, const Path& root, Rectangle area) {
    if (tabStrip(ui, "racelab-tabs", area.x, 94, area.width, {"AI drivers", "Laps", "Races", "Settings"}, state.tab,
                 14.5f)) {
        ui.closePopup();
        state.roster.endRename();
    }
    RaceLabProgram& program = state.program;
    if (ui.button("racelab-browser", {rightOf(area) - 170, 96, 170, 30},
                  program.running() ? "Open in browser (open)" : "Open in browser", ButtonKind::Secondary,
                  program.canStart(), 13)) {
        startRaceLab(program, root);
    }
}

// A test mode's roster changes only in memory.
void drawRaceLabDriversTab(Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle area) {
    const auto [left, right] = splitRaceLabCards(area, 0.56f, 600);
    drawAiCarsCard(ui, state, context, left);
    if (drawRosterCard(ui, state, context, right) && !context.testMode) state.roster.handChange(clockSeconds());
}

}  // namespace

void App::drawRaceLabPage() {
    drawPageTitle("Race Lab",
                  "Your AI drivers, your laps and your races on ZRV's courses, here in the launcher (or the whole Race "
                  "Lab in your browser).");
    RaceLabState& state = raceLabPage;
    const RaceLabContext context{install.root, editSettings(), isGameBusy(), testMode};
    refresh(state, context);
    watchRaceLab(state.program, install.programPath);

    const Rectangle area{kPageLeft, 144, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 192};
    drawHeader(ui, state, install.root, area);
    switch (state.tab) {
        case RaceLabTab::Drivers: drawRaceLabDriversTab(ui, state, context, area); break;
        case RaceLabTab::Laps: drawRaceLabLapsTab(ui, state, settings.driveLog, testMode, area); break;
        case RaceLabTab::Races: drawRaceLabRacesTab(ui, state.recordings, area); break;
        default: return drawRaceLabSettingsTab(ui, state.program, context, area);  // which shows the message itself
    }
    ui.textFitted(state.program.raceLabMessage, rightOf(area) - 180, 130, 360, 12, colour::kTextDim, FontStyle::Regular,
                  Align::Right);
}

}  // namespace zrvstock
