/*
 * Turns event, race and licence ids into names, ranks and codes by searching small constant
 * tables. Hall events are recognised by the prefix of their id alone, while maker events are
 * rebuilt into a text key that GameNames must know. isCareerEvent and eventHallText join the two,
 * with the hall taking precedence over the maker's series. Nothing here keeps state, and the views
 * returned point at constant text, so they never expire.
 */
#include "disc/event_ids.h"

#include <algorithm>
#include <vector>

#include "disc/game_names.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// The prefixes are distinct and equally long, so an id matches one row at most, and the order of
// rows decides the rank but never the match.
struct Hall {
    std::string_view idPrefix;
    std::string_view name;
};

// In the order in which halls are listed.
constexpr std::array<Hall, 8> kHalls{{
    {"am_", "BeginnerHall"},
    {"pr_", "ProfessionalHall"},
    {"ex_", "ExtremeHall"},
    {"en_", "EnduranceHall"},
    {"jpr", "RaceJapanese"},
    {"usr", "RaceAmerican"},
    {"eur", "RaceEuropean"},
    {"rh_", "RallyHall"},
}};

// Event ids shorten some of the makers that the text keys spell out.
struct MakerWord {
    std::string_view inEventId;
    std::string_view inTextKey;
};

// Compared with the whole second part of an id; a maker that is not listed goes into the text key
// unchanged.
constexpr std::array<MakerWord, 7> kMakerWords{{
    {"vw", "volkswagen"},
    {"chev", "chevrolet"},
    {"chry", "chrysler"},
    {"alfa", "alfaromeo"},
    {"aston", "astonmartin"},
    {"bmw1", "bmw"},
    {"mg", "mg_mini"},
}};

}  // namespace

std::string_view licenceCode(std::string_view id) {
    const auto licence = std::ranges::find(kLicenceIds, id, &LicenceIds::id);
    return licence == kLicenceIds.end() ? std::string_view{} : licence->code;
}

std::string licenceName(std::string_view code) {
    const auto licence = std::ranges::find(kLicenceIds, code, &LicenceIds::code);
    return licence == kLicenceIds.end() ? std::string{code} : format("%s licence", licence->id);
}

std::string stripNumberSuffix(std::string_view id) {
    const std::size_t beforeDigits = id.find_last_not_of("0123456789");
    // "am_sunday_2" has its last non-digit at 9, an underscore with a digit after it, so the first
    // 9 characters stay. "am_sunday2" and "am_sunday_" come back whole. An id of digits only gives
    // npos, which must be ruled out before indexing.
    const bool numbered = beforeDigits != id.npos && id[beforeDigits] == '_' && beforeDigits + 1 < id.size();
    return std::string{numbered ? id.substr(0, beforeDigits) : id};
}

std::string_view eventHallOfId(std::string_view eventId) {
    const auto hall =
        std::ranges::find_if(kHalls, [&](const Hall& each) { return eventId.starts_with(each.idPrefix); });
    return hall == kHalls.end() ? std::string_view{} : hall->name;
}

int eventHallOrder(std::string_view hallName) {
    // "ExtremeHall" gives 2; an unknown name gives 8, the distance to the end.
    return static_cast<int>(std::ranges::find(kHalls, hallName, &Hall::name) - kHalls.begin());
}

std::size_t makerCountryOf(std::string_view eventId) {
    const auto country = std::ranges::find(kMakerCountries, eventId.substr(0, 3), &MakerCountry::idPrefix);
    return static_cast<std::size_t>(country - kMakerCountries.begin());
}

std::string makerEventName(const GameNames& names, std::string_view eventId) {
    const std::vector<std::string> parts = split(eventId, '_');
    // Only the length of the country part is tested here; whether the event exists is left to the
    // text lookup.
    if (parts.size() < 2 || parts[0].size() != 2) return {};
    std::string_view maker = parts[1];
    const auto shortened = std::ranges::find(kMakerWords, maker, &MakerWord::inEventId);
    if (shortened != kMakerWords.end()) maker = shortened->inTextKey;
    // "jp_chev_1" asks for "INFO|Race_chevrolet".
    return names.lookup(kEventHallSection, format("INFO|Race_%s", maker));
}

bool isCareerEvent(const GameNames& names, std::string_view eventId) {
    return !eventHallOfId(eventId).empty() || !makerEventName(names, eventId).empty();
}

std::string eventHallText(const GameNames& names, std::string_view eventId) {
    const std::string_view hall = eventHallOfId(eventId);
    return hall.empty() ? makerEventName(names, eventId) : names.lookup(kEventHallSection, hall);
}

std::string eventNameOrId(const GameNames* names, std::string_view eventId) {
    const std::string name = names ? names->lookupEventName(eventId) : "";
    return name.empty() ? std::string{eventId} : name;
}

char resultMedalCode(std::string_view result) {
    if (result == "gold") return 'G';
    if (result == "silver") return 'S';
    if (result == "bronze") return 'B';
    return result == "red" ? kPassedMedal : kNoMedal;
}

std::string lapTimeText(std::uint32_t milliseconds) {
    constexpr std::uint32_t kNoTime = 359'999'999;  // the game's own value for none
    if (milliseconds == 0 || milliseconds >= kNoTime) return "-";
    const std::uint32_t seconds = milliseconds / 1000;
    if (seconds < 60) return format("%u.%03u", seconds, milliseconds % 1000);
    // 83456 ms is 83 s and 456 ms, which gives "1:23.456". Minutes run on past 59, so an hour
    // reads "60:00.000".
    return format("%u:%02u.%03u", seconds / 60, seconds % 60, milliseconds % 1000);
}

}  // namespace zrvstock
