// The boxes that show one or two values: delta, pedals, g-meter, rev lights, speed, gear and lap counter.
#include <algorithm>
#include <array>

#include "hud/geometry.h"
#include "pages/hud/samples/samples.h"
#include "pages/hud/samples/vector_kit.h"
#include "ui/theme.h"

namespace zrvstock {
namespace {

using namespace sample_colour;

// Draws boxes with fixed sample values, so nothing here reads live data. Each sample lays down its
// panel first and then puts shapes and text over it, so the order of the calls decides what covers
// what. Positions and sizes are fractions of the box, which lets one sample fit any size of
// picture, and thin parts have a minimum in pixels so that they do not vanish in a small one.
constexpr Color kTrack = white(31);

// The delta's and the rev lights' bar, whose top and thickness are fractions of the box's height.
Rectangle horizontalTrack(const SampleBox& box, float top, float thickness) {
    const auto [x, y] = box.at(0.06F, top);
    // A left edge at 0.06 and a width of 0.88 leave 0.06 at the right too, so the track's middle
    // is the box's middle. drawDeltaSample relies on that.
    return {x, y, 0.88F * box.rect.width, std::max(thickness * box.rect.height, 2.0F)};
}

// Even a light touch shows a round cap.
void drawPedal(Rectangle track, float pressed, Color colour) {
    fillBar(track, kTrack);
    // The bar grows from the bottom: at 0.8 on a track 100 high it starts 20 below the top and is
    // 80 high.
    fillBar(
        {track.x, track.y + (1 - pressed) * track.height, track.width, std::max(pressed * track.height, track.width)},
        colour);
}

Color shiftLightColour(int light, float revs) {
    const Color colour = light < 4   ? Color{60, 220, 90, 255}
                         : light < 7 ? Color{255, 210, 50, 255}
                                     : Color{255, 60, 50, 255};
    // The ten thresholds are spread evenly from 0.85 for light 0 to 0.98 for light 9. At 0.92
    // light 4 is lit (0.908) and light 5 is not (0.922), so the sample shows four green lights and
    // one yellow; the others stay faintly visible.
    const bool lit = revs >= 0.85F + static_cast<float>(light) * 0.13F / 9;
    return lit ? colour : ui::withAlpha(colour, 38);
}

// The bar covers the whole range from zero to the limit, unlike the lights, which share only its
// last part. Its mark repeats the 0.85 at which shiftLightColour lights the first one, so the two
// must change together.
void drawRevBar(const SampleBox& box, float revs) {
    const Rectangle track = horizontalTrack(box, 0.72F, 0.13F);
    fillBar(track, kTrack);
    fillBar({track.x, track.y, std::max(revs * track.width, track.height), track.height}, kRed);
    // The mark is where the first light comes on.
    fillBox({track.x + 0.85F * track.width, track.y - 0.35F * track.height, std::max(0.025F * box.rect.height, 1.0F),
             1.7F * track.height},
            0, ui::withAlpha(kRed, 204));
}

}  // namespace

void drawDeltaSample(const SampleBox& box, bool numberOnly) {
    constexpr float kGained = 0.43F;  // of the bar's left half
    const auto [x, y, width, height] = box.rect;
    drawSamplePanel(box.rect, box.opacity);
    drawSampleText(box.font, "-0.214",
                   {.at = box.at(0.5F, numberOnly ? 0.5F : 0.38F),
                    .size = (numberOnly ? 0.72F : 0.52F) * height,
                    .colour = kGreen,
                    .maxWidth = 0.9F * width});
    if (numberOnly) return;

    const Rectangle track = horizontalTrack(box, 0.74F, 0.12F);
    const float middle = x + width / 2;
    // The gain runs left from the middle: a box 200 wide has a track of 176, half of it is 88, and
    // 0.43 of that is about 38.
    const float length = kGained * track.width / 2;
    const float tick = std::max(0.04F * height, 2.0F);
    fillBar(track, kTrack);
    fillBar({middle - length, track.y, length, track.height}, kGreen);
    // Drawn last, so that the tick covers the edge where the green starts.
    fillBox({middle - tick / 2, track.y - 0.45F * track.height, tick, 1.9F * track.height}, 0, white(153));
}

void drawPedalsSample(const SampleBox& box) {
    const auto [x, y, width, height] = box.rect;
    const float gap = 0.16F * width;
    // Three gaps and two bars fill the width exactly: at 100 wide the gaps are 16 and the bars 26.
    const float barWidth = (width - 3 * gap) / 2;
    drawSamplePanel(box.rect, box.opacity);
    drawPedal({x + gap, y + 1.1F * gap, barWidth, height - 2.2F * gap}, 0.15F, kRed);
    drawPedal({x + 2 * gap + barWidth, y + 1.1F * gap, barWidth, height - 2.2F * gap}, 0.8F, kGreen);
}

void drawGMeterSample(const SampleBox& box, bool dotOnly) {
    constexpr float kRimForce = 1.5F;
    constexpr Color kDot{120, 220, 255, 255};
    // Lateral and longitudinal force in g, oldest first.
    constexpr std::array<Vector2, 12> kTrail{{{0.075F, 0.03F},
                                              {0.12F, 0.0525F},
                                              {0.165F, 0.075F},
                                              {0.21F, 0.0975F},
                                              {0.255F, 0.12F},
                                              {0.3F, 0.1425F},
                                              {0.345F, 0.165F},
                                              {0.39F, 0.1875F},
                                              {0.435F, 0.21F},
                                              {0.48F, 0.2325F},
                                              {0.525F, 0.255F},
                                              {0.615F, 0.3F}}};
    const float width = box.rect.width;
    // The dial is measured by the width alone, also downwards, so in a box that is not square it
    // keeps to the top.
    const Vector2 centre{box.rect.x + width / 2, box.rect.y + width / 2};
    const float rim = 0.44F * width;
    const float lineWidth = std::max(width / 200, 1.0F);
    // Force to the right goes right and positive longitudinal force goes up, hence the minus. The
    // rim is 1.5 g, so the inner rings are 0.5 and 1 g. At a width of 100 the rim is 44, and the
    // last point of the trail lies 18 right of the centre and 8.8 above it.
    const auto placeOf = [&](Vector2 force) {
        return Vector2{centre.x + rim * force.x / kRimForce, centre.y - rim * force.y / kRimForce};
    };

    drawSamplePanel(box.rect, box.opacity);
    strokePolygon(circlePolygon(centre, rim / 3), lineWidth, white(46));
    strokePolygon(circlePolygon(centre, 2 * rim / 3), lineWidth, white(46));
    strokePolygon(circlePolygon(centre, rim), lineWidth, white(77));
    fillCross(centre, rim, lineWidth, white(46));
    // The newest point is left out because it is the dot itself. The others grow from about 0.04
    // to 0.46 in opacity, so the trail fades towards its oldest end.
    for (std::size_t i = 0; !dotOnly && i + 1 < kTrail.size(); ++i)
        fillDisc(placeOf(kTrail[i]), 0.014F * width, atOpacity(kDot, 0.5F * static_cast<float>(i + 1) / kTrail.size()));
    // A slightly larger dark disc under the dot gives it an outline.
    fillDisc(placeOf(kTrail.back()), 0.036F * width, black(140));
    fillDisc(placeOf(kTrail.back()), 0.028F * width, kDot);
    // This is the length of the trail's last point: 0.615 and 0.3 together make 0.68. Change them
    // together.
    drawSampleText(box.font, "0.68 g",
                   {{box.rect.x + 0.95F * width, box.rect.y + 0.9F * width}, 0.1F * width, kGrey, kTextRight});
}

void drawRevLightsSample(const SampleBox& box, bool lightsOnly) {
    constexpr float kRevs = 0.92F;  // of the limit
    constexpr int kLights = 10;
    const float band = lightsOnly ? 1 : 0.64F;  // the share of the height that the lights have
    // The radius follows the tighter of the two directions. Across, the lights are width / 10.8
    // apart: at 216 wide that is 20, while a light is at most about 15.8 across, so they never
    // touch.
    const float radius = 0.42F * std::min(box.rect.width / 11.5F, 0.7F * band * box.rect.height);
    drawSamplePanel(box.rect, box.opacity);
    for (int light = 0; light < kLights; ++light) {
        // Counting from 4.5 centres the row of ten: the first light is at 0.083 of the width and
        // the last at 0.917.
        const float across = 0.5F + (static_cast<float>(light) - 4.5F) / 10.8F;
        fillDisc(box.at(across, band * (lightsOnly ? 0.5F : 0.56F)), radius, shiftLightColour(light, kRevs));
    }
    if (!lightsOnly) drawRevBar(box, kRevs);
}

void drawSpeedSample(const SampleBox& box) {
    drawSamplePanel(box.rect, box.opacity);
    drawSampleText(box.font, "112",
                   {.at = box.at(0.5F, 0.42F), .size = 0.62F * box.rect.height, .maxWidth = 0.88F * box.rect.width});
    drawSampleText(box.font, "km/h", {box.at(0.5F, 0.82F), 0.2F * box.rect.height, kAmber});
}

void drawGearSample(const SampleBox& box) {
    drawSamplePanel(box.rect, box.opacity);
    drawSampleText(box.font, "3",
                   {box.at(0.5F, 0.5F), 0.85F * box.rect.height, kAmber, kTextCentre, 0.9F * box.rect.width});
}

void drawLapSample(const SampleBox& box, bool withRaceTime) {
    const auto [x, y, width, height] = box.rect;
    // The lap part is measured by its own width, so it keeps its proportions whether the race time
    // stands beside it or not.
    const float lapWidth = withRaceTime ? width / kLapWithTimeWidening : width;
    const float middle = y + height / 2;
    const float labelSize = 0.36F * height;
    // The number ends at 0.62 and the label is centred on 0.22, so 0.36 less half the label leaves
    // a gap of 0.04. With a lap part of 100 and a label 30 wide, the label ends at 37 and the
    // number has 21, from 41 to 62.
    const float numberRoom = 0.36F * lapWidth - measureSampleText(box.font, "LAP", labelSize) / 2;
    drawSamplePanel(box.rect, box.opacity);
    drawSampleText(box.font, "LAP", {{x + 0.22F * lapWidth, middle}, labelSize, kGrey});
    drawSampleText(box.font, "1", {{x + 0.62F * lapWidth, middle}, 0.7F * height, kOffWhite, kTextRight, numberRoom});
    drawSampleText(box.font, "/2",
                   {{x + 0.63F * lapWidth, y + 0.6F * height}, 0.4F * height, kGrey, kTextLeft, 0.33F * lapWidth});
    if (!withRaceTime) return;

    const float timeWidth = width - lapWidth;
    fillLine({x + lapWidth, y + 0.22F * height}, {x + lapWidth, y + 0.78F * height}, std::max(0.02F * height, 1.0F),
             white(38));
    drawSampleText(
        box.font, "0'58.150",
        {.at = {x + lapWidth + timeWidth / 2, middle}, .size = 0.42F * height, .maxWidth = 0.86F * timeWidth});
}

}  // namespace zrvstock
