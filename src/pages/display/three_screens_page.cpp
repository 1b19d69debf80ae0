// The Multi-screen page: the mode, and the measurements of the rig.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "display/rig.h"
#include "launch/multi_monitor.h"
#include "pages/display/display_sections.h"
#include "settings/screen_geometry.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lays out the mode choice and, below it, one of two forms for the rig's measurements, with
// another card in the right-hand column. The mode card goes first: its height places the form, and
// the mode is read for the form only after the card has handled its clicks. Both forms are built
// on RigForm, whose y moves down as rows are drawn, so the order of the calls is the order on the
// screen. The controls work on the fields of the shared settings directly.
struct ModeRow {
    ScreensMode mode;
    std::string_view label;
    std::string_view hint;
};

// The order matters: drawModeCard shows the first two or all three, so the Multi Monitor entry has
// to stay last.
constexpr std::array kModes{
    ModeRow{ScreensMode::OneScreen, "One screen", "ZRV on one monitor (Display > Screen shape)"},
    ModeRow{ScreensMode::ThreeScreens, "Three screens, one wide picture",
            "races and replays across the three, in every mode"},
    ModeRow{ScreensMode::MultiMonitor, "ZRV's own Multi Monitor Mode",
            "a ZRV window per screen, linked (Arcade > Multi-LAN Race)"},
};

// Returns its height.
float drawModeCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    constexpr float kRowPitch = 34;
    const SettingsEditor& settings = choices.settings;
    const auto rows = std::span(kModes).first(choices.supports(&GameProgramFeatures::multiMonitor) ? 3 : 2);
    // Two rows give 34 * 2 + 58 = 126, three give 160.
    card.height = kRowPitch * static_cast<float>(rows.size()) + 58;
    ui.card(card, "Mode");

    float top = 46;
    for (const ModeRow& row : rows) {
        // Without support the three-screens row stays visible but disabled, while the Multi
        // Monitor row is left out altogether.
        const bool enabled =
            row.mode != ScreensMode::ThreeScreens || choices.supports(&GameProgramFeatures::threeScreens);
        if (radioRow(ui, format("mm-mode-%d", static_cast<int>(row.mode)), radioRowAt(card, top),
                     settings->screensMode == row.mode, row.label, row.hint, enabled)) {
            settings.set(settings->screensMode, row.mode);
        }
        top += kRowPitch;
    }
    return card.height;
}

// The card below the modes, filled from the top down.
struct RigForm {
    Ui& ui;
    const SettingsEditor& settings;
    Rectangle card;
    bool enabled;
    // Keeps the ids of the two forms' sliders apart: "mmo-w" in one, "mm-w" in the other.
    std::string idPrefix;
    float sliderPitch;
    // The top of the next row, in the same coordinates as the card. It is initialised from card,
    // so card must stay declared above it.
    float y = card.y + 48;

    // Goes negative once the rows have passed the card's bottom, which the callers' comparisons
    // treat as no room.
    float roomLeft() const { return bottomOf(card) - y; }

    void note(std::string_view text, Color tone = colour::kTextDim, float gap = 4) {
        y += drawCardNote(ui, card, y, text, tone) + gap;
    }

    // The warning moves y, so a disabled form's rows all start lower than an enabled one's.
    void begin(std::string_view title, std::string_view whenDisabled) {
        drawLevelBadges(ui, card, title, {BuildLevel::Experimental});
        if (!enabled) note(whenDisabled, colour::kWarning, 6);
    }

    // A template because the fields differ in type: the eye distance is formatted as an integer,
    // the screen sizes as fractions. The caller formats valueText before the row runs, so it holds
    // the field's value from before this draw's input.
    template <class Number>
    void slider(std::string_view idSuffix, std::string_view label, Number& field, SliderRange range,
                std::string&& valueText) {
        settings.sliderRow(ui,
                           {.id = idPrefix + std::string(idSuffix),
                            .rect = {innerLeft(card), y, innerWidth(card), 28},
                            .label = label,
                            .valueText = std::move(valueText),
                            .range = range,
                            .enabled = enabled,
                            .labelWidth = 170,
                            .valueWidth = 80,
                            .textTop = 6,
                            .textSize = 13.5f,
                            .labelColour = colour::kTextDim,
                            .valueStyle = FontStyle::Semibold},
                           field);
        y += sliderPitch;
    }

    void screenSliders() {
        // A reference binding, so the sliders write into the settings themselves. It binds by
        // position: the names are right only while the geometry's members keep this order.
        auto& [width, height, gap] = settings->screenGeometry;
        slider("w", "Screen picture width", width, {300, 1500, 0.5f}, format("%.1f mm", width));
        slider("h", "Screen picture height", height, {150, 900, 0.5f}, format("%.1f mm", height));
        // Panorama changes only the text here; the slider still edits the stored gap.
        slider("gap", "Gap between pictures", gap, {0, 60, 0.5f},
               settings->panorama ? "not used" : format("%.1f mm", gap));
    }

