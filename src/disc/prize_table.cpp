/*
 * Builds the prize table in a fixed order: empty groups first, then a row for each career event,
 * then the prizes, and last the sorting of the maker group. Events and prizes meet in rowOf, which
 * finds a row by its condition's key or adds it, so a prize lands in the row that its event
 * already has. PrizeTexts supplies the wording; the grouping and the keys are decided here.
 */
#include "disc/prize_table.h"

#include <algorithm>
#include <map>
#include <utility>

#include "disc/car_catalogue.h"
#include "disc/event_ids.h"
#include "disc/game_names.h"
#include "disc/prize_conditions.h"
#include "disc/prize_texts.h"

namespace zrvstock {
namespace {

// Has to match the start of the keys that prizeConditionKey makes for "win", since the event id is
// found by cutting off this length.
constexpr std::string_view kWinKeyPrefix = "win:";

class TableBuilder {
public:
    explicit TableBuilder(const GameNames* names) : texts_(names), table_(texts_.groups()) {}

    // Every event gets its row, also one that gives no prize.
    void addEvents(const GameNames& names) {
        // The loop ends at the first index without a race name. Races that differ only in their
        // number suffix share a key, and so a row.
        for (int index = 0; const auto race = names.spec->raceName(index); ++index) {
            if (isCareerEvent(names, stripNumberSuffix(*race))) rowOf({"win", *race, ""});
        }
    }

    void addPrizes(const CarCatalogue& catalogue) {
        for (const PrizeListRow& listed : catalogue.prizeRows) {
            PrizeRow* row = rowOf({listed.condition, listed.detail, listed.content2});
            // The pointer is used at once, because the next rowOf may add a row and move the
            // others.
            if (row) row->prizes.push_back(texts_.prize(listed, catalogue));
        }
    }

    // Sorting makes the indexes in places_ stale and the table is moved out, so the builder is
    // spent afterwards. The sort is stable: rows of one country keep the order in which they were
    // added.
    PrizeTable finish() && {
        std::ranges::stable_sort(group("maker").rows, {}, [](const PrizeRow& row) { return regionOrder(row.key); });
        return std::move(table_);
    }

private:
    // The group can be held by pointer because table_ gets no more groups after construction. Rows
    // need an index, as their vector reallocates while it grows.
    struct RowPlace {
        PrizeGroup* group;
        std::size_t index;
    };

    // The condition's row, added when it is the first of its key. Null for a kind that the table does not show.
    PrizeRow* rowOf(const PrizeCondition& condition) {
        const std::string key = prizeConditionKey(condition);
        if (const auto known = places_.find(key); known != places_.end()) {
            return &known->second.group->rows[known->second.index];
        }
        const std::string& detail = condition.detail;
        switch (prizeKind(condition.condition)) {
            case PrizeKind::Win: return add(key, groupOfEvent(key), texts_.eventRow(stripNumberSuffix(detail)));
            case PrizeKind::Weeks: return add(key, group("weeks"), texts_.weeksRow(detail));
            case PrizeKind::Licence:
            case PrizeKind::AllGold:
            case PrizeKind::AllSilver: return add(key, group("license"), texts_.licenceRow(condition));
            case PrizeKind::Missions: return add(key, group("mission"), texts_.missionsRow(detail));
            case PrizeKind::Completion: return add(key, group("achievement"), texts_.completionRow(detail));
            case PrizeKind::Other: break;
        }
        return nullptr;
    }

    PrizeRow* add(const std::string& key, PrizeGroup& group, PrizeRow row) {
        row.key = key;
        // The size before the insertion is the new row's index, so this must come before
        // emplace_back.
        places_[key] = {&group, group.rows.size()};
        return &group.rows.emplace_back(std::move(row));
    }

    // The key must be that of an existing group, as the result of the search is dereferenced
    // directly.
    PrizeGroup& group(std::string_view key) { return *std::ranges::find(table_, key, &PrizeGroup::key); }

    // A hall's group is keyed by the three characters that its event ids begin with.
    PrizeGroup& groupOfEvent(std::string_view rowKey) {
        // "win:am_sunday_cup" leaves "am_sunday_cup", whose group is "am_" if it belongs to a
        // hall.
        const std::string_view eventId = rowKey.substr(kWinKeyPrefix.size());
        return group(eventHallOfId(eventId).empty() ? "maker" : eventId.substr(0, 3));
    }

    // Must be declared before table_, which is initialised from texts_.groups().
    PrizeTexts texts_;
    PrizeTable table_;
    std::map<std::string, RowPlace> places_;
};

}  // namespace

PrizeTable buildPrizeTable(const CarCatalogue& catalogue, const GameNames* names) {
    TableBuilder builder{names};
    if (names && names->spec) builder.addEvents(*names);
    builder.addPrizes(catalogue);
    return std::move(builder).finish();
}

int regionOrder(std::string_view rowKey) {
    const bool byEvent = rowKey.starts_with(kWinKeyPrefix);
    // A key that is not an event's ranks behind each listed country.
    return static_cast<int>(byEvent ? makerCountryOf(rowKey.substr(kWinKeyPrefix.size())) : kMakerCountries.size());
}

}  // namespace zrvstock
