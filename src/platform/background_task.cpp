#include "platform/background_task.h"

namespace zrvstock {

namespace detail {
std::atomic<int> tasksRunning{0};
}

int backgroundTasksRunning() { return detail::tasksRunning.load(); }

bool waitForBackgroundTasks(std::chrono::milliseconds most) {
    constexpr std::chrono::milliseconds kStep{2};
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (detail::tasksRunning.load() > 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kStep);
    }
    return true;
}

}  // namespace zrvstock
