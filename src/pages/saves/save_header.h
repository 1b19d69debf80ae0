// The top of the pages that show the Garage's save.
#pragma once

#include <raylib.h>

#include <string_view>

namespace zrvstock {

class App;

// The page's title, the line that says which save it shows, and the choice of its card at the right.
void drawSaveHeader(App& app, std::string_view title);

// The choice between the two slots ("garage-card"), which has the other save looked at and read at once, beside the
// frames.
void drawGarageCardChoice(App& app, Rectangle rect);

}  // namespace zrvstock
