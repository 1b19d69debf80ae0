// The font files in use and their glyphs, rasterised once for each pixel size. Pages use these through the Ui.
#pragma once

#include <raylib.h>

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/pictures.h"
#include "ui/ui.h"
#include "util/types.h"

namespace zrvstock::ui {

using FontPaths = std::array<std::string, 4>;  // UTF-8, in the order of FontStyle

struct FontFamily {
    FontPaths paths;
    bool lacksArrows = false;  // they are then borrowed from the monospace file
};

// The Windows fonts, then the free ones that stand in for them on Linux and under Wine.
std::vector<FontFamily> systemFontFamilies();

// One style at one pixel size. It draws what DrawTextEx would, but finds a glyph by table where raylib searches.
class SizedFont {
public:
    // raylib's built-in font, stretched.
    explicit SizedFont(int pixelSize);
    // Takes over the glyphs' images.
    SizedFont(int pixelSize, std::vector<GlyphInfo> glyphs);

    const Font& font() const { return font_; }

    // In pixels. A no-break space is a space, a line feed starts a new line, a character without a glyph is "?".
    float width(std::string_view text) const;
    void draw(std::string_view text, Vector2 position, Color colour) const;

private:
    void indexGlyphs();
    int glyphOf(char32_t character) const;
    float advance(int glyph) const;
    void addQuad(int glyph, Vector2 pen) const;

    int pixelSize_;
    float stretch_ = 1;
    std::vector<GlyphInfo> glyphs_;
    std::vector<Rectangle> places_;
    OwnedTexture atlas_;
    Font font_{};  // a view of the three above, or raylib's own font
    std::array<int, 256> latinGlyphs_{};
};

class FontCache {
public:
    // Takes the first family whose regular file exists; a missing style falls back on that file.
    void findFonts(std::span<const FontFamily> families);

    bool fontsFound() const { return !family_.paths[0].empty(); }
    const FontPaths& fontPaths() const { return family_.paths; }

    const SizedFont& get(int pixelSize, FontStyle style);
    Font loadScalable(int pixelSize, FontStyle style);  // not cached: the caller owns it
    std::size_t size() const { return fonts_.size(); }
    void clear() { fonts_.clear(); }

private:
    std::vector<GlyphInfo> rasterise(int pixelSize, FontStyle style);
    std::vector<GlyphInfo> rasteriseAsRaylibDoes(int pixelSize, FontStyle style);
    const std::vector<float>& relativeAdvances(FontStyle style);
    const Bytes& file(FontStyle style);

    FontFamily family_;
    std::map<std::string, Bytes> files_;
    std::map<FontStyle, std::vector<float>> relativeAdvances_;
    std::map<std::pair<int, FontStyle>, SizedFont> fonts_;
};

}  // namespace zrvstock::ui
