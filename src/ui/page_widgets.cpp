/*
 * Builds the pages' shared badges, tabs, choice rows, cards and sliders from the basic drawing
 * calls of `Ui`. A widget that takes input is drawn and answers in the same call. No state is kept
 * here: selections and values belong to the caller, who passes them in again every frame. Widths
 * are measured with the same size and style as the drawing uses, so that a caller can place a
 * piece before it is drawn.
 */
#include "ui/page_widgets.h"

#include <cmath>
#include <string>

#include "util/text.h"

namespace zrvstock::ui {
namespace {

using namespace colour;

constexpr float kLevelTextSize = 11;

struct LevelLook {
    std::string_view text;
    Color colour;
};

LevelLook lookOf(BuildLevel level) {
    switch (level) {
        case BuildLevel::ClassicToo: return {"Classic too", kTextSecondary};
        case BuildLevel::Full: return {"Full", kAccent};
        case BuildLevel::Experimental: return {"Experimental", kWarning};
        // Takes `NotBuilt` and also a value outside the enum, so that a badge always has a text
        // and a colour.
        default: return {"Not built yet", kTextDim};
    }
}

void drawRadioMark(Ui& ui, float x, float y, bool selected, bool enabled) {
    Color mark = selected ? kAccent : kTextDim;
    // Being disabled overrides the colour but not the inner dot, so a disabled group still shows
    // which choice is set.
    if (!enabled) mark = kHover;
    ui.ring(x, y, 6, 7.6f, mark);
    if (selected) ui.circle(x, y, 3.6f, mark);
}

}  // namespace

float levelBadgeWidth(Ui& ui, BuildLevel level) {
    // The 16 is the 8 of padding on either side of the text in `drawLevelBadge`; change them
    // together.
    return ui.measureText(lookOf(level).text, kLevelTextSize, FontStyle::Semibold) + 16;
}

float drawLevelBadge(Ui& ui, float x, float y, BuildLevel level) {
    const LevelLook look = lookOf(level);
    const Rectangle pill{x, y, levelBadgeWidth(ui, level), lineHeight(kLevelTextSize) + 6};
    ui.panel(pill, pill.height / 2, fade(look.colour, 0.14f), fade(look.colour, 0.55f));
    ui.text(look.text, x + 8, y + 3, kLevelTextSize, look.colour, FontStyle::Semibold);
    return pill.width;
}

float drawLevelBadges(Ui& ui, Rectangle rect, std::string_view title, std::initializer_list<BuildLevel> levels) {
    ui.card(rect, title);
    // The right edge of the next badge, moving left. In a card at x 0 that is 300 wide, the first
    // badge ends at 284; if it is 80 wide, the next one ends at 198. With no level above `Full`
    // nothing but the card is drawn and the result is 0.
    float right = rightOf(rect) - 16;
    float width = 0;
    for (const BuildLevel level : levels) {
        if (level <= BuildLevel::Full) continue;
        width = drawLevelBadge(ui, right - levelBadgeWidth(ui, level), rect.y + 17, level);
        right -= width + 6;
    }
    return width;
}

float drawNotBuiltYet(Ui& ui, float x, float y, float width, std::string_view what) {
    const std::string notice =
        what.empty() ? "Not built yet: ZRV does not have this yet." : "Not built yet: " + std::string(what);
    return ui.textWrapped(notice, x, y, width, 12, fade(kTextDim, 0.95f));
}

void readingCard(Ui& ui, Rectangle area, Icon symbol, std::string_view text) {
    if (!tellsReading(ui)) return;
    constexpr float kIconSize = 34;
    constexpr float kTextSize = 16.5f;
    ui.card(area);
    const Vector2 middle = centreOf(area);
    // Centres icon, gap and text as one block, so the icon itself sits above the middle of the
    // area.
    const float top = middle.y - (kIconSize + 12 + lineHeight(kTextSize)) / 2;
    ui.icon(symbol, {middle.x - kIconSize / 2, top, kIconSize, kIconSize}, kTextDim);
    ui.text(text, middle.x, top + kIconSize + 12, kTextSize, kText, FontStyle::Semibold, Align::Centre);
}

void readingLine(Ui& ui, float x, float y, float width, std::string_view text, float size) {
    if (tellsReading(ui)) ui.textFitted(text, x, y, width, size, kTextSecondary);
}

bool tabStrip(Ui& ui, std::string_view id, float x, float y, float width, const Labels& labels, int& selected,
              float size) {
    const float height = lineHeight(size) + 16;
    // `Labels` does not check its index, so a selection outside the list is described as empty
    // here. No tab is then highlighted, and each of them can be clicked.
    ui.nameArea(id, {x, y, width, height}).describe(labels.has(selected) ? labels[selected] : "");
    ui.fillRect({x, y + height - 1, width, 1}, kBorder);
    // The loop compares with this copy because a click changes `selected` halfway through.
    // Otherwise a later tab could be drawn as selected in the same frame as the old one; this way
    // the highlight moves in the next frame.
    const int shown = selected;
    for (int i = 0; i < labels.count(); ++i) {
        // Always measured in semibold, so that the tabs keep their places when the selection moves.
        const Rectangle tab{x, y, ui.measureText(labels[i], size, FontStyle::Semibold) + 28, height};
        ui.nameArea(id, tab, true, WidgetKind::Press).describe(labels[i], i == shown, i);
        if (i == shown) {
            ui.text(labels[i], x + 14, y + 7, size, kText, FontStyle::Semibold);
            ui.fillRect({x + 6, y + height - 2.5f, tab.width - 12, 2.5f}, kAccent);
        } else {
            ui.text(labels[i], x + 14, y + 7, size,
                    ui.hovered(tab) ? mix(kTextSecondary, kText, 0.5f) : kTextSecondary);
            if (ui.clicked(tab)) selected = i;
        }
        x += tab.width + 4;
    }
    return selected != shown;
}

bool radioRow(Ui& ui, std::string_view id, Rectangle rect, bool selected, std::string_view label, std::string_view hint,
              bool enabled, bool notBuilt) {
    // A disabled row gets neither the selected look nor presses, and a selected one takes no
    // press, so true always means a new choice.
    const bool pressed = ui.selectable(id, rect, selected && enabled, enabled && !selected);
    // Takes the newest entry of the record for this row, so nothing that records a widget may come
    // between `selectable` and this line.
    DrawnWidget& drawn = ui.record.widgets.back();
    drawn.describe(label, selected);
    drawn.enabled = enabled;

    const float middle = centreOf(rect).y;
    drawRadioMark(ui, rect.x + 16, middle, selected, enabled);
    const FontStyle style = selected && enabled ? FontStyle::Semibold : FontStyle::Regular;
    const float labelWidth = ui.text(label, rect.x + 32, middle - 9.18f, 13.5f, enabled ? kText : kTextDim, style);

    float right = rightOf(rect) - 10;
    if (notBuilt) {
        right -= levelBadgeWidth(ui, BuildLevel::NotBuilt);
        drawLevelBadge(ui, right, middle - 9.5f, BuildLevel::NotBuilt);
        right -= 8;
    }
    const float hintLeft = rect.x + 32 + labelWidth + 10;
    // The hint gets what the label and badge leave, and is dropped when that is 40 or less. In a
    // row 300 wide with a label of 100, the room is 290 - 142 = 148; a badge 90 wide cuts it to
    // 50.
    if (right - hintLeft > 40) {
        ui.textFitted(hint, hintLeft, middle - 8.16f, right - hintLeft, 12,
                      enabled ? kTextSecondary : fade(kTextDim, 0.8f));
    }
    return pressed;
}

bool chip(Ui& ui, float x, float y, std::string_view label, bool selected, bool enabled, float& width, float size) {
    // Set before any return, so that the caller can place the next chip whatever the state of this
    // one.
    width = ui.measureText(label, size, FontStyle::Semibold) + 28;
    const Rectangle rect{x, y, width, lineHeight(size) + 16};
    ui.nameArea("chip", rect, enabled, WidgetKind::Press).describe(label, selected);
    // Comes before the checks of `enabled`, so a selected chip looks the same when disabled, and
    // pressing it again reports nothing.
    if (selected) {
        ui.fillRounded(rect, 7, mix(kControl, kText, 0.85f));
        ui.text(label, x + 14, y + 8, size, kBackground, FontStyle::Semibold);
        return false;
    }
    ui.panel(rect, 7, enabled && ui.hovered(rect) ? kHover : kControl);
    ui.text(label, x + 14, y + 8, size, enabled ? kText : kTextDim, FontStyle::Semibold);
    return enabled && ui.clicked(rect);
}

void drawSpacedCaps(Ui& ui, float x, float y, std::string_view text, Color colour) {
    ui.textSpaced(toUpper(text), x, y, 1.6f, 11, colour, FontStyle::Semibold);
}

void keyValueRow(Ui& ui, float x, float y, float width, std::string_view label, std::string_view value,
                 Color valueColour, float size) {
    const float labelWidth = ui.text(label, x, y, size, kTextSecondary);
    // The label is drawn in full and the value is fitted into the rest: a row 300 wide with a
    // label of 90 leaves 300 - 106 = 194.
    ui.textFitted(value, x + width, y, width - (labelWidth + 16), size, valueColour, FontStyle::Semibold, Align::Right);
    ui.fillRect({x, y + lineHeight(size) + 7, width, 1}, fade(kBorder, 0.7f));
}

void thresholdBar(Ui& ui, Rectangle rect, float fraction, float low, float high) {
    // Both limits are inclusive and `high` is tested last, so it wins. With 0.7 and 0.9, a
    // fraction of 0.69 is fine, 0.7 warns and 0.9 is an error. Expects `low` not to exceed `high`.
    const Color belowHigh = fraction >= low ? kWarning : kOk;
    ui.progressBar(rect, fraction, fraction >= high ? kError : belowHigh);
}

void drawTitleCard(Ui& ui, Rectangle rect, std::string_view title, std::string_view body, Color titleColour) {
    constexpr float kTitleSize = 22;
    ui.fillRounded(rect, 10, kControl);
    ui.textFitted(title, rect.x + 14, rect.y + 12, rect.width - 24, kTitleSize, titleColour, FontStyle::Bold);
    ui.textFitted(body, rect.x + 14, rect.y + 12 + lineHeight(kTitleSize) + 4, rect.width - 24, 12.5f, kTextSecondary);
}

Rectangle drawDialogFrame(Ui& ui, float width, float height, float radius) {
    const Rectangle centred = centredIn(ui.window(), width, height);
    // Rounded down to whole coordinates, since an odd remainder would put the edges on a half: a
    // box 400 wide in a window of 801 starts at 200, not 200.5.
    const Rectangle box{std::floor(centred.x), std::floor(centred.y), width, height};
    // The shadow has to be drawn before the panel, which covers all of it but the offset strip.
    ui.fillRounded(moved(box, 3, 6), radius, fade(kBlack, 0.4f));
    ui.panel(box, radius, kCard);
    return box;
}

bool sliderRow(Ui& ui, const SliderRow& row, float& value) {
    const auto [x, y, width, height] = row.rect;
    ui.text(row.label, x, y + row.textTop, row.textSize, row.labelColour);
    // `valueText` was made before the slider below runs, so while dragging it shows the value from
    // before this frame's change.
    ui.text(row.valueText, x + width, y + row.textTop, row.textSize, row.valueColour, row.valueStyle, Align::Right);
    // With the default widths, a row 400 wide leaves 400 - 92 - 50 = 258 for the track.
    const Rectangle track{x + row.labelWidth, y, width - row.labelWidth - row.valueWidth, height};
    return ui.slider(row.id, track, value, row.range, row.enabled);
}

}  // namespace zrvstock::ui
