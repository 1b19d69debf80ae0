#include "platform/job_record.h"

#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kMostRecordBytes = 4096;
constexpr std::string_view kDraftEnding = ".new";

// How often a claim tries again after a note that made way, or went, before it gives up.
constexpr int kClaimTries = 3;

std::optional<JobRecord> readJobRecord(const Path& file) {
    std::string text;
    if (readWholeFile(file, text, kMostRecordBytes) != ReadResult::Ok) return std::nullopt;
    return parseJobRecord(text);
}

// The note is written whole beside it first, under a name of this claim's own. A claim that was cut off leaves that
// draft, and the next claim of the note clears it.
std::error_code writeDraft(const Path& file, const JobRecord& ours, Path& draft) {
    const std::string note = pathToUtf8(file.filename());
    clearLeftovers(file.parent_path(), [&note](std::string_view name) {
        const std::optional<OwnName> own = jobRecordDraft(name);
        return own && own->stem == note ? own : std::nullopt;
    });
    return writeOwnFile(file.parent_path() / utf8ToPath(note + "."), kDraftEnding, asBytes(jobRecordText(ours)), draft);
}

// A note that holds no place goes, unless it has changed since it was read. Only two launchers that find the same dead
// note in the same moment can get past this: the second may remove the note that the first has just put there.
void makeWay(const Path& file, const std::string& seen) {
    std::string now;
    if (readWholeFile(file, now, kMostRecordBytes) == ReadResult::Ok && now == seen) removeFile(file);
}

// Whether the process that started at `startTime` runs under this number now. An unknown start can prove nothing.
bool processRuns(std::uint32_t processId, std::uint64_t startTime) {
    if (startTime == 0) return false;
    const std::optional<std::uint64_t> started = machine().processStartTime(processId);
    if (!started) return false;
    const std::uint64_t apart = *started > startTime ? *started - startTime : startTime - *started;
    return apart <= kJobStartSlackMilliseconds;
}

}  // namespace

JobRecord recordOfProcess(std::uint32_t processId) {
    return {.processId = processId, .startTime = machine().processStartTime(processId).value_or(0)};
}

JobRecord recordOfProcessStartedHere(std::uint32_t processId) {
    JobRecord record = recordOfProcess(processId);
    // A launcher whose start the system does not tell could never prove that it still runs.
    if (const JobRecord launcher = recordOfProcess(currentProcessId()); launcher.startTime != 0) {
        record.starterId = launcher.processId;
        record.starterStartTime = launcher.startTime;
    }
    return record;
}

JobRecord recordOfThisLauncher() {
    JobRecord record = recordOfProcess(currentProcessId());
    record.ofLauncher = true;
    return record;
}

std::string jobRecordText(const JobRecord& record) {
    std::string text =
        format("%s %u\nstarted %u\n", record.ofLauncher ? "launcher" : "process", record.processId, record.startTime);
    if (record.starterId != 0) text += format("by %u started %u\n", record.starterId, record.starterStartTime);
    return text;
}

std::optional<JobRecord> parseJobRecord(std::string_view text) {
    std::int64_t id = 0;
    std::int64_t started = -1;
    std::string starter;  // "<process> started <time>"
    bool ofLauncher = false;
    int ids = 0;
    for (const std::string& line : split(text, '\n')) {
        const std::string_view value = std::string_view(line).substr(line.find(' ') + 1);
        if (line.starts_with("process ") || line.starts_with("launcher ")) {
            ofLauncher = line.starts_with("launcher ");
            ++ids;
            parseInt(value, id);
        }
        if (line.starts_with("started ")) parseInt(value, started);
        if (line.starts_with("by ")) starter = line.substr(3);
    }
    if (ids != 1 || id <= 0 || id > UINT32_MAX || started < 0) return std::nullopt;
    JobRecord record{.processId = static_cast<std::uint32_t>(id),
                     .startTime = static_cast<std::uint64_t>(started),
                     .ofLauncher = ofLauncher};
    const std::size_t between = starter.find(" started ");
    std::int64_t starterId = 0;
    std::int64_t starterStarted = 0;
    if (between != std::string::npos && parseInt(std::string_view(starter).substr(0, between), starterId) &&
        parseInt(std::string_view(starter).substr(between + 9), starterStarted) && starterId > 0 &&
        starterId <= UINT32_MAX && starterStarted > 0) {
        record.starterId = static_cast<std::uint32_t>(starterId);
        record.starterStartTime = static_cast<std::uint64_t>(starterStarted);
    }
    return record;
}

bool jobProcessRuns(const JobRecord& record) { return processRuns(record.processId, record.startTime); }

bool startedHere(const JobRecord& record) {
    return record.starterId == currentProcessId() &&
           processRuns(record.starterId, record.starterStartTime);  // the number may be a dead launcher's
}

bool jobStillRuns(const JobRecord& record) {
    return jobProcessRuns(record) || (record.starterId != 0 && processRuns(record.starterId, record.starterStartTime));
}

std::optional<JobRecord> runningJob(const Path& file) {
    std::optional<JobRecord> record = readJobRecord(file);
    if (record && jobStillRuns(*record)) return record;
    return std::nullopt;
}

std::optional<JobRecord> runningJob(const Path& file, JobNote& note) {
    // Looked at before it is read, so that a change in between shows at the next look.
    const FileLook look = lookAtFile(file);
    if (!note.everRead || !note.look.sameFile(look)) {
        std::string text;
        const ReadResult read = readWholeFile(file, text, kMostRecordBytes);
        note.record = read == ReadResult::Ok ? parseJobRecord(text) : std::nullopt;
        note.look = read == ReadResult::Unreadable ? FileLook{} : look;
        note.everRead = true;
    }
    if (note.record && jobStillRuns(*note.record)) return note.record;
    return std::nullopt;
}

std::optional<JobRecord> claimJobRecord(const Path& file, const JobRecord& ours) {
    // Written whole beside it first, so that the note is never seen half-written, and then moved to its name, which
    // fails where a note already is.
    createFolders(file.parent_path());  // the first job on a new install still takes its note
    Path draft;
    if (writeDraft(file, ours, draft)) return std::nullopt;
    for (int attempt = 0; attempt < kClaimTries; ++attempt) {
        if (!movePath(draft, file)) return std::nullopt;
        std::string text;
        const ReadResult read = readWholeFile(file, text, kMostRecordBytes);
        if (read == ReadResult::Missing) continue;  // it went meanwhile
        if (read != ReadResult::Ok) break;          // not a file that can be a note, and the reason the move failed
        if (const std::optional<JobRecord> holder = parseJobRecord(text); holder && jobStillRuns(*holder)) {
            removeFile(draft);
            return holder;
        }
        makeWay(file, text);
    }
    // A place that cannot be taken and that no running job holds keeps nothing from starting, as before notes were
    // taken first.
    removeFile(draft);
    return std::nullopt;
}

std::optional<OwnName> jobRecordDraft(std::string_view name) {
    std::optional<OwnName> own = parseOwnName(name, kDraftEnding);
    if (!own || !own->stem.ends_with('.')) return std::nullopt;
    own->stem.remove_suffix(1);
    return own;
}

void writeJobRecord(const Path& file, const JobRecord& record) {
    std::string ignored;
    writeFileAtomic(file, jobRecordText(record), ignored);
}

void removeJobRecord(const Path& file, const JobRecord& record) {
    if (readJobRecord(file) == record) removeFile(file);
}

}  // namespace zrvstock
