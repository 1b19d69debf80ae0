/*
 * Draws anti-aliased shapes and text straight into raylib's current batch. Lines, discs and boxes
 * are all turned into polygons and go through `fillPolygon`, which fans triangles from the centre
 * and adds a rim that fades to nothing; outlines go through `strokePolygon`, which lays bands
 * along the edge. Both send their vertices through a `TriangleBatch`, which has rlgl's triangle
 * mode open for as long as it lives, so nothing else may be drawn meanwhile. Text is measured and
 * drawn with the same letter spacing, so a measured width holds for the drawn text.
 */
#include "pages/hud/samples/vector_kit.h"

#include <rlgl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/theme.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr float kLetterSpacing = 1;
constexpr const char* kEllipsis = "...";

struct Vertex {
    Vector2 at;
    Color colour;
};

// One reservation in raylib's batch, filled with untextured triangles.
class TriangleBatch {
public:
    explicit TriangleBatch(std::size_t triangles) {
        // Makes room for three vertices a triangle, flushing the batch if it is too full.
        // `triangles` must therefore cover all that is drawn before the destructor runs.
        rlCheckRenderBatchLimit(static_cast<int>(3 * triangles));
        // raylib's default texture is a white pixel, so the vertex colours come out unchanged.
        rlSetTexture(rlGetTextureIdDefault());
        rlBegin(RL_TRIANGLES);
    }
    // A copy would end the same batch twice.
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;
    ~TriangleBatch() {
        rlEnd();
        rlSetTexture(0);
    }

    // Corners in either order: back-face culling would drop one of the two.
    void triangle(Vertex a, Vertex b, Vertex c) const {
        // The cross product is positive when the corners run clockwise on screen, where y points
        // down. Swapping two of them gives the counter-clockwise order that raylib draws.
        if ((b.at.x - a.at.x) * (c.at.y - a.at.y) > (b.at.y - a.at.y) * (c.at.x - a.at.x)) std::swap(b, c);
        for (const auto& [at, colour] : {a, b, c}) {
            rlColor4ub(colour.r, colour.g, colour.b, colour.a);
            rlVertex2f(at.x, at.y);
        }
    }

    // The corners must go round the outline, because the quad is split along the line from a to c.
    void quad(Vertex a, Vertex b, Vertex c, Vertex d) const {
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

// An outline that runs parallel to a polygon's own, outside it or inside.
struct Rim {
    float offset;
    Color colour;

    // The corner moves along its miter, so neighbouring edges stay joined at any offset.
    Vertex at(const SamplePolygon& polygon, const SamplePolygon::Points& miters, std::size_t corner) const {
        const Vector2 point = polygon.points[corner];
        return {{point.x + offset * miters[corner].x, point.y + offset * miters[corner].y}, colour};
    }
};

// The mean of the corners. It divides by their count, so callers turn away polygons with too few
// corners first.
Vector2 centroidOf(const SamplePolygon& polygon) {
    Vector2 sum{};
    for (std::size_t i = 0; i < polygon.count; ++i) sum = {sum.x + polygon.points[i].x, sum.y + polygon.points[i].y};
    const auto count = static_cast<float>(polygon.count);
    return {sum.x / count, sum.y / count};
}

}  // namespace

Color atOpacity(Color colour, float opacity) {
    // An alpha of 255 at 0.5 becomes 128. Opacity outside 0 to 1 is clamped, and the functions
    // below rely on that when they pass a width or a radius as the opacity.
    return ui::withAlpha(colour, static_cast<int>(std::lround(colour.a * std::clamp(opacity, 0.0F, 1.0F))));
}

// The fan from the centre suits shapes whose corners can all be seen from there, such as convex
// ones.
void fillPolygon(const SamplePolygon& polygon, Color colour) {
    if (colour.a == 0 || polygon.count < 3) return;
    const SamplePolygon::Points miters = polygonMiters(polygon);
    const Vertex centre{centroidOf(polygon), colour};
    const Rim solid{-0.5F, colour};
    // The two rims lie half a pixel either side of the true edge, so the shape keeps its size. The
    // clear one has the same red, green and blue, so the fade doesn't shift in colour.
    const Rim clear{0.5F, ui::withAlpha(colour, 0)};
    // For each edge, one triangle of the fan and two for the rim's quad.
    const TriangleBatch batch(3 * polygon.count);
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const std::size_t j = polygon.after(i);
        const Vertex from = solid.at(polygon, miters, i);
        const Vertex to = solid.at(polygon, miters, j);
        batch.triangle(centre, from, to);
        batch.quad(from, to, clear.at(polygon, miters, j), clear.at(polygon, miters, i));
    }
}

