// The Resolution tab: the presets, the shape and the internal resolution.
#include <algorithm>
#include <array>
#include <cmath>

#include "display/screen_choices.h"
#include "pages/display/display_sections.h"
#include "settings/value_names.h"
#include "ui/choice_list.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

using Features = GameProgramFeatures;

// The order here is the order of the buttons. Their number is also the 6 in the width below, so a
// new preset must change both.
constexpr std::array kPresets{ResolutionPreset::Auto,  ResolutionPreset::P720,  ResolutionPreset::P1080,
                              ResolutionPreset::P1440, ResolutionPreset::P2160, ResolutionPreset::Custom};

void drawPresetRows(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    // The 60 is the margin of 10 on either side plus five gaps of 8 between six buttons. A card
    // 1260 wide gives buttons of 200, and the last one ends 10 short of the edge.
    Rectangle row = within(card, {10, 48, std::floor((card.width - 60) / 6), 32});
    for (const ResolutionPreset preset : kPresets) {
        if (radioRow(ui, format("res-preset-%d", static_cast<int>(preset)), row, settings->resolutionPreset == preset,
                     resolutionPresetLabel(preset), resolutionPresetHint(*settings, preset, choices.monitor()))) {
            // The preset is applied straight to the settings, past the editor's own set, so the
            // change has to be marked by hand.
            chooseResolutionPreset(*settings, preset, choices.monitor());
            settings.markChanged();
        }
        row.x += row.width + 8;
    }
}

void drawShapeRow(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    // A copy from before the control, so the note at the end describes the old shape until the
    // next frame.
    const Aspect stored = settings->aspect;
    ChoiceList<Aspect> shapes;
    shapes.add("Widescreen 16:9", Aspect::Wide16x9);
    shapes.add("Ultrawide 21:9", Aspect::Wide21x9);
    shapes.add("Super ultrawide 32:9", Aspect::Wide32x9);
    shapes.add("Three screens 48:9", Aspect::Wide48x9);
    shapes.choose(stored);

    const Rectangle rect = within(card, {100, 92, std::min(card.width - 140, 620.0f), 34});
    // Both features are required; otherwise the shapes are still shown, with the current one
    // chosen, but greyed.
    const bool enabled = choices.supports(&Features::widerShapes) && choices.supports(&Features::aspect);
    ui.text("Shape", innerLeft(card), card.y + 100, 14);
    if (const auto picked = shapes.segmented(ui, "res-shape", rect, enabled, kNoteSize)) {
        settings.set(settings->aspect, *picked);
    }
    // The stored shape may be one this row does not offer. It is then named beside the row, so
    // that a row without a matching choice does not look like a lost setting.
    if (stored == Aspect::Wide16x9 || isWideAspect(stored)) return;
    const float x = rightOf(rect) + 16;
    ui.textFitted(format("Now: %s (Screen shape tab)", aspectLabel(stored)), x, centredTextTop(rect, kNoteSize),
                  rightOf(card) - kCardInset - x, kNoteSize, colour::kTextSecondary);
}

// Returns its height.
float drawResolutionCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr std::string_view kAbout =
        "Full screen keeps your monitor's own resolution; in a window the preset sets the window's size too. Custom: "
        "the internal resolution below, as you choose it.";
    // Grows with the wrapped note; the returned height tells the tab where the two columns below
    // may begin.
    card.height = cardNoteHeight(ui, card, kAbout) + 146;
    ui.card(card, "Resolution");
    drawPresetRows(ui, choices, card);
    drawShapeRow(ui, choices, card);
    drawCardNote(ui, card, card.y + 134, kAbout, fade(colour::kTextDim, 0.9f));
    return card.height;
}

void drawInternalResolutionCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr float kRowPitch = 34;
    const SettingsEditor& settings = choices.settings;
    card.height = kRowPitch * kLargestInternalScale + 190;
    ui.card(card, "Internal resolution");

    float top = 48;
    // `top` moves on in the loop's header and outlives the loop: after n rows it is 48 + 34n,
    // which is where the note below starts.
    for (int scale = 1; scale <= kLargestInternalScale; ++scale, top += kRowPitch) {
        // The marked row comes from internalScaleOf, not from the stored number, so it shows the
        // scale that the settings amount to.
        if (radioRow(ui, format("internal-res-%d", scale), radioRowAt(card, top), scale == internalScaleOf(*settings),
                     internalResLabel(scale), internalResHint(scale))) {
            settings.set(settings->internalScale, scale);
            // A scale picked by hand no longer has to match the preset, so the preset moves to
            // Custom; otherwise its button would stay lit for a scale it did not choose.
            settings->resolutionPreset = ResolutionPreset::Custom;
        }
    }
    float y = card.y + top + 10;
    y += drawCardNote(ui, card, y,
                      "ZRV draws its pictures at this many times the PS2's size, then scales them to your screen: "
                      "sharper edges on the cars and the track. Speeds measured on a laptop with an RTX 5060.",
                      fade(colour::kTextDim, 0.9f));

    // The switch depends on the feature alone, while its label also dims at native scale. It can
    // therefore be set in advance and takes on meaning from 2×.
    const bool smoothing = choices.supports(&Features::textureSmoothing);
    drawCardRule(ui, card, y + 12);
    ui.text("Texture smoothing", innerLeft(card), y + 24, 14, labelColour(smoothing && internalScaleOf(*settings) > 1));
    settings.toggle(ui, "tex-smooth", rightOf(card) - 60, y + 23, settings->textureSmoothing, smoothing);
    ui.textFitted("At 2× and above: softens fine textures that shimmer. Native stays as the PS2 drew it.",
                  innerLeft(card), y + 48, card.width - 100, 12, faintColour());
}

}  // namespace

void drawResolutionTab(Ui& ui, const DisplayChoices& choices, Rectangle area) {
    // The upper card is drawn across the full width while its height is being asked for, so this
    // line both paints it and places the rest.
    const Rectangle below = splitRows(area, drawResolutionCard(ui, choices, area), 14).second;
    // Two equal columns with 16 between them: an area 1216 wide gives 600 each. The right one
    // holds the display cards that drawScreenTab stacks.
    const auto [left, right] = splitColumns(below, std::floor((area.width - 16) / 2));
    drawInternalResolutionCard(ui, choices, left);
    drawScreenTab(ui, choices, right);
}

}  // namespace zrvstock
