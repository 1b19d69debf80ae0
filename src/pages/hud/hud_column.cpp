/*
 * Lays out a scrolling settings panel in immediate mode, drawing each row and reading its input in
 * the same call. The constructor opens the scroll area and sets y to the first row, the rows move
 * y down, and the destructor closes the area with the height that y has reached. Calls therefore
 * run in the order of the rows on the screen, and a caller that places something itself has to
 * move y past it. Edits go through the settings editor, while values that need converting are
 * edited as local copies and written back only on a change.
 */
#include "pages/hud/hud_column.h"

#include <utility>

#include "hud/editing.h"
#include "hud/places.h"
#include "settings/value_names.h"
#include "ui/card_parts.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

// The id is kept as a view and used again by the destructor, so its text has to outlive the
// column.
HudColumn::HudColumn(const HudTab& tab, std::string_view id, Rectangle panel, const HudColumnStyle& style)
    : x(panel.x + 16), width(panel.width - 32), ui_(tab.ui), settings_(tab.settings), id_(id), style_(style) {
    ui_.panel(panel, 12, colour::kCard);
    const Rectangle view = inset(panel, 0, 8);
    viewHeight_ = view.height;
    contentTop_ = panel.y - ui_.beginScroll(id, view);
    y = contentTop_ + style.firstRow;
}

HudColumn::~HudColumn() { ui_.endScroll(id_, y - contentTop_); }

// Taking contentTop_ off makes the values independent of the scroll offset. With the panel at 50
// and scrolled by 100, contentTop_ is -50, and a top of 250 becomes 292; unscrolled, the same row
// is at 350 and gives 292 too.
void HudColumn::keepInView(std::string_view key, float top, float bottom) {
    // The content starts at the panel's top, 8 above the view's.
    ui_.keepInView(id_, viewHeight_, key, top - contentTop_ - 8, bottom - contentTop_ - 8);
}

void HudColumn::takeAsShown(std::string_view key, float top) { ui_.takeAsShown(id_, key, top - contentTop_ - 8); }

void HudColumn::title(std::string_view text, Color colour) {
    ui_.text(text, x, y, 15, colour, FontStyle::Semibold);
    y += 28;
}

void HudColumn::caption(std::string_view text) {
    drawSpacedCaps(ui_, x, y, text);
    y += 20;
}

void HudColumn::label(std::string_view text, float below) const {
    ui_.text(text, x, y + below, 13, colour::kTextSecondary);
}

void HudColumn::note(std::string_view text, float gapAfter, Color colour) {
    y += ui_.textWrapped(text, x, y, width, 12, colour) + gapAfter;
}

bool HudColumn::button(std::string_view id, std::string_view text, float gapAfter, ButtonKind kind) {
    const Rectangle rect{x, y, width, 30};
    y += rect.height + gapAfter;
    return ui_.button(id, rect, text, kind, true, 13);
}

// The label is drawn before y moves on, so that it shares the line of the control. The rectangle
// is 30 high, so a pitch of 38 leaves 8 before the next row.
Rectangle HudColumn::takeChoiceRow(std::string_view text) {
    label(text, 7);
    return {x + kLabelWidth, std::exchange(y, y + style_.choicePitch), width - kLabelWidth, 30};
}

SliderRow HudColumn::takeSliderRow(std::string_view id, std::string_view text, std::string valueText, SliderRange range,
                                   bool enabled) {
    return {.id = id,
            .rect = {x, std::exchange(y, y + style_.sliderPitch) + 2, width, 22},
            .label = text,
            .valueText = std::move(valueText),
            .range = range,
            .enabled = enabled,
            .labelWidth = kLabelWidth,
            .valueWidth = style_.valueWidth,
            .valueColour = labelColour(enabled)};
}

void HudColumn::placePicker(const std::string& id, HudBox which) {
    FullHudWidget& box = settings_->hudBoxes[which];
    PlaceList list = listPlaces(which, box, aspectRatio(settings_->aspect));
    if (settings_.dropdown(ui_, id, takeChoiceRow("Position"), {list.choices, &PlaceChoice::label}, list.chosen, box.on,
                           12.5F)) {
        applyPlace(box, list.choices[static_cast<std::size_t>(list.chosen)]);
    }
}

void HudColumn::placementRows(const std::string& idPrefix, const HudScene& scene, HudBox which) {
    constexpr SliderRange kPercent{0, 100, 0.5F};
    FullHudWidget& box = settings_->hudBoxes[which];
    placePicker(idPrefix + "-place", which);

    // Read after the picker, so a place chosen in this frame already shows in the sliders below.
    HudPosition at = shownBoxPosition(*settings_, scene, which);
    const bool across = sliderRow(idPrefix + "-x", "Across", at.x, format("%.1f %%", at.x), kPercent, box.on);
    const bool down = sliderRow(idPrefix + "-y", "Down", at.y, format("%.1f %%", at.y), kPercent, box.on);
    // Both sliders are called before this test; called inside it, Down would not be drawn in a
    // frame where Across changes. They work in percent and the move takes fractions: 37.5 becomes
    // 0.375.
    if (across || down) moveHudBox(*settings_, scene, which, {at.x / 100, at.y / 100});

    sliderRow(idPrefix + "-size", "Size", box.size, format("%d %%", box.size), kHudSizeRange, box.on);
}

bool HudColumn::towerNamesRow(std::string_view id, std::string_view text, bool enabled) {
    return choiceRow(id, text, {"Car", "Short", "Driver"}, settings_->hudBoxes[HudBox::Tower].towerNames, enabled);
}

bool HudColumn::towerRowsRow(std::string_view id, bool enabled) {
    FullHudWidget& tower = settings_->hudBoxes[HudBox::Tower];
    // The slider works on a copy, so merely drawing the row leaves the stored count alone.
    int rows = towerRowCount(tower);
    if (!sliderRow(id, "Rows", rows, format("%d", rows), {kMinTowerRows, kMaxTowerRows, 1}, enabled)) return false;
    tower.towerRows = rows;
    return true;
}

bool HudColumn::towerColumnBox(const std::string& idPrefix, const TowerColumn& column, std::string_view text,
                               Vector2 at, bool enabled) {
    std::uint32_t& columns = settings_->hudBoxes[HudBox::Tower].towerColumns;
    bool ticked = columns & column.bit;
    if (!settings_.checkbox(ui_, format("%s%s", idPrefix, column.word), at.x, at.y, ticked, text, enabled))
        return false;
    // The checkbox reports a change, so flipping the one bit is enough and the other columns stay:
    // 0101 with bit 0100 becomes 0001.
    columns ^= column.bit;
    return true;
}

}  // namespace zrvstock
