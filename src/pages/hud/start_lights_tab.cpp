// The Start lights tab: how a standing start runs, and a start to try.
#include <algorithm>
#include <array>

#include "hud/editing.h"
#include "hud/listings.h"
#include "pages/hud/picture_editor.h"
#include "pages/hud/samples/samples.h"
#include "platform/clock.h"
#include "ui/card_parts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kPracticeWidth = 330;
constexpr float kTwoChoices = 320;
// Wider than any column, so `choiceRow` falls back to the form's own width.
constexpr float kFullWidth = 1e9F;

struct AiReaction {
    std::string_view label;
    std::string_view note;
};

// Indexed by `StartReaction`, so the entries must stay in the order of its values. The labels
// become the buttons and the note of the chosen one stands below them.
constexpr EnumArray<StartReaction, AiReaction, 4> kAiReactions{{{
    {"Instant", "Instant: ZRV's own, every AI car at once."},
    {"Quick", "Quick: each AI car waits 0.1 to 0.3 s after the lights go out."},
    {"Normal", "Normal: each AI car waits 0.2 to 0.6 s after the lights go out."},
    {"Slow", "Slow: each AI car waits 0.4 to 1.0 s after the lights go out."},
}}};

// Labels at the left, and controls with their notes in a column beside them.
struct Form {
    const HudTab& tab;
    float labelX;
    float labelSize;
    float x;
    float width;
    // The top of the next row. `choiceRow` and `note` move it down; `label` and `waitSlider`
    // don't, so whoever calls those has to.
    float y;

    void label(std::string_view text) const { tab.ui.text(text, labelX, y + 6, labelSize); }

    void note(std::string_view text, float gapAfter = 14) {
        y += tab.ui.textWrapped(text, x, y, width, 12.5F, colour::kTextSecondary) + gapAfter;
    }

    template <class Choice>
    bool choiceRow(std::string_view id, std::string_view text, const Labels& options, Choice& value, float widest,
                   bool enabled = true) {
        label(text);
        // Taken before `y` moves on. The buttons get `widest`, or the column's width if that is
        // less.
        const Rectangle rect{x, y, std::min(widest, width), 32};
        y += 38;
        return tab.settings.segmented(tab.ui, id, rect, options, value, enabled, 13);
    }

    // Changes only `seconds`, from 0 to 5 in steps of 0.1, and returns what the slider row
    // reports. Callers pass a copy and store it through a setter.
    bool waitSlider(std::string_view id, float& seconds, bool enabled) const {
        return tab.settings.sliderRow(tab.ui,
                                      {.id = id,
                                       .rect = {x, y + 4, width, 22},
                                       .valueText = format("%.1f s", seconds),
                                       .range = {0, 5, 0.1F},
                                       .enabled = enabled,
                                       .labelWidth = 0,
                                       .valueWidth = 70,
                                       .valueColour = labelColour(enabled)},
                                      seconds);
    }
};

void drawLightsRows(Form& form, Settings& settings) {
    form.choiceRow("lights-mode", "Grid starts", {"ZRV's countdown", "Start lights"}, settings.startLights, kFullWidth);
    form.note("Start lights: they come on one a second and all go out on the start, in place of ZRV's 3 2 1. Where "
              "they sit is set on HUD layout.");
    // The choice is an index from 0, while the setting holds the number of lights, so it is edited
    // as the distance from `kMinStartLights` and written back only when the row reports a change.
    if (int extra = startLightCount(settings) - kMinStartLights;
        form.choiceRow("lights-count", "Lights", {"3", "4", "5"}, extra, 240)) {
        settings.startCount = kMinStartLights + extra;
    }
    form.note("How many lights come on before they go out.");
    // The look has no meaning for ZRV's countdown, so the row is off unless start lights are
    // chosen.
    form.choiceRow("lights-look", "Look", {"One row", "Two rows"}, settings.startLook, kTwoChoices,
                   settings.startLights);
}

