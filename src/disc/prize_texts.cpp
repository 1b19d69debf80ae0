/*
 * Chooses the words for the prize table: the disc's own text where a lookup finds one, otherwise a
 * text made here from the id, code or number. TableBuilder calls groups() once, then a row method
 * for each new condition and prize() for each listed prize. The methods are const and keep nothing
 * between calls. Missing names, empty keys and missing texts all reach them as an empty string
 * from lookup, which is what selects the fallback.
 */
#include "disc/prize_texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "disc/car_catalogue.h"
#include "disc/event_ids.h"
#include "disc/game_names.h"
#include "disc/prize_conditions.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::string_view kTopSection = "ZRmodeProject::TopRoot";
constexpr std::string_view kPresentSection = "ZRmodeProject::PresentRoot";

// A group that the game has texts for. Its title key doubles as the title when the text is missing.
struct GameGroup {
    std::string_view key;
    std::string_view titleKey;
    std::string_view infoKey;
    // Left empty for the groups that are never locked by a text of their own; lookup then returns
    // nothing and the description consists of the info text alone.
    std::string_view lockedKey;
};

// The keys are the first three characters of the event ids, by which TableBuilder picks the group.
// Changing one detaches its events.
constexpr std::array<GameGroup, 8> kHallGroups{{
    {"am_", "Beginner Hall", "INFO|BeginnerHall"},
    {"pr_", "Professional Hall", "INFO|ProfessionalHall"},
    {"ex_", "Extreme Hall", "INFO|ExtremeHall", "you cannot play Extreme yet"},
    {"usr", "American Race", "INFO|RaceAmerican"},
    {"eur", "European Race", "INFO|RaceEuropean"},
    {"jpr", "Japanese Race", "INFO|RaceJapanese"},
    {"rh_", "Rally", "INFO|RallyHall"},
    {"en_", "Endurance", "INFO|EnduranceHall", "you cannot play Endurance yet"},
}};

std::string orElse(const std::string& text, std::string_view fallback) {
    return text.empty() ? std::string{fallback} : text;
}

// The separator appears only between two texts that are both there, so a lone one gets no stray "
// · ".
std::string joinPresent(const std::string& first, std::string_view separator, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + std::string{separator} + second;
}

// The disc's texts hold printf-style marks, but never serve as a format.
std::string replaceFirst(std::string text, std::string_view mark, std::string_view with) {
    // Only the first mark is replaced, so repeated calls fill several marks from left to right. A
    // text without the mark comes back unchanged.
    if (const std::size_t at = text.find(mark); at != text.npos) text.replace(at, mark.size(), with);
    return text;
}

// "am_sunday_cup" gives "Sunday Cup".
std::string titleFromId(std::string_view eventId) {
    std::vector<std::string> words = split(eventId, '_');
    // A first word of up to three letters, such as "am", is taken for the hall's prefix and
    // dropped, unless it is the only word.
    if (words.size() >= 2 && words.front().size() < 4) words.erase(words.begin());
    for (std::string& word : words) word.replace(0, 1, toUpper(word.substr(0, 1)));
    return join(words, " ");
}

// A named colour is shown by its name. An unnamed one is called black only if its three channels
// are equal and at most 47: 30, 30, 30 is black, while 48, 48, 48 gets just its number.
std::string fixedColourText(const std::optional<CarColour>& colour, const std::string& number) {
    constexpr int kLightestBlack = 47;
    if (colour && !colour->name.empty()) return "Colour: " + colour->name;
    const bool grey = colour && colour->red == colour->green && colour->green == colour->blue;
    // `grey` is true only when there is a colour, so the dereference is covered.
    if (grey && colour->red <= kLightestBlack) return "Colour: black (ZRV's colour " + number + ")";
    return "Colour: ZRV's colour " + number;
}

// The `false` is titleFromGame: these titles are the launcher's own.
PrizeGroup ownGroup(std::string key, std::string title, std::string description) {
    return {std::move(key), std::move(title), std::move(description), false, {}};
}

}  // namespace

