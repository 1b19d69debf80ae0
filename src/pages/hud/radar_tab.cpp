// The Radar tab: the radar on the chase view, its close-up, and its settings.
#include <algorithm>
#include <vector>

#include "hud/editing.h"
#include "hud/listings.h"
#include "hud/radar_cars.h"
#include "pages/hud/hud_column.h"
#include "pages/hud/picture_editor.h"
#include "pages/hud/samples/samples.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

// Draws the Radar tab straight from the settings. drawRadarTab lays out the chase view first,
// because the scene, the room for the close-up and the panel all come from that layout. The
// picture and the close-up are drawn before the column of controls, so a change made in the column
// shows in them at the next drawing. The controls are rebuilt from the settings each time and hold
// no state here, and those that need the radar are disabled while it is off.
constexpr std::array<std::uint32_t, 11> kPresetColours{0xffffff, 0xffe65a, 0xff8c00, 0xff3b30, 0xff4fd8, 0xb070ff,
                                                       0x3e7eff, 0x78dcff, 0x56c880, 0x9aa0aa, 0x000000};

// The outermost ring is the range itself, so only the two inner distances are asked of
// radarRingMetres.
std::vector<std::string> closeUpParagraphs(const Settings& settings) {
    const int range = settings.radarRange;
    std::vector<std::string> paragraphs{
        format("The radar looks %d m around your car: the rings are at %d, %d and %d m. Cars alongside (under 6 m) and "
               "the bars at the sides are in the Alongside colour, every other car in Other cars.",
               range, radarRingMetres(range, 1), radarRingMetres(range, 2), range)};
    // radarShow keeps its value while the radar is off, so both settings are tested before the
    // fading is described.
    if (isBoxOn(settings, HudBox::Radar) && settings.radarShow == RadarShow::Near) {
        paragraphs.emplace_back(
            "Cars near: it fades in while a car is inside the range and out 2 s after the last one leaves.");
    }
    paragraphs.emplace_back("The phone and top-screen radars use the same range and colours.");
    return paragraphs;
}

void drawCloseUp(const HudTab& tab, Rectangle area, float largest) {
    Ui& ui = tab.ui;
    const Settings& settings = *tab.settings;
    // The close-up is square, so its side is limited by the height of the room as well as by the
    // largest size allowed.
    const float side = std::min(area.height, largest);
    // The background is raised to at least 0.6 here: a setting of 20 % is drawn at 0.6, one of 80
    // % at 0.8. The label size of 1080 is far above the radar's limit for labels, so the rings
    // have their metres whenever the setting asks for them.
    drawRadarSample(
        {tab.sampleFont, ui.pixelRect({area.x, area.y, side, side}), std::max(radarOpacity(settings), 0.6F)}, settings,
        1080);

    const Rectangle text = splitColumns(area, side, 20).second;
    ui.text(format("Close-up: %d m", settings.radarRange), text.x, text.y, 14, colour::kText, FontStyle::Semibold);
    // The first paragraph starts 24 below the heading, and each one adds its wrapped height and a
    // gap of 8. The listing gets what is left under them.
    float used = 24;
    for (const std::string& paragraph : closeUpParagraphs(settings))
        used += ui.textWrapped(paragraph, text.x, text.y + used, text.width, 12.5F, colour::kTextSecondary) + 8;
    drawSettingsListing(ui, splitRows(text, used, 10).second, radarListing(settings), {.narrowest = 260});
}

bool drawSwatch(Ui& ui, const std::string& id, Rectangle rect, std::uint32_t value, bool chosen, bool enabled) {
    ui.fillRounded(rect, 4, withAlpha(rgb(value), enabled ? 255 : 128));
    ui.strokeRounded(rect, 4, 1, enabled && ui.hovered(rect) ? colour::kTextSecondary : fade(colour::kWhite, 0.25F));
    // The ring of the chosen swatch lies 2.5 outside it, which is half of the smallest gap that
    // drawColourRow leaves between two swatches.
    if (chosen) ui.strokeRounded(inset(rect, -2.5F), 6, 2, enabled ? colour::kWhite : colour::kTextSecondary);
    return ui.hitArea(id, rect, enabled);
}

