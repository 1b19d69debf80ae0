// The frame, the scale and the hit tests.
#include "ui/ui.h"

#include <algorithm>
#include <cmath>

#include "ui/fonts.h"

namespace zrvstock::ui {
namespace {

// Prepares each frame and answers the hit tests of the widgets drawn in it. `beginFrame` has to
// run before any widget: it settles the scale, takes the input, decides whether an open list
// claims the press and empties the record that `nameArea` then fills. The hit tests build on one
// another, from `mouseOver` through `hovered` to `clicked`, each adding a condition.
constexpr int kSmallestFont = 6;
// Dragging the window's edge passes through many sizes, whose fonts would otherwise pile up.
constexpr std::size_t kMostCachedFonts = 160;

}  // namespace

Ui::Ui() : fonts_(std::make_unique<FontCache>()) {}
// Defined here because the header only declares `FontCache`, and the unique_ptr needs the full
// type to delete it.
Ui::~Ui() = default;

void Ui::beginFrame(int widthInPixels, int heightInPixels, const FrameInput& frameInput) {
    screenWidth = widthInPixels;
    screenHeight = heightInPixels;
    const auto width = static_cast<float>(widthInPixels);
    const auto height = static_cast<float>(heightInPixels);
    // The smaller ratio lets the whole design space fit, and the longer direction gains room: 1920
    // x 1000 gives 1.25 and a logical size of 1536 x 800. Below the 0.5 limit the logical size
    // falls short of the design space.
    const float newScale = std::clamp(std::min(width / kDesignWidth, height / kDesignHeight), 0.5f, 4.0f);
    if (std::abs(newScale - scale) > 0.001f) {
        if (fonts_->size() > kMostCachedFonts) unloadFonts();
        scale = newScale;
    }
    logicalWidth = width / scale;
    logicalHeight = height / scale;

    input = frameInput;
    inputBlocked = false;
    // Needs the new scale and input, since `mouse` uses both. A press on the open list or its box
    // is marked as taken, so `clicked` stays false for widgets behind it even if the list closes
    // during this frame.
    clickConsumed = !openPopupId.empty() && input.valid && input.leftPressed &&
                    (contains(popupRect().rect, mouse()) || contains(popupAnchor_, mouse()));
    wheelConsumed = false;
    // Ended here, not by the dragged widget, which may have left the page meanwhile.
    if (input.valid && !input.leftDown) dragId.clear();

    record.widgets.clear();
    record.texts.clear();
}

void Ui::findFonts() { fonts_->findFonts(systemFontFamilies()); }
void Ui::unloadFonts() { fonts_->clear(); }
const Font& Ui::font(float size, FontStyle style) { return sizedFont(size, style).font(); }
Font Ui::loadScalableFont(int pixelSize, FontStyle style) { return fonts_->loadScalable(pixelSize, style); }

const SizedFont& Ui::sizedFont(float size, FontStyle style) {
    // Rounding to whole pixels lets close sizes share a face: 13.5 at scale 1.25 is 16.875 and
    // becomes 17.
    return fonts_->get(std::max(static_cast<int>(std::lround(size * scale)), kSmallestFont), style);
}

bool Ui::mouseOver(Rectangle rect) const {
    // The clip is tested too, so the scrolled-away part of a widget does not react.
    return takesInput() && contains(rect, mouse()) && (clip.width <= 0 || contains(clip, mouse()));
}

bool Ui::hovered(Rectangle rect) const { return openPopupId.empty() && mouseOver(rect); }
bool Ui::clicked(Rectangle rect) const { return input.leftPressed && !clickConsumed && hovered(rect); }
bool Ui::rightClicked(Rectangle rect) const { return input.rightPressed && hovered(rect); }

// The area is recorded even when disabled, but then never reports a click.
bool Ui::hitArea(std::string_view id, Rectangle rect, bool enabled) {
    nameArea(id, rect, enabled, WidgetKind::Press);
    return enabled && clicked(rect);
}

DrawnWidget& Ui::nameArea(std::string_view id, Rectangle rect, bool enabled, WidgetKind kind) {
    DrawnWidget& widget = record.widgets.emplace_back();
    widget.id = id;
    widget.kind = kind;
    widget.rect = rect;
    widget.enabled = enabled;
    widget.blocked = inputBlocked;
    widget.scrollArea = scrollAreaId_;
    return widget;
}

}  // namespace zrvstock::ui