PrizeTable PrizeTexts::groups() const {
    const auto gameGroup = [this](const GameGroup& keys) {
        const std::string title = lookup(kTopSection, keys.titleKey);
        const std::string description =
            joinPresent(lookup(kEventHallSection, keys.infoKey), " ", lookup(kTopSection, keys.lockedKey));
        // The flag follows the looked-up title and not the one shown, so a title key standing in
        // for a missing text is not passed off as the game's.
        return PrizeGroup{std::string{keys.key}, orElse(title, keys.titleKey), description, !title.empty(), {}};
    };
    // The eight halls fill the table first and five groups are appended, which gives the thirteen.
    // TableBuilder finds groups by key, so each key here must stay as it is.
    PrizeTable table(kHallGroups.size());
    std::ranges::transform(kHallGroups, table.begin(), gameGroup);
    table.push_back(ownGroup("maker", "Car-maker events (at the dealers)",
                             "Each car maker's own events, entered at its dealer (ZRV's showrooms), by country."));
    table.push_back(gameGroup({"license", "License"}));
    table.push_back(gameGroup({"mission", "Mission", "INFO|MissionImpossibleHall"}));
    table.push_back(
        ownGroup("achievement", "Game completion", "ZRV's prizes for the game completion rate (Game Status)."));
    table.push_back(ownGroup("weeks", "New courses as the weeks pass",
                             "ZRV adds these courses to the game as ZR Mode's weeks go by (its PresentTimeData list): "
                             "the week each one comes."));
    return table;
}

PrizeRow PrizeTexts::eventRow(const std::string& eventId) const {
    PrizeRow row;
    row.title = lookup("EventName", eventId);
    row.titleFromGame = !row.title.empty();
    if (!row.titleFromGame) row.title = titleFromId(eventId);
    if (eventHallOfId(eventId).empty()) row.detail = makerEventDetail(eventId);
    // Uses the title, so it must come after the fallback above. Without a text from the disc there
    // is nothing to fill in, and the row says "Win it".
    row.howToWin = orElse(replaceFirst(conditionText("win"), "%s", row.title), "Win it");
    return row;
}

PrizeRow PrizeTexts::weeksRow(const std::string& weeks) const {
    PrizeRow row;
    row.title = "Week " + weeks;
    row.titleFromGame = false;
    // "3" gives "After 3 weeks of ZR Mode (day 21)".
    row.howToWin = format("After %s weeks of ZR Mode (day %lld)", weeks, dayAfterWeeks(weeks));
    return row;
}

PrizeRow PrizeTexts::licenceRow(const PrizeCondition& condition) const {
    const PrizeKind kind = prizeKind(condition.condition);
    PrizeRow row;
    row.title = licenceTitle(condition.detail);
    // Filled in before the suffix is added to the title, so that the sentence names the licence
    // alone.
    row.howToWin = replaceFirst(conditionText(condition.condition), "%s", row.title);
    if (kind == PrizeKind::AllGold) row.title += " · all gold";
    if (kind == PrizeKind::AllSilver) row.title += " · all silver";
    return row;
}

PrizeRow PrizeTexts::missionsRow(const std::string& range) const {
    PrizeRow row;
    row.title = "Missions " + range;
    row.howToWin = conditionText("mission_1st");
    // A part that has no number counts as 0, and the title then keeps the range as the disc writes
    // it.
    if (const auto ends = missionRange(range); ends && ends->first != 0 && ends->last != 0) {
        row.title = format("Missions %d-%d", ends->first, ends->last);
        // For "11,20" the first pass puts 11 in the first "%d", which leaves the second mark as
        // the first one for 20.
        for (const int end : {ends->first, ends->last}) {
            row.howToWin = replaceFirst(row.howToWin, "%d", std::to_string(end));
        }
    }
    return row;
}

PrizeRow PrizeTexts::completionRow(const std::string& percent) const {
    PrizeRow row;
    row.title = "Game completion " + percent + "%";
    row.titleFromGame = false;
    // The percentage is part of the text's key: "25" looks up "achievement_25".
    row.howToWin = conditionText("achievement_" + percent);
    return row;
}

