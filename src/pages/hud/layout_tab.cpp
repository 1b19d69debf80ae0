// The HUD layout tab: a race picture on which the game's parts and the launcher's boxes are placed.
#include "hud/editing.h"
#include "hud/listings.h"
#include "pages/hud/hud_tabs.h"
#include "pages/hud/hud_textures.h"
#include "pages/hud/picture_editor.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "ui/keyboard.h"
#include "ui/page_widgets.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kColumnWidth = 330;
constexpr float kRowsUnderPicture = 108;
constexpr Color kLabelColour = fade(colour::kWhite, 0.8F);
constexpr std::string_view kNoRacePicture = "No race picture yet: ZRV saves one 20 seconds into each race.";

bool hasOwnPicture(const HudTab& tab) { return !tab.settings->hudPicture.empty(); }

float pictureAspect(const HudTab& tab) {
    const auto ratio = [](int width, int height) { return static_cast<float>(width) / static_cast<float>(height); };
    const OwnedTexture& background = tab.state.graphics.picture.hudPictureTexture;
    if (hasOwnPicture(tab) && background) return ratio(background.width(), background.height());
    const HudPicture* selected = tab.state.pictures.selected();
    return selected ? ratio(selected->width, selected->height) : ratio(16, 9);
}

HudScene drawBackground(const HudTab& tab, Rectangle room, bool testMode) {
    HudPictureTextures& textures = tab.state.graphics.picture;
    loadHudPictureTextures(textures, tab.settings->hudPicture, tab.state.pictures.selected(), testMode);
    const Rectangle picture = pictureRect(room, pictureAspect(tab));
    drawPictureFrame(tab.ui, picture, textures.hudPictureTexture);
    return makeHudScene(tab.state.pictures, hasOwnPicture(tab), picture);
}

// A dark band across the middle of the picture, which the game's HUD leaves free between the course map at its left
// and the best times at its right.
struct NoteBand {
    std::string_view text;
    bool warning = false;
    float size = 0;
    float textWidth = 0;
    float height = 0;
};

// Why there is no picture is told as the page tells that there is none yet; what is wrong besides is a warning.
constexpr float kMissingSize = 14;
constexpr float kWarningSize = 12.5F;
constexpr float kNotePadding = 10;
constexpr float kNoteIconRoom = 20;

NoteBand layOutNote(Ui& ui, std::string_view text, Rectangle picture, bool warning) {
    constexpr float kMiddleShare = 0.44F;
    const float room = kMiddleShare * picture.width - 2 * kNotePadding - (warning ? kNoteIconRoom : 0);
    const float size = warning ? kWarningSize : kMissingSize;
    const float textWidth = std::min(ui.measureText(text, size), room);
    return {text, warning, size, textWidth, ui.wrappedHeight(text, textWidth, size) + 12};
}

void drawNoteBand(Ui& ui, const NoteBand& note, Rectangle picture, float top) {
    const float iconRoom = note.warning ? kNoteIconRoom : 0;
    const float width = note.textWidth + iconRoom + 2 * kNotePadding;
    const Rectangle band{centreOf(picture).x - width / 2, top, width, note.height};
    ui.panel(band, 6, fade(colour::kBlack, 0.78F), note.warning ? fade(colour::kWarning, 0.6F) : colour::kBorder);
    if (note.warning) ui.icon(Icon::WarningSign, {band.x + kNotePadding, band.y + 7, 14, 14}, colour::kWarning);
    ui.textWrapped(note.text, band.x + kNotePadding + iconRoom, band.y + 6, note.textWidth, note.size,
                   note.warning ? colour::kText : colour::kTextSecondary);
}

// Over everything, so that neither the game's parts nor the boxes hide them: why there is no picture, and what is wrong
// with the pictures that are shown all the same. So a picture cut short is not taken for the race as it was, nor a race
// left out for none.
void drawPictureNotes(const HudTab& tab, Rectangle picture) {
    constexpr float kGap = 8;
    const HudPictureTextures& textures = tab.state.graphics.picture;
    std::string wrong = leftOutRacesText(tab.state.pictures);
    const auto add = [&](const std::string& more) {
        if (!more.empty()) wrong += (wrong.empty() ? "" : " ") + more;
    };
    add(textures.damaged);
    if (isBoxOn(*tab.settings, HudBox::Map)) add(tab.state.graphics.courseMap.unusable);

    std::vector<NoteBand> bands;
    // The pictures are listed, then read: until both are in, there is no telling whether there is one.
    const bool reading = tab.state.pictureScans.looking() || textures.reading;
    if (!textures.hudPictureTexture && (!reading || tellsReading(tab.ui))) {
        const std::string_view missing = reading                       ? "Reading the picture..."
                                         : textures.unreadable.empty() ? kNoRacePicture
                                                                       : std::string_view(textures.unreadable);
        bands.push_back(layOutNote(tab.ui, missing, picture, false));
    }
    if (!wrong.empty()) bands.push_back(layOutNote(tab.ui, wrong, picture, true));
    float height = -kGap;
    for (const NoteBand& band : bands) height += band.height + kGap;
    float top = centreOf(picture).y - height / 2;
    for (const NoteBand& band : bands) {
        drawNoteBand(tab.ui, band, picture, top);
        top += band.height + kGap;
    }
}

