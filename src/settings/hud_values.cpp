#include "settings/hud_values.h"

#include <algorithm>
#include <vector>

#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Parts = std::span<const std::string>;

constexpr std::array kHiddenPartNames{"position", "lap", "clock", "besttimes", "panel", "map"};
constexpr std::array kTowerColumnNames{"gap", "int", "best", "last"};
constexpr std::uint32_t kHideTimes = kHideClock | kHideBestTimes;

// The older, anchored form allows less than the coordinate form.
constexpr int kMinAnchoredSize = 50;
constexpr int kMaxAnchoredSize = 200;

std::string positionText(HudPosition position) {
    return format("%.1f,%.1f", std::clamp(position.x, 0.0F, 100.0F), std::clamp(position.y, 0.0F, 100.0F));
}

std::string boxPositionText(HudBox which, const FullHudWidget& box, float ratio) {
    if (box.placedByHand) return positionText({box.x, box.y});
    if (box.anchor == HudAnchor::Automatic) return "auto,auto";
    return positionText(defaultHudBoxPosition(which, box.anchor, box.size, ratio));
}

bool parseMoveEntry(std::string_view entry, HudElementLayouts& elements) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    const int index = hudElementIndex(trim(entry.substr(0, colon)));
    const std::vector<std::string> parts = split(entry.substr(colon + 1), ',');
    HudElementLayout read;
    if (index < 0 || parts.size() != 3 || !parseNumberUpTo(parts[0], 100, read.x) ||
        !parseNumberUpTo(parts[1], 100, read.y) || !parseIntInRange(parts[2], kMinHudSize, kMaxHudSize, read.size))
        return false;
    elements[static_cast<HudElement>(index)] = {true, roundToTenth(read.x), roundToTenth(read.y), read.size};
    return true;
}

bool parseBoxPosition(std::string_view x, std::string_view y, FullHudWidget& box) {
    box.placedByHand = asWord(x) != "auto" || asWord(y) != "auto";
    box.anchor = box.placedByHand ? HudAnchor::BottomRight : HudAnchor::Automatic;
    return !box.placedByHand || (parseNumberUpTo(x, 100, box.x) && parseNumberUpTo(y, 100, box.y));
}

bool parseTowerColumns(std::string_view text, std::uint32_t& columns) {
    columns = 0;
    if (asWord(text) == "none") return true;
    for (const std::string& name : split(text, '+')) {
        const int bit = nameIndex(kTowerColumnNames, asWord(name));
        if (bit < 0) return false;
        columns |= 1U << bit;
    }
    return true;
}

// Names, columns and rows; those left out take their defaults.
bool parseTowerOptions(Parts options, FullHudWidget& box) {
    const FullHudWidget& defaults = kDefaultHudBoxes[HudBox::Tower];
    box.towerNames = defaults.towerNames;
    box.towerColumns = defaults.towerColumns;
    box.towerRows = defaults.towerRows;
    if (!options.empty() && !parseWord(kTowerNamesWords, asWord(options[0]), box.towerNames)) return false;
    if (options.size() > 1 && !parseTowerColumns(options[1], box.towerColumns)) return false;
    if (options.size() > 2 && !parseIntInRange(options[2], kMinTowerRows, kMaxTowerRows, box.towerRows)) return false;
    return options.size() <= 3;
}

// The style and, for the map, its detail.
bool parseStyleOptions(HudBox which, Parts options, FullHudWidget& box) {
    if (options.empty()) return true;
    const HudBoxInfo& info = kHudBoxInfo[which];
    box.style = info.hasStyles() ? nameIndex(info.styleWords, asWord(options[0])) : -1;
    if (box.style < 0) return false;
    if (which == HudBox::Map && options.size() == 2)
        return parseWord(kMapDetailWords, asWord(options[1]), box.mapDetail);
    return options.size() == 1;
}

}  // namespace

std::string hudMoveText(const HudElementLayouts& elements) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < kHudElementCount; ++i) {
        const HudElementLayout& element = elements[i];
        if (!element.moved) continue;
        entries.push_back(format("%s:%s,%d", kHudElementNames[i], positionText({element.x, element.y}),
                                 std::clamp(element.size, kMinHudSize, kMaxHudSize)));
    }
    return join(entries, ";");
}

