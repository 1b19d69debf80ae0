/*
 * Paints a car's side view as an indexed picture in which the colour asked for affects the palette
 * alone. draw() lays the polygons of one entry of kShapes on a Canvas from back to front, and the
 * Canvas notes how much paint and how much white a pixel shows, not a colour. Levels turns such an
 * ink into a palette index and back. indexesOf() keeps the indexes by body and palette size, and
 * paintCar() then mixes the palette from the rgb value.
 */
#include "support/disc/car_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace zrvtest {
namespace {

constexpr int kWidth = 384;
constexpr int kHeight = 176;
// A height y falls on row 146 - y, so a roof at 100 is drawn at row 46. The 30 rows from the
// ground down hold the lower part of the shadow.
constexpr float kGround = 146;

// x from the nose at the left, y upwards from the ground.
struct Point {
    float x, y;
};
using Outline = std::vector<Point>;

// So much of the car's paint and so much white, both already multiplied by the alpha.
struct Ink {
    float paint = 0, white = 0, alpha = 1;
};

struct Shape {
    Outline body;
    std::vector<Outline> windows;
    std::vector<Outline> trim;  // dark parts behind the body
    float frontAxle, rearAxle, wheelRadius;
    Point lamp;
    Point roundel = {0, 0};  // where a race car carries its number
};

// clang-format off
const Shape kShapes[] = {  // in the order of CarBody
    {{{26, 13}, {22, 34}, {30, 49}, {80, 61}, {128, 66}, {138, 69}, {178, 97}, {216, 100}, {250, 97}, {306, 73}, {352, 69}, {360, 66}, {362, 36}, {354, 16}, {330, 13}, {50, 11}},
     {{{146, 67}, {150, 71}, {181, 92}, {214, 95}, {229, 94}, {231, 70}, {226, 68}}, {{236, 69}, {234, 93}, {250, 91}, {290, 73}, {284, 70}}},
     {}, 92, 292, 27, {42, 48}},
    {{{48, 14}, {44, 38}, {52, 56}, {94, 70}, {120, 73}, {128, 77}, {164, 110}, {200, 114}, {290, 111}, {304, 108}, {330, 76}, {336, 66}, {338, 36}, {332, 16}, {310, 14}, {70, 12}},
     {{{136, 74}, {140, 79}, {168, 105}, {200, 108}, {221, 108}, {223, 78}, {218, 75}}, {{229, 76}, {227, 107}, {234, 108}, {282, 105}, {302, 84}, {296, 79}}},
     {}, 102, 288, 26, {62, 55}},
    {{{20, 14}, {16, 38}, {22, 56}, {74, 67}, {116, 70}, {126, 73}, {162, 105}, {200, 109}, {262, 106}, {302, 78}, {312, 76}, {358, 75}, {366, 71}, {368, 38}, {360, 18}, {336, 14}, {44, 12}},
     {{{134, 71}, {138, 76}, {166, 100}, {196, 103}, {209, 103}, {211, 75}, {206, 72}}, {{217, 73}, {215, 102}, {222, 103}, {258, 100}, {286, 78}, {280, 74}}},
     {}, 82, 292, 27, {34, 53}},
    {{{40, 13}, {34, 32}, {44, 50}, {96, 63}, {150, 66}, {168, 65}, {176, 61}, {240, 61}, {250, 72}, {290, 71}, {338, 63}, {348, 56}, {348, 32}, {340, 15}, {316, 13}, {64, 11}},
     {{{148, 64}, {152, 68}, {182, 93}, {186, 93}, {187, 89}, {176, 63}}},
     {{{222, 56}, {228, 84}, {238, 88}, {243, 80}, {242, 56}}}, 100, 284, 26, {55, 48}},
    {{{70, 34}, {68, 40}, {68, 78}, {74, 83}, {156, 85}, {168, 84}, {174, 72}, {222, 72}, {230, 92}, {300, 94}, {312, 88}, {314, 50}, {304, 35}, {280, 34}, {90, 33}},
     {{{156, 82}, {156, 86}, {160, 122}, {165, 123}, {166, 118}, {165, 82}}},
     {{{150, 122}, {156, 130}, {290, 131}, {304, 124}, {308, 90}, {298, 88}, {290, 120}, {280, 123}}, {{206, 68}, {214, 102}, {226, 104}, {230, 68}}}, 92, 280, 31, {72, 70}},
    {{{16, 6}, {20, 12}, {22, 42}, {76, 60}, {124, 63}, {134, 66}, {172, 94}, {212, 97}, {252, 94}, {302, 71}, {350, 67}, {358, 64}, {360, 30}, {354, 9}, {330, 7}, {40, 5}},
     {{{142, 64}, {146, 68}, {175, 89}, {210, 92}, {227, 91}, {229, 67}, {224, 65}}, {{234, 66}, {232, 90}, {250, 88}, {286, 70}, {280, 67}}},
     {{{334, 62}, {342, 90}, {348, 90}, {344, 62}}, {{322, 88}, {324, 95}, {368, 101}, {371, 97}, {368, 86}}}, 88, 292, 28, {36, 42}, {190, 38}},
    {{{10, 5}, {12, 14}, {46, 44}, {84, 64}, {116, 58}, {128, 58}, {160, 82}, {196, 87}, {236, 80}, {280, 66}, {312, 66}, {366, 52}, {372, 46}, {370, 20}, {352, 7}, {330, 6}, {34, 4}},
     {{{130, 56}, {134, 60}, {162, 78}, {192, 82}, {210, 79}, {212, 64}, {196, 58}}},
     {{{344, 50}, {352, 80}, {358, 80}, {356, 48}}, {{332, 76}, {334, 86}, {374, 90}, {378, 86}, {376, 70}}}, 88, 300, 27, {42, 33}, {190, 32}},
    {{{18, 16}, {16, 24}, {70, 42}, {140, 54}, {164, 55}, {172, 47}, {200, 47}, {206, 78}, {220, 82}, {268, 58}, {336, 38}, {340, 22}, {320, 8}, {150, 6}, {128, 10}, {118, 24}, {60, 24}},
     {{{176, 46}, {175, 60}, {186, 68}, {198, 62}, {199, 46}}},
     {{{10, 5}, {10, 11}, {52, 19}, {56, 6}}, {{334, 26}, {330, 74}, {336, 78}, {370, 80}, {373, 74}, {366, 40}}}, 92, 308, 27, {0, 0}, {226, 32}},
};
// clang-format on

// Cuts every corner twice over, which turns a coarse polygon into a curve.
Outline rounded(Outline outline) {
    // A pass replaces each corner by two points on its edges, so 16 corners become 32 and then 64.
    // The modulo joins the last corner to the first; without it the outline would lose its closing
    // edge.
    for (int pass = 0; pass < 2; ++pass) {
        Outline finer;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i], b = outline[(i + 1) % outline.size()];
            for (const float t : {0.25f, 0.75f}) finer.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        outline = std::move(finer);
    }
    return outline;
}

