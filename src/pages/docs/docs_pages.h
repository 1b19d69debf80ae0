// The pieces that the documentation pages are made of.
#pragma once

#include "app/state/docs_state.h"
#include "ui/ui.h"

namespace zrvstock {

class App;

inline constexpr std::string_view kHowScrollArea = "how";

// The whole How-it-works view, its header included.
void drawHowPage(ui::Ui& ui, DocsState& state);
const DocLayout& howLayout(ui::Ui& ui, DocsState& state, float width);

Color docColour(DocColour role);
void paintDocItem(ui::Ui& ui, const DocItem& item, Vector2 origin);
// The layout measures with this, so that it agrees with the painter. A font outside the table is the regular one.
float measureDocText(ui::Ui& ui, std::string_view text, float size, DocFont font);

// Of the About view. The summary takes the top of the area and returns its height; the others fill theirs.
float drawRecompSummary(ui::Ui& ui, const RecompSummary& summary, Rectangle area);
void drawAboutCards(App& app, Rectangle area);

// Below the page's title and above the footer.
Rectangle docsPageArea(const ui::Ui& ui);

// The button in the page's top right corner.
bool cornerButton(ui::Ui& ui, std::string_view id, std::string_view label);

}  // namespace zrvstock
