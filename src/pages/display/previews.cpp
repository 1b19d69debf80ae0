// The views of the preview's renders: real pixels, the two magnified squares, and the whole window.
// Regions of a render are in its pixels, from its top-left corner.
#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <cmath>

#include "app/state/display_state.h"
#include "pages/display/display_sections.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

// Where the real-pixel view looks, in fractions of the picture.
constexpr Vector2 kRaceFocus{0.30f, 0.22f};
// Serves every scene other than the race, the title included.
constexpr Vector2 kMenuFocus{0.45f, 0.47f};

constexpr float kCaptionSize = 12;
constexpr float kCaptionRoom = 34;  // two lines of the caption

Rectangle wholeRender(const PreviewPlan& plan) {
    return {0, 0, static_cast<float>(plan.size.width), static_cast<float>(plan.size.height)};
}

// Turns a fraction of the picture into render pixels, the opposite of aimZoomAt. With a fit that
// starts at 240 and is 1440 wide, the fraction 0.5 gives 240 + 720 = 960.
Vector2 renderPoint(const PictureFit& fit, Vector2 fraction) {
    return {fit.x + fit.width * fraction.x, fit.y + fit.height * fraction.y};
}

// Stores the aim as a fraction of the picture, not in pixels, so it still means the same spot when
// the render's size or fit changes. A point on the bars beside the picture is held at the nearest
// edge: with a fit starting at 240, x = 100 becomes 0.
void aimZoomAt(DisplayState& state, Vector2 point) {
    const PictureFit& fit = state.preview.plan().fit;
    // An empty fit would mean a division by zero; the earlier aim stays.
    if (fit.width <= 0 || fit.height <= 0) return;
    state.zoomPoint = {std::clamp((point.x - fit.x) / fit.width, 0.0f, 1.0f),
                       std::clamp((point.y - fit.y) / fit.height, 0.0f, 1.0f)};
}

// Whole pixels around a point of the picture, moved and cut to stay inside the render.
Rectangle regionAround(const PreviewPlan& plan, Vector2 fraction, float width, float height) {
    const Rectangle whole = wholeRender(plan);
    const Vector2 centre = renderPoint(plan.fit, fraction);
    // The size must be cut before the position is clamped: otherwise the upper bound, whole.width
    // - width, could fall below 0, and std::clamp is undefined when its bounds are crossed. For a
    // render 1920 wide and a region 150 wide around x = 1900, the start of 1825 is moved back to
    // 1770.
    width = std::min(width, whole.width);
    height = std::min(height, whole.height);
    return {std::clamp(std::round(centre.x - width / 2), 0.0f, whole.width - width),
            std::clamp(std::round(centre.y - height / 2), 0.0f, whole.height - height), width, height};
}

// The destination is in real window pixels, not in the ui's logical units. OpenGL keeps a render
// texture's rows from the bottom up, so the region is measured from the bottom and its negative
// height makes raylib flip it upright. In a render 1080 high, a region at y = 100 with height 200
// starts 780 from the bottom.
void drawRegion(const RenderTarget& render, Rectangle region, Rectangle windowPixels) {
    const float fromBottom = static_cast<float>(render.height()) - bottomOf(region);
    DrawTexturePro(render.texture(), {region.x, fromBottom, region.width, -region.height}, windowPixels, {}, 0,
                   colour::kWhite);
}

void drawMagnified(Ui& ui, const DisplayState& state, const RenderTarget& render, Rectangle square, int zoom) {
    const Rectangle pixels = ui.pixelRect(square);
    // How many render pixels fit along the side: a square of 300 window pixels at 4× shows 75 of
    // them. Rounding down keeps the count whole, and at least 2 stay in view however small the
    // square is.
    const float side = std::max(std::floor(pixels.width / static_cast<float>(zoom)), 2.0f);
    ui.fillRect(square, colour::kBlack);
    drawRegion(render, regionAround(state.preview.plan(), state.zoomPoint, side, side), pixels);
}

