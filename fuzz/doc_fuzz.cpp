/*
 * Reads any bytes as a document, summarises it, and lays it out in a width of 300, then checks
 * that each section has a place and each item finite numbers. The seeds are a document from the
 * resources and a short text that mixes headings, quotes, lists, a table and code.
 */
#include <cmath>

#include "docs/doc_layout.h"
#include "docs/recomp_summary.h"
#include "fuzz_target.h"
#include "platform/resources.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    return {toBytes(asText(loadResource(Resource::HowItWorks))),
            toBytes("## 1. A\n> **b** `c`\n- d\n2. e\n|Status|x|\n|-|\n|done|\n```\na  b\nc  d\n```\n")};
}

void fuzzOne(ByteSpan input) {
    const Doc doc = parseDoc(asText(input));
    recompSummary(doc);
    const DocLayout layout = layoutDoc(doc, 300, [](std::string_view text, float size, DocFont) {
        // Stands in for a font, so that no window is needed: ten bytes at size 14 are 70 wide.
        return static_cast<float>(text.size()) * size / 2;
    });
    demand(layout.sectionTops.size() == doc.sections.size(), "every section has its place");
    for (const DocItem& item : layout.items)
        demand(std::isfinite(item.x + item.y + item.w + item.h), "items are finite");
}

}  // namespace zrvtest
