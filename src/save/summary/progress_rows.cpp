// The progress rows of the save summary: prize cars, licences, the events raced and a championship in progress.
#include <algorithm>
#include <map>
#include <utility>

#include "disc/game_names.h"
#include "save/summary/summary_parts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// Lists the prize cars in calendar order. Entries that name no car are passed over, and a car
// whose name is not to be had is shown by its code instead.
std::vector<std::string> prizeCarLines(const std::vector<zrvsave::CalendarEntry>& calendar, const GameNames* names) {
    std::vector<std::string> lines;
    for (const zrvsave::CalendarEntry& entry : calendar) {
        if (entry.kind != zrvsave::AcquiredKind::Prize || !entry.carCode) continue;
        std::string name = names ? names->textAt(*entry.carCode) : "";
        if (name.empty()) name = "Car " + codeText(*entry.carCode);
        lines.push_back(format("%s (day %lld)", name, shownDay(entry.dayIndex)));
    }
    return lines;
}

SaveLicenceRow licenceRow(const zrvsave::Licence& licence, const GameNames* names) {
    std::string medals;
    for (const std::string& result : licence.results) medals += resultMedalCode(result);
    // `testsWithResult` is the number of medal codes less those for no medal: 8 results with 3 of
    // them unmedalled give 5.
    return {.id = licence.id,
            .name = licenceTitle(licence.id, names),
            .medals = medals,
            .passed = licence.passed,
            .allGold = licence.allGold,
            .golds = licence.golds,
            .silvers = licence.silvers,
            .bronzes = licence.bronzes,
            .testsWithResult = static_cast<int>(std::ssize(medals) - std::ranges::count(medals, kNoMedal))};
}

std::map<std::string, int> racesPerEvent(const zrvsave::SpecDb& spec) {
    std::map<std::string, int> counts;
    // Counts upwards from 0 and ends at the first index without a name. Races that differ only in
    // their number suffix fall under one event id.
    for (int index = 0; const auto race = spec.raceName(index); ++index) ++counts[stripNumberSuffix(*race)];
    return counts;
}

// A row for every event that has a finish, by event id.
std::map<std::string, SaveEventRow> tallyEvents(const std::vector<zrvsave::RaceRecord>& records,
                                                const GameNames& names) {
    const std::map<std::string, int> raceCounts = racesPerEvent(*names.spec);
    std::map<std::string, SaveEventRow> rows;
    for (const zrvsave::RaceRecord& record : records) {
        const std::optional<std::string> race = names.spec->raceName(record.raceIndex);
        // A record whose race index has no name in the loaded data cannot be assigned to an event,
        // so it is dropped like one that is no finish.
        if (!record.isFinish() || !race) continue;
        const std::string id = stripNumberSuffix(*race);
        if (!rows.contains(id)) {
            // The first finish of an event creates its row. `firstRace` starts from that record's
            // index so that the minimum taken below compares real race indexes only.
            rows[id] = {.id = id,
                        .name = eventNameOrId(&names, id),
                        .hallName = eventHallText(names, id),
                        .raceCount = raceCounts.at(id),
                        .firstRace = record.raceIndex};
        }
        SaveEventRow& row = rows[id];
        row.firstRace = std::min(row.firstRace, record.raceIndex);
        // The comparisons add 0 or 1. Places count from 0, so place 0 is a win.
        row.racesRun += record.countsAsRun();
        row.racesWon += record.place() == 0;
        row.points += record.points();
    }
    return rows;
}

// The totals take in every tallied event, while the list gets only those with a race that counts
// as run. A row is moved into the view last, after its numbers have been added.
void fillEvents(SaveView& view, const std::vector<zrvsave::RaceRecord>& records, const GameNames& names) {
    for (auto& [id, row] : tallyEvents(records, names)) {
        view.eventRacesRun += row.racesRun;
        view.eventRacesWon += row.racesWon;
        if (row.racesRun > 0) view.events.push_back(std::move(row));
    }
    // The tally comes ordered by event id; this puts the events in hall order and, within a hall,
    // by the lowest race index finished.
    std::ranges::sort(view.events, {}, [](const SaveEventRow& row) {
        return std::pair{eventHallOrder(eventHallOfId(row.id)), row.firstRace};
    });
}

}  // namespace

// Each part is filled on its own, so a save without progress data still gets its prize cars and
// events. Events need the race names, and without them the list and its totals stay as they were.
void fillProgressRows(SaveView& view, const zrvsave::SaveData& save, const GameNames* names) {
    view.prizeCars = prizeCarLines(save.calendar, names);
    if (const auto& progress = save.progress) {
        for (const zrvsave::Licence& licence : progress->licences) view.licences.push_back(licenceRow(licence, names));
        view.coffeeBreaksDone = static_cast<int>(std::ranges::count_if(progress->coffeeBreaks, isDone));
        view.missionsDone = static_cast<int>(std::ranges::count_if(progress->missions, isDone));
    }
    if (names && names->spec) fillEvents(view, save.raceRecords, *names);
    if (save.championship && !save.championship->empty()) {
        view.championshipText = eventNameOrId(names, *save.championship) + ", saved during the championship";
    }
}

}  // namespace zrvstock
