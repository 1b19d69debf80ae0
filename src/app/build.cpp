// Building the game program with the build kit, in the background.
#include <thread>

#include "app/app.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using ui::ThemeSlot;

constexpr std::uint64_t kMillisecondsBetweenLogReads = 500;

void finishBuild(App& app, int exitCode, std::string_view log) {
    const Path program = app.install.root / "ZRV.exe";
    const bool kitSucceeded = exitCode == 0 && buildLogSaysDone(log);
    if (!kitSucceeded || !isFile(program)) {
        app.build.failed = true;
        app.build.error = kitSucceeded ? "The build kit finished without making ZRV.exe." : buildErrorText(log);
        app.setStatus(format("The build stopped (exit %d): see build-kit\\build.log.", exitCode), ThemeSlot::Error);
        return;
    }
    app.build.built = true;
    app.findInstall();
    useProgram(app.install, program);
    app.refreshProgram();
    app.setStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
}

}  // namespace

Path App::buildKitDir() const {
    const Path folder = install.root / kBuildKitFolder;
    return (testMode && launch.pretendBuildKit) || isFile(folder / kBuildKitProgram) ? folder : Path();
}

bool App::offersBuild() const {
    const bool playable = install.programFound && install.coreElfFound && !build.building && !build.failed;
    return !playable && !buildKitDir().empty();
}

void App::startBuild() {
    if ((testMode && !options.buildTest) || build.building || buildKitDir().empty()) return;
    if (isGameBusy()) return setStatus("Close ZRV first: it is built with ZRV closed.", ThemeSlot::Warning);
    if (!disc.exists) return setStatus("Choose the Zorvane disc image first.", ThemeSlot::Warning);

    const LaunchSpec spec =
        buildKitLaunchSpec(install.root, utf8ToPath(settings.discImage), std::thread::hardware_concurrency());
    build = {.logPath = spec.logFile};
    if (std::string error; !spec.start(build.process, error)) {
        build.failed = true;
        build.error = "Could not start the build: " + error;
        return setStatus(build.error, ThemeSlot::Error);
    }
    build.building = true;
    build.startTick = build.stepTick = tickMilliseconds();
    setStatus("Building ZRV from your disc...", ThemeSlot::TextSecondary);
}

void App::pollBuild() {
    if (!build.building) return;
    const std::uint64_t now = tickMilliseconds();
    int exitCode = 0;
    const bool ended = build.process.pollExit(exitCode);
    if (!ended && now - build.lastReadTick < kMillisecondsBetweenLogReads) return;

    build.lastReadTick = now;
    const std::string log = readBuildLog(build.logPath);
    readBuildProgress(build, log, now);
    if (!ended) return;
    build.building = false;
    build.endTick = now;
    finishBuild(*this, exitCode, log);
}

}  // namespace zrvstock