    template <class Choice>
    bool choice(std::string_view id, std::string_view label, const Labels& options, Choice& field, float pitch) {
        ui.text(label, innerLeft(card), y + 7, 13.5f, colour::kTextDim);
        // Taken before y moves on, since the control is drawn after that.
        const Rectangle rect{card.x + 150, y, card.width - 170, 30};
        y += pitch;
        return settings.segmented(ui, id, rect, options, field, enabled, kNoteSize);
    }
};

void drawMultiMonitorCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    RigForm form{ui, settings, card, choices.supports(&GameProgramFeatures::multiMonitor), "mmo-", 32};
    form.begin("ZRV's own Multi Monitor Mode", "This ZRV program does not have ZRV's own Multi Monitor Mode yet: use "
                                               "the ZRV program that came with this launcher.");
    form.screenSliders();
    form.slider("d", "Your eyes to the middle", settings->eyeDistanceCm, {30, 200, 1},
                format("%d cm", settings->eyeDistanceCm));

    // The side screens' choice is derived from the settings and is no field of its own. The
    // control therefore edits this local copy, and chooseSideScreens carries it back only when the
    // choice changed.
    SideScreens sides = sideScreensOf(*settings);
    const std::string angled = format("Angled (%.0f°)", multiMonitorAngle(*settings));
    if (form.choice("mmo-sides", "Side screens", {angled, "Flat", "Panorama"}, sides, 38)) {
        chooseSideScreens(*settings, sides);
    }
    // The result can be dropped because the control edits the setting itself.
    form.choice("mmo-top", "Top screen", {"None", "Top centre view", "Live view"}, settings->topScreen, 40);

    const Note screens = multiMonitorScreensNote(*settings, choices.monitors);
    form.note(screens.text, noteColour(screens), 6);
    form.note(
        "Play starts one ZRV per screen. With your controller on the middle screen go to Arcade Mode > Multi-LAN Race: "
        "the other screens follow you there, connect and wait. Pick the course and the car on the middle screen; the "
        "others show the race from their side.");
    // The last note is optional: with 40 or less left below the others it is skipped.
    if (form.roomLeft() <= 40) return;
    form.note(
        "ZRV's Multi-LAN races have no AI cars. Only the middle screen has sound and your wheel; each screen's ZRV "
        "uses a copy of your memory card, so your save is never shared.");
}

void drawWidePictureCard(Ui& ui, const DisplayChoices& choices, Rectangle card) {
    const SettingsEditor& settings = choices.settings;
    RigForm form{ui, settings, card, choices.supports(&GameProgramFeatures::threeScreens), "mm-", 34};
    form.begin("Three screens, one wide picture",
               "This ZRV program does not have three screens yet: use the ZRV program that came with this launcher.");
    form.screenSliders();
    // This row is drawn without the form's helpers, so y has to be moved by hand after it.
    ui.textFitted("Panorama (nothing hidden behind the frames)", innerLeft(card), form.y + 2, card.width - 100, 13.5f,
                  colour::kTextDim);
    settings.toggle(ui, "mm-panorama", rightOf(card) - 60, form.y, settings->panorama, form.enabled);
    form.y += 32;

    // The sliders' ranges alone do not keep to this ratio: they allow 1500 by 300, which is five
    // times as wide as high.
    if (!isPlausibleScreen(settings->screenGeometry)) {
        form.note("ZRV will not use these sizes: the width must be 1 to 2.5 times the height.", colour::kWarning);
    }
    const Note neighbours = neighbourMonitorsNote(*settings, choices.monitors);
    form.note(neighbours.text, noteColour(neighbours));
    form.note(
        "The race HUD and the mirror stay on the middle screen; ZRV's menus are 16:9 on the middle screen. The picture "
        "is flat: ZRV's view simply goes on across the side screens.");
    if (form.roomLeft() > 30) form.note("Use 2x or 3x (Display > Resolution) so the side screens stay sharp.");
}

}  // namespace

void App::drawThreeScreensPage() {
    drawPageTitle(
        "Multi-screen",
        "ZRV across three monitors side by side. The defaults are your rig: three 31.5\" screens, 70 cm away.");
    // Starts at 104 and ends 48 above the bottom, because 152 = 104 + 48.
    const Rectangle area{kPageLeft, 104, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 152};
    // The left column takes half the width but at most 520, in whole units: 450 of 900, 520 of
    // 1200.
    const auto [column, rigCard] = splitColumns(area, std::floor(std::min(area.width * 0.5f, 520.0f)));
    const DisplayChoices choices{editSettings(), programFeatures, monitors};

    // drawModeCard gets the whole column, sets the height on its own copy and returns it, and the
    // form takes the rest.
    const Rectangle formCard = splitRows(column, drawModeCard(ui, choices, column)).second;
    // One screen has no form of its own, so it shows the wide picture's measurements too.
    if (settings.screensMode == ScreensMode::MultiMonitor) {
        drawMultiMonitorCard(ui, choices, formCard);
    } else {
        drawWidePictureCard(ui, choices, formCard);
    }
    drawRigCard(ui, settings, rigCard);
}

}  // namespace zrvstock
