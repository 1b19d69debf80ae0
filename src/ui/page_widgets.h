// Composite widgets that many pages share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace zrvstock::ui {

// How far a feature is built.
enum class BuildLevel { ClassicToo = 0, Full = 1, Experimental = 2, NotBuilt = 3 };

float levelBadgeWidth(Ui& ui, BuildLevel level);
float drawLevelBadge(Ui& ui, float x, float y, BuildLevel level);  // its width

// A card with a badge for each level above `Full`, from the right. Returns the width of the last badge.
float drawLevelBadges(Ui& ui, Rectangle rect, std::string_view title, std::initializer_list<BuildLevel> levels);

float drawNotBuiltYet(Ui& ui, float x, float y, float width, std::string_view what = {});  // its height

bool tabStrip(Ui& ui, std::string_view id, float x, float y, float width, const Labels& labels, int& selected,
              float size = 14);
template <class Tab>
bool tabStrip(Ui& ui, std::string_view id, float x, float y, float width, const Labels& labels, Tab& selected,
              float size = 14) {
    return editAs<int>(selected, [&](int& index) { return tabStrip(ui, id, x, y, width, labels, index, size); });
}

// One choice of a group. True when it is pressed while not yet selected.
bool radioRow(Ui& ui, std::string_view id, Rectangle rect, bool selected, std::string_view label,
              std::string_view hint = {}, bool enabled = true, bool notBuilt = false);

// A small choice button, true when pressed while not yet selected. The frame's record has it as "chip", by label.
bool chip(Ui& ui, float x, float y, std::string_view label, bool selected, bool enabled, float& width, float size = 13);

void drawSpacedCaps(Ui& ui, float x, float y, std::string_view text, Color colour = colour::kTextDim);
void keyValueRow(Ui& ui, float x, float y, float width, std::string_view label, std::string_view value,
                 Color valueColour = colour::kText, float size = kControlTextSize);
void thresholdBar(Ui& ui, Rectangle rect, float fraction, float low, float high);
void drawTitleCard(Ui& ui, Rectangle rect, std::string_view title, std::string_view body,
                   Color titleColour = colour::kText);

// What a page shows of something that it reads beside the frames until the first reading is in: the same on every
// page, and never what an empty or broken file would show. The first frames of a visit show nothing there: a reading of
// an idle disk lands within them, and the page then comes whole at once, without a flicker.
inline constexpr int kQuietFrames = 2;
inline bool tellsReading(const Ui& ui) { return ui.framesOfView > kQuietFrames; }
// A card over `area`, with `text` ("Reading the save...") in its middle.
void readingCard(Ui& ui, Rectangle area, Icon symbol, std::string_view text);
// The same on one line, where what is read is a line or a figure.
void readingLine(Ui& ui, float x, float y, float width, std::string_view text, float size = 13);

// A dialog's box with its shadow, in the middle of the window. Returns the box.
Rectangle drawDialogFrame(Ui& ui, float width, float height, float radius = 14);

// A label, a slider and the value's text side by side. The slider takes the row's height and the width left over.
struct SliderRow {
    std::string_view id;
    Rectangle rect{};
    std::string_view label;
    std::string valueText;
    SliderRange range;
    bool enabled = true;
    float labelWidth = 92;
    float valueWidth = 50;
    float textTop = 1;  // below the row's top
    float textSize = 13;
    Color labelColour = colour::kTextSecondary;
    Color valueColour = colour::kText;
    FontStyle valueStyle = FontStyle::Regular;
};

bool sliderRow(Ui& ui, const SliderRow& row, float& value);
template <class Number>
bool sliderRow(Ui& ui, const SliderRow& row, Number& value) {
    return editAs<float>(value, [&](float& number) { return sliderRow(ui, row, number); });
}

}  // namespace zrvstock::ui
