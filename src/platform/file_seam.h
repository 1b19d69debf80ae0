// The one door through which the program reaches files, so that a test can watch or fail any step.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "util/types.h"

namespace zrvstock {

enum class FileStep { Inspect, List, Read, Create, Write, Flush, Rename, Remove, CreateFolder, SetTime };

constexpr bool changesFiles(FileStep step) { return step >= FileStep::Create; }
const char* fileStepName(FileStep step);  // "read", "create folder"

// Asked before every step (a rename gives its target), from whichever thread takes it but never from two at once. An
// error fails the step in the system's place.
using FileGate = std::function<std::error_code(FileStep, const Path&)>;

// An empty gate, the product's, lets everything through.
void setFileGate(FileGate gate);
std::error_code passFileGate(FileStep step, const Path& path);

// For a gate that stands for a slow disk: the step that it is asked about takes `delay` longer, once the gate has let
// other steps through again, so that only the thread that takes the step waits, as on a disk.
void delayThisStep(std::chrono::milliseconds delay);
// The same for a gate that stands for a disk that answers once something has happened: the step waits until `over`
// says so, polling it now and then.
void holdThisStep(std::function<bool()> over);

// The steps that one thread takes, noted while it asks for them: the window's thread notes those of its frames, of
// which there are to be none, whatever the gate does and however fast the machine is. Every step that the gate is asked
// about is noted, and so are those it is not, such as the reads of a file that is already open.
void noteThisThreadsSteps(bool on);
// Those noted since the last call, each as its kind and its path, and no longer noted.
std::vector<std::string> takeThisThreadsSteps();
// For a step that does not pass the gate; an empty path for one on a file that is already open.
void noteFileStep(FileStep step, const Path& path);

}  // namespace zrvstock
