// The track map: the whole course, or a round cut of it that turns with your car.
#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "hud/course_map.h"
#include "hud/tower.h"
#include "pages/hud/samples/samples.h"
#include "pages/hud/samples/vector_kit.h"
#include "ui/geometry.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace sample_colour;

// Draws the track map with the cars at fixed points of the lap. With a map to show, both looks
// build a MapView and send the road and the cars through it, which keeps the dots on the road.
// drawLockedMap fits the whole course into the box; drawRotatingMap turns it about your car and
// keeps it inside a disc. Without a texture the first draws an oval, and the second only its disc,
// arrow and rim.
constexpr float kYourDotGrowth = 1.2F;
constexpr float kRoundArtShare = 0.97F;  // of the round map's radius

struct CarOnCourse {
    int place;
    float lap;  // how far round it is
};

// In drawing order.
constexpr std::array<CarOnCourse, 5> kOtherCars{{{6, 0.33F}, {5, 0.37F}, {4, 0.40F}, {2, 0.455F}, {1, 0.47F}}};
// Place 3 is the one missing from the other cars, and 0.42 lies between place 4 at 0.40 and place
// 2 at 0.455, so the numbers agree with the order on the road.
constexpr CarOnCourse kYourCar{3, 0.42F};

// From the map's coordinates to the screen: `origin` lands on `offset`, and the rest is scaled and turned about it.
struct MapView {
    Vector2 origin{};
    Vector2 offset{};
    float scale = 1;
    // The cosine and sine must belong to one angle, since toMap undoes the turn by swapping signs
    // only.
    float cosine = 1;
    float sine = 0;

    Vector2 toScreen(Vector2 point) const {
        const float dx = (point.x - origin.x) * scale;
        const float dy = (point.y - origin.y) * scale;
        return {offset.x + dx * cosine - dy * sine, offset.y + dx * sine + dy * cosine};
    }

    // The exact inverse of toScreen, for a scale that is not zero. With origin (100, 50), offset
    // (10, 10), scale 2 and a quarter turn (cosine 0, sine 1), the point (103, 50) goes to (10,
    // 16) and comes back from there.
    Vector2 toMap(Vector2 pixel) const {
        const float dx = (pixel.x - offset.x) / scale;
        const float dy = (pixel.y - offset.y) / scale;
        return {origin.x + dx * cosine + dy * sine, origin.y - dx * sine + dy * cosine};
    }
};

struct Disc {
    Vector2 centre{};
    // The default is so large that it holds any point of a picture, so an empty Disc means no
    // clipping.
    float radius = 1e30F;

    bool holds(Vector2 point) const { return std::hypot(point.x - centre.x, point.y - centre.y) < radius; }
};

// The art stays more solid than the background behind it: an opacity of 0.4 gives it 0.75.
Color artTint(const SampleBox& box) { return atOpacity(white(), box.opacity + 0.35F); }

void drawCarDot(const Font& font, Vector2 centre, float radius, int place) {
    fillDisc(centre, radius + 1, black(140));
    // Places count from 1 and the rows from 0. The place is not checked, so it must have a row.
    fillDisc(centre, radius, carColour(towerSampleRows[static_cast<std::size_t>(place - 1)].car));
    // On a dot with a radius below 4 the number would be unreadable, so small maps show plain
    // dots.
    if (radius >= 4) drawSampleText(font, format("%d", place), {centre, 1.4F * radius, kInk});
}

void drawCourseLine(float boxHeight, std::span<const Vector2> line, const MapView& view, Disc visible) {
    const auto drawLoop = [&](float width, Color colour) {
        // Starting from the last point closes the loop. The line must have at least one point.
        Vector2 from = view.toScreen(line.back());
        for (const Vector2 point : line) {
            const Vector2 to = view.toScreen(point);
            // A piece with one end outside the disc is dropped whole rather than cut at the rim.
            if (visible.holds(from) && visible.holds(to)) fillLine(from, to, width, colour);
            from = to;
        }
    };
    const float width = std::max(0.025F * boxHeight, 2.0F);
    // The dark edge is drawn for the whole loop before the road. Doing both piece by piece would
    // put the edge of one piece over the road of the one before.
    drawLoop(width + 2, black(204));
    drawLoop(width, {201, 209, 219, 255});
}

// A fan of slices. raylib keeps a texture only for quads, so each slice repeats its last corner.
void drawRoundArt(const CourseMap& map, const MapView& view, Disc disc, Color tint) {
    constexpr int kSlices = 64;
    const auto rimPoint = [&](int slice) {
        const float angle = 2 * PI * static_cast<float>(slice) / kSlices;
        return Vector2{disc.centre.x + disc.radius * std::cos(angle), disc.centre.y + disc.radius * std::sin(angle)};
    };
    // Room for all 256 corners is made before rlBegin, so the batch is not flushed in the middle
    // of the fan.
    rlCheckRenderBatchLimit(4 * kSlices);
    rlSetTexture(map.courseMapTexture.get().id);
    rlBegin(RL_QUADS);
    rlColor4ub(tint.r, tint.g, tint.b, tint.a);
    for (int slice = 0; slice < kSlices; ++slice) {
        // The next rim point comes before this one to keep the corners counter-clockwise on the
        // screen; the other way round raylib would cull the slices.
        for (const Vector2 corner : {disc.centre, rimPoint(slice + 1), rimPoint(slice), rimPoint(slice)}) {
            // Each corner is taken back to the map to find its place in the texture, so the art
            // turns and scales exactly as the dots do.
            const Vector2 shown = view.toMap(corner);
            rlTexCoord2f(shown.x / map.courseMapSize.x, shown.y / map.courseMapSize.y);
            rlVertex2f(corner.x, corner.y);
        }
    }
    rlEnd();
    // Lets go of the map's texture, so that later shapes are not drawn with it.
    rlSetTexture(0);
}

