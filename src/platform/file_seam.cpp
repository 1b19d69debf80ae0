#include "platform/file_seam.h"

#include <mutex>
#include <thread>
#include <utility>

namespace zrvstock {
namespace {

std::recursive_mutex gateLock;  // recursive: a gate may look at files itself
FileGate currentGate;
thread_local std::chrono::milliseconds stepDelay{0};
thread_local std::function<void()> stepHold;

}  // namespace

void setFileGate(FileGate gate) {
    const std::lock_guard lock{gateLock};
    currentGate = std::move(gate);
}

std::error_code passFileGate(FileStep step, const Path& path) {
    std::error_code error;
    {
        const std::lock_guard lock{gateLock};
        if (currentGate) error = currentGate(step, path);
    }
    if (stepDelay.count() > 0) std::this_thread::sleep_for(std::exchange(stepDelay, std::chrono::milliseconds{0}));
    if (stepHold) std::exchange(stepHold, {})();
    return error;
}

void delayThisStep(std::chrono::milliseconds delay) { stepDelay = delay; }

void holdThisStep(std::function<void()> wait) { stepHold = std::move(wait); }

}  // namespace zrvstock
