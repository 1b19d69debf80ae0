#include "platform/background_task.h"

namespace zrvstock {

namespace detail {
std::atomic<int> tasksRunning{0};
std::atomic<unsigned long long> tasksStarted{0};
}  // namespace detail

int backgroundTasksRunning() { return detail::tasksRunning.load(); }
unsigned long long backgroundTasksStarted() { return detail::tasksStarted.load(); }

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