void drawLabel(Ui& ui, float x, float y, std::string_view label, float size) {
    ui.badge(x, y, label, fade(colour::kBlack, 0.7f), colour::kText, size);
}

void zoomByWheel(const Ui& ui, const SettingsEditor& settings) {
    // Without this, a still wheel would fall into the branch below and count as a step down.
    if (ui.input.wheel == 0) return;
    // Just the wheel's direction counts, so a fast turn still moves the zoom by one step in a
    // frame; at either end of the range the clamp holds it.
    const int zoom = previewZoomOf(*settings) + (ui.input.wheel > 0 ? 1 : -1);
    settings.set(settings->previewZoom, std::clamp(zoom, kMinPreviewZoom, kMaxPreviewZoom));
}

void drawMagnifierFrame(Ui& ui, Rectangle view, Vector2 centre, int zoom) {
    // The frame shrinks as the zoom grows, 30 units wide at 5×, but keeps at least 4 window pixels
    // so that it can still be seen.
    const float half = std::max(150 / static_cast<float>(zoom), 4 / ui.scale) / 2;
    // The part outside the view is cut off. When the aim lies well outside it, the overlap is
    // empty and no frame is drawn.
    const Rectangle frame = GetCollisionRec({centre.x - half, centre.y - half, 2 * half, 2 * half}, view);
    if (frame.width > 0 && frame.height > 0) ui.strokeRounded(frame, 2, 1.5f, fade(colour::kAccent, 0.95f));
}

void drawZoomPreview(Ui& ui, DisplayState& state, Rectangle view, int zoom) {
    const RenderTarget& render = state.preview.withSettings();
    // Without a render the view also takes no click, so it cannot open the full-screen preview.
    if (!render) return;
    const PreviewPlan& plan = state.preview.plan();
    const Rectangle pixels = ui.pixelRect(view);
    // The region has the view's size in window pixels, so one render pixel covers one window pixel
    // and nothing is resampled. A render smaller than the view gives a smaller region, and the
    // black fill shows around it.
    const Rectangle region =
        regionAround(plan, plan.scene == PreviewScene::Race ? kRaceFocus : kMenuFocus, pixels.width, pixels.height);
    ui.fillRect(view, colour::kBlack);
    drawRegion(render, region, {pixels.x, pixels.y, region.width, region.height});

    const Vector2 target = renderPoint(plan.fit, state.zoomPoint);
    // From render pixels to logical units: the region's corner is taken off and the rest divided
    // by the ui's scale. At a scale of 1.5, a point 300 pixels into the region lies 200 units into
    // the view.
    drawMagnifierFrame(ui, view, {view.x + (target.x - region.x) / ui.scale, view.y + (target.y - region.y) / ui.scale},
                       zoom);
    if (ui.hovered(view)) {
        // The mouse is in window pixels, and at one to one these count as render pixels once the
        // region's corner is added. The frame was drawn before this, so it follows the mouse one
        // frame later, while the squares below already use the new aim.
        aimZoomAt(state, {ui.input.mouse.x - pixels.x + region.x, ui.input.mouse.y - pixels.y + region.y});
    }
    if (ui.hitArea("preview-view", view)) state.previewOpen = true;
}

void drawSideBySidePreview(Ui& ui, const DisplayState& state, Rectangle area, int zoom) {
    constexpr float kGap = 12;
    const PicturePreview& preview = state.preview;
    // Both renders are needed, since one square alone would compare nothing. Below a height of 40
    // the squares are left out.
    if (!preview.withSettings() || !preview.withoutSettings() || area.height < 40) return;
    // The tighter of the two directions decides: an area of 600 × 400 gives squares of 294, one of
    // 600 × 200 gives 200, and the pair stays centred.
    const float side = std::floor(std::min((area.width - kGap) / 2, area.height));
    // Both squares go through the same aim, plan and zoom, so they show the same spot and differ
    // only in the render they read.
    const auto drawSquare = [&](std::string_view id, float x, const RenderTarget& render, std::string_view label) {
        const Rectangle square{x, area.y, side, side};
        ui.nameArea(id, square);
        drawMagnified(ui, state, render, square, zoom);
        ui.strokeRounded(square, 3, 1.2f, fade(colour::kBorder, 0.9f));
        drawLabel(ui, x + 6, area.y + 6, label, 11.5f);
    };
    const float middle = centreOf(area).x;
    drawSquare("preview-without", middle - kGap / 2 - side, preview.withoutSettings(), "Without the picture settings");
    drawSquare("preview-with", middle + kGap / 2, preview.withSettings(), format("With your settings · %d×", zoom));
}

