// What the launcher costs before its first frame, and while it waits for the game.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/app.h"
#include "app/window.h"
#include "goals.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"

namespace zrvtest {
namespace {

// The sample disc is grown to this length, so that work which depends on the size of the disc
// shows in the first frame.
constexpr std::uintmax_t kDoubleLayerDiscSize = 8'500'000'000;

// A process of its own has nothing loaded and nothing cached. `work` ends it as soon as its frame is shown.
template <class Work>
void inFreshProcess(benchmark::State& state, Work work) {
    // `work` must not return: the child would carry on in this loop and fork children of its own.
    // It has to end in `_exit(0)`, since any other status, or a crash, counts as a failure. When
    // `fork` itself fails there is no child to wait for, so `wait` returns -1 and the same error
    // is reported.
    while (state.KeepRunning()) {
        if (fork() == 0) work();
        int status = 0;
        if (wait(&status) < 0 || status != 0) state.SkipWithError("the window did not open");
    }
}

void bareWindow(benchmark::State& state) {
    inFreshProcess(state, [] {
        const Window window{Window::Kind::Interactive};
        BeginDrawing();
        ClearBackground(BLACK);
        DrawRectangle(0, 0, 1, 1, WHITE);
        presentFrame();
        // `_exit` runs no destructors and no exit handlers, so closing the window is not timed,
        // and output that the parent had buffered before the fork is not written twice.
        _exit(0);
    });
}

void firstFrame(benchmark::State& state) {
    const TempFolder install = sampleInstall();
    // Done once in the parent, outside the timed loop. The children share the folder and leave by
    // `_exit`, so its destructor runs in the parent alone.
    std::filesystem::resize_file(sampleDiscPath(install.path()), kDoubleLayerDiscSize);
    inFreshProcess(state, [&] {
        App app;
        app.startUp({.root = install.path()});
        const Window window{Window::Kind::Interactive};
        app.loadForWindow();
        app.pollBackgroundWork();
        app.showFrame();
        _exit(0);
    });
}

// The fields after the first thirteen of `/proc/<pid>/stat` are the user and system time in clock
// ticks. With 100 ticks a second, 150 and 50 make 2 seconds. Fields are split at white space, so
// the count relies on a program name without spaces.
double processorSecondsOf(const ChildProcess& child) {
    constexpr int kFieldsBeforeTimes = 13;
    std::ifstream status{"/proc/" + std::to_string(child.processId) + "/stat"};
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeTimes; ++field) status >> skipped;
    double user = 0;
    double system = 0;
    status >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ChildProcess started(const LaunchSpec& spec) {
    ChildProcess child;
    std::string error;
    if (!spec.start(child, error)) throw std::runtime_error{error};
    return child;
}

void minimised(benchmark::State& state) {
    constexpr std::chrono::seconds kWatch{10};
    const TempFolder install = sampleInstall();
    ChildProcess windowManager = started({.program = "/usr/bin/openbox"});
    ChildProcess launcher = started({.program = launcherProgram(), .arguments = {"--root", install.path()}});
    // Waits for a visible window whose name starts with "ZRV ", minimises it, and gives it a
    // second to come to rest.
    ChildProcess user = started({.program = "/usr/bin/xdotool",
                                 .arguments = {"sleep", "3", "search", "--sync", "--onlyvisible", "--name", "^ZRV ",
                                               "windowminimize", "--sync", "sleep", "1"}});
    awaitExit(user);

    // Read only once the window is minimised, so that the cost of starting up is left out.
    const double before = processorSecondsOf(launcher);
    while (state.KeepRunning()) std::this_thread::sleep_for(kWatch);
    // The divisor is one watch of ten seconds, which is right only for a single iteration. A
    // launcher that used 0.1 seconds in that time scores 1.
    state.counters["percentOfACore"] = 100 * (processorSecondsOf(launcher) - before) / kWatch.count();

    for (ChildProcess* child : {&launcher, &windowManager}) {
        child->kill();
        awaitExit(*child);
    }
}

// Real time, because the work happens in child processes: the parent's own processor time would
// show next to nothing.
BENCHMARK(bareWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(firstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(minimised)->Iterations(1);

const Goal startGoal = atMostTimes("firstFrame", 2, "bareWindow");
const Goal idleGoal = counterAtMost("minimised", "percentOfACore", 2);

}  // namespace
}  // namespace zrvtest
