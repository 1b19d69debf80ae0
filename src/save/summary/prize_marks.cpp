/*
 * Marks a prize table by looking at each row's key, which is a kind and a detail with a colon
 * between them. The key is split once, the kind picks one of the mark functions, and that function
 * compares the detail with the save's progress. Each of them returns a state together with its
 * status text, or an empty mark when the progress has nothing to say about that row. The progress
 * is only read; the results go into the table's rows.
 */
#include "save/summary/prize_marks.h"

#include <algorithm>

#include "disc/prize_conditions.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using enum PrizeState;

struct Mark {
    PrizeState state = Unmarked;
    std::string status;
};

PrizeState unfinished(bool begun) { return begun ? Partly : NotYet; }

// The last of `records` whose `keyOf` is `key`, or null.
template <class Record, class KeyOf>
const Record* findLast(const std::vector<Record>& records, std::string_view key, KeyOf keyOf) {
    // Searching from the back lets the latest of several records with the same key win. The
    // pointer leads into `records` and holds only while that vector is unchanged.
    const auto found = std::ranges::find(records.rbegin(), records.rend(), key, keyOf);
    return found == records.rend() ? nullptr : &*found;
}

Mark eventMark(std::string_view eventId, const GameProgress& progress) {
    const EventProgress* event = findLast(progress.events, eventId, &EventProgress::id);
    if (!event) return {};
    const auto races = std::ssize(event->races);
    // An event of one race is worded without a count; one win out of three races reads "1 of 3
    // races won" further down.
    if (races == 1) return event->won > 0 ? Mark{Done, "Won"} : Mark{NotYet, "Not won yet"};
    if (event->won >= races) return {Done, format("All %d races won", races)};
    return {unfinished(event->won > 0), format("%d of %d races won", event->won, races)};
}

Mark weeksMark(std::string_view weeks, std::int64_t dayIndex) {
    const std::int64_t arrival = dayAfterWeeks(weeks);
    if (dayIndex >= arrival) return {Done, "Added"};
    // The arrival is later than the day here, so the unsigned difference is the true one even
    // where a signed subtraction would overflow. Arrival 14 on day index 10 gives 4.
    const std::uint64_t daysLeft = static_cast<std::uint64_t>(arrival) - static_cast<std::uint64_t>(dayIndex);
    return {NotYet, format("In %lld days", daysLeft)};
}

Mark licenceMark(PrizeKind kind, std::string_view code, const GameProgress& progress) {
    const LicenceProgress* licence =
        findLast(progress.licences, code, [](const LicenceProgress& each) { return licenceCode(each.id); });
    // The check for an empty code keeps a row without a licence from matching a record whose own
    // code comes out empty.
    if (!licence || code.empty()) return {};
    const auto coversAllTests = [&](int medals) {
        // Without the check for an empty list, zero medals would cover zero tests and count as
        // done.
        return !licence->tests.empty() && medals >= std::ssize(licence->tests);
    };
    const PrizeState soFar = unfinished(licence->testsDone > 0);

    if (kind == PrizeKind::AllGold) {
        if (licence->allGold || coversAllTests(licence->golds)) return {Done, "All gold"};
        return {soFar, format("%d gold so far", licence->golds)};
    }
    if (kind == PrizeKind::AllSilver) {
        // A gold also meets a silver target: 5 golds and 3 silvers cover 8 tests.
        const int medals = licence->golds + licence->silvers;
        if (coversAllTests(medals)) return {Done, "All silver or better"};
        return {soFar, format("%d silver or gold so far", medals)};
    }
    if (licence->passed) return {Done, "Passed"};
    return {soFar, soFar == Partly ? format("%d tests done", licence->testsDone) : "Not passed yet"};
}

Mark missionsMark(std::string_view detail, const std::vector<TestResult>& missions) {
    const std::optional<MissionRange> range = missionRange(detail);
    if (!range) return {};
    int counted = 0;
    int cleared = 0;
    // Missions carry no number of their own here, so the position in the list, from 1, is compared
    // with the range, both ends included.
    for (int number = 1; const TestResult& mission : missions) {
        if (number >= range->first && number <= range->last) {
            ++counted;
            cleared += mission.medal != kNoMedal;
        }
        ++number;
    }
    // A range wholly outside the list must stop here, as 0 cleared of 0 would pass for done.
    if (counted == 0) return {};
    return {cleared == counted ? Done : unfinished(cleared > 0), format("%d of %d cleared", cleared, counted)};
}

Mark completionMark(std::string_view percent, const CompletionCount& completion) {
    if (!completion.known) return {};
    // The rate is kept in tenths of a percent, so a wanted 25 becomes 250 and a rate of 249 is not
    // enough.
    const std::int64_t wantedTenths = std::int64_t{10} * prizeNumber(percent);
    if (completion.rateTenths >= wantedTenths) return {Done, "Reached (" + percentText(completion) + ")"};
    return {unfinished(completion.done > 0), percentText(completion) + " so far"};
}

Mark markOf(std::string_view rowKey, const GameProgress& progress) {
    const std::size_t colon = rowKey.find(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view id = rowKey.substr(colon + 1);
    switch (const PrizeKind kind = prizeKind(rowKey.substr(0, colon))) {
        case PrizeKind::Win: return eventMark(id, progress);
        case PrizeKind::Weeks: return weeksMark(id, progress.view.dayIndex);
        case PrizeKind::Licence:
        case PrizeKind::AllGold:
        case PrizeKind::AllSilver: return licenceMark(kind, id, progress);
        case PrizeKind::Missions: return missionsMark(id, progress.missions);
        case PrizeKind::Completion: return completionMark(id, progress.completion);
        case PrizeKind::Other: break;
    }
    return {};
}

}  // namespace

void markPrizeRows(PrizeTable& table, const GameProgress& progress) {
    if (!progress.ok) return;
    for (PrizeGroup& group : table) {
        for (PrizeRow& row : group.rows) {
            // Both fields are overwritten even by an empty mark, so marking a table again leaves
            // no old status behind.
            const Mark mark = markOf(row.key, progress);
            row.state = mark.state;
            row.status = mark.status;
        }
    }
}

PrizeTable buildPrizeTable(const CarCatalogue& catalogue, const GameNames* names, const GameProgress* progress) {
    PrizeTable table = buildPrizeTable(catalogue, names);
    if (progress) markPrizeRows(table, *progress);
    return table;
}

}  // namespace zrvstock
