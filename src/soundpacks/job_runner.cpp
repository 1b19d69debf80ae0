#include "soundpacks/job_runner.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/program_search.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::uint64_t kTimeLimitMilliseconds = 120'000;
constexpr std::size_t kLogLines = 9;
// A file that a job stopped on Windows still holds for a moment is tried again this much later.
constexpr double kRemovalRetrySeconds = 3.0;
// Windows starts no program whose command line is longer, in UTF-16 units and without its closing NUL.
constexpr std::size_t kLongestCommandLine = 32'766;

constexpr std::string_view kOutputStem = "zrv-sound-pack-job-";
constexpr std::string_view kFileListStem = "zrv-sound-pack-files-";
constexpr std::string_view kJobFileEnding = ".txt";

// Each job writes files of its own, so that jobs of other launchers in the same temporary folder, on this install or
// on another, never show each other's output.
bool newTempFile(const Path& tempFolder, std::string_view stem, std::string_view text, Path& file, std::string& error) {
    const std::error_code code = writeOwnFile(tempFolder / utf8ToPath(stem), kJobFileEnding, asBytes(text), file);
    if (!code) return true;
    file.clear();
    error = format("no file can be made in %s (%s)", pathToUtf8(tempFolder), code.message());
    return false;
}

std::optional<OwnName> jobFileLeftover(std::string_view name) {
    const std::optional<OwnName> own = parseOwnName(name, kJobFileEnding);
    return own && (own->stem == kOutputStem || own->stem == kFileListStem) ? own : std::nullopt;
}

// Each is tried once, without waiting for a hold: what is still there stays named, for a try a few seconds later.
void removeJobFilesLeft(SoundPackRunner& runner) {
    const HoldsNotWaitedFor once;
    std::erase_if(runner.jobFilesLeft, [](const Path& file) { return !removeFile(file); });
    runner.nextRemovalTry = clockSeconds() + kRemovalRetrySeconds;
}

bool fitsOnACommandLine(const LaunchSpec& launch) {
    return utf8ToWide(launch.commandLine()).size() <= kLongestCommandLine;
}

void fail(SoundPackLog& log, std::vector<std::string> lines) {
    log.lines = std::move(lines);
    log.isError = true;
}

LaunchSpec pythonLaunch(const Path& python, const Path& script, const SoundPackJob& job) {
    LaunchSpec launch;
    launch.program = python;
    launch.arguments = {"-I", pathToUtf8(script)};  // isolated: no module is imported from among the packs
    const std::vector<std::string>& asked = job.request.arguments;
    if (!asked.empty()) launch.arguments.push_back(asked.front());  // the script's command
    if (job.fileList.empty()) {
        launch.arguments.insert(launch.arguments.end(), job.request.files.begin(), job.request.files.end());
    } else {
        launch.arguments.insert(launch.arguments.end(), {"--files-from", pathToUtf8(job.fileList)});
    }
    if (!asked.empty()) launch.arguments.insert(launch.arguments.end(), asked.begin() + 1, asked.end());
    launch.workingFolder = script.parent_path();
    launch.logFile = job.outputFile;
    launch.childrenEndWithIt = true;  // the script's ffmpeg, and the real Python behind a py.exe
    return launch;
}

void playPreview(SoundPackRunner& runner) {
    const Path& wav = runner.soundPackJob.request.previewFile;
    runner.soundPreviewPlaying = playSoundFile(wav);
    runner.soundPackLog.lines.push_back(runner.soundPreviewPlaying
                                            ? "Playing the 12-second test drive."
                                            : format("Windows could not play %s.", pathToUtf8(wav)));
}

// A finished job's label says what it did, as in "Checked v8"; a stopped one's says what it was doing.
std::string stoppedJobTitle(SoundPackJobKind kind, const std::string& pack) {
    switch (kind) {
        case SoundPackJobKind::Import: return format("Making %s (stopped)", pack);
        case SoundPackJobKind::Check: return format("Check of %s (stopped)", pack);
        case SoundPackJobKind::Preview: return format("Preview of %s (stopped)", pack);
        default: return format("Loops into %s (stopped)", pack);
    }
}

// A job that was not started says so in its heading: "Checked v8" would claim a check that never ran.
std::string refusedJobTitle(const SoundPackRequest& request) {
    switch (request.kind) {
        case SoundPackJobKind::Import: return format("%s not made", request.packName);
        case SoundPackJobKind::Check: return format("%s not checked", request.packName);
        case SoundPackJobKind::Preview: return format("No preview of %s", request.packName);
        default: return format("No loops made into %s", request.packName);
    }
}

std::string otherLaunchersJobText(const JobRecord& holder) {
    if (holder.ofLauncher) {
        return "Another launcher is starting a job on this pack just now: try again once that job has ended.";
    }
    const std::string started = clockTimeText(static_cast<std::int64_t>(holder.startTime / 1000), std::time(nullptr));
    return format("A job that another launcher started at %s is still working on this pack: try again once it has "
                  "ended.",
                  started);
}

// Removes what the job wrote for itself.
void endJob(SoundPackRunner& runner) {
    SoundPackJob& job = runner.soundPackJob;
    job.running = false;
    const Path note = soundPackJobRecordPath(job.request.folder);
    removeJobRecord(note, job.record);
    removeJobRecord(note, job.claim);  // should the job's own note not have replaced it
    for (Path* file : {&job.outputFile, &job.fileList}) {
        if (!file->empty()) runner.jobFilesLeft.push_back(std::exchange(*file, {}));
    }
    removeJobFilesLeft(runner);
}

