// Owners of raylib's images, textures and render targets, and PNG export. Each is empty (false) when loading failed.
#pragma once

#include <raylib.h>

#include <string>
#include <utility>

#include "util/types.h"

namespace zrvstock {

// Creates missing folders. False when the image is empty or the file cannot be written; an older file then stays, and
// `why`, when given, tells the user why, with the system's reason as whyNotWritten words it ("the disk is full").
bool writePng(const Image& image, const Path& path, std::string* why = nullptr);

namespace ui {

// Move-only ownership of one raylib value, which it converts to for raylib's calls.
template <class Value, void (*Unload)(const Value&)>
class Owned {
public:
    Owned() = default;
    explicit Owned(Value value) : value_(value) {}
    Owned(Owned&& other) noexcept : value_(std::exchange(other.value_, {})) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) Unload(std::exchange(value_, std::exchange(other.value_, {})));
        return *this;
    }
    ~Owned() { Unload(value_); }

    void reset() { Unload(std::exchange(value_, {})); }

    const Value& get() const { return value_; }
    operator const Value&() const { return value_; }

protected:
    Value value_{};
};

// These accept an empty value, and a texture that outlived its window.
void unloadImage(const Image& image);
void unloadTexture(const Texture2D& texture);
void unloadRenderTarget(const RenderTexture2D& target);
void unloadFont(const Font& font);

using OwnedFont = Owned<Font, unloadFont>;

// Pixels in memory. Needs no window.
class OwnedImage : public Owned<Image, unloadImage> {
public:
    using Owned::Owned;

    static OwnedImage decode(ByteSpan file);  // PNG or JPEG, told apart by content
    static OwnedImage load(const Path& path);
    static OwnedImage fromRgba(ByteSpan pixels, int width, int height);  // a copy of 4 bytes a pixel

    explicit operator bool() const { return value_.data != nullptr; }
    int width() const { return value_.width; }
    int height() const { return value_.height; }
    Color pixel(int x, int y) const { return GetImageColor(value_, x, y); }
    ByteSpan bytes() const;

    Image* edit() { return &value_; }  // for ImageResize, ImageFormat and their kin
};

// Pixels on the graphics card. The trilinear filter comes with its mipmaps.
class OwnedTexture : public Owned<Texture2D, unloadTexture> {
public:
    using Owned::Owned;

    static OwnedTexture fromImage(const Image& image, TextureFilter filter = TEXTURE_FILTER_BILINEAR);
    static OwnedTexture decode(ByteSpan file, TextureFilter filter = TEXTURE_FILTER_BILINEAR);

    explicit operator bool() const { return value_.id != 0; }
    int width() const { return value_.width; }
    int height() const { return value_.height; }

    OwnedImage readBack() const;
};

// An off-screen surface. Targets do not nest: paint one before the frame that shows it begins.
class RenderTarget : public Owned<RenderTexture2D, unloadRenderTarget> {
public:
    RenderTarget() = default;
    RenderTarget(int width, int height);

    explicit operator bool() const { return value_.id != 0; }
    int width() const { return value_.texture.width; }
    int height() const { return value_.texture.height; }
    const Texture2D& texture() const { return value_.texture; }  // upside down, as OpenGL keeps it

    // Makes the surface anew when it has another size, and says whether it did.
    bool resize(int newWidth, int newHeight);

    template <class Draw>
    void paint(Color background, Draw draw) {
        if (!*this) return;
        BeginTextureMode(value_);
        ClearBackground(background);
        draw();
        EndTextureMode();
    }

    OwnedImage readBack() const;  // upright, 24-bit RGB
};

}  // namespace ui
}  // namespace zrvstock
