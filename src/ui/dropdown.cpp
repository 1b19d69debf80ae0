// The drop-down box and its list. The list is drawn at the end of the frame, so a pick reaches its box a frame later.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

using namespace colour;

constexpr int kMostRows = 14;
constexpr int kRowsPerNotch = 3;
constexpr float kMargin = 4;  // around the rows, and between the list and the window's edge

// `row` counts from the top of the visible part, not from the start of the list. The width leaves
// 4 free on the left and 8 on the right.
Rectangle rowRect(const PopupLayout& layout, int row) {
    const Rectangle list = layout.rect;
    return {list.x + kMargin, list.y + kMargin + static_cast<float>(row) * layout.rowHeight, list.width - 12,
            layout.rowHeight};
}

}  // namespace

bool Ui::dropdown(std::string_view id, Rectangle rect, const Labels& options, int& selected, bool enabled, float size) {
    // Comes before the drawing, so the box shows the new value in the same frame in which the
    // caller learns of it.
    const bool changed = takePick(id, options, selected);
    const bool open = openPopupId == id;
    const std::string_view label = options.has(selected) ? std::string_view(options[selected]) : "-";
    nameArea(id, rect, enabled, WidgetKind::List).describe(label);
    drawDropdownBox(rect, label, open, enabled, size);

    const bool opening = enabled && clicked(rect);
    if (open || opening) {
        // A value that changes while the list is open, as when new options move it, stays in view.
        const bool moved = open && selected != popupSelected_ && options.has(selected);
        // Handed over in every frame while the list is open, because endFrame draws from these
        // fields and not from the caller's arguments.
        popupAnchor_ = rect;
        popupItems_ = options;
        popupSelected_ = selected;
        popupFontSize_ = size;
        if (moved) {
            const int rows = popupRect().rows;
            // The smallest scroll that shows the selection: for item 20 and 14 rows the first row
            // must lie between 7 and 20.
            popupFirstRow = std::clamp(popupFirstRow, selected - rows + 1, selected);
        }
    }
    if (opening) {
        openPopupId = id;
        // The press that opens the list must not also pick a row or close the list in endFrame;
        // popupJustOpened guards against that.
        clickConsumed = popupJustOpened = true;
        // Puts the selection near the middle: item 20 of a long list with 14 rows starts at 13. No
        // selection gives 0, and scrollPopup trims the far end.
        popupFirstRow = std::max(selected - popupRect().rows / 2, 0);
    } else if (open && enabled && input.leftPressed && mouseOver(rect)) {
        // endFrame doesn't count a press on the box as outside, so the box closes its own list.
        closePopup();
    }
    return changed;
}

// Hands over a pick once, to the box whose list it came from. A pick that the options no longer
// have is dropped and leaves `selected` alone; picking the current value again counts as no
// change.
bool Ui::takePick(std::string_view id, const Labels& options, int& selected) {
    if (popupPickedId_ != id) return false;
    popupPickedId_.clear();
    const int picked = std::exchange(popupPicked_, -1);
    return options.has(picked) && std::exchange(selected, picked) != picked;
}

void Ui::drawDropdownBox(Rectangle rect, std::string_view label, bool open, bool enabled, float size) {
    const Color fill = open || hovered(rect) ? kHover : kControl;
    panel(rect, 8, enabled ? fill : kCard, open ? kAccent : kBorder);
    // The text ends 28 before the right edge, 5 short of the chevron.
    textFitted(label, rect.x + 12, centredTextTop(rect, size), rect.width - 40, size, enabled ? kText : kTextDim);

    const float x = rightOf(rect) - 18;
    const float y = centreOf(rect).y;
    const Color chevron = enabled ? kTextSecondary : kTextDim;
    line(x - 5, y - 2.5f, x, y + 2.5f, 1.8f, chevron);
    line(x, y + 2.5f, x + 5, y - 2.5f, 1.8f, chevron);
}

