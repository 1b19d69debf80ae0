/*
 * Turns font files into glyph images, packs those into a texture and draws and measures text from
 * it. FontCache works in stages: findFonts settles the paths, file reads one on first use,
 * rasterise makes the glyphs, and get stores the resulting SizedFont by size and style. When a
 * stage yields nothing, the empty result travels on and ends in raylib's built-in font. A
 * SizedFont handles both cases alike, as its Font views either its own atlas or raylib's data,
 * scaled by a stretch factor.
 */
#include "ui/fonts.h"

#include <rlgl.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "util/unicode.h"

namespace zrvstock::ui {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr int kGlyphPadding = 2;
constexpr int kLineGap = 2;  // pixels between the lines of a text with line feeds
// Kept apart from the other characters because a family may have to take them from a different
// file.
constexpr std::array kArrows{0x2192, 0x2190};

// Latin-1, then dashes, the ellipsis, curly quotes, comparisons and the bullet.
std::vector<int> charactersButArrows() {
    std::vector<int> characters;
    // The three steps give 95 + 96 + 10 = 201 characters. Their order must be the same on every
    // call, since rasterise pairs glyphs with measured advances by index.
    for (int c = 32; c <= 126; ++c) characters.push_back(c);
    for (int c = 160; c <= 255; ++c) characters.push_back(c);
    for (const int c : {0x2013, 0x2014, 0x2026, 0x2018, 0x2019, 0x201C, 0x201D, 0x2264, 0x2265, 0x2022}) {
        characters.push_back(c);
    }
    return characters;
}

// The rasteriser trusts its input, so it is not given what is plainly no font.
bool looksLikeTrueType(ByteSpan file) {
    constexpr std::array<unsigned char, 4> kVersion{0, 1, 0, 0};
    // The size is tested first, so the comparison cannot run past the end of a shorter or empty
    // file.
    return file.size() >= 1024 && std::equal(kVersion.begin(), kVersion.end(), file.begin());
}

void appendGlyphs(std::vector<GlyphInfo>& glyphs, ByteSpan file, int pixelSize, std::span<const int> characters) {
    if (!looksLikeTrueType(file)) return;
    // Zero to begin with, so a load that gives null and no count appends an empty range.
    int count = 0;
    GlyphInfo* loaded = LoadFontData(file.data(), static_cast<int>(file.size()), pixelSize, characters.data(),
                                     static_cast<int>(characters.size()), FONT_DEFAULT, &count);
    glyphs.insert(glyphs.end(), loaded, loaded + count);
    // Frees only the array. The entries were copied with their image pointers, so the pixels now
    // belong to whoever holds `glyphs`.
    MemFree(loaded);
}

FontFamily freeFamily(const std::string& drive) {
    const std::string folder = drive + "/usr/share/fonts/truetype/";
    return {.paths = {folder + "open-sans/OpenSans-Regular.ttf", folder + "open-sans/OpenSans-Semibold.ttf",
                      folder + "open-sans/OpenSans-Bold.ttf", folder + "dejavu/DejaVuSansMono.ttf"},
            .lacksArrows = true};
}

}  // namespace

std::vector<FontFamily> systemFontFamilies() {
    const std::string folder = "C:\\Windows\\Fonts\\";
    const FontFamily windows{
        .paths = {folder + "segoeui.ttf", folder + "seguisb.ttf", folder + "segoeuib.ttf", folder + "consola.ttf"}};
    // The order is the preference, as findFonts stops at the first match.
    return {windows, freeFamily(""), freeFamily("Z:")};  // Wine shows the host's files as drive Z
}

// The vectors and the atlas stay empty here. With raylib's base size of 10, a pixel size of 25
// gives a stretch of 2.5.
SizedFont::SizedFont(int pixelSize) : pixelSize_(pixelSize), font_(GetFontDefault()) {
    stretch_ = static_cast<float>(pixelSize) / static_cast<float>(font_.baseSize);
    indexGlyphs();
}

