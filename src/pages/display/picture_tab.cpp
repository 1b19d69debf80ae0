// The Picture tab's settings: video mode, scaling and colour. Each card returns its bottom edge.
#include <algorithm>
#include <array>
#include <cmath>

#include "pages/display/display_sections.h"
#include "platform/shell.h"
#include "settings/value_names.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

using Features = GameProgramFeatures;

// Added below each card in the left column; the one after the last card is taken off again before
// the scroll height is reported.
constexpr float kCardGap = 12;

// The card is passed by value: its height is worked out first, because the frame is drawn before
// what lies on it. Both notes wrap to the card's width, so their measured heights join the fixed
// 142 for the heading and the two controls.
float drawVideoModeCard(Ui& ui, const SettingsEditor& settings, Rectangle card) {
    constexpr std::string_view kAbout =
        "Races, replays, menus, car select and the garage in 480p: whole pictures, no interlacing. ZRV's logos and "
        "2-player races keep its own 480i.";
    // Any stored value other than 16 shows as full colour, and it stays as stored until a choice
    // is made here.
    bool dithered = settings->raceColour == 16;
    const std::string_view colourNote =
        dithered ? "As the PS2 drew its races: 16-bit colour with its fine dithering pattern."
                 : "ZRV's 16-bit race pictures drawn in full colour: smooth shades, no dithering.";
    card.height = 142 + cardNoteHeight(ui, card, kAbout) + cardNoteHeight(ui, card, colourNote);
    ui.card(card, "Video mode");

    ui.text("Races and menus in 480p", innerLeft(card), card.y + 50, 15);
    const float y = card.y + 86 + drawCardNote(ui, card, card.y + 74, kAbout);
    ui.text("Race colour", innerLeft(card), y + 7, 14);
    // The two labels stand in the order false, true, so the bool serves as the selected place and
    // holds the new pick when the call returns true. The note's text and the card's height were
    // settled from the old value, so this frame stays consistent and the other note appears on the
    // next one.
    if (ui.segmented("colour", {rightOf(card) - kCardInset - 300, y, 300, 32},
                     {"32-bit (full colour)", "16-bit (PS2 dithering)"}, dithered, true, kNoteSize)) {
        settings.set(settings->raceColour, dithered ? 16 : 32);
    }
    drawCardNote(ui, card, y + 40, colourNote);
    return bottomOf(card);
}

struct ScalingRow {
    PictureFilter filter;
    std::string_view hint;
    // Null means that the row needs no feature and is offered with any game program.
    Features::Flag needs = nullptr;
};

constexpr std::array kScalingRows{
    ScalingRow{PictureFilter::Nearest, "hard-edged pixels"},
    ScalingRow{PictureFilter::Bilinear, "smooth (the default)"},
    ScalingRow{PictureFilter::Bicubic, "smooth with crisper edges", &Features::bicubic},
    ScalingRow{PictureFilter::Lanczos, "the sharpest of the smooth filters", &Features::lanczos},
};

float drawScalingCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    // Used for both the count and the loop below, so the card's height matches the rows that are
    // really drawn.
    const auto offered = [&](const ScalingRow& row) { return !row.needs || choices.supports(row.needs); };
    // With neither optional filter there are two rows and a height of 76 + 64 = 140; with both
    // there are four rows and 204.
    card.height = 76 + 32 * static_cast<float>(std::ranges::count_if(kScalingRows, offered));
    ui.card(card, "Scaling");

    float top = 48;
    for (const ScalingRow& row : kScalingRows) {
        // A skipped row does not move `top`, so the rows after it close up and leave no hole.
        if (!offered(row)) continue;
        if (radioRow(ui, std::string("scale-") + pictureFilterKey(row.filter), radioRowAt(card, top, 30),
                     settings->pictureFilter == row.filter, pictureFilterLabel(row.filter), row.hint)) {
            settings.set(settings->pictureFilter, row.filter);
            // The base filter follows every pick made here: Nearest gives Nearest, while the three
            // other rows give Smooth. Setting just one of the two would leave them in
            // disagreement.
            settings->basePictureFilter =
                row.filter == PictureFilter::Nearest ? BasePictureFilter::Nearest : BasePictureFilter::Smooth;
        }
        top += 32;
    }
    return bottomOf(card);
}

// Compares by order, not equality, so a number outside the enum still gets a text: below Off it
// reads as Off, above File as File, and what lies between is the HVR look.
std::string_view lutDescription(LutMode mode) {
    if (mode <= LutMode::Off) return "ZRV's own colours, as it drew them (the default).";
    if (mode >= LutMode::File) {
        return "Your own colour grade: a 3D .cube LUT file, as Resolve, Photoshop and other tools make them.";
    }
    return "HVR's colours on ZRV: matched from HVR and ZRV race pictures. A little darker in the middle tones, shadows "
           "a touch lifted and cooler, slightly less colourful.";
}

