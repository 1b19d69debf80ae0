/*
 * Renders a preview picture twice through the scanline shader: once with the plan's filter and
 * line blending, once with the nearest filter alone. The first may start from a dithered or
 * row-blended variant, made from the plain picture when first needed and then kept. Nothing is
 * rendered again while the plan and the shader's loaded state stay the same.
 */
#include "app/preview/picture_preview.h"

#include "display/preview_pixels.h"
#include "platform/resources.h"

namespace zrvstock {
namespace {

using ui::OwnedImage;
using ui::OwnedTexture;

OwnedTexture loadPicture(Resource id) {
    OwnedImage image = OwnedImage::decode(loadResource(id));
    if (!image) image = OwnedImage::fromRgba(fallbackPreviewPixels(), kGamePictureWidth, kGamePictureLines);
    return OwnedTexture::fromImage(image);
}

OwnedTexture variantOf(const OwnedTexture& picture, void (*change)(std::span<std::uint8_t>, int)) {
    OwnedImage image = picture.readBack();
    // The change works on four bytes a pixel. Converting can replace the pixel buffer, so its
    // address and size are read only afterwards.
    ImageFormat(image.edit(), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    change({static_cast<std::uint8_t*>(image.edit()->data), image.bytes().size()}, image.width());
    return OwnedTexture::fromImage(image, TEXTURE_FILTER_POINT);
}

}  // namespace

void PicturePreview::loadPreviewPictures() {
    pictures_ = {loadPicture(Resource::PreviewRace), loadPicture(Resource::PreviewMenu),
                 loadPicture(Resource::PreviewTitle)};
}

const OwnedTexture& PicturePreview::sourceFor(const PreviewPlan& plan) {
    const OwnedTexture& plain = picture(plan.scene);
    if (plan.source == PreviewPlan::Source::Plain) return plain;
    const bool dithered = plan.source == PreviewPlan::Source::Dithered;
    OwnedTexture& variant = dithered ? ditheredRace_ : oneField_[static_cast<std::size_t>(plan.scene)];
    if (!variant) variant = variantOf(plain, dithered ? ditherTo16Bit : blendOddRows);
    // A variant that could not be made falls back to the plain picture, and stays empty, so the
    // next call tries again.
    return variant ? variant : plain;
}

void PicturePreview::update(const PreviewPlan& plan, const ScanlineShader& shader) {
    // The loaded state is compared too, so that a shader loaded later redraws an unchanged plan.
    if (plan == plan_ && shader.loaded() == shaded_) return;
    plan_ = plan;
    shaded_ = shader.loaded();

    const auto [width, height] = plan.size;
    shader.renderWithFit(sourceFor(plan), width, height, plan.fit,
                         {.filter = plan.filter, .blendLines = plan.blendLines}, withSettings_);
    shader.renderWithFit(picture(plan.scene), width, height, plan.fit, {.filter = ShaderFilter::Nearest},
                         withoutSettings_);
    for (const ui::RenderTarget* render : {&withSettings_, &withoutSettings_}) {
        if (*render) SetTextureFilter(render->texture(), TEXTURE_FILTER_POINT);
    }
}

}  // namespace zrvstock
