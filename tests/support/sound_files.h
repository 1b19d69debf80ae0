// Synthesised engine recordings, and the orders for the stand-in Python.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/test_paths.h"

namespace zrvtest {

// A mono 16-bit WAV of a six-cylinder engine whose revs change evenly. It peaks at about `level` of full scale.
Bytes engineWav(double fromRpm, double toRpm, double seconds, double level = 0.25);

// The stand-in Python, started in `packsFolder`, will print `output` and exit with this code.
inline constexpr int kPythonHangs = -1;
inline constexpr int kPythonHangsWithAHelper = -2;  // started as ffmpeg would be (support/stand_ins.h)
Path standInPython(const Path& packsFolder, int exitCode, std::string_view output = {});
// A file of this name in `packsFolder` is the pack.json that a job of the stand-in leaves in its pack when it succeeds.
inline constexpr const char* kStandInPackFile = "python-pack.json";

// What it was last started with.
std::vector<std::string> standInPythonArguments(const Path& packsFolder);

}  // namespace zrvtest
