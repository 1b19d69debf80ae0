/*
 * Makes a synthetic picture as RGBA bytes and alters such pictures in place. Both in-place passes
 * work out the rows from the span's size, so the width must be the one the rows were packed with;
 * a width below 1 leaves the pixels alone.
 */
#include "display/preview_pixels.h"

#include <algorithm>
#include <cstddef>

#include "display/picture_fit.h"

namespace zrvstock {
namespace {

constexpr std::size_t kPixelSize = 4;
constexpr int kDither[4][4] = {{2, 3, 3, 0}, {-2, -1, -1, 0}, {3, 2, 2, 0}, {-1, -2, -2, 0}};

}  // namespace

Bytes fallbackPreviewPixels() {
    Bytes pixels;
    pixels.reserve(kPixelSize * kGamePictureWidth * kGamePictureLines);
    const auto add = [&](int red, int green, int blue) {
        for (const int channel : {red, green, blue, 255}) pixels.push_back(static_cast<std::uint8_t>(channel));
    };
    for (int y = 0; y < kGamePictureLines; ++y) {
        for (int x = 0; x < kGamePictureWidth; ++x) {
            // Runs from 40 at the left edge to 219 at x = 639, so the channels made from it fit a
            // byte without a clamp.
            const int ramp = 40 + 180 * x / kGamePictureWidth;
            if (y % 2 == 1 && x > 400) {
                add(230, 230, 230);
            } else {
                add(ramp, ramp / 2, 255 - ramp);
            }
        }
    }
    return pixels;
}

void blendOddRows(std::span<std::uint8_t> pixels, int width) {
    if (width < 1) return;
    const std::size_t stride = kPixelSize * static_cast<std::size_t>(width);
    const std::size_t rows = pixels.size() / stride;
    for (std::size_t y = 1; y < rows; y += 2) {
        std::uint8_t* const row = &pixels[y * stride];
        const std::uint8_t* const above = row - stride;
        // Odd rows are written and even ones read, so no average takes in an altered row. A last
        // odd row, such as 447 of 448, has nothing below it and becomes a copy of the row above.
        const std::uint8_t* const below = y + 1 < rows ? row + stride : above;
        for (std::size_t i = 0; i < stride; ++i) row[i] = static_cast<std::uint8_t>((above[i] + below[i] + 1) / 2);
    }
}

void ditherTo16Bit(std::span<std::uint8_t> pixels, int width) {
    if (width < 1) return;
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t pixel = 0; pixel < pixels.size() / kPixelSize; ++pixel) {
        const int offset = kDither[pixel / columns % 4][pixel % columns % 4];
        for (std::uint8_t& channel : pixels.subspan(pixel * kPixelSize, 3)) {
            // Clamping first stops 254 + 3 from wrapping to 1; dropping the low three bits then
            // turns 102 + 3 into 104.
            channel = static_cast<std::uint8_t>(std::clamp(channel + offset, 0, 255) & ~7);
        }
    }
}

}  // namespace zrvstock
