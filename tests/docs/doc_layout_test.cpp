/*
 * Checks where the document layout puts text, boxes and anchors, by parsing short Markdown strings
 * and laying them out at a chosen width. The measuring function is replaced by one that gives
 * every byte the same width, so the expected positions can be worked out by hand and need no real
 * font. Most tests read the resulting items through small helpers that turn them into strings or
 * colour lists. The cache test instead watches whether the measuring function is called at all.
 */
#include "docs/doc_layout.h"

#include <gmock/gmock.h>

#include "support/test_paths.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;

constexpr float kBodyTop = 46;  // below an empty heading

// Size and font are ignored, so a text of 5 bytes is 50 wide in a heading, in code and in a table
// alike.
float tenPerByte(std::string_view text, float, DocFont) { return 10 * static_cast<float>(text.size()); }

DocLayout layoutOf(std::string_view text, float width) { return layoutDoc(parseDoc(text), width, tenPerByte); }

// Each text below the heading as "<text>@<x>,<y>".
std::vector<std::string> textsOf(std::string_view text, float width) {
    // Items without text, such as fills and dots, are skipped. Positions are relative to the body,
    // so a first line reads as y 0.
    std::vector<std::string> texts;
    for (const DocItem& item : layoutOf(text, width).items) {
        if (!item.text.empty()) texts.push_back(format("%s@%g,%g", item.text, item.x, item.y - kBodyTop));
    }
    return texts;
}

std::vector<DocColour> coloursOf(const DocLayout& layout, DocItemKind kind) {
    std::vector<DocColour> colours;
    for (const DocItem& item : layout.items) {
        // The height test leaves out whatever the heading above the body draws.
        if (item.kind == kind && item.y >= kBodyTop) colours.push_back(item.colour);
    }
    return colours;
}

TEST(DocLayout, BreaksLinesBetweenWordsAndKeepsPunctuationWithThem) {
    // "alpha" and a space take 60, "beta" 40 and ", gamma" 70, which fills the 170 exactly. At 109
    // "beta" alone would still fit on the first line (100), but its comma makes 110, so both move
    // down together. A word wider than the line is not cut.
    EXPECT_THAT(textsOf("alpha \t **beta**, gamma", 170), ElementsAre("alpha@0,0", "beta@60,0", ", gamma@100,0"));
    EXPECT_THAT(textsOf("alpha **beta**, gamma", 109),
                ElementsAre("alpha@0,0", "beta@0,21.75", ",@40,21.75", "gamma@0,43.5"));
    EXPECT_THAT(textsOf("unbreakable a b", 50), ElementsAre("unbreakable@0,0", "a b@0,21.75"));
}

TEST(DocLayout, StacksSectionsAndNamesTheirPlaces) {
    const DocLayout layout =
        layoutOf("## short VERSION\n## 3. Lists\n- a\n- b\n1. c\n### Head\n|x|\n\ntext\n|y|\n## End", 600);
    // The empty short version section adds 26 and no heading height, whatever the case of its
    // title.
    const float head = 26 + 46 + 2 * 21.75f + 21 + 24 + 15 + 6;
    EXPECT_EQ(layout.anchorY("section:3", -1), 26);
    EXPECT_EQ(layout.anchorY("heading:Head", -1), head);
    // A table right under a heading shares the heading's anchor, so a jump to it shows the heading
    // too. The second table follows a paragraph and has its own place.
    EXPECT_EQ(layout.anchorY("table:1", -1), head);
    EXPECT_FLOAT_EQ(layout.anchorY("table:2", -1), head + 31.945f + 34 + 18 + 21.75f + 13);
    EXPECT_THAT(layout.sectionTops, ElementsAre(0, 26, layout.anchorY("section:End", -1)));
    EXPECT_FLOAT_EQ(layout.height, layout.sectionTops.back() + 46 + 26);
    // Names are matched with their case, and an unknown one returns the fallback passed in.
    EXPECT_EQ(layout.anchorY("section:end", -1), -1);
}

TEST(DocLayout, AQuoteThatOpensInBoldGetsAHeadline) {
    EXPECT_THAT(textsOf("> **Yes.** It is.", 400), ElementsAre("Yes.@66,24.7", "It is.@22,66"));
    EXPECT_EQ(layoutOf("> **Yes.** It is.", 400).height - layoutOf("> It is.", 400).height, 44);
}

