#include "platform/file_lock.h"

#include <optional>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "platform/native_lock.h"
#include "platform/waits.h"

namespace zrvstock {
namespace {

constexpr std::chrono::milliseconds kLookAgainAfter{15};

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, kNone)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      error_(other.error_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, kNone);
        outcome_ = std::exchange(other.outcome_, Outcome::Failed);
        error_ = other.error_;
    }
    return *this;
}

FileLock FileLock::take(const Path& file, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + wait;
    FileLock lock;
    lock.path_ = file;
    std::optional<Waiting> waiting;  // told from the first refusal on
    for (;;) {
        bool busy = false;
        native::FileHandle handle{};
        lock.error_ = native::lockFile(file, handle, busy);
        if (!lock.error_) {
            lock.handle_ = handle;
            lock.outcome_ = Outcome::Held;
            return lock;
        }
        if (!busy || Clock::now() >= giveUp) {
            lock.outcome_ = busy ? Outcome::Busy : Outcome::Failed;
            return lock;
        }
        if (!waiting) waiting.emplace(WaitNow::Kind::Lock, file, std::chrono::duration<double>(wait).count());
        std::this_thread::sleep_for(kLookAgainAfter);
    }
}

void FileLock::release() {
    if (handle_ == kNone) return;
    native::unlockFile(path_, std::exchange(handle_, kNone));
    outcome_ = Outcome::Failed;
    error_ = {};
}

Path cardLockPath(const Path& card) {
    std::error_code error;
    Path real = std::filesystem::weakly_canonical(absolutePath(card), error);
    if (error || !real.has_filename()) real = absolutePath(card);
    return real += ".lock";
}

FileLock lockCard(const Path& card, std::chrono::milliseconds wait) { return FileLock::take(cardLockPath(card), wait); }

}  // namespace zrvstock