// Wrapped into as many lines as its room holds; what does not fit ends the last line with "...".
void drawCaption(Ui& ui, std::string_view caption, Vector2 at, float width) {
    const std::vector<std::string> lines = ui.wrapLines(caption, width, kCaptionSize);
    const float step = kCaptionSize * kLineSpacing;
    constexpr std::size_t kLines = 2;  // as many as kCaptionRoom holds
    // A caption that fits is left to the ordinary wrapped text; the steps below are for three
    // lines or more.
    if (lines.size() <= kLines) {
        ui.textWrapped(caption, at.x, at.y, width, kCaptionSize, colour::kTextDim);
        return;
    }
    for (std::size_t index = 0; index + 1 < kLines; ++index) {
        ui.text(lines[index], at.x, at.y + static_cast<float>(index) * step, kCaptionSize, colour::kTextDim);
    }
    // Everything from the last permitted line onwards is joined into one string, so that the
    // fitted text has more than it can show and ends in dots. Drawing that line alone would look
    // like the end of the caption.
    const std::vector<std::string> rest(lines.begin() + kLines - 1, lines.end());
    ui.textFitted(join(rest, " "), at.x, at.y + static_cast<float>(kLines - 1) * step, width, kCaptionSize,
                  colour::kTextDim);
}

// The slider gives up 282 units to its label, the figure and the button, but never gets narrower
// than 80: a card 700 wide leaves it 418. The wheel works anywhere on the card below its top 54
// units, not just over this row.
void drawZoomRow(Ui& ui, const SettingsEditor& settings, DisplayState& state, Rectangle card, float y) {
    const Rectangle slider{card.x + 70, y + 5, std::max(card.width - 32 - 250, 80.0f), 22};
    ui.text("Zoom", innerLeft(card), y + 7, 13.5f, colour::kTextSecondary);
    const bool slid =
        settings.slider(ui, "preview-zoom", slider, settings->previewZoom, {kMinPreviewZoom, kMaxPreviewZoom, 1});
    // Read after the slider, so the figure shows a drag in the same frame.
    ui.text(format("%d×", previewZoomOf(*settings)), rightOf(slider) + 12, y + 7, 13.5f);
    if (ui.button("preview-full", {rightOf(card) - 144, y, 128, 32}, "Full screen", ButtonKind::Secondary, true, 13)) {
        state.previewOpen = true;
    }
    // The slider answers the wheel itself, and a notch must count once.
    if (!slid && ui.hovered(splitRows(card, 54, 0).second)) zoomByWheel(ui, settings);
}

// Works in window pixels throughout, and the caller must have checked that the render exists.
void drawWholeRender(Ui& ui, DisplayState& state) {
    const RenderTarget& render = state.preview.withSettings();
    const Rectangle whole = wholeRender(state.preview.plan());
    const Rectangle window{0, 0, static_cast<float>(ui.screenWidth), static_cast<float>(ui.screenHeight)};
    const Rectangle shown = fittedIn(window, whole.width / whole.height);
    const float scale = shown.width / whole.width;

    // Point sampling would drop whole rows and columns when the render is shrunk; at its own size
    // or larger it keeps the pixels sharp.
    if (scale < 1) SetTextureFilter(render.texture(), TEXTURE_FILTER_BILINEAR);
    drawRegion(render, whole, shown);
    rlDrawRenderBatchActive();  // a filter applies when the batch is drawn, not when the picture joins it
    // The magnifier reads the same texture next and needs hard pixel edges, so the filter has to
    // go back before it is drawn.
    SetTextureFilter(render.texture(), TEXTURE_FILTER_POINT);

    const Vector2 mouse = ui.input.mouse;
    if (ui.takesInput() && contains(shown, mouse)) {
        // Dividing by the scale returns to render pixels: at a scale of 0.5, a mouse 600 pixels
        // into the shown picture points at render pixel 1200.
        aimZoomAt(state, {(mouse.x - shown.x) / scale, (mouse.y - shown.y) / scale});
    }
}

}  // namespace

