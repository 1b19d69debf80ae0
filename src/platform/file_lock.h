// An open file that no other process may lock meanwhile, to keep other launchers off something while one works on it.
//
// The system lets go of a lock when its process ends, however it ends, so a launcher that crashed never blocks
// another. The file tells who holds it, so that a launcher that waits can tell another launcher from another program
// that merely has the file open.
#pragma once

#include <chrono>
#include <cstdint>
#include <system_error>

#include "util/types.h"

namespace zrvstock {

// Who keeps a lock from being taken.
struct LockHolder {
    enum class Kind {
        Launcher,  // another launcher holds the lock, or is just taking it
        Program,   // another program has the lock's file open: a virus scanner, a sync tool, an editor
    };
    Kind kind = Kind::Launcher;
    std::uint32_t processId = 0;  // of a launcher that told it; 0 when it did not

    bool operator==(const LockHolder&) const = default;
};

class FileLock {
public:
    enum class Outcome {
        Held,
        Busy,    // another process kept it for the whole wait; `holder` says who
        Failed,  // it could not be taken at all; `error` says why
    };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock() { release(); }

    // Creates the file where it is missing, and tries again until `wait` has passed. The file goes as the lock does.
    // While it waits, the thread's watch (platform/waits.h) is told who keeps it: when the wait begins, and again
    // whenever that changes.
    static FileLock take(const Path& file, std::chrono::milliseconds wait);

    bool held() const { return outcome_ == Outcome::Held; }
    Outcome outcome() const { return outcome_; }
    const LockHolder& holder() const { return holder_; }  // who it was at the last look, when Busy
    std::error_code error() const { return error_; }
    const Path& path() const { return path_; }

    void release();

private:
    static constexpr std::intptr_t kNone = -1;

    Path path_;
    std::intptr_t handle_ = kNone;
    Outcome outcome_ = Outcome::Failed;
    LockHolder holder_;
    std::error_code error_;
};

}  // namespace zrvstock