SizedFont::SizedFont(int pixelSize, std::vector<GlyphInfo> glyphs) : pixelSize_(pixelSize), glyphs_(std::move(glyphs)) {
    const int count = static_cast<int>(glyphs_.size());
    Rectangle* places = nullptr;
    const OwnedImage atlas(GenImageFontAtlas(glyphs_.data(), &places, count, pixelSize, kGlyphPadding, 0));
    // raylib allocates the array of places, so it is copied into the vector and then freed.
    places_.assign(places, places + count);
    MemFree(places);
    // The atlas has its own copy of the pixels by now. The exchange leaves an empty image behind,
    // so no glyph keeps a pointer to freed memory.
    for (GlyphInfo& glyph : glyphs_) UnloadImage(std::exchange(glyph.image, {}));

    atlas_ = OwnedTexture::fromImage(atlas);
    // The Font points into both vectors, so neither may be resized after this.
    font_ = {pixelSize, count, kGlyphPadding, atlas_, places_.data(), glyphs_.data()};
    indexGlyphs();
}

void SizedFont::indexGlyphs() {
    for (int character = 0; int& glyph : latinGlyphs_) glyph = GetGlyphIndex(font_, character++);
    // Must follow the loop, which finds the space's index. A tab becomes exactly one space wide,
    // and draw skips all three characters by comparing with that index.
    latinGlyphs_[kNoBreakSpace] = latinGlyphs_['\t'] = latinGlyphs_[' '];
}

int SizedFont::glyphOf(char32_t character) const {
    return character < latinGlyphs_.size() ? latinGlyphs_[character]
                                           : GetGlyphIndex(font_, static_cast<int>(character));
}

float SizedFont::advance(int glyph) const {
    const int pixels = font_.glyphs[glyph].advanceX;
    // The built-in font has no advances, so its glyph's width in the atlas serves instead: 5
    // pixels at a stretch of 2 move the pen by 10.
    return (pixels > 0 ? static_cast<float>(pixels) : font_.recs[glyph].width) * stretch_;
}

float SizedFont::width(std::string_view text) const {
    float widest = 0;
    float line = 0;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        // For "ab", a line feed and "c", at 6 pixels each, the line runs 6, 12, 0, 6 and the
        // widest stays 12.
        line = character == '\n' ? 0 : line + advance(glyphOf(character));
        widest = std::max(widest, line);
    }
    return widest;
}

void SizedFont::draw(std::string_view text, Vector2 position, Color colour) const {
    rlSetTexture(font_.texture.id);
    rlBegin(RL_QUADS);
    rlColor4ub(colour.r, colour.g, colour.b, colour.a);
    Vector2 pen = position;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        if (character == '\n') {
            // Back to the starting x and down by the pixel size plus the gap: 18 pixels at size
            // 16.
            pen = {position.x, pen.y + static_cast<float>(pixelSize_ + kLineGap)};
            continue;
        }
        const int glyph = glyphOf(character);
        if (glyph != latinGlyphs_[' ']) addQuad(glyph, pen);
        pen.x += advance(glyph);
    }
    rlEnd();
    rlSetTexture(0);
}

void SizedFont::addQuad(int glyph, Vector2 pen) const {
    const Rectangle source = font_.recs[glyph];
    const float left = pen.x + static_cast<float>(font_.glyphs[glyph].offsetX) * stretch_;
    const float top = pen.y + static_cast<float>(font_.glyphs[glyph].offsetY) * stretch_;
    const auto corner = [&](float dx, float dy) {
        // Texture coordinates are shares of the atlas from 0 to 1, so the stretch applies to the
        // vertices only.
        rlTexCoord2f((source.x + dx) / static_cast<float>(font_.texture.width),
                     (source.y + dy) / static_cast<float>(font_.texture.height));
        rlVertex2f(left + dx * stretch_, top + dy * stretch_);
    };
    // Counter-clockwise on the screen, as raylib's own quads are. The other way round, back-face
    // culling would drop them.
    corner(0, 0);
    corner(0, source.height);
    corner(source.width, source.height);
    corner(source.width, 0);
}

void FontCache::findFonts(std::span<const FontFamily> families) {
    const auto exists = [](const std::string& path) { return isFile(utf8ToPath(path)); };
    const auto found =
        std::ranges::find_if(families, [&](const FontFamily& family) { return exists(family.paths[0]); });
    // With no family found all paths are empty, which is what fontsFound tests.
    family_ = found == families.end() ? FontFamily{} : *found;
    for (std::string& path : family_.paths) {
        if (!exists(path)) path = family_.paths[0];
    }
    // Both caches are keyed by style and would go on serving the former family. The files are
    // keyed by path and may stay. References that get has returned end here.
    relativeAdvances_.clear();
    clear();
}