// A course without a name is shown by its label. A type not known here is still listed, as its
// word and content, so that no prize is lost.
Prize PrizeTexts::prize(const PrizeListRow& listed, const CarCatalogue& catalogue) const {
    if (listed.type == "car") return carPrize(listed, catalogue);
    Prize prize;
    prize.type = listed.type;
    if (listed.type == "paper") {
        prize.name = "Licence certificate";
        prize.detail = "The licence itself (ZRV prints a certificate)";
    } else if (listed.type == "course") {
        prize.label = listed.content;
        prize.name = orElse(lookup("CourseName", listed.content), listed.content);
        prize.detail = lookup(kTopSection, "place_" + listed.content2);
    } else {
        prize.name = listed.type + " " + listed.content;
    }
    return prize;
}

// Fills in as much as is known and returns early: a car missing from the catalogue keeps its label
// as name and carId 0, and without `names_` nothing is said about colour.
Prize PrizeTexts::carPrize(const PrizeListRow& listed, const CarCatalogue& catalogue) const {
    Prize prize;
    prize.type = listed.type;
    prize.label = listed.content;
    prize.name = listed.content;
    if (listed.content2 == "ending") prize.detail = "Also unlocks the ending movie";

    const CatalogueCar* car = catalogue.findByLabel(listed.content);
    if (!car) return prize;
    prize.carId = car->id;
    prize.name = orElse(car->fullName, orElse(car->displayName, car->label));
    if (!names_) return prize;

    // True when content2 begins with a digit, which means a fixed colour counted from 1: "3"
    // becomes index 2. "ending" does not begin with one, so the detail set for it above is never
    // overwritten here.
    if (listed.content2.find_first_of("0123456789") == 0) {
        prize.colourIndex = prizeNumber(listed.content2) - 1;
        prize.detail = fixedColourText(names_->entryText(car->id, prize.colourIndex), listed.content2);
    } else if (names_->rowCount(car->id) > 1) {
        prize.detail = joinPresent(prize.detail, " · ", "Colour picked at random");
    }
    return prize;
}

// The null check is made here for all plain lookups; code that uses `names_` directly has to make
// its own.
std::string PrizeTexts::lookup(std::string_view section, std::string_view key) const {
    return names_ && !key.empty() ? names_->lookup(section, key) : "";
}

// The game shows these once the prize is won ("You have won..."); the table shows them beforehand.
std::string PrizeTexts::conditionText(std::string_view key) const {
    std::string text = lookup(kPresentSection, key);
    // Cuts off the note and then the spaces before it. Without a note, find gives npos and the
    // text stays whole; with nothing but spaces, npos + 1 is 0 and the text becomes empty. "You
    // have won it. [NOTE] ..." ends as "Given when you have won it."
    text = text.substr(0, text.find("[NOTE]"));
    text.erase(text.find_last_not_of(' ') + 1);
    return text.starts_with("You have ") ? replaceFirst(text, "You have ", "Given when you have ") : text;
}

std::string PrizeTexts::makerEventDetail(std::string_view eventId) const {
    if (!names_) return {};
    const std::size_t country = makerCountryOf(eventId);
    // An event without a known country gets an empty key, whose lookup is empty, so the detail is
    // the maker's event name alone.
    const std::string_view countryKey = country < kMakerCountries.size() ? kMakerCountries[country].textKey : "";
    return joinPresent(makerEventName(*names_, eventId), " · ", lookup(kTopSection, countryKey));
}

// The game names a licence only in the notice that it is required.
std::string PrizeTexts::licenceTitle(const std::string& code) const {
    if (std::ranges::find(kLicenceIds, code, &LicenceIds::code) == kLicenceIds.end()) return code;
    // The key takes the code without its first character. A notice "X required" gives the title
    // "X", and a missing notice gives the code itself.
    const std::string notice = lookup(kTopSection, "NeedLicense_" + code.substr(1));
    return orElse(notice.substr(0, notice.rfind(" required")), code);
}

}  // namespace zrvstock