void drawLutFileRow(Ui& ui, const SettingsEditor& settings, Rectangle row) {
    const auto [box, button] = splitColumns(row, row.width - 112, 8);
    const bool chosen = !settings->lutFile.empty();
    ui.fillRounded(box, 6, fade(colour::kTextDim, 0.12f));
    ui.textFitted(chosen ? settings->lutFile : "No file chosen: ZRV gets no LUT", box.x + 10,
                  centredTextTop(box, kNoteSize), box.width - 20, kNoteSize, labelColour(chosen));
    // The row is drawn anew in each frame, so the dialog opens just in the frame in which the
    // button reports a press.
    if (!ui.button("lut-browse", button, "Browse...")) return;

    const Path file =
        openFileDialog(GetWindowHandle(), "A colour LUT (.cube file)",
                       {{"Colour LUTs (*.cube)", "*.cube"}, {"All files", "*.*"}}, utf8ToPath(settings->lutFile));
    // An empty path leaves the earlier choice as it was. The setting holds UTF-8 text, hence the
    // conversion on the way into the dialog and out of it.
    if (!file.empty()) settings.set(settings->lutFile, pathToUtf8(file));
}

float drawColourCard(Ui& ui, const SettingsEditor& settings, Rectangle card) {
    constexpr float kFileRowPitch = 46;
    // The description and `ownFile` are read before the control below can change the mode. The
    // height, the note and the file row therefore agree with each other for the whole frame, even
    // when the mode changes in the middle of it.
    const std::string_view description = lutDescription(settings->lutMode);
    const bool ownFile = settings->lutMode >= LutMode::File;
    card.height = 170 + cardNoteHeight(ui, card, description) + (ownFile ? kFileRowPitch : 0);
    ui.card(card, "Colour");

    settings.segmented(ui, "lut", {innerLeft(card), card.y + 52, innerWidth(card), 34},
                       {"Off", "HVR look", "Your own .cube file"}, settings->lutMode);
    // The note returns the height it took, so the rows below it move down when the text wraps onto
    // more lines.
    float y = card.y + 108 + drawCardNote(ui, card, card.y + 96, description);
    if (ownFile) {
        drawLutFileRow(ui, settings, {innerLeft(card), y, innerWidth(card), 34});
        y += kFileRowPitch;
    }

    // Read after the mode control, so the strength row brightens or dims in the same frame as a
    // pick. The strength applies to the HVR look and to an own file alike.
    const bool active = settings->lutMode > LutMode::Off;
    ui.text("Strength", innerLeft(card), y, 14, labelColour(active));
    ui.text(format("%d%%", settings->lutStrength), rightOf(card) - kCardInset, y, 14, labelColour(active),
            FontStyle::Semibold, Align::Right);
    settings.slider(ui, "lut-strength", {card.x + 24, y + 24, card.width - 48, 24}, settings->lutStrength, {0, 100},
                    active);
    return bottomOf(card);
}

}  // namespace

// The left column takes 46% of the width up to 480: an area 900 wide gives 414, one 1200 wide
// would give 552 and is held at 480. The preview gets the rest.
void drawPictureTab(Ui& ui, const DisplayChoices& choices, DisplayState& state, Rectangle area) {
    const auto [column, preview] = splitColumns(area, std::floor(std::min(area.width * 0.46f, 480.0f)), 22);
    // The scroll offset is taken off the column's top, so the cards slide upwards as it grows. The
    // scrolled area is 10 wider than the cards, which keep the column's width.
    const float top = column.y - ui.beginScroll("pic-left", {column.x, column.y, column.width + 10, column.height});
    Rectangle card{column.x, top, column.width, 0};
    // The card appears only when the game program supports all three features; lacking one of them
    // hides it whole.
    if (choices.supports(&Features::raceMode) && choices.supports(&Features::raceColour) &&
        choices.supports(&Features::aspect)) {
        // Each card returns its bottom edge, so `card.y` is always the top of the next one and a
        // card left out takes no room.
        card.y = drawVideoModeCard(ui, choices.settings, card) + kCardGap;
    }
    card.y = drawScalingCard(ui, choices, card) + kCardGap;
    if (choices.supports(&Features::colourLuts)) card.y = drawColourCard(ui, choices.settings, card) + kCardGap;
    // `top` already contains the scroll offset, so subtracting it gives the same content height
    // wherever the column is scrolled to. The id must be the one given to beginScroll.
    ui.endScroll("pic-left", card.y - kCardGap - top);

    // Drawn after the scrolled part has ended, so the preview stays in place while the cards move.
    drawPreviewCard(ui, choices, state, preview);
}

}  // namespace zrvstock
