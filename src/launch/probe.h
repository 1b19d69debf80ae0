// Learns what a game program supports from the texts in its file, without running it.
#pragma once

#include <string>
#include <string_view>

#include "launch/features.h"
#include "util/types.h"

namespace zrvstock {

// The error of both feature records when there is no program to probe.
inline constexpr std::string_view kNoProgramError = "no ZRV program";

struct ProgramProbe {
    GameProgramFeatures program;
    GameFeatures game;
    std::string stamp;  // the programStamp of the file that was probed, for the caller to fill in
};

// What the program reads, of either kind. It reads up to 256 MiB, which takes a while on a slow disk: off the frame.
ProgramProbe probeProgram(const Path& path);
GameProgramFeatures probeGameProgram(const Path& path);
GameFeatures probeGameFeatures(const Path& path);

// What the demonstration mode pretends: every feature, and not the Classic build.
GameProgramFeatures fullProgramFeatures();
GameFeatures fullGameFeatures();

// One line each, for the reports.
std::string describeGameProgram(const GameProgramFeatures& features);
std::string describeGameFeatures(const GameFeatures& features);

// Whether the name has the old 8.3 form, the only kind that the game lists on its USB stick.
bool isDosFileName(std::string_view name);

}  // namespace zrvstock
