#include "display/scanlines.h"

#include <algorithm>

namespace zrvstock {

ShaderFilter scalingFilterCode(PictureFilter filter) {
    switch (filter) {
        case PictureFilter::Nearest: return ShaderFilter::Nearest;
        case PictureFilter::Bicubic: return ShaderFilter::Bicubic;
        case PictureFilter::Lanczos: return ShaderFilter::Lanczos;
        default: return ShaderFilter::Bilinear;
    }
}

DisplayLines displayLinesOf(int sourceHeight) {
    const int rowsPerLine = std::max((sourceHeight + kGamePictureLines / 2) / kGamePictureLines, 1);
    return {rowsPerLine, sourceHeight / rowsPerLine};
}

Beam beamFor(const ScanlineLook& look, const PictureFit& fit) {
    float strength = look.scanlines ? look.strength : 0;
    // With few pixels to a line, and not a whole number of them, the beam would only make moiré.
    if (fit.wholeScale <= 1) strength *= std::clamp(fit.lineScale - 2, 0.0f, 1.0f);
    strength = std::clamp(strength, 0.0f, 1.0f);
    return {.mixBeam = std::min(2 * strength, 1.0f), .widthK = 1 - 0.35f * std::max(2 * strength - 1, 0.0f)};
}

}  // namespace zrvstock
