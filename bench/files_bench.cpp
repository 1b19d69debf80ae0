// A settings save replaces its file on the UI thread, so the routine should cost little more than the system calls
// that any durable replacement makes: create, write, flush, rename, and flush the folder.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "frame_timing.h"
#include "goals.h"
#include "platform/file_changes.h"
#include "platform/kept_file.h"
#include "settings/settings_file.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

const std::string settingsText(16'000, 's');
// Replacements of each kind in a run: enough that a stretch of a busy machine moves neither middle figure much.
constexpr int kTurns = 1000;

// A durable replacement made of those system calls alone.
class SystemCallReplacement {
public:
    bool operator()() const {
        const int written = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool whole = ::write(written, settingsText.data(), settingsText.size()) == std::ssize(settingsText);
        ::fsync(written);
        ::close(written);
        const int parent = ::open(folder_.path().c_str(), O_RDONLY | O_CLOEXEC);
        const bool renamed = std::rename(temporary_.c_str(), file_.c_str()) == 0;
        ::fsync(parent);
        ::close(parent);
        return whole && renamed;
    }

private:
    TempFolder folder_;
    Path file_ = putFile(folder_ / "zrv-start.env", "old");
    Path temporary_ = folder_ / "zrv-start.env.tmp";
};

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

// Times a replacement and the bare system calls in turns, so that both meet the same disk, journal and load, and
// compares their middle figures: now and then a flush does the journal's work on the thread that asked for it,
// whichever of the two that is, and a busy machine slows one stretch of a run and not another. `replace` returns
// false when the file was not replaced; `tidy`, if given, runs before each turn, outside the time. The counters "ms"
// and "systemCallsMs" have the two middle figures; the benchmark's own time is that of a turn of both.
void timeBesideSystemCalls(benchmark::State& state, const std::function<bool()>& replace,
                           const std::function<void()>& tidy = {}) {
    const SystemCallReplacement bare;
    std::vector<double> ours;
    std::vector<double> theirs;
    const auto timed = [](std::vector<double>& times, const auto& call) {
        const double start = threadMilliseconds();
        const bool done = call();
        times.push_back(threadMilliseconds() - start);
        return done;
    };
    for (auto _ : state) {
        if (tidy) tidy();
        // Each goes first in every second turn, so that neither always meets the flush that the other began.
        const bool replaced = ours.size() % 2 == 0 ? timed(ours, replace) && timed(theirs, bare)
                                                   : timed(theirs, bare) && timed(ours, replace);
        if (!replaced) state.SkipWithError("the file was not replaced");
    }
    state.counters["ms"] = median(ours);
    state.counters["systemCallsMs"] = median(theirs);
    state.counters["timesSystemCalls"] = median(ours) / median(theirs);
}

void replaceSettingsFile(benchmark::State& state) {
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", "old");
    timeBesideSystemCalls(state, [&] { return static_cast<bool>(replaceFile(file, settingsText)); });
}

// A save that keeps the old file beside the new one gives it a second name first, and flushes the folder once more.
void replaceKeepingTheOldFile(benchmark::State& state) {
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", "old");
    Path setAside;
    timeBesideSystemCalls(
        state,
        [&] {
            FileReplacement replaced = replaceFile(file, settingsText, true);
            setAside = std::move(replaced.setAside);
            return static_cast<bool>(replaced);
        },
        [&] {
            if (!setAside.empty()) removeFile(setAside);
        });
}

// A change of the window's is handed to the settings' store in the frame that makes it, as the whole text of the file.
void handASettingsChangeOver(benchmark::State& state) {
    const TempFolder folder;
    KeptFile file{folder / "zrv-start.env", settingsFileFormat("zrv-start.env", "1.5.0")};
    const Settings settings;
    while (state.KeepRunning()) file.change(writeSettingsText(settings, "1.5.0"), 0, 0.4);
}

BENCHMARK(replaceSettingsFile)->Iterations(kTurns);
BENCHMARK(replaceKeepingTheOldFile)->Iterations(kTurns);
BENCHMARK(handASettingsChangeOver);

const Goal replaceGoal = counterAtMost("replaceSettingsFile", "timesSystemCalls", 1.5);
const Goal keepGoal = counterAtMost("replaceKeepingTheOldFile", "timesSystemCalls", 2);
// A small part of a frame, even in every frame of a slider's drag.
const Goal handOverGoal = atMostMilliseconds("handASettingsChangeOver", 0.5);

}  // namespace
}  // namespace zrvtest
