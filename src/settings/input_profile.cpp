// The pad mapping as input-profile rows, the syntax of the game's runtime. Rows name only what differs from the
// runtime's own mapping, and their "0" is the number of the pad's source.
#include <algorithm>

#include "settings/pad_map.h"
#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Rows = std::vector<std::string>;
using Words = std::vector<std::string>;

constexpr std::array<const char*, kPs2ButtonCount> kButtonNames{"select",   "l3",     "r3",    "start", "up", "right",
                                                                "down",     "left",   "l2",    "r2",    "l1", "r1",
                                                                "triangle", "circle", "cross", "square"};
constexpr std::array<const char*, kPressureSlotCount> kPressureNames{
    "right", "left", "up", "down", "triangle", "circle", "cross", "square", "l1", "r1", "l2", "r2"};
constexpr std::array<const char*, kStickAxisCount> kStickNames{"rx", "ry", "lx", "ly"};

// What the runtime does without any rows: the default mapping, but with no dead zone on the triggers.
PadMap runtimeMapping() {
    PadMap map;
    map.triggerStart = 0;
    return map;
}

bool isRightStick(StickAxis axis) { return axis == StickAxis::RightX || axis == StickAxis::RightY; }

std::string deadZoneText(float deadZone) { return formatNumber(std::clamp(deadZone, 0.0F, 0.9F), 3); }

void addButtonRows(const PadMap& map, const PadMap& plain, Rows& rows) {
    for (std::size_t i = 0; i < kPs2ButtonCount; ++i)
        if (map.buttons[i] != plain.buttons[i])
            rows.push_back(format("button %s 0 %d", kButtonNames[i], map.buttons[i]));
}

void addPressureRows(const PadMap& map, const PadMap& plain, Rows& rows) {
    const float fullAt = std::clamp(map.triggerFullAt, 0.5F, 1.0F);
    const bool plainTravel = map.triggerStart == 0 && fullAt == 1;
    const std::string full = formatNumber(2 * fullAt - 1, 3);  // an axis runs from -1 to 1
    for (std::size_t i = 0; i < kPressureSlotCount; ++i) {
        const int axis = map.pressure[i];
        const bool plainSource = axis == plain.pressure[i];
        if (axis >= 0 && !(plainSource && plainTravel))
            rows.push_back(
                format("pressure %s 0 %d -1 %s %s", kPressureNames[i], axis, full, deadZoneText(map.triggerStart)));
        else if (axis < 0 && !plainSource)
            rows.push_back(format("pressure %s 0 -1 -1 1 0", kPressureNames[i]));
    }
}

void addStickRows(const PadMap& map, const PadMap& plain, Rows& rows) {
    for (std::size_t i = 0; i < kStickAxisCount; ++i) {
        const float deadZone = isRightStick(static_cast<StickAxis>(i)) ? map.rightStickDeadZone : map.leftStickDeadZone;
        const bool inverted = map.stickInverted[i];
        if (map.sticks[i] == plain.sticks[i] && !inverted && deadZone == 0) continue;
        rows.push_back(format("stick %s 0 %d %s 0 %s %s", kStickNames[i], map.sticks[i], inverted ? "1" : "-1",
                              inverted ? "-1" : "1", deadZoneText(deadZone)));
    }
}

void addRumbleRow(float strength, Rows& rows) {
    const std::string text = formatNumber(strength, 2);
    if (strength <= 0)
        rows.emplace_back("rumble off");
    else if (strength < 1)
        rows.push_back("rumble xinput auto " + text + " " + text);
}

bool parseDeadZone(std::string_view text, float& deadZone) {
    double number = 0;
    if (!parseDouble(text, number) || number < 0 || number >= 1) return false;
    deadZone = static_cast<float>(number);
    return true;
}

// source 0 mapped 0
bool readSourceRow(const Words& words, PadMap& map) {
    if (words.size() != 4 || words[1] != "0" || words[2] != "mapped" || words[3] != "0") return false;
    map.deviceGuid.clear();
    return true;
}

// source-guid 0 mapped <guid>
bool readSourceGuidRow(const Words& words, PadMap& map) {
    if (words.size() != 4 || words[1] != "0" || words[2] != "mapped" || !isControllerGuid(toLower(words[3])))
        return false;
    map.deviceGuid = toLower(words[3]);
    return true;
}

