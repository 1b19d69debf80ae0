/*
 * Pulls a lead, three counts and a list of known facts out of one section of a document by
 * matching its wording. The section's first paragraph or quote is copied into the summary, and all
 * searches run on that copy. Whatever is not found stays empty, so rewording the document can drop
 * a fact or leave the summary invalid without any error.
 */
#include "docs/recomp_summary.h"

#include <algorithm>
#include <array>

#include "util/text.h"

namespace zrvstock {
namespace {

using enum RecompFact::Kind;

// The views point at string literals, so copies of a fact stay valid wherever they are kept.
constexpr std::array kFacts{
    RecompFact{Confirmed, "ZRV's programs for the PS2's 3D and maths chips are translated too.",
               "3D and maths chips are translated too"},
    RecompFact{Confirmed, "The PS2's sound, disc, controller and memory-card modules are replaced by native code.",
               "memory-card modules are replaced by native code"},
    RecompFact{Confirmed, "No emulator or interpreter runs the game's code.",
               "No emulator or interpreter runs the game's code"},
    RecompFact{
        Caveat,
        "One leftover: a slow step-by-step version of the 3D and maths chips, kept only in development builds to check "
        "the translations. No test run has ever needed it, and it will be removed from the final launch build.",
        "it will be removed from the final launch build"},
    RecompFact{Note, "The game's data still comes from your disc image, which is normal for a recompilation.",
               "The game's data still comes from your disc image"},
};

// The digits that a text begins with, and any groups of three that follow them behind commas.
std::string_view leadingCount(std::string_view text) {
    // When the digits run to the end of the text the search finds nothing, and the minimum turns
    // that into the text's size.
    const auto digitsFrom = [text](std::size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size()) - at;
    };
    // For "27,350 functions" the first two digits give 2, and the comma with its three digits adds
    // 4, which makes 6. In "12, and" no digits follow the comma, so the count stays "12".
    std::size_t length = digitsFrom(0);
    while (length > 0 && text.substr(length).starts_with(',') && digitsFrom(length + 1) >= 3) length += 4;
    return text.substr(0, length);
}

// The first count that stands between `before` and one of the endings.
std::string findCount(std::string_view text, std::string_view before, std::initializer_list<std::string_view> endings) {
    // Starts are tried from the left, so with an empty `before` the whole of "27,350" is met ahead
    // of its tail "7,350".
    for (; !text.empty(); text.remove_prefix(1)) {
        if (!text.starts_with(before)) continue;
        const std::string_view count = leadingCount(text.substr(before.size()));
        for (const std::string_view ending : endings) {
            if (!count.empty() && text.substr(before.size() + count.size()).starts_with(ending))
                return std::string{count};
        }
    }
    return {};
}

}  // namespace

RecompSummary recompSummary(const Doc& doc) {
    RecompSummary summary;
    const DocSection* section = findDocSection(doc, "Is it a full recompilation?");
    if (!section) return summary;
    summary.sectionTitle = section->plainTitle;

    const auto block = std::ranges::find_if(section->blocks, [](const DocBlock& candidate) {
        return candidate.kind == DocBlockKind::Paragraph || candidate.kind == DocBlockKind::Quote;
    });
    if (block == section->blocks.end()) return summary;

    const std::string& text = summary.text = block->text;
    if (!block->spans.empty() && block->spans.front().bold) summary.lead = trim(block->spans.front().text);
    summary.totalFunctions = findCount(text, "All ", {" functions"});
    // With nothing required before it, the count is known by its ending alone.
    summary.recompiledFunctions = findCount(
        text, "",
        {" were recompiled", " were translated", " were statically recompiled", " were statically translated"});
    // The empty ending matches whatever follows the count.
    summary.otherFunctions = findCount(text, "the other ", {""});
    for (const RecompFact& fact : kFacts) {
        if (contains(text, fact.keyPhrase)) summary.facts.push_back(fact);
    }
    // An invalid summary still carries the parts that were found. The facts have no say in it.
    summary.valid = !summary.lead.empty() && !summary.totalFunctions.empty() && !summary.recompiledFunctions.empty() &&
                    !summary.otherFunctions.empty();
    return summary;
}

}  // namespace zrvstock
