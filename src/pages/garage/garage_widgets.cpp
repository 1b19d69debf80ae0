/*
 * Draws the pieces from which the garage tabs are built: list rows, the car's portrait card, its
 * stage and the stat rows. It keeps no state, and takes data, units and rectangles from the
 * caller. The height functions come first in use: a tab asks carPortraitHeight or statRowsHeight
 * how tall a card must be, then draws into a card of that size. drawCarPortrait divides its card
 * between the identity, the badges, the stage and the main figures. List rows and the stage draw
 * through the caller's CarPictures and share one choice of backdrop.
 */
#include "pages/garage/garage_widgets.h"

#include "disc/car_facts.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kBadgeTextSize = 12.5f;
constexpr float kStatRowHeight = 31;
constexpr float kIdentityHeight = 112;
constexpr float kStackedFrom = 280;  // with this much height the picture goes below the name, at full width
constexpr float kFigureHeight = 54;
// Keys for carStat, in the order of the tiles. The number of tiles follows from this array.
constexpr std::string_view kMainFigures[]{"power", "weight", "0-100", "top"};

// The light behind a car. A black one needs more of it.
Color backdropOf(CarLook look) {
    return rgb(blackPrizeVariation(look.label, look.colourIndex) > 0 ? 0x93A3B6 : 0x465566);
}

void drawIdentity(Ui& ui, const CarPortrait& portrait, Rectangle column) {
    constexpr float kNameSize = 26;
    drawSpacedCaps(ui, column.x, column.y, portrait.maker, colour::kAccent);
    float y = column.y + 18;
    // A name too wide at 26 drops to 20 and may then take two lines. That is 48 in height instead
    // of 31.2 for one large line, so the lines below move down by less than 17 and still fit the
    // identity's height.
    const float size = ui.measureText(portrait.name, kNameSize, FontStyle::Bold) > column.width ? 20 : kNameSize;
    for (const std::string& line : wrappedInto(ui, 2, portrait.name, column.width, size, FontStyle::Bold)) {
        ui.text(line, column.x, y, size, colour::kText, FontStyle::Bold);
        y += size * 1.2f;
    }

    drawPaintSwatch(ui, {column.x + 7, y + 17}, 7, portrait.paint);
    ui.textFitted(portrait.colourName, column.x + 22, y + 9, column.width - 22, 14);
    ui.textFitted(portrait.origin, column.x, y + 32, column.width, 13.5f, colour::kTextSecondary);
}

void drawBadges(Ui& ui, const std::vector<CarBadge>& badges, Rectangle row, Align align) {
    constexpr float kGap = 6;
    // Starting one gap below zero leaves no gap after the last badge: widths of 60 and 80 give -6
    // + 66 + 86 = 146.
    float width = -kGap;
    for (const CarBadge& badge : badges) width += ui.badgeWidth(badge.text, kBadgeTextSize) + kGap;
    float x = align == Align::Right ? rightOf(row) - width : row.x;
    for (const auto& [text, tone] : badges) {
        // The first badge that does not fit ends the row, so the badges that matter most must come
        // first. The slack of 1 keeps rounding from dropping a last badge that ends right at the
        // edge.
        if (x + ui.badgeWidth(text, kBadgeTextSize) > rightOf(row) + 1) break;
        x += ui.badge(x, row.y, text, fade(tone, 0.16f), tone, kBadgeTextSize) + kGap;
    }
}

void drawMainFigures(Ui& ui, const CarSheet& car, CarUnits units, Rectangle strip) {
    for (int index = 0; const std::string_view key : kMainFigures) {
        const CarStat& stat = carStat(key);
        const Rectangle tile = columnOf(strip, index++, static_cast<int>(std::size(kMainFigures)), 8);
        ui.fillRounded(tile, 8, colour::kControl);
        ui.text(stat.label, tile.x + 12, tile.y + 8, 13, colour::kTextSecondary);
        ui.textFitted(stat.value(car, units).text, tile.x + 12, tile.y + 26, tile.width - 16, 17, colour::kText,
                      FontStyle::Semibold);
    }
}

}  // namespace

std::pair<Rectangle, Rectangle> splitListAndDetail(Rectangle area) {
    // The list takes about a third of the width, in whole pixels: 335 of 1000. From about 1254 on
    // it stays at 420 and the detail gets the rest.
    return splitColumns(area, std::floor(std::min(area.width * 0.335f, 420.0f)), kGarageGap);
}

std::vector<std::string> wrappedInto(Ui& ui, std::size_t lineCount, std::string_view text, float width, float size,
                                     FontStyle style) {
    std::vector<std::string> lines = ui.wrapLines(text, width, size, style);
    // Surplus lines are joined from the end onto the last one allowed: with two allowed, A, B, C,
    // D becomes A and "B C D", which is then cut to the width. lineCount must be at least 1, since
    // the loop needs a line before the last to join onto.
    for (; lines.size() > lineCount; lines.pop_back()) lines[lines.size() - 2] += " " + lines.back();
    for (std::string& line : lines) line = ui.ellipsize(line, width, size, style);
    return lines;
}

