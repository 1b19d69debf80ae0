/*
 * Checks how text is loaded, measured, cut, wrapped, drawn and recorded, through one canvas that
 * each test gets afresh from the fixture. Measuring comes first: cutting and wrapping are given
 * room as a measured width, in a monospace font so that it can be stated in characters. Drawing is
 * compared with raylib's own, pixel by pixel. The last test reads back the record that the drawing
 * calls leave behind.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/test_files.h"
#include "support/ui/ui_canvas.h"
#include "ui/fonts.h"
#include "ui/page_widgets.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace ui;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

struct Text : testing::Test {
    // In the monospace font, widths can be counted in characters.
    float characters(int count) { return ui.measureText(std::string(count, 'x'), 14, FontStyle::Mono); }

    UiCanvas canvas;
    // Must stay below canvas: members are initialised in the order of declaration, and this refers
    // to a part of it.
    Ui& ui = canvas.ui;
};

TEST_F(Text, FontsAreLoadedAtTheRoundedPixelSizeWithEveryGlyph) {
    // Rounding alone would not turn 4.5 into 6, so very small sizes are raised, while 13.5 is
    // simply rounded up to 14.
    EXPECT_EQ(ui.font(4.5f, FontStyle::Regular).baseSize, 6);
    EXPECT_EQ(ui.font(13.5f, FontStyle::Regular).baseSize, 14);
    ui.beginFrame(1920, 1200, {});
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Semibold, FontStyle::Bold, FontStyle::Mono}) {
        const Font& font = ui.font(13.5f, style);
        // The larger frame scales the font with it: 13.5 at one and a half times is 20.25, which
        // rounds to 20.
        EXPECT_EQ(font.baseSize, 20);
        for (const char32_t character : std::u32string_view(U"·×°±²éíáßÿ–—…‘’“”→←≤≥•")) {
            // For a character it lacks, raylib hands back another glyph, so the glyph's own value
            // has to be compared.
            EXPECT_EQ(GetGlyphInfo(font, character).value, character);
            EXPECT_GT(GetGlyphAtlasRec(font, character).width, 0);
        }
    }
}

// raylib keeps glyph advances in whole pixels. Half a pixel is 0.5% of the size at 100 but about
// 4% at 12, so if such errors added up in one direction, small text would look too tight or too
// loose. The large size therefore serves as the measure.
TEST_F(Text, SmallTextIsSpacedLikeLargeText) {
    constexpr std::string_view kSample = "The quick brown fox jumps over the lazy dog, 1234567890 times.";
    const float widthPerUnit = ui.measureText(kSample, 100) / 100;
    for (const float size : {12.0f, 13.0f, 14.0f, 16.0f}) {
        EXPECT_NEAR(ui.measureText(kSample, size) / size, widthPerUnit, 0.04f * widthPerUnit) << size;
    }
}

TEST_F(Text, MissingAndBrokenFontFilesFallBack) {
    FontCache fonts;
    fonts.findFonts(systemFontFamilies());
    const std::string good = fonts.fontPaths()[0];
    const TempFolder folder;
    const std::string missing = pathToUtf8(folder / "missing.ttf");
    const std::string broken = pathToUtf8(putFile(folder / "broken.ttf", noise(5000)));
    const auto isBuiltIn = [&](FontStyle style) {
        // The built-in font has one texture, so an equal id shows that the style fell back to it.
        return fonts.get(20, style).font().texture.id == GetFontDefault().texture.id;
    };

    fonts.findFonts({{FontFamily{{good, missing, broken, missing}}}});
    // A missing file is replaced by the family's first path. The broken one exists and therefore
    // keeps its place; it fails when loaded, and then just that style gets the built-in font.
    EXPECT_THAT(fonts.fontPaths(), ElementsAre(good, good, broken, good));
    EXPECT_FALSE(isBuiltIn(FontStyle::Semibold));
    EXPECT_TRUE(isBuiltIn(FontStyle::Bold));

    fonts.findFonts({{FontFamily{{missing, good, good, good}}}});
    // Without its first file a family does not count as found, even though the other three exist,
    // and the styles fall back to the built-in font.
    EXPECT_FALSE(fonts.fontsFound());
    EXPECT_TRUE(isBuiltIn(FontStyle::Semibold));
    EXPECT_EQ(fonts.get(20, FontStyle::Bold).width("Play"), MeasureTextEx(GetFontDefault(), "Play", 20, 0).x);
}

// Measuring and drawing have to agree with raylib exactly, including line feeds, characters of
// several bytes and one that has no glyph.
TEST_F(Text, IsMeasuredAndDrawnExactlyAsRaylibWould) {
    // Long enough to overflow raylib's vertex batch in the middle of a call.
    std::string sample;
    while (sample.size() < 14000)
        sample += "Jörg’s lap → 1:23.4 (no glyph: 漢), with enough after it to fill a wide line of the page up to its "
                  "edge: " +
                  std::string(150, 'i') + "\n";
    const Font& font = ui.font(13, FontStyle::Bold);
    EXPECT_EQ(ui.measureText(sample, 13, FontStyle::Bold), MeasureTextEx(font, sample.c_str(), 13, 0).x);

    // The fractional position must land on whole pixels: 10.4 and 4.6 become the 10 and 5 given to
    // raylib below. Otherwise the bytes of the two pictures would differ.
    const OwnedImage ours =
        canvas.show([&] { ui.text(sample, 10.4f, 4.6f, 13, colour::kText, FontStyle::Bold); }).picture();
    const OwnedImage raylibs = canvas.show([&] {
                                         DrawTextEx(font, sample.c_str(), {10, 5}, 13, 0, colour::kText);
                                     })
                                   .picture();
    EXPECT_TRUE(std::ranges::equal(ours.bytes(), raylibs.bytes()));
    // A no-break space takes the width of a space, and a character broken off after its first byte
    // that of a question mark.
    EXPECT_EQ(ui.measureText("a\u00A0b", 13), ui.measureText("a b", 13));
    EXPECT_EQ(ui.measureText("a\xC3", 13), ui.measureText("a?", 13));
}

// The dots take three characters of the room. Room for 7 leaves 4, hence "abcd...". A cut in the
// middle gives the end the larger share: of 19, 16 are left and split into 6 and 10; of 7, 4 are
// left and split into 1 and 3. With 3 left over, a middle cut keeps nothing but the dots, and
// these are returned even when there is no room at all.
TEST_F(Text, EllipsizeKeepsTheMostThatFitsAndWholeCharacters) {
    const struct {
        const char* text;
        int room;
        Cut cut;
        const char* expected;
    } cases[] = {
        {"abcdefgh", 8, Cut::End, "abcdefgh"},
        {"abcdefgh", 7, Cut::End, "abcd..."},
        {"abcdefgh", 3, Cut::End, "..."},
        {"abcdefgh", 0, Cut::End, "..."},
        {"ääääääää", 6, Cut::End, "äää..."},
        {"0123456789abcdefghij", 19, Cut::Middle, "012345...abcdefghij"},
        {"0123456789abcdefghij", 7, Cut::Middle, "0...hij"},
        {"0123456789abcdefghij", 6, Cut::Middle, "..."},
        {"abcd", 3, Cut::Middle, "..."},
        {"ääääääöööööö", 8, Cut::Middle, "ää...ööö"},
    };
    for (const auto& [text, room, cut, expected] : cases) {
        EXPECT_EQ(ui.ellipsize(text, characters(room), 14, FontStyle::Mono, cut), expected) << text << " in " << room;
    }
}

// The room is 7 characters, which "one two" fills exactly. A longer word gets a line to itself and
// is not broken. Spaces at the ends of a line go, those inside stay, and each line feed starts a
// line, even an empty one at the end.
TEST_F(Text, WrapsAtSpacesAndLineFeedsOnly) {
    const std::pair<const char*, Lines> cases[] = {
        {"", {""}},
        {"one two three", {"one two", "three"}},
        {"a unbreakable b", {"a", "unbreakable", "b"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"  a  b ", {"a  b"}},
        {"go 120\u00A0km", {"go", "120\u00A0km"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(ui.wrapLines(text, characters(7), 14, FontStyle::Mono), lines);
        // One line is 14 times 1.5, or 21 high; empty text still counts as one line.
        EXPECT_FLOAT_EQ(ui.wrappedHeight(text, characters(7), 14, FontStyle::Mono, 1.5f), 21.0f * lines.size());
    }
}

TEST_F(Text, TheRecordHoldsWhatWasShownAndWhere) {
    canvas.show([&] {
        ui.text("right", 500, 0, 14, colour::kOk, FontStyle::Regular, Align::Right);
        ui.textWrapped("one\u00A0whole sentence", 0, 20, 30, 14);
        drawSpacedCaps(ui, 0, 80, "café");
        drawNotBuiltYet(ui, 0, 100, 400);
        radioRow(ui, "narrow", {0, 120, 100, 30}, false, "Label", "a hint without room");
        drawLevelBadges(ui, {0, 200, 400, 80}, "",
                        {BuildLevel::Full, BuildLevel::Experimental, BuildLevel::ClassicToo, BuildLevel{7}});
    });
    // Wrapped text and spaced capitals are each recorded as one entry, which the indices below
    // rely on. Capitals are made of ASCII letters alone, so the é stays. The hint that found no
    // room is absent, and the four levels yield two badges.
    EXPECT_EQ(ui.record.allText(), "right\none whole sentence\nCAFé\nNot built yet: ZRV does not have this "
                                   "yet.\nLabel\nExperimental\nNot built yet\n");
    EXPECT_EQ(rightOf(ui.record.texts[0].rect), 500);
    // Badges are set from right to left: the first ends at 376, and the next ends 22 before the
    // start of the first one's text.
    EXPECT_EQ(rightOf(ui.record.texts[5].rect), 400 - 16 - 8);
    EXPECT_EQ(rightOf(ui.record.texts[6].rect), ui.record.texts[5].rect.x - 8 - 6 - 8);
}

}  // namespace
}  // namespace zrvtest
