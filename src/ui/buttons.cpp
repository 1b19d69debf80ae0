// Push buttons and selectable rows.
#include <algorithm>

#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

using namespace colour;

struct ButtonColours {
    Color fill;
    Color text;
};

// The look of an enabled button without the mouse; hoveredFill starts from it for the kinds it
// doesn't treat on their own.
ButtonColours restingColours(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return {kAccent, kOnAccent};
        case ButtonKind::Danger: return {kRed, kWhite};
        case ButtonKind::Link: return {kNone, kAccent};
        case ButtonKind::SoftDanger: return {{90, 30, 34, 255}, {255, 205, 205, 255}};
        default: return {kControl, kText};
    }
}

ButtonColours disabledColours(ButtonKind kind) {
    // A disabled link stays without a fill, so it doesn't suddenly look like a button.
    return {kind == ButtonKind::Link ? kNone : mix(kCard, kControl, 0.5f), kTextDim};
}

Color hoveredFill(ButtonKind kind, bool pressed) {
    // A pressed danger button falls back to its resting red, which shows the press against the
    // lighter hover.
    if (kind == ButtonKind::Danger) return pressed ? kRed : kRedLight;
    if (kind == ButtonKind::Link) return withAlpha(kAccent, 30);
    // Hovering lightens the fill by a tenth towards white and pressing by less, so the button
    // seems to sink back.
    return mix(restingColours(kind).fill, kWhite, pressed ? 0.04f : 0.10f);
}

}  // namespace

bool Ui::button(std::string_view id, Rectangle rect, std::string_view label, ButtonKind kind, bool enabled,
                float fontSize) {
    return buttonEx(id, rect, Icon::None, label, kind, enabled, fontSize);
}

bool Ui::buttonEx(std::string_view id, Rectangle rect, Icon symbol, std::string_view label, ButtonKind kind,
                  bool enabled, float fontSize) {
    nameArea(id, rect, enabled, WidgetKind::Press).describe(label);
    ButtonColours colours = enabled ? restingColours(kind) : disabledColours(kind);
    // Only the fill reacts to the mouse; the text colour stays.
    if (enabled && hovered(rect)) colours.fill = hoveredFill(kind, input.leftDown);

    // Low buttons get fully round ends: a height of 12 gives a radius of 6.
    const float radius = std::min(rect.height / 2, 8.0f);
    if (colours.fill.a > 0) fillRounded(rect, radius, colours.fill);
    if (kind == ButtonKind::Secondary || (!enabled && kind != ButtonKind::Link))
        strokeRounded(rect, radius, 1, kBorder);

    const float iconSize = symbol == Icon::None ? 0 : 1.25f * fontSize;
    // The gap exists only between an icon and a label; with one of them alone it would push the
    // content off centre.
    const float gap = symbol == Icon::None || label.empty() ? 0 : 8;
    // Icon, gap and label are centred as one group: 20 + 8 + 60 in a button 200 wide leaves 56 on
    // each side.
    const Rectangle group =
        centredIn(rect, iconSize + gap + measureText(label, fontSize, FontStyle::Semibold), iconSize);
    icon(symbol, {group.x, group.y, iconSize, iconSize}, colours.text);
    text(label, group.x + iconSize + gap, centredTextTop(rect, fontSize), fontSize, colours.text, FontStyle::Semibold);
    return enabled && clicked(rect);
}

// Reports the click but doesn't change the selection, which is the caller's task. A row already
// selected reports clicks too, and its highlight takes the place of the hover fill.
bool Ui::selectable(std::string_view id, Rectangle rect, bool selected, bool enabled) {
    nameArea(id, rect, enabled, WidgetKind::Press).selected = selected;
    if (selected) {
        panel(rect, 8, withAlpha(kAccent, 40), withAlpha(kAccent, 178));
    } else if (enabled && hovered(rect)) {
        fillRounded(rect, 8, kControl);
    }
    return enabled && clicked(rect);
}

}  // namespace zrvstock::ui
