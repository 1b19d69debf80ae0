/*
 * Decides which driver names the AI cars get and carries them to the game through a text file. A
 * load reads that file, or failing that the newest car set from the browser, and fills the picks
 * once; later loads refresh only what the game has. A send turns picks and roster into text,
 * writes it, then reports back. Finding and writing work on values of their own, and only the show
 * functions change the shared RaceLabAiCars.
 */
#include "racelab/ai_cars.h"

#include <algorithm>
#include <utility>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "racelab/folders.h"
#include "racelab/text_fields.h"
#include "util/json.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::string_view kHeader = "zrv-ai-drivers ";

// Drops the empty picks, so a position in the result no longer tells the car number.
std::vector<std::string> givenNames(const AiCarNames& names) {
    std::vector<std::string> given{names.begin(), names.end()};
    std::erase(given, "");
    return given;
}

std::string_view gameNamesMessage(const AiCarNames& names) {
    return givenNames(names).empty() ? "ZRV has no drivers now: its AI cars show their car names."
                                     : "What ZRV has now.";
}

// Null when there is none, or when it cannot be read.
JsonValue newestCarSet(const Path& root) {
    std::vector<FolderEntry> sets = listFolder(raceLabCarSetsFolder(root));
    std::erase_if(sets,
                  [](const FolderEntry& set) { return set.kind != PathKind::File || set.path.extension() != ".json"; });
    // With no sets this is the end iterator, which must be checked before it is dereferenced.
    const auto newest = std::ranges::max_element(sets, {}, &FolderEntry::writeTime);
    std::string text;
    if (newest == sets.end() || !readTextFile(newest->path, text)) return {};
    // Text that is not JSON gives a null value, in which no cars are found.
    return parseJson(text).value_or(JsonValue{});
}

AiCarNames driverNamesOf(const JsonValue& set) {
    AiCarNames names;
    const JsonValue* cars = set.find("cars");
    // The set keys its cars by number from 1 while the array starts at 0: the car under "3" goes
    // to names[2]. A missing car keeps an empty name.
    for (int number = 1; cars && number <= kAiCarCount; ++number) {
        if (const JsonValue* car = cars->find(std::to_string(number))) names[number - 1] = car->textOr("driverName");
    }
    return names;
}

PicksFromBrowser picksFromBrowser(const Path& root) {
    const JsonValue set = newestCarSet(root);
    PicksFromBrowser found{.picks = driverNamesOf(set)};
    // A set without a single driver name counts as nothing sent, even if the set has a name.
    if (givenNames(found.picks).empty()) {
        found.message = "No drivers sent to ZRV yet: pick them, then Send to ZRV.";
        return found;
    }
    const std::string name = set.textOr("name");
    found.message = "From your last Send to AI cars in the Race Lab page" +
                    (name.empty() ? "" : format(" (%s)", name)) +
                    ": not in ZRV yet. Send to ZRV gives ZRV these names.";
    return found;
}

std::string sentMessage(const AiCarNames& picks, bool namesAreOn) {
    const std::vector<std::string> names = givenNames(picks);
    if (names.empty()) return "Sent: no drivers, so ZRV's AI cars show their car names again.";
    return format("Sent to ZRV: %s. Their names show from the next race%s", join(names, ", "),
                  namesAreOn ? "." : " once Settings > Drivers' names in ZRV is on.");
}

AiCarNames aiCarNamesOf(const SentDriverNames& sent) {
    AiCarNames names;
    // Entry 0 of the sent names is not an AI car's and is skipped: sent[1] becomes names[0].
    std::copy_n(sent.begin() + 1, kAiCarCount, names.begin());
    return names;
}

}  // namespace

bool RaceLabAiCars::gameHasPicks() const {
    // Both sides are put on one line and trimmed first, so a pick of "Ann " equals "Ann" from the
    // file and does not look unsent for ever. Without a valid file the answer is false, even when
    // both sides are empty.
    const auto asReadBack = [](const std::string& pick) { return trim(onOneLine(pick)); };
    return gameFileValid && std::ranges::equal(picks, gameHas, {}, asReadBack, asReadBack);
}

std::string RaceLabAiCars::gameHasText() const {
    if (!gameFile.problem.empty()) return format("What ZRV has cannot be told: %s.", gameFile.problem);
    std::vector<std::string> names;
    for (int car = 0; car < kAiCarCount; ++car) {
        // Cars are shown from 1: gameHas[2] set to "Ann" reads "Ann (3)".
        if (!gameHas[car].empty()) names.push_back(format("%s (%d)", gameHas[car], car + 1));
    }
    // The remark needs a valid file, because gameHasPicks is also false when there is nothing to
    // compare with.
    return format("ZRV has: %s%s", names.empty() ? "no drivers (the AI cars show their car names)" : join(names, ", "),
                  gameFileValid && !gameHasPicks() ? "  — changed here, not sent yet" : "");
}

std::string_view RaceLabAiCars::picksNote() const {
    return gameFile.problem.empty() ? std::string_view(aiCarsMessage) : std::string_view();
}

