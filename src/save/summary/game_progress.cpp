/*
 * Gathers a save's progress into one GameProgress for display. readGameProgress fills the view
 * first, then career totals, tests, completion, events and arcade records, leaving out what the
 * save or the names cannot supply. Completion and events both work on latestResults, which keeps
 * one result per race index, and look races up in it by the disc's index. countCompletion can also
 * be called alone with a list of races.
 */
#include "save/summary/game_progress.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "disc/game_names.h"
#include "save/summary/summary_parts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// The last result of each race, by race index.
using RaceResults = std::map<std::int32_t, zrvsave::RaceRecord>;

// Later records overwrite earlier ones with the same index, so the order of raceRecords decides: a
// win followed by a fourth place leaves the fourth place.
RaceResults latestResults(const zrvsave::SaveData& save) {
    RaceResults results;
    for (const zrvsave::RaceRecord& record : save.raceRecords) results[record.raceIndex] = record;
    return results;
}

// Turns the result words of licences, missions and coffee breaks into tests with their names and best times.
class TestReader {
public:
    TestReader(const zrvsave::SaveData& save, const GameNames* names) : names_(names) {
        for (const zrvsave::BestTimeRecord& record : save.bestTimes) {
            // ranges::min must not be given an empty range, hence the test. kNoTime is then stored
            // as 0, which is how TestResult says that there is no time.
            const std::uint32_t best = record.times.empty() ? 0 : std::ranges::min(record.times);
            bestTimes_[record.key] = best == zrvsave::kNoTime ? 0 : best;
        }
    }

    LicenceProgress licence(const zrvsave::Licence& saved) const {
        LicenceProgress licence{.id = saved.id,
                                .name = licenceTitle(saved.id, names_),
                                .tests = tests(saved.id, licenceCode(saved.id), saved.results),
                                .passed = saved.passed,
                                .allGold = saved.allGold,
                                .golds = saved.golds,
                                .silvers = saved.silvers,
                                .bronzes = saved.bronzes};
        // Counted here from the medals, unlike golds, silvers and bronzes, which are taken over
        // from the save.
        for (const TestResult& test : licence.tests) licence.testsDone += test.medal != kNoMedal;
        return licence;
    }

    // Missions and coffee breaks: unlike a licence test, one counts as passed with any result at all.
    std::vector<TestResult> challenges(std::string_view id, std::string_view code,
                                       std::span<const std::string> results) const {
        std::vector<TestResult> list = tests(id, code, results);
        // `list` has one test per result in the same order, so one index serves both. A medal that
        // the result word already gave is kept.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].medal == kNoMedal && isDone(results[i])) list[i].medal = kPassedMedal;
        }
        return list;
    }

private:
    // The save knows a series of tests by `id` and the disc by `code`.
    std::vector<TestResult> tests(std::string_view id, std::string_view code,
                                  std::span<const std::string> results) const {
        std::vector<TestResult> list;
        for (const std::string& result : results) {
            TestResult& test = list.emplace_back();
            // Taken after emplace_back, so numbers start at 1: the first test of "B" has the key
            // "B-1", which must match the save's best-time keys. For the disc the number is padded
            // to four digits, so the third mission is looked up as "l0m0003".
            const std::size_t number = list.size();
            test.key = format("%s-%zu", id, number);
            test.medal = resultMedalCode(result);
            if (names_ && !code.empty()) test.name = names_->lookupLicenseName(format("%s%04zu", code, number));
            if (const auto best = bestTimes_.find(test.key); best != bestTimes_.end()) test.bestTime = best->second;
        }
        return list;
    }

    // Not owned and may be null. The reader is a temporary in readGameProgress, used up before
    // that call ends.
    const GameNames* names_;
    std::map<std::string, std::uint32_t> bestTimes_;
};

void fillTests(GameProgress& progress, const zrvsave::ProgressPart& saved, const TestReader& reader) {
    for (const zrvsave::Licence& licence : saved.licences) progress.licences.push_back(reader.licence(licence));
    progress.missions = reader.challenges("mission", "l0m", saved.missions);
    progress.coffeeBreaks = reader.challenges("coffee", "l0c", saved.coffeeBreaks);
}

