// What the Display page keeps between frames.
#pragma once

#include "app/preview/picture_preview.h"

namespace zrvstock {

inline constexpr Vector2 kFirstZoomPoint{0.235f, 0.135f};

struct DisplayState {
    ScanlineShader shader;
    PicturePreview preview;
    Vector2 zoomPoint = kFirstZoomPoint;  // what the magnifiers look at, in fractions of the fitted picture
    bool previewOpen = false;             // the full-screen preview lies over everything
};

}  // namespace zrvstock
