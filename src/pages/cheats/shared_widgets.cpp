// Small controls and marks that several pieces of the Cheats page use.
#include "pages/cheats/cheat_sections.h"

namespace zrvstock {

using namespace ui;

DrawnSwitch drawCheatSwitch(const CheatsView& view, const CheatSwitch& cheatSwitch, Vector2 at) {
    const auto& [id, flag, supported, label] = cheatSwitch;
    // Stands in for the stored flag when the switch is not supported, so that the switch shows as
    // off and the user's setting is left untouched.
    bool off = false;
    const bool changed =
        view.settings.toggle(view.ui, id, at.x, at.y, supported ? view.settings->cheats.*flag : off, supported);
    const float labelWidth = view.ui.text(label, at.x + 52, at.y, 15,
                                          supported ? colour::kText : colour::kTextSecondary, FontStyle::Semibold);
    // nextX is where the caller may put a badge or key cap. From x = 100, a label 200 wide gives
    // 100 + 52 + 200 + 10 = 362.
    return {changed, at.x + 52 + labelWidth + 10};
}

bool drawCardTick(Ui& ui, SettingsEditor settings, std::string_view id, const zrvcheats::Code& code, Vector2 at,
                  std::string_view label) {
    // The checkbox works on a copy, since ticks are kept by code id; the copy is written back only
    // after a change.
    bool ticked = settings->cheats.isTicked(code.id);
    if (!settings.checkbox(ui, id, at.x, at.y, ticked, label)) return false;
    settings->cheats.setTicked(code.id, ticked);
    return true;
}

void drawStatusBadge(Ui& ui, zrvcheats::CodeStatus status, Vector2 at, float size, Color background) {
    const Color tone = isReadyStatus(status) ? colour::kOk : colour::kWarning;
    ui.badge(at.x, at.y, statusLabel(status), mix(background, tone, 0.16f), tone, size);
}

void drawWarningMark(Ui& ui, float centreX, float top) {
    ui.circle(centreX, top + 8.5f, 6, fade(colour::kWarning, 0.25f));
    ui.text("!", centreX, top + 2, 12, colour::kWarning, FontStyle::Bold, Align::Centre);
}

float warningLine(const Pen& pen, std::string_view text, Vector2 at, float width, Color textColour) {
    if (pen.down) drawWarningMark(pen.ui, at.x + 6, at.y);
    // The mark sits in the 18 units left of the text and adds nothing to the height, so a lifted
    // pen measures the same.
    return pen.paragraph(text, {at.x + 18, at.y}, width - 18, {.colour = textColour});
}

}  // namespace zrvstock