// Every other corner lies at the `notch` part of the radius, which gives a wheel its spokes.
Outline ellipse(Point centre, float radiusX, float radiusY, int corners = 32, float notch = 1) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        // The corners go in pairs, two at full reach and then two at the notch, which gives a
        // spoke a blunt end. The 28 corners used by drawWheel() make 7 spokes; a count that is no
        // multiple of 4 would break the pattern where the outline closes.
        const float reach = i / 2 % 2 == 0 ? 1 : notch;
        outline.push_back({centre.x + reach * radiusX * std::cos(angle), centre.y + reach * radiusY * std::sin(angle)});
    }
    return outline;
}

class Canvas {
public:
    // `inkAt` gives the ink for a height above the ground.
    template <class InkAt>
    void shade(const Outline& outline, InkAt inkAt) {
        // An outline from height 11 to 100 covers the rows 46 to 134. Rows are clipped to the
        // canvas, but columns are not, so x has to stay at 0 or more and below 384. The outline
        // must not be empty.
        const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Point::y);
        for (int row = std::max(0, static_cast<int>(kGround - highest.y));
             row < std::min(kGround - lowest.y, float{kHeight}); ++row) {
            const Ink ink = inkAt(kGround - static_cast<float>(row));
            const Coverage coverage = coverageOfRow(outline, row);
            for (int x = coverage.first; x < coverage.end; ++x) {
                Ink& pixel = pixels_[row * kWidth + x];
                // The ink handed in is not yet multiplied by its alpha; the share does that here,
                // and the pixel keeps the product. Half-covered white over an opaque paint of 0.8
                // leaves paint 0.4, white 0.5 and alpha 1.
                const float share = coverage.shares[x] * ink.alpha, rest = 1 - share;
                pixel = {pixel.paint * rest + ink.paint * share, pixel.white * rest + ink.white * share,
                         pixel.alpha * rest + share};
            }
        }
    }
    void fill(const Outline& outline, Ink ink) {
        shade(outline, [ink](float) { return ink; });
    }

    const std::vector<Ink>& pixels() const { return pixels_; }

