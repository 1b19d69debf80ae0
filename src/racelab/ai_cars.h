// Which driver each of the game's AI cars gets: the picks, and zrv-drivers.txt, through which they reach the game.
#pragma once

#include <optional>

#include "platform/background_refresh.h"
#include "platform/files.h"
#include "racelab/drivers.h"
#include "racelab/sent_drivers.h"
#include "util/types.h"

namespace zrvstock {

struct RaceLabAiCars {
    AiCarNames picks;  // only in memory until they are sent; an empty one keeps the car's name
    bool picksInitialised = false;
    std::string aiCarsMessage;  // where the picks came from

    AiCarNames gameHas;
    bool gameFileValid = false;
    SentDriversFile gameFile;

    bool gameHasPicks() const;
    std::string gameHasText() const;
    // Where the picks came from, unless what the game has cannot be told, which leaves that unknown too.
    std::string_view picksNote() const;
};

// What became of a send or a save.
struct RaceLabOutcome {
    std::string message;
    bool ok = false;
};

std::string raceLabAiLinesText(const AiCarNames& picks, const RaceLabDrivers& drivers, std::int64_t now);
// Nothing when the text lacks its header line.
std::optional<AiCarNames> parseRaceLabAiLines(std::string_view text);

// The picks of the set last sent in the browser, and where they came from.
struct PicksFromBrowser {
    AiCarNames picks;
    std::string message;
};

// What a load of the AI cars found.
struct AiCarsFound {
    SentDriversFile gameFile;
    std::optional<PicksFromBrowser> browser;  // only when asked for and the game has no valid file
};

// Reads zrv-drivers.txt only when it has changed since it was last read (`last`, which it gives back for the next
// load). With `picksWanted` it also makes the first picks: what the game has or, failing that, the set last sent in the
// browser. Runs beside the frames.
Refreshed<AiCarsFound, SentDriversFile> findRaceLabAiCars(SentDriversFile last, const Path& root, bool picksWanted);
// Shows what such a load found; the first that makes the picks makes them once.
void showRaceLabAiCars(RaceLabAiCars& cars, AiCarsFound found);
// Both at once, where nothing draws meanwhile.
void loadRaceLabAiCars(RaceLabAiCars& cars, const Path& root);

// A Send to ZRV: the file's text is made in the frame from the picks and the roster, and written beside the frames.
// `namesAreOn`: the setting that lets the game read the file.
struct RaceLabSend {
    Path file;
    std::string text;
    AiCarNames picks;
    bool namesAreOn = false;
};
RaceLabSend raceLabSend(const RaceLabAiCars& cars, const RaceLabDrivers& drivers, const Path& root, std::int64_t now,
                        bool namesAreOn);

struct RaceLabSent {
    AiCarNames picks;
    RaceLabOutcome outcome;
    std::optional<RaceLabSend> again;  // after a failure, the send to make again
};
RaceLabSent writeRaceLabSend(const RaceLabSend& send);
// What the page tells of it once it is written; gives its outcome.
RaceLabOutcome showRaceLabSent(RaceLabAiCars& cars, RaceLabSent sent);

// All three at once, where nothing draws meanwhile.
RaceLabOutcome sendRaceLabDrivers(RaceLabAiCars& cars, const RaceLabDrivers& drivers, const Path& root,
                                  std::int64_t now, bool namesAreOn);

// "No driver", the roster, and then the picks that are no longer in it.
std::vector<std::string> driverOptions(const RaceLabDrivers& drivers, const AiCarNames& picks);
int optionOfPick(const std::vector<std::string>& options, std::string_view pick);

}  // namespace zrvstock
