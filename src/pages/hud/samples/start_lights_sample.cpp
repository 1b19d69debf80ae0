// The gantry of start lights.
#include <algorithm>

#include "pages/hud/samples/samples.h"
#include "pages/hud/samples/vector_kit.h"
#include "ui/geometry.h"

namespace zrvstock {
namespace {

// An unlit lamp is one dark red disc. A lit one is three discs whose order matters: a faint glow
// half as wide again, the lamp over it, then a small highlight up and to the left.
void drawLamp(Vector2 centre, float radius, bool lit) {
    if (!lit) return fillDisc(centre, radius, {58, 18, 18, 255});
    fillDisc(centre, 1.55F * radius, {255, 40, 20, 70});
    fillDisc(centre, radius, {255, 36, 22, 255});
    fillDisc({centre.x - 0.3F * radius, centre.y - 0.3F * radius}, 0.28F * radius, {255, 170, 150, 200});
}

}  // namespace

void drawStartLightsSample(Rectangle area, int count, int rows, int lit) {
    rows = std::max(rows, 1);
    // With less than one row raised to 1 above, this can't divide by zero.
    const float cell = area.height / static_cast<float>(rows);  // each lamp has a square
    fillBox(area, 0.11F, {12, 12, 14, 235});
    fillBox(ui::inset(area, 0.08F * cell), 0.1F, {26, 26, 30, 235});
    if (count < 1) return;

    // The gaps at both ends equal those between lamps. An area of 160 by 40 with 3 lamps in one
    // row gives cells of 40, gaps of (160 - 120) / 4 = 10 and centres at 30, 80 and 130.
    const float gap = (area.width - static_cast<float>(count) * cell) / static_cast<float>(count + 1);
    for (int row = 0; row < rows; ++row) {
        for (int lamp = 1; lamp <= count; ++lamp) {
            const Vector2 centre{area.x + static_cast<float>(lamp) * (gap + cell) - cell / 2,
                                 area.y + (static_cast<float>(row) + 0.5F) * cell};
            drawLamp(centre, 0.34F * cell, lamp <= lit);
        }
    }
}

}  // namespace zrvstock