void drawOutline(const HudTab& tab, HudItem item, Rectangle rect, Color hoverColour) {
    if (tab.state.hudLayoutSelection == item) {
        tab.ui.strokeRounded(inset(rect, -2), 4, 2, colour::kAccent);
    } else if (tab.ui.hovered(rect)) {
        tab.ui.strokeRounded(inset(rect, -1), 4, 1, hoverColour);
    }
}

// The game's real pixels where the picture can lend them, else a dark box with the part's name.
void drawGamePart(const HudTab& tab, const HudScene& scene, const GameHudPart& part, Rectangle rect) {
    Ui& ui = tab.ui;
    const HudPictureTextures& textures = tab.state.graphics.picture;
    const OwnedTexture& withHud = textures.hudPictureHudTexture;
    if (const std::optional<Rectangle>& cutOut = scene.cutOuts[part.element]; cutOut && withHud) {
        // The mirror shows the road behind, so nothing of it is see-through.
        const bool overlay = textures.hudOverlayTexture && part.element != HudElement::Mirror;
        const Rectangle whole{0, 0, static_cast<float>(withHud.width()), static_cast<float>(withHud.height())};
        ui.picture(overlay ? textures.hudOverlayTexture : withHud, scaledInto(whole, *cutOut), rect);
    } else if (scene.places[part.element] && hasOwnPicture(tab) && withHud) {
        ui.fillRounded(rect, 3, fade(colour::kBlack, 0.45F));
        ui.text(part.label, rect.x + 4, rect.y + 2, 11, kLabelColour);
    } else {
        ui.fillRounded(rect, 3, fade(colour::kBlack, 0.55F));
        ui.text(part.label, centreOf(rect).x, centreOf(rect).y - 7, 11, kLabelColour, FontStyle::Regular,
                Align::Centre);
    }
}

void drawGameParts(const HudTab& tab, const HudScene& scene) {
    for (const GameHudPart& part : gameHudParts) {
        const HudItem item = partItem(part.element);
        const Rectangle rect =
            isVisible(*tab.settings, scene, item) ? hudItemRect(*tab.settings, scene, item) : Rectangle{};
        tab.state.gameHudBoxRects[item.row] = rect;
        if (rect.width <= 0) continue;
        drawGamePart(tab, scene, part, rect);
        drawOutline(tab, item, rect, fade(colour::kWhite, 0.35F));
    }
}

// In the box's top right corner; but the delta's number reaches that far, so its badge stands beside the box where
// the picture has room (an automatic delta is centred, so it nearly always has).
Vector2 autoBadgePlace(const HudScene& scene, HudBox which, Rectangle rect) {
    constexpr float kBadgeWidth = 34;
    constexpr float kGap = 4;
    if (which == HudBox::Delta && rightOf(rect) + kGap + kBadgeWidth <= rightOf(scene.area))
        return {rightOf(rect) + kGap, rect.y + 2};
    return {rightOf(rect) - kBadgeWidth, rect.y + 2};
}

void drawBoxes(const HudTab& tab, const HudScene& scene) {
    for (const HudBoxRow& box : hudBoxes) {
        if (!isBoxOn(*tab.settings, box.slot)) continue;
        const HudItem item = boxItem(box.slot);
        const Rectangle rect = drawHudBox(tab, scene, box.slot);
        tab.state.hudBoxScreenRects[item.row] = rect;
        if (box.slot && isAutomatic(tab.settings->hudBoxes[*box.slot])) {
            const auto [x, y] = autoBadgePlace(scene, *box.slot, rect);
            tab.ui.badge(x, y, "auto", fade(colour::kBlack, 0.6F), colour::kAccent, 9.5F);
        }
        drawOutline(tab, item, rect, fade(colour::kAccent, 0.7F));
    }
}

// Drawn after all the items, so that no neighbour covers it.
void drawPickedLabel(const HudTab& tab, const HudScene& scene) {
    const std::optional<HudItem> picked = tab.state.hudLayoutSelection;
    if (!picked || !isVisible(*tab.settings, scene, *picked)) return;
    const Rectangle rect = hudItemRect(*tab.settings, scene, *picked);
    if (rect.width <= 0) return;
    tab.ui.badge(rect.x - 2, rect.y - 20, picked->label(), colour::kAccent, {5, 33, 30, 255}, 10.5F);
}

