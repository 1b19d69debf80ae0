// --build-test: a whole build without a window, reported line by line.
#include <chrono>
#include <thread>

#include "app/app.h"
#include "platform/clock.h"
#include "util/format.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::chrono::milliseconds kPollPause{250};

std::string programText(const InstallPaths& install) {
    return install.programFound ? "found " + pathToUtf8(install.programPath) : "missing";
}

// The log is read beside the polls: a step is reported once a reading of it has come in, and before the kit's first
// progress line there is none.
void followBuild(App& app) {
    const BuildState& build = app.build;
    for (int reportedStep = 0; build.building;) {
        std::this_thread::sleep_for(kPollPause);
        app.pollBuild();
        if (build.logReadings == 0 || build.step == reportedStep) continue;
        reportedStep = build.step;
        app.addReportLine(format("step %d of %d: %s (%s in)", build.step, build.stepCount, build.stepLabel,
                                 durationText(tickMilliseconds() - build.startTick)));
    }
}

}  // namespace

int App::runBuildTest() {
    const Path kit = buildKitDir();
    addReportLine(
        format("%s launcher %s: --build-test, root %s", product::kName, product::kVersion, pathToUtf8(install.root)));
    addReportLine("build-kit: " + (kit.empty() ? "not found" : pathToUtf8(kit)));
    addReportLine("disc: " + (disc.exists ? settings.discImage : "not found"));
    addReportLine("before: ZRV program " + programText(install));

    startBuild();
    followBuild(*this);

    addReportLine(build.built ? "result: built in " + durationText(build.endTick - build.startTick)
                              : "result: stopped: " + buildFailureText(build));
    addReportLine(format("after: ZRV program %s; game files %s; Play page %s", programText(install),
                         install.coreElfFound ? "found" : "missing", offersBuild() ? "Build ZRV" : "PLAY"));
    return build.built ? 0 : 1;
}

}  // namespace zrvstock
