/*
 * Draws a race picture with HUD boxes on it and turns the mouse into changes of their layout. A
 * page on the chase view calls drawChaseView first, since the scene it returns is what the caption
 * and the box editing work on. Boxes are drawn before the pointer is applied, so an edit shows in
 * the next frame. The rectangles drawn and the drag under way are kept in the tab's state between
 * frames. The settings listing stands apart and needs only lines of text and a room.
 */
#include "pages/hud/picture_editor.h"

#include <algorithm>
#include <vector>

#include "hud/editing.h"
#include "pages/hud/samples/samples.h"
#include "platform/resources.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kLowestPicture = 120;
constexpr float kChasePanelWidth = 360;

// Only the tower's filled rows are outlined and can be grabbed.
Rectangle usedPart(const Settings& settings, const HudScene& scene, HudBox which, Rectangle rect) {
    const FullHudWidget& box = settings.hudBoxes[which];
    // The filled height is a share of the picture's height: 0.3 of a picture 600 high is 180 at a
    // size factor of 1. Left, top and width stay those of the full box.
    if (which == HudBox::Tower) rect.height = scene.area.height * towerFilledHeight(box) * hudSizeFactor(box.size);
    return rect;
}

void drawGrabOutline(const HudTab& tab, HudItem item, Rectangle rect) {
    const std::optional<HudItem>& dragged = tab.state.drag.hudDragKey;
    // During a drag only the dragged item lights up, so boxes that the pointer passes over stay
    // dim.
    const bool active = dragged ? dragged == item : tab.ui.hovered(rect);
    tab.ui.strokeRounded(inset(rect, -2), 4, active ? 2 : 1, fade(colour::kAccent, active ? 1 : 0.6F));
}

void drawOffNotice(Ui& ui, Rectangle picture, std::string_view notice, float width) {
    const auto [x, y] = centreOf(picture);
    ui.fillRounded(centredIn(picture, width, 36), 8, fade(colour::kBlack, 0.6F));
    ui.text(notice, x, y - 9, 14, colour::kText, FontStyle::Semibold, Align::Centre);
}

// A line too wide breaks after its last comma that fits and goes on, indented, on the next.
std::vector<std::string> wrappedLines(Ui& ui, std::span<const std::string> lines, float width, float size) {
    constexpr std::string_view kIndent = "  ";
    const auto fits = [&](std::string_view text) { return ui.measureText(text, size, FontStyle::Mono) <= width; };
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        std::string rest = line;
        while (!fits(rest)) {
            std::size_t cut = rest.rfind(',');
            // Steps back comma by comma until the part before the cut fits. A comma at 0 must end
            // the search: cut - 1 would wrap round to npos and start again from the end.
            while (cut != std::string::npos && !fits(std::string_view(rest).substr(0, cut + 1)))
                cut = cut == 0 ? std::string::npos : rest.rfind(',', cut - 1);
            // Without a comma that fits, the rest stays one long line, which the listing draws
            // with textFitted.
            if (cut == std::string::npos || cut + 1 >= rest.size()) break;
            wrapped.push_back(rest.substr(0, cut + 1));
            // The indent counts towards the next line's width. Each round uses up at least one
            // comma, so the loop ends although two characters are put back. The space after the
            // comma stays too: "one, two, three" cut after "two," goes on with three spaces before
            // "three".
            rest = std::string(kIndent) + rest.substr(cut + 1);
        }
        wrapped.push_back(std::move(rest));
    }
    return wrapped;
}

}  // namespace

// Takes the full width if the height allows, else the full height. At 16:9 a room of 800 by 400
// would need 450, so the picture is 711 by 400. In that second case the height has a floor: a room
// 50 high still gives 120, and the picture runs out of it. The aspect must be above zero.
Rectangle pictureRect(Rectangle room, float aspect) {
    const float width = std::max(room.width, 1.0F);
    if (width / aspect <= room.height) return {room.x, room.y, width, width / aspect};
    const float height = std::max(room.height, kLowestPicture);
    return {room.x, room.y, height * aspect, height};
}

void drawPictureFrame(Ui& ui, Rectangle picture, const OwnedTexture& texture) {
    ui.nameArea("hud-picture", picture);
    // The border is a larger rectangle that the black one covers but for its edge. The black stays
    // visible while there is no texture.
    ui.fillRect(inset(picture, -1), colour::kBorder);
    ui.fillRect(picture, colour::kBlack);
    if (texture) ui.picture(texture, picture);
}

Rectangle drawHudBox(const HudTab& tab, const HudScene& scene, HudSlot slot) {
    const Rectangle rect = hudBoxRect(*tab.settings, scene, slot);
    // The sample is drawn in real pixels, hence the scaled height; the returned rectangle stays in
    // the page's units, as outlines and mouse tests need it.
    drawBoxSample(tab.sampleFont, tab.ui.pixelRect(rect), slot, *tab.settings, tab.state,
                  scene.area.height * tab.ui.scale);
    return rect;
}

