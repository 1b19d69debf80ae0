// What a piece of work that runs off the frame is waiting for right now: another process's lock, or another program's
// hold on a file. The code that waits tells it; the window that shows the work reads it from its own thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "util/types.h"

namespace zrvstock {

struct WaitNow {
    enum class Kind {
        Lock,  // another process holds the lock file `path`
        Hold,  // another program has the file `path` open, and the system refuses to rename or remove it
    };

    Kind kind = Kind::Lock;
    Path path;
    double since = 0;           // by the program's clock
    double longest = 0;         // in seconds: what happens then is the work's own result
    std::uint32_t process = 0;  // of the launcher that holds a Lock, when its file tells it; 0 otherwise
};

// Shared between the work's thread, which writes it, and the frame, which reads it.
class WaitWatch {
public:
    std::optional<WaitNow> now() const;
    void set(std::optional<WaitNow> wait);

private:
    mutable std::mutex mutex_;
    std::optional<WaitNow> now_;
};

// While one lives, the waits of this thread are told to `watch`.
class WatchWaits {
public:
    explicit WatchWaits(std::shared_ptr<WaitWatch> watch);
    ~WatchWaits();
    WatchWaits(const WatchWaits&) = delete;
    WatchWaits& operator=(const WatchWaits&) = delete;

private:
    std::shared_ptr<WaitWatch> watch_;
    WaitWatch* before_;
};

// Told by the code that waits, for as long as it waits. Nothing when no watch lives on this thread.
class Waiting {
public:
    Waiting(WaitNow::Kind kind, const Path& path, double longest, std::uint32_t process = 0);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    WaitWatch* watch_;
};

}  // namespace zrvstock
