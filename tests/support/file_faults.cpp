/*
 * Builds the gates through which tests fail, delay or hold the program's file steps, and collects
 * the steps that a piece of work takes. A gate is asked with a step's kind and its path, and
 * answers with an error that fails the step or an empty one that lets it pass. HeldStep shares its
 * state between the gate and the test under a lock. FaultSweep carries its round from one gate to
 * the next, so next() has to come before each run().
 */
#include "support/file_faults.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {

bool isWithin(const Path& path, const Path& folder) {
    const Path whole = path.lexically_normal();
    const Path within = folder.lexically_normal();
    // Paths are compared part by part, so "/a/bc" is not within "/a/b". A folder written "/a/b/"
    // ends in an empty part, which the last check forgives: "/a/b" and "/a/b/c" both lie within
    // it.
    const auto folderPart = std::mismatch(whole.begin(), whole.end(), within.begin(), within.end()).second;
    return folderPart == within.end() || (std::next(folderPart) == within.end() && folderPart->empty());
}

ScopedFileGate::ScopedFileGate(std::vector<Path> folders, FileGate gate)
    : ScopedFileGate{[folders = std::move(folders), gate = std::move(gate)](FileStep step, const Path& path) {
          const bool within = std::ranges::any_of(folders, [&](const Path& folder) { return isWithin(path, folder); });
          return within ? gate(step, path) : std::error_code{};
      }} {}

std::vector<std::string> fileStepsOnThisThread(const std::function<void()>& work) {
    // Drops whatever this thread had noted before, so that only the steps of `work` are returned.
    takeThisThreadsSteps();
    noteThisThreadsSteps(true);
    work();
    noteThisThreadsSteps(false);
    return takeThisThreadsSteps();
}

ScopedFileGate failSteps(std::initializer_list<FileStep> steps, std::string_view pathPart) {
    return ScopedFileGate{
        [failing = std::vector(steps), part = std::string{pathPart}](FileStep step, const Path& path) {
            const bool chosen = std::ranges::count(failing, step) > 0 && contains(pathToUtf8(path), part);
            return chosen ? kInjectedError : std::error_code{};
        }};
}

ScopedFileGate slowSteps(std::initializer_list<FileStep> steps, std::chrono::milliseconds delay,
                         std::string_view pathPart) {
    return ScopedFileGate{
        [slowed = std::vector(steps), delay, part = std::string{pathPart}](FileStep step, const Path& path) {
            if (std::ranges::count(slowed, step) > 0 && contains(pathToUtf8(path), part)) delayThisStep(delay);
            return std::error_code{};
        }};
}

ScopedFileGate holdFiles(std::chrono::milliseconds lasting, std::string_view pathPart) {
    using Clock = std::chrono::steady_clock;
    return ScopedFileGate{[lasting, part = std::string{pathPart}, until = std::optional<Clock::time_point>{}](
                              FileStep step, const Path& path) mutable {
        if ((step != FileStep::Rename && step != FileStep::Remove) || !contains(pathToUtf8(path), part)) {
            return std::error_code{};
        }
        if (!until) until = Clock::now() + lasting;
        return Clock::now() < *until ? kHeld : std::error_code{};
    }};
}

struct HeldStep::Shared {
    std::mutex lock;
    bool taken = false;  // a thread came to the step
    bool released = false;
};

HeldStep::HeldStep(FileStep held, const Path& folder, std::string pathPart, std::error_code failure)
    : shared_{std::make_shared<Shared>()},
      gate_{folder, [shared = shared_, held, part = std::move(pathPart), failure](FileStep step, const Path& path) {
                if (step != held || !contains(pathToUtf8(path), part)) return std::error_code{};
                const std::lock_guard lock{shared->lock};
                if (std::exchange(shared->taken, true)) return std::error_code{};
                // The condition takes the lock that the gate still has here, so it must not be
                // asked before the gate has returned. It owns a share of the state, which a
                // waiting thread can thus read even after the HeldStep is gone.
                holdThisStep([shared] {
                    const std::lock_guard released{shared->lock};
                    return shared->released;
                });
                return failure;
            }} {}

HeldStep::~HeldStep() { release(); }

bool HeldStep::reached() const {
    const std::lock_guard lock{shared_->lock};
    return shared_->taken;
}

void HeldStep::release() {
    const std::lock_guard lock{shared_->lock};
    shared_->released = true;
}

// Work with three counted steps gets four rounds: the first three strike, the fourth runs through
// without a fault, and the fifth call ends the sweep.
bool FaultSweep::next() {
    if (round_ > 0 && !struck()) return false;
    ++round_;
    stepsSeen_ = 0;
    where_.clear();
    return true;
}

bool FaultSweep::concerns(const std::vector<Path>& folders, const Path& path) {
    return std::ranges::any_of(folders,
                               [&](const Path& folder) { return isWithin(path, folder) || isWithin(folder, path); });
}

std::error_code FaultSweep::admit(FileStep step, const Path& path) {
    if (struck()) return kind_ == FaultKind::StopDead ? kInjectedError : std::error_code{};
    // In round 3 the first two counted steps pass and the third fails. With Steps::Changes, a step
    // that only looks passes without being counted.
    if ((steps_ == Steps::Changes && !changesFiles(step)) || ++stepsSeen_ < round_) return {};
    where_ = format("%s at step %d: %s %s", kind_ == FaultKind::Fail ? "failed" : "stopped", round_, fileStepName(step),
                    pathToUtf8(path));
    return kInjectedError;
}

}  // namespace zrvtest
