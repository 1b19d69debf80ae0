/*
 * Checks how work is handed to another thread and its result back to the caller. A task refuses a
 * second start while its first result is outstanding; taking that result, or the exception the
 * work threw, ends the pending state. The counts of running tasks and of started threads belong to
 * no single task, so the tests check them against a bound or as a difference. Where a check needs
 * work that is still running, a promise holds it there.
 */
#include "platform/background_task.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/patience.h"
#include "support/test_paths.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundTask, RunsBesideTheCallerAndHandsItsResultOverOnce) {
    // The work cannot end before this promise is set, so the checks in between meet a running task
    // whatever the machine's speed. The future is shared because the lambda takes a copy of it.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    BackgroundTask<std::string> task;
    ASSERT_TRUE(task.start([gate](const std::stop_token&) {
        gate.wait();
        return std::string("listed");
    }));
    EXPECT_TRUE(task.pending());
    EXPECT_FALSE(task.done()) << "the work waits, the caller does not";
    EXPECT_FALSE(task.take());
    EXPECT_FALSE(task.start([](const std::stop_token&) { return std::string("second"); })) << "one at a time";
    EXPECT_GE(backgroundTasksRunning(), 1);

    release.set_value();
    const std::optional<std::string> result = task.takeWithin(kPatience);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "listed");
    EXPECT_FALSE(task.pending());
    EXPECT_FALSE(task.take()) << "taken once";
    EXPECT_TRUE(waitForBackgroundTasks(kPatience));

    ASSERT_TRUE(task.start([](const std::stop_token&) { return std::string("again"); })) << "free once taken";
    EXPECT_EQ(task.takeWithin(kPatience).value_or(""), "again");
}

TEST(BackgroundTask, StopsWhenAskedAndPassesOnWhatTheWorkThrew) {
    BackgroundTask<int> task;
    // The stop may be requested before the first round, so 0 is a proper result; the check below
    // asks only whether a result came, not which.
    task.start([](const std::stop_token& stop) {
        int rounds = 0;
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(1ms);
            ++rounds;
        }
        return rounds;
    });
    task.requestStop();
    EXPECT_TRUE(task.takeWithin(kPatience)) << "the result of a stopped task still comes";

    BackgroundTask<int> failing;
    // The return type is written out because a body that only throws would be deduced to return
    // void.
    failing.start([](const std::stop_token&) -> int { throw std::runtime_error("out of memory"); });
    EXPECT_THROW(failing.takeWithin(kPatience), std::runtime_error);
    EXPECT_FALSE(failing.pending());
}

// As a busy window starts them: many short tasks, starting while others end. Each one runs, and hands its result over.
TEST(BackgroundTask, EveryTaskRunsWhileManyStartAndEndAtOnce) {
    constexpr int kRounds = 500;
    constexpr int kAtOnce = 16;
    int lost = 0;
    // Ends after the first round with a loss, since each lost task can cost the whole patience.
    for (int round = 0; round < kRounds && lost == 0; ++round) {
        std::vector<BackgroundTask<int>> tasks(kAtOnce);
        for (int index = 0; index < kAtOnce; ++index) {
            tasks[index].start([index](const std::stop_token&) { return index; });
        }
        for (int index = 0; index < kAtOnce; ++index) {
            // An empty result differs from every index, so a task that never delivers counts as
            // lost just as one that delivers another's number does.
            if (tasks[index].takeWithin(kPatience) != index) ++lost;
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(waitForBackgroundTasks(kPatience)) << "the count of running tasks comes back to none";
}

// As a page's look every second: each task finds the thread of the last one waiting, whatever the machine's speed,
// while a task that waits long makes the next one start a thread of its own, and holds it up not at all.
TEST(BackgroundTask, TasksOneAfterAnotherShareAThreadAndOneThatWaitsHoldsUpNone) {
    const unsigned long long threadsBefore = backgroundThreadsStarted();
    BackgroundTask<int> task;
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(task.start([round](const std::stop_token&) { return round; }));
        ASSERT_EQ(task.takeWithin(kPatience), round);
    }
    // The difference is 0 if a thread from earlier work was free, and 1 if the first round had to
    // start one; the other 49 rounds must add none.
    EXPECT_LE(backgroundThreadsStarted() - threadsBefore, 1U);

    std::promise<void> release;
    BackgroundTask<int> waiting;
    waiting.start([gate = release.get_future().share()](const std::stop_token&) {
        gate.wait();
        return 1;
    });
    ASSERT_TRUE(task.start([](const std::stop_token&) { return 2; }));
    EXPECT_EQ(task.takeWithin(kPatience), 2) << "beside the one that waits";
    release.set_value();
    EXPECT_EQ(waiting.takeWithin(kPatience), 1);
}

}  // namespace
}  // namespace zrvtest
