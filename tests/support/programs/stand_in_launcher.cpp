// Stands in for the launcher where a test must end it by force: starts a game in its folder's "helper" as a job whose
// children end with it, one that starts a game of its own, and ends that job when stopStandIn is called for its
// folder. The job's exit code is its own.
#include <chrono>
#include <thread>

#include "support/stand_ins.h"

int main() {
    using namespace zrvtest;
    using Clock = std::chrono::steady_clock;
    const Path folder = std::filesystem::current_path();
    ChildProcess job = startStandInHelper(folder, {.startsHelper = true}, true);

    // It gives up in the end, so that a failed test leaves nothing behind.
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(3);
    while (!standInStopped(folder) && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    job.kill();
    return awaitExit(job);
}