// Your way points up, and the box spans three tenths of the map's width.
MapView viewAroundYou(const CourseMap& map, Vector2 you, float boxWidth) {
    const Vector2 here = courseLinePoint(map.courseMapLine, kYourCar.lap);
    // This point must lie a little further round than kYourCar.lap, because the direction between
    // the two is your heading.
    const Vector2 ahead = courseLinePoint(map.courseMapLine, 0.432F);
    // On the screen y grows downwards, so up is minus a quarter turn. A road that runs right has
    // angle 0, gets a turn of -90 degrees and then points up.
    const float turn = -std::atan2(ahead.y - here.y, ahead.x - here.x) - PI / 2;
    return {here, you, boxWidth / (0.3F * map.courseMapSize.x), std::cos(turn), std::sin(turn)};
}

void drawYourArrow(Vector2 at, float length) {
    const auto arrow = [&](float above, float aside, float below) {
        return SamplePolygon{{at.x, at.y - above}, {at.x + aside, at.y + below}, {at.x - aside, at.y + below}};
    };
    fillPolygon(arrow(length + 1.3F, 0.62F * length + 1.2F, 0.6F * length + 0.8F), black(115));
    fillPolygon(arrow(length, 0.62F * length, 0.6F * length), kGold);
}

void drawRotatingMap(const SampleBox& box, const CourseMap& map, bool simple) {
    const auto [x, y, width, height] = box.rect;
    const float radius = width / 2;
    const Vector2 centre{x + radius, y + radius};
    const Vector2 you = box.at(0.5F, 0.62F);  // below the centre, to show more of the road ahead
    const float dot = std::max(0.045F * std::min(width, height), 3.0F);
    fillDisc(centre, radius, atOpacity(black(), box.opacity));
    if (map.courseMapTexture) {
        const MapView view = viewAroundYou(map, you, width);
        if (simple) {
            drawCourseLine(height, map.courseMapLine, view, {centre, kRoundArtShare * radius});
        } else {
            drawRoundArt(map, view, {centre, kRoundArtShare * radius}, artTint(box));
        }
        for (const CarOnCourse car : kOtherCars) {
            const Vector2 at = view.toScreen(courseLinePoint(map.courseMapLine, car.lap));
            // A dot that would cross the rim is left out whole: in a box of 200 the radius is 100
            // and the dot 9, so its centre must be less than 91 away.
            if (Disc{centre, radius - dot}.holds(at)) drawCarDot(box.font, at, dot, car.place);
        }
    }
    drawYourArrow(you, 1.5F * dot);
    // The rim comes last, to cover the outer edge of the disc.
    strokePolygon(circlePolygon(centre, radius), std::max(0.02F * radius, 1.5F), white(89));
}

// For a course without a map: an oval, with the cars in a row along its lower edge.
void drawPlaceholderTrack(const SampleBox& box, float dot) {
    const Rectangle track = ui::inset(box.rect, 0.12F * box.rect.width, 0.15F * box.rect.height);
    strokePolygon(roundedRectPolygon(track, 0.45F * std::min(track.width, track.height)), std::max(0.55F * dot, 1.5F),
                  {176, 182, 192, 255});
    // From the last place to the first, so that a better place lies on top where dots overlap.
    // Place 1 is at 0.25 of the track's width and place 3 at 0.43.
    for (int place = towerSampleRows.size(); place >= 1; --place) {
        const Vector2 at{track.x + track.width * (0.16F + 0.09F * static_cast<float>(place)), ui::bottomOf(track)};
        drawCarDot(box.font, at, place == kYourCar.place ? kYourDotGrowth * dot : dot, place);
    }
}

void drawLockedMap(const SampleBox& box, const CourseMap& map, bool simple) {
    const float shorterSide = std::min(box.rect.width, box.rect.height);
    const float dot = std::max(0.05F * shorterSide, 3.0F);
    drawSamplePanel(box.rect, box.opacity);
    if (!map.courseMapTexture) return drawPlaceholderTrack(box, dot);

    const Rectangle art =
        ui::fittedIn(ui::inset(box.rect, 0.04F * shorterSide), map.courseMapSize.x / map.courseMapSize.y);
    // No turn is needed here. The art keeps the map's shape, so one scale from the widths serves
    // both directions: a map 800 wide in art 200 wide gives 0.25.
    const MapView view{.offset = {art.x, art.y}, .scale = art.width / map.courseMapSize.x};
    if (simple) {
        drawCourseLine(box.rect.height, map.courseMapLine, view, {});
    } else {
        const Texture2D& texture = map.courseMapTexture;
        // The texture is measured in its own pixels, which need not equal courseMapSize, the
        // measure of the course line.
        const Rectangle whole{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
        DrawTexturePro(texture, whole, art, {}, 0, artTint(box));
    }
    const auto placeOf = [&](CarOnCourse car) { return view.toScreen(courseLinePoint(map.courseMapLine, car.lap)); };
    for (const CarOnCourse car : kOtherCars) drawCarDot(box.font, placeOf(car), dot, car.place);
    drawCarDot(box.font, placeOf(kYourCar), kYourDotGrowth * dot, kYourCar.place);
}

}  // namespace

void drawMapSample(const SampleBox& box, const FullHudWidget& widget, const CourseMap& map) {
    const bool simple = widget.mapDetail == MapDetail::Simple;
    if (widget.style == 1) return drawRotatingMap(box, map, simple);
    drawLockedMap(box, map, simple);
}

}  // namespace zrvstock
