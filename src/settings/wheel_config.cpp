/*
 * Turns a WheelConfig into rows of text joined by "; " and reads such rows back. parseWheelLines
 * hands each row to readLine, which picks a reader by the row's first word; a reader returns false
 * to refuse the row and then leaves its fields unchanged. Refused rows go to extraLines, and
 * writeWheelLines appends them after its own, so they survive reading and writing. The writer
 * clamps or skips values that the readers would refuse, so a change to a row's form or range has
 * to be made on both sides.
 */
#include "settings/wheel_config.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// The lower-case words of a line after its first.
using Arguments = std::span<const std::string>;

// Matched to kWheelAxisNames by place, so both lists must keep the same order: "rx" is at 3 and
// gives "X rotation".
constexpr std::array<const char*, kWheelAxisNames.size()> kAxisLabels{
    "X axis", "Y axis", "Z axis", "X rotation", "Y rotation", "Z rotation", "Slider 1", "Slider 2"};

// Pointers to members let effectsText and readEffects share one table; a new effect needs only a
// row here and its flag in WheelConfig. The order of rows is the order in which names are written.
constexpr Word<bool WheelConfig::*> kEffects[] = {{"constant", &WheelConfig::ffbConstant},
                                                  {"spring", &WheelConfig::ffbSpring},
                                                  {"damper", &WheelConfig::ffbDamper},
                                                  {"friction", &WheelConfig::ffbFriction}};

constexpr float kMaxPedalDeadZone = 0.5F;
constexpr float kMinSlew = 0.5F;
constexpr float kMaxSlew = 100;

std::string effectsText(const WheelConfig& config) {
    std::vector<std::string> names;
    for (const auto& [name, flag] : kEffects)
        if (config.*flag) names.emplace_back(name);
    return names.empty() ? "none" : join(names, ",");
}

// Further words are dropped: a steer line kept for their sake would override every later choice of the axis.
bool readSteer(Arguments words, WheelConfig& config) {
    if (words.empty() || !isWheelAxisName(words[0])) return false;
    config.steerAxis = words[0];
    // The flag is set either way: "steer x" without a second word, or with another one, turns
    // inversion off.
    config.steerInvert = words.size() > 1 && words[1] == "invert";
    return true;
}

// <axis> [released=<raw> full=<raw>]
bool readPedal(Arguments words, PedalAxis& pedal) {
    if (words.empty() || (words[0] != "none" && !isWheelAxisName(words[0]))) return false;
    std::optional<int> released;
    std::optional<int> full;
    for (const std::string& word : words.subspan(1)) {
        const std::vector<std::string> sides = split(word, '=');
        int raw = 0;
        // Each word after the axis must be a released= or full= pair within 16 bits; anything else
        // refuses the whole row before the pedal is touched.
        if (sides.size() != 2 || (sides[0] != "released" && sides[0] != "full") ||
            !parseIntInRange(sides[1], INT16_MIN, INT16_MAX, raw))
            return false;
        (sides[0] == "full" ? full : released) = raw;
    }
    // Calibration needs both ends, and they must differ, or the pedal would have no travel. So
    // "gas y released=100 full=100" is refused, as is a row with only one of the two.
    const bool calibrated = released && full && *released != *full;
    if (words.size() > 1 && !calibrated) return false;
    // A row with just an axis clears calibrated but keeps the previous raw values.
    pedal = {words[0], calibrated, released.value_or(pedal.released), full.value_or(pedal.full)};
    return true;
}

bool readButton(Arguments words, WheelConfig& config) {
    int button = 0;
    // Takes a number from 0 to 127 and a name: "button 4 r1" stores code 5 in buttons[4]. The name
    // "none" is code 0 and is accepted too.
    if (words.size() != 2 || !parseIntInRange(words[0], 0, kWheelButtonCount - 1, button)) return false;
    const int code = wheelButtonCode(words[1]);
    if (code < 0) return false;
    config.buttons[static_cast<std::size_t>(button)] = code;
    return true;
}

bool readHat(std::string_view word, WheelConfig& config) {
    if (word != "none") return parseIntInRange(word, 0, 3, config.hat);
    config.hat = kNoHat;
    return true;
}

bool readEffects(std::string_view list, WheelConfig& config) {
    const std::vector<std::string> names = split(list, ',');
    bool WheelConfig::*effect = nullptr;
    for (const std::string& name : names)
        if (name != "none" && !parseWord(kEffects, name, effect)) return false;
    // The list is complete, not a change to the old one: "spring,damper" also turns constant and
    // friction off, and "none" turns off all four.
    for (const auto& [name, flag] : kEffects) config.*flag = std::ranges::find(names, name) != names.end();
    return true;
}