// Writes the header, two comment lines, and then a car line for each pick with its style below it.
// An empty pick writes nothing, so that car keeps its own name.
std::string raceLabAiLinesText(const AiCarNames& picks, const RaceLabDrivers& drivers, std::int64_t now) {
    std::string text =
        format("%s1\n"
               "# from the launcher's Race Lab tab, %s\n"
               "# AI car k is the k-th car in the race that isn't yours; ZRV's own AI drives every car\n",
               kHeader, isoTimestamp(now));
    for (int number = 1; number <= kAiCarCount; ++number) {
        const std::string& pick = picks[number - 1];
        if (pick.empty()) continue;
        // onOneLine keeps a line break in a name from starting a new record. picks[2] set to "Ann"
        // gives "car 3 Ann".
        text += format("car %d %s\n", number, onOneLine(pick));
        for (const RaceLabDriver& driver : drivers) {
            // Styles are found by exact name. A pick that has left the roster still has its car
            // line, only without a style.
            if (driver.name != pick || driver.style.empty()) continue;
            text += format("style %d %s\n", number, onOneLine(driver.style));
        }
    }
    return text;
}

std::optional<AiCarNames> parseRaceLabAiLines(std::string_view text) {
    const std::optional<SentDriverNames> sent = parseSentDrivers(text);
    return sent ? std::optional(aiCarNamesOf(*sent)) : std::nullopt;
}

Refreshed<AiCarsFound, SentDriversFile> findRaceLabAiCars(SentDriversFile last, const Path& root, bool picksWanted) {
    AiCarsFound found;
    // Updates `last` in place; it is then copied for the page and moved out for the next load.
    readSentDrivers(last, root);
    found.gameFile = last;
    // The browser's sets are searched only when they can matter, which spares listing and parsing
    // them on other loads.
    if (picksWanted && !last.names) found.browser = picksFromBrowser(root);
    return {std::move(found), std::move(last)};
}

void showRaceLabAiCars(RaceLabAiCars& cars, AiCarsFound found) {
    cars.gameFile = std::move(found.gameFile);
    cars.gameFileValid = cars.gameFile.names.has_value();
    // Follows the file on each load, so names from an earlier file do not linger once it is
    // invalid.
    cars.gameHas = cars.gameFile.names ? aiCarNamesOf(*cars.gameFile.names) : AiCarNames{};

    // Picks asked for by a load that was already running when the first one came in wait for the next.
    if (cars.picksInitialised || (!cars.gameFileValid && !found.browser)) return;
    // From here on loads leave the picks alone, so a refresh cannot overwrite choices that are not
    // sent yet.
    cars.picksInitialised = true;
    if (cars.gameFileValid) {
        cars.picks = cars.gameHas;
        cars.aiCarsMessage = gameNamesMessage(cars.gameHas);
    } else {
        // The return above makes sure that `browser` has a value here.
        cars.picks = std::move(found.browser->picks);
        cars.aiCarsMessage = std::move(found.browser->message);
    }
}

void loadRaceLabAiCars(RaceLabAiCars& cars, const Path& root) {
    showRaceLabAiCars(cars, findRaceLabAiCars(cars.gameFile, root, !cars.picksInitialised).shown);
}

RaceLabSend raceLabSend(const RaceLabAiCars& cars, const RaceLabDrivers& drivers, const Path& root, std::int64_t now,
                        bool namesAreOn) {
    // Copies what the write needs, so that the picks may change while it runs.
    return {.file = raceLabAiLinesPath(root),
            .text = raceLabAiLinesText(cars.picks, drivers, now),
            .picks = cars.picks,
            .namesAreOn = namesAreOn};
}

RaceLabSent writeRaceLabSend(const RaceLabSend& send) {
    if (const FileReplacement written = replaceFile(send.file, send.text); !written) {
        // The whole send goes back with the failure, so a retry writes the same text, not picks
        // changed since.
        return {.picks = send.picks,
                .outcome = {.message = "Couldn't write zrv-drivers.txt: " + whyNotWritten(send.file, written) + "."},
                .again = send};
    }
    return {.picks = send.picks, .outcome = {.message = sentMessage(send.picks, send.namesAreOn), .ok = true}};
}

RaceLabOutcome showRaceLabSent(RaceLabAiCars& cars, RaceLabSent sent) {
    // Uses the picks that were sent, as those in `cars` may have changed meanwhile. After a
    // failure the old note stays.
    if (sent.outcome.ok) cars.aiCarsMessage = gameNamesMessage(sent.picks);
    return std::move(sent.outcome);
}

RaceLabOutcome sendRaceLabDrivers(RaceLabAiCars& cars, const RaceLabDrivers& drivers, const Path& root,
                                  std::int64_t now, bool namesAreOn) {
    return showRaceLabSent(cars, writeRaceLabSend(raceLabSend(cars, drivers, root, now, namesAreOn)));
}

std::vector<std::string> driverOptions(const RaceLabDrivers& drivers, const AiCarNames& picks) {
    // Must stay first: option 0 means no driver, and optionOfPick falls back to it.
    std::vector<std::string> options{"No driver: the car's name"};
    for (const RaceLabDriver& driver : drivers) options.push_back(shownDriverName(driver));
    for (const std::string& pick : givenNames(picks)) {
        // 0 means not listed yet. As the list grows in the loop, a name picked for two cars is
        // added once.
        if (optionOfPick(options, pick) == 0) options.push_back(pick);
    }
    return options;
}

// Searches from the end down to 0, which is never compared. With "Ann" at 1 and "Bo" at 2, "Bo"
// gives 2, while an unknown or empty pick gives 0. Of equal names the last wins. The list must not
// be empty, or the result is -1.
int optionOfPick(const std::vector<std::string>& options, std::string_view pick) {
    int option = static_cast<int>(options.size()) - 1;
    while (option > 0 && options[option] != pick) --option;
    return option;
}

}  // namespace zrvstock