bool parseHudMove(std::string_view text, HudElementLayouts& elements) {
    elements = {};
    bool allGood = true;
    for (const std::string& piece : split(text, ';')) {
        const std::string entry = asWord(piece);
        if (!entry.empty() && !parseMoveEntry(entry, elements)) allGood = false;
    }
    return allGood;
}

std::string hudHideText(std::uint32_t hidden) {
    auto names = kHiddenPartNames;
    if ((hidden & kHideTimes) == kHideTimes) {
        std::ranges::replace(names, std::string_view("clock"), "times");
        hidden &= ~kHideBestTimes;
    }
    return bitNames(names, hidden, ",");
}

bool parseHudHide(std::string_view text, std::uint32_t& hidden) {
    hidden = 0;
    bool allGood = true;
    for (const std::string& part : split(text, ',')) {
        const std::string name = asWord(part);
        if (const int bit = nameIndex(kHiddenPartNames, name); bit >= 0)
            hidden |= 1U << bit;
        else if (name == "times")
            hidden |= kHideTimes;
        else if (!name.empty())
            allGood = false;
    }
    return allGood;
}

std::string hudBoxText(HudBox which, const FullHudWidget& box, float ratio) {
    return box.on ? "on," + hudBoxPlacementText(which, box, ratio) : "off";
}

std::string hudBoxPlacementText(HudBox which, const FullHudWidget& box, float ratio) {
    std::string text =
        format("%s,%d,%d", boxPositionText(which, box, ratio), std::clamp(box.size, kMinHudSize, kMaxHudSize),
               std::clamp(box.seeThrough, 0, kMaxHudSeeThrough));
    if (const HudBoxInfo& info = kHudBoxInfo[which]; info.hasStyles())
        text += format(",%s", info.styleWords[box.style < 1 ? 0 : 1]);
    if (which == HudBox::Tower)
        text += format(",%s,%s,%d", wordFor(kTowerNamesWords, std::min(box.towerNames, TowerNames::Driver)),
                       towerColumnsText(box.towerColumns), std::clamp(box.towerRows, kMinTowerRows, kMaxTowerRows));
    if (which == HudBox::Map) text += format(",%s", wordFor(kMapDetailWords, box.mapDetail));
    return text;
}

std::string towerColumnsText(std::uint32_t columns) {
    const std::string names = bitNames(kTowerColumnNames, columns, "+");
    return names.empty() ? "none" : names;
}

bool parseHudBox(HudBox which, Parts parts, FullHudWidget& box) {
    FullHudWidget read = box;
    if (parts.size() < 4 || !parseBoxPosition(parts[0], parts[1], read) ||
        !parseIntInRange(parts[2], kMinHudSize, kMaxHudSize, read.size) ||
        !parseIntInRange(parts[3], 0, kMaxHudSeeThrough, read.seeThrough))
        return false;
    read.style = 0;
    read.mapDetail = MapDetail::Detailed;
    const Parts options = parts.subspan(4);
    if (!(which == HudBox::Tower ? parseTowerOptions(options, read) : parseStyleOptions(which, options, read)))
        return false;
    box = read;
    return true;
}

bool parseHudBoxAnchor(Parts parts, FullHudWidget& box) {
    FullHudWidget read = box;
    int anchor = 0;
    if (parts.size() != 3 || !parseIntInRange(parts[0], 0, static_cast<int>(HudAnchor::Automatic), anchor) ||
        !parseIntInRange(parts[1], kMinAnchoredSize, kMaxAnchoredSize, read.size) ||
        !parseIntInRange(parts[2], 0, kMaxHudSeeThrough, read.seeThrough))
        return false;
    read.anchor = static_cast<HudAnchor>(anchor);
    read.placedByHand = false;
    box = read;
    return true;
}

std::string anchoredHudBoxText(const FullHudWidget& box) {
    if (!box.on) return "off";
    return format("on,%d,%d,%d", static_cast<int>(std::clamp(box.anchor, HudAnchor::BottomRight, HudAnchor::Automatic)),
                  std::clamp(box.size, kMinAnchoredSize, kMaxAnchoredSize),
                  std::clamp(box.seeThrough, 0, kMaxHudSeeThrough));
}

std::string radarColoursText(const RadarColours& colours) {
    std::vector<std::string> texts;
    for (const std::uint32_t colour : colours) texts.push_back(format("%06x", colour & 0xFFFFFFU));
    return join(texts, ",");
}

}  // namespace zrvstock