// Depends only on the popup fields and the window's height, so `dropdown` can call it for the row
// count as soon as it has set them.
PopupLayout Ui::popupRect() const {
    const float rowHeight = std::max(2 * popupFontSize_, 26.0f);
    // At least one row, even in a very low window. An empty list still ends up with none.
    const int room = std::max(static_cast<int>((logicalHeight - 16) / rowHeight), 1);
    const int rows = std::min({room, popupItems_.count(), kMostRows});
    const float height = static_cast<float>(rows) * rowHeight + 2 * kMargin;

    // Below the box, else above it, else against the window's bottom edge.
    float y = bottomOf(popupAnchor_) + 2;
    if (y + height > logicalHeight - kMargin) {
        y = popupAnchor_.y - height - 2;
        if (y < kMargin) y = std::max(logicalHeight - height - kMargin, kMargin);
    }
    return {{popupAnchor_.x, y, popupAnchor_.width, height}, rows, rowHeight};
}

// Belongs after all widgets, so that the list lies on top of them and has this frame's anchor and
// items.
void Ui::endFrame() {
    drawWholeText();
    if (openPopupId.empty()) return;
    const PopupLayout layout = popupRect();
    scrollPopup(layout);

    fillRounded(moved(layout.rect, 2, 4), 8, withAlpha(kBlack, 89));
    panel(layout.rect, 8, kControl);
    // Comes before the rows, because a held bar must keep them from being picked while the mouse
    // slides over them.
    const bool barHeld = popupScrollbar(layout);
    // Only the rows in view are drawn, however long the list.
    bool picked = false;
    // `|=` doesn't stop at the first pick, so the remaining rows are still drawn.
    for (int row = 0; row < layout.rows; ++row) picked |= popupRow(popupFirstRow + row, rowRect(layout, row), !barHeld);

    // The flag is cleared only after the rows have read it. It stands first in the condition so
    // that it is cleared in every frame, pressed or not.
    const bool pressed = !std::exchange(popupJustOpened, false) && input.valid && input.leftPressed;
    const bool outside = !contains(layout.rect, mouse()) && !contains(popupAnchor_, mouse());
    if (picked || (pressed && outside)) closePopup();
}

void Ui::scrollPopup(const PopupLayout& layout) {
    if (input.valid && contains(layout.rect, mouse())) {
        // Rounds away from zero, so a fine wheel's 0.2 still moves three rows.
        popupFirstRow -=
            kRowsPerNotch * static_cast<int>(input.wheel > 0 ? std::ceil(input.wheel) : std::floor(input.wheel));
    }
    // Runs without any wheel movement too, since the list may have become shorter. There are never
    // more rows than items, so the upper bound is not negative.
    popupFirstRow = std::clamp(popupFirstRow, 0, popupItems_.count() - layout.rows);
}

// A list longer than its rows has the scroll areas' bar, which pages through it in whole rows. True while it is held.
bool Ui::popupScrollbar(const PopupLayout& layout) {
    const int hidden = popupItems_.count() - layout.rows;
    if (hidden <= 0) return false;
    const std::string id = openPopupId + "#bar";
    // The scrollbar works in lengths, so rows are converted there and back. With 6 hidden rows of
    // 26, the content is 156 taller than the view.
    ScrollState state{.offset = static_cast<float>(popupFirstRow) * layout.rowHeight,
                      .contentHeight = layout.rect.height + static_cast<float>(hidden) * layout.rowHeight,
                      .view = layout.rect};
    scrollbar(id, state, true);
    if (dragId != id) return false;
    // Snaps to the nearest whole row: an offset of 70 at 26 a row gives 3.
    popupFirstRow = std::clamp(static_cast<int>(std::lround(state.offset / layout.rowHeight)), 0, hidden);
    return true;
}

// `item` is the index in the whole list, while the rectangle is its place on screen.
bool Ui::popupRow(int item, Rectangle row, bool mayPick) {
    nameArea(openPopupId, row, true, WidgetKind::List).describe(popupItems_[item], item == popupSelected_, item);
    const bool underMouse = !popupJustOpened && input.valid && contains(row, mouse());
    if (item == popupSelected_) {
        fillRounded(row, 6, kAccentDark);
    } else if (underMouse) {
        fillRounded(row, 6, kHover);
    }
    textFitted(popupItems_[item], row.x + 10, centredTextTop(row, popupFontSize_), row.width - 20, popupFontSize_);

    if (!mayPick || !underMouse || !input.leftPressed) return false;
    popupPicked_ = item;
    // The pick keeps its own copy of the box's id, because endFrame closes the list in this same
    // frame and takePick asks for it in the next.
    popupPickedId_ = openPopupId;
    return true;
}

}  // namespace zrvstock::ui