private:
    struct Coverage {
        float shares[kWidth] = {};
        int first = kWidth, end = 0;

        // From 2.25 to 5.5 the loop gives the pixels 2 to 4 the full weight, then pixel 2 gives
        // back a quarter of it and pixel 5 gets a half. This also works within one pixel: from
        // 2.25 to 2.75 the loop adds nothing, and -0.25 + 0.75 leaves 0.5.
        void add(float left, float right, float weight) {
            first = std::min(first, static_cast<int>(left));
            end = std::max(end, static_cast<int>(right) + 1);
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) shares[x] += weight;
            shares[static_cast<int>(left)] -= weight * (left - std::floor(left));
            shares[static_cast<int>(right)] += weight * (right - std::floor(right));
        }
    };

    static Coverage coverageOfRow(const Outline& outline, int row) {
        Coverage coverage;
        std::vector<float> crossings;
        for (const float part : {0.17f, 0.5f, 0.83f}) {
            const float y = kGround - static_cast<float>(row) - part;
            crossings.clear();
            Point a = outline.back();
            for (const Point b : std::span(outline.data(), outline.size())) {
                // An end exactly on the line counts as below it. A corner on the line is thus not
                // counted twice where the outline passes through, the crossings stay even in
                // number for the pairing below, and level edges, which would divide by zero, are
                // passed over.
                if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
                a = b;
            }
            std::ranges::sort(crossings);
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                coverage.add(crossings[i], crossings[i + 1], 1.0f / 3);
        }
        return coverage;
    }

    std::vector<Ink> pixels_ = std::vector<Ink>(kWidth * kHeight, Ink{0, 0, 0});
};

// Darker toward the sill, with the sky caught above the shoulder line.
Ink bodyInk(float height) {
    constexpr float kShoulder = 50;
    if (height < kShoulder) return {.paint = 0.5f + 0.45f * height / kShoulder};
    return {.paint = 0.95f, .white = 0.02f + 0.12f * std::exp((kShoulder - height) / 9)};
}

void drawWheel(Canvas& canvas, float axle, float radius) {
    const Point hub{axle, radius};
    const auto disc = [&](float share, float white) {
        canvas.fill(ellipse(hub, share * radius, share * radius), {.white = white});
    };
    // The order matters, as later discs cover earlier ones. The dark arch rises 3 above the tyre
    // and leaves a gap under the body, and the disc of 0.65 turns the bright one of 0.72 into a
    // thin rim.
    canvas.fill(ellipse({axle, radius + 2}, radius + 3, radius + 1), {.white = 0.02f});
    disc(1, 0.14f);
    disc(0.72f, 0.8f);
    disc(0.65f, 0.06f);
    canvas.fill(ellipse(hub, 0.7f * radius, 0.7f * radius, 28, 0.2f), {.white = 0.65f});
    disc(0.1f, 0.2f);
}

Canvas draw(const Shape& shape) {
    Canvas canvas;
    const float middle = (shape.frontAxle + shape.rearAxle) / 2, reach = (shape.rearAxle - shape.frontAxle) / 2;
    // The ellipses lie inside one another and add up: the outer edge of the shadow has an alpha of
    // 0.2, the middle 1 - 0.8 * 0.8 * 0.8 = 0.488.
    for (const float spread : {9.0f, 6.0f, 3.0f})
        canvas.fill(ellipse({middle, 1}, reach + 34 + 4 * spread, spread), {.alpha = 0.2f});
    for (const Outline& part : shape.trim) canvas.fill(rounded(part), {.white = 0.25f});
    canvas.shade(rounded(shape.body), bodyInk);
    // The glass brightens from 0.1 at height 66 to 0.2 at 99. Below 33 the white would be negative
    // and indexOf() would take its square root, so a window has to lie higher than that.
    for (const Outline& window : shape.windows)
        canvas.shade(rounded(window), [](float height) { return Ink{.white = height / 330 - 0.1f}; });
    // An x of 0 means that the shape has no lamp; the same goes for the roundel.
    if (shape.lamp.x > 0) canvas.fill(ellipse(shape.lamp, 9, 3.5f), {.white = 1});
    if (shape.roundel.x > 0) canvas.fill(ellipse(shape.roundel, 14, 14), {.white = 1});
    drawWheel(canvas, shape.frontAxle, shape.wheelRadius);
    drawWheel(canvas, shape.rearAxle, shape.wheelRadius);
    return canvas;
}