TEST(DocLayout, CodeHasTwoColumnsOnlyWhenEveryLineKeepsTheGutter) {
    // "Meaning" and "load a word" both start at byte 10, hence x = 18 + 100. In the next case "16"
    // reaches into the gap, so each line stays whole and its leading blank becomes an indent of
    // 10.
    EXPECT_THAT(textsOf("```\nCode      Meaning\nlw a0     load a word\n```", 400),
                ElementsAre("Code@18,15", "Meaning@118,15", "lw a0@18,37", "load a word@118,37"));
    EXPECT_THAT(textsOf("```\nCode      Meaning\n lw a0, 16 load\n```", 400),
                ElementsAre("Code      Meaning@18,15", "lw a0, 16 load@28,37"));
    // With this measure no font size makes 200 bytes fit into 400, so the size ends at 9.5.
    EXPECT_EQ(layoutOf("```\n" + std::string(200, 'x'), 400).items.back().size, 9.5f);
}

TEST(DocLayout, TableColumnsShareTheWidthByTheirContent) {
    const char* table = "|aa aa|bbb bbb bbb|";  // 74 and 134 wide on one line; 44 and 54 at the least
    // At 416, twice the 208 both columns want, each is doubled: 74 becomes 148. At 153 the 55 left
    // above the least widths is half of the 110 wanted, so the first column gets 44 + 15 = 59. At
    // 49 both shrink to half their least width, and the second text starts at 22 + 12 = 34.
    EXPECT_THAT(textsOf(table, 416), ElementsAre("aa aa@12,8", "bbb bbb bbb@160,8"));
    EXPECT_THAT(textsOf(table, 153), Contains("bbb bbb@71,8"));
    EXPECT_THAT(textsOf(table, 49), Contains("bbb@34,8"));
}

TEST(DocLayout, StatusCellsGetAChipAndEveryOtherRowAStripe) {
    using enum DocColour;
    const DocLayout layout = layoutOf("|Phase|STATUS|\n|1|Done, rest in progress|\n|2|Planned: in progress|\n|3|Phase "
                                      "5b|\n|4|On hold|\n|5|\n|6|Maybe|",
                                      600);
    // Row 1 is Ok although it also says "in progress". Row 5 has no status cell and so no dot,
    // while an unknown status still gets one.
    EXPECT_THAT(coloursOf(layout, DocItemKind::Dot), ElementsAre(Ok, Accent, Warning, Dim, Subtitle));
    EXPECT_THAT(coloursOf(layout, DocItemKind::Rect), ElementsAre(HeaderFill, Stripe, Stripe, Stripe));
    EXPECT_THAT(coloursOf(layout, DocItemKind::RoundFill), ElementsAre(HeaderFill, Stripe));
}

TEST(DocLayout, TheChipsAreAPictureInsideItsPanel) {
    const DocLayout layout = layoutOf("```\nemotion engine, graphics synthesizer (iop)\n```", 700);
    const auto hasBox = [](float x, float width) {
        return Contains(AllOf(Field(&DocItem::x, x), Field(&DocItem::w, width)));
    };
    EXPECT_THAT(layout.items,
                AllOf(hasBox(18, 259), hasBox(376, 306), hasBox(32 + 79, 71), hasBox(376 + 78, 70), hasBox(383, 60)));
    // Should the anchor be missing, the fallback 0 makes the limit -18 and the check fails.
    EXPECT_THAT(layout.items, Each(AllOf(Field(&DocItem::text, Not(HasSubstr("(iop)"))),
                                         Property(&DocItem::bottom, Le(layout.anchorY("diagram-end", 0) - 18)))));
}

TEST(DocLayoutCache, LaysOutAgainOnlyForAnotherWidthOrScale) {
    const Doc doc = parseDoc("text");
    DocLayoutCache cache;
    const auto laysOut = [&](float width, float scale) {
        bool measured = false;
        // The measuring function runs only during a layout, so the flag tells whether the cached
        // one was reused.
        cache.get(doc, width, scale, [&](std::string_view, float, DocFont) {
            measured = true;
            return 1.0f;
        });
        return measured;
    };
    EXPECT_TRUE(laysOut(600, 1));
    EXPECT_FALSE(laysOut(600, 1));
    EXPECT_TRUE(laysOut(600.5f, 1));
    EXPECT_TRUE(laysOut(600.5f, 1.8f));
}

}  // namespace
}  // namespace zrvtest
