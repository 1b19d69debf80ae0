// The shots that work the layout editors with a simulated mouse, and report where each box went.
#pragma once

#include <string_view>

namespace zrvstock {

class App;
class ShotCanvas;

// Does nothing for a shot without drags.
void runDragTest(App& app, std::string_view shotName, ShotCanvas& canvas);

}  // namespace zrvstock
