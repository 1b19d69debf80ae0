// Building the game program with the build kit, in the background.
#include <chrono>
#include <optional>
#include <thread>

#include "app/app.h"
#include "platform/environment.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using ui::ThemeSlot;

constexpr std::uint64_t kMillisecondsBetweenLogReads = 500;
constexpr double kSecondsBetweenLooksForOne = 2;  // for a build that another launcher started
constexpr const char* kBuiltElsewhere = "ZRV is still being built by another launcher: its progress is shown here.";

std::uint64_t wallMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The install as the game program that a kit has made in it makes it: looked at beside the frames, as the kit ends.
InstallPaths installAfterBuild(InstallPaths install, const Path& launcherFolder, const Path& root,
                               const Path& settings) {
    locateInstall(install, launcherFolder, root, settings);
    useProgram(install, install.root / "ZRV.exe");
    return install;
}

// The exit code of a kit that another launcher started is not known; its log alone tells.
void finishBuild(App& app, std::optional<int> exitCode, const BuildLook& look) {
    const std::string_view log = look.log;
    const bool kitSucceeded = exitCode.value_or(0) == 0 && buildLogSaysDone(log);
    if (!kitSucceeded || !look.built || !look.built->programFound) {
        app.build.failed = true;
        app.build.error = kitSucceeded ? "The build kit finished without making ZRV.exe." : buildErrorText(log);
        if (!kitSucceeded) app.build.lastPrinted = buildLastPrinted(log);
        app.setStatus(exitCode ? format("The build stopped (exit %d): see build-kit\\build.log.", *exitCode)
                               : "The build stopped: see build-kit\\build.log.",
                      ThemeSlot::Error);
        return;
    }
    app.build.built = true;
    app.install = *look.built;
    app.refreshProgram();
    app.setStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
}

// A build that another launcher ended a moment ago has left the game program and its files, which this window has
// not seen yet: they are taken, and no second kit builds them again.
bool takeBuildOfAnotherLauncher(App& app) {
    const InstallPaths& install = app.install;
    const Path program = install.root / "ZRV.exe";
    if (app.build.failed || (install.programFound && install.coreElfFound) || !isFile(program) ||
        !isFile(install.root / "game" / "CORE.elf")) {
        return false;
    }
    app.findInstall();
    useProgram(app.install, program);
    app.refreshProgram();
    if (!app.install.programFound || !app.install.coreElfFound) return false;
    app.setStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    return true;
}

}  // namespace

Path App::buildKitDir() const {
    const Path folder = install.root / kBuildKitFolder;
    return (testMode && launch.pretendBuildKit) || isFile(folder / kBuildKitProgram) ? folder : Path();
}

bool App::offersBuild() const {
    const bool playable = install.programFound && install.coreElfFound && !build.building && !build.failed;
    return !playable && buildKitSeen();
}

bool App::buildKitSeen() const { return (testMode && launch.pretendBuildKit) || buildKitThere_; }

void App::lookForBuildKit() {
    const std::span<const PathInfo> looks = buildKitLook_.look({install.root / kBuildKitFolder / kBuildKitProgram});
    if (buildKitLook_.found()) buildKitThere_ = looks.front().kind == PathKind::File;
}

void App::startBuild() {
    if ((testMode && !options.buildTest) || build.building || buildKitDir().empty()) return;
    const Path note = buildJobRecordPath(install.root);
    if (const std::optional<JobRecord> running = runningJob(note, buildNote_); running && !running->ofLauncher) {
        return followBuildElsewhere(*running);
    }
    if (takeBuildOfAnotherLauncher(*this)) return;
    if (isGameBusy()) return setStatus("Close ZRV first: it is built with ZRV closed.", ThemeSlot::Warning);
    if (!disc.exists) return setStatus("Choose the Zorvane disc image first.", ThemeSlot::Warning);

    // Two kits at once would write one log and one program, so the note is taken before the kit starts.
    const JobRecord claim = recordOfThisLauncher();
    if (const std::optional<JobRecord> holder = claimJobRecord(note, claim)) return followBuildElsewhere(*holder);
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
    build.record = recordOfProcessStartedHere(build.process.processId);
    writeJobRecord(note, build.record);
    setStatus("Building ZRV from your disc...", ThemeSlot::TextSecondary);
}

