// About: what the system is, in a few lines, above the cards of facts.
#include <cmath>

#include "app/app.h"
#include "pages/docs/docs_pages.h"
#include "util/format.h"
#include "util/product.h"

namespace zrvstock {

using namespace ui;

namespace {

// Returns the card's height.
float drawExplanation(Ui& ui, DocsState& state, Rectangle area) {
    std::string text = docShortVersion(state.howDoc);
    // Without a text from the document this sentence stands in, so the panel is not left blank.
    if (text.empty()) {
        text =
            "ZRV Vedezorivavar runs Zorvane as a native Windows program, translated ahead of time from the PS2's code.";
    }
    // The text starts 20 in and the button 210 from the right, which leaves 24 between them.
    const float textWidth = area.width - 254;
    // Must measure with the same width, size and spacing as the drawing below, or the panel will
    // not fit its text. The 58 is 42 above the text and 16 below.
    const float height = std::floor(ui.wrappedHeight(text, textWidth, 13.5f, FontStyle::Regular, 1.4f) + 58);
    ui.panel({area.x, area.y, area.width, height}, 12, colour::kCard, fade(colour::kBorder, 0.8f));
    ui.fillRounded(within(area, {0, 14, 4, height - 28}), 2, colour::kAccent);
    ui.text("How it works", area.x + 20, area.y + 14, 16.5f, colour::kText, FontStyle::Semibold);
    ui.textWrapped(text, area.x + 20, area.y + 42, textWidth, 13.5f, mix(colour::kText, colour::kTextSecondary, 0.2f),
                   FontStyle::Regular, 1.4f);

    const Rectangle button = within(area, {area.width - 210, (height - 38) / 2, 190, 38});
    if (ui.button("how-open", button, "Read how it works  →", ButtonKind::Primary, true, 13.5f)) {
        state.aboutView = AboutView::HowItWorks;
        // No section is chosen, so the list marks one by the scroll position, which is reset to
        // the top below.
        state.howSection = -1;
        ui.setScroll(kHowScrollArea, 0);
    }
    return height;
}

}  // namespace

Rectangle docsPageArea(const Ui& ui) {
    return {kPageLeft, 104, ui.logicalWidth - kPageLeft - kPageMargin, ui.logicalHeight - 152};
}

bool cornerButton(Ui& ui, std::string_view id, std::string_view label) {
    return ui.button(id, {ui.logicalWidth - kPageMargin - 150, 30, 150, 36}, label, ButtonKind::Secondary, true, 13.5f);
}

void App::drawAboutPage() {
    // How it works is a view within this page, with its own title and corner button, so nothing of
    // About may be drawn first.
    if (docsPage.aboutView == AboutView::HowItWorks) return drawHowPage(ui, docsPage);

    drawPageTitle("About", format("%s: a work in progress (WIP). Designed by %s.", product::kName, product::kDesigner));
    if (cornerButton(ui, "roadmap-open", "Roadmap  →")) page = Page::Roadmap;

    Rectangle rest = docsPageArea(ui);
    // Each block takes its height off the top and hands on the rest; without a valid summary the
    // cards get that room as well.
    rest = splitRows(rest, drawExplanation(ui, docsPage, rest)).second;
    if (docsPage.recompSummary.valid)
        rest = splitRows(rest, drawRecompSummary(ui, docsPage.recompSummary, rest)).second;
    drawAboutCards(*this, rest);
}

}  // namespace zrvstock
