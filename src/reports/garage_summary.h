// The report lines that sum up the garage of the save on view.
#pragma once

#include <string>

namespace zrvstock {

class App;

// One line for the garage, and a second for the selected car if there is one.
void garageSummaryLine(App& app, const std::string& label);

}  // namespace zrvstock
