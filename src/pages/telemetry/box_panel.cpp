// The panel beside the layout editor's canvas: which boxes the view has, the picked box's options, and the whole
// view's.
#include <algorithm>

#include "pages/telemetry/telemetry_tabs.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// The rows are laid out to this width; the panel's rectangle gives their position and the scroll
// area.
constexpr float kWidth = 298;

// Ties one flag of TeleBox::cols to its checkbox. The order of the table sets the places and the
// ids of the checkboxes.
struct TowerColumn {
    std::uint32_t bit;
    std::string_view label;
};
constexpr TowerColumn kTowerColumns[] = {{kTeleColumnGap, "Gap to leader"},
                                         {kTeleColumnInterval, "Gap to car ahead"},
                                         {kTeleColumnBest, "Best lap"},
                                         {kTeleColumnLast, "Last lap"}};

// An empty result means the kind has no note, and options() then draws none.
std::string_view noteOn(TeleKind kind) {
    switch (kind) {
        case TeleKind::Radar: return "Colours and range from the Race HUD's radar. Tap it on the screen to zoom.";
        case TeleKind::Mirror:
            return "ZRV's rear view in every camera view. ZRV's own mirror stays on the game screen in the bumper view "
                   "unless you turn it off.";
        case TeleKind::Splits: return "Purple: the race's fastest. Green: your best. Yellow: slower.";
        default: return {};
    }
}

// Draws its rows one under the other.
class BoxPanel {
public:
    // The boxes and the edit state are references into the frame's state, so changes here reach
    // the layout at once. The frame is held by reference too and must outlive the panel.
    BoxPanel(const TeleFrame& frame, float x, float y)
        : frame_{frame},
          ui_{frame.ui},
          boxes_{frame.state.shownBoxes()},
          edit_{frame.state.shownEdit()},
          enabled_{!frame.busy},
          x_{x},
          y_{y} {}

    // Returns where the rows end.
    float draw() {
        caption("ON THIS SCREEN");
        // These rows come before the options because they can add, remove or pick a box, and
        // pickedBoxSection then shows the result in the same frame.
        for (const TeleKindInfo& kind : kTeleKinds) kindRow(kind);
        y_ += 8;
        rule();
        pickedBoxSection();
        rule();
        snapRow();
        backgroundRow();
        resetAndClearRow();
        return y_;
    }

private:
    void caption(std::string_view text) {
        drawSpacedCaps(ui_, x_, y_, text);
        y_ += 22;
    }

    void rule() {
        ui_.fillRect({x_, y_, kWidth, 1}, colour::kBorder);
        y_ += 12;
    }

    void note(std::string_view text, float size, float gap) {
        y_ += ui_.textWrapped(text, x_, y_, kWidth, size, colour::kTextDim) + gap;
    }

    // For changes to which boxes a view has: the mirror setting is updated along with the layouts.
    // Changes to a box's options or order need just markLayoutsChanged.
    void markKindsChanged() {
        frame_.markLayoutsChanged();
        updateTelemetryMirror(frame_.settings, frame_.state.layouts);
    }

    void addOrRemove(TeleKind kind) {
        if (const int index = findTeleBox(boxes_, kind); index >= 0) {
            boxes_.erase(boxes_.begin() + index);
            // Erasing shifts the boxes behind it, so a kept index could point at another box. The
            // pick is dropped instead.
            edit_ = {};
        } else {
            // Read before the push: with three boxes the new one gets index 3, which is where it
            // lands.
            edit_.picked = static_cast<int>(boxes_.size());
            boxes_.push_back(newTeleBox(kind, frame_.state.view));
        }
        markKindsChanged();
    }

    void kindRow(const TeleKindInfo& info) {
        bool present = findTeleBox(boxes_, info.kind) >= 0;
        // A missing kind gives a negative index, and a negative pick means none. Without the test
        // for `present` the two could match.
        const bool picked = present && findTeleBox(boxes_, info.kind) == edit_.picked;
        if (picked) ui_.fillRounded({x_ - 6, y_ - 3, kWidth + 12, 26}, 6, colour::kHover);
        // The checkbox has no label of its own. The name is drawn beside it under a separate hit
        // area, so that a click on the box adds or removes and a click on the name picks.
        if (ui_.checkbox(format("tele-item-%s", info.key), x_, y_, present, "", enabled_)) addOrRemove(info.kind);
        ui_.text(info.label, x_ + 30, y_ + 1, 14, present ? colour::kText : colour::kTextSecondary,
                 picked ? FontStyle::Semibold : FontStyle::Regular);
        if (ui_.hitArea(format("tele-pick-%s", info.key), {x_ + 28, y_ - 3, kWidth - 28, 26}, present)) {
            // Looked up again, because the checkbox above may have changed the list.
            edit_.picked = findTeleBox(boxes_, info.kind);
        }
        y_ += 26;
    }

    // Writes the choice straight into the box. The result of the click is not used, since
    // pickedBoxSection finds changes by comparing.
    template <class Choice>
    void optionRow(std::string_view id, std::string_view label, const Labels& options, Choice& selected) {
        ui_.text(label, x_, y_ + 6, 13, colour::kTextDim);
        ui_.segmented(id, {x_ + 78, y_, kWidth - 78, 28}, options, selected, enabled_, 12);
        y_ += 34;
    }

