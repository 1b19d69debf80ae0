/*
 * Turns the layouts into JSON text and back. Writing goes from teleLayoutsJson through viewJson
 * and boxJson down to optionsJson. Reading checks the version first, then builds each view box by
 * box with readView and readBox. Both directions index the same word tables by enum value or bit,
 * so a word written by one is understood by the other. Past the version check, reading repairs or
 * drops what it cannot use instead of failing. teleLayoutsRefusal repeats the parse and the
 * version check to name a reason.
 */
#include "telemetry/layout_json.h"

#include <algorithm>
#include <cmath>

#include "util/json.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Json = JsonValue::Kind;
using Words = std::span<const std::string_view>;

// Each in the order of its enum or of its bits.
constexpr std::string_view kViewKeys[] = {"monitor", "phone_upright", "phone_sideways"};
constexpr std::string_view kNameWords[] = {"car", "short", "driver"};
constexpr std::string_view kColumnWords[] = {"gap", "int", "best", "last"};
constexpr std::string_view kDetailWords[] = {"detailed", "simple"};
// The first entry keeps Game's place at index 0: optionsJson writes no units for Game, and a word
// not found here reads back as Game.
constexpr std::string_view kUnitWords[] = {"", "kmh", "mph"};

template <class Choice>
std::string_view wordOf(Words words, Choice choice) {
    // The index is not checked, so a new enum value needs its word in the table.
    return words[static_cast<std::size_t>(choice)];
}

// Any other word gives the first choice.
template <class Choice>
Choice choiceOf(Words words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? Choice{} : static_cast<Choice>(found - words.begin());
}

// Bit n gives word n: 5, which is bits 0 and 2, gives "gap","best".
std::string columnsJson(std::uint32_t cols) {
    std::vector<std::string> words;
    for (std::size_t bit = 0; bit < std::size(kColumnWords); ++bit) {
        if (cols & (1U << bit)) words.push_back(jsonQuoted(kColumnWords[bit]));
    }
    return join(words, ",");
}

// Each option brings its own leading comma, so boxJson can put the result straight after the
// height, even when there are no options.
std::string optionsJson(const TeleBox& box) {
    std::string text = teleKindInfo(box.kind).hasStyles() ? format(R"(,"style":%d)", box.style) : "";
    if (box.kind == TeleKind::Tower) {
        text += format(R"(,"name":"%s","cols":[%s])", wordOf(kNameWords, box.name), columnsJson(box.cols));
    } else if (box.kind == TeleKind::Map) {
        text += format(R"(,"detail":"%s","names":%s)", wordOf(kDetailWords, box.detail), box.names ? "true" : "false");
    } else if (box.kind == TeleKind::Speed && box.units != TeleSpeedUnits::Game) {
        text += format(R"(,"units":"%s")", wordOf(kUnitWords, box.units));
    } else if (box.kind == TeleKind::Radar && box.range > 0) {
        // 0 means not set and is left out; readBox gives 0 for a missing range.
        text += format(R"(,"range":%d)", box.range);
    }
    return text;
}

std::string boxJson(const TeleBox& box) {
    return format(R"({"k":"%s","x":%s,"y":%s,"w":%s,"h":%s%s})", teleKindInfo(box.kind).key, formatTeleNumber(box.x),
                  formatTeleNumber(box.y), formatTeleNumber(box.w), formatTeleNumber(box.h), optionsJson(box));
}

std::string viewJson(const TeleBoxes& boxes) {
    // An empty view must be written as [], because a view left out would come back with its
    // default boxes.
    if (boxes.empty()) return "[]";
    std::vector<std::string> lines;
    for (const TeleBox& box : boxes) lines.push_back("    " + boxJson(box));
    return "[\n" + join(lines, ",\n") + "\n  ]";
}

float percentOr(const JsonValue& object, std::string_view key, float fallback, float low, float high) {
    return static_cast<float>(std::clamp<double>(object.numberOr(key, fallback), low, high));
}

