// Scroll areas and their scrollbars.
#include <algorithm>

#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

constexpr float kWheelStep = 56;
constexpr float kShortestThumb = 28;
constexpr float kFitSlack = 0.5f;  // content this little taller than its view neither scrolls nor has a bar

bool scrolls(const ScrollState& state) { return state.contentHeight > state.view.height + kFitSlack; }

}  // namespace

ScrollState& Ui::scrollState(std::string_view id) { return scrollStates[std::string(id)]; }

float Ui::scrollOffset(std::string_view id) const {
    const auto found = scrollStates.find(id);
    return found == scrollStates.end() ? 0 : found->second.offset;
}

void Ui::setScroll(std::string_view id, float offset) { scrollState(id).offset = std::max(offset, 0.0f); }

void Ui::keepInView(std::string_view id, float viewHeight, std::string_view key, float top, float bottom) {
    ScrollState& state = scrollState(id);
    if (state.shownKey == key && state.shownTop == top) return;
    takeAsShown(id, key, top);
    // A row added in this frame lies beyond the content that the last frame measured.
    state.contentHeight = std::max(state.contentHeight, bottom);
    if (top < state.offset) {
        state.offset = top;
    } else if (bottom > state.offset + viewHeight) {
        state.offset = std::min(top, bottom - viewHeight);
    }
}

void Ui::takeAsShown(std::string_view id, std::string_view key, float top) {
    ScrollState& state = scrollState(id);
    state.shownKey = key;
    state.shownTop = top;
}

float Ui::beginScroll(std::string_view id, Rectangle rect) {
    ScrollState& state = scrollState(id);
    state.view = rect;
    // An area that can scroll keeps the wheel from the controls in it: scrolling past a slider must not move it.
    if (scrolls(state) && input.wheel != 0 && hovered(rect)) {
        state.offset -= input.wheel * kWheelStep;
        wheelConsumed = true;
    }
    // Until the content has been drawn once its end is unknown, and an offset set beforehand must survive.
    if (state.contentHeight > 0) state.offset = std::min(state.offset, state.contentHeight - rect.height);
    state.offset = std::max(state.offset, 0.0f);

    nameArea(id, rect, true, WidgetKind::Scroll);
    const auto [x, y, width, height] = pixelRect(rect);
    BeginScissorMode(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
    clip = rect;
    scrollAreaId_ = id;
    return state.offset;
}

void Ui::endScroll(std::string_view id, float contentHeight) {
    EndScissorMode();
    clip = {};
    scrollAreaId_.clear();
    ScrollState& state = scrollState(id);
    state.contentHeight = std::max(contentHeight, 0.0f);
    if (scrolls(state)) scrollbar(std::string(id) + "#bar", state);
}

void Ui::scrollbar(std::string_view id, ScrollState& state, bool inPopup) {
    const Rectangle view = state.view;
    const Rectangle track{rightOf(view) - 7, view.y + 4, 5, view.height - 8};
    const float range = state.contentHeight - view.height;
    const float length = std::max(view.height * track.height / state.contentHeight, kShortestThumb);
    const float travel = track.height - length;
    const Rectangle thumb{track.x, track.y + std::clamp(state.offset / range, 0.0f, 1.0f) * travel, track.width,
                          length};
    nameArea(id, thumb, true, WidgetKind::Scroll);

    const float mouseY = mouse().y;
    // The open list takes every press that lands on it away from the page, its own bar's included.
    const Rectangle grab{track.x - 6, track.y, 15, track.height};
    const bool grabbed =
        inPopup ? !popupJustOpened && input.valid && input.leftPressed && contains(grab, mouse()) : clicked(grab);
    if (grabbed) {
        dragId = id;
        dragGrab_ = mouseY >= thumb.y && mouseY <= bottomOf(thumb) ? mouseY - thumb.y : length / 2;
        clickConsumed = true;
    }
    if (dragId == id && !input.leftDown) dragId.clear();
    const bool dragged = dragId == id;
    if (dragged) state.offset = range * std::clamp((mouseY - dragGrab_ - track.y) / std::max(travel, 1.0f), 0.0f, 1.0f);

    fillRounded(track, 2.5f, withAlpha(colour::kHover, 140));
    fillRounded(thumb, 2.5f, withAlpha(colour::kTextSecondary, dragged ? 255 : 178));
}

}  // namespace zrvstock::ui