    void towerOptions(TeleBox& box) {
        optionRow("tele-o-name", "Names", {"Car", "Short", "Driver"}, box.name);
        // Two checkboxes to a row: even indexes stand left, odd ones right, and y moves on after
        // the right one. An odd number of columns would need an extra step for the last row.
        for (int index = 0; const TowerColumn& column : kTowerColumns) {
            const bool second = index % 2 == 1;
            bool shown = (box.cols & column.bit) != 0;
            if (ui_.checkbox(format("tele-o-col%d", index++), second ? x_ + kWidth / 2 : x_, y_, shown, column.label,
                             enabled_)) {
                // Flips this column's bit and leaves the others as they are.
                box.cols ^= column.bit;
            }
            if (second) y_ += 28;
        }
    }

    void mapOptions(TeleBox& box) {
        optionRow("tele-o-detail", "Detail", {"Detailed", "Simple"}, box.detail);
        optionRow("tele-o-style", "View", teleKindInfo(box.kind).styles, box.style);
        ui_.checkbox("tele-o-names", x_, y_, box.names, "Corner names", enabled_);
        y_ += 30;
    }

    void options(TeleBox& box) {
        const TeleKindInfo& info = teleKindInfo(box.kind);
        caption(format("%s OPTIONS", info.label));
        // The tower and the map have rows of their own and are handled before the general case,
        // which offers just a choice of style.
        if (box.kind == TeleKind::Tower) {
            towerOptions(box);
        } else if (box.kind == TeleKind::Map) {
            mapOptions(box);
        } else if (box.kind == TeleKind::Speed) {
            optionRow("tele-o-units", "Units", {"ZRV's", "km/h", "mph"}, box.units);
        } else if (info.hasStyles()) {
            optionRow("tele-o-style", "Style", info.styles, box.style);
        }
        if (const std::string_view text = noteOn(box.kind); !text.empty()) note(text, 12, 6);
    }

    void pickedBoxSection() {
        const int last = static_cast<int>(boxes_.size()) - 1;
        // Covers an empty view too: `last` is then -1, and an index of 0 is already past it.
        if (edit_.picked < 0 || edit_.picked > last) {
            return note("Click a box, or a ticked item, for its options.", 12.5f, 10);
        }
        const auto box = boxes_.begin() + edit_.picked;
        // One comparison with this copy catches a change from whichever option row made it.
        const TeleBox before = *box;
        options(*box);
        if (*box != before) frame_.markLayoutsChanged();

        if (ui_.button("tele-front", {x_, y_, kWidth, 30}, "Bring picked box to front", ButtonKind::Secondary,
                       enabled_ && edit_.picked != last)) {
            // The end of the list is the front. With the second of A B C D picked, the order
            // becomes A C D B, and the pick follows from 1 to 3.
            std::rotate(box, box + 1, boxes_.end());
            edit_.picked = last;
            frame_.markLayoutsChanged();
        }
        y_ += 38;
    }

    void snapRow() {
        ui_.text("Snap to grid (2.5%)", x_, y_ + 3, 13.5f);
        // Stays usable while the frame is busy, and marks no layout as changed.
        ui_.toggle("tele-snap", x_ + kWidth - 44, y_, frame_.state.snap);
        y_ += 32;
    }

    void backgroundRow() {
        bool& black = frame_.state.layouts.bgBlack;
        ui_.text("Background", x_, y_ + 6, 13, colour::kTextDim);
        if (ui_.segmented("tele-bg", {x_ + 90, y_, kWidth - 90, 28}, {"Dark grey", "Black (OLED)"}, black, enabled_,
                          12)) {
            // The colour is kept in the layouts and in the settings, so both are written together.
            frame_.settings->telemetryBlack = black;
            frame_.markLayoutsChanged();
        }
        y_ += 36;
    }

    void replaceBoxes(TeleBoxes boxes) {
        boxes_ = std::move(boxes);
        // The old index says nothing about the new boxes.
        edit_ = {};
        markKindsChanged();
    }

    void resetAndClearRow() {
        // 145 + 8 + 145 fills kWidth, so these numbers change together.
        const auto [left, right] = splitColumns({x_, y_, kWidth, 30}, 145, 8);
        if (ui_.button("tele-reset", left, "Reset this layout", ButtonKind::Secondary, enabled_)) {
            replaceBoxes(defaultTeleView(frame_.state.view));
        }
        if (ui_.button("tele-clear", right, "Clear this layout", ButtonKind::Secondary, enabled_ && !boxes_.empty())) {
            replaceBoxes({});
        }
        y_ += 40;
    }

    const TeleFrame& frame_;
    Ui& ui_;
    TeleBoxes& boxes_;
    TeleEditState& edit_;
    bool enabled_;
    float x_;
    // Where the next row starts; each row moves it on by its own height.
    float y_;
};

}  // namespace

void drawTelemetryBoxPanel(const TeleFrame& frame, Rectangle panel) {
    frame.ui.fillRounded(panel, 12, colour::kCard);
    // The scroll offset is part of both `top` and `bottom`, so it drops out of the height passed
    // to endScroll. Without that, the content would seem to shrink while scrolling.
    const float top = panel.y - frame.ui.beginScroll("tele-col", panel);
    const float bottom = BoxPanel{frame, panel.x + 16, top + 14}.draw();
    frame.ui.endScroll("tele-col", bottom - top + 6);
}

}  // namespace zrvstock