void drawWaitRows(Form& form, Settings& settings) {
    StartDelay& delay = settings.startDelay;
    form.label("Lights out");
    form.tab.ui.text("after the last one", form.labelX, form.y + 25, 11.5F, colour::kTextDim);
    // The copy goes through `setShortestWait`, which gets the whole delay and not just this one
    // field, as the two ends of the range belong together.
    if (float wait = delay.shortest; form.waitSlider("lights-min", wait, settings.startHold))
        setShortestWait(delay, wait);
    // The first slider's height; without it the second would be drawn on top.
    form.y += 30;
    if (float wait = delay.longest; form.waitSlider("lights-max", wait, settings.startHold))
        setLongestWait(delay, wait);
    form.y += 32;
    form.note("Somewhere in between each start, so you can't time it (F1: 0.2 to 3 s).");
}

std::string yourCarNote(const Settings& settings) {
    if (!settings.startCarFree) return "Held: ZRV holds your car with the others until the lights go out.";
    // The lights come on one a second, so the number of lights is also the seconds of head start:
    // 5 lights give 5 s.
    return format("Free: yours from the first light (%d s before ZRV's own start; hold the brake to rev) while the AI "
                  "cars stay held. Moving more than half a metre before the lights go out is a jump start.",
                  startLightCount(settings));
}

void drawHoldRows(Form& form, Settings& settings) {
    form.choiceRow("lights-hold", "Hold the start", {"Off", "On"}, settings.startHold, kTwoChoices);
    // Read after the row above, so a click on it switches the rows below in the same frame.
    const bool hold = settings.startHold;
    form.note(hold ? "On: the settings below are used in every offline race with a standing start."
                   : "Off: ZRV's own start (the settings below are kept for when it is on).");
    drawWaitRows(form, settings);
    form.choiceRow("lights-ai", "AI reaction", {kAiReactions, &AiReaction::label}, settings.startAi, kFullWidth, hold);
    // The setting is used as an index, so a value outside the four is brought back to the nearest
    // one first.
    form.note(kAiReactions[std::clamp(settings.startAi, StartReaction::Instant, StartReaction::Slow)].note);
    form.choiceRow("lights-car", "Your car", {"Held", "Free"}, settings.startCarFree, kTwoChoices, hold);
    form.note(yourCarNote(settings));
    // A held car can't jump the start, so this needs both the hold and a free car.
    form.choiceRow("lights-jump", "Jump start", {"Held 5 s", "Held 10 s"}, settings.startJump, kTwoChoices,
                   hold && settings.startCarFree);
    form.note("Your car is stopped where it is and can't move until 5 or 10 s after the lights go out. Race-time "
              "penalties (+5 or +10 s) are not offered: ZRV's results board puts the cars in the order they cross the "
              "line, so added time would not match it.",
              16);
}

// The card is as high as its rows. Returns its bottom.
float drawHoldCard(const HudTab& tab, Rectangle card, float labelWidth) {
    // The card comes in with a height of 0, so only the x, y and width of `inner` mean anything
    // here.
    const Rectangle inner = inset(card, 16);
    Form form{tab, inner.x, 14, inner.x + labelWidth, inner.width - labelWidth, inner.y + 26};
    tab.ui.text("Holding the start", inner.x, inner.y, 15, colour::kAccent, FontStyle::Semibold);
    // The introduction runs across the whole card, not just the control column, so it is drawn
    // directly and not with `note`.
    form.y +=
        12 + tab.ui.textWrapped("These hold ZRV's cars and clock at a standing start, so they change how the race "
                                "runs. Offline races only: LAN races, replays and rolling starts start as ZRV does.",
                                inner.x, form.y, inner.width, 12.5F, colour::kTextSecondary);
    drawHoldRows(form, *tab.settings);
    // Known only once the rows are drawn and their notes wrapped. The border can come last because
    // it is only an outline and covers nothing.
    card.height = form.y - card.y;
    tab.ui.strokeRounded(card, 12, 1, tab.settings->startHold ? fade(colour::kAccent, 0.7F) : colour::kBorder);
    return form.y;
}

