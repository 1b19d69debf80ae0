// Keeping other launchers off a memory card, or off the note of a garage change, while one works on it.
//
// A lock is an open file that no other process may lock meanwhile. The system lets go of it when its process ends,
// however it ends, so a launcher that crashed never blocks another.
#pragma once

#include <chrono>
#include <system_error>

#include "util/types.h"

namespace zrvstock {

class FileLock {
public:
    enum class Outcome {
        Held,
        Busy,    // another process held it for the whole wait
        Failed,  // it could not be taken at all; `error` says why
    };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock() { release(); }

    // Creates the file where it is missing, and tries again until `wait` has passed. The file goes as the lock does.
    static FileLock take(const Path& file, std::chrono::milliseconds wait);

    bool held() const { return outcome_ == Outcome::Held; }
    Outcome outcome() const { return outcome_; }
    std::error_code error() const { return error_; }
    const Path& path() const { return path_; }

    void release();

private:
    static constexpr std::intptr_t kNone = -1;

    Path path_;
    std::intptr_t handle_ = kNone;
    Outcome outcome_ = Outcome::Failed;
    std::error_code error_;
};

// How long a launcher waits for another to finish with a card: longer than a change or a backup of a card takes, and
// short enough for the window that waits.
inline constexpr std::chrono::milliseconds kCardLockWait{3000};

// The lock of a folder card or a card file: beside it, under the name that links and junctions lead to, so that every
// launcher and every install that uses the card takes the same one.
Path cardLockPath(const Path& card);
FileLock lockCard(const Path& card, std::chrono::milliseconds wait = kCardLockWait);

}  // namespace zrvstock
