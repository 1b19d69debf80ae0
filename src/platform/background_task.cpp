#include "platform/background_task.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/native_thread.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zrvstock {

#ifdef __GLIBC__
// The C library gives each new thread that allocates a heap of its own, up to eight for each core. What a task
// allocates there and the frame frees later leaves each of those heaps a little fuller, so that the program grows
// with every thread that ever ran a task. The window's thread keeps the first heap and all other threads share a
// second, as set before any thread starts.
[[maybe_unused]] const int sharedHeapSet = mallopt(M_ARENA_MAX, 2);
#endif

namespace detail {
std::atomic<int> tasksRunning{0};
std::atomic<unsigned long long> tasksStarted{0};
}  // namespace detail

namespace {

// How long a thread whose task has ended waits for another before it ends.
constexpr std::chrono::seconds kThreadWaits{20};

std::atomic<unsigned long long> threadsStarted{0};

// The threads that run the tasks. Each is started by native::startDetachedThread, as every thread that nothing joins
// is, and none is ever joined: the process ends without waiting for them, whatever they are doing.
class TaskThreads {
public:
    void run(std::unique_ptr<detail::TaskRun> run) {
        const detail::TaskRun* const mine = run.get();
        bool needsThread = false;
        {
            const std::lock_guard lock{mutex_};
            runs_.push_back(std::move(run));
            needsThread = free_ + starting_ < runs_.size();
            if (needsThread) ++starting_;
        }
        if (!needsThread) {
            wake_.notify_one();
            return;
        }
        try {
            native::startDetachedThread([this] { serve(); });
            ++threadsStarted;
        } catch (...) {
            const std::lock_guard lock{mutex_};
            --starting_;
            // Unless a thread that came free meanwhile took it, nothing would run it.
            const auto waiting = std::ranges::find(runs_, mine, &std::unique_ptr<detail::TaskRun>::get);
            if (waiting != runs_.end()) {
                runs_.erase(waiting);
                throw;
            }
        }
    }

private:
    // A thread's life: runs until no task has come for kThreadWaits.
    void serve() {
        std::unique_lock lock{mutex_};
        --starting_;
        for (;;) {
            if (runs_.empty()) {
                ++free_;
                const bool came = wake_.wait_for(lock, kThreadWaits, [this] { return !runs_.empty(); });
                --free_;
                if (!came) return;
            }
            std::unique_ptr<detail::TaskRun> run = std::move(runs_.front());
            runs_.pop_front();
            lock.unlock();
            run->work();
            lock.lock();
            ++free_;  // before the hand-over, after which the caller may start the next task at once
            lock.unlock();
            run->handOver();
            run.reset();
            lock.lock();
            --free_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<detail::TaskRun>> runs_;
    std::size_t free_ = 0;      // threads that wait for a task, or will look for one before they wait
    std::size_t starting_ = 0;  // threads started for a task that have not looked for it yet
};

// Made once and never taken apart: a thread may still wait in it as the process ends.
TaskThreads& taskThreads() {
    static auto* threads = new TaskThreads;
    return *threads;
}

}  // namespace

namespace detail {
void runOnAThread(std::unique_ptr<TaskRun> run) { taskThreads().run(std::move(run)); }
}  // namespace detail

int backgroundTasksRunning() { return detail::tasksRunning.load(); }
unsigned long long backgroundTasksStarted() { return detail::tasksStarted.load(); }
unsigned long long backgroundThreadsStarted() { return threadsStarted.load(); }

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
