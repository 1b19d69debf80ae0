// Content whose height is not known beforehand, laid out from the top down.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace zrvstock {

class Flow;

inline constexpr float kCardGap = 12;

// Runs twice in a frame, to be measured and to be drawn. It draws only into the rectangles that its flow hands out.
using FlowContent = std::function<void(Flow&)>;

struct FlowCard {
    std::string_view title;
    std::string note;
    FlowContent content;
};

class Flow {
public:
    // Draws from the top of `area`, and on past its bottom if need be.
    Flow(ui::Ui& context, Rectangle area) : ui{context}, area_{area} {}

    // The height that the content takes at that width.
    static float measure(ui::Ui& ui, float width, const FlowContent& content);
    // Draws the content in a scroll area whose bar lies to the right of `area`.
    static void scrolled(ui::Ui& ui, std::string_view id, Rectangle area, const FlowContent& content);

    float width() const { return area_.width; }
    float heightLeft() const { return area_.height - used_; }

    // Takes the next stretch. None while measuring, or when it is scrolled out of view.
    std::optional<Rectangle> next(float height);
    void gap(float height) { used_ += height; }

    // Rows of one height, of which only those in view cost anything.
    void rows(std::size_t count, float height, const std::function<void(std::size_t, Rectangle)>& drawRow);
    void indented(float left, float right, const FlowContent& content);

    void text(std::string_view text, float size = 14, Color colour = ui::colour::kTextSecondary,
              ui::FontStyle style = ui::FontStyle::Regular);
    void bullet(std::string_view text, float size = 14, Color colour = ui::colour::kText);
    // A text with a symbol before it.
    void marked(ui::Icon symbol, Color tone, std::string_view text, Color colour = ui::colour::kTextSecondary);
    void caption(std::string_view text);
    void keyValue(std::string_view label, std::string_view value);
    void rule();

    // Cards side by side, equally wide and equally high.
    void cards(std::initializer_list<FlowCard> row, float leastHeight = 0);

    ui::Ui& ui;

private:
    Rectangle area_;
    float used_ = 0;
    bool measuring_ = false;
};

}  // namespace zrvstock