void finishJob(SoundPackRunner& runner, int exitCode, SoundPackLibrary& library) {
    SoundPackJob& job = runner.soundPackJob;
    std::string output;
    readTextFile(job.outputFile, output);
    endJob(runner);
    runner.soundPackLog.lines = jobLogLines(output, exitCode);
    runner.soundPackLog.isError = exitCode != 0;
    library.refreshSoundPacks(true);
    if (exitCode != 0) return;

    const SoundPackJobKind kind = job.request.kind;
    if (kind == SoundPackJobKind::Import || kind == SoundPackJobKind::Sweep) {
        library.selectedSoundPack = job.request.folder;
    } else if (kind == SoundPackJobKind::Preview) {
        playPreview(runner);
    }
}

}  // namespace

Path systemTempFolder() {
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored);
}

bool writeSoundPackScript(const Path& packsFolder, Path& scriptPath, std::string& error) {
    const ByteSpan script = loadResource(Resource::SoundPackScript);
    if (script.empty()) {
        error = "this launcher has no sound_pack.py inside it";
        return false;
    }
    scriptPath = packsFolder / "sound_pack.py";
    Bytes present;
    if (readWholeFile(scriptPath, present, script.size()) == ReadResult::Ok && std::ranges::equal(present, script)) {
        return true;
    }
    if (writeFileAtomic(scriptPath, script, error)) return true;
    error = format("could not write %s: %s", pathToUtf8(scriptPath), error);
    return false;
}

Path soundPackJobRecordPath(std::string_view packFolder) {
    const Path pack = utf8ToPath(packFolder);
    return pack.parent_path() / utf8ToPath("." + pathToUtf8(pack.filename()) + ".job");
}

std::vector<std::string> jobLogLines(std::string_view output, int exitCode) {
    std::vector<std::string> lines = split(output, '\n');
    std::erase_if(lines, [](const std::string& line) { return std::ranges::all_of(line, isSpace); });
    if (lines.empty()) {
        return {exitCode == 0 ? "Done." : format("Python stopped with code %d and said nothing.", exitCode)};
    }
    if (lines.size() > kLogLines) lines.erase(lines.begin(), lines.end() - kLogLines);
    for (std::string& line : lines) line.erase(line.find_last_not_of('\r') + 1);
    return lines;
}

void SoundPackRunner::lookUpPython() {
    if (!std::exchange(pythonLookedUp, true)) pythonPath = findOnPath();
}

void SoundPackRunner::startSoundPackJob(SoundPackRequest request, const Path& packsFolder) {
    if (soundPackJob.running) return;
    lookUpPython();
    soundPackLog = {.title = request.label};
    if (pythonPath.empty()) {
        return fail(soundPackLog,
                    {"Python is not installed on this PC, so the launcher cannot make, check or preview a pack.",
                     "Install Python 3 from python.org (tick \"Add python.exe to PATH\"), then come back here.",
                     "Packs you already have still work: ZRV reads them itself."});
    }

    // Two jobs on one pack would write the same files, so the note is taken before anything is written.
    const Path note = soundPackJobRecordPath(request.folder);
    const JobRecord claim = recordOfThisLauncher();
    if (const std::optional<JobRecord> holder = claimJobRecord(note, claim)) {
        soundPackLog.title = refusedJobTitle(request);
        return fail(soundPackLog, {otherLaunchersJobText(*holder)});
    }
    Path script;
    std::string error;
    if (!writeSoundPackScript(packsFolder, script, error)) {
        removeJobRecord(note, claim);
        return fail(soundPackLog, {error});
    }
    soundPackJob = {.request = std::move(request), .claim = claim};
    leftoverSweep.start([folder = tempFolder](const std::stop_token&) {
        clearLeftovers(folder, jobFileLeftover);
        return true;
    });
    if (!newTempFile(tempFolder, kOutputStem, "", soundPackJob.outputFile, error)) {
        endJob(*this);
        return fail(soundPackLog, {"Could not start Python: " + error});
    }
    // Hundreds of sound files make a command line that Windows refuses: the script then reads their names from a
    // file, each followed by a NUL, which no name can hold.
    const std::vector<std::string>& files = soundPackJob.request.files;
    if (!files.empty() && !fitsOnACommandLine(pythonLaunch(pythonPath, script, soundPackJob)) &&
        !newTempFile(tempFolder, kFileListStem, join(files, std::string_view("\0", 1)) + '\0', soundPackJob.fileList,
                     error)) {
        endJob(*this);
        return fail(soundPackLog, {"Could not start Python: " + error});
    }
    if (!pythonLaunch(pythonPath, script, soundPackJob).start(soundPackJob.process, error)) {
        endJob(*this);
        return fail(soundPackLog, {"Could not start Python: " + error});
    }
    soundPackJob.running = true;
    soundPackJob.record = recordOfProcess(soundPackJob.process.processId);
    writeJobRecord(note, soundPackJob.record);
    soundPackLog.lines = {"Working..."};
}

void SoundPackRunner::pollSoundPackJob(SoundPackLibrary& library) {
    leftoverSweep.take();
    if (!jobFilesLeft.empty() && clockSeconds() >= nextRemovalTry) removeJobFilesLeft(*this);
    if (!soundPackJob.running) return;
    ChildProcess& python = soundPackJob.process;
    if (int exitCode = 0; python.pollExit(exitCode)) {
        finishJob(*this, exitCode, library);
    } else if (tickMilliseconds() - python.startTick > kTimeLimitMilliseconds) {
        python.kill();
        endJob(*this);
        soundPackLog.title =
            stoppedJobTitle(soundPackJob.request.kind, library.soundPackName(soundPackJob.request.folder));
        fail(soundPackLog, {"Python took more than two minutes and was stopped."});
    }
}

void SoundPackRunner::stopPreview() {
    stopSound();
    soundPreviewPlaying = false;
}

}  // namespace zrvstock
