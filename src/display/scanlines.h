// What the scanline shader is asked to draw, and the numbers that follow from it.
#pragma once

#include "display/picture_fit.h"

namespace zrvstock {

// The shader's `filterMode`.
enum class ShaderFilter { Nearest = 0, Bilinear = 2, Box = 3, Bicubic = 4, Lanczos = 5 };

ShaderFilter scalingFilterCode(PictureFilter filter);

struct ScanlineLook {
    ShaderFilter filter = ShaderFilter::Nearest;
    bool scanlines = false;
    float strength = 0;  // 0 to 1
    bool blendLines = false;
};

// A picture drawn at a multiple of the console's size has several rows for each line of the television.
struct DisplayLines {
    int rowsPerLine = 1;
    int count = 0;
};

DisplayLines displayLinesOf(int sourceHeight);

// The first half of the strength fades from flat lines to the beam, the second half narrows the beam.
struct Beam {
    float mixBeam = 0;
    float widthK = 1;
};

Beam beamFor(const ScanlineLook& look, const PictureFit& fit);

}  // namespace zrvstock
