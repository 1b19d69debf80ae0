// The About page's answer to "Is it a full recompilation?", read from the document so that the two always agree.
#pragma once

#include "docs/doc.h"

namespace zrvstock {

struct RecompFact {
    enum class Kind { Confirmed = 0, Caveat = 1, Note = 2 };

    Kind kind = Kind::Confirmed;
    std::string_view sentence;
    std::string_view keyPhrase;  // the fact is shown only when the document holds this
};

struct RecompSummary {
    bool valid = false;  // the lead and all three counts were found
    std::string sectionTitle;
    std::string lead;
    std::string totalFunctions;  // as written: "27,350"
    std::string recompiledFunctions;
    std::string otherFunctions;
    std::vector<RecompFact> facts;
    std::string text;  // of the block that was searched
};

RecompSummary recompSummary(const Doc& doc);

}  // namespace zrvstock
