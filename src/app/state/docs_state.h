// What the About, How-it-works and Roadmap pages keep between frames.
#pragma once

namespace zrvstock {

enum class AboutView { About = 0, HowItWorks = 1 };

struct DocsState {
    AboutView aboutView = AboutView::About;
};

}  // namespace zrvstock
