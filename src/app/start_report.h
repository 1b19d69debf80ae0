// The report lines with which every run that opens a window begins.
#pragma once

namespace zrvstock {

class App;

// The lines wait for the look at the game program, in the place where they belong: they are added once it is in, or
// `finally`, when the program ends, as far as it is known.
void holdStartReport(App& app, bool shaderCompiled);
void addHeldStartReport(App& app, bool finally);

}  // namespace zrvstock
