// What the launcher keeps up to date from the disk every few seconds: a folder's listing and what it reads of the files
// in it. The frame only asks for it and shows it: the looking, listing and reading run as a BackgroundTask, and
// pollBackgroundWork takes what it found. The work is given what the last refresh kept of the files (their looks and
// what was read of them), so that it lists again only a folder that changed and reads again only a file that changed.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <utility>

#include "platform/background_task.h"

namespace zrvstock {

// A mode without a window, which goes on only from what a refresh finds, waits for it at most this long.
inline constexpr std::chrono::hours kWithoutWindow{1};

template <typename Shown, typename Kept>
struct Refreshed {
    Shown shown;  // what the frame draws
    Kept kept;    // what the next refresh is given; the frame never looks at it
};

template <typename Shown, typename Kept>
class BackgroundRefresh {
public:
    using Found = Refreshed<Shown, Kept>;

    // Starts `work(Kept last, std::stop_token) -> Found` unless one runs: when `period` seconds have passed since the
    // last one started, or at once after ask(). The work owns what it is given: copy whatever else it needs into it.
    // Whether startWhenDue would start one now: for work whose inputs cost something to gather.
    bool due(double now, double period) const { return !task_.pending() && (asked_ || now - startedAt_ > period); }

    template <typename Work>
    bool startWhenDue(double now, double period, Work work) {
        if (!due(now, period)) return false;
        asked_ = false;
        startedAt_ = now;
        task_.start([work = std::move(work), kept = std::move(kept_)](std::stop_token stop) mutable {
            return work(std::move(kept), stop);
        });
        kept_ = Kept{};
        return true;
    }

    // The next chance starts a refresh, also when one runs now: what that one finds may be from before the change
    // that made the caller ask.
    void ask() { asked_ = true; }

    // In pollBackgroundWork: what a refresh that has ended found, once. Never waits.
    std::optional<Shown> take() { return takeWithin(std::chrono::milliseconds{0}); }
    // Only for the modes without a window, which must have it before they go on.
    std::optional<Shown> takeWithin(std::chrono::milliseconds wait) {
        std::optional<Found> found = task_.takeWithin(wait);
        if (!found) return std::nullopt;
        kept_ = std::move(found->kept);
        seen_ = true;
        return std::move(found->shown);
    }

    // For a refresh whose Shown is Stamped: what it found, unless what it read has changed since it started (as
    // dropStale tells by `now`); a stale one is dropped, and the next chance starts a refresh again.
    template <typename Read>
    auto takeCurrent(const Read& now, std::chrono::milliseconds wait = {}) {
        const bool seenBefore = seen_;
        std::optional<Shown> found = takeWithin(wait);
        const bool came = found.has_value();
        auto current = dropStale(std::move(found), now);
        if (came && !current) {
            seen_ = seenBefore;  // a page has still nothing to show
            ask();
        }
        return current;
    }

    // Until the first refresh has been taken there is nothing to show yet: a page says that it is looking.
    bool looking() const { return !seen_; }
    bool running() const { return task_.pending(); }
    bool asked() const { return asked_; }

private:
    static constexpr double kLongAgo = -1e9;

    BackgroundTask<Found> task_;
    Kept kept_{};
    double startedAt_ = kLongAgo;
    bool asked_ = false;
    bool seen_ = false;
};

}  // namespace zrvstock
