#include "platform/file_seam.h"

#include <array>
#include <mutex>
#include <thread>
#include <utility>

#include "util/unicode.h"

namespace zrvstock {
namespace {

std::recursive_mutex gateLock;  // recursive: a gate may look at files itself
FileGate currentGate;
thread_local std::chrono::milliseconds stepDelay{0};
thread_local std::function<bool()> stepHold;
thread_local bool noting = false;
thread_local std::vector<std::string> noted;

}  // namespace

void setFileGate(FileGate gate) {
    const std::lock_guard lock{gateLock};
    currentGate = std::move(gate);
}

std::error_code passFileGate(FileStep step, const Path& path) {
    noteFileStep(step, path);
    std::error_code error;
    {
        const std::lock_guard lock{gateLock};
        if (currentGate) error = currentGate(step, path);
    }
    if (stepDelay.count() > 0) std::this_thread::sleep_for(std::exchange(stepDelay, std::chrono::milliseconds{0}));
    if (stepHold) {
        const std::function<bool()> over = std::exchange(stepHold, {});
        while (!over()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return error;
}

void delayThisStep(std::chrono::milliseconds delay) { stepDelay = delay; }

void holdThisStep(std::function<bool()> over) { stepHold = std::move(over); }

void noteThisThreadsSteps(bool on) { noting = on; }

std::vector<std::string> takeThisThreadsSteps() { return std::exchange(noted, {}); }

const char* fileStepName(FileStep step) {
    constexpr std::array kNames{"inspect", "list",   "read",   "create",        "write",
                                "flush",   "rename", "remove", "create folder", "set time"};
    return kNames.at(static_cast<std::size_t>(step));
}

void noteFileStep(FileStep step, const Path& path) {
    if (!noting) return;
    noted.push_back(std::string{fileStepName(step)} + " " +
                    (path.empty() ? "of a file already open" : pathToUtf8(path)));
}

}  // namespace zrvstock