bool readLine(std::string_view kind, Arguments words, WheelConfig& config) {
    if (kind == "steer") return readSteer(words, config);
    if (kind == "gas") return readPedal(words, config.gas);
    if (kind == "brake") return readPedal(words, config.brake);
    if (kind == "button") return readButton(words, config);
    // The kinds above have their own word counts; those below take exactly one word.
    if (words.size() != 1) return false;
    if (kind == "pedal-deadzone") return parseNumberUpTo(words[0], kMaxPedalDeadZone, config.pedalDeadZone);
    if (kind == "hat") return readHat(words[0], config);
    if (kind == "ffb-effects") return readEffects(words[0], config);
    if (kind == "ffb-pause-unfocused") return parseBool(words[0], config.ffbPauseUnfocused);
    // An unknown kind ends here as false without its word being read, which sends the row to
    // extraLines.
    return kind == "ffb-slew" && parseNumberInRange(words[0], kMinSlew, kMaxSlew, config.ffbSlew);
}

}  // namespace

const char* wheelModelKey(WheelModel model) { return wordFor(kWheelModelWords, model); }

std::string ffbGainText(float gain) { return formatNumber(std::clamp(gain, 0.0F, 1.0F), 2); }

bool isWheelAxisName(std::string_view name) { return nameIndex(kWheelAxisNames, name) >= 0; }

// Tells apart a missing axis, shown as "None", and a name that is not in kWheelAxisNames, shown as
// "?".
const char* wheelAxisLabel(std::string_view name) {
    if (name.empty() || name == "none") return "None";
    const int index = nameIndex(kWheelAxisNames, name);
    return index < 0 ? "?" : kAxisLabels[static_cast<std::size_t>(index)];
}

int wheelButtonCode(std::string_view name) { return nameIndex(kWheelButtonNames, toLower(name)); }

std::string pedalLine(std::string_view name, const PedalAxis& pedal) {
    if (pedal.axis.empty() || pedal.axis == "none") return format("%s none", name);
    std::string line = format("%s %s", name, pedal.axis);
    // Equal ends are left out because readPedal would refuse the row.
    if (pedal.calibrated && pedal.released != pedal.full)
        line += format(" released=%d full=%d", pedal.released, pedal.full);
    return line;
}

std::string writeWheelLines(const WheelConfig& config) {
    std::vector<std::string> lines{
        "steer " + config.steerAxis,
        pedalLine("gas", config.gas),
        pedalLine("brake", config.brake),
        "pedal-deadzone " + formatNumber(std::clamp(config.pedalDeadZone, 0.0F, kMaxPedalDeadZone), 3),
        config.hat >= 0 ? format("hat %d", config.hat) : "hat none",
    };
    const WheelConfig defaults;
    for (std::size_t button = 0; button < kWheelButtonCount; ++button) {
        // Only buttons that differ from a fresh WheelConfig are written, so a reader must start
        // from the defaults to get the others back. By default buttons 0 to 13 have codes 1 to 14
        // and the rest 0.
        if (config.buttons[button] == defaults.buttons[button]) continue;
        // Keeps a code outside the list of names from indexing past its ends.
        const int code = std::clamp<int>(config.buttons[button], 0, kWheelButtonNames.size() - 1);
        lines.push_back(format("button %zu %s", button, kWheelButtonNames[static_cast<std::size_t>(code)]));
    }
    lines.push_back("ffb-effects " + effectsText(config));
    lines.push_back(format("ffb-pause-unfocused %d", config.ffbPauseUnfocused ? 1 : 0));
    lines.push_back("ffb-slew " + formatNumber(std::clamp(config.ffbSlew, kMinSlew, kMaxSlew), 2));
    lines.insert(lines.end(), config.extraLines.begin(), config.extraLines.end());
    return join(lines, "; ");
}

void parseWheelLines(std::string_view text, WheelConfig& config) {
    // Without this, reading into the same config twice would collect the refused rows twice.
    config.extraLines.clear();
    for (const std::string& line : splitRows(text)) {
        // Matching is done on a lower-case copy, while a refused row is kept with its own
        // capitals.
        const std::vector<std::string> words = splitWords(toLower(line));
        if (!readLine(words[0], Arguments(words).subspan(1), config)) config.extraLines.push_back(line);
    }
}

}  // namespace zrvstock
