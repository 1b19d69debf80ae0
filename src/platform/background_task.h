// Work that may have to wait, for a lock, another program's hold, a slow disk or a big folder, runs on another thread
// than the window's, so that no frame waits for it: the frame starts it, goes on drawing, and takes the result once it
// is there.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace zrvstock {

// How many tasks are running now, in the whole program. Closing waits for those that must end (a change of a card is
// never cut short), and a test waits for them before it looks at what they did.
int backgroundTasksRunning();
// How many have been started since the program began: a test tells by it whether a frame started one, which may have
// ended before it was looked for, its result still to be taken.
unsigned long long backgroundTasksStarted();
// How many threads the tasks have been given since the program began. A thread whose task has ended waits a while for
// the next task before it ends, so that work that comes again and again (a look every second) starts no thread each
// time; a task that finds no thread waiting gets a new one, so that one that waits long holds up no other.
unsigned long long backgroundThreadsStarted();
// Waits until no task runs, or until `most` has passed; true when none runs.
bool waitForBackgroundTasks(std::chrono::milliseconds most);

namespace detail {
extern std::atomic<int> tasksRunning;
extern std::atomic<unsigned long long> tasksStarted;

// A task as the threads run it: first its work, and then, once the thread is free for another, the hand-over of what
// the work found, so that a caller that starts the next task as soon as it has the result finds the thread waiting.
class TaskRun {
public:
    virtual ~TaskRun() = default;
    virtual void work() = 0;
    virtual void handOver() = 0;
};

// Gives the run to a thread that waits for one, or else to a new one. Throws std::system_error when the system refuses
// a thread.
void runOnAThread(std::unique_ptr<TaskRun> run);
}  // namespace detail

// A moment in real time by which some waits for tasks must have ended: each takes what is left of it.
class WaitDeadline {
public:
    explicit WaitDeadline(std::chrono::milliseconds within) : at_{Clock::now() + within} {}

    std::chrono::milliseconds left() const {
        return std::max(std::chrono::ceil<std::chrono::milliseconds>(at_ - Clock::now()), std::chrono::milliseconds{0});
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point at_;
};

// What a piece of work reads (the cards, the save on view, the disc's data) may change while it runs, and a result of
// what was there before must not go over what is there now. So the frame keeps a Generation of what it reads: a count
// that moves on with each change, and that is unsettled while something is changing it (a write to a card), since what
// is read then may be half-way. The work's result carries the stamp of the generation as the work started, and
// dropStale keeps it only while that generation still holds.
class Generation {
public:
    struct Stamp {
        std::uint64_t count = 0;
        bool settled = true;
        // Two stamps of an unsettled generation are never the same one.
        bool operator==(const Stamp& other) const { return settled && other.settled && count == other.count; }
    };

    Stamp stamp() const { return {count_, changing_ == 0}; }
    void changed() { ++count_; }
    // Around a change that takes a while, such as work on a card; they may nest.
    void beginChange() {
        ++count_;
        ++changing_;
    }
    void endChange() {
        ++count_;
        --changing_;
    }

private:
    std::uint64_t count_ = 0;
    int changing_ = 0;
};

// A result with the generation of what it read: a Generation's stamp, or a record of several of them.
template <typename Result, typename Read = Generation::Stamp>
struct Stamped {
    Read read;
    Result result;
};

// The one rule by which a result is stale: what it read is no longer what the frame has now. A stale one is dropped.
template <typename Result, typename Read>
std::optional<Result> dropStale(std::optional<Stamped<Result, Read>> found, const Read& now) {
    if (!found || !(found->read == now)) return std::nullopt;
    return std::move(found->result);
}

// One piece of such work, and its result. The work is called as `work(std::stop_token)` and returns a Result. It runs
// on a thread that nothing joins (one of those above), so it must own all that it uses: give it copies, never the App's
// fields. An exception that it lets out comes out of take() instead.
template <typename Result>
class BackgroundTask {
public:
    // Starts the work unless an earlier one has not been taken yet; false then.
    template <typename Work>
    bool start(Work work) {
        if (result_.valid()) return false;
        stop_ = std::stop_source();
        auto run = std::make_unique<Run<Work>>(std::move(work), stop_.get_token());
        result_ = run->promise.get_future();
        ++detail::tasksRunning;
        ++detail::tasksStarted;
        try {
            detail::runOnAThread(std::move(run));
        } catch (...) {
            --detail::tasksRunning;
            result_ = {};
            throw;
        }
        return true;
    }

    // Started, and its result not taken yet.
    bool pending() const { return result_.valid(); }
    bool done() const {
        return result_.valid() && result_.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }

    // The result, once, if it is there; never waits.
    std::optional<Result> take() { return takeWithin(std::chrono::milliseconds{0}); }
    // The same, waiting at most `wait` for it.
    std::optional<Result> takeWithin(std::chrono::milliseconds wait) {
        if (!result_.valid() || result_.wait_for(wait) != std::future_status::ready) return std::nullopt;
        return result_.get();
    }

    // Asks the work to stop at its next chance; its result still comes, and is still taken.
    void requestStop() { stop_.request_stop(); }

private:
    template <typename Work>
    struct Run final : detail::TaskRun {
        Run(Work given, std::stop_token token) : call{std::move(given)}, stop{std::move(token)} {}

        void work() override {
            try {
                found.emplace(call(stop));
            } catch (...) {
                error = std::current_exception();
            }
        }
        void handOver() override {
            if (error) {
                promise.set_exception(error);
            } else {
                promise.set_value(std::move(*found));
            }
            --detail::tasksRunning;
        }

        Work call;
        std::stop_token stop;
        std::promise<Result> promise;
        std::optional<Result> found;
        std::exception_ptr error;
    };

    std::future<Result> result_;
    std::stop_source stop_;
};

// Lets go of something large, such as the lists of a folder of 100,000 files, beside the frames: freeing it piece
// by piece takes about as long as making it did, and no frame waits for that.
template <typename Owned>
void releaseBesideTheFrames(Owned owned) {
    BackgroundTask<bool>{}.start([owned = std::move(owned)](const std::stop_token&) mutable {
        [[maybe_unused]] const Owned released = std::move(owned);
        return true;
    });
}

}  // namespace zrvstock
