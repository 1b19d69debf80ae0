// Standing in the file seam: watching steps, failing chosen ones, and failing each one in turn.
#pragma once

#include <cerrno>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_seam.h"
#include "support/patience.h"
#include "support/test_paths.h"

namespace zrvtest {

// The errors that the system gives a write to a full disk, one that it does not allow, one of a file that another
// program holds open, and a failure of the disk itself: the error of every injected fault, which is tried only once.
#ifdef _WIN32
inline const std::error_code kDiskFull{112, std::system_category()};        // ERROR_DISK_FULL
inline const std::error_code kDenied{5, std::system_category()};            // ERROR_ACCESS_DENIED
inline const std::error_code kHeld{32, std::system_category()};             // ERROR_SHARING_VIOLATION
inline const std::error_code kInjectedError{1117, std::system_category()};  // ERROR_IO_DEVICE
#else
inline const std::error_code kDiskFull{ENOSPC, std::system_category()};
inline const std::error_code kDenied{EACCES, std::system_category()};
inline const std::error_code kHeld{EBUSY, std::system_category()};
inline const std::error_code kInjectedError{EIO, std::system_category()};
#endif
// As messages show it.
inline const std::string kInjectedNumber = "(error " + std::to_string(kInjectedError.value()) + ")";

// Holds a gate in the seam for as long as it lives. One at a time.
class ScopedFileGate {
public:
    explicit ScopedFileGate(FileGate gate) { setFileGate(std::move(gate)); }
    // One that is asked only about the steps on paths within `folder` (or one of `folders`), and lets all others
    // through: a test that counts or holds steps gives its own folder, so that no other work of the program, such as a
    // task that another test left running, comes to its gate.
    ScopedFileGate(const Path& folder, FileGate gate) : ScopedFileGate{std::vector{folder}, std::move(gate)} {}
    ScopedFileGate(std::vector<Path> folders, FileGate gate);
    ScopedFileGate(const ScopedFileGate&) = delete;
    ScopedFileGate& operator=(const ScopedFileGate&) = delete;
    ~ScopedFileGate() { setFileGate({}); }
};

// Whether a path lies within a folder, or is the folder, as they are written.
bool isWithin(const Path& path, const Path& folder);

// The file steps that `work` takes on this thread, each as its kind and its path, as the window's thread notes those
// of its frames.
std::vector<std::string> fileStepsOnThisThread(const std::function<void()>& work);

// Counts the reads of one file, and fails each of them with kInjectedError while `held` is set.
class CountedReads {
public:
    explicit CountedReads(Path file)
        : file_{std::move(file)}, gate_{[this](FileStep step, const Path& path) {
              if (step != FileStep::Read || path != file_) return std::error_code{};
              ++opened;
              return held ? kInjectedError : std::error_code{};
          }} {}

    int opened = 0;
    bool held = false;

private:
    Path file_;
    ScopedFileGate gate_;
};

// Makes every one of these steps take `delay` of real time, as on a network share or a disk that has to wake up, for
// every path that contains `pathPart`. Only the thread that takes such a step waits: a frame that takes one waits as
// long, while a frame that takes another step goes on beside a thread that waits in a slowed one.
[[nodiscard]] ScopedFileGate slowSteps(std::initializer_list<FileStep> steps, std::chrono::milliseconds delay,
                                       std::string_view pathPart = {});

// Refuses every rename and removal of a path that contains `pathPart` with kHeld, as another program's hold does,
// until `lasting` of real time has passed since the first of them, however late that comes on a busy machine.
[[nodiscard]] ScopedFileGate holdFiles(std::chrono::milliseconds lasting, std::string_view pathPart = {});

// Fails these steps for every path that contains `pathPart`.
[[nodiscard]] ScopedFileGate failSteps(std::initializer_list<FileStep> steps, std::string_view pathPart = {});

// Holds the first of these steps of a path within `folder` that contains `pathPart` on the thread that takes it, until
// release(), as a disk that does not answer would: the other threads' steps go on meanwhile. For a test that steps
// through what happens while a write is at that step, without a clock. A hold that was never reached holds nothing.
// With `failure`, the step that was held then fails so, as on a disk that filled up meanwhile; the steps after it do
// not.
class HeldStep {
public:
    HeldStep(FileStep step, const Path& folder, std::string pathPart, std::error_code failure = {});
    HeldStep(const HeldStep&) = delete;
    HeldStep& operator=(const HeldStep&) = delete;
    ~HeldStep();  // lets go

    bool reached() const;  // a thread came to the step
    void release();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    ScopedFileGate gate_;
};

enum class FaultKind {
    Fail,      // one step fails and the program goes on
    StopDead,  // that step and all later ones fail: the disk is left as a power cut would leave it
};

// Runs a piece of work once for each of its file steps, with a fault at that step, and a last time without one:
//
//     for (FaultSweep sweep{FaultKind::StopDead}; sweep.next();) {
//         const TempFolder folder = freshFiles();
//         const bool done = sweep.run(folder.path(), [&] { return change(folder); });
//         EXPECT_TRUE(isOldOrNew(folder)) << sweep.where();
//     }
class FaultSweep {
public:
    enum class Steps { Changes, All };

    explicit FaultSweep(FaultKind kind, Steps steps = Steps::All) : kind_{kind}, steps_{steps} {}

    bool next();

    // The round's fault falls among the steps on paths within `folder` (or `folders`), the test's own, or on a folder
    // above it, which the work may look at on its way down: those of any other work of the program pass, and are not
    // counted.
    template <class Work>
    auto run(std::vector<Path> folders, Work work) {
        const ScopedFileGate gate{[this, folders = std::move(folders)](FileStep step, const Path& path) {
            return concerns(folders, path) ? admit(step, path) : std::error_code{};
        }};
        return work();
    }
    template <class Work>
    auto run(const Path& folder, Work work) {
        return run(std::vector{folder}, std::move(work));
    }

    // Whether this round's fault happened; only the last round's does not.
    bool struck() const { return !where_.empty(); }
    const std::string& where() const { return where_; }
    int round() const { return round_; }

private:
    static bool concerns(const std::vector<Path>& folders, const Path& path);
    std::error_code admit(FileStep step, const Path& path);

    FaultKind kind_;
    Steps steps_;
    int round_ = 0;
    int stepsSeen_ = 0;
    std::string where_;
};

// A dead stop at a step that only looks leaves the disk just as one at the next change does, so it needs no round.
inline FaultSweep::Steps distinctSteps(FaultKind kind) {
    return kind == FaultKind::StopDead ? FaultSweep::Steps::Changes : FaultSweep::Steps::All;
}

}  // namespace zrvtest
