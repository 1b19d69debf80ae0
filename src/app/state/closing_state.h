// What closing keeps between frames: whether it was asked for, its time, and what its dialog tells.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/background_task.h"

namespace zrvstock {

// Once closing has begun, no game starts. A start beside the frames starts one only through here, and closing begins
// between two starts, not while the system is starting one, unless that takes longer than closing's time.
class GameStarts {
public:
    // Runs `start` unless closing has begun, and `undo` when closing began anyway while it ran. False then, and when
    // closing had begun.
    template <class Start, class Undo>
    bool unlessClosing(Start&& start, Undo&& undo) {
        const std::lock_guard lock{lock_};
        if (closing_) return false;
        std::forward<Start>(start)();
        if (!closing_) return true;
        std::forward<Undo>(undo)();
        return false;
    }

    // False while a start is under way, and closing tries again at the next frames; with `anyway` it begins all the
    // same.
    bool beginClosing(bool anyway) {
        const std::unique_lock lock{lock_, std::try_to_lock};
        if (!lock.owns_lock() && !anyway) return false;
        closing_ = true;
        return true;
    }
    bool begun() const { return closing_; }
    void endClosing() { closing_ = false; }  // the window stays open after all

private:
    std::mutex lock_;
    std::atomic<bool> closing_{false};
};

struct ClosingState {
    bool asked = false;
    double askedAt = 0;                    // by the program's clock
    std::optional<WaitDeadline> deadline;  // for the waits after the last frame
    // Shared with the start beside the frames, which may outlive what it was started for.
    std::shared_ptr<GameStarts> gameStarts = std::make_shared<GameStarts>();
    // When "Quit without it" was pressed, by the program's clock; a write that was putting its file in place then is
    // waited for a while.
    double quitAt = -1;
    bool quitWithoutSaving = false;  // asked for when the settings could not be saved at closing
    // What closing told of a file set aside while it waited for its saves, shown in its dialog before it quits.
    std::vector<std::string> kept;
};

}  // namespace zrvstock
