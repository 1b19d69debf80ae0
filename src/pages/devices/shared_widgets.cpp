// Small pieces that several cards of the Controllers page use.
#include <algorithm>
#include <cmath>

#include "pages/devices/devices_sections.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

bool percentSlider(Ui& ui, std::string_view id, Rectangle rect, float& fraction, SliderRange range, bool enabled,
                   Color fill) {
    float percent = std::clamp(fraction * 100, range.min, range.max);
    if (!ui.slider(id, rect, percent, range, enabled, fill)) return false;
    fraction = percent / 100;
    return true;
}

std::string percentText(float fraction) { return format("%d%%", std::lround(fraction * 100)); }

}  // namespace zrvstock
