#include "pages/garage/garage_widgets.h"

#include "disc/car_facts.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kBadgeTextSize = 11.5f;
constexpr float kFigureHeight = 54;
constexpr std::string_view kMainFigures[]{"power", "weight", "0-100", "top"};

// Light enough for a black car to stand out against it.
constexpr Color kStageLight = rgb(0x465566);

void drawIdentity(Ui& ui, const CarPortrait& portrait, Rectangle column) {
    constexpr float kNameSize = 24;
    drawSpacedCaps(ui, column.x, column.y, portrait.maker, colour::kAccent);
    float y = column.y + 18;
    const float size = ui.measureText(portrait.name, kNameSize, FontStyle::Bold) > column.width ? 19 : kNameSize;
    for (const std::string& line : wrappedInto(ui, 2, portrait.name, column.width, size, FontStyle::Bold)) {
        ui.text(line, column.x, y, size, colour::kText, FontStyle::Bold);
        y += size * 1.2f;
    }

    drawSwatch(ui, {column.x + 7, y + 17}, 7, portrait.paint);
    ui.textFitted(portrait.colourName, column.x + 22, y + 9, column.width - 22, 13.5f);
    ui.textFitted(portrait.origin, column.x, y + 32, column.width, 13, colour::kTextSecondary);

    float x = column.x;
    for (const Badge& badge : portrait.badges) {
        if (x + ui.badgeWidth(badge.text, kBadgeTextSize) > rightOf(column)) break;
        x += drawBadge(ui, badge, x, bottomOf(column) - 24) + 6;
    }
}

void drawMainFigures(Ui& ui, const CarSheet& car, CarUnits units, Rectangle strip) {
    for (int index = 0; const std::string_view key : kMainFigures) {
        const CarStat& stat = carStat(key);
        const Rectangle tile = columnOf(strip, index++, static_cast<int>(std::size(kMainFigures)), 8);
        ui.fillRounded(tile, 8, colour::kControl);
        ui.text(stat.label, tile.x + 12, tile.y + 8, 12, colour::kTextSecondary);
        ui.textFitted(stat.value(car, units).text, tile.x + 12, tile.y + 26, tile.width - 16, 16, colour::kText,
                      FontStyle::Semibold);
    }
}

}  // namespace

std::pair<Rectangle, Rectangle> splitListAndDetail(Rectangle area) {
    return splitColumns(area, std::floor(std::min(area.width * 0.335f, 420.0f)), kCardGap);
}

std::vector<std::string> wrappedInto(Ui& ui, std::size_t lineCount, std::string_view text, float width, float size,
                                     FontStyle style) {
    std::vector<std::string> lines = ui.wrapLines(text, width, size, style);
    for (; lines.size() > lineCount; lines.pop_back()) lines[lines.size() - 2] += " " + lines.back();
    for (std::string& line : lines) line = ui.ellipsize(line, width, size, style);
    return lines;
}

float drawBadge(Ui& ui, const Badge& badge, float x, float y) {
    return ui.badge(x, y, badge.text, fade(badge.tone, 0.16f), badge.tone, kBadgeTextSize);
}

bool drawCarRow(Ui& ui, CarPictures& pictures, const CarRow& row, Rectangle rect) {
    const bool pressed = ui.selectable(row.id, rect, row.selected);
    const Rectangle thumbnail = within(rect, {6, 6, 84, rect.height - 12});
    ui.fillRounded(thumbnail, 6, fade(kStageLight, 0.45f));
    pictures.draw(ui, row.look, inset(thumbnail, 5, 9));

    const float x = rightOf(thumbnail) + 10;
    const float right = rightOf(rect) - 10;
    ui.textFitted(row.name, x, rect.y + 11, right - x, 14, colour::kText, FontStyle::Semibold);
    float detailWidth = right - x;
    if (row.remark) {
        detailWidth -= 6 + ui.text(row.remark->text, right, rect.y + 32, 12, row.remark->tone, FontStyle::Semibold,
                                   Align::Right);
    }
    ui.textFitted(row.detail, x, rect.y + 32, detailWidth, 12, colour::kTextSecondary);
    return pressed && !row.selected;
}

