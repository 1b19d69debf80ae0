/*
 * Draws the Engine bass tab as two cards: the choice of level with the value that ZRV is given,
 * and a graph of the gain at each frequency. drawBassTab works out once whether the game program
 * supports the feature and hands that to both sides. A click on a level is stored through the
 * SettingsEditor while the rows are drawn. The chart is drawn after them and reads the level anew,
 * so the levels card has to come first for the graph to follow a click at once.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "pages/sound/sound_sections.h"
#include "settings/value_names.h"
#include "soundpacks/bass_curve.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

struct BassLevel {
    EngineBass bass;
    const char* hint;
};

// The rows appear in this order. Only the hints live here; the names beside them come from
// engineBassLabel.
constexpr std::array<BassLevel, 4> kLevels{{
    {EngineBass::Off, "ZRV's own engine sound"},
    {EngineBass::Low, "a little deeper"},
    {EngineBass::Medium, "deeper (the default)"},
    {EngineBass::High, "the deepest"},
}};

constexpr std::array kExplanations{
    "The engines' lowest notes get louder: up to +3 / +6 / +9 dB well below 150 Hz, half that at 150 Hz; above about "
    "400 Hz nothing changes. ZRV's engines are deepest at 110-200 Hz, so you hear about +1 / +2.5 / +4 dB there.",
    "Every car in the race, turbo or not: ZRV's engine and exhaust sounds only.",
    "Outside a race nothing changes. In a race ZRV's loudest peaks are rounded off instead of cut.",
};

// Brings a stored number outside the known levels to the nearest one for display, without changing
// the setting. This relies on Off being the lowest enumerator and High the highest, so a new level
// must go between them or the bounds must move.
EngineBass shownLevel(const Settings& settings) {
    return std::clamp(settings.engineBass, EngineBass::Off, EngineBass::High);
}

// Returns the y below the rows and their notes.
float drawLevelRows(Ui& ui, const SettingsEditor& settings, bool supported, Rectangle column, float y) {
    // Read once before the loop, so a click does not mark two rows in the same frame: the mark
    // moves with the next one.
    const EngineBass shown = shownLevel(*settings);
    for (const auto& [bass, hint] : kLevels) {
        // The row reaches 10 beyond the text column on both sides, and is 34 high in steps of 36,
        // which leaves 2 between rows.
        const Rectangle row{column.x - 10, y, column.width + 20, 34};
        if (radioRow(ui, format("bass-%d", static_cast<int>(bass)), row, bass == shown, engineBassLabel(bass), hint,
                     supported, !supported)) {
            settings.set(settings->engineBass, bass);
        }
        y += 36;
    }
    y += 6;
    if (!supported) {
        y += 8 + drawNotBuiltYet(ui, column.x, y, column.width,
                                 "this ZRV program has no engine bass (it plays ZRV's own engine sound).");
    }
    return y + 12 +
           ui.textWrapped("When ZRV itself stays near full volume (a race start), the extra bass waits; a bump or a "
                          "crash does not make it dip. Takes effect the next time ZRV starts.",
                          column.x, y, column.width, 12.5f, colour::kTextDim);
}

void drawLevelsCard(Ui& ui, const SettingsEditor& settings, bool supported, bool featuresUnchecked, Rectangle card) {
    drawLevelBadges(ui, card, "Engine bass", {BuildLevel::Full});
    const Rectangle column = inset(card, 20, 0);
    float y = card.y + 50;
    y += 12 + ui.textWrapped("Makes the cars' engines and exhausts sound deeper, turbo or not. Outside a race (menus, "
                             "music, movies) the sound is exactly ZRV's; in a race the other sounds are as ZRV made "
                             "them, except that its loudest peaks are rounded off instead of cut.",
                             column.x, y, column.width, 13.5f, colour::kTextSecondary);
    // There are three cases. A supported level can be chosen; an unsupported one still shows its
    // rows, with a not-built-yet note, while `featuresUnchecked` is set; otherwise a single line
    // replaces the rows. Each branch must leave `y` below what it drew, since the rule and the
    // value follow from there.
    if (supported || featuresUnchecked) {
        y = drawLevelRows(ui, settings, supported, column, y);
    } else {
        y += 8 + ui.textWrapped("This ZRV program plays ZRV's own engine sound: it has no engine bass.", column.x, y,
                                column.width, 13, colour::kWarning);
    }

    ui.fillRect({column.x, y, column.width, 1}, colour::kBorder);
    ui.text("What ZRV gets", column.x, y + 14, 12.5f, colour::kTextDim, FontStyle::Semibold);
    // Uses the clamped level, so this line agrees with the marked row even if the stored number is
    // out of range.
    const std::string value = supported ? format("ZRV_ENGINE_BASS=%s", engineBassKey(shownLevel(*settings)))
                                        : "nothing (this ZRV program does not read ZRV_ENGINE_BASS)";
    ui.text(value, column.x, y + 36, 13, colour::kTextSecondary, supported ? FontStyle::Mono : FontStyle::Regular);
}

// Gains from 0 to 10 dB over the two decades from 20 Hz to 2 kHz.
struct GainChart {
    static constexpr double kLowestHz = 20;
    static constexpr float kLabelSize = 11.5f;

    Rectangle rect;

    // A logarithmic axis: the division by 2 spreads the two decades over the width. 20 Hz falls on
    // the left edge, 200 Hz in the middle (log10 of 10 is 1, halved) and 2000 Hz on the right
    // edge. The frequency must be above zero.
    float x(double hertz) const { return rect.x + rect.width * static_cast<float>(std::log10(hertz / kLowestHz) / 2); }
    // Screen y grows downwards, so the gain is turned over: 0 dB lies on the bottom edge, 10 dB on
    // the top one, and 6 dB at 0.4 of the height from the top.
    float y(double gain) const { return rect.y + rect.height * static_cast<float>(1 - gain / 10); }
};

void drawGrid(Ui& ui, const GainChart& chart) {
    const Rectangle rect = chart.rect;
    for (const double gain : {0, 3, 6, 9}) {
        ui.fillRect({rect.x, chart.y(gain), rect.width, 1}, fade(colour::kBorder, gain == 0 ? 1 : 0.5f));
        ui.text(format("%+.0f dB", gain), rect.x - 8, chart.y(gain) - 8, GainChart::kLabelSize, colour::kTextDim,
                FontStyle::Regular, Align::Right);
    }
    for (const double hertz : {50.0, kBassCornerHz, 500.0, 1000.0}) {
        // An exact comparison of doubles is fine here, because the list holds the very same
        // constant. The corner's line is drawn stronger than the others.
        const float strength = hertz == kBassCornerHz ? 0.9f : 0.4f;
        ui.fillRect({chart.x(hertz), rect.y, 1, rect.height}, fade(colour::kBorder, strength));
        ui.text(hertz < 1000 ? format("%.0f Hz", hertz) : format("%.0f kHz", hertz / 1000), chart.x(hertz),
                bottomOf(rect) + 6, GainChart::kLabelSize, colour::kTextDim, FontStyle::Regular, Align::Centre);
    }
}

void drawCurve(Ui& ui, const GainChart& chart, EngineBass bass, bool highlighted) {
    constexpr int kSegments = 80;
    const double shelfDb = engineBassAmount(bass);
    const auto point = [&](int index) {
        // Steps by equal ratios instead of equal hertz, which gives points at even distances on
        // the logarithmic axis: index 0 is 20 Hz, 40 is 200 Hz and 80 is 2000 Hz. Equal steps in
        // hertz would leave the bass end, where the curve matters, with hardly any points.
        const double hertz = GainChart::kLowestHz * std::pow(100.0, static_cast<double>(index) / kSegments);
        return Vector2{chart.x(hertz), chart.y(bassGainAt(shelfDb, hertz))};
    };

    const Color tint = highlighted ? colour::kAccent : fade(colour::kTextSecondary, 0.45f);
    Vector2 from = point(0);
    for (int index = 1; index <= kSegments; ++index) {
        const Vector2 to = point(index);
        ui.line(from.x, from.y, to.x, to.y, highlighted ? 2.6f : 1.4f, tint);
        from = to;
    }
    // The label sits just above the height of the full shelf gain at the left edge, so each
    // curve's name stands at its own level.
    ui.text(engineBassLabel(bass), chart.rect.x + 6, chart.y(shelfDb) - 17, GainChart::kLabelSize, tint,
            highlighted ? FontStyle::Semibold : FontStyle::Regular);
}

// `active` is the level that the game will play; its curve lies on top.
void drawChartCard(Ui& ui, EngineBass active, Rectangle card) {
    ui.card(card, "What it does");
    // The margins leave room for the dB labels at the left and the frequencies below. A card 430
    // high would give 230 and gets 200; one 300 high would give 100 and gets 120.
    const GainChart chart{within(card, {52, 56, card.width - 76, std::clamp(card.height - 200, 120.0f, 200.0f)})};
    drawGrid(ui, chart);
    for (const EngineBass bass : {EngineBass::Low, EngineBass::Medium, EngineBass::High}) {
        if (bass != active) drawCurve(ui, chart, bass, false);
    }
    // Off has no curve of its own, so with it the three others are all drawn faint.
    if (active != EngineBass::Off) drawCurve(ui, chart, active, true);

    float y = bottomOf(chart.rect) + 30;
    for (const char* paragraph : kExplanations) {
        // A low card drops the later paragraphs: the first one that would start within 16 of the
        // bottom ends the list.
        if (bottomOf(card) - y <= 16) break;
        y += 6 + ui.textWrapped(paragraph, card.x + 20, y, card.width - 40, 12.5f, colour::kTextSecondary);
    }
}

}  // namespace

void drawBassTab(Ui& ui, const SettingsEditor& settings, const GameProgramFeatures& features, bool featuresUnchecked,
                 Rectangle area) {
    const bool supported = !features.lacks(&GameProgramFeatures::engineBass);
    // The levels take 55 % of the width up to 560, in whole units: an area of 900 gives 495, while
    // 1200 would give 660 and gets 560.
    auto [levels, chart] = splitColumns(area, std::floor(std::min(area.width * 0.55f, 560.0f)));
    chart.height = std::min(chart.height, 430.0f);
    drawLevelsCard(ui, settings, supported, featuresUnchecked, levels);
    // An unsupported program plays no extra bass whatever the setting says, so no curve is
    // highlighted for it.
    drawChartCard(ui, supported ? shownLevel(*settings) : EngineBass::Off, chart);
}

}  // namespace zrvstock
