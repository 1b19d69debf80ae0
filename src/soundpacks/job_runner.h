// Runs the embedded sound-pack script with the PC's Python, one job at a time, and keeps the log of the last one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/background_task.h"
#include "platform/job_record.h"
#include "platform/process.h"
#include "soundpacks/pack_list.h"
#include "util/types.h"

namespace zrvstock {

enum class SoundPackJobKind { None = 0, Import = 1, Check = 2, Preview = 3, Sweep = 4 };

struct SoundPackRequest {
    SoundPackJobKind kind = SoundPackJobKind::None;
    std::vector<std::string> arguments;  // the script's command line: the command, then its options
    std::vector<std::string> files;      // the files that the command is about, passed after the command
    std::string label;
    std::string folder;  // the pack that it is about
    std::string packName;
    Path previewFile;  // the WAV that a preview writes
};

struct SoundPackJob {
    ChildProcess process;
    SoundPackRequest request;
    bool running = false;
    Path outputFile;   // both of Python's output streams, in a file of this job's own; empty once the job has ended
    Path fileList;     // the request's files, when they do not fit on the command line; empty once it has ended
    JobRecord record;  // the note beside the pack that tells other launchers that this job runs
    JobRecord claim;   // the note that held the job's place while it was started
};

struct SoundPackLog {
    std::string title;
    std::vector<std::string> lines;
    bool isError = false;
};

// The system's temporary folder; empty when it has none.
Path systemTempFolder();

// Makes sure that sound_pack.py in that folder is the embedded script; one that already is stays untouched.
bool writeSoundPackScript(const Path& packsFolder, Path& scriptPath, std::string& error);

// The note of the job on a pack, beside the pack as the script's own ".<pack>.building" is.
Path soundPackJobRecordPath(std::string_view packFolder);

// What the log shows of a finished job: the last nine lines that are not blank, or a word on its silence.
std::vector<std::string> jobLogLines(std::string_view output, int exitCode);

struct SoundPackRunner {
    Path pythonPath;  // empty: not installed
    bool pythonLookedUp = false;
    Path tempFolder = systemTempFolder();
    SoundPackJob soundPackJob;  // the running job, or the last
    SoundPackLog soundPackLog;
    bool soundPreviewPlaying = false;
    // What ended jobs wrote for themselves and that could not be removed yet, as while a Python that was stopped on
    // Windows still holds its output for a moment. They are tried again every few seconds, and never waited for.
    std::vector<Path> jobFilesLeft;
    double nextRemovalTry = 0;
    // Clears from the temporary folder the job files of launchers that were cut off, once for each job that starts.
    BackgroundTask<bool> leftoverSweep;

    // Searches the PATH the first time only.
    void lookUpPython();

    // Does nothing while a job runs. Whatever keeps this one from starting goes to the log, and so does a job on the
    // same pack that another launcher started and that still runs.
    void startSoundPackJob(SoundPackRequest request, const Path& packsFolder);

    // Never waits. Takes the result of a job that has ended, stops one that has run for two minutes, and tries again to
    // remove the files of ended jobs.
    void pollSoundPackJob(SoundPackLibrary& library);

    void stopPreview();
};

}  // namespace zrvstock
