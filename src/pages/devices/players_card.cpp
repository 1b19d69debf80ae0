// The card that gives each player a controller, with vibration and the keyboard.
#include <algorithm>

#include "devices/player_choices.h"
#include "pages/devices/devices_sections.h"
#include "ui/choice_list.h"

namespace zrvstock {

using namespace ui;

namespace {

// The functions here take the line at which they start; those that return a number return the line below them.

void drawPlayer1Choice(Ui& ui, const PlayersCard& players, Rectangle card, float y) {
    ui.text("Player 1 · DualShock 2 in port 1", card.x + 20, y, 14, colour::kText, FontStyle::Semibold);
    // A reference to the stored id, which the list compares against and a pick overwrites.
    std::string& stored = players.settings->padMap.deviceGuid;
    ChoiceList pads;
    for (const auto& [label, guid] : player1Options(players.devices, players.joysticks)) pads.add(label, guid);
    pads.choose(stored);
    // Keeps the saved controller visible while it is unplugged. Without this entry the list would
    // have nothing chosen, although the setting still names a device.
    pads.addIfNoneChosen("The chosen controller (not connected)", stored);
    if (const auto picked = pads.dropdown(ui, "p1-pad", {card.x + 20, y + 24, card.width - 40, 34})) {
        players.settings.set(stored, *picked);
    }
}

void drawPlayer2Choice(Ui& ui, const PlayersCard& players, Rectangle card, float y) {
    ui.text("Player 2 · DualShock 2 in port 2", card.x + 20, y, 14, colour::kText, FontStyle::Semibold);
    Player2Choice& stored = players.settings->player2;
    ChoiceList<Player2Choice> pads;
    for (const auto& [label, choice] : player2Options(players.slots, players.settings->padMap)) {
        // The guid counts only in Chosen mode. In the other modes it may be left over from an
        // earlier choice, and comparing it would leave the right entry unmarked.
        const bool samePad = choice.mode != Player2Mode::Chosen || choice.guid == stored.guid;
        pads.add(label, choice, choice.mode == stored.mode && samePad);
    }
    pads.addIfNoneChosen(unlistedPlayer2Label(stored), stored);
    if (const auto picked = pads.dropdown(ui, "p2-pad", {card.x + 20, y + 24, card.width - 40, 34})) {
        players.settings.set(stored, *picked);
    }
}

// Returns `y` plus the height of the wrapped text. With the dot the text starts 18 units further
// right, so its width shrinks by the same 18 to keep the right margin at 20.
float drawPlayer2Status(Ui& ui, const Player2Status& status, Rectangle card, float y) {
    if (status.tone == Player2Status::Tone::Found) {
        ui.dot(card.x + 26, y + 9, colour::kOk);
        return y + ui.textWrapped(status.text, card.x + 38, y, card.width - 58, 12.5f);
    }
    const Color tone = status.tone == Player2Status::Tone::Warning ? colour::kWarning : colour::kTextSecondary;
    return y + ui.textWrapped(status.text, card.x + 20, y, card.width - 40, 12.5f, tone);
}

// Each part starts where the one above ended, so the returned line depends on how the texts wrap
// and on which notes apply. `drawPlayersCard` lays out everything below from it.
float drawNotes(Ui& ui, const PlayersCard& players, Rectangle card, float y) {
    const Settings& settings = *players.settings;
    y = drawPlayer2Status(ui, player2Status(settings, players.slots, players.programHasPlayer2), card, y);
    // Captures `y` by reference: each call draws 2 units below the last text and then moves `y`
    // past the new one, so notes stack in the order of the calls.
    const auto note = [&](std::string_view text, Color tone) {
        y += 2 + ui.textWrapped(text, card.x + 20, y + 2, card.width - 40, 12, tone);
    };
    if (players.programHasPlayer2 && settings.player2.mode != Player2Mode::Off) {
        note("Player 2 uses the standard DualShock 2 layout; the table on the right is player 1's.", colour::kTextDim);
    }
    const std::string warning = player1Warning(settings.padMap, players.devices, players.joysticks);
    // An empty warning takes no space at all, not even the gap.
    if (!warning.empty()) note(warning, colour::kTextSecondary);
    return y;
}

// The rows below the divider, 92 units tall, or down to 80 as `squeeze` goes from 0 to 1.
float drawSwitches(Ui& ui, const SettingsEditor& settings, Rectangle card, float y, float squeeze) {
    const float left = card.x + 20;
    const float right = rightOf(card);
    ui.text("Vibration (both players)", left, y + 2, 14);
    settings.toggle(ui, "vibration", right - 60, y, settings->vibration);

    // The two row steps shrink by up to 6 units each: 34 + 36 + 22 = 92 becomes 28 + 30 + 22 = 80.
    y += 34 - 6 * squeeze;
    const bool on = settings->vibration;
    float& strength = settings->padMap.rumbleStrength;
    // `ui.text` gives the width it drew, so the slider starts 14 units after the label however
    // wide the font makes it. Its right end stays fixed at 80 from the card's edge, which leaves
    // room for the percentage.
    const float sliderLeft =
        left + ui.text("Player 1 strength", left, y + 2, 13.5f, on ? colour::kText : colour::kTextSecondary) + 14;
    settings.markIf(
        percentSlider(ui, "rumble", {sliderLeft, y, right - 80 - sliderLeft, 24}, strength, {10, 100, 10}, on));
    ui.text(percentText(strength), right - 20, y + 2, 13.5f, colour::kTextSecondary, FontStyle::Regular, Align::Right);

    y += 36 - 6 * squeeze;
    ui.text("Keyboard as player 1 when no controller", left, y + 2, 14);
    settings.toggle(ui, "keyboard", right - 60, y, settings->padMap.keyboardAsPlayer1);
    return y + 22;
}

}  // namespace

void drawPlayersCard(Ui& ui, const PlayersCard& players, Rectangle card) {
    ui.card(card, "Players");

    // Long notes first take the rows below them closer together, and only then push them beyond the card.
    const Rectangle view = within(card, {2, 46, card.width - 4, card.height - 48});
    // All positions below count from this scrolled origin. Heights are differences from `top`, so
    // scrolling does not change the squeeze.
    const float top = view.y - ui.beginScroll("players", view);
    drawPlayer1Choice(ui, players, card, top + 6);
    drawPlayer2Choice(ui, players, card, top + 76);
    const float notesEnd = drawNotes(ui, players, card, top + 140);
    // The space needed below the notes when nothing is squeezed: the gap above the divider, the
    // gap below it, the switch rows and a margin, 118 in all.
    constexpr float kBelowNotes = 12 + 10 + 92 + 4;
    // What can be saved: 4 from each gap around the divider and 6 from each row step. These must
    // match the factors used below and in `drawSwitches`.
    constexpr float kSqueezable = 4 + 4 + 6 + 6;
    // The overflow as a share of the 20 units that can be saved. Notes ending 250 below `top` in a
    // view 358 high overflow by 250 + 118 - 358 = 10, which gives 0.5. An overflow of 40 is
    // clamped to 1, and the other 20 units are left to scrolling.
    const float squeeze = std::clamp((notesEnd - top + kBelowNotes - view.height) / kSqueezable, 0.0f, 1.0f);
    const float divider = notesEnd + 12 - 4 * squeeze;
    drawCardRule(ui, card, divider);
    // The switches are drawn while this argument is evaluated, so they still fall inside the
    // scroll area before `endScroll` closes it. The value passed is the height of the content.
    ui.endScroll("players", drawSwitches(ui, players.settings, card, divider + 10 - 4 * squeeze, squeeze) + 4 - top);
}

}  // namespace zrvstock
