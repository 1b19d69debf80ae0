// Building the game program with the build kit, in the background.
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "app/app.h"
#include "platform/clock.h"
#include "platform/environment.h"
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
    readCoreElf(install);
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

// What a press of Build needs, as copies.
struct BuildStartOrder {
    InstallPaths install;
    Path launcherFolder;
    Path root;  // the user's choices, from which the install is found again
    Path settings;
    JobNote note;
    bool pretendKit = false;
    bool mayTakeBuilt = false;  // nothing has failed, and the program or its files are missing
    std::string refusal;
    Path discImage;
};

// A build that another launcher ended a moment ago has left the game program and its files, which this window has
// not seen yet: they are taken, and no second kit builds them again. Two kits at once would write one log and one
// program, so the note is taken before the kit starts.
BuildStart startKit(const BuildStartOrder& order) {
    BuildStart start{.note = order.note};
    const Path root = order.install.root;
    const Path kitFolder = root / kBuildKitFolder;
    start.kitThere = order.pretendKit || isFile(kitFolder / kBuildKitProgram);
    if (!start.kitThere) return start;
    const Path note = buildJobRecordPath(root);
    if (std::optional<JobRecord> running = runningJob(note, start.note); running && !running->ofLauncher) {
        start.elsewhere = running;
        return start;
    }
    if (order.mayTakeBuilt && isFile(root / "ZRV.exe") && isFile(root / "game" / "CORE.elf")) {
        start.built = installAfterBuild(order.install, order.launcherFolder, order.root, order.settings);
        if (start.built->programFound && start.built->coreElfFound) return start;
    }
    start.refusal = order.refusal;
    if (!start.refusal.empty()) return start;

    start.claim = recordOfThisLauncher();
    start.elsewhere = claimJobRecord(note, start.claim);
    if (start.elsewhere) {
        start.logBefore = lookAtFile(kitFolder / "build.log");
        return start;
    }
    start.claimed = true;
    const LaunchSpec spec = buildKitLaunchSpec(root, order.discImage, std::thread::hardware_concurrency());
    start.logPath = spec.logFile;
    start.started = spec.start(start.process, start.error);
    if (!start.started) {
        removeJobRecord(note, start.claim);
        return start;
    }
    start.record = recordOfProcessStartedHere(start.process.processId);
    writeJobRecord(note, start.record);
    return start;
}

}  // namespace

Path App::buildKitDir() const {
    const Path folder = install.root / kBuildKitFolder;
    return (testMode && launch.pretendBuildKit) || isFile(folder / kBuildKitProgram) ? folder : Path();
}

bool App::offersBuild() const {
    if (install.looking) return false;  // whether there is a program to play is not known yet
    const bool playable = install.programFound && install.coreElfFound && !build.building && !build.failed;
    return !playable && buildKitSeen();
}

bool App::buildKitSeen() const { return (testMode && launch.pretendBuildKit) || launch.buildKitThere; }

void App::lookForBuildKit() {
    const std::span<const PathInfo> looks =
        launch.buildKitLook.look({install.root / kBuildKitFolder / kBuildKitProgram});
    if (launch.buildKitLook.found()) launch.buildKitThere = looks.front().kind == PathKind::File;
}

// The kit, the note and the program are looked at, and the kit started, beside the frames; a mode without a window
// goes on from them at once.
void App::startBuild() {
    if ((testMode && !options.buildTest) || build.building || launch.buildStart.pending()) return;
    const bool installed = install.programFound && install.coreElfFound;
    BuildStartOrder order{.install = install,
                          .launcherFolder = exePath().parent_path(),
                          .root = options.root,
                          .settings = options.settings,
                          .note = launch.buildNote,
                          .pretendKit = testMode && launch.pretendBuildKit,
                          .mayTakeBuilt = !build.failed && !installed,
                          .discImage = utf8ToPath(settings.discImage)};
    if (isGameBusy()) {
        order.refusal = "Close ZRV first: it is built with ZRV closed.";
    } else if (!disc.exists) {
        order.refusal = "Choose the Zorvane disc image first.";
    }
    if (testMode) return takeBuildStart(startKit(order));
    launch.buildStart.start([order = std::move(order)](const std::stop_token&) { return startKit(order); });
}