void strokePolygon(const SamplePolygon& polygon, float width, Color colour) {
    // A width of 0.4 is drawn one pixel wide at 40 % of the alpha; from 1 upwards the alpha stays
    // as it is.
    const Color solid = atOpacity(colour, width);
    if (solid.a == 0 || polygon.count < 3) return;
    const Color clear = ui::withAlpha(colour, 0);
    const float half = std::max(width, 1.0F) / 2;
    // From the inside out: fade in, solid, fade out. A width of 3 puts the rims at -2, -1, 1 and
    // 2; at a width of 1 the two solid rims meet at 0.
    const std::array<Rim, 4> rims{
        {{-half - 0.5F, clear}, {-half + 0.5F, solid}, {half - 0.5F, solid}, {half + 0.5F, clear}}};
    const SamplePolygon::Points miters = polygonMiters(polygon);
    // Three bands of two triangles for each edge.
    const TriangleBatch batch(6 * polygon.count);
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const std::size_t j = polygon.after(i);
        for (std::size_t band = 0; band + 1 < rims.size(); ++band) {
            const Rim& inner = rims[band];
            const Rim& outer = rims[band + 1];
            batch.quad(inner.at(polygon, miters, i), inner.at(polygon, miters, j), outer.at(polygon, miters, j),
                       outer.at(polygon, miters, i));
        }
    }
}

void fillLine(Vector2 from, Vector2 to, float width, Color colour) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A line with no length has no direction, and the division below would blow up.
    if (length < 0.0001F) return;
    // Half the width over the length, so that (dx, dy) is the line's direction turned by a right
    // angle and half a width long. From (0, 0) to (10, 0) at a width of 4 it is (0, 2).
    const float reach = std::max(width, 1.0F) / 2 / length;
    const float dx = (from.y - to.y) * reach;
    const float dy = (to.x - from.x) * reach;
    fillPolygon(
        {{from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}, {to.x - dx, to.y - dy}, {from.x - dx, from.y - dy}},
        atOpacity(colour, width));
}

void fillDisc(Vector2 centre, float radius, Color colour) {
    // Below a radius of 1 the disc stays at 1 and fades instead: 0.4 gives 40 % of the alpha.
    fillPolygon(circlePolygon(centre, std::max(radius, 1.0F)), atOpacity(colour, radius));
}

void fillCross(Vector2 centre, float reach, float width, Color colour) {
    fillLine({centre.x, centre.y - reach}, {centre.x, centre.y + reach}, width, colour);
    fillLine({centre.x - reach, centre.y}, {centre.x + reach, centre.y}, width, colour);
}

void fillBox(Rectangle rect, float roundness, Color colour) {
    if (rect.width <= 0 || rect.height <= 0) return;
    fillPolygon(roundedRectPolygon(rect, roundness * std::min(rect.width, rect.height)), colour);
}

void drawSamplePanel(Rectangle rect, float opacity) {
    fillBox(rect, 0.09F, atOpacity(sample_colour::black(), opacity));
}

float measureSampleText(const Font& font, const std::string& text, float size) {
    return MeasureTextEx(font, text.c_str(), size, kLetterSpacing).x;
}

void drawSampleText(const Font& font, const std::string& text, const SampleText& style) {
    if (style.colour.a == 0 || text.empty()) return;
    float size = style.size;
    Vector2 extent = MeasureTextEx(font, text.c_str(), size, kLetterSpacing);
    if (extent.x > style.maxWidth) {
        size *= style.maxWidth / extent.x;
        // Measured again, because the letter spacing stays at one pixel and doesn't shrink with
        // the size.
        extent = MeasureTextEx(font, text.c_str(), size, kLetterSpacing);
    }
    if (size < 1) return;
    // Whole pixels keep the glyphs sharp. The anchor is the share of the width that lies left of
    // `at.x`.
    const Vector2 corner{std::round(style.at.x - extent.x * style.anchor),
                         std::round(style.at.y - extent.y / 2 - 0.05F * size)};
    DrawTextEx(font, text.c_str(), corner, size, kLetterSpacing, style.colour);
}

std::string fitSampleText(const Font& font, std::string text, float size, float maxWidth) {
    if (text.empty() || measureSampleText(font, text, size) <= maxWidth) return text;
    std::string_view rest = text;
    takeUtf8(rest);
    // The length in bytes of the first character, which the loop below never cuts into.
    const std::size_t first = text.size() - rest.size();
    std::string kept = text;
    while (kept.size() > first) {
        // Spaces left at the end go too: when "Max Power" is cut back to "Max ", the result is
        // "Max..." and not "Max ...". If nothing fits, the first character and the dots are
        // returned even though they are too wide.
        eraseLastUtf8Char(kept);
        while (kept.size() > first && kept.ends_with(' ')) kept.pop_back();
        if (measureSampleText(font, kept + kEllipsis, size) <= maxWidth) break;
    }
    return kept + kEllipsis;
}

}  // namespace zrvstock