// button <name> 0 <source>
bool readButtonRow(const Words& words, PadMap& map) {
    if (words.size() != 4 || words[2] != "0") return false;
    const int button = nameIndex(kButtonNames, toLower(words[1]));
    return button >= 0 &&
           parseIntInRange(words[3], kNoSource, kLastButtonSource, map.buttons[static_cast<Ps2Button>(button)]);
}

// pressure <name> 0 <axis> -1 <full> <start>
bool readPressureRow(const Words& words, PadMap& map) {
    if (words.size() != 7 || words[2] != "0" || words[4] != "-1") return false;
    const int slot = nameIndex(kPressureNames, toLower(words[1]));
    int axis = kNoSource;
    float full = 0;
    float start = 0;
    if (slot < 0 || !parseIntInRange(words[3], kNoSource, kLastAxisSource, axis) ||
        !parseNumberInRange(words[5], -0.001, 1, full) || !parseDeadZone(words[6], start))
        return false;
    map.pressure[static_cast<PressureSlot>(slot)] = axis;
    if (axis != kNoSource) {
        map.triggerStart = start;
        map.triggerFullAt = std::clamp((full + 1) / 2, 0.5F, 1.0F);
    }
    return true;
}

// stick <name> 0 <axis> <low end> 0 <high end> <dead zone>
bool readStickRow(const Words& words, PadMap& map) {
    if (words.size() != 8 || words[2] != "0" || words[5] != "0") return false;
    const int index = nameIndex(kStickNames, toLower(words[1]));
    const bool upright = words[4] == "-1" && words[6] == "1";
    const bool inverted = words[4] == "1" && words[6] == "-1";
    int source = kNoSource;
    float deadZone = 0;
    if (index < 0 || !(upright || inverted) || !parseIntInRange(words[3], kNoSource, kLastAxisSource, source) ||
        !parseDeadZone(words[7], deadZone))
        return false;
    const auto axis = static_cast<StickAxis>(index);
    map.sticks[axis] = source;
    map.stickInverted[axis] = inverted;
    (isRightStick(axis) ? map.rightStickDeadZone : map.leftStickDeadZone) = deadZone;
    return true;
}

// keyboard <0 or 1>
bool readKeyboardRow(const Words& words, PadMap& map) {
    if (words.size() != 2 || (words[1] != "0" && words[1] != "1")) return false;
    map.keyboardAsPlayer1 = words[1] == "1";
    return true;
}

// rumble off, or rumble xinput auto <strength> <strength>
bool readRumbleRow(const Words& words, PadMap& map) {
    if (words.size() == 2 && equalsNoCase(words[1], "off")) {
        map.rumbleStrength = 0;
        return true;
    }
    return words.size() == 5 && equalsNoCase(words[1], "xinput") && equalsNoCase(words[2], "auto") &&
           parseNumberUpTo(words[3], 1, map.rumbleStrength);
}

using RowReader = bool (*)(const Words&, PadMap&);
constexpr Word<RowReader> kRowReaders[] = {{"source", readSourceRow}, {"source-guid", readSourceGuidRow},
                                           {"button", readButtonRow}, {"pressure", readPressureRow},
                                           {"stick", readStickRow},   {"keyboard", readKeyboardRow},
                                           {"rumble", readRumbleRow}};

}  // namespace

std::string writeInputProfile(const PadMap& map) {
    const PadMap plain = runtimeMapping();
    Rows rows{map.deviceGuid.empty() ? "source 0 mapped 0" : "source-guid 0 mapped " + map.deviceGuid};
    addButtonRows(map, plain, rows);
    addPressureRows(map, plain, rows);
    addStickRows(map, plain, rows);
    if (!map.keyboardAsPlayer1) rows.emplace_back("keyboard 0");
    addRumbleRow(map.rumbleStrength, rows);
    rows.insert(rows.end(), map.extraRows.begin(), map.extraRows.end());
    return join(rows, "; ");
}

PadMap parseInputProfile(std::string_view text) {
    PadMap map = runtimeMapping();
    for (const std::string& row : splitRows(text)) {
        const Words words = splitWords(row);
        RowReader read = nullptr;
        if (!parseWord(kRowReaders, toLower(words[0]), read) || !read(words, map)) map.extraRows.push_back(row);
    }
    return map;
}

}  // namespace zrvstock
