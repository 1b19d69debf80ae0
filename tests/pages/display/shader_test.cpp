/*
 * Draws small grey pictures through the scanline shader into off-screen targets and compares the
 * pixels read back with values worked out on the CPU. The fixture opens the window before it loads
 * the shader, since OpenGL has no context to compile in without one. The later tests go past plain
 * rendering: a shader that will not load, a picture saved as PNG, and the preview's dithered
 * render. Red, green and blue of the test pictures are equal, so reading green is enough.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/preview/picture_preview.h"
#include "support/test_files.h"
#include "support/ui/test_window.h"

namespace zrvtest {
namespace {

using ui::OwnedImage;
using ui::OwnedTexture;

class Shading : public testing::Test {
protected:
    void SetUp() override {
        openTestWindow();
        ASSERT_TRUE(shader.load());
    }

    // The pixels are filled row by row: for a width of 12, index 13 asks for column 1 of row 1.
    // What greyAt returns is cut to a byte.
    template <class Grey>
    static OwnedTexture greyPicture(int width, int height, Grey greyAt) {
        Bytes pixels;
        for (int i = 0; i < width * height; ++i) {
            const auto grey = static_cast<std::uint8_t>(greyAt(i % width, i / width));
            pixels.insert(pixels.end(), {grey, grey, grey, 255});
        }
        return OwnedTexture::fromImage(OwnedImage::fromRgba(pixels, width, height));
    }

    // The picture is stretched over the whole target, without a border. The last value of the fit
    // is output pixels per display line, which is not the same as per stored row when a picture
    // has more rows than lines.
    OwnedImage render(const OwnedTexture& picture, int width, int height, const ScanlineLook& look) {
        const float lineScale = static_cast<float>(height) / static_cast<float>(displayLinesOf(picture.height()).count);
        const PictureFit fit{0, 0, static_cast<float>(width), static_cast<float>(height), 0, lineScale};
        ui::RenderTarget target;
        // An ASSERT cannot stand in a function that returns a value, so a failed render is noted
        // and the target is read back all the same.
        EXPECT_TRUE(shader.renderWithFit(picture, width, height, fit, look, target));
        return target.readBack();
    }

    // Neighbours differ strongly and the axes are not interchangeable, so a shifted or swapped
    // texel shows: (1, 0) gives 73, (0, 1) gives 151 and (1, 1) gives 253.
    static int speckle(int x, int y) { return (x * 73 + y * 151 + x * y * 29) % 256; }

    ScanlineShader shader;
};

TEST_F(Shading, NearestAtAWholeScaleGivesBackTheSource) {
    const OwnedTexture picture = greyPicture(12, 448, speckle);
    for (const int scale : {2, 3, 4}) {
        const float size = static_cast<float>(scale);
        const PictureFit fit = fitPicture(12 * size, 448 * size, 448, 12.0f / 448, PictureFitMode::WholeRows);
        ui::RenderTarget target;
        // Only the top and the height come from fitPicture; the columns are set to an exact whole
        // scale by hand.
        shader.renderWithFit(picture, 12 * scale, 448 * scale, {0, fit.y, 12 * size, fit.height}, {}, target);
        const OwnedImage image = target.readBack();
        // At even scales the fit starts half a pixel down, so the first row lies on its very edge.
        for (int y = 1; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // At scale 3, output column 7 has to show source column 2. The ASSERT ends the
                // test at the first wrong pixel instead of reporting thousands.
                ASSERT_EQ(image.pixel(x, y).g, speckle(x / scale, y / scale)) << scale << "x at " << x << ", " << y;
            }
        }
    }
}

// Three columns over 1000 pixels: pixel 333 samples 0.0005 past the middle between columns 0 and 1, and pixel 666
// 0.0005 short of the middle between columns 1 and 2.
TEST_F(Shading, NearestTakesTheNextTexelFromHalfwayOn) {
    const OwnedTexture picture = greyPicture(3, 448, [](int x, int) { return 40 + 100 * x; });
    const OwnedImage image = render(picture, 1000, 448, {});
    // The columns are 40, 140 and 240, so rounding the wrong way would give 40 here and 240 at
    // pixel 666.
    EXPECT_EQ(image.pixel(333, 200).g, 140);
    EXPECT_EQ(image.pixel(666, 200).g, 140);
}

// Distances are in texels. The kernels reach 1, 2 and 3 texels, and a filter that is neither
// bilinear nor bicubic is weighed as Lanczos.
double kernelWeight(ShaderFilter filter, double distance) {
    const double d = std::abs(distance);
    if (filter == ShaderFilter::Bilinear) return std::max(1 - d, 0.0);
    if (filter == ShaderFilter::Bicubic) {
        if (d >= 2) return 0;
        return d < 1 ? 1.5 * d * d * d - 2.5 * d * d + 1 : -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
    }
    // Without the case for zero, a sample right on a texel's centre would divide zero by zero.
    const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); };
    return d < 3 ? sinc(d) * sinc(d / 3) : 0;
}

template <class Sample>
double resample(ShaderFilter filter, double position, int count, Sample sampleAt) {
    double sum = 0;
    double weights = 0;
    // Texel i has its centre at i + 0.5. Four texels to each side cover the widest kernel, and
    // those beyond the edge repeat the edge texel: at position 0.2, bilinear gives texel -1 a
    // weight of 0.3 and texel 0 one of 0.7, and both read texel 0.
    for (int i = static_cast<int>(position) - 4; i <= static_cast<int>(position) + 4; ++i) {
        const double weight = kernelWeight(filter, position - (i + 0.5));
        sum += weight * sampleAt(std::clamp(i, 0, count - 1));
        weights += weight;
    }
    // The Lanczos weights do not add up to exactly one, hence the division. Negative weights can
    // push the result outside 0 to 1, and a negative one would turn the later power into NaN.
    return std::clamp(sum / weights, 0.0, 1.0);
}

// Across in the screen's gamma, down in linear light. 896 rows are filtered by row, not by display line.
TEST_F(Shading, TheSmoothFiltersMatchTheirTextbookKernels) {
    for (const int rows : {8, 896}) {
        const OwnedTexture picture = greyPicture(8, rows, speckle);
        for (const ShaderFilter filter : {ShaderFilter::Bilinear, ShaderFilter::Bicubic, ShaderFilter::Lanczos}) {
            const OwnedImage image = render(picture, 20, rows * 5 / 2, {.filter = filter});
            // 400 pixels are the top 20 output rows, which take in the clamped edge; a scale of
            // 2.5 puts the samples at changing distances from the texel centres.
            for (int pixel = 0; pixel < 400; ++pixel) {
                const int x = pixel % 20;
                const int y = pixel / 20;
                const double light = resample(filter, (y + 0.5) / 2.5, rows, [&](int row) {
                    const auto texel = [&](int column) { return speckle(column, row) / 255.0; };
                    return std::pow(resample(filter, (x + 0.5) / 2.5, 8, texel), 2.2);
                });
                ASSERT_NEAR(image.pixel(x, y).g, 255 * std::pow(light, 1 / 2.2), 2)
                    << "filter " << static_cast<int>(filter) << ", " << rows << " rows, at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Shading, TheBeamDarkensTheGapsBetweenLinesWhenThereIsRoomForIt) {
    const OwnedTexture grey = greyPicture(4, 10, [](int, int) { return 128; });
    for (const ShaderFilter filter : {ShaderFilter::Box, ShaderFilter::Bilinear, ShaderFilter::Lanczos}) {
        const OwnedImage half = render(grey, 4, 50, {.filter = filter, .scanlines = true, .strength = 0.5f});
        const OwnedImage full = render(grey, 4, 50, {.filter = filter, .scanlines = true, .strength = 1});
        EXPECT_GT(half.pixel(1, 22).g, 135);
        EXPECT_LT(half.pixel(1, 20).g, 121);
        EXPECT_LT(full.pixel(1, 20).g, half.pixel(1, 20).g - 20);

        double light = 0;  // the beam moves a line's light, and keeps all of it
        for (int y = 20; y < 25; ++y) light += std::pow(full.pixel(1, y).g / 128.0, 2.2) / 5;
        EXPECT_NEAR(light, 1, 0.02);

        // 19 pixels for ten lines are fewer than two a line, so the beam is left out and the grey
        // stays even.
        const OwnedImage cramped = render(grey, 4, 19, {.filter = filter, .scanlines = true, .strength = 1});
        for (int y = 0; y < 19; ++y) EXPECT_EQ(cramped.pixel(1, y).g, 128) << y;
    }
}

TEST_F(Shading, BlendingSharesALinesLightWithItsNeighbours) {
    const OwnedTexture line = greyPicture(4, 9, [](int, int y) { return y == 4 ? 255 : 0; });
    for (const ShaderFilter filter : {ShaderFilter::Nearest, ShaderFilter::Lanczos}) {
        const OwnedImage image = render(line, 4, 9, {.filter = filter, .blendLines = true});
        // The shares are taken in linear light: 255 * 0.5^(1/2.2) is 186 and 255 * 0.25^(1/2.2) is
        // 136.
        EXPECT_NEAR(image.pixel(1, 4).g, 186, 1);  // a half
        EXPECT_NEAR(image.pixel(1, 5).g, 136, 1);  // a quarter
        EXPECT_NEAR(image.pixel(1, 6).g, 0, 2);
    }
}

TEST_F(Shading, ARefusedShaderLeavesPlainPictures) {
    shader.unload();
    EXPECT_FALSE(shader.load("#version 330\nnot a shader"));
    // This one compiles but cannot be linked, as the function it calls has no body; the text
    // before it already fails to compile.
    EXPECT_FALSE(shader.load("#version 330\nvec4 missing(); out vec4 c; void main() { c = missing(); }"));
    const OwnedTexture grey = greyPicture(4, 10, [](int, int) { return 128; });
    EXPECT_EQ(render(grey, 4, 50, {.scanlines = true, .strength = 1}).pixel(1, 20).g, 128);
}

TEST_F(Shading, APngIsUprightAndFittedOnBlack) {
    const TempFolder folder;
    const OwnedTexture picture = greyPicture(4, 4, [](int, int y) { return y < 2 ? 200 : 60; });
    const auto save = [&](int width) {
        return shader.savePreviewPng(picture, width, 12, PictureFitMode::Fill, 0, folder / "shot.png",
                                     ShaderFilter::Box, false);
    };
    EXPECT_FALSE(save(0));
    ASSERT_TRUE(save(24));
    const OwnedImage image = OwnedImage::load(folder / "shot.png");
    // The picture is drawn 16 wide and 12 high, so it fills columns 4 to 19 of the 24. Bright rows
    // above dark ones show that the file is not upside down.
    EXPECT_EQ(image.pixel(3, 1).g, 0);
    EXPECT_EQ(image.pixel(4, 1).g, 200);
    EXPECT_EQ(image.pixel(19, 10).g, 60);
}

TEST_F(Shading, OnlyTheRenderWithTheSettingsIsDithered) {
    PicturePreview preview;
    preview.loadPreviewPictures();
    // Nearest at one to one passes the colours through; a filter that mixes texels could make
    // values in between and spoil the check below.
    PreviewPlan plan{.size = {640, 448}, .fit = {0, 0, 640, 448, 0, 1}, .filter = ShaderFilter::Nearest};
    preview.update(plan, shader);
    plan.source = PreviewPlan::Source::Dithered;
    preview.update(plan, shader);

    const auto is16Bit = [](const ui::RenderTarget& render) {
        const OwnedImage image = render.readBack();
        // A five-bit channel scaled by 8 has its low three bits clear: 200 passes, 203 does not.
        return std::ranges::all_of(image.bytes(), [](std::uint8_t channel) { return channel % 8 == 0; });
    };
    EXPECT_TRUE(is16Bit(preview.withSettings()));
    EXPECT_FALSE(is16Bit(preview.withoutSettings()));
}

}  // namespace
}  // namespace zrvtest
