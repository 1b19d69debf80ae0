/*
 * Turns the timing tower's settings into the rows of its sample, its width and the texts that
 * explain it. The choice of names and the number of rows are read through towerNamesChoice and
 * towerRowCount, which clamp them, so a stored value out of range acts as the nearest valid one.
 * buildTowerRows walks the sample cars and gets each name from towerNameText, where the caller's
 * `fits` decides how far a driver's name is shortened.
 */
#include "hud/tower.h"

#include <algorithm>

#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr int kSampleCars = towerSampleRows.size();

// Your own car is "You" even when the drivers are switched off. An empty result makes
// towerNameText fall back to the car's name.
std::string driverName(const TowerSampleCar& car, const TowerDrivers& drivers) {
    if (car.isYou()) return "You";
    if (!drivers.towerDriversOn) return {};
    // `car.car` is used as an index without a check, so each sample car other than yours needs a
    // place in towerDriverNames.
    return transliterate(drivers.towerDriverNames[static_cast<std::size_t>(car.car)]);
}

// "Maren Oakhurst", "M. Oakhurst", "Oakhurst"
std::vector<std::string> formsOfName(const std::string& name) {
    const std::size_t space = name.rfind(' ');
    if (space == std::string::npos) return {name};
    const std::string lastWord = name.substr(space + 1);
    // One byte is a whole letter here, because transliterate has left nothing but ASCII. Words
    // between the first and the last are dropped: "Maren van Oakhurst" becomes "M. Oakhurst".
    return {name, name.substr(0, 1) + ". " + lastWord, lastWord};
}

}  // namespace

TowerNames towerNamesChoice(const FullHudWidget& tower) {
    return std::clamp(tower.towerNames, TowerNames::Car, TowerNames::Driver);
}

int towerRowCount(const FullHudWidget& tower) { return std::clamp(tower.towerRows, kMinTowerRows, kMaxTowerRows); }

float towerNameColumnWidth(TowerNames names) {
    if (names == TowerNames::Short) return 0.075F;
    return names == TowerNames::Driver ? 0.2F : 0.25F;
}

float towerWidth(const FullHudWidget& tower) {
    float width = 2 * kTowerMargin + kTowerPlaceWidth + towerNameColumnWidth(towerNamesChoice(tower));
    for (const TowerColumn& column : kTowerColumns)
        if (tower.towerColumns & column.bit) width += column.width;
    return width;
}

std::string transliterate(std::string_view text) {
    constexpr char32_t kFirstLatinLetter = 0xC0;
    // One plain letter for each character from 0xC0 to 0xFF, in code order, so the string must
    // keep its 64 places. For example, 0xE9, an e with an acute accent, is at index 41, which
    // holds "e".
    constexpr std::string_view kPlainLetters = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string plain;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        if (character >= kFirstLatinLetter && character - kFirstLatinLetter < kPlainLetters.size()) {
            plain += kPlainLetters[character - kFirstLatinLetter];
        } else {
            // ASCII passes unchanged. What lies between it and the table, or beyond the table,
            // becomes one question mark per character, not per byte.
            plain += character < 0x80 ? static_cast<char>(character) : '?';
        }
    }
    return plain;
}

// `fits` is asked just about driver names together with the car's code, from the longest form to
// the shortest, and the first that fits is taken. Short codes and car names are returned without
// asking.
std::string towerNameText(TowerNames names, const TowerSampleCar& car, const TowerDrivers& drivers,
                          const std::function<bool(const std::string&)>& fits) {
    if (names == TowerNames::Short) return std::string(car.code);
    std::string name = names == TowerNames::Driver ? driverName(car, drivers) : "";
    if (name.empty()) return std::string(car.carName);
    for (const std::string& form : formsOfName(name)) {
        if (std::string text = format("%s  %s", form, car.code); fits(text)) return text;
    }
    // No form fitted together with the code, so the full name is returned without it.
    return name;
}

std::vector<TowerSampleRow> buildTowerRows(const FullHudWidget& tower, const TowerDrivers& drivers,
                                           const std::function<bool(const std::string&)>& fits) {
    std::vector<TowerSampleRow> rows;
    for (const TowerSampleCar& car : towerSampleRows) {
        // Stopping here relies on towerSampleRows being sorted by place; a car with a lower place
        // further on would be lost.
        if (car.place > towerRowCount(tower)) break;
        rows.push_back({car, towerNameText(towerNamesChoice(tower), car, drivers, fits)});
    }
    return rows;
}

std::string towerLegendText(const FullHudWidget& tower) {
    std::vector<std::string> meanings;
    for (const TowerColumn& column : kTowerColumns)
        if (tower.towerColumns & column.bit) meanings.emplace_back(column.meaning);
    // The full stops are put in here, so a column's meaning should not end with one.
    return meanings.empty() ? "No columns: place, colour dot and name only." : join(meanings, ". ") + ".";
}

std::string towerRowsText(const FullHudWidget& tower) {
    const int rows = towerRowCount(tower);
    if (rows < kSampleCars) {
        return format("%d rows: ZRV's races have six cars, so the tower shows the %d around you. Yours is gold.", rows,
                      rows);
    }
    if (rows == kSampleCars) return format("%d rows: every car of ZRV's six. Yours is gold.", rows);
    return format("%d rows: every car of ZRV's six (the box keeps room for %d). Yours is gold.", rows, rows);
}

// The checks go from the first thing that Driver needs to the last: the choice itself, the switch
// in the Race Lab, a usable names file, and at least one name. Each note thus tells of the first
// obstacle. The second member is set to true in the three cases where Driver is chosen but has no
// names to show.
TowerNamesNote towerNamesNote(const FullHudWidget& tower, const TowerDrivers& drivers) {
    if (towerNamesChoice(tower) != TowerNames::Driver) {
        return {
            "Car: the car's name. Short: a three-letter code from it. Driver: the drivers you send from the Race Lab."};
    }
    if (!drivers.towerDriversOn) {
        return {"Driver needs the Race Lab's drivers, and Race Lab > Settings > Drivers' names in ZRV is off: ZRV's AI "
                "cars show their car names. Yours shows as You.",
                true};
    }
    const std::vector<std::string> names = drivers.namesInUse();
    // This must come before the plain check for no names, which would otherwise hide the file's
    // problem. When there are names in use, a problem with the file is not mentioned.
    if (names.empty() && !drivers.towerNamesFile.problem.empty()) {
        return {format("Driver needs drivers sent from the Race Lab, and %s: ZRV's AI cars show their car names here "
                       "(yours shows as You). Send to ZRV again from Race Lab > AI drivers.",
                       drivers.towerNamesFile.problem),
                true};
    }
    if (names.empty()) {
        return {"Driver needs drivers sent from the Race Lab: none yet, so ZRV's AI cars show their car names (yours "
                "shows as You). Pick them in Race Lab > AI drivers, then Send to ZRV.",
                true};
    }
    return {format("Driver: the drivers sent from the Race Lab (%s), each with its car's short code; yours shows as "
                   "You. An AI car without one keeps its car's name.",
                   join(names, ", "))};
}

}  // namespace zrvstock