void drawCarStage(Ui& ui, CarPictures& pictures, CarLook look, std::optional<Color> paint, Rectangle stage) {
    const Color light = mix(kStageLight, paint.value_or(kStageLight), 0.16f);
    const auto [wall, floor] = splitRows(stage, std::floor(stage.height * 0.66f), 0);
    ui.fillRounded(stage, 10, mix(colour::kControl, light, 0.22f));
    ui.gradientV(wall, withAlpha(light, 0), light);
    ui.gradientV(floor, fade(light, 0.55f), withAlpha(light, 0));

    const Rectangle place = inset(stage, stage.width * 0.07f, stage.height * 0.16f);
    const bool inOwnColour = look.colourIndex == 0 || blackPrizeVariation(look.label, look.colourIndex) > 0;
    if (pictures.draw(ui, look, place) && !inOwnColour && stage.height > 120) {
        ui.text("The dealer's picture: its paint may differ", centreOf(stage).x, bottomOf(stage) - 20, 11,
                colour::kTextSecondary, FontStyle::Regular, Align::Centre);
    }
}

std::optional<Color> paintOf(const GarageView::Car& car) {
    if (!car.hasSwatch) return std::nullopt;
    return Color{car.swatchRed, car.swatchGreen, car.swatchBlue, 255};
}

void drawSwatch(Ui& ui, Vector2 centre, float radius, std::optional<Color> paint) {
    ui.circle(centre.x, centre.y, radius, paint.value_or(colour::kControl));
    ui.ring(centre.x, centre.y, radius - 1, radius, fade(colour::kWhite, 0.3f));
}

float carPortraitHeight(Rectangle area) {
    return std::floor(std::clamp(std::min(area.width * 0.36f, area.height * 0.48f), 244.0f, 340.0f));
}

void drawCarPortrait(Ui& ui, CarPictures& pictures, const CarPortrait& portrait, const CarSheet& car, CarUnits units,
                     Rectangle card) {
    ui.card(card);
    const Rectangle body = inset(card, 16);
    const auto [top, figures] = splitRows(body, body.height - kFigureHeight - 8, 8);
    const auto [identity, stage] = splitColumns(top, (top.width - 8) / 2, 8);
    drawIdentity(ui, portrait, inset(identity, 4));
    drawCarStage(ui, pictures, portrait.look, portrait.paint, stage);
    drawMainFigures(ui, car, units, figures);
}

float statRowsHeight(StatSection section) {
    return kStatRowHeight * static_cast<float>(std::ranges::count(carStats(), section, &CarStat::section));
}

void drawStatRows(Ui& ui, StatSection section, const CarSheet& car, CarUnits units, Rectangle column) {
    for (const CarStat& stat : carStats()) {
        if (stat.section != section) continue;
        keyValueRow(ui, column.x, column.y, column.width, stat.label, stat.value(car, units).text, colour::kText, 13);
        column.y += kStatRowHeight;
    }
}

void drawNotice(Ui& ui, Icon icon, std::string_view text, Color tone, Rectangle strip) {
    ui.panel(strip, 8, fade(tone, 0.1f), fade(tone, 0.4f));
    ui.icon(icon, {strip.x + 12, centreOf(strip).y - 8, 16, 16}, tone);
    ui.textFitted(text, strip.x + 38, centredTextTop(strip, 13), strip.width - 50, 13);
}

float drawEmptyCard(Ui& ui, Icon icon, std::string_view title, std::string_view text, Rectangle card) {
    ui.card(card);
    const auto [x, middle] = centreOf(card);
    const float width = std::min(card.width - 2 * kCardPadding, 560.0f);
    ui.circle(x, middle - 84, 40, colour::kControl);
    ui.icon(icon, {x - 20, middle - 104, 40, 40}, colour::kTextSecondary);
    ui.textFitted(title, x, middle - 24, width, 19, colour::kText, FontStyle::Semibold, Align::Centre);
    float y = middle + 10;
    for (const std::string& line : ui.wrapLines(text, width, 13.5f)) {
        ui.text(line, x, y, 13.5f, colour::kTextSecondary, FontStyle::Regular, Align::Centre);
        y += 20;
    }
    return y;
}

}  // namespace zrvstock
