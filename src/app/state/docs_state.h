// What the About and How-it-works pages keep between frames.
#pragma once

#include "docs/doc_layout.h"
#include "docs/recomp_summary.h"
#include "platform/path_looks.h"

namespace zrvstock {

enum class AboutView { About = 0, HowItWorks = 1 };

struct DocsState {
    AboutView aboutView = AboutView::About;

    Doc howDoc;
    RecompSummary recompSummary;
    DocLayoutCache layoutCache;
    PathLooks installLooks;  // the install's folders and program, for the About page's Open buttons and sizes

    // The section picked in the side list stays marked until the reader scrolls away from where that click led.
    int howSection = -1;
    float howJumpOffset = 0;
    bool howJustJumped = false;
};

}  // namespace zrvstock
