// What a frame showed: its widgets and, on request, its texts. Tests use it to work the real pages by name.
#pragma once

#include <raylib.h>

#include <string>
#include <string_view>
#include <vector>

namespace zrvstock::ui {

// What a widget does with a press, so that a test can work every control that a page draws.
enum class WidgetKind {
    Area,   // only a place: a canvas, a group of segments or tabs, a box that is dragged, a text field
    Press,  // a button, a selectable row, a toggle, a tick box, a chip, a segment, a tab or a hand-drawn control
    Slider,
    List,    // a drop-down, or a row of its open list
    Scroll,  // a scroll area or its bar
};

struct DrawnWidget {
    static constexpr int kWhole = -1;

    std::string id;
    int part = kWhole;  // or the index of a segment, a tab or a row of the open list
    std::string label;
    Rectangle rect{};  // logical units; for a slider, its track from minimum to maximum
    bool enabled = true;
    bool selected = false;   // switched on, ticked or chosen
    bool blocked = false;    // drawn behind a dialog
    std::string scrollArea;  // the id of the scroll area around it, if any
    WidgetKind kind = WidgetKind::Area;

    void describe(std::string_view text, bool isSelected = false, int index = kWhole) {
        label = text;
        selected = isSelected;
        part = index;
    }
};

struct DrawnText {
    std::string text;  // a wrapped text is one entry
    Rectangle rect{};
    Color colour{};
    bool inView = true;  // false when scrolled wholly out of its area
};

// Both lists are in drawing order. Where an id was drawn twice, the searches give the later one, which lies on top.
struct FrameRecord {
    std::vector<DrawnWidget> widgets;
    std::vector<DrawnText> texts;  // filled only while `keepTexts` is set
    bool keepTexts = false;

    // Null when the frame had no such widget.
    const DrawnWidget* find(std::string_view id, int part = DrawnWidget::kWhole) const;
    const DrawnWidget* findLabelled(std::string_view id, std::string_view label) const;

    // Every text of the frame, one a line.
    std::string allText() const;
};

}  // namespace zrvstock::ui
