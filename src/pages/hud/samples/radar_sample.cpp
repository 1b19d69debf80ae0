// The radar: the cars around yours, seen from above.
#include <algorithm>

#include "hud/radar_cars.h"
#include "pages/hud/samples/samples.h"
#include "pages/hud/samples/vector_kit.h"
#include "ui/geometry.h"
#include "ui/theme.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace sample_colour;

// Draws the radar from the settings: background, rings, metres, cars and a side bar, in that
// order, so the cars lie over the rings and their labels. RadarFace holds the centre and width
// from which the rings and the scale of the cars follow, so one drawing serves the small radar in
// the picture and the large close-up.
constexpr int kRings = 3;
constexpr float kSmallestLabelledRadar = 90;  // lines of a 1080-line screen

// The radar is square, so all of its measures follow its width.
struct RadarFace {
    Vector2 centre;
    float width;

    // Less than half the width, so the outer ring stays off the edge: a radar 200 wide has a
    // radius of 94 and a margin of 6.
    float radius() const { return 0.47F * width; }
    float ringRadius(int ring) const { return radius() * static_cast<float>(ring) / kRings; }
};

Rectangle around(Vector2 centre, float width, float height) {
    return ui::centredIn({centre.x, centre.y, 0, 0}, width, height);
}

void drawBackground(Rectangle rect, Color colour) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const SamplePolygon outline = roundedRectPolygon(rect, 0.06F * std::min(rect.width, rect.height));
    fillPolygon(outline, colour);
    // The outline follows the background's opacity but stops falling at 0.45, so with a background
    // of 0 it still has about 0.16.
    strokePolygon(outline, std::max(rect.width / 220, 1.0F),
                  atOpacity(white(), std::max(colour.a / 255.0F, 0.45F) * 0.35F));
}

void drawRings(RadarFace face, RadarShape shape) {
    const auto outlineOf = [&](int ring) {
        const float radius = face.ringRadius(ring);
        return shape == RadarShape::Round ? circlePolygon(face.centre, radius)
                                          : roundedRectPolygon(around(face.centre, 2 * radius, 2 * radius), 0);
    };
    const float lineWidth = std::max(face.width / 300, 1.0F);
    const Color lineColour = atOpacity(white(), 0.18F);
    fillPolygon(outlineOf(kRings), atOpacity(white(), 0.03F));
    for (int ring = 1; ring <= kRings; ++ring) strokePolygon(outlineOf(ring), lineWidth, lineColour);
    fillCross(face.centre, face.radius(), lineWidth, lineColour);
}

void drawRingLabels(const Font& font, RadarFace face, int range) {
    const float size = std::max(0.05F * face.width, 9.0F);
    for (int ring = 1; ring <= kRings; ++ring) {
        // Each label starts just right of the upright line and just below the top of its ring.
        const Vector2 at{face.centre.x + 0.02F * face.width, face.centre.y - face.ringRadius(ring) + 0.62F * size};
        drawSampleText(font, format("%d m", radarRingMetres(range, ring)),
                       {at, size, atOpacity(kGrey, 0.85F), kTextLeft});
    }
}

void drawCars(RadarFace face, RadarShape shape, const Settings& settings) {
    // The range lands on the outer ring: 40 m on a radius of 94 gives 2.35 pixels a metre. The
    // lower limit of 1 avoids dividing by zero.
    const float perMetre = face.radius() / static_cast<float>(std::max(settings.radarRange, 1));
    const auto drawCar = [&](RadarCar car, RadarColour colour, float opacity) {
        // Both signs are turned: a positive lateral is to the left, and ahead is up. At long
        // ranges the minimum of 3 by 6 pixels keeps the cars visible.
        const Vector2 centre{face.centre.x - car.lateral * perMetre, face.centre.y - car.ahead * perMetre};
        fillBox(around(centre, std::max(1.8F * perMetre, 3.0F), std::max(4.2F * perMetre, 6.0F)), 0,
                atOpacity(ui::rgb(settings.radarColours[colour]), opacity));
    };
    const float opacity = static_cast<float>(std::clamp(settings.radarCars, 10, 100)) / 100;
    for (const RadarCar car : radarSampleCars(shape, settings.radarRange))
        drawCar(car, car.isAlongside() ? RadarColour::Alongside : RadarColour::Other, opacity);
    // Your car is drawn last, so that no other covers it, and a little more solid: 0.9 when the
    // others have 0.8.
    drawCar({}, RadarColour::You, opacity + 0.1F);
}

}  // namespace

// Only the stored percentage as a fraction. drawRadarSample uses the opacity of its box instead,
// so a caller can raise it.
float radarOpacity(const Settings& settings) { return static_cast<float>(settings.radarBackground) / 100; }

void drawRadarSample(const SampleBox& box, const Settings& settings, float labelSize) {
    const float width = box.rect.width;
    const RadarFace face{{box.rect.x + width / 2, box.rect.y + width / 2}, width};
    const RadarShape shape = radarShape(settings.hudBoxes[HudBox::Radar]);
    drawBackground(box.rect, atOpacity(ui::rgb(settings.radarColours[RadarColour::Background]), box.opacity));
    drawRings(face, shape);
    // labelSize is judged apart from the drawn width, so a small picture can show the labels that
    // a radar of that size has on a full screen.
    if (settings.radarLabels && labelSize >= kSmallestLabelledRadar)
        drawRingLabels(box.font, face, settings.radarRange);
    drawCars(face, shape, settings);

    // A side bar is lit while a car is alongside; the sample's is on the left.
    fillBar({box.rect.x + 0.012F * width, face.centre.y - 0.18F * width, 0.035F * width, 0.36F * width},
            ui::rgb(settings.radarColours[RadarColour::Alongside]));
}

}  // namespace zrvstock
