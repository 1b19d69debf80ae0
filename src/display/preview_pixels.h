// The variants of a preview picture. All work on rows of 8-bit RGBA pixels.
#pragma once

#include <cstdint>
#include <span>

#include "util/types.h"

namespace zrvstock {

// Stands in for a picture that the program does not carry; it has the size of the game's picture.
Bytes fallbackPreviewPixels();

// One field shown as a whole picture: every odd row becomes the average of its neighbours.
void blendOddRows(std::span<std::uint8_t> pixels, int width);

// The console's 16-bit colour with its ordered dither.
void ditherTo16Bit(std::span<std::uint8_t> pixels, int width);

}  // namespace zrvstock
