// The Graphics tab: renderer, drawing, car detail, frame rate and effects. A card of no fixed height returns its
// bottom edge.
#include <algorithm>
#include <array>
#include <cmath>

#include "pages/display/display_sections.h"
#include "settings/value_names.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

using Features = GameProgramFeatures;

// Draws the Graphics tab as a scrolling area with two columns: renderer, drawing and car detail on
// the left, frame rate and effects on the right. The drawing state is worked out once from the
// settings and shared by the drawing and effects cards. Cards of variable height measure their
// text, draw themselves and return their bottom edge, which places the next card and gives the
// scroll area its length. Choices the game program lacks are still drawn, but disabled. Pressing
// the shader button is only reported to the caller, which starts the work.
constexpr float kCardGap = 16;

// The index is the stat's bit number in fpsStats and its index in kFpsStatNames, so the order must
// match the names. It also decides the place on the card: the first six go in the left column, the
// rest in the right.
constexpr std::array<std::string_view, kFpsStatCount> kFpsStatLabels{"Frames per second",
                                                                     "Frame time",
                                                                     "Worst frame (last second)",
                                                                     "1% low fps",
                                                                     "Frame-time graph",
                                                                     "CPU load",
                                                                     "GPU load",
                                                                     "RAM use",
                                                                     "VRAM use",
                                                                     "Internal resolution",
                                                                     "Renderer and GPU"};

void drawRendererRows(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    const bool enabled = choices.supports(&Features::rendererChoice);
    // The marked row comes from shownRenderer and not straight from the stored setting, since the
    // features have a say in it. The setting itself is written only when a row is picked.
    const Renderer shown = shownRenderer(*settings, choices.features);
    const auto row = [&](std::string_view id, float top, Renderer value, std::string_view label, const char* hint) {
        if (radioRow(ui, id, radioRowAt(card, top), shown == value, label, hint, enabled)) {
            settings.set(settings->renderer, value);
        }
    };
    row("renderer-auto", 48, Renderer::Auto, "Automatic", "Vulkan on NVIDIA and AMD, OpenGL on other cards");
    row("renderer-vk", 82, Renderer::Vulkan, "Vulkan", "ZRV's main renderer");
    row("renderer-gl", 116, Renderer::OpenGl, "OpenGL",
        enabled ? "for cards where Vulkan has trouble (no shaders to prepare)" : "not in this ZRV program");
}

// True when "Prepare shaders" is pressed.
bool drawRendererCard(Ui& ui, const DisplayChoices& choices, const ShaderRunFacts& shaders, Rectangle card) {
    ui.card(card, "Renderer");
    drawRendererRows(ui, choices, card);
    ui.text("Prepare shaders", innerLeft(card), card.y + 156, 15, colour::kText, FontStyle::Bold);
    const float aboutHeight =
        drawCardNote(ui, card, card.y + 180,
                     "Vulkan builds its shaders the first time ZRV needs them, which can pause a race for a moment. "
                     "Prepare them now: ZRV starts hidden for a few seconds and closes again.",
                     colour::kTextSecondary);

    // The button's top follows the wrapped text above it: 188 is the text's own offset of 180 and
    // a gap of 8.
    const Rectangle button{innerLeft(card), card.y + 188 + aboutHeight, 180, 36};
    const Note state = shaderStateNote(*choices.settings, choices.features, shaders.programStamp, shaders.running);
    // 236 is the button's 180, the gap of 16 and 40 for the two sides of the card.
    const float stateWidth = card.width - 236;
    // Centres the state text on the button, however many lines it has. Text 34 high beside the
    // button of 36 starts 1 below the button's top.
    ui.textWrapped(state.text, rightOf(button) + 16,
                   centreOf(button).y - ui.wrappedHeight(state.text, stateWidth, 13) / 2, stateWidth, 13,
                   noteColour(state));
    // The button is also off while a preparation or the game is running, so a second run cannot be
    // started from here.
    const bool enabled =
        shadersPreparable(*choices.settings, choices.features) && !shaders.running && !shaders.gameBusy;
    return ui.button("prepare", button, shaders.running ? "Preparing..." : "Prepare shaders", ButtonKind::Secondary,
                     enabled, 13.5f);
}