bool drawCarListRow(Ui& ui, CarPictures& pictures, const CarListRow& row, Rectangle rect) {
    const bool pressed = ui.selectable(row.id, rect, row.selected);
    const Rectangle thumbnail = within(rect, {6, 6, 84, rect.height - 12});
    ui.fillRounded(thumbnail, 6, fade(backdropOf(row.look), 0.5f));
    pictures.draw(ui, row.look, inset(thumbnail, 5, 9));

    const float x = rightOf(thumbnail) + 10;
    const float right = rightOf(rect) - 10;
    ui.textFitted(row.name, x, rect.y + 11, right - x, 14.5f, colour::kText, FontStyle::Semibold);
    float detailWidth = right - x;
    if (row.remark) {
        // The remark is drawn first because its width decides what is left for the detail: of 190,
        // a remark of 60 leaves 124.
        detailWidth -=
            6 + ui.text(row.remark->text, right, rect.y + 31, 13, row.remark->tone, FontStyle::Semibold, Align::Right);
    }
    ui.textFitted(row.detail, x, rect.y + 31, detailWidth, 13, colour::kTextSecondary);
    return pressed && !row.selected;
}

void drawCarStage(Ui& ui, CarPictures& pictures, CarLook look, std::optional<Color> paint, Rectangle stage) {
    // Without a paint the backdrop is mixed with itself and stays as it is.
    const Color light = mix(backdropOf(look), paint.value_or(backdropOf(look)), 0.16f);
    const auto [wall, floor] = splitRows(stage, std::floor(stage.height * 0.66f), 0);
    ui.fillRounded(stage, 10, mix(colour::kControl, light, 0.22f));
    // The wall brightens downwards and the floor fades out downwards, so the light is strongest
    // where they meet, at about two thirds of the height.
    ui.gradientV(wall, withAlpha(light, 0), light);
    ui.gradientV(floor, fade(light, 0.55f), withAlpha(light, 0));

    const Rectangle place = inset(stage, stage.width * 0.07f, stage.height * 0.16f);
    const bool inOwnColour = look.colourIndex == 0 || blackPrizeVariation(look.label, look.colourIndex) > 0;
    // The draw call must stay first in this condition: it draws the picture in every case, and its
    // result says whether there is one for the caption to speak of. A low stage gets no caption.
    if (pictures.draw(ui, look, place) && !inOwnColour && stage.height > 120) {
        ui.text("The dealer's picture: its paint may differ", centreOf(stage).x, bottomOf(stage) - 20, 12,
                colour::kTextSecondary, FontStyle::Regular, Align::Centre);
    }
}

// Empty when the save's car has no swatch. The swatch then shows a neutral control colour, and the
// stage keeps its plain backdrop.
std::optional<Color> paintOf(const GarageView::Car& car) {
    if (!car.hasSwatch) return std::nullopt;
    return Color{car.swatchRed, car.swatchGreen, car.swatchBlue, 255};
}

void drawPaintSwatch(Ui& ui, Vector2 centre, float radius, std::optional<Color> paint) {
    ui.circle(centre.x, centre.y, radius, paint.value_or(colour::kControl));
    ui.ring(centre.x, centre.y, radius - 1, radius, fade(colour::kWhite, 0.3f));
}

float carPortraitHeight(Rectangle area, float heightBelow) {
    // With 364 below, an area 700 high gives 336. One of 500 would give 136 and gets the minimum
    // of 244, so the page has to scroll. One of 1000 stops at 480.
    return std::floor(std::clamp(area.height - heightBelow, 244.0f, 480.0f));
}

void drawCarPortrait(Ui& ui, CarPictures& pictures, const CarPortrait& portrait, const CarSheet& car, CarUnits units,
                     Rectangle card) {
    ui.card(card);
    const Rectangle body = inset(card, 16);
    const auto [top, figures] = splitRows(body, body.height - kFigureHeight - 8, 8);
    // The padding takes 32 and the figures with their gap 62, so a card stacks from a height of
    // 374. The stage then has at least 280 - 112 = 168. Lower cards put the words and the picture
    // side by side.
    const bool stacked = top.height >= kStackedFrom;
    const auto [words, stage] =
        stacked ? splitRows(top, kIdentityHeight, 0) : splitColumns(top, (top.width - 8) / 2, 8);
    const Rectangle identity = inset(words, 4);
    drawIdentity(ui, portrait, identity);
    // The row has no height because drawBadges uses only its position and width. Stacked, the
    // badges stand at the right, clear of the text at the left.
    drawBadges(ui, portrait.badges, {identity.x, bottomOf(identity) - (stacked ? 32 : 24), identity.width, 0},
               stacked ? Align::Right : Align::Left);
    drawCarStage(ui, pictures, portrait.look, portrait.paint, stage);
    drawMainFigures(ui, car, units, figures);
}

float statRowsHeight(StatSection section) {
    // Counts by the same section test and row height as drawStatRows, so the two must change
    // together or the cards no longer fit their rows. Four stats take 124.
    return kStatRowHeight * static_cast<float>(std::ranges::count(carStats(), section, &CarStat::section));
}

// The column is a copy, so moving it down row by row does not move the caller's.
void drawStatRows(Ui& ui, StatSection section, const CarSheet& car, CarUnits units, Rectangle column) {
    for (const CarStat& stat : carStats()) {
        if (stat.section != section) continue;
        keyValueRow(ui, column.x, column.y, column.width, stat.label, stat.value(car, units).text, colour::kText);
        column.y += kStatRowHeight;
    }
}

}  // namespace zrvstock
