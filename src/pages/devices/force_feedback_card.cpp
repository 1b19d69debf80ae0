// The card of the force feedback: its strength, its effects and the two tests.
#include <algorithm>
#include <array>

#include "pages/devices/devices_sections.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the controls for the force feedback: the main switch, the strength with its cap, the
// effects and two tests. Settings are changed through the tab's editor, while a test goes straight
// to the scanner with the strength set at that moment. drawForceFeedbackCard reads the main switch
// first and hands the result to the other parts as `active`, so they follow it in the same frame.
constexpr float kFirstTestGain = 0.1f;

struct Effect {
    std::string_view label;
    // A pointer to the member, so one loop can draw a checkbox for each effect and write to the
    // right field of the config.
    bool WheelConfig::*on;
};

constexpr std::array kEffects{Effect{"Constant", &WheelConfig::ffbConstant}, Effect{"Spring", &WheelConfig::ffbSpring},
                              Effect{"Damper", &WheelConfig::ffbDamper}, Effect{"Friction", &WheelConfig::ffbFriction}};

void drawStrength(Ui& ui, const WheelTab& tab, Rectangle card, bool active) {
    WheelConfig& config = tab.config();
    // The slider's upper end as a fraction: the cap, or 1 when more is allowed. The slider itself
    // works in per cent, hence the factor of 100, while `ffbGain` remains a fraction.
    const float highest = config.ffbAboveCap ? 1 : kFfbGainCap;
    const Rectangle slider = within(card, {110, 84, card.width - 190, 24});
    ui.text("Strength", card.x + 20, slider.y + 2, 14, labelColour(active));
    tab.settings.markIf(percentSlider(ui, "ffb-gain", slider, config.ffbGain, {0, 100 * highest, 1}, active,
                                      config.ffbGain > kFfbGainCap ? colour::kWarning : colour::kNone));
    ui.text(percentText(config.ffbGain), rightOf(card) - 20, slider.y + 2, 14, colour::kText, FontStyle::Semibold,
            Align::Right);

    // The mark moves with the range, because its place is a share of the slider's end. With the
    // cap at 0.25 it stands at 0.1 / 0.25, 40 per cent along; with the full range it stands at 10
    // per cent.
    const float tick = slider.x + kFirstTestGain / highest * slider.width;
    ui.fillRect({tick, card.y + 105, 1, 5}, colour::kTextDim);
    ui.text("10% first test", tick, card.y + 110, 11, colour::kTextDim, FontStyle::Regular, Align::Centre);
    if (!config.ffbAboveCap) {
        ui.text("25% cap", rightOf(slider), card.y + 110, 11, colour::kTextDim, FontStyle::Regular, Align::Right);
    }

    // The checkbox comes first because it draws itself and flips the setting; the second test then
    // sees the new value and is true only when the box was just cleared. A strength of 0.6 falls
    // back to the cap at that point, since the shorter slider could not show it.
    if (tab.settings.checkbox(ui, "ffb-above", card.x + 20, card.y + 132, config.ffbAboveCap, "Allow more than 25%",
                              active) &&
        !config.ffbAboveCap) {
        config.ffbGain = std::min(config.ffbGain, kFfbGainCap);
    }
    if (ui.button("ffb-10", within(card, {card.width - 140, 128, 120, 28}), "Use 10%", ButtonKind::Secondary, active,
                  12.5f)) {
        tab.settings.set(config.ffbGain, kFirstTestGain);
    }
}

void drawEffects(Ui& ui, const WheelTab& tab, Rectangle card, bool active) {
    WheelConfig& config = tab.config();
    const float middle = centreOf(card).x;
    const float y = card.y + 164;
    ui.text("Invert direction", card.x + 20, y + 2, 13, labelColour(active));
    tab.settings.toggle(ui, "ffb-invert", middle - 60, y, config.ffbInvert, active);
    ui.text("Pause when ZRV is not in front", middle, y + 2, 13, labelColour(active));
    tab.settings.toggle(ui, "ffb-pause", rightOf(card) - 60, y, config.ffbPauseUnfocused, active);

    for (int index = 0; const auto& [label, on] : kEffects) {
        const float x = columnOf(inset(card, 20), index++, kEffects.size(), 0).x;
        tab.settings.checkbox(ui, format("eff-%s", label), x, card.y + 196, config.*on, label, active);
    }
}

// The result views either a literal or the stored message, so it must be used before that message
// changes. The latest test message comes before all other advice, and a missing wheel is told
// before test mode.
std::string_view testAdvice(const WheelTab& tab) {
    if (!tab.state.forceTestMessage.empty()) return tab.state.forceTestMessage;
    if (!tab.wheel) return "The tests need a force-feedback wheel plugged in.";
    if (tab.testMode) return "The tests run only in a normal session (never in test mode).";
    return "Hands on the wheel first. A direct-drive base is strong: start at 10% (the tests never go past 25%).";
}

void drawTests(Ui& ui, const WheelTab& tab, Rectangle row) {
    // The lambda dereferences the wheel, so this condition has to keep including the null test.
    // The game being busy also disables both buttons.
    const bool possible = tab.wheel && tab.wheel->forceFeedback && !tab.gameBusy;
    const auto testButton = [&](std::string_view id, int column, std::string_view label, ForceTestKind kind) {
        if (!ui.button(id, columnOf(row, column, 2, 10), label, ButtonKind::Secondary, possible, 13)) return;
        // The buttons are drawn before the advice, so a message stored by this call is shown in
        // the same frame.
        tab.scanner.runForceFeedbackTest(*tab.wheel, kind, tab.config().ffbGain, tab.state.forceTestMessage);
    };
    testButton("test-spring", 0, "Test: centring spring", ForceTestKind::Spring);
    testButton("test-push", 1, "Test: push left, right", ForceTestKind::Push);

    float y = row.y + 42;
    y += ui.textWrapped(testAdvice(tab), row.x, y, row.width, 12.5f, tab.wheel ? colour::kWarning : colour::kTextDim);
    ui.text("ZRV's own Options has a force-feedback strength too; both apply.", row.x, y + 2, 12, colour::kTextDim);
}

}  // namespace

void drawForceFeedbackCard(Ui& ui, const WheelTab& tab, Rectangle card) {
    ui.card(card, "Force feedback");
    WheelConfig& config = tab.config();
    // Depends on the wheel alone, not on `active`; otherwise force feedback could not be switched
    // back on once it was off.
    tab.settings.toggle(ui, "ffb", card.x + 20, card.y + 50, config.ffb, config.on);
    ui.text(config.ffb ? "On: ZRV's forces reach the wheel" : "Off: ZRV gets the wheel's input only", card.x + 72,
            card.y + 52, 14, labelColour(config.on));

    // Read after the toggle, so a click on it enables or disables the controls below at once.
    const bool active = config.on && config.ffb;
    drawStrength(ui, tab, card, active);
    drawEffects(ui, tab, card, active);
    drawTests(ui, tab, within(card, {20, 230, card.width - 40, 34}));
}

}  // namespace zrvstock
