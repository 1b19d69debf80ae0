/*
 * Keeps the roster of drivers: the built-in one, its JSON form in both directions, and the names
 * and initials shown for it. One table of whole-number figures serves both reader and writer, so
 * the two agree on keys. Reading is lenient about a driver's fields and strict only about the list
 * that holds them.
 */
#include "racelab/drivers.h"

#include <algorithm>
#include <limits>

#include "racelab/text_fields.h"
#include "util/json.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr int kLowest = std::numeric_limits<std::int32_t>::min();
constexpr int kHighest = std::numeric_limits<std::int32_t>::max();

struct Figure {
    std::string_view key;
    std::int32_t RaceLabDriver::*field;
};

// A new whole-number field added here is both read and written. The order is that of the keys in
// the JSON.
constexpr std::array kFigures{
    Figure{"speedPct", &RaceLabDriver::speedPct}, Figure{"brakeM", &RaceLabDriver::brakeM},
    Figure{"mistakes", &RaceLabDriver::mistakes}, Figure{"aggression", &RaceLabDriver::aggression},
    Figure{"avoid", &RaceLabDriver::avoid},
};

// A missing figure keeps the default that RaceLabDriver gives it, and one out of range is clamped
// rather than refused.
RaceLabDriver readDriver(const JsonValue& object, std::size_t position) {
    RaceLabDriver driver{.id = object.textOr("id"), .name = object.textOr("name"), .style = object.textOr("style")};
    // The position counts from 1, so a third driver without an id becomes "d3".
    if (driver.id.empty()) driver.id = format("d%zu", position);
    // An unbounded pace could be written back with more digits than the JSON reader takes.
    driver.pace = std::clamp<double>(object.numberOr("pace", driver.pace), kLowest, kHighest);
    for (const auto& [key, field] : kFigures) {
        driver.*field = clampToInt(object.numberOr(key, driver.*field), kLowest, kHighest);
    }
    return driver;
}

}  // namespace

std::string raceLabDriverJson(const RaceLabDriver& driver) {
    // Text fields go through jsonQuote, which adds the quotes, so the pattern has none around
    // them.
    std::string text = format(R"({"id":%s,"name":%s,"style":%s,"pace":%s)", jsonQuote(driver.id),
                              jsonQuote(driver.name), jsonQuote(driver.style), formatNumber(driver.pace, 2));
    for (const auto& [key, field] : kFigures) text += format(R"(,"%s":%d)", key, driver.*field);
    return text + '}';
}

RaceLabDrivers builtInRaceLabDrivers() {
    // The values fill RaceLabDriver's fields by position. Reordering its numeric fields would
    // compile and silently change these drivers.
    return {
        {"d1", "Kenta Varlow", "The metronome: the same lap, every lap", 1.0, 1, 2, 0, 1, 2},
        {"d2", "Signe Halvorsk", "Late braker: dives down the inside", 1.0, 2, 10, 1, 2, 1},
        {"d3", "Duke Marrable", "Charger: quick, rough, leans on people", 1.01, 3, 5, 2, 2, 0},
        {"d4", "Céline Ravaud", "Smooth and tidy: hard to pass, never touches anyone", 0.99, 1, 2, 0, 0, 2},
        {"d5", "Joaquín Petrak", "Wild card: brilliant one lap, in the gravel the next", 1.0, 8, 15, 3, 2, 0},
        {"d6", "Owen Brackley", "Rookie: a little slow, nervous in traffic", 0.96, 5, 10, 3, 0, 2},
        {"d7", "Hiroki Sanemura", "Veteran: steady, picks his moment", 0.99, 2, 5, 1, 1, 2},
        {"d8", "Amara Okonkwe", "Opportunist: quick, pounces on mistakes", 1.0, 3, 5, 1, 2, 1},
    };
}

std::string raceLabDriversJson(const RaceLabDrivers& drivers, std::int64_t now) {
    std::vector<std::string> objects;
    for (const RaceLabDriver& driver : drivers) objects.push_back(raceLabDriverJson(driver));
    return format(R"({"drivers":[%s],"savedAt":"%s"})", join(objects, ","), isoTimestamp(now));
}

std::optional<RaceLabDrivers> parseRaceLabDrivers(std::string_view text) {
    const std::optional<JsonValue> root = parseJson(text);
    const JsonValue* list = root ? root->find("drivers", JsonValue::Kind::Array) : nullptr;
    // No value means that the text is not JSON or has no "drivers" array. An empty array is a
    // valid roster without drivers.
    if (!list) return std::nullopt;
    RaceLabDrivers drivers;
    // The size is taken before the driver is added, which makes it a position from 1.
    for (const JsonValue& item : list->items) drivers.push_back(readDriver(item, drivers.size() + 1));
    return drivers;
}

std::string shownDriverName(const RaceLabDriver& driver) { return driver.name.empty() ? "(no name)" : driver.name; }

// Takes the first letters of the first two words that begin with ASCII: "Owen Brackley" gives
// "OB".
std::string driverInitials(std::string_view name) {
    std::string initials;
    for (const std::string_view word : splitFields(name, ' ')) {
        // Other letters take several bytes in UTF-8, and the first byte alone would be broken
        // text. Such words are passed over: "Élan Ray" gives "R".
        const bool beginsWithAscii = !word.empty() && static_cast<unsigned char>(word.front()) < 0x80;
        if (beginsWithAscii && initials.size() < 2) initials += toUpper(word.front());
    }
    // An empty name, or one with no usable word, gives "?".
    return initials.empty() ? "?" : initials;
}

}  // namespace zrvstock
