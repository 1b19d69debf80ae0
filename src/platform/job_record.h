// A note of a job that runs on its own, kept beside what the job writes, so that a launcher started later can tell
// whether it still runs. A process number alone is not enough: the system hands it out again once the job has
// ended, and after a restart, so the note also holds when the process started. The program is not compared: a
// Python found on the PATH may be a script that hands its process over to the real one.
//
// A launcher takes the note before it starts the job, as a note of its own process, and only then starts the job and
// puts the job's process in the note. Two launchers that start the same job at once therefore cannot both start it,
// and a launcher that dies before its job has started leaves a note that counts no longer than the launcher ran.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

struct JobRecord {
    std::uint32_t processId = 0;
    std::uint64_t startTime = 0;  // milliseconds since 1970 as the system tells it; 0 when it could not tell
    bool ofLauncher = false;      // the process is the launcher that is about to start the job, not the job
    // The launcher that started the job, if the note names it. Its end is seen only by that launcher, which then takes
    // the job's result and removes the note: until then the note holds the place, though the job has ended.
    std::uint32_t starterId = 0;
    std::uint64_t starterStartTime = 0;

    bool operator==(const JobRecord&) const = default;
};

// A process whose start differs from the note's by more than this is another one that got the same number. The
// system tells the same start every time it is asked; the slack is for a small step of the clock in between.
inline constexpr std::uint64_t kJobStartSlackMilliseconds = 2000;

// What the machine tells of a process that has just been started.
JobRecord recordOfProcess(std::uint32_t processId);
// The same, naming this launcher as the one that started it.
JobRecord recordOfProcessStartedHere(std::uint32_t processId);
// The note that holds a job's place while this launcher starts it.
JobRecord recordOfThisLauncher();

std::string jobRecordText(const JobRecord& record);
// Nothing for a text that is not a whole note.
std::optional<JobRecord> parseJobRecord(std::string_view text);

// Whether the process of the note is the one that runs now under its number. A note whose start time is unknown
// can prove nothing, and never counts.
bool jobProcessRuns(const JobRecord& record);
// Whether the note still holds its place: its process runs, or the launcher that started it runs and has not taken
// the job's end yet.
bool jobStillRuns(const JobRecord& record);
// Whether this launcher started the job of the note.
bool startedHere(const JobRecord& record);

// The note in the file while it holds its place; nothing when there is no note, it cannot be read, or it counts no
// longer.
std::optional<JobRecord> runningJob(const Path& file);

// A note as it was last read, so that a file that another launcher may change at any time is read only when its look
// has changed. Whether its processes still run is asked at every look.
struct JobNote {
    FileLook look;
    std::optional<JobRecord> record;  // nothing when there was none, or it was not a note
    bool everRead = false;
};
std::optional<JobRecord> runningJob(const Path& file, JobNote& note);

// Takes the note for a job that this launcher is about to start, writing `ours` only where no note is: in one step,
// so that of two launchers that try at once only one succeeds. A note whose process has ended, or that is not a note
// at all, makes way. Gives the note that holds the place instead, while its process runs; nothing when the note is
// ours, and nothing either when no note can be written there at all, which only means that a later launcher will not
// see the job.
std::optional<JobRecord> claimJobRecord(const Path& file, const JobRecord& ours);
// What a claim that was cut off left beside a note: its draft, "<note>.<process>-<count>.new", whose stem is the note's
// name; nothing for any other name.
std::optional<OwnName> jobRecordDraft(std::string_view name);

// Replaces the note that this launcher holds with that of the job it has started. A failed write only means that a
// later launcher will not see the job.
void writeJobRecord(const Path& file, const JobRecord& record);
// Removes the note, unless by now it is another job's.
void removeJobRecord(const Path& file, const JobRecord& record);

}  // namespace zrvstock
