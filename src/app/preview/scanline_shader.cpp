/*
 * Holds the compiled program and draws pictures through it, into the current render target or one
 * that it sizes itself. savePreviewPng goes through renderFitted, which works out the fit, then
 * renderWithFit, which clears to black, and so to draw. The program is the only state kept between
 * calls: draw sets every uniform again, so no look carries over to the next picture. A failed load
 * leaves the program empty, and draw then scales without it.
 */
#include "app/preview/scanline_shader.h"

#include <rlgl.h>

#include "app/preview/scanline_glsl.h"

namespace zrvstock {

void ScanlineShader::unloadProgram(const Shader& program) {
    // Deleting a program needs the window's OpenGL context, so nothing is deleted once the window
    // is closed.
    if (program.locs != nullptr && IsWindowReady()) UnloadShader(program);
}

bool ScanlineShader::load() { return load(kScanlineGlsl); }

bool ScanlineShader::load(const char* fragmentSource) {
    // A program that is already there stays, whatever source this call brings; unload first to
    // replace it.
    if (loaded()) return true;
    // With null for the vertex shader raylib uses its own, which supplies fragTexCoord and
    // fragColor.
    program_ = decltype(program_)(LoadShaderFromMemory(nullptr, fragmentSource));
    // raylib answers a failed compile with no program, and a failed link with its own.
    if (!loaded() || program_.get().id == rlGetShaderIdDefault()) unload();
    return loaded();
}

void ScanlineShader::setUniforms(const Texture2D& picture, const PictureFit& fit, const ScanlineLook& look) const {
    const auto set = [&](const char* name, const void* value, ShaderUniformDataType type) {
        SetShaderValue(program_, GetShaderLocation(program_, name), value, type);
    };
    const auto setInt = [&](const char* name, int value) { set(name, &value, SHADER_UNIFORM_INT); };
    const auto setFloat = [&](const char* name, float value) { set(name, &value, SHADER_UNIFORM_FLOAT); };

    const Vector2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const DisplayLines lines = displayLinesOf(picture.height);
    const Beam beam = beamFor(look, fit);
    set("texSize", &size, SHADER_UNIFORM_VEC2);
    setInt("rowsPerLine", lines.rowsPerLine);
    setInt("lines", lines.count);
    setInt("cols", picture.width);
    // With 240 lines drawn 960 pixels high this is 0.5 * 240 / 960 = 0.125, so a pixel covers a
    // quarter of a line. draw has already turned away a height of zero.
    setFloat("halfPixel", 0.5f * static_cast<float>(lines.count) / fit.height);
    setFloat("mixBeam", beam.mixBeam);
    setFloat("widthK", beam.widthK);
    setFloat("field", 0);  // a still picture emphasises neither field
    setInt("parity", -1);
    setInt("filterMode", static_cast<int>(look.filter));
    setInt("blendLines", look.blendLines ? 1 : 0);
}

void ScanlineShader::draw(const Texture2D& picture, const PictureFit& fit, const ScanlineLook& look) const {
    if (picture.width <= 0 || picture.height <= 0 || fit.height <= 0) return;
    // Box without scan lines is left to the plain draw even when the program is loaded.
    const bool shaded = loaded() && (look.filter != ShaderFilter::Box || look.scanlines);
    if (shaded) {
        BeginShaderMode(program_);
        setUniforms(picture, fit, look);
    }
    DrawTexturePro(picture, {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)},
                   {fit.x, fit.y, fit.width, fit.height}, {}, 0, WHITE);
    // raylib gathers quads into batches; leaving shader mode draws this one while the program is
    // still in use.
    if (shaded) EndShaderMode();
}

bool ScanlineShader::renderWithFit(const Texture2D& picture, int width, int height, const PictureFit& fit,
                                   const ScanlineLook& look, ui::RenderTarget& target) const {
    // A size below one pixel leaves the target as it was.
    if (width < 1 || height < 1) return false;
    target.resize(width, height);
    target.paint(BLACK, [&] { draw(picture, fit, look); });
    return static_cast<bool>(target);
}

bool ScanlineShader::renderFitted(const Texture2D& picture, int width, int height, PictureFitMode mode,
                                  const ScanlineLook& look, ui::RenderTarget& target) const {
    // The fit counts display lines, not texture rows, so a picture with several rows to a line is
    // fitted by its line count.
    const PictureFit fit = fitPicture(static_cast<float>(width), static_cast<float>(height),
                                      displayLinesOf(picture.height).count, 4.0f / 3, mode);
    return renderWithFit(picture, width, height, fit, look, target);
}

bool ScanlineShader::savePreviewPng(const Texture2D& picture, int width, int height, PictureFitMode mode,
                                    float strength, const Path& path, ShaderFilter filter, bool blendLines) const {
    const ScanlineLook look{.filter = filter, .scanlines = true, .strength = strength, .blendLines = blendLines};
    ui::RenderTarget target;
    // Nothing is written when the render fails.
    return renderFitted(picture, width, height, mode, look, target) && writePng(target.readBack(), path);
}

}  // namespace zrvstock
