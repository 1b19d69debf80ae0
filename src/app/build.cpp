// Building the game program with the build kit, in the background.
#include <chrono>
#include <optional>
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
constexpr const char* kBuiltElsewhere = "ZRV is still being built by another launcher: its progress is shown here.";

std::uint64_t wallMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The exit code of a kit that another launcher started is not known; its log alone tells.
void finishBuild(App& app, std::optional<int> exitCode, std::string_view log) {
    const Path program = app.install.root / "ZRV.exe";
    const bool kitSucceeded = exitCode.value_or(0) == 0 && buildLogSaysDone(log);
    if (!kitSucceeded || !isFile(program)) {
        app.build.failed = true;
        app.build.error = kitSucceeded ? "The build kit finished without making ZRV.exe." : buildErrorText(log);
        if (!kitSucceeded) app.build.lastPrinted = buildLastPrinted(log);
        app.setStatus(exitCode ? format("The build stopped (exit %d): see build-kit\\build.log.", *exitCode)
                               : "The build stopped: see build-kit\\build.log.",
                      ThemeSlot::Error);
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
    if (lookForRunningBuild(); build.building) return setStatus(kBuiltElsewhere, ThemeSlot::Warning);
    if (isGameBusy()) return setStatus("Close ZRV first: it is built with ZRV closed.", ThemeSlot::Warning);
    if (!disc.exists) return setStatus("Choose the Zorvane disc image first.", ThemeSlot::Warning);

    // Two kits at once would write one log and one program, so the note is taken before the kit starts.
    const Path note = buildJobRecordPath(install.root);
    const JobRecord claim = recordOfThisLauncher();
    if (const std::optional<JobRecord> holder = claimJobRecord(note, claim)) {
        if (holder->ofLauncher) {
            return setStatus(
                "Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
                ThemeSlot::Warning);
        }
        build = buildStartedElsewhere(*holder, buildKitDir() / "build.log", tickMilliseconds(), wallMilliseconds());
        return setStatus(kBuiltElsewhere, ThemeSlot::Warning);
    }
    const LaunchSpec spec =
        buildKitLaunchSpec(install.root, utf8ToPath(settings.discImage), std::thread::hardware_concurrency());
    build = {.logPath = spec.logFile, .claim = claim};
    if (std::string error; !spec.start(build.process, error)) {
        removeJobRecord(note, claim);
        build.failed = true;
        build.error = "Could not start the build: " + error;
        return setStatus(build.error, ThemeSlot::Error);
    }
    build.building = true;
    build.startTick = build.stepTick = tickMilliseconds();
    build.record = recordOfProcess(build.process.processId);
    writeJobRecord(note, build.record);
    setStatus("Building ZRV from your disc...", ThemeSlot::TextSecondary);
}

// A launcher that is starting a kit holds the note only for that moment; the kit's own note follows it.
void App::lookForRunningBuild() {
    const Path kit = buildKitDir();
    if (build.building || kit.empty()) return;
    if (const std::optional<JobRecord> running = runningJob(buildJobRecordPath(install.root));
        running && !running->ofLauncher) {
        build = buildStartedElsewhere(*running, kit / "build.log", tickMilliseconds(), wallMilliseconds());
    }
}

void App::pollBuild() {
    if (!build.building) return;
    const std::uint64_t now = tickMilliseconds();
    int exitCode = 0;
    const bool ended = !build.startedElsewhere && build.process.pollExit(exitCode);
    if (!ended && now - build.lastReadTick < kMillisecondsBetweenLogReads) return;

    build.lastReadTick = now;
    // Asked before the log is read, so that the log of a kit seen to have ended is whole.
    const bool endedElsewhere = build.startedElsewhere && !jobStillRuns(build.record);
    const std::string log = readBuildLog(build.logPath);
    readBuildProgress(build, log, now);
    if (!ended && !endedElsewhere) return;
    build.building = false;
    build.endTick = now;
    removeJobRecord(buildJobRecordPath(install.root), build.record);
    removeJobRecord(buildJobRecordPath(install.root), build.claim);  // should the kit's own note not have replaced it
    finishBuild(*this, ended ? std::optional(exitCode) : std::nullopt, log);
}

}  // namespace zrvstock
