// A settings save replaces its file on the UI thread, so the routine should cost little more than the system calls
// that any durable replacement makes: create, write, flush, rename, and flush the folder.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "goals.h"
#include "platform/file_changes.h"
#include "platform/kept_file.h"
#include "settings/settings_file.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

const std::string settingsText(16'000, 's');

void replaceSettingsFile(benchmark::State& state) {
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", "old");
    while (state.KeepRunning()) {
        if (!replaceFile(file, settingsText)) state.SkipWithError("the file was not replaced");
    }
}

void replaceWithSystemCalls(benchmark::State& state) {
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", "old");
    const Path temporary = folder / "zrv-start.env.tmp";
    while (state.KeepRunning()) {
        const int written = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool whole = ::write(written, settingsText.data(), settingsText.size()) == std::ssize(settingsText);
        ::fsync(written);
        ::close(written);
        const int parent = ::open(folder.path().c_str(), O_RDONLY | O_CLOEXEC);
        const bool renamed = std::rename(temporary.c_str(), file.c_str()) == 0;
        ::fsync(parent);
        ::close(parent);
        if (!whole || !renamed) state.SkipWithError("the file was not replaced");
    }
}

// A save that keeps the old file beside the new one gives it a second name first, and flushes the folder once more.
void replaceKeepingTheOldFile(benchmark::State& state) {
    const TempFolder folder;
    const Path file = putFile(folder / "zrv-start.env", "old");
    while (state.KeepRunning()) {
        const FileReplacement replaced = replaceFile(file, settingsText, true);
        if (!replaced) state.SkipWithError("the file was not replaced");
        state.PauseTiming();
        removeFile(replaced.setAside);
        state.ResumeTiming();
    }
}

// A change of the window's is handed to the settings' store in the frame that makes it, as the whole text of the file.
void handASettingsChangeOver(benchmark::State& state) {
    const TempFolder folder;
    KeptFile file{folder / "zrv-start.env", settingsFileFormat("zrv-start.env", "1.5.0")};
    const Settings settings;
    while (state.KeepRunning()) file.change(writeSettingsText(settings, "1.5.0"), 0, 0.4);
}

BENCHMARK(replaceSettingsFile);
BENCHMARK(replaceWithSystemCalls);
BENCHMARK(replaceKeepingTheOldFile);
BENCHMARK(handASettingsChangeOver);

const Goal replaceGoal = atMostTimes("replaceSettingsFile", 1.5, "replaceWithSystemCalls");
const Goal keepGoal = atMostTimes("replaceKeepingTheOldFile", 2, "replaceWithSystemCalls");
// A small part of a frame, even in every frame of a slider's drag.
const Goal handOverGoal = atMostMilliseconds("handASettingsChangeOver", 0.5);

}  // namespace
}  // namespace zrvtest