// A palette of inks: first the opaque ones by paint and white, then the see-through ones by alpha and paint.
struct Levels {
    int paints, whites, alphas, edgePaints;

    static int nearest(float value, int levels) {
        return static_cast<int>(value * static_cast<float>(levels - 1) + 0.5f);
    }
    static float valueOf(int level, int levels) { return static_cast<float>(level) / static_cast<float>(levels - 1); }

    // With 256 colours the opaque inks take 20 * 11 = 220 indexes. An alpha that rounds to the top
    // step counts as opaque; the 0.488 of the shadow rounds to step 6 of 12 and gives 220 + 6 * 3
    // = 238. White goes by its square root, which makes the steps finer among the dark tones, and
    // see-through inks lose their white.
    int indexOf(Ink ink) const {
        const int alpha = nearest(ink.alpha, alphas + 1);
        if (alpha >= alphas) return nearest(ink.paint, paints) * whites + nearest(std::sqrt(ink.white), whites);
        // The division undoes the multiplication by the alpha on the canvas. Step 0 leaves it out,
        // since a clear pixel has an alpha of 0.
        return paints * whites + alpha * edgePaints + (alpha == 0 ? 0 : nearest(ink.paint / ink.alpha, edgePaints));
    }
    Ink inkOf(int index) const {
        const int edge = index - paints * whites;
        if (edge >= 0) return {valueOf(edge % edgePaints, edgePaints), 0, valueOf(edge / edgePaints, alphas + 1)};
        const float white = valueOf(index % whites, whites);
        return {valueOf(index / whites, paints), white * white};
    }
};

// Either set fills its palette exactly: 3 * 4 + 2 * 2 = 16 and 20 * 11 + 12 * 3 = 256. With more
// levels an index would leave the palette.
constexpr Levels levelsFor(int colours) { return colours == 16 ? Levels{3, 4, 2, 2} : Levels{20, 11, 12, 3}; }

const Bytes& indexesOf(CarBody body, int colours) {
    static std::mutex mutex;
    static std::map<std::pair<CarBody, int>, Bytes> drawn;
    const std::scoped_lock lock(mutex);
    // An empty entry means not drawn yet. The reference stays good after the lock is gone, because
    // a std::map does not move its entries when others are added and a filled entry is not written
    // again.
    Bytes& indexes = drawn[{body, colours}];
    if (!indexes.empty()) return indexes;
    const Canvas canvas = draw(kShapes[static_cast<int>(body)]);
    const Levels levels = levelsFor(colours);
    indexes.assign(kWidth * kHeight, static_cast<std::uint8_t>(levels.indexOf({0, 0, 0})));
    const Ink* pixels = canvas.pixels().data();
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (pixels[i].alpha > 0) indexes[i] = static_cast<std::uint8_t>(levels.indexOf(pixels[i]));
    }
    return indexes;
}

}  // namespace

IndexedPicture paintCar(CarBody body, std::uint32_t rgb, int colours) {
    IndexedPicture picture{kWidth, kHeight, indexesOf(body, colours)};
    for (int index = 0; index < colours; ++index) {
        const Ink ink = levelsFor(colours).inkOf(index);
        // Paint and white can add up to more than 1, as just above the shoulder with 0.95 and
        // nearly 0.14, so a bright paint is cut off at 255 before it becomes a byte.
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>(
                std::min(ink.paint * static_cast<float>(rgb >> shift & 0xFF) + ink.white * 255, 255.0f));
        };
        picture.palette.push_back({channel(16), channel(8), channel(0), static_cast<std::uint8_t>(ink.alpha * 128)});
    }
    return picture;
}

}  // namespace zrvtest
