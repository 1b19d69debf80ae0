// Draws a picture as the game program presents it. Without the shader, every operation draws it plainly scaled.
#pragma once

#include <raylib.h>

#include "display/scanlines.h"
#include "ui/pictures.h"

namespace zrvstock {

class ScanlineShader {
public:
    // These need the window. False when the graphics driver refuses the source.
    bool load();
    bool load(const char* fragmentSource);
    void unload() { program_.reset(); }
    bool loaded() const { return program_.get().id != 0; }

    // Into the current render target.
    void draw(const Texture2D& picture, const PictureFit& fit, const ScanlineLook& look) const;

    // On black, into `target`, which is made anew unless it has that size. False when it cannot be made.
    bool renderWithFit(const Texture2D& picture, int width, int height, const PictureFit& fit, const ScanlineLook& look,
                       ui::RenderTarget& target) const;
    // The same, with the picture fitted as 4:3.
    bool renderFitted(const Texture2D& picture, int width, int height, PictureFitMode mode, const ScanlineLook& look,
                      ui::RenderTarget& target) const;

    // `renderFitted` with scan lines on, into a file.
    bool savePreviewPng(const Texture2D& picture, int width, int height, PictureFitMode mode, float strength,
                        const Path& path, ShaderFilter filter, bool blendLines) const;

private:
    static void unloadProgram(const Shader& program);
    void setUniforms(const Texture2D& picture, const PictureFit& fit, const ScanlineLook& look) const;

    ui::Owned<Shader, unloadProgram> program_;
};

}  // namespace zrvstock
