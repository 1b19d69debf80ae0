// The stand-in game can be examined only where it is a Windows program. Elsewhere its pages need this to be offered.
#pragma once

#include "app/app.h"
#include "launch/probe.h"

namespace zrvtest {

inline void offerEveryFeature(zrvstock::App& app) {
    if (!app.install.programFound || app.programFeatures.ok) return;
    app.programFeatures = zrvstock::fullProgramFeatures();
    app.gameFeatures = zrvstock::fullGameFeatures();
}

}  // namespace zrvtest