// A launcher that is starting a kit holds the note only for that moment: its kit's own note follows, or, should the kit
// not start, none.
void App::followBuildElsewhere(const JobRecord& holder) {
    const Path log = install.root / kBuildKitFolder / "build.log";
    build = buildStartedElsewhere(holder, log, tickMilliseconds(), wallMilliseconds());
    if (!holder.ofLauncher) return setStatus(kBuiltElsewhere, ThemeSlot::Warning);
    build.logBefore = lookAtFile(log);
    setStatus("Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
              ThemeSlot::Warning);
}

void App::lookForRunningBuild() {
    if (build.building || buildKitDir().empty()) return;
    if (const std::optional<JobRecord> running = runningJob(buildJobRecordPath(install.root), buildNote_);
        running && !running->ofLauncher) {
        followBuildElsewhere(*running);
    }
}

// The note and the log are read off the frame: a look is started at most twice a second, and its result taken in a
// later frame.
void App::pollBuild() {
    if (page == Page::Play) lookForBuildKit();
    if (const std::optional<BuildLook> look = buildLook_.take()) takeBuildLook(*look);
    if (buildLook_.pending()) return;
    const std::uint64_t now = tickMilliseconds();
    if (build.building && !build.startedElsewhere && !build.exitCode) {
        if (int exitCode = 0; build.process.pollExit(exitCode)) build.exitCode = exitCode;
    }
    const bool ended = build.building && build.exitCode.has_value();
    const bool lookingForOne = !build.building && page == Page::Play &&
                               lastRunningBuildLook_.due(clockSeconds(), kSecondsBetweenLooksForOne) && buildKitSeen();
    if (!ended && !lookingForOne && (!build.building || now - build.lastReadTick < kMillisecondsBetweenLogReads)) {
        return;
    }
    build.lastReadTick = now;
    BuildLookOrder order{.logPath = build.logPath, .notePath = buildJobRecordPath(install.root), .note = buildNote_};
    if (build.building && build.startedElsewhere) order.followed = build.record;
    if (ended) order.ourNotes = {build.record, build.claim};  // should the kit's own note not have replaced the claim
    buildLook_.start([order = std::move(order), readLog = build.building, install = install,
                      launcherFolder = exePath().parent_path(), root = options.root,
                      settings = options.settings](const std::stop_token&) {
        BuildLook look = lookAtBuild(order, readLog);
        if (buildLogSaysDone(look.log)) look.built = installAfterBuild(install, launcherFolder, root, settings);
        return look;
    });
}

void App::takeBuildLook(const BuildLook& look) {
    buildNote_ = look.note;
    // A look that was asked for before the build started or changed hands tells nothing more of it.
    const std::optional<JobRecord>& followed = look.order.followed;
    const bool following = build.building && build.startedElsewhere;
    if (look.readLog != build.building || followed.has_value() != following ||
        (following && *followed != build.record)) {
        return;
    }
    if (!build.building) {
        if (look.holder && !look.holder->ofLauncher) followBuildElsewhere(*look.holder);
        return;
    }
    const std::uint64_t now = tickMilliseconds();
    readBuildProgress(build, look.log, now);
    if (!build.startedElsewhere) {
        if (build.exitCode) endBuild(build.exitCode, look);
        return;
    }
    if (!build.record.ofLauncher) {
        if (!look.followedRuns) endBuild(std::nullopt, look);
        return;
    }
    // Waiting for the kit of a launcher that is starting it.
    if (look.holder && !look.holder->ofLauncher) {
        build.record = *look.holder;
        return setStatus(kBuiltElsewhere, ThemeSlot::Warning);
    }
    if (look.holder == build.record) return;
    // Its note went, with no kit's in its place. A kit that ran between two looks has written its log.
    if (!build.logBefore.sameFile(look.logLook)) return endBuild(std::nullopt, look);
    build = {};
    setStatus("The other launcher's build of ZRV did not start: Build ZRV starts one here.", ThemeSlot::Warning);
}

void App::endBuild(std::optional<int> exitCode, const BuildLook& look) {
    build.building = false;
    build.endTick = tickMilliseconds();
    build.exitCode.reset();
    finishBuild(*this, exitCode, look);
}

}  // namespace zrvstock
