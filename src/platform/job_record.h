// A note of a job that runs on its own, kept beside what the job writes, so that a launcher started later can tell
// whether it still runs. A process number alone is not enough: the system hands it out again once the job has
// ended, and after a restart, so the note also holds when the process started. The program is not compared: a
// Python found on the PATH may be a script that hands its process over to the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

struct JobRecord {
    std::uint32_t processId = 0;
    std::uint64_t startTime = 0;  // milliseconds since 1970 as the system tells it; 0 when it could not tell

    bool operator==(const JobRecord&) const = default;
};

// A process whose start differs from the note's by more than this is another one that got the same number. The
// system tells the same start every time it is asked; the slack is for a small step of the clock in between.
inline constexpr std::uint64_t kJobStartSlackMilliseconds = 2000;

// What the machine tells of a process that has just been started.
JobRecord recordOfProcess(std::uint32_t processId);

std::string jobRecordText(const JobRecord& record);
// Nothing for a text that is not a whole note.
std::optional<JobRecord> parseJobRecord(std::string_view text);

// Whether the process of the note is the one that runs now under its number. A note whose start time is unknown
// can prove nothing, and never counts.
bool jobStillRuns(const JobRecord& record);

// The note in the file while its job runs; nothing when there is no note, it cannot be read, or its job has ended.
std::optional<JobRecord> runningJob(const Path& file);

// A failed write only means that a later launcher will not see the job.
void writeJobRecord(const Path& file, const JobRecord& record);
// Removes the note, unless by now it is another job's.
void removeJobRecord(const Path& file, const JobRecord& record);

}  // namespace zrvstock
