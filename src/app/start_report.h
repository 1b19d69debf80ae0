// The report lines with which every run that opens a window begins.
#pragma once

namespace zrvstock {

class App;

void addStartReport(App& app, bool shaderCompiled);

}  // namespace zrvstock
