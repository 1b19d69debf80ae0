// The Cameras tab: the race views, and the look around the car.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pages/display/display_sections.h"
#include "settings/value_names.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws two cards side by side: one that picks the race views, one for looking around the car. The
// first keeps two bit masks in the settings, cameraViews for the cycle and cameraLock for tilting,
// and a view's place in the table is its bit in both. The controls edit the settings through the
// SettingsEditor that is handed in, and what the game program supports decides which of the race
// view boxes can be changed. Each card works out its height from its wrapped text before it is
// drawn, so the offsets in the height and in the drawing have to be changed together.
struct ViewText {
    std::string_view label;
    std::string_view note;
};

// The index of a row is its bit number in cameraViews and cameraLock and its index in
// kCameraViewNames. Moving a row here alone would put its text beside another view's bits.
constexpr std::array<ViewText, kCameraViewCount> kViews{{
    {"Bumper", "ZRV's own, from the front of the car."},
    {"Bonnet", "ZRV's own, over the bonnet."},
    {"Roof", "Higher and further back than the bonnet: over the roof."},
    {"Close chase", "Nearer and a little higher than ZRV's chase view."},
    {"Chase", "ZRV's own chase view."},
    {"Far chase", "1.5 times as far back and as high as ZRV's chase view."},
}};

// Returns the y below the rows.
float drawViewRows(Ui& ui, const SettingsEditor& settings, bool everyView, Rectangle card, float y) {
    const float left = innerLeft(card);
    const float lockLeft = rightOf(card) - 128;
    ui.text("In the cycle", left, y, kNoteSize, colour::kTextDim);
    ui.text("Locked to tilt", lockLeft, y, kNoteSize, colour::kTextDim);
    y += 22;
    // The heading takes 22 and each view 40, so six views move y down by 22 + 6 * 40 = 262.
    for (std::size_t view = 0; view < kViews.size(); ++view, y += 40) {
        const std::string key = kCameraViewNames[view];
        // Without the extra race cameras only the kViewFar box can still be changed. The lock
        // boxes below have no such exception.
        const bool changeable = everyView || (1U << view) == kViewFar;
        // Unticking the last view stores kViewChase, so the cycle is not left empty.
        drawBitCheckbox(ui, settings, {"cam-view-" + key, {left, y}, kViews[view].label, view, changeable, kViewChase},
                        settings->cameraViews);
        ui.text(kViews[view].note, left + 28, y + 22, 11.5f, faintColour());
        // There is no fallback here, so whenEmpty stays 0: having no view locked is a valid
        // choice.
        drawBitCheckbox(ui, settings, {"cam-lock-" + key, {lockLeft, y}, "Locked", view, everyView},
                        settings->cameraLock);
    }
    return y;
}

void drawRaceViewsCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr std::string_view kAbout =
        "The view button (Select on ZRV's standard controller layout) goes through the ticked views, in this order.";
    constexpr std::string_view kLocked =
        "Locked: the view tilts with the car's body (hills, braking, body roll), as ZRV's bumper and bonnet views do. "
        "Not locked: the horizon stays level in the bumper, bonnet and roof views; the chase views follow the car as "
        "ZRV's chase view does, swinging out a little. Locked chase views stay straight behind the car and tilt with "
        "it.";
    const bool everyView = choices.supports(&GameProgramFeatures::moreRaceCameras);
    // The 384 holds the fixed steps below: 66 + 262 for the rows + 8 + 12 = 348, which leaves 36
    // for the replay line and the bottom margin. A new row needs 40 more.
    card.height = cardNoteHeight(ui, card, kAbout) + cardNoteHeight(ui, card, kLocked) + 384;
    drawFeatureCard(ui, card, "Race views", everyView);

    float y = card.y + 66 + drawCardNote(ui, card, card.y + 54, kAbout, faintColour());
    y = drawViewRows(ui, choices.settings, everyView, card, y) + 8;
    y += drawCardNote(ui, card, y, kLocked, faintColour()) + 12;
    drawCardNote(ui, card, y, "Replays keep ZRV's own replay cameras.", faintColour());
}

std::vector<Note> lookNotes(const Settings& settings) {
    std::vector<Note> notes;
    // The warning needs both the 360 look switched on and a mapping text that is not empty. It
    // goes in first, so it is drawn above the other notes.
    if (const std::string mapping = rightStickNote(settings.padMap); settings.cameraLook360 && !mapping.empty()) {
        notes.push_back({"The 360 look is off with this mapping: " + mapping +
                             ". Put the controller's right stick back there to use it.",
                         Note::Tone::Warning});
    }
    notes.push_back(
        {settings.cameraLookTakesStick
             ? "Ticked: in races the right stick only turns the view. ZRV does not see it there, so accelerate and "
               "brake with the triggers (R2 and L2) or Cross and Square. In menus the right stick works as usual."
             : "Not ticked: ZRV keeps the right stick. ZRV's standard DualShock 2 layout accelerates and brakes with "
               "it (up and down), and ZRV's Controller Setup cannot take that off, so the right stick does not turn "
               "the view then; the keypad and mouse still do."});
    notes.push_back({"With a wheel the controller's right stick is free: it turns the view."});
    return notes;
}

void drawLookCard(Ui& ui, const SettingsEditor& settings, Rectangle card) {
    constexpr std::string_view kTakeStick =
        "The right stick turns the camera in races (accelerate and brake with the triggers)";
    constexpr std::string_view kAbout =
        "Push the right stick to look all the way round the car in the chase views, or around you from the bumper, "
        "bonnet and roof views. It springs back when you let go. The keypad (4, 6, 2, 7, 9) and the mouse with its "
        "right button held turn the view too.";
    const float left = innerLeft(card);
    const float width = innerWidth(card);
    // The notes are built once, before the controls, because the card's height depends on them. A
    // change made in the controls below therefore reaches the notes at the next drawing.
    const std::vector<Note> notes = lookNotes(*settings);
    // 161 is the 132 above the text, 14 on each side of the rule, and 1 over. The loop then adds
    // each note with the width, size 13 and gap of 12 that the drawing loop uses; if they differ,
    // the notes no longer fit the card.
    card.height = cardNoteHeight(ui, card, kAbout) + 161;
    for (const Note& note : notes) card.height += ui.wrappedHeight(note.text, width, 13) + 12;
    ui.card(card, "360 look and the right stick");

    settings.segmented(ui, "look-360", {left, card.y + 54, width, 34}, {"Off", "360 on the right stick"},
                       settings->cameraLook360);
    settings.checkbox(ui, "look-take-stick", left, card.y + 100, settings->cameraLookTakesStick, kTakeStick,
                      settings->cameraLook360);

    float y = card.y + 132;
    y += drawCardNote(ui, card, y, kAbout, faintColour()) + 14;
    drawCardRule(ui, card, y);
    y += 14;
    for (const Note& note : notes) {
        y += ui.textWrapped(note.text, left, y, width, 13,
                            note.tone == Note::Tone::Warning ? colour::kWarning : colour::kText) +
             12;
    }
}

}  // namespace

void drawCamerasTab(Ui& ui, const DisplayChoices& choices, Rectangle area) {
    // Half of what is left after a gap of 16, but at most 600: an area 1000 wide gives 492, one
    // 1400 wide gives 600 instead of 692.
    const auto [views, look] = splitColumns(area, std::floor(std::min((area.width - 16) / 2, 600.0f)));
    drawRaceViewsCard(ui, choices, views);
    drawLookCard(ui, choices.settings, look);
}

}  // namespace zrvstock
