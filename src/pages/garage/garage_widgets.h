// The pieces that the Garage's tabs and its dialog share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/garage/car_pictures.h"
#include "save/garage/car_stats.h"
#include "ui/ui.h"

namespace zrvstock {

inline constexpr float kGarageGap = 16;
inline constexpr float kGaragePadding = 20;
inline constexpr float kGarageTitleHeight = 50;
inline constexpr float kGarageBarRoom = 12;
inline constexpr float kCarListRowHeight = 60;

// The list at the left of a tab, and what it has selected.
std::pair<Rectangle, Rectangle> splitListAndDetail(Rectangle area);

// A scroll area for a column of cards, whose scrollbar runs in the page's margin. It takes in their outlines.
constexpr Rectangle withScrollbarBeside(Rectangle column) {
    return {column.x - 1, column.y - 1, column.width + kGarageBarRoom + 3, column.height + 2};
}

// At most that many lines, the last of which is cut short when the text needs more.
std::vector<std::string> wrappedInto(ui::Ui& ui, std::size_t lineCount, std::string_view text, float width, float size,
                                     ui::FontStyle style = ui::FontStyle::Regular);

// A scroll area of equal rows. Only those in view are drawn, by `drawRow(index, rect)`.
template <class DrawRow>
void drawRowsInView(ui::Ui& ui, std::string_view id, Rectangle list, std::size_t count, float height, DrawRow drawRow) {
    const float total = height * static_cast<float>(count);
    const float offset = std::min(ui.beginScroll(id, list), std::max(total - list.height, 0.0f));
    const float width = list.width - (total > list.height ? kGarageBarRoom : 0);
    const float bottom = offset + std::max(list.height, 0.0f);  // a tiny window leaves the list less than no room
    const std::size_t end = std::min(count, static_cast<std::size_t>(std::ceil(bottom / height)));
    for (auto index = static_cast<std::size_t>(offset / height); index < end; ++index) {
        drawRow(index, ui::inset({list.x, list.y - offset + height * static_cast<float>(index), width, height}, 1));
    }
    ui.endScroll(id, total);
}

struct CarBadge {
    std::string text;
    Color tone = ui::colour::kAccent;
};

struct CarListRow {
    std::string id;
    CarLook look;
    std::string_view name;
    std::string detail;
    bool selected = false;
    std::optional<CarBadge> remark = {};  // a word at the end of the second line
};

// True when it is pressed while not yet selected.
bool drawCarListRow(ui::Ui& ui, CarPictures& pictures, const CarListRow& row, Rectangle rect);

// The car on a lit floor, which takes on a little of its paint.
void drawCarStage(ui::Ui& ui, CarPictures& pictures, CarLook look, std::optional<Color> paint, Rectangle stage);

std::optional<Color> paintOf(const GarageView::Car& car);
void drawPaintSwatch(ui::Ui& ui, Vector2 centre, float radius, std::optional<Color> paint);

struct CarPortrait {
    CarLook look;
    std::string_view maker;
    std::string_view name;
    std::string_view colourName;
    std::optional<Color> paint;
    std::string origin;
    std::vector<CarBadge> badges = {};
};

// The card that heads a car's details: who it is, its picture and its main figures. It takes what the area
// has beyond `heightBelow`, within reason.
float carPortraitHeight(Rectangle area, float heightBelow);
void drawCarPortrait(ui::Ui& ui, CarPictures& pictures, const CarPortrait& portrait, const CarSheet& car,
                     CarUnits units, Rectangle card);

// One row for each stat of the section, from the top of `column`.
float statRowsHeight(StatSection section);
void drawStatRows(ui::Ui& ui, StatSection section, const CarSheet& car, CarUnits units, Rectangle column);

}  // namespace zrvstock
