/*
 * Moves pictures between files, memory and the graphics card, with an owner for each raylib value
 * on the way. A step that fails gives an empty owner, which the next step accepts and passes on,
 * so `OwnedTexture::decode` needs no check between its two halves. Decoding works without a
 * window, while textures and render targets are made only when one is open.
 */
#include "ui/pictures.h"

#include <rlgl.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "platform/file_changes.h"
#include "platform/files.h"

namespace zrvstock {

bool writePng(const Image& image, const Path& path, std::string* why) {
    const auto notWritten = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (image.data == nullptr) return notWritten("the picture could not be drawn");
    int size = 0;
    // raylib allocated this buffer, so raylib's `MemFree` has to release it, on the early return
    // too.
    const std::unique_ptr<unsigned char, decltype(&MemFree)> png(ExportImageToMemory(image, ".png", &size), MemFree);
    if (!png || size <= 0) return notWritten("the picture could not be drawn");
    const FileReplacement written = replaceFile(path, ByteSpan(png.get(), static_cast<std::size_t>(size)));
    // `notWritten` returns false, so the right side both stores the reason and gives the result;
    // it runs only when the replacement failed.
    return written || notWritten(whyNotWritten(path, written));
}

namespace ui {

void unloadImage(const Image& image) { UnloadImage(image); }

void unloadTexture(const Texture2D& texture) {
    // Closing the window ends the OpenGL context, and unloading after that would call into a
    // context that is gone.
    if (texture.id != 0 && IsWindowReady()) UnloadTexture(texture);
}

void unloadRenderTarget(const RenderTexture2D& target) {
    if (target.id != 0 && IsWindowReady()) UnloadRenderTexture(target);
}

void unloadFont(const Font& font) {
    if (font.texture.id != 0 && IsWindowReady()) UnloadFont(font);
}

OwnedImage OwnedImage::decode(ByteSpan file) {
    // Two bytes are needed for the JPEG test below, and raylib takes the size as an int.
    if (file.size() < 2 || file.size() > INT_MAX) return {};
    const bool isJpeg = file[0] == 0xFF && file[1] == 0xD8;
    return OwnedImage(LoadImageFromMemory(isJpeg ? ".jpg" : ".png", file.data(), static_cast<int>(file.size())));
}

OwnedImage OwnedImage::load(const Path& path) {
    Bytes file;
    return readFile(path, file) ? decode(file) : OwnedImage();
}

OwnedImage OwnedImage::fromRgba(ByteSpan pixels, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // The copy below relies on this exact match: 2 by 3 pixels must come as 24 bytes. The product
    // is taken in `size_t`, since it could overflow an int.
    if (pixels.size() != std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return {};
    OwnedImage image(GenImageColor(width, height, {}));
    std::ranges::copy(pixels, static_cast<unsigned char*>(image.value_.data));
    return image;
}

ByteSpan OwnedImage::bytes() const {
    if (!*this) return {};
    return {static_cast<const unsigned char*>(value_.data),
            static_cast<std::size_t>(GetPixelDataSize(width(), height(), value_.format))};
}

OwnedTexture OwnedTexture::fromImage(const Image& image, TextureFilter filter) {
    if (image.data == nullptr || !IsWindowReady()) return {};
    OwnedTexture texture(LoadTextureFromImage(image));
    if (!texture) return {};
    // Has to come before the filter is set, because raylib applies the trilinear one only to a
    // texture that already has mipmaps.
    if (filter == TEXTURE_FILTER_TRILINEAR) GenTextureMipmaps(&texture.value_);
    SetTextureFilter(texture, filter);
    // raylib's default repeats, which bleeds the opposite edge into a stretched picture.
    SetTextureWrap(texture, TEXTURE_WRAP_CLAMP);
    return texture;
}

OwnedTexture OwnedTexture::decode(ByteSpan file, TextureFilter filter) {
    return fromImage(OwnedImage::decode(file), filter);
}

OwnedImage OwnedTexture::readBack() const { return *this ? OwnedImage(LoadImageFromTexture(value_)) : OwnedImage(); }

RenderTarget::RenderTarget(int width, int height) {
    if (width > 0 && height > 0 && IsWindowReady()) value_ = LoadRenderTexture(width, height);
    // raylib hands out a target even when the driver refused its size.
    if (*this && !rlFramebufferComplete(value_.id)) reset();
}

bool RenderTarget::resize(int newWidth, int newHeight) {
    // A surface that could not be made has size 0 by 0, so asking again for a real size tries
    // again and returns true. True means that the old content is gone, not that the new surface is
    // usable.
    if (newWidth == width() && newHeight == height()) return false;
    *this = RenderTarget(newWidth, newHeight);
    return true;
}

OwnedImage RenderTarget::readBack() const {
    if (!*this) return {};
    const OwnedImage rgba(LoadImageFromTexture(texture()));
    if (!rgba) return {};

    // In one pass, since raylib's own conversion takes every pixel through four floats.
    const auto columns = static_cast<std::size_t>(width());
    const auto rows = static_cast<std::size_t>(height());
    // The result is freed by `UnloadImage`, so its pixels must come from raylib's allocator.
    auto* rgb = static_cast<unsigned char*>(MemAlloc(static_cast<unsigned>(3 * columns * rows)));
    if (rgb == nullptr) return {};
    unsigned char* to = rgb;
    // OpenGL keeps the bottom row first, so reading from the last row to the first turns the
    // picture upright. The test comes before the decrement, which lets the unsigned counter end
    // after row 0: two rows give 1, then 0.
    for (std::size_t row = rows; row-- > 0;) {
        const unsigned char* from = rgba.bytes().data() + 4 * columns * row;
        // Copies three of each pixel's four bytes, which drops the alpha.
        for (std::size_t column = 0; column < columns; ++column, from += 4, to += 3) std::memcpy(to, from, 3);
    }
    return OwnedImage({rgb, width(), height(), 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8});
}

}  // namespace ui
}  // namespace zrvstock