// A race with no result, or whose last result is not a finish, is still listed. It keeps position
// 15 (kNoFinish), which cannot be mistaken for the 0 of a win.
void addRace(EventProgress& event, int index, const std::string& name, const RaceResults& results) {
    RaceProgress race{.index = index, .name = name};
    if (const auto found = results.find(index); found != results.end() && found->second.isFinish()) {
        race.position = found->second.place();
        race.points = found->second.points();
        race.placed = found->second.countsAsRun();
    }
    event.won += race.position == 0;
    event.placed += race.placed;
    event.points += race.points;
    event.races.push_back(std::move(race));
}

// Needs names.spec. The loop ends at the first index for which raceName gives nothing, so the
// disc's race list sets its length, not the save's results.
void fillEvents(GameProgress& progress, const RaceResults& results, const GameNames& names) {
    std::map<std::string, EventProgress> events;
    for (int index = 0; const auto race = names.spec->raceName(index); ++index) {
        const std::string id = stripNumberSuffix(*race);
        if (!isCareerEvent(names, id)) continue;
        // Races with the same id after stripping land in one event, even when they are not next to
        // each other in the list.
        EventProgress& event = events[id];
        // No races yet means that operator[] has just created the event. As the index rises,
        // firstRace becomes the lowest index of the event.
        if (event.races.empty()) {
            event.id = id;
            event.name = eventNameOrId(&names, id);
            event.hallName = eventHallText(names, id);
            event.hallRank = eventHallOrder(eventHallOfId(id));
            event.firstRace = index;
        }
        addRace(event, index, *race, results);
    }
    for (auto& [id, event] : events) {
        // The counts are read before the event is moved away at the end of the loop body.
        progress.eventRaceCount += static_cast<int>(event.races.size());
        progress.eventRacesWon += event.won;
        progress.events.push_back(std::move(event));
    }
    // The map delivered the events by id; this puts them by hall and then by disc order. No two
    // events share a firstRace, so there are no ties for the sort to settle at will.
    std::ranges::sort(progress.events, {}, [](const EventProgress& event) {
        return std::pair{event.hallRank, event.firstRace};
    });
}

CompletionCount completionOf(const zrvsave::SaveData& save, const GameNames& names) {
    return names.completion ? countCompletion(save, *names.completion) : CompletionCount{};
}

}  // namespace

CompletionCount countCompletion(const zrvsave::SaveData& save, const CompletionList& list) {
    // An empty list gives a result with `known` unset, and also keeps the division below from
    // dividing by zero.
    if (!save.loaded || list.raceIndexes.empty()) return {};
    const RaceResults results = latestResults(save);
    const std::int64_t total = std::ssize(list.raceIndexes);
    const std::int64_t done = std::ranges::count_if(list.raceIndexes, [&](std::int32_t index) {
        const auto found = results.find(index);
        // A negative index cannot be won but stays in the total.
        return index >= 0 && found != results.end() && found->second.place() == 0;
    });
    // Multiplying first keeps the tenths and the division rounds down: 2 of 3 gives 666, or 66.6
    // percent, and 1000 is reached just when all are done.
    return {.known = true,
            .done = static_cast<int>(done),
            .total = static_cast<int>(total),
            .rateTenths = static_cast<int>(done * 1000 / total)};
}

GameProgress readGameProgress(const zrvsave::SaveData& save, const GameNames* names) {
    GameProgress progress;
    // Filled before the test of `loaded`, because callers get the view for an unreadable save too.
    progress.view = buildSaveView(save, names);
    if (!save.loaded) return progress;

    progress.ok = true;
    progress.distanceMetres = saturatingSum(save.career.distanceMetres[0], save.career.distanceMetres[1]);
    progress.raceCount = static_cast<std::uint64_t>(save.career.races);
    progress.raceWins = save.career.racesWon;
    if (save.progress) fillTests(progress, *save.progress, TestReader{save, names});
    // Both calls inside rely on this test: they take the names by reference, and fillEvents
    // dereferences the spec.
    if (names && names->spec) {
        progress.completion = completionOf(save, *names);
        fillEvents(progress, latestResults(save), *names);
    }
    fillArcadeProgress(progress, save.arcade, names);
    return progress;
}

}  // namespace zrvstock