void drawForm(const HudTab& tab, Rectangle area) {
    const float labelWidth = std::min(0.3F * area.width, 170.0F);
    // An area 600 wide gives labels 170 and controls 600 - 170 - 22 = 408. From 812 upwards the
    // controls stay at 620.
    const float controlWidth = std::min(area.width - labelWidth - 22, 620.0F);
    // A little wider than the form, or the card's outline would be clipped.
    const float top = area.y - tab.ui.beginScroll("lights-form", {area.x - 2, area.y, area.width + 2, area.height});
    Form form{tab, area.x, 14.5F, area.x + labelWidth, controlWidth, top};
    drawLightsRows(form, *tab.settings);
    const float bottom =
        drawHoldCard(tab, {area.x, form.y + 12, labelWidth + controlWidth, 0}, std::min(labelWidth, 150.0F));
    // The content's height. Both `bottom` and `top` move with the scroll, so their difference
    // doesn't change with it. The 16 leaves space under the card.
    tab.ui.endScroll("lights-form", bottom + 16 - top);
}

void drawPracticeButtons(const HudTab& tab, float x, float y, double now) {
    ReactionTest& test = tab.state.reaction;
    if (tab.ui.button("lights-try", {x, y, 90, 32}, "Start", ButtonKind::Secondary, true, 13)) {
        // A random share from 0 to 1, both included, in steps of a thousandth. The test gets it
        // with the settings to work out its wait.
        test.start(now, *tab.settings, GetRandomValue(0, 1000) / 1000.0);
    }
    if (tab.ui.button("lights-go", {x + 100, y, 90, 32}, "Go!", ButtonKind::Primary, test.running(), 13) ||
        tab.ui.keyPressed(KEY_SPACE)) {
        test.go(now);
    }
}

void drawPractice(const HudTab& tab, Rectangle area) {
    Ui& ui = tab.ui;
    ReactionTest& test = tab.state.reaction;
    // One reading of the clock for the whole frame, so the lights, the buttons and the check for
    // lateness agree on the time.
    const double now = clockSeconds();
    // Comes before anything is drawn, so a test that has just run out shows its result in this
    // frame.
    test.giveUpWhenLate(now);

    const int count = startLightCount(*tab.settings);
    // ZRV's countdown has no look to choose, so the practice lights then stand in one row.
    const int rows = tab.settings->startLights ? startLightRows(*tab.settings) : 1;
    // Sized so that each lamp gets a square of 40 with gaps of 10: five lights in two rows take
    // 260 by 80.
    const Rectangle lights{area.x, area.y + 24, static_cast<float>(50 * count + 10), static_cast<float>(40 * rows)};
    ui.text("Try a start", area.x, area.y, 14, colour::kTextSecondary);
    // The sample draws in window pixels, hence `pixelRect`. The buttons come after it, so a press
    // changes the lights from the next frame on.
    drawStartLightsSample(ui.pixelRect(lights), count, rows, test.litLights(now, count));

    float y = bottomOf(lights) + 12;
    drawPracticeButtons(tab, area.x, y, now);
    ui.textFitted(test.reactionResult, area.x, y + 44, area.width, 22,
                  test.hasReactionTime() ? colour::kText : colour::kWarning, FontStyle::Semibold);
    y += 80;
    y += ui.textWrapped("Press Start, then Go! (or the space bar) the moment the lights go out. The random wait uses "
                        "the Lights out range.",
                        area.x, y, area.width, 12.5F, colour::kTextSecondary);
    // Gets whatever height the texts above have left.
    drawSettingsListing(ui, splitRows(area, y - area.y, 14).second, startLightsListing(*tab.settings));
}

}  // namespace

void drawStartLightsTab(const HudTab& tab) {
    const auto [form, practice] = splitColumns(tab.area, tab.area.width - kPracticeWidth - kColumnGap, kColumnGap);
    // The form goes first, so a setting changed in it already counts for the practice lights and
    // the listing in this frame.
    drawForm(tab, form);
    drawPractice(tab, practice);
}

}  // namespace zrvstock
