#include "platform/file_seam.h"

#include <mutex>

namespace zrvstock {
namespace {

std::recursive_mutex gateLock;  // recursive: a gate may look at files itself
FileGate currentGate;

}  // namespace

void setFileGate(FileGate gate) {
    const std::lock_guard lock{gateLock};
    currentGate = std::move(gate);
}

std::error_code passFileGate(FileStep step, const Path& path) {
    const std::lock_guard lock{gateLock};
    return currentGate ? currentGate(step, path) : std::error_code{};
}

}  // namespace zrvstock
