// Where the game's picture lands in a window or on a monitor.
#pragma once

#include "settings/choices.h"

namespace zrvstock {

inline constexpr int kGamePictureWidth = 640;
inline constexpr int kGamePictureLines = 448;

// In the target's pixels. All zero when there is nothing to draw.
struct PictureFit {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int wholeScale = 0;   // pixels for each line when that was made a whole number, else 0
    float lineScale = 0;  // pixels for each line

    bool operator==(const PictureFit&) const = default;
};

// `aspect` is the picture's width over its height as it is shown.
PictureFit fitPicture(float targetWidth, float targetHeight, int rows, float aspect, PictureFitMode mode);

}  // namespace zrvstock
