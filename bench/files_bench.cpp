// A settings save replaces its file on the UI thread, so the routine should cost little more than the system calls
// that any durable replacement makes: create, write, flush, rename, and flush the folder.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "goals.h"
#include "platform/file_changes.h"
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

BENCHMARK(replaceSettingsFile);
BENCHMARK(replaceWithSystemCalls);

const Goal replaceGoal = atMostTimes("replaceSettingsFile", 1.5, "replaceWithSystemCalls");

}  // namespace
}  // namespace zrvtest
