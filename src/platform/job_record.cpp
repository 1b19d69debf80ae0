#include "platform/job_record.h"

#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kMostRecordBytes = 4096;

std::optional<JobRecord> readJobRecord(const Path& file) {
    std::string text;
    if (readWholeFile(file, text, kMostRecordBytes) != ReadResult::Ok) return std::nullopt;
    return parseJobRecord(text);
}

}  // namespace

JobRecord recordOfProcess(std::uint32_t processId) {
    return {.processId = processId, .startTime = machine().processStartTime(processId).value_or(0)};
}

std::string jobRecordText(const JobRecord& record) {
    return format("process %u\nstarted %u\n", record.processId, record.startTime);
}

std::optional<JobRecord> parseJobRecord(std::string_view text) {
    std::int64_t id = 0;
    std::int64_t started = -1;
    for (const std::string& line : split(text, '\n')) {
        const std::string_view value = std::string_view(line).substr(line.find(' ') + 1);
        if (line.starts_with("process ")) parseInt(value, id);
        if (line.starts_with("started ")) parseInt(value, started);
    }
    if (id <= 0 || id > UINT32_MAX || started < 0) return std::nullopt;
    return JobRecord{.processId = static_cast<std::uint32_t>(id), .startTime = static_cast<std::uint64_t>(started)};
}

bool jobStillRuns(const JobRecord& record) {
    if (record.startTime == 0) return false;
    const std::optional<std::uint64_t> started = machine().processStartTime(record.processId);
    if (!started) return false;
    const std::uint64_t apart = *started > record.startTime ? *started - record.startTime : record.startTime - *started;
    return apart <= kJobStartSlackMilliseconds;
}

std::optional<JobRecord> runningJob(const Path& file) {
    std::optional<JobRecord> record = readJobRecord(file);
    if (record && jobStillRuns(*record)) return record;
    return std::nullopt;
}

void writeJobRecord(const Path& file, const JobRecord& record) {
    std::string ignored;
    writeFileAtomic(file, jobRecordText(record), ignored);
}

void removeJobRecord(const Path& file, const JobRecord& record) {
    if (readJobRecord(file) == record) removeFile(file);
}

}  // namespace zrvstock
