#include "disc/completion_list.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "disc/game_text.h"
#include "disc/spec_code.h"
#include "disc/spec_db.h"
#include "disc/zrv_disc.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr std::string_view kModeScript = "projects/zrmode/zrmode.adc";
constexpr int kHighestRaceNumber = 98;

using Strings = std::span<const std::string>;
using EventsByHall = std::map<std::string, std::vector<std::string>>;

// The script defines one list for each hall, "...Events", with an `EventInfo(id, ...)` for each event.
EventsByHall readHallLists(Strings strings) {
    EventsByHall halls;
    std::vector<std::string>* hall = nullptr;
    bool idComesNext = false;
    for (const std::string& text : strings) {
        if (text.ends_with("Events")) {
            hall = &halls[text];
        } else if (hall && idComesNext && text != "EventInfo") {
            hall->push_back(text);
        }
        idComesNext = text == "EventInfo";
    }
    return halls;
}

// Then it joins them into "AllEvents". The compiled script may name a list twice in a row for one use.
std::vector<std::string> joinHallLists(Strings strings, const EventsByHall& halls) {
    std::vector<std::string> ids;
    std::string_view lastUsed;
    for (const std::string& name : strings) {
        if (name == "AllEvents" || (!lastUsed.empty() && name == lastUsed)) continue;
        const auto hall = halls.find(name);
        if (hall == halls.end()) break;
        ids.insert(ids.end(), hall->second.begin(), hall->second.end());
        lastUsed = name;
    }
    return ids;
}

// An id that ends in 0100, 0200 and so on counts itself, on top of its races.
bool endsInWholeHundred(std::string_view id) {
    if (id.size() < 6) return false;
    const std::string_view number = id.substr(id.size() - 4);
    return number.find_first_not_of("0123456789") == number.npos && number.ends_with("00") && number != "0000";
}

// The race labels as the list counts them. A label that two race rows share names the row with the higher id, and a
// row listed twice in the race order counts at its first place.
class RaceLookup {
public:
    explicit RaceLookup(const zrvsave::SpecDb& spec) {
        if (const auto labels = spec.names.find(zrvsave::spec_table::kRace); labels != spec.names.end()) {
            for (const auto& [row, label] : labels->second) rowByLabel_[label] = row;
        }
        for (std::size_t place = 0; place < spec.raceIds.size(); ++place) {
            placeOfRow_.try_emplace(spec.raceIds[place], static_cast<std::int32_t>(place));
        }
    }

    bool isRace(std::string_view label) const { return rowByLabel_.contains(label); }

    // Also finds a race under the region prefix "us" or "jp"; -1 for none.
    std::int32_t index(std::string_view label) const {
        for (const char* region : {"", "us", "jp"}) {
            const auto row = rowByLabel_.find(std::string(region).append(label));
            if (row == rowByLabel_.end()) continue;
            if (const auto place = placeOfRow_.find(row->second); place != placeOfRow_.end()) return place->second;
        }
        return -1;
    }

private:
    std::map<std::string, std::uint32_t, std::less<>> rowByLabel_;
    std::map<std::uint32_t, std::int32_t> placeOfRow_;
};

// An event's races carry its id with 01, 02, ... in the last two places; a single race may carry the id itself.
std::vector<std::string> racesOfEvent(const std::string& id, const RaceLookup& races) {
    std::vector<std::string> found;
    for (int number = 1; id.size() >= 2 && number <= kHighestRaceNumber; ++number) {
        std::string race = format("%s%02d", id.substr(0, id.size() - 2), number);
        if (!races.isRace(race)) break;
        found.push_back(std::move(race));
    }
    if (found.empty() && races.isRace(id)) found.push_back(id);
    if (endsInWholeHundred(id)) found.push_back(id);
    return found;
}

}  // namespace

std::string percentText(const CompletionCount& count) {
    return format("%d.%d%%", count.rateTenths / 10, count.rateTenths % 10);
}

std::vector<std::string> hallEventIds(Strings scriptStrings) {
    const auto lists = std::ranges::find(scriptStrings, "BeginnerHallEvents");
    const auto order = std::find(lists, scriptStrings.end(), "AllEvents");
    return joinHallLists({order, scriptStrings.end()}, readHallLists({lists, order}));
}

CompletionList buildCompletionList(Strings eventIds, const zrvsave::SpecDb& spec) {
    const RaceLookup races{spec};
    CompletionList list;
    const auto add = [&](const std::string& race) {
        list.ids.push_back(race);
        list.raceIndexes.push_back(races.index(race));
    };
    for (const std::string& id : eventIds) std::ranges::for_each(racesOfEvent(id, races), add);
    for (int number = 1; number <= kHighestRaceNumber; ++number) {
        const std::string mission = format("l0m%04d", number);
        if (races.index(mission) < 0) break;
        add(mission);
    }
    return list;
}

std::shared_ptr<const CompletionList> loadCompletionList(const zrvsave::ZrvDisc& disc, const zrvsave::SpecDb& spec) {
    const std::optional<Bytes> script = disc.tryReadFile(kModeScript);
    if (!script) return nullptr;
    const std::vector<std::string> eventIds = hallEventIds(adcStrings(*script));
    if (eventIds.empty()) return nullptr;
    auto list = std::make_shared<const CompletionList>(buildCompletionList(eventIds, spec));
    return list->ids.empty() ? nullptr : list;
}

}  // namespace zrvstock
