// What the Race Lab page keeps between frames.
#pragma once

#include <chrono>
#include <optional>

#include "platform/background_refresh.h"
#include "platform/clock.h"
#include "racelab/ai_cars.h"
#include "racelab/lap_comparison.h"
#include "racelab/program.h"
#include "racelab/recordings.h"
#include "racelab/roster.h"
#include "ui/interval_timer.h"
#include "ui/labels.h"

namespace zrvstock {

enum class RaceLabTab { Drivers = 0, Laps = 1, Races = 2, Settings = 3 };

// The AI cars' drop-downs, made again only when the roster or a pick has changed: a roster may be long.
struct RaceLabDriverChoices {
    std::uint64_t revision = 0;
    std::size_t drivers = 0;
    AiCarNames picks;
    ui::Labels options;  // empty until they are first made
    std::array<int, kAiCarCount> selected{};
};

// A Send to ZRV that failed while the window was closing: closing names it and makes it again, at "Try again" and every
// few seconds, until it lands or the user quits without it.
struct RaceLabSendFailed {
    std::string why;  // as the page told it
    RaceLabSend send;
    double failedAt = 0;  // by the program's clock
};

struct RaceLabState {
    RaceLabTab tab = RaceLabTab::Drivers;
    bool openFirstDriver = false;  // for test shots: keeps the first driver open for renaming
    ui::IntervalTimer lastLoad;

    RaceLabRoster roster;
    BackgroundTask<RaceLabRoster> rosterLoad;  // drivers.json's first reading, beside the frames
    RaceLabAiCars aiCars;
    BackgroundRefresh<AiCarsFound, SentDriversFile> aiCarsLoads;
    RaceLabDriverChoices driverChoices;
    BackgroundTask<RaceLabSent> sends;  // a Send to ZRV on its way to zrv-drivers.txt
    double sendStartedAt = 0;
    RaceLabOutcome pageMessage;  // of the last send, or of a failed save
    std::optional<RaceLabSendFailed> sendFailed;

    RaceLabRecordings recordings;
    BackgroundRefresh<RecordingsNews, RecordingsRead> recordingsLoads;
    ComparedLaps comparedLaps;

    RaceLabProgram program;
};

// Takes what a load of the recordings found into the lists, unless those shown still hold; `wait` only in a mode
// without a window.
inline bool takeRaceLabRecordings(RaceLabState& state, std::chrono::milliseconds wait = {}) {
    std::optional<RecordingsNews> found = state.recordingsLoads.takeWithin(wait);
    // Lists of many thousand recordings take about as long to free as to make.
    if (found && *found) releaseBesideTheFrames(showRaceLabRecordings(state.recordings, std::move(**found)));
    return found.has_value();
}

// Takes what a load of the AI cars found; `wait` only in a mode without a window.
inline bool takeRaceLabAiCars(RaceLabState& state, std::chrono::milliseconds wait = {}) {
    std::optional<AiCarsFound> found = state.aiCarsLoads.takeWithin(wait);
    if (found) showRaceLabAiCars(state.aiCars, std::move(*found));
    return found.has_value();
}

// Takes what became of a Send to ZRV once it is written: the page tells it, and what ZRV has is read again; closing
// names one that failed while it waited, which the user would otherwise never learn of. `wait` only in a mode without
// a window.
inline bool takeRaceLabSend(RaceLabState& state, std::chrono::milliseconds wait = {}, bool closing = false) {
    std::optional<RaceLabSent> sent = state.sends.takeWithin(wait);
    if (!sent) return false;
    state.sendFailed.reset();
    if (closing && sent->again) {
        state.sendFailed = {.why = sent->outcome.message, .send = std::move(*sent->again), .failedAt = clockSeconds()};
    }
    state.pageMessage = showRaceLabSent(state.aiCars, std::move(*sent));
    state.lastLoad.expire();
    return true;
}

// The caller opens the page itself.
inline void selectRaceLabTab(RaceLabState& state, RaceLabTab tab, bool openFirstDriver = false) {
    state.tab = tab;
    state.openFirstDriver = openFirstDriver;
    state.roster.endRename();
}

}  // namespace zrvstock