void drawPreviewCard(Ui& ui, const DisplayChoices& choices, DisplayState& state, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    ui.card(card, "Preview");
    // A local copy that the control may change; the setting itself stores the scene's key, looked
    // up by the scene's number, so the keys must keep the enum's order.
    PreviewScene scene = previewSceneOf(*settings);
    if (ui.segmented("preview-pic", {rightOf(card) - 236, card.y + 12, 216, 30}, {"Race", "Menu", "Title"}, scene)) {
        settings.set(settings->preview, kPreviewSceneKeys[static_cast<std::size_t>(scene)]);
    }

    // Built after the scene control, so a new scene is described at once. Its height is needed
    // before the views are placed, because they share what the caption leaves over.
    const std::string caption = previewCaption(*settings, choices.features, choices.monitor());
    const float captionHeight = std::min(ui.wrappedHeight(caption, innerWidth(card), kCaptionSize), kCaptionRoom);
    // The upper view gets half of what remains after the fixed rows and the caption. A card 900
    // high with a caption of 34 gives 370; one 300 high would give 70 and is raised to 120.
    const float viewHeight = std::floor(std::clamp(0.5f * (card.height - 126 - captionHeight), 120.0f, 520.0f));
    const Rectangle view = within(card, {16, 54, card.width - 32, viewHeight});
    drawZoomPreview(ui, state, view, previewZoomOf(*settings));
    drawZoomRow(ui, settings, state, card, bottomOf(view) + 10);

    // The 50 units hold the zoom row: 10 above it, its 32-high button and 8 below. On a short card
    // the height left for the squares can shrink to nothing, and drawSideBySidePreview then draws
    // none.
    const float squaresTop = bottomOf(view) + 50;
    drawSideBySidePreview(ui, state, {view.x, squaresTop, view.width, bottomOf(card) - captionHeight - 18 - squaresTop},
                          previewZoomOf(*settings));
    drawCaption(ui, caption, {innerLeft(card), bottomOf(card) - captionHeight - 10}, innerWidth(card));
}

// The frame withholds the press that opened the preview, so that it does not close it again.
void drawPreviewOverWindow(Ui& ui, const SettingsEditor& settings, DisplayState& state) {
    ui.fillRect(ui.window(), colour::kBlack);
    // Until there is a render the window is black with just the hint, and the keys below still
    // work.
    if (state.preview.withSettings()) {
        drawWholeRender(ui, state);
        const int zoom = previewZoomOf(*settings);
        const float side = std::min(0.36f * ui.logicalHeight, 300.0f);
        const Rectangle magnifier{ui.logicalWidth - 20 - side, ui.logicalHeight - 20 - side, side, side};
        // Comes after the whole picture, which may have moved the aim, so the magnifier follows
        // the mouse in the same frame.
        drawMagnified(ui, state, state.preview.withSettings(), magnifier, zoom);
        ui.strokeRounded(magnifier, 3, 1.5f, fade(colour::kWhite, 0.85f));
        drawLabel(ui, magnifier.x + 8, magnifier.y + 8, format("%d× zoom", zoom), 12);
    }
    drawLabel(ui, 20, 20, "Full-screen preview · Esc or a click goes back · the mouse wheel zooms", 13);

    // The picture is still drawn in a frame whose input is withheld; only the wheel, Esc and the
    // click have to wait.
    if (!ui.takesInput()) return;
    zoomByWheel(ui, settings);
    if (ui.keyPressed(KEY_ESCAPE) || ui.input.leftPressed) state.previewOpen = false;
}

}  // namespace zrvstock