void App::takeBuildStart(BuildStart start) {
    launch.buildNote = start.note;
    if (start.built) {
        install = *start.built;
        refreshProgram();
        if (install.programFound && install.coreElfFound) return setStatus("ZRV is built. Press Play.", ThemeSlot::Ok);
    }
    if (start.elsewhere) return followBuildElsewhere(*start.elsewhere, start.logBefore);
    if (!start.refusal.empty()) return setStatus(start.refusal, ThemeSlot::Warning);
    if (!start.claimed) return;  // there is no kit

    build = {.logPath = start.logPath, .claim = start.claim};
    if (!start.started) {
        build.failed = true;
        build.error = "Could not start the build: " + start.error;
        return setStatus(build.error, ThemeSlot::Error);
    }
    build.process = std::move(start.process);
    build.building = true;
    build.startTick = build.stepTick = build.process.startTick;
    build.record = start.record;
    setStatus("Building ZRV from your disc...", ThemeSlot::TextSecondary);
}

// A launcher that is starting a kit holds the note only for that moment: its kit's own note follows, or, should the kit
// not start, none.
void App::followBuildElsewhere(const JobRecord& holder, const FileLook& logBefore) {
    const Path log = install.root / kBuildKitFolder / "build.log";
    build = buildStartedElsewhere(holder, log, tickMilliseconds(), wallMilliseconds());
    if (!holder.ofLauncher) return setStatus(kBuiltElsewhere, ThemeSlot::Warning);
    build.logBefore = logBefore;
    setStatus("Another launcher is starting a build of ZRV just now: its progress shows here once it runs.",
              ThemeSlot::Warning);
}

void App::lookForRunningBuild() {
    if (build.building || buildKitDir().empty()) return;
    if (const std::optional<JobRecord> running = runningJob(buildJobRecordPath(install.root), launch.buildNote);
        running && !running->ofLauncher) {
        followBuildElsewhere(*running);
    }
}

// The note and the log are read off the frame: a look is started at most twice a second, and its result taken in a
// later frame.
void App::pollBuild() {
    if (std::optional<BuildStart> start = launch.buildStart.take()) takeBuildStart(std::move(*start));
    if (page == Page::Play) lookForBuildKit();
    if (const std::optional<BuildLook> look = launch.buildLook.take()) takeBuildLook(*look);
    if (launch.buildLook.pending()) return;
    const std::uint64_t now = tickMilliseconds();
    if (build.building && !build.startedElsewhere && !build.exitCode) {
        if (int exitCode = 0; build.process.pollExit(exitCode)) build.exitCode = exitCode;
    }
    const bool ended = build.building && build.exitCode.has_value();
    const bool lookingForOne = !build.building && page == Page::Play &&
                               launch.lastRunningBuildLook.due(clockSeconds(), kSecondsBetweenLooksForOne) &&
                               buildKitSeen();
    if (!ended && !lookingForOne && (!build.building || now - build.lastReadTick < kMillisecondsBetweenLogReads)) {
        return;
    }
    build.lastReadTick = now;
    BuildLookOrder order{
        .logPath = build.logPath, .notePath = buildJobRecordPath(install.root), .note = launch.buildNote};
    if (build.building && build.startedElsewhere) order.followed = build.record;
    if (ended) order.ourNotes = {build.record, build.claim};  // should the kit's own note not have replaced the claim
    launch.buildLook.start([order = std::move(order), readLog = build.building, install = install,
                            launcherFolder = exePath().parent_path(), root = options.root,
                            settings = options.settings](const std::stop_token&) {
        BuildLook look = lookAtBuild(order, readLog);
        if (buildLogSaysDone(look.log)) look.built = installAfterBuild(install, launcherFolder, root, settings);
        return look;
    });
}

void App::takeBuildLook(const BuildLook& look) {
    launch.buildNote = look.note;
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
    ++build.logReadings;
    if (!build.startedElsewhere) {
        if (build.exitCode) endBuild(build.exitCode, look);
        return;
    }
    if (!build.record.ofLauncher) {
        if (!look.followedRuns) endBuild(std::nullopt, look);
        return;
    }
    // Waiting for the kit of a launcher that is starting it, whose time counts from the kit's start, not the note's.
    if (look.holder && !look.holder->ofLauncher) {
        build.record = *look.holder;
        build.startTick = build.stepTick = jobStartTick(build.record, now, wallMilliseconds());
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
