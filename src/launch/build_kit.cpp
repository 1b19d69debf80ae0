#include "launch/build_kit.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/files.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kLogTailBytes = 65536;
constexpr std::size_t kLastWordsBytes = 400;

// What follows the last `marker` up to the end of its line.
std::optional<std::string_view> restOfLastLine(std::string_view log, std::string_view marker) {
    const std::size_t at = log.rfind(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = log.substr(at + marker.size());
    return rest.substr(0, rest.find('\n'));
}

}  // namespace

LaunchSpec buildKitLaunchSpec(const Path& root, const Path& discImage, unsigned hardwareThreads) {
    const Path kit = root / kBuildKitFolder;
    LaunchSpec spec;
    spec.program = kit / kBuildKitProgram;
    spec.workingFolder = kit;
    spec.logFile = kit / "build.log";
    spec.childrenEndWithIt = true;  // a kit runs compilers and tools of its own
    spec.arguments = {"build"};
    const auto add = [&](const char* option, const std::string& value) {
        spec.arguments.insert(spec.arguments.end(), {option, value});
    };
    add("--iso", pathToUtf8(absolutePath(discImage)));
    add("--source", pathToUtf8(kit / "recomp"));
    add("--config", pathToUtf8(kit / "config"));
    add("--tools", pathToUtf8(kit / "tools"));
    add("--work", pathToUtf8(kit / "work"));
    add("--install", pathToUtf8(root));
    add("--jobs", std::to_string(std::max(hardwareThreads, 2U)));
    if (isFolder(kit / "deps")) add("--deps", pathToUtf8(kit / "deps"));
    return spec;
}

Path buildJobRecordPath(const Path& root) { return root / kBuildKitFolder / "build.job"; }

BuildState buildStartedElsewhere(const JobRecord& record, const Path& logPath, std::uint64_t now,
                                 std::uint64_t wallNow) {
    return {.building = true,
            .startTick = jobStartTick(record, now, wallNow),
            .stepTick = now,
            .logPath = logPath,
            .record = record,
            .startedElsewhere = true};
}

std::uint64_t jobStartTick(const JobRecord& record, std::uint64_t now, std::uint64_t wallNow) {
    // The process may have started long before this launcher's tick count began; the tick of its start then lies before
    // 0, and wraps. Only differences of ticks are ever taken, which wrap back.
    return now - (wallNow > record.startTime ? wallNow - record.startTime : 0);
}

std::string startedElsewhereNote(std::int64_t startSeconds, std::int64_t nowSeconds) {
    return format("Started at %s by another launcher; its log is build-kit\\build.log next to the launcher.",
                  clockTimeText(startSeconds, nowSeconds));
}

BuildLook lookAtBuild(const BuildLookOrder& order, bool readLog) {
    BuildLook look{.order = order, .readLog = readLog, .note = order.note};
    if (order.followed) look.followedRuns = jobProcessRuns(*order.followed);
    for (const JobRecord& note : order.ourNotes) removeJobRecord(order.notePath, note);
    look.holder = runningJob(order.notePath, look.note);
    // The note of a followed kit whose launcher is gone too is taken away by whoever sees it first, as is one that
    // this launcher's own kit left after a removal that failed.
    if (order.followed && !look.followedRuns && (!jobStillRuns(*order.followed) || startedHere(*order.followed))) {
        removeJobRecord(order.notePath, *order.followed);
    }
    if (readLog) {
        look.logLook = lookAtFile(order.logPath);
        look.log = readBuildLog(order.logPath);
    }
    return look;
}

std::string readBuildLog(const Path& logPath) {
    const InputFile log(logPath);
    const std::uint64_t count = std::min(log.size(), kLogTailBytes);
    Bytes tail;
    return log.read(log.size() - count, count, tail) ? std::string(asText(tail)) : std::string();
}

// A progress line reads "@step 3 7: Compiling". The text may begin in the middle of a line, so its first one never
// counts.
void readBuildProgress(BuildState& build, std::string_view log, std::uint64_t now) {
    const std::optional<std::string_view> line = restOfLastLine(log, "\n@step ");
    int step = 0;
    int count = 0;
    if (!line || !(std::istringstream(std::string(*line)) >> step >> count) || step < 1 || count < 1) return;

    if (step != build.step) build.stepTick = now;
    build.step = step;
    build.stepCount = count;
    if (const std::size_t colon = line->find(": "); colon != std::string_view::npos) {
        build.stepLabel = trim(line->substr(colon + 2));
    }
}

bool buildLogSaysDone(std::string_view log) { return contains(log, "\n@done "); }

std::string buildErrorText(std::string_view log) {
    if (const std::optional<std::string_view> line = restOfLastLine(log, "error: ")) {
        const std::string reason = trim(*line) + '.';
        return toUpper(reason.substr(0, 1)) + reason.substr(1);
    }
    // No reason was given: what is known is how far the kit got.
    BuildState progress;
    readBuildProgress(progress, log, 0);
    return "The build kit ended before it was done, " +
           (progress.step == 0 ? std::string("before its first step.")
                               : format("during step %d of %d%s.", progress.step, progress.stepCount,
                                        progress.stepLabel.empty() ? "" : ": " + progress.stepLabel));
}

std::vector<std::string> buildLastPrinted(std::string_view log) {
    if (restOfLastLine(log, "error: ")) return {};
    const std::size_t from = log.size() - std::min(log.size(), kLastWordsBytes);
    std::string_view tail = log.substr(from);
    bool cutInALine = from > 0 && log[from - 1] != '\n';
    if (const std::size_t step = tail.rfind("\n@step "); step != std::string_view::npos) {
        tail = tail.substr(std::min(tail.size(), tail.find('\n', step + 1)));
        cutInALine = false;
    }
    // The protocol's own lines are for the launcher, not for people. A line that the tail begins inside of begins
    // with its next word, after a mark of the cut.
    std::vector<std::string> lines;
    for (const std::string& line : split(tail, '\n')) {
        std::string words = trim(line);
        if (std::exchange(cutInALine, false) && !words.empty()) {
            const std::size_t blank = words.find(' ');
            words = "... " + (blank == std::string::npos ? words : trim(words.substr(blank)));
        }
        if (!words.empty() && !words.starts_with('@')) lines.push_back(std::move(words));
    }
    return lines;
}

std::string buildFailureText(const BuildState& build) {
    if (build.lastPrinted.empty()) return build.error;
    return build.error + " It last printed: " + join(build.lastPrinted, "\n");
}

std::string durationText(std::uint64_t milliseconds) {
    const std::uint64_t seconds = milliseconds / 1000;
    return seconds < 60 ? format("%d s", seconds) : format("%d min %02d s", seconds / 60, seconds % 60);
}

float buildSegmentFill(const BuildState& build, int segment, std::uint64_t now) {
    if (segment != build.step) return segment < build.step ? 1.0F : 0.0F;
    const float expectedMilliseconds = segment == build.stepCount ? 300'000.0F : 60'000.0F;
    return std::min(static_cast<float>(now - build.stepTick) / expectedMilliseconds, 0.9F);
}

}  // namespace zrvstock
