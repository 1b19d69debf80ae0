#include "display/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace zrvstock {
namespace {

bool prefersWholeRows(PictureFitMode mode, float whole, float exact) {
    if (whole < 2) return false;
    // Below three pixels a line, uneven lines show more than a smaller picture does.
    if (mode == PictureFitMode::Auto) return exact < 3 || whole >= 0.9f * exact;
    return mode == PictureFitMode::WholeRows;
}

}  // namespace

PictureFit fitPicture(float targetWidth, float targetHeight, int rows, float aspect, PictureFitMode mode) {
    if (aspect <= 0 || targetWidth <= 0 || targetHeight <= 0 || rows < 1) return {};
    const float tallest = std::min(targetWidth / aspect, targetHeight);
    const float exact = tallest / static_cast<float>(rows);
    const float whole = std::floor(exact + 0.0001f);
    if (!prefersWholeRows(mode, whole, exact)) {
        const float width = aspect * tallest;
        return {(targetWidth - width) / 2, (targetHeight - tallest) / 2, width, tallest, 0, exact};
    }

    const int scale = static_cast<int>(whole);
    const float height = whole * static_cast<float>(rows);
    const float width = aspect * height;
    // At an even scale, half a pixel puts the middle of each line on a pixel instead of between two.
    const float y = std::floor((targetHeight - height) / 2) + (scale % 2 == 0 ? 0.5f : 0);
    return {std::floor((targetWidth - width) / 2), y, width, height, scale, whole};
}

}  // namespace zrvstock
