// The AI drivers tab's left card: a driver for each AI car, and Send to ZRV.
#include <ctime>

#include "pages/racelab/race_lab_sections.h"
#include "platform/clock.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

// The rows are 52 high, so a pitch of 58 leaves 6 between them.
constexpr float kCarRowPitch = 58;

constexpr std::string_view kFootnote =
    "Where the names show: the timing tower with Names set to Driver (Driving > Race HUD), the telemetry and phone "
    "pages, and Races here. AI car 1 is the first car in the race that isn't yours, and so on. ZRV's own AI still "
    "drives every car; the drivers' styles (Drivers) don't change how it drives yet.";

void drawFootnote(Ui& ui, float x, float y, float width) {
    ui.textWrapped(kFootnote, x, y, width, 12, fade(colour::kTextDim, 0.95f));
}

// Keeps the list of options in the state and builds it again only when something it depends on has
// changed, not on every frame. The reference returned is to that stored copy.
const RaceLabDriverChoices& driverChoices(RaceLabState& state) {
    RaceLabDriverChoices& choices = state.driverChoices;
    const RaceLabRoster& roster = state.roster;
    const AiCarNames& picks = state.aiCars.picks;
    // The picks belong to the comparison because the options and the selected entries are both
    // made from them. A new pick or "Clear all" therefore leads to a rebuild at the next call; an
    // empty list forces the first one.
    const bool current = choices.options.count() > 0 && choices.revision == roster.revision &&
                         choices.drivers == roster.drivers.size() && choices.picks == picks;
    if (current) return choices;
    const std::vector<std::string> options = driverOptions(roster.drivers, picks);
    // This replaces the whole struct, selected included, so the selected entries must be filled in
    // after it and not before.
    choices = {.revision = roster.revision, .drivers = roster.drivers.size(), .picks = picks, .options = options};
    for (int car = 0; car < kAiCarCount; ++car) choices.selected[car] = optionOfPick(options, picks[car]);
    return choices;
}

void drawCarRows(Ui& ui, RaceLabState& state, bool enabled, Rectangle row) {
    // Fetched once, before the loop: a pick changed in one row does not alter the list under the
    // rows after it. The rebuild waits for the next frame.
    const RaceLabDriverChoices& choices = driverChoices(state);
    const Labels& options = choices.options;
    for (int car = 0; car < kAiCarCount; ++car, row.y += kCarRowPitch) {
        const std::string& lastCar = state.recordings.lastRaceCars[car];
        ui.fillRounded(row, 8, colour::kControl);
        ui.text(format("Car %d", car + 1), row.x + 14, row.y + 8, 15, colour::kText, FontStyle::Semibold);
        // Which car it was in the last race is known once the races are first read.
        if (!state.recordingsLoads.looking()) {
            ui.textFitted(lastCar.empty() ? "ZRV picks its car" : lastCar, row.x + 14, row.y + 29, 150, 12,
                          colour::kTextDim);
        }

        std::string& pick = state.aiCars.picks[car];
        // A copy for the dropdown to change. The pick itself is stored as text, so it does not
        // depend on a position in a list that may be rebuilt with other entries.
        int option = choices.selected[car];
        if (ui.dropdown(format("rl-car-%d", car + 1), within(row, {176, 10, row.width - 190, 32}), options, option,
                        enabled)) {
            // Option 0 is the entry for no driver and is stored as an empty pick.
            pick = option == 0 ? "" : options[option];
        }
    }
}

// The file is written beside the frames; the page tells what became of it once it is.
void drawSendButtons(Ui& ui, RaceLabState& state, const RaceLabContext& context, float x, float y) {
    // Besides a busy game, a send that is still pending blocks the button, so two writes cannot
    // overlap from here; the roster must be loaded because the send is built from its drivers.
    if (ui.button("rl-send", {x, y, 200, 36}, "Send to ZRV", ButtonKind::Primary,
                  !context.gameBusy && !state.sends.pending() && state.roster.loaded())) {
        // raceLabSend runs here, while the lambda is being made, so the job holds finished data of
        // its own. It does not read the picks or the roster, which the page may go on changing.
        state.sends.start([send = raceLabSend(state.aiCars, state.roster.drivers, context.root, std::time(nullptr),
                                              context.settings->aiDriverNames)](const std::stop_token&) {
            return writeRaceLabSend(send);
        });
        state.sendStartedAt = clockSeconds();
        // In test mode the result is taken at once and not in a later frame.
        if (context.testMode) takeRaceLabSend(state, kWithoutWindow);
    }
    if (ui.button("rl-clear", {x + 212, y, 130, 36}, "Clear all", ButtonKind::Secondary, !context.gameBusy)) {
        // Empties only the picks held in the state; nothing is written until "Send to ZRV" is
        // pressed.
        state.aiCars.picks = {};
    }
}

}  // namespace

void drawAiCarsCard(Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle card) {
    ui.card(card, "AI cars 1–5");
    const float x = card.x + 20;
    const float width = card.width - 40;
    // The picks start from what ZRV has, so until zrv-drivers.txt is first read there are neither.
    if (state.aiCarsLoads.looking()) {
        readingLine(ui, x, card.y + 56, width, "Reading zrv-drivers.txt...", 14);
        // The footnote is drawn on this way out too, at the place it normally has, so it does not
        // jump when the rows appear.
        return drawFootnote(ui, x, bottomOf(card) - 80, width);
    }
    drawCarRows(ui, state, !context.gameBusy, within(card, {12, 48, card.width - 24, 52}));

    const RaceLabAiCars& cars = state.aiCars;
    // Starts below the last row: with five cars that is 52 + 5 * 58 = 342 below the card's top, 10
    // under the row that ends at 332. From here y is moved on by each text's real height, as the
    // notes may wrap or be absent.
    float y = card.y + 52 + kAiCarCount * kCarRowPitch;
    if (const std::string_view note = cars.picksNote(); !note.empty()) {
        y += ui.textWrapped(note, x, y, width, 12.5f, colour::kTextSecondary) + 6;
    }
    y += ui.textWrapped(cars.gameHasText(), x, y, width, 12.5f, cars.gameHasPicks() ? colour::kOk : colour::kWarning);
    y += 10;
    drawSendButtons(ui, state, context, x, y);
    y += 46;
    if (const auto& [message, ok] = state.pageMessage; !message.empty()) {
        y += ui.textWrapped(message, x, y, width, 13, ok ? colour::kOk : colour::kError) + 8;
    }
    // Normally sits 80 above the card's bottom, but gives way when the texts above reach further.
    // With the bottom at 700 it starts at 620; if y has come to 640, it starts there and does not
    // overlap the message.
    drawFootnote(ui, x, std::max(bottomOf(card) - 80, y), width);
}

}  // namespace zrvstock
