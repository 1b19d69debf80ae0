/*
 * Passes the current wait from a working thread to whoever reads its WaitWatch. WatchWaits
 * installs a watch for its thread, Waiting reports into it, and the mutex guards each exchange.
 */
#include "platform/waits.h"

#include <utility>

#include "platform/clock.h"

namespace zrvstock {
namespace {

thread_local WaitWatch* watchHere = nullptr;

}  // namespace

std::optional<WaitNow> WaitWatch::now() const {
    const std::scoped_lock lock(mutex_);
    return now_;
}

void WaitWatch::set(std::optional<WaitNow> wait) {
    const std::scoped_lock lock(mutex_);
    now_ = std::move(wait);
}

// The earlier watch is saved before it is replaced, so nested scopes restore it in reverse order.
// This object must outlive each Waiting made under it, which keeps a plain pointer.
WatchWaits::WatchWaits(std::shared_ptr<WaitWatch> watch) : watch_{std::move(watch)}, before_{watchHere} {
    watchHere = watch_.get();
}

WatchWaits::~WatchWaits() { watchHere = before_; }

Waiting::Waiting(WaitNow::Kind kind, const Path& path, double longest, std::uint32_t process) : watch_{watchHere} {
    if (watch_) {
        watch_->set(
            WaitNow{.kind = kind, .path = path, .since = clockSeconds(), .longest = longest, .process = process});
    }
}

Waiting::~Waiting() {
    if (watch_) watch_->set(std::nullopt);
}

}  // namespace zrvstock