void editWithKeys(const HudTab& tab, const HudScene& scene) {
    const Ui& ui = tab.ui;
    const std::optional<HudItem> picked = tab.state.hudLayoutSelection;
    if (!editorTakesInput(ui) || !picked || !isVisible(*tab.settings, scene, *picked)) return;
    const auto resize = [&](int delta) { tab.settings.markIf(resizeHudItem(*tab.settings, scene, *picked, delta)); };
    tab.settings.markIf(nudgeHudItem(*tab.settings, scene, *picked, readArrowNudge(ui)));
    if (ui.keyPressed(KEY_EQUAL) || ui.keyPressed(KEY_KP_ADD)) resize(kHudSizeStep);
    if (ui.keyPressed(KEY_MINUS) || ui.keyPressed(KEY_KP_SUBTRACT)) resize(-kHudSizeStep);
}

void chooseOwnPicture(const HudTab& tab, const Path& picturesFolder) {
    const Path chosen = openFileDialog(GetWindowHandle(), "A picture to lay the HUD out on",
                                       {{"Pictures (*.jpg, *.png)", "*.jpg;*.jpeg;*.png"}, {"All files", "*.*"}},
                                       hasOwnPicture(tab) ? utf8ToPath(tab.settings->hudPicture) : picturesFolder);
    if (!chosen.empty()) tab.settings.set(tab.settings->hudPicture, pathToUtf8(chosen));
}

// Every two seconds, and at once when asked, beside the frames; a mode without a window has it before it draws.
void listHudPictures(HudState& state, const Path& folder, bool testMode) {
    const bool started = state.pictureScans.startWhenDue(
        clockSeconds(), kHudPicturesRescanSeconds,
        [folder](RaceLayoutsRead last, const std::stop_token&) { return findHudPictures(std::move(last), folder); });
    if (started && testMode) takeHudPictures(state, kWithoutWindow);
}

void drawPictureButtons(const HudTab& tab, Rectangle row, const Path& picturesFolder, bool testMode) {
    HudPictureList& pictures = tab.state.pictures;
    const auto button = [&](std::string_view id, float left, float width, std::string_view label, bool enabled) {
        return tab.ui.button(id, {row.x + left, row.y, width, row.height}, label, ButtonKind::Secondary, enabled);
    };
    const auto showRacePicture = [&](int step) {
        pictures.selectNeighbour(step);
        tab.settings.set(tab.settings->hudPicture, "");
    };
    const bool hasOthers = pictures.hudPictures.size() >= 2 || hasOwnPicture(tab);
    if (button("hud-prev", 0, 38, "<", hasOthers)) showRacePicture(-1);
    if (button("hud-next", 44, 38, ">", hasOthers)) showRacePicture(1);
    if (button("hud-own", 88, 118, "Own picture...", !testMode)) chooseOwnPicture(tab, picturesFolder);
    if (button("hud-latest", 212, 104, "Latest race", !pictures.hudPictures.empty())) {
        tab.state.pictureScans.ask();
        pictures.latestAsked = true;  // which the listing that this asks for selects
        tab.state.graphics.picture.retryFailedFiles();
        showRacePicture(0);
    }
    constexpr float kCaptionLeft = 328;
    tab.ui.textFitted(hudPictureCaption(pictures, hasOwnPicture(tab)), row.x + kCaptionLeft, row.y + 8,
                      row.width - kCaptionLeft, 13, colour::kTextSecondary);
}

}  // namespace

void drawHudLayoutTab(const HudTab& tab, const Path& programFolder, bool testMode) {
    const Path picturesFolder = hudPicturesDir(programFolder);
    const auto [left, panel] = splitColumns(tab.area, tab.area.width - kColumnWidth - kColumnGap, kColumnGap);
    listHudPictures(tab.state, picturesFolder, testMode);

    const HudScene scene = drawBackground(tab, {left.x, left.y, left.width, left.height - kRowsUnderPicture}, testMode);
    drawGameParts(tab, scene);
    if (isBoxOn(*tab.settings, HudBox::Map)) loadCourseMap(tab.state.graphics.courseMap, programFolder, scene.course);
    drawBoxes(tab, scene);
    drawPickedLabel(tab, scene);
    drawPictureNotes(tab, scene.area);

    if (const auto picked = editWithMouse(tab, scene, hudItemAt(*tab.settings, scene, tab.ui.mouse()))) {
        tab.state.hudLayoutSelection = picked;
    }
    editWithKeys(tab, scene);

    const Rectangle below = splitRows({left.x, left.y, scene.area.width, left.height}, scene.area.height, 10).second;
    drawPictureButtons(tab, {below.x, below.y, below.width, 32}, picturesFolder, testMode);
    tab.ui.textWrapped("ZRV keeps a picture from each race, taken 20 seconds in (the hud-pictures folder next to "
                       "ZRV.exe, the last 16). ZRV's own parts are cut from the same frame, so they look as they do in "
                       "a race. Keys: the arrows move the picked box (Shift: bigger steps), + and - resize it.",
                       below.x, below.y + 44, below.width, 12.5F, colour::kTextSecondary);
    drawSettingsListing(tab.ui, splitRows(below, 98, 0).second, layoutListing(*tab.settings),
                        {.textSize = 12, .pitch = 17});

    drawLayoutColumn(tab, scene, panel);
}

}  // namespace zrvstock
