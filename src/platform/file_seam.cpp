#include "platform/file_seam.h"

#include <array>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "util/unicode.h"

namespace zrvstock {
namespace {

std::recursive_mutex gateLock;  // recursive: a gate may look at files itself
FileGate currentGate;
// Each thread's own are plain values and pointers. Under Windows a thread_local that has a destructor is taken down by
// the threads library, which the threads that the system starts itself (platform/native_thread.h) never meet, and two
// such values in one program corrupted the heap of a program that started such threads under Wine.
thread_local std::chrono::milliseconds stepDelay{0};
thread_local std::function<bool()>* stepHold = nullptr;  // owned; only the tests set one
thread_local bool noting = false;
thread_local std::vector<std::string>* noted = nullptr;  // made once a thread notes, and kept with it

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
    if (stepHold != nullptr) {
        const std::unique_ptr<std::function<bool()>> over{std::exchange(stepHold, nullptr)};
        while (!(*over)()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return error;
}

void delayThisStep(std::chrono::milliseconds delay) { stepDelay = delay; }

void holdThisStep(std::function<bool()> over) {
    delete std::exchange(stepHold, over ? new std::function<bool()>{std::move(over)} : nullptr);
}

void noteThisThreadsSteps(bool on) { noting = on; }

std::vector<std::string> takeThisThreadsSteps() {
    return noted != nullptr ? std::exchange(*noted, {}) : std::vector<std::string>{};
}

const char* fileStepName(FileStep step) {
    constexpr std::array kNames{"inspect", "list",   "read",   "create",        "write",
                                "flush",   "rename", "remove", "create folder", "set time"};
    return kNames.at(static_cast<std::size_t>(step));
}

void noteFileStep(FileStep step, const Path& path) {
    if (!noting) return;
    if (noted == nullptr) noted = new std::vector<std::string>;
    noted->push_back(std::string{fileStepName(step)} + " " +
                     (path.empty() ? "of a file already open" : pathToUtf8(path)));
}

}  // namespace zrvstock