// A colour from the settings file that is none of the presets gets a swatch of its own.
void drawColourRow(const HudTab& tab, HudColumn& column, std::string_view label, RadarColour which) {
    constexpr float kSwatchesLeft = 80;
    const std::uint32_t current = tab.settings->radarColours[which];
    std::vector<std::uint32_t> swatches(kPresetColours.begin(), kPresetColours.end());
    // The list is built anew from the current setting, so an extra swatch is gone once a preset
    // has been chosen in its place.
    if (std::ranges::find(swatches, current) == swatches.end()) swatches.push_back(current);
    // The swatches share the width right of the label: a column 355 wide gives 11 of them 25 each
    // and a side of 20, while a twelfth makes the cells about 22.9 and the side 17.9.
    const float cell = (column.width - kSwatchesLeft) / static_cast<float>(swatches.size());
    const float side = std::min(cell - 5, 22.0F);

    column.label(label, 1);
    for (float x = column.x + kSwatchesLeft + 2; const std::uint32_t value : swatches) {
        // The four rows offer the same presets, so the id needs the row's colour as well as the
        // value to be unique.
        const std::string id = format("radar-colour-%d-%06x", static_cast<int>(which), value);
        if (drawSwatch(tab.ui, id, {x, column.y + 1, side, side}, value, value == current,
                       isBoxOn(*tab.settings, HudBox::Radar))) {
            // A swatch only reports that it was pressed; storing the colour and marking the change
            // are done here.
            setRadarColour(*tab.settings, which, value);
            tab.settings.markChanged();
        }
        x += cell;
    }
    column.y += 27;
}

void drawShowRow(Settings& settings, HudColumn& column) {
    enum class Show { Off, Always, Near };
    FullHudWidget& radar = settings.hudBoxes[HudBox::Radar];
    // One row stands for two settings: whether the box is on, and when it shows. Off wins over
    // whatever radarShow holds.
    Show show = !radar.on ? Show::Off : settings.radarShow == RadarShow::Near ? Show::Near : Show::Always;
    if (!column.choiceRow("radar-show", "Show", {"Off", "Always", "Cars near"}, show)) return;
    radar.on = show != Show::Off;
    // Choosing Off leaves radarShow as it was.
    if (radar.on) settings.radarShow = show == Show::Near ? RadarShow::Near : RadarShow::Always;
}

void drawRadarColumn(const HudTab& tab, const HudScene& scene, Rectangle panel) {
    Settings& settings = *tab.settings;
    FullHudWidget& radar = settings.hudBoxes[HudBox::Radar];
    HudColumn column(tab, "radar-col", panel, kChaseColumnStyle);
    column.caption("THE RADAR");
    drawShowRow(settings, column);
    column.choiceRow("radar-shape", "Shape", {"Round", "Square"}, radar.style, radar.on);
    column.placementRows("radar", scene, HudBox::Radar);
    column.sliderRow("radar-range", "Range", settings.radarRange, format("%d m", settings.radarRange), {10, 80, 1},
                     radar.on);
    column.sliderRow("radar-cars", "Car opacity", settings.radarCars, format("%d %%", settings.radarCars), {10, 100, 1},
                     radar.on);
    // The slider works on a copy, and setRadarBackground stores the result; the two sliders above
    // work on the setting itself.
    if (int background = settings.radarBackground;
        column.sliderRow("radar-bg", "Background", background, format("%d %%", background), {0, 100, 1}, radar.on)) {
        setRadarBackground(settings, background);
    }

    column.y += 3;
    column.caption("COLOURS");
    drawColourRow(tab, column, "Your car", RadarColour::You);
    drawColourRow(tab, column, "Other cars", RadarColour::Other);
    drawColourRow(tab, column, "Alongside", RadarColour::Alongside);
    drawColourRow(tab, column, "Background", RadarColour::Background);
    tab.settings.checkbox(tab.ui, "radar-labels", column.x, column.y + 4, settings.radarLabels,
                          "Show metres on the rings", radar.on);
    // The checkbox takes a position and does not move the column on, so its height is added by
    // hand.
    column.y += 36;
    if (tab.settings.markIf(column.button("radar-reset", "Reset radar to defaults", 10))) resetRadar(settings);
}

}  // namespace

void drawRadarTab(const HudTab& tab) {
    const ChaseViewLayout layout = drawChaseView(tab);
    drawChaseViewCaption(tab, layout,
                         "ZRV's own chase view with your radar: drag it to move it, the mouse wheel to resize it.",
                         layout.below.width);
    editBoxesOnChaseView(tab, layout.scene, {HudBox::Radar}, "The radar is off", 300);
    drawCloseUp(tab, layout.below, layout.closeUpSize);
    drawRadarColumn(tab, layout.scene, layout.panel);
}

}  // namespace zrvstock
