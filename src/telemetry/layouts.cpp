/*
 * Holds the default boxes of the three views, and finds, sizes and places boxes in percent of the
 * page. The default functions return copies of constant tables, which callers may edit freely.
 * newTeleBox starts from a kind's monitor size, adapts it to the view and then centres it.
 */
#include "telemetry/layouts.h"

#include <algorithm>
#include <cmath>

#include "telemetry/box_editing.h"

namespace zrvstock {
namespace {

using enum TeleKind;

// Fields left out at the end of a row keep TeleBox's defaults; the 1 after LapBox's size is its
// style. Columns lie 1.2 apart: the first ends at 1.2 + 31.8 = 33 and the next starts at 34.2.
constexpr TeleBox kMonitorBoxes[] = {
    {Tower, 1.2f, 2.5f, 31.8f, 33},   {LapTimes, 1.2f, 37, 31.8f, 29},    {Map, 34.2f, 2.5f, 42.8f, 63.5f},
    {Splits, 1.2f, 68, 31.8f, 9},     {Speed, 1.2f, 78.5f, 20, 18.5f},    {Gear, 22.2f, 78.5f, 10.8f, 18.5f},
    {Mirror, 34.2f, 68, 42.8f, 29},   {Position, 78.2f, 2.5f, 20.6f, 13}, {LapBox, 78.2f, 17, 20.6f, 13, 1},
    {Delta, 78.2f, 31.5f, 20.6f, 13}, {Tacho, 78.2f, 46, 20.6f, 51},
};

// The 0 in Tower's row is the style, which must be given to reach the name and columns after it.
constexpr TeleBox kUprightBoxes[] = {
    {Mirror, 3, 1.5f, 94, 10},
    {Position, 3, 12.5f, 45.5f, 6.5f},
    {LapBox, 51.5f, 12.5f, 45.5f, 6.5f},
    {Tower, 3, 20, 94, 30, 0, TeleTowerName::Short, kTeleColumnGap | kTeleColumnBest},
    {Map, 3, 51, 94, 33},
    {Splits, 3, 85, 94, 6.5f},
    {Delta, 3, 92.5f, 94, 6},
};

constexpr TeleBox kSidewaysBoxes[] = {
    {Mirror, 1.5f, 3, 47, 25},
    {Tower, 1.5f, 31, 47, 66, 0, TeleTowerName::Car, kTeleColumnGap | kTeleColumnInterval},
    {Map, 50, 3, 48.5f, 62},
    {LapBox, 50, 68, 23.5f, 14},
    {Delta, 75, 68, 23.5f, 14, 1},
    {Speed, 50, 84.5f, 23.5f, 12.5f},
    {Gear, 75, 84.5f, 23.5f, 12.5f},
};

float centredOnGrid(float length) {
    // Rounding can push a long box past the edge, so the start is held to 100 - length. The length
    // must not exceed 100, or the clamp's bounds would cross.
    return std::clamp(std::round((50 - length / 2) / kTeleGridStep) * kTeleGridStep, 0.0f, 100 - length);
}

}  // namespace

int teleKindIndex(std::string_view key) {
    const auto row = std::ranges::find(kTeleKinds, key, &TeleKindInfo::key);
    // Gives the kind's value, which is also its row, since kTeleKinds is in enum order;
    // teleKindInfo needs that order too.
    return row == kTeleKinds.end() ? -1 : static_cast<int>(row->kind);
}

void TeleBox::place(Rectangle rect) {
    x = rect.x;
    y = rect.y;
    w = rect.width;
    h = rect.height;
}

TeleBoxes defaultTeleView(TeleView view) {
    std::span<const TeleBox> boxes = kSidewaysBoxes;
    if (view == TeleView::Monitor) boxes = kMonitorBoxes;
    if (view == TeleView::PhoneUpright) boxes = kUprightBoxes;
    return {boxes.begin(), boxes.end()};
}

TeleLayouts defaultTeleLayouts() {
    TeleLayouts layouts;
    for (const TeleView view : kTeleViews) layouts[view] = defaultTeleView(view);
    return layouts;
}

TeleBox newTeleBox(TeleKind kind, TeleView view) {
    const TeleKindInfo& info = teleKindInfo(kind);
    TeleBox box{.kind = kind, .w = info.width, .h = info.height};
    if (view == TeleView::PhoneUpright) {
        box.w = 94;
        // A map's 60 becomes 21, while a position's 13 would give 4.55 and is raised to 5.
        box.h = std::clamp(info.height * 0.35f, 5.0f, 35.0f);
        box.name = TeleTowerName::Short;
    } else if (view == TeleView::PhoneSideways) {
        // A gear's 11 becomes 15.4; a mirror's 42.5 would give 59.5 and is cut to 47.
        box.w = std::min(info.width * 1.4f, 47.0f);
        box.h = std::clamp(info.height * 0.8f, 10.0f, 60.0f);
    }
    // Centring needs the final size, so it comes last.
    box.x = centredOnGrid(box.w);
    box.y = centredOnGrid(box.h);
    return box;
}

int findTeleBox(std::span<const TeleBox> boxes, TeleKind kind) {
    const auto box = std::ranges::find(boxes, kind, &TeleBox::kind);
    return box == boxes.end() ? -1 : static_cast<int>(box - boxes.begin());
}

bool hasMirror(const TeleLayouts& layouts, TeleView view) { return findTeleBox(layouts[view], Mirror) >= 0; }

}  // namespace zrvstock
