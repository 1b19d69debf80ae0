// The one door through which the program reaches files, so that a test can watch or fail any step.
#pragma once

#include <chrono>
#include <functional>
#include <system_error>

#include "util/types.h"

namespace zrvstock {

enum class FileStep { Inspect, List, Read, Create, Write, Flush, Rename, Remove, CreateFolder, SetTime };

constexpr bool changesFiles(FileStep step) { return step >= FileStep::Create; }

// Asked before every step (a rename gives its target), from whichever thread takes it but never from two at once. An
// error fails the step in the system's place.
using FileGate = std::function<std::error_code(FileStep, const Path&)>;

// An empty gate, the product's, lets everything through.
void setFileGate(FileGate gate);
std::error_code passFileGate(FileStep step, const Path& path);

// For a gate that stands for a slow disk: the step that it is asked about takes `delay` longer, once the gate has let
// other steps through again, so that only the thread that takes the step waits, as on a disk.
void delayThisStep(std::chrono::milliseconds delay);
// For a gate that stands for a step which takes as long as a test wants: `wait` runs on the thread that takes the step,
// as a delay does, and the step goes on once it returns.
void holdThisStep(std::function<void()> wait);

}  // namespace zrvstock
