#include "platform/file_lock.h"

#include <optional>
#include <thread>
#include <utility>

#include "platform/environment.h"
#include "platform/file_seam.h"
#include "platform/native_lock.h"
#include "platform/waits.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::chrono::milliseconds kLookAgainAfter{15};

// The holder's line in the file, as a job's note names its process.
constexpr std::string_view kLauncherLine = "launcher ";

std::string ownText() { return format("%s%u\n", kLauncherLine, currentProcessId()); }

// A lock that another program's open shuts out, or one whose file names no launcher that runs, is not a launcher's.
// A file that says nothing is a launcher's that has only just taken it, or one's from before launchers said who
// they are.
LockHolder holderOf(const native::LockTry& tried) {
    if (tried.shutOut) return {.kind = LockHolder::Kind::Program};
    const std::string text = trim(tried.holderText);
    if (text.empty()) return {};
    std::int64_t process = 0;
    if (!text.starts_with(kLauncherLine) || !parseInt(std::string_view{text}.substr(kLauncherLine.size()), process) ||
        process <= 0 || process > UINT32_MAX || !native::processRuns(static_cast<std::uint32_t>(process))) {
        return {.kind = LockHolder::Kind::Program};
    }
    return {.kind = LockHolder::Kind::Launcher, .processId = static_cast<std::uint32_t>(process)};
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, kNone)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      holder_(other.holder_),
      error_(other.error_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, kNone);
        outcome_ = std::exchange(other.outcome_, Outcome::Failed);
        holder_ = other.holder_;
        error_ = other.error_;
    }
    return *this;
}

FileLock FileLock::take(const Path& file, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + wait;
    const std::string own = ownText();
    FileLock lock;
    lock.path_ = file;
    std::optional<Waiting> waiting;  // told from the first refusal on, and again when the holder changes
    for (bool told = false;;) {
        native::FileHandle handle{};
        const std::error_code refused = passFileGate(FileStep::Create, file);
        const native::LockTry tried = refused ? native::LockTry{.error = refused} : native::lockFile(file, handle, own);
        lock.error_ = tried.error;
        if (!tried.error) {
            lock.handle_ = handle;
            lock.outcome_ = Outcome::Held;
            lock.holder_ = {};
            return lock;
        }
        if (!tried.busy) {
            lock.outcome_ = Outcome::Failed;
            return lock;
        }
        const LockHolder holder = holderOf(tried);
        const bool changed = !told || holder != lock.holder_;
        lock.holder_ = holder;
        if (Clock::now() >= giveUp) {
            lock.outcome_ = Outcome::Busy;
            return lock;
        }
        if (changed) {
            // Another launcher's lock is waited for as such; another program's open of the lock file as its hold.
            const auto kind = holder.kind == LockHolder::Kind::Launcher ? WaitNow::Kind::Lock : WaitNow::Kind::Hold;
            waiting.reset();
            waiting.emplace(kind, file, std::chrono::duration<double>(wait).count(), holder.processId);
        }
        told = true;
        std::this_thread::sleep_for(kLookAgainAfter);
    }
}

void FileLock::release() {
    if (handle_ == kNone) return;
    native::unlockFile(path_, std::exchange(handle_, kNone));
    outcome_ = Outcome::Failed;
    error_ = {};
}

}  // namespace zrvstock
