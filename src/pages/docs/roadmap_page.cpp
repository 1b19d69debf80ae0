// The roadmap: a card for each section, each put into the column that is shortest so far.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "docs/roadmap.h"
#include "pages/docs/docs_pages.h"

namespace zrvstock {

using namespace ui;

namespace {

// Packs cards of unequal height into two or three columns inside one scroll area. A running height
// for each column gives the next card its place and grows by that card and a gap. The totals start
// from zero at each drawing, so the packing follows the current width.
constexpr float kGap = 16;
constexpr float kBulletGap = 8;

// Returns the card's height.
float drawSection(Ui& ui, const RoadmapSection& section, float x, float y, float width) {
    const float textWidth = width - 56;
    float height = 60;
    // Measures with the width and size used for drawing, as the card is painted before its text.
    for (const std::string_view bullet : section.bullets)
        height += ui.wrappedHeight(bullet, textWidth, 13.5f) + kBulletGap;
    height = std::floor(height);
    ui.card({x, y, width, height}, section.title);

    y += 50;
    for (const std::string_view bullet : section.bullets) {
        ui.circle(x + 24, y + 9, 3, colour::kAccent);
        y += ui.textWrapped(bullet, x + 36, y, textWidth, 13.5f) + kBulletGap;
    }
    return height;
}

}  // namespace

void App::drawRoadmapPage() {
    drawPageTitle("Roadmap", "What is coming to ZRV Vedezorivavar. Plans, not promises: the order can change.");
    const Rectangle area = docsPageArea(ui);
    std::vector<float> columnHeights(area.width >= 900 ? 3 : 2);
    const auto count = static_cast<float>(columnHeights.size());
    // A width of 1000 gives (1000 - 14 - 32) / 3 = 318 a column.
    const float width = std::floor((area.width - 14 - kGap * (count - 1)) / count);

    const float top = area.y - ui.beginScroll("roadmap", area);
    for (const RoadmapSection& section : roadmapSections()) {
        // Of equal columns the leftmost is taken, so the first card goes to the left.
        const auto shortest = std::ranges::min_element(columnHeights);
        const float x = area.x + static_cast<float>(shortest - columnHeights.begin()) * (width + kGap);
        *shortest += drawSection(ui, section, x, top + *shortest, width) + kGap;
    }
    // The tallest column sets how far the page scrolls.
    ui.endScroll("roadmap", std::ranges::max(columnHeights));
}

}  // namespace zrvstock