// Looks for each known word in the list, so unknown words drop out, repeats count once and order
// does not matter: "last", "gap", "last" gives 8 + 1 = 9.
std::uint32_t readColumns(const JsonValue& list) {
    std::uint32_t cols = 0;
    for (std::size_t bit = 0; bit < std::size(kColumnWords); ++bit) {
        if (std::ranges::count(list.items, kColumnWords[bit], &JsonValue::text) > 0) cols |= 1U << bit;
    }
    return cols;
}

TeleBox readBox(const JsonValue& object, TeleKind kind) {
    TeleBox box{.kind = kind};
    box.x = percentOr(object, "x", box.x, 0, 99);
    box.y = percentOr(object, "y", box.y, 0, 99);
    // x is already held to 99, so 100 - x is at least 1 and the clamp's bounds stay in order. With
    // x at 90, a width of 20 becomes 10. The height depends on y in the same way.
    box.w = percentOr(object, "w", box.w, 1, 100 - box.x);
    box.h = percentOr(object, "h", box.h, 1, 100 - box.y);
    // A kind without styles gets 0 whatever the text says.
    box.style = clampToInt(object.numberOr("style", 0), 0, teleKindInfo(kind).hasStyles() ? 1 : 0);
    // The options from here on are read for whichever kind, but optionsJson writes each only for
    // the kind that uses it, so one found on another kind is gone after the next write.
    box.name = choiceOf<TeleTowerName>(kNameWords, object.textOr("name"));
    // Without a list the box keeps the default columns; an empty list means no columns.
    if (const JsonValue* list = object.find("cols", Json::Array)) box.cols = readColumns(*list);
    box.detail = choiceOf<TeleMapDetail>(kDetailWords, object.textOr("detail"));
    box.names = object.booleanOr("names", box.names);
    box.units = choiceOf<TeleSpeedUnits>(kUnitWords, object.textOr("units"));
    box.range = clampToInt(object.numberOr("range", 0), 0, 100);
    return box;
}

TeleBoxes readView(const JsonValue& list) {
    TeleBoxes boxes;
    for (const JsonValue& item : list.items) {
        const int index = teleKindIndex(item.textOr("k"));
        const auto kind = static_cast<TeleKind>(index);
        // The test for -1 comes first, so a kind made from an unknown key is never looked up. Of
        // two boxes of one kind, the first stays.
        if (index >= 0 && findTeleBox(boxes, kind) < 0) boxes.push_back(readBox(item, kind));
    }
    return boxes;
}

// A missing version counts as 0 and is refused.
bool isVersionOne(const std::optional<JsonValue>& root) { return root && root->numberOr("version", 0) == 1; }

}  // namespace

// 33.333 becomes 33.33.
std::string formatTeleNumber(float value) { return formatNumber(std::round(value * 100) / 100, 2); }

std::string teleLayoutsJson(const TeleLayouts& layouts) {
    std::string text = format(R"({ "version": 1, "bg": "%s")", layouts.bgBlack ? "black" : "dark");
    for (const TeleView view : kTeleViews) {
        text += format(",\n  \"%s\": %s", wordOf(kViewKeys, view), viewJson(layouts[view]));
    }
    return text + " }\n";
}

bool parseTeleLayouts(std::string_view text, TeleLayouts& dest) {
    const std::optional<JsonValue> root = parseJson(text);
    if (!isVersionOne(root)) return false;
    // Overwrites the caller's background even when the text has none: a missing or unknown word
    // means dark.
    dest.bgBlack = root->textOr("bg") == "black";
    for (const TeleView view : kTeleViews) {
        const JsonValue* list = root->find(wordOf(kViewKeys, view), Json::Array);
        // An entry that is not an array counts as missing; an empty array stays an empty view.
        dest[view] = list ? readView(*list) : defaultTeleView(view);
    }
    return true;
}

std::string teleLayoutsRefusal(std::string_view text) {
    if (trim(text).empty()) return "it is empty";
    const std::optional<JsonValue> root = parseJson(text);
    if (!root) return "it is cut short, or is not JSON";
    return isVersionOne(root) ? "" : "it is not a layouts file of version 1";
}

}  // namespace zrvstock