void drawDrawingCard(Ui& ui, const DisplayChoices& choices, const DrawingState& state, Rectangle card) {
    const bool supported = choices.supports(&Features::internalResolution);
    drawFeatureCard(ui, card, "Drawing", supported);
    const auto row = [&](float top, Drawing value, std::string_view label, std::string_view hint) {
        // The id is made from the enum's number, which keeps the two rows apart. The mark follows
        // the state worked out before the cards were drawn, so a pick shows at the next drawing.
        if (radioRow(ui, format("drawing-%d", static_cast<int>(value)), radioRowAt(card, top), state.selected == value,
                     label, hint, supported)) {
            choices.settings.set(choices.settings->drawing, value);
        }
    };
    row(48, Drawing::Exact, "Exact", "the PS2's blending, exact for every pixel");
    row(82, Drawing::Fast, "Fast", "the graphics card's own blending: tiny differences, quicker");

    const float y = card.y + 122;
    const float noteHeight = drawCardNote(ui, card, y, state.note, fade(colour::kTextDim, 0.9f));
    // The warning sits 2 below the note, whose height varies with the card's width, so the note
    // has to be drawn first.
    ui.textFitted(state.warning, innerLeft(card), y + noteHeight + 2, innerWidth(card), kNoteSize, colour::kWarning);
}

float drawCarDetailCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr std::string_view kAbout =
        "ZRV draws cars and their wheels more simply as they get further away. Further keeps the full model longer; "
        "always full never switches. Races and replays alike; your save is not changed.";
    const SettingsEditor& settings = choices.settings;
    const bool supported = choices.supports(&Features::carWheelDetail);
    // The card is a copy, so the new height is known to the caller only through the returned
    // bottom edge. The last line starts at 68 + 116 = 184 plus the text's height, which leaves 46
    // of the 230 for that line and the margin.
    card.height = cardNoteHeight(ui, card, kAbout) + 230;
    drawFeatureCard(ui, card, "Cars", supported);

    // The level is taken by reference, so the same code serves both the car and the wheel setting.
    const auto detailRow = [&](std::string_view id, float y, std::string_view label, DetailLevel& level) {
        ui.text(label, innerLeft(card), y + 7, 14, labelColour(supported));
        settings.dropdown(ui, id, {rightOf(card) - kCardInset - 230, y, 230, 32},
                          {"ZRV's own", "Full detail twice as far", "Four times as far", "Always full detail"}, level,
                          supported);
    };
    const float y = card.y + 68 + drawCardNote(ui, card, card.y + 54, kAbout, faintColour());
    detailRow("car-detail", y, "Car detail", settings->carDetail);
    detailRow("wheel-detail", y + 44, "Wheel and rim detail", settings->wheelDetail);

    ui.text("Wheel-spin blur", innerLeft(card), y + 94, 14, labelColour(supported));
    settings.toggle(ui, "wheel-blur", rightOf(card) - 60, y + 92, settings->wheelBlur, supported);
    ui.text("ZRV's own blurred rims at speed. Off: sharp rims.", innerLeft(card), y + 116, 12, faintColour());
    return bottomOf(card);
}

void drawFpsStats(Ui& ui, const SettingsEditor& settings, Rectangle card, float top, bool enabled) {
    constexpr std::size_t kRows = 6;
    // Bit 0, the frames per second. It is what stays ticked when the last stat is unticked, so
    // these boxes cannot empty the set.
    constexpr std::uint32_t kFpsAlone = 1;
    for (std::size_t stat = 0; stat < kFpsStatCount; ++stat) {
        // Fills the left column first, then the right. Stat 7 goes to the right column in row 7 %
        // 6 = 1, at top + 28.
        const Vector2 at{stat < kRows ? innerLeft(card) : centreOf(card).x,
                         top + 28 * static_cast<float>(stat % kRows)};
        drawBitCheckbox(
            ui, settings,
            {format("fps-stat-%s", kFpsStatNames[stat]), at, kFpsStatLabels[stat], stat, enabled, kFpsAlone},
            settings->fpsStats);
    }
}

std::string_view fpsFootnote(bool counter, bool stats) {
    // The missing counter is checked first, because without a counter the stats are missing too
    // and the second text would be wrong.
    if (!counter) return "This ZRV program has no FPS counter.";
    if (!stats) return "This ZRV program has the older counter (on or off): Simple and Detailed both show it.";
    return "CPU and GPU load: the whole PC and ZRV's share. RAM and VRAM: ZRV's and the PC's.";
}

float drawFrameRateCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr std::string_view kAbout =
        "Simple: frames per second and the latest frame's time (16.7 ms is a frame at 60 fps). Detailed: the stats "
        "ticked below. Drawn over the window only: ZRV's photos and replays never show it. F3 in ZRV: off, simple, "
        "detailed.";
    const SettingsEditor& settings = choices.settings;
    const bool counter = choices.supports(&Features::fpsCounter);
    // The stats count only together with the counter, so the boxes below cannot be enabled without
    // it.
    const bool stats = counter && choices.supports(&Features::fpsStats);
    card.height = cardNoteHeight(ui, card, kAbout) + 364;
    ui.card(card, "Frame rate");

    ui.text("FPS counter", innerLeft(card), card.y + 54, 15, labelColour(counter));
    // A local copy: a program without the counter shows Off, while the stored choice stays as it
    // is for a program that has one.
    FpsCounter shown = counter ? settings->fpsCounter : FpsCounter::Off;
    if (settings.segmented(ui, "fps-mode", {innerLeft(card), card.y + 80, innerWidth(card), 34},
                           {"Off", "Simple", "Detailed"}, shown, counter)) {
        settings->fpsCounter = shown;
    }
    const float y = card.y + 130 + drawCardNote(ui, card, card.y + 120, kAbout, faintColour());
    // Read after the mode control, so picking Detailed enables the boxes in the same drawing.
    const bool detailed = stats && shown == FpsCounter::Detailed;
    ui.text("Detailed shows", innerLeft(card), y, 13.5f, labelColour(detailed), FontStyle::Bold);
    drawFpsStats(ui, settings, card, y + 24, detailed);
    // The boxes start at 24 and take six rows of 28, so they end at 192. The footnote follows 12
    // below.
    ui.textFitted(fpsFootnote(counter, stats), innerLeft(card), y + 204, innerWidth(card), 12,
                  stats ? faintColour() : colour::kWarning);
    return bottomOf(card);
}

float drawEffectsCard(Ui& ui, const DisplayChoices& choices, int pictureScale, Rectangle card) {
    constexpr std::string_view kAbout =
        "ZRV's glow, light and reflection effects drawn smaller than the picture: lighter work for the graphics card, "
        "a little softer glow. Cars, track and text stay sharp.";
    const SettingsEditor& settings = choices.settings;
    // 144 is the text's offset of 130 and a bottom margin of 14.
    card.height = cardNoteHeight(ui, card, kAbout) + 144;
    ui.card(card, "Effects resolution");

    // 28 is 10 at each side and 8 between the columns. A card 500 wide gives rows of 236; the
    // right one starts at 236 + 18 = 254 and ends at 490.
    const float width = std::floor((card.width - 28) / 2);
    const auto row = [&](int value, float left, float top) {
        // Effects may not be drawn larger than the picture: with a picture scale of 3, the rows 2
        // and 3 can be picked but 4 cannot. Normal is 0 and passes this test for a scale of 0 or
        // more.
        const bool enabled = choices.supports(&Features::internalResolution) && value <= pictureScale;
        if (radioRow(ui, format("effects-res-%d", value), within(card, {left, top, width, 32}),
                     settings->effectsScale == value, value == 0 ? "Normal" : format("%d×", value),
                     effectsScaleHint(value, pictureScale), enabled)) {
            settings.set(settings->effectsScale, value);
        }
    };
    row(0, 10, 48);
    row(2, width + 18, 48);
    row(3, 10, 86);
    row(4, width + 18, 86);
    drawCardNote(ui, card, card.y + 130, kAbout, faintColour());
    return bottomOf(card);
}

}  // namespace

bool drawGraphicsTab(Ui& ui, const DisplayChoices& choices, const ShaderRunFacts& shaders, Rectangle area) {
    const DrawingState drawing = drawingState(*choices.settings, choices.features);
    // The content is moved up by the scroll position, and the cards below are placed from it and
    // not from area. The call needs its endScroll with the same id.
    const Rectangle content =
        moved(area, 0, -ui.beginScroll("graphics", {area.x, area.y, area.width + 12, area.height}));
    auto [left, right] = splitColumns(content, std::floor((area.width - kCardGap) / 2));

    // The first two cards keep the fixed heights given here, so longer text in them needs larger
    // numbers. The other cards measure themselves.
    const auto [rendererCard, belowRenderer] = splitRows(left, 290);
    const auto [drawingCard, carsCard] = splitRows(belowRenderer, 168);
    const bool prepare = drawRendererCard(ui, choices, shaders, rendererCard);
    drawDrawingCard(ui, choices, drawing, drawingCard);
    const float leftBottom = drawCarDetailCard(ui, choices, carsCard);

    // The effects card hangs from the bottom of the frame rate card, whose height changes with its
    // text, so the order of these two calls matters.
    right.y = drawFrameRateCard(ui, choices, right) + kCardGap;
    const float rightBottom = drawEffectsCard(ui, choices, drawing.scale, right);
    // The longer column sets the scroll length. Subtracting content.y, which has moved with the
    // scrolling, keeps that length the same at each scroll position.
    ui.endScroll("graphics", std::max(leftBottom, rightBottom) - content.y);
    // Returned only after the scroll area is closed, so the caller does not act in the middle of
    // it.
    return prepare;
}

}  // namespace zrvstock
