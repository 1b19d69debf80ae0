// Building the game program from the user's disc with the build kit, and following the kit's log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/install.h"
#include "platform/files.h"
#include "platform/job_record.h"
#include "platform/process.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::string_view kBuildKitFolder = "build-kit";
inline constexpr std::string_view kBuildKitProgram = "zrvsetup.exe";

struct BuildState {
    ChildProcess process;
    bool building = false;
    bool built = false;
    bool failed = false;
    int step = 0;  // 0 before the kit's first progress line
    int stepCount = 7;
    std::string stepLabel;
    std::string error;
    std::vector<std::string> lastPrinted;  // the kit's last lines, when it ended without giving a reason
    std::uint64_t startTick = 0;
    std::uint64_t stepTick = 0;  // when the current step was first seen
    std::uint64_t endTick = 0;
    std::uint64_t lastReadTick = 0;
    int logReadings = 0;  // that have come in
    Path logPath;
    // The note of the running kit beside its log, which tells a launcher started later that the kit still runs.
    JobRecord record;
    JobRecord claim;  // the note that held the kit's place while it was started
    // The kit was started by another launcher, perhaps one that has died. It is not this one's child: its end shows
    // only as its process going away, and its exit code is not known. While `record` is that launcher's own note, it
    // is only starting the kit, and the log looked as `logBefore` when this launcher began to wait for it.
    bool startedElsewhere = false;
    FileLook logBefore;
    std::optional<int> exitCode;  // of this launcher's kit, once seen; the build ends with the look that follows
};

// What a look at the kit's log and note asks for. The look runs off the frame, so it is given copies.
struct BuildLookOrder {
    Path logPath;
    Path notePath;
    JobNote note;                       // as last read
    std::optional<JobRecord> followed;  // the note of a kit started elsewhere, whose process is asked after
    std::vector<JobRecord> ourNotes;    // this launcher's notes of a kit that has ended, to be removed
};

struct BuildLook {
    BuildLookOrder order;  // what it was asked for, which tells whether it still fits the build
    bool readLog = false;
    std::string log;
    FileLook logLook;  // before it was read
    JobNote note;
    std::optional<JobRecord> holder;  // the note while it holds its place
    bool followedRuns = false;
    // Once the log says that the kit is done: the install as the program that it made makes it, which the one who
    // asked for the look finds.
    std::optional<InstallPaths> built;
};

// What a press of Build found, and did, beside the frames, in the order of its steps: each one that ends the press
// leaves the later ones undone.
struct BuildStart {
    bool kitThere = false;
    JobNote note;                        // as read by it
    std::optional<JobRecord> elsewhere;  // the note of a kit, or a launcher starting one, that holds the place
    FileLook logBefore;                  // the log as it looked when that was found
    std::optional<InstallPaths> built;   // what another launcher's build left, when its program and files are there
    std::string refusal;                 // why the press was refused, for a reason that the frame knew
    JobRecord claim;                     // the note that held the place while the kit was started
    bool claimed = false;
    Path logPath;
    bool started = false;
    ChildProcess process;
    std::string error;  // why the kit did not start
    JobRecord record;   // of the kit, once started
};

// Reads the log only when it is asked for, and the note only when its look has changed. The followed kit's process is
// asked after before the log is read, so that the log of a kit seen to have ended is whole.
BuildLook lookAtBuild(const BuildLookOrder& order, bool readLog);

// `root` must be absolute: the kit runs in its own folder.
LaunchSpec buildKitLaunchSpec(const Path& root, const Path& discImage, unsigned hardwareThreads);

Path buildJobRecordPath(const Path& root);

// Follows a kit that another launcher started. Its time so far counts from the process's own start; `now` is the
// tick count and `wallNow` milliseconds since 1970.
BuildState buildStartedElsewhere(const JobRecord& record, const Path& logPath, std::uint64_t now,
                                 std::uint64_t wallNow);
// The tick count at which the process of the note started.
std::uint64_t jobStartTick(const JobRecord& record, std::uint64_t now, std::uint64_t wallNow);

// When, in local time, a kit that another launcher started began, and where its output goes.
std::string startedElsewhereNote(std::int64_t startSeconds, std::int64_t nowSeconds);

// The end of the log, which is all that is ever looked at; empty when it cannot be read.
std::string readBuildLog(const Path& logPath);

// Takes the step, the step count and the label from the log's last "@step" line.
void readBuildProgress(BuildState& build, std::string_view log, std::uint64_t now);

bool buildLogSaysDone(std::string_view log);

// The last "error: " line as a sentence, or else how far the kit got.
std::string buildErrorText(std::string_view log);
// What the kit printed after its last progress line, when it ended without an "error: " line: a crash's last words.
std::vector<std::string> buildLastPrinted(std::string_view log);
// The error and what the kit last printed, as one text.
std::string buildFailureText(const BuildState& build);

// "42 s" or "3 min 07 s".
std::string durationText(std::uint64_t milliseconds);

// How much of the bar's segment (counted from 1) is filled. The kit tells no progress within a step, so the
// current one creeps on with time and never quite arrives.
float buildSegmentFill(const BuildState& build, int segment, std::uint64_t now);

}  // namespace zrvstock
