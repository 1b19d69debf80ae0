/*
 * Checks how document text becomes sections, blocks and spans, and how facts are then drawn from
 * it or from the state of an install. The parser tests use small strings built around edge cases,
 * and the later ones rely on that parser to read a summary and the embedded document. Where
 * wording decides the result, a case that passes is followed by near misses that must not.
 */
#include "docs/doc.h"

#include <gmock/gmock.h>

#include "docs/install_facts.h"
#include "docs/recomp_summary.h"
#include "platform/resources.h"
#include "support/test_paths.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace testing;

// Each block as "<kind number>:<text>".
std::vector<std::string> outlineOf(std::string_view text) {
    // The kind numbers seen below are 0 for a paragraph, 1 for a bullet, 2 for a numbered item, 3
    // for a lower heading, 4 for a table (without text) and 6 for a quote. Reordering that enum
    // would break these tests.
    std::vector<std::string> outline;
    for (const DocSection& section : parseDoc(text).sections) {
        for (const DocBlock& block : section.blocks) outline.push_back(format("%d:%s", block.kind, block.text));
    }
    return outline;
}

TEST(DocParser, JoinsAndEndsBlocks) {
    // "1234." has too many digits and "1.5" no blank after its point, so neither starts a list
    // item. An empty quote line does not end a quote, but a blank line does. Blocks with nothing
    // in them are dropped.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"- a\r\n  b\r\n\r\nc\r\n* d", {"1:a b", "0:c", "1:d"}},
        {"1234. long\n1.5 litres\n12. item\nmore", {"0:1234. long 1.5 litres", "2:item more"}},
        {"> a\n>\n> b\nc\n\n> d", {"6:a b c", "6:d"}},
        {"a\n| b |\nc\n### d\ne", {"0:a", "4:", "0:c", "3:d", "0:e"}},
        {"|---|\n\n```\n```\n>\n\n****", {}},
    };
    for (const auto& [text, outline] : cases) EXPECT_EQ(outlineOf(text), outline) << text;
}

TEST(DocParser, ReadsHeadingsTablesAndFences) {
    const Doc doc =
        parseDoc("before\n# Old\n# Title\n## 007. Bond\n| a | b |\n|---|:-:|\n|a||b\n```c\n  # kept \t\n|\n```\n"
                 "```\nEmotion Engine (IOP)\nGRAPHICS SYNTHESIZER\n```\n```\nopen");
    // The last top heading wins. Text before the first section is kept in a section without a
    // title, leading zeros are dropped from a section number, and a section is found whatever the
    // case of its name.
    EXPECT_EQ(doc.title, "Title");
    ASSERT_EQ(doc.sections.size(), 2U);
    EXPECT_EQ(doc.sections[0].title, "");
    EXPECT_EQ(doc.sections[1].number, "7");
    EXPECT_EQ(findDocSection(doc, "BOND"), &doc.sections[1]);
    const auto& blocks = doc.sections[1].blocks;
    // The lines below index into the blocks, so a wrong count must end the test here.
    ASSERT_EQ(blocks.size(), 4U);
    EXPECT_THAT(blocks[0].rows, ElementsAre(ElementsAre("a", "b"), ElementsAre("a", "", "b")));
    // Inside a fence, markers are plain text. Blanks at the start of a line stay and those at its
    // end go.
    EXPECT_THAT(blocks[1].lines, ElementsAre("  # kept", "|"));
    EXPECT_FALSE(blocks[1].diagram);
    EXPECT_TRUE(blocks[2].diagram);
    // A fence that is never closed still yields its lines.
    EXPECT_THAT(blocks[3].lines, ElementsAre("open"));
}

TEST(DocParser, MarkersCountOnlyInPairs) {
    // The two flags are bold and code. Code inside bold carries both, and asterisks inside code
    // stay as text.
    EXPECT_THAT(splitDocSpans("**a `b`** and `c**d`"), ElementsAre(DocSpan{"a ", true}, DocSpan{"b", true, true},
                                                                   DocSpan{" and "}, DocSpan{"c**d", false, true}));
    EXPECT_THAT(splitDocSpans("2 ** 3 ` 4"), ElementsAre(DocSpan{"2 ** 3 ` 4"}));
}

RecompSummary summaryOf(const std::string& text) {
    return recompSummary(parseDoc("## is it a FULL recompilation?\n" + text));
}

TEST(RecompSummary, IsValidOnlyWithALeadAndThreeCounts) {
    // The lead, total, translated and other counts are picked by the words around them, so the 7
    // is passed over and the comma after 34 is left out.
    const std::string counts = " All 1,234 functions: 7 are here, 1,200 were translated, the other 34, too.";
    const RecompSummary summary =
        summaryOf("- a bullet\n\n**Yes. **" + counts + " No emulator or interpreter runs the game's code");
    EXPECT_TRUE(summary.valid);
    EXPECT_THAT(
        (std::vector{summary.lead, summary.totalFunctions, summary.recompiledFunctions, summary.otherFunctions}),
        ElementsAre("Yes.", "1,234", "1,200", "34"));
    EXPECT_THAT(summary.facts, ElementsAre(Field(&RecompFact::sentence, StartsWith("No emulator"))));

    // A lead that is not bold, a small "all" or "are" for "were" is each enough to make the
    // summary invalid.
    EXPECT_FALSE(summaryOf("Yes." + counts).valid);
    EXPECT_FALSE(summaryOf("**Yes.**" + replaceFirst(counts, "All", "all")).valid);
    EXPECT_FALSE(summaryOf("**Yes.**" + replaceFirst(counts, "were", "are")).valid);
    EXPECT_FALSE(recompSummary({}).valid);
}

TEST(EmbeddedDoc, SpeaksOfThisEditionOnly) {
    const std::string stored{asText(loadResource(Resource::HowItWorks))};
    EXPECT_THAT(patchDocForEdition(stored),
                AllOf(HasSubstr("ZRV draws with it"), HasSubstr("the ZRV Vedezorivavar launcher, a small"),
                      Not(HasSubstr("Classic"))));
    EXPECT_THAT(docShortVersion(parseDoc(stored)), StartsWith("ZRV Vedezorivavar runs Zorvane"));
}

TEST(InstallFacts, ClaimNoCheckThatWasNotMade) {
    const InstallPaths install{.coreElfFound = true, .coreElfRead = true, .coreElfSize = 2048, .coreElfCrc = 0xABC};
    // The remark about the build appears only when both checksums are equal. Another checksum and
    // an unknown one read alike, so neither is reported as a mismatch.
    EXPECT_EQ(coreElfFact(install, 0xABC), "2 KB · CRC-32 00000abc (the build's)");
    EXPECT_EQ(coreElfFact(install, 0xABD), "2 KB · CRC-32 00000abc");
    EXPECT_EQ(coreElfFact(install, std::nullopt), "2 KB · CRC-32 00000abc");
    // The size is mentioned only if it was checked. In the first case the volume is right and the
    // size is not, and the text names both.
    EXPECT_EQ(discFact({.exists = true, .sizeChecked = true, .volumeIdMatches = true}),
              "found (unexpected size or volume)");
    EXPECT_EQ(discFact({.exists = true}), "found (unexpected volume)");
}

}  // namespace
}  // namespace zrvtest
