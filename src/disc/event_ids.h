// What the game's short ids and result words stand for: a race's event, an event's hall, a result's medal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zrvstock {

struct GameNames;

// The text section that names and describes the halls and the car makers' series.
inline constexpr std::string_view kEventHallSection = "ZRmodeProject::EventHallRoot";

// A licence goes by one name in a save ("IB") and by another on the disc ("lib").
struct LicenceIds {
    std::string_view id;
    std::string_view code;
};

inline constexpr std::array<LicenceIds, 5> kLicenceIds{{
    {"B", "l0b"},
    {"A", "l0a"},
    {"IB", "lib"},
    {"IA", "lia"},
    {"S", "l0s"},
}};

// The disc's code of the licence that a save calls `id`; empty for an unknown one.
std::string_view licenceCode(std::string_view id);

// "B licence" for "l0b"; an unknown code comes back as it is.
std::string licenceName(std::string_view code);

// The event id of a race id: "am_sunday_2" gives "am_sunday".
std::string stripNumberSuffix(std::string_view id);

// The hall that an event id's prefix names, as a key of kEventHallSection; empty when it names none.
std::string_view eventHallOfId(std::string_view eventId);

// The rank in which halls are listed. Anything that is not a hall comes after them all.
int eventHallOrder(std::string_view hallName);

struct MakerCountry {
    std::string_view idPrefix;
    std::string_view textKey;
};

// In the order in which the car makers' events are listed.
inline constexpr std::array<MakerCountry, 7> kMakerCountries{{
    {"jp_", "Japanese Car"},
    {"kr_", "Korean Car"},
    {"us_", "American Car"},
    {"uk_", "British Car"},
    {"de_", "Germany Car"},
    {"fr_", "French Car"},
    {"it_", "Italian Car"},
}};

// The position in kMakerCountries of the country that an event id begins with; the table's size for none.
std::size_t makerCountryOf(std::string_view eventId);

// The name of the series of a car-maker event ("jp_maker..."); empty for other ids.
std::string makerEventName(const GameNames& names, std::string_view eventId);

// Whether ZR Mode offers the event, in a hall or at a dealer. The disc's race list holds much else.
bool isCareerEvent(const GameNames& names, std::string_view eventId);

// The name to show for the hall of an event, or for its maker's series; may be empty.
std::string eventHallText(const GameNames& names, std::string_view eventId);

// The game's name of an event, or its id when there is none. `names` may be null.
std::string eventNameOrId(const GameNames* names, std::string_view eventId);

inline constexpr char kNoMedal = '-';
inline constexpr char kPassedMedal = 'P';

// 'G', 'S', 'B', kPassedMedal or kNoMedal for a test's result word.
char resultMedalCode(std::string_view result);

// "12.345" or "1:23.456"; "-" for no time.
std::string lapTimeText(std::uint32_t milliseconds);

}  // namespace zrvstock