// The layout tab's keys ask this too, so neither keys nor mouse edit the layout while dragId is
// set.
bool editorTakesInput(const Ui& ui) { return ui.inputIsFree() && ui.dragId.empty(); }

std::optional<HudItem> editWithMouse(const HudTab& tab, const HudScene& scene, std::optional<HudItem> under,
                                     WheelResize wheel) {
    if (!editorTakesInput(tab.ui)) return std::nullopt;
    const FrameInput& input = tab.ui.input;
    const HudPointer pointer{tab.ui.mouse(), input.leftPressed, input.leftDown, input.wheel};
    const PointerOutcome outcome = applyPointer(*tab.settings, scene, tab.state.drag, pointer, under, wheel);
    tab.settings.markIf(outcome.changed);
    // Nothing returned means no new pick in this frame, not that the selection should be cleared.
    return outcome.picked ? under : std::nullopt;
}

ChaseViewLayout drawChaseView(const HudTab& tab) {
    const auto [left, panel] = splitColumns(tab.area, tab.area.width - kChasePanelWidth - kColumnGap, kColumnGap);
    // 500 high gives a close-up of 180, which leaves 280 for the picture; 900 would give 324 and
    // is held at 250.
    const float closeUpSize = std::clamp(0.36F * left.height, 150.0F, 250.0F);
    const Rectangle picture = pictureRect({left.x, left.y, left.width, left.height - closeUpSize - 40}, 16.0F / 9);

    OwnedTexture& texture = tab.state.graphics.chaseViewTexture;
    // Decoded at the first draw and then kept in the state for later frames.
    if (!texture) texture = OwnedTexture::decode(loadResource(Resource::RacePictureWithHud));
    drawPictureFrame(tab.ui, picture, texture);
    // Only the scene's area is set. The gap of 32 under the picture is where the caption goes.
    return {{.area = picture}, splitRows(left, picture.height, 32).second, panel, closeUpSize};
}

void drawChaseViewCaption(const HudTab& tab, const ChaseViewLayout& layout, std::string_view caption, float width) {
    const Rectangle picture = layout.scene.area;
    tab.ui.textFitted(caption, picture.x, bottomOf(picture) + 8, width, 12.5F, colour::kTextSecondary);
}

void editBoxesOnChaseView(const HudTab& tab, const HudScene& scene, std::initializer_list<HudBox> boxes,
                          std::string_view offNotice, float noticeWidth) {
    std::optional<HudItem> under;
    bool anyOn = false;
    for (const HudBox which : boxes) {
        const HudItem item = boxItem(which);
        Rectangle& drawn = tab.state.hudBoxScreenRects[item.row];
        // Cleared before the test, so that a box switched off leaves no old rectangle in the
        // state.
        drawn = {};
        if (!isBoxOn(*tab.settings, which)) continue;
        anyOn = true;
        drawn = usedPart(*tab.settings, scene, which, drawHudBox(tab, scene, which));
        drawGrabOutline(tab, item, drawn);
        // Where boxes overlap, the later one wins, as it is drawn on top.
        if (contains(drawn, tab.ui.mouse())) under = item;
    }
    if (!anyOn) return drawOffNotice(tab.ui, scene.area, offNotice, noticeWidth);
    editWithMouse(tab, scene, under, WheelResize::SizeOnly);
}

void drawSettingsListing(Ui& ui, Rectangle room, std::span<const std::string> lines, const ListingStyle& style) {
    constexpr Color kLineColour{159, 217, 207, 255};
    constexpr float kHeadingHeight = 26;
    const auto boxFor = [&](std::size_t count) {
        return Rectangle{room.x, room.y, room.width, kHeadingHeight + style.pitch * static_cast<float>(count)};
    };
    std::vector<std::string> wrapped;
    if (style.wrapLongLines) wrapped = wrappedLines(ui, lines, room.width - 24, style.textSize);
    // The wrapped lines are taken only if they fit the height; otherwise the unwrapped ones are
    // tried. lines then points into wrapped, which must outlive the drawing loop.
    if (!wrapped.empty() && boxFor(wrapped.size()).height <= room.height) lines = wrapped;
    const Rectangle box = boxFor(lines.size());
    // The listing is shown whole or not at all: five lines at a pitch of 17 need 111, so a room of
    // 100 stays empty.
    if (box.height > room.height || box.width <= style.narrowest) return;

    const float x = box.x + 12;
    const float width = box.width - 24;
    ui.panel(box, 8, mix(colour::kBackground, colour::kBlack, 0.3F));
    ui.textFitted(style.heading, x, box.y + 8, width, 11.5F, colour::kTextDim, FontStyle::Mono);
    for (float y = box.y + kHeadingHeight; const std::string& line : lines) {
        ui.textFitted(line, x, y, width, style.textSize, kLineColour, FontStyle::Mono);
        y += style.pitch;
    }
}

}  // namespace zrvstock
