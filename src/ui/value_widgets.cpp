// Switches, check boxes, sliders and segmented choices.
#include <algorithm>
#include <cmath>

#include "ui/card_parts.h"
#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

using namespace colour;

Color onColour(bool enabled) { return enabled ? kAccent : kAccentDark; }
Color knobColour(bool enabled) { return enabled ? kWhite : kTextSecondary; }

// The maximum is applied first and the minimum last, so a range whose max lies below its min gives
// min. std::clamp would have undefined behaviour there.
float limited(float value, SliderRange range) { return std::max(std::min(value, range.max), range.min); }

// Steps are counted from range.min, not from zero. The outer limit matters when the range is no
// whole number of steps: from 0 to 10 in steps of 4, a share of 1 rounds 2.5 steps up to 3, and
// the resulting 12 is brought back to 10.
float valueAt(float share, SliderRange range) {
    const float distance = std::clamp(share, 0.0f, 1.0f) * (range.max - range.min);
    return limited(range.min + (range.step > 0 ? range.step * std::round(distance / range.step) : distance), range);
}

float shareOf(float value, SliderRange range) {
    // An empty range has no width to divide by, so its knob stays at the left end.
    return range.min < range.max ? std::clamp((value - range.min) / (range.max - range.min), 0.0f, 1.0f) : 0;
}

}  // namespace

bool Ui::toggle(std::string_view id, float x, float y, bool& value, bool enabled) {
    const Rectangle rect{x, y, 40, 22};
    nameArea(id, rect, enabled, WidgetKind::Press).selected = value;
    const Color offColour = enabled ? kHover : kControl;
    const Color track = value ? onColour(enabled) : offColour;
    fillRounded(rect, 11, enabled && hovered(rect) ? mix(track, kWhite, 0.08f) : track);
    // The knob's radius is 8, so centres at 11 and 29 leave 3 units free at either end of the 40
    // wide track.
    circle(x + (value ? 29.0f : 11.0f), y + 11, 8, knobColour(enabled));

    const bool flipped = enabled && clicked(rect);
    // The switch has been drawn by now, so the new value shows from the next frame on.
    if (flipped) value = !value;
    return flipped;
}

bool Ui::checkbox(std::string_view id, float x, float y, bool& value, std::string_view label, bool enabled) {
    constexpr float kLabelSize = 14;
    constexpr float kTickStroke = 1.7333f;
    const Rectangle box{x, y, 20, 20};
    // The label belongs to the clickable area. The 28 is the box's 20 plus a gap of 8, the same
    // offset at which the label is drawn.
    const Rectangle hit{x, y - 2, measureText(label, kLabelSize) + 28, 24};
    nameArea(id, hit, enabled, WidgetKind::Press).describe(label, value);
    if (value) {
        fillRounded(box, 5, onColour(enabled));
        line(x + 5.3333f, y + 10, x + 8.6667f, y + 14, kTickStroke, kWhite);
        line(x + 8.6667f, y + 14, x + 15.3333f, y + 6, kTickStroke, kWhite);
    } else {
        panel(box, 5, enabled && hovered(hit) ? kHover : kControl);
    }
    text(label, x + 28, y + 1, kLabelSize, labelColour(enabled));

    const bool flipped = enabled && clicked(hit);
    if (flipped) value = !value;
    return flipped;
}

bool Ui::slider(std::string_view id, Rectangle rect, float& value, SliderRange range, bool enabled, Color fill) {
    nameArea(id, rect, enabled, WidgetKind::Slider);
    // Taken before moveSlider changes the value, so the knob follows the mouse one frame later.
    const float filled = rect.width * shareOf(value, range);
    const bool changed = moveSlider(id, rect, value, range, enabled);

    const float middle = centreOf(rect).y;
    fillRounded({rect.x, middle - 3, rect.width, 6}, 3, kHover);
    // A fill colour with zero alpha stands for the usual accent colour.
    fillRounded({rect.x, middle - 3, filled, 6}, 3, fill.a > 0 ? fill : onColour(enabled));
    const float radius = dragId == id ? 10 : 9;
    circle(rect.x + filled, middle, radius, knobColour(enabled));
    ring(rect.x + filled, middle, radius, radius + 1, withAlpha(kBlack, 63));
    return changed;
}

bool Ui::moveSlider(std::string_view id, Rectangle rect, float& value, SliderRange range, bool enabled) {
    // At the lowest and highest values half of the knob lies beyond the track, so the area that
    // takes clicks is wider than rect.
    const Rectangle reach = inset(rect, -8, 0);
    // All sliders share dragId, so a drag that is under way keeps the others from starting one.
    if (enabled && dragId.empty() && clicked(reach)) dragId = id;
    // This runs before the value is worked out, so the frame of the release, or of being disabled,
    // no longer moves the value.
    if (dragId == id && !(enabled && input.leftDown)) dragId.clear();

    float wanted = value;
    if (dragId == id) {
        wanted = valueAt((mouse().x - rect.x) / std::max(rect.width, 1.0f), range);
    } else if (enabled && dragId.empty() && !wheelConsumed && range.step > 0 && input.wheel != 0 && hovered(reach)) {
        // Only the wheel's direction counts, so a frame moves the value by one step at most. The
        // step starts from the current value and does not snap: 3 with a step of 5 becomes 8.
        wanted = limited(value + std::copysign(range.step, input.wheel), range);
    }
    const bool changed = wanted != value;
    value = wanted;
    return changed;
}

bool Ui::segmented(std::string_view id, Rectangle rect, const Labels& options, int& selected, bool enabled,
                   float size) {
    nameArea(id, rect, enabled).describe(options.has(selected) ? options[selected] : "");
    panel(rect, 8, kControl);
    // Everything is drawn from the selection as it was on entry. A click inside the loop therefore
    // cannot highlight a second segment, and the final comparison can tell whether the choice
    // changed.
    const int shown = selected;
    for (int i = 0; i < options.count(); ++i) {
        const Rectangle segment = inset(columnOf(rect, i, options.count(), 0), 3);
        const float x = centreOf(segment).x;
        const float y = centredTextTop(segment, size);
        nameArea(id, segment, enabled, WidgetKind::Press).describe(options[i], i == shown, i);
        if (i == shown) {
            fillRounded(segment, 6, onColour(enabled));
            text(options[i], x, y, size, enabled ? kOnAccent : kTextSecondary, FontStyle::Semibold, Align::Centre);
            continue;
        }
        if (enabled && hovered(segment)) fillRounded(segment, 6, kHover);
        text(options[i], x, y, size, labelColour(enabled), FontStyle::Regular, Align::Centre);
        if (enabled && clicked(segment)) selected = i;
    }
    return selected != shown;
}

}  // namespace zrvstock::ui
