// The small pieces that the cards of these pages are made of.
#include "pages/display/display_sections.h"

namespace zrvstock {

using namespace ui;

// Gives cards their shared note colours, notes measured and drawn at the same width and size so
// that a height worked out beforehand fits, a badge for support, and a check box that edits one
// bit of a mask.
Color noteColour(const Note& note) {
    if (note.tone == Note::Tone::Plain) return colour::kTextSecondary;
    return note.tone == Note::Tone::Ok ? colour::kOk : colour::kWarning;
}

float cardNoteHeight(Ui& ui, Rectangle card, std::string_view text) {
    return ui.wrappedHeight(text, innerWidth(card), kNoteSize);
}

float drawCardNote(Ui& ui, Rectangle card, float y, std::string_view text, Color colour) {
    return ui.textWrapped(text, innerLeft(card), y, innerWidth(card), kNoteSize, colour);
}

void drawFeatureCard(Ui& ui, Rectangle card, std::string_view title, bool supported) {
    drawLevelBadges(ui, card, title, {supported ? BuildLevel::Full : BuildLevel::NotBuilt});
}

void drawBitCheckbox(Ui& ui, const SettingsEditor& settings, const BitCheckbox& box, std::uint32_t& bits) {
    const std::uint32_t mask = 1U << box.bit;
    bool ticked = (bits & mask) != 0;
    if (!ui.checkbox(box.id, box.at.x, box.at.y, ticked, box.label, box.enabled)) return;
    // With bits 0101 and mask 0100 the result is 0001. If bits equals the mask, this was the last
    // tick and whenEmpty is stored instead of 0.
    settings.set(bits, bits == mask ? box.whenEmpty : bits ^ mask);
}

}  // namespace zrvstock