const SizedFont& FontCache::get(int pixelSize, FontStyle style) {
    const std::pair key{pixelSize, style};
    // Map entries do not move, so the reference stays good while other sizes are added, until
    // clear or findFonts.
    if (const auto cached = fonts_.find(key); cached != fonts_.end()) return cached->second;
    std::vector<GlyphInfo> glyphs = rasterise(pixelSize, style);
    // The fallback is cached under the same key, so a font that fails is not rasterised again on
    // each call.
    if (glyphs.empty()) return fonts_.try_emplace(key, pixelSize).first->second;
    return fonts_.try_emplace(key, pixelSize, std::move(glyphs)).first->second;
}

Font FontCache::loadScalable(int pixelSize, FontStyle style) {
    if (!fontsFound() || !looksLikeTrueType(file(style))) return GetFontDefault();
    const Bytes& bytes = file(style);
    // Null and 0 ask for raylib's default character set, which is smaller than the one the cached
    // fonts use.
    Font font = LoadFontFromMemory(".ttf", bytes.data(), static_cast<int>(bytes.size()), pixelSize, nullptr, 0);
    if (font.texture.id == 0 || font.texture.id == GetFontDefault().texture.id) return GetFontDefault();
    // The trilinear filter blends between mipmaps, so they have to exist before it is set.
    GenTextureMipmaps(&font.texture);
    SetTextureFilter(font.texture, TEXTURE_FILTER_TRILINEAR);
    return font;
}

// raylib rounds each glyph's advance down, which crowds small text; here it goes to the nearest pixel.
std::vector<GlyphInfo> FontCache::rasterise(int pixelSize, FontStyle style) {
    std::vector<GlyphInfo> glyphs = rasteriseAsRaylibDoes(pixelSize, style);
    const std::vector<float>& advances = relativeAdvances(style);
    // The shorter length is the limit, so if nothing could be measured the glyphs keep raylib's
    // advances.
    for (std::size_t i = 0; i < std::min(glyphs.size(), advances.size()); ++i) {
        glyphs[i].advanceX = static_cast<int>(std::lround(advances[i] * static_cast<float>(pixelSize)));
    }
    return glyphs;
}

// Each glyph's advance as a share of the pixel size, taken once at a size where the rounding hardly matters.
const std::vector<float>& FontCache::relativeAdvances(FontStyle style) {
    constexpr int kMeasuringSize = 64;
    // The entry is made before measuring, so a style that gives no glyphs is remembered as empty
    // and not tried again.
    const auto [entry, isNew] = relativeAdvances_.try_emplace(style);
    if (!isNew) return entry->second;
    for (const GlyphInfo& glyph : rasteriseAsRaylibDoes(kMeasuringSize, style)) {
        // Adds back the half pixel that rounding down loses on average. An advance of 31 gives
        // 31.5 / 64 = 0.492, which at size 16 is 7.875 and so 8 pixels, where raylib would give 7.
        entry->second.push_back((static_cast<float>(glyph.advanceX) + 0.5f) / kMeasuringSize);
        UnloadImage(glyph.image);
    }
    return entry->second;
}

std::vector<GlyphInfo> FontCache::rasteriseAsRaylibDoes(int pixelSize, FontStyle style) {
    std::vector<GlyphInfo> glyphs;
    if (fontsFound()) appendGlyphs(glyphs, file(style), pixelSize, charactersButArrows());
    // Arrows are added only to a font that loaded. Otherwise two borrowed arrows would make the
    // result non-empty, and get would not fall back on the built-in font.
    if (!glyphs.empty()) appendGlyphs(glyphs, file(family_.lacksArrows ? FontStyle::Mono : style), pixelSize, kArrows);
    return glyphs;
}

const Bytes& FontCache::file(FontStyle style) {
    const std::string& path = family_.paths[static_cast<std::size_t>(style)];
    const auto [entry, isNew] = files_.try_emplace(path);
    // A failed read leaves an empty entry, which looksLikeTrueType refuses, and the file is not
    // read again. Styles that fell back on the same path share one entry.
    if (isNew && !readFile(utf8ToPath(path), entry->second)) entry->second.clear();
    return entry->second;
}

}  // namespace zrvstock::ui
