/*
 * Turns a wish for sounds, loops, a check or a preview into a SoundPackRequest and hands it to the
 * runner, which starts the script. Where a new pack is to be made, a folder name is derived from
 * the source and a free variant of it is searched for first. If that fails, or a folder holds no
 * sounds, the runner's log gets the reason and no job starts. In the arguments the command must
 * come first, since the runner puts the request's files right behind it.
 */
#include "soundpacks/pack_actions.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// In lower case, because soundFilesIn lowers a file's extension before it compares.
constexpr std::array<std::string_view, 7> kSoundExtensions{".wav", ".ogg", ".mp3", ".m4a", ".aif", ".flac", ".aiff"};
constexpr std::size_t kMaxFolderName = 48;
constexpr int kLastFolderNumber = 99;

std::string nameOf(const Path& path) { return pathToUtf8(path.filename()); }

// Joined into one argument, so that a name that begins with '-' is not taken for an option.
std::string nameOption(const Path& pack) { return "--name=" + nameOf(pack); }

void refuse(SoundPackRunner& runner, std::string title, std::string reason) {
    runner.soundPackLog = {.title = std::move(title), .lines = {std::move(reason)}, .isError = true};
}

std::vector<Path> soundFilesIn(const Path& folder) {
    std::vector<Path> files;
    for (const FolderEntry& entry : listFolder(folder)) {
        const std::string extension = toLower(pathToUtf8(entry.path.extension()));
        // The kind is tested too, so a folder called "old.wav" is not passed on as a sound.
        if (entry.kind == PathKind::File && std::ranges::count(kSoundExtensions, extension) > 0) {
            files.push_back(entry.path);
        }
    }
    // Sorted, so the script gets the files in the same order however the system lists the folder.
    std::ranges::sort(files);
    return files;
}

// "<base>", "<base>-2" and so on: the first that is known not to exist, since the script would write over a pack.
// Empty when there is none.
Path freePackFolder(const Path& packsFolder, const std::string& base) {
    for (int number = 1; number <= kLastFolderNumber; ++number) {
        // With "v8" and "v8-2" taken, the third round returns "v8-3"; the first round tries the
        // base without a number.
        Path candidate = packsFolder / utf8ToPath(number == 1 ? base : format("%s-%d", base, number));
        if (isMissing(candidate)) return candidate;
    }
    return {};
}

std::string noFreeFolderText(const std::string& base) {
    return format("No name is free: %s and its -2 to -%d all exist or cannot be read.", base, kLastFolderNumber);
}

}  // namespace

int SweepChoices::cylinderIndex() const {
    // Keeps the index usable for kCylinderCounts whatever recordingCylinders holds: -1 becomes 0,
    // and a number past the end becomes the last entry.
    return std::clamp(recordingCylinders, 0, static_cast<int>(kCylinderCounts.size()) - 1);
}

std::string packFolderName(std::string_view text) {
    std::string name;
    for (const char c : text.substr(0, kMaxFolderName)) {
        // Dots and slashes become '_' as well, so the result is always a single folder name:
        // "../v8" gives "___v8".
        name += isLetter(c) || isDigit(c) || c == '-' || c == ' ' ? c : '_';
    }
    // Trimmed after the cut, which can leave a space at the end. Text that is empty or all spaces
    // falls back to "my-pack".
    name = trim(name);
    return name.empty() ? "my-pack" : name;
}

void addSoundsFromFiles(SoundPackRunner& runner, const Path& packsFolder, const Path& folder) {
    const std::vector<Path> files = soundFilesIn(folder);
    if (files.empty()) {
        return refuse(runner, "Add sounds",
                      format("No sound files in %s (WAV; OGG, MP3, FLAC and M4A need ffmpeg).", pathToUtf8(folder)));
    }
    const std::string base = packFolderName(nameOf(folder));
    const Path pack = freePackFolder(packsFolder, base);
    if (pack.empty()) return refuse(runner, "Add sounds", noFreeFolderText(base));

    SoundPackRequest request{.kind = SoundPackJobKind::Import,
                             .arguments = {"import"},
                             .label = format("Made %s from %zu files", nameOf(pack), files.size()),
                             .folder = pathToUtf8(pack),
                             .packName = nameOf(pack)};
    // The files go into their own field, not the arguments, so that the runner can move them to a
    // list file when the command line would be too long.
    for (const Path& file : files) request.files.push_back(pathToUtf8(file));
    request.arguments.insert(request.arguments.end(), {"--out", request.folder, nameOption(pack)});
    runner.startSoundPackJob(std::move(request), packsFolder);
}

void addSoundsFromRecording(SoundPackRunner& runner, const Path& packsFolder, const Path& recording,
                            const std::string& packFolder, const SweepChoices& choices) {
    // An empty packFolder asks for a new pack; otherwise the loops go into the pack named, and no
    // free name is looked for.
    const bool isNew = packFolder.empty();
    const std::string base = packFolderName(pathToUtf8(recording.stem()));
    const Path pack = isNew ? freePackFolder(packsFolder, base) : utf8ToPath(packFolder);
    if (pack.empty()) return refuse(runner, "From a recording", noFreeFolderText(base));

    const std::string load = choices.recordingOffThrottle ? "off" : "on";
    const std::string cylinders{kCylinderCounts[static_cast<std::size_t>(choices.cylinderIndex())]};
    // The recording is an argument of its own and the request's files stay empty, so the runner
    // never writes a file list for this job.
    SoundPackRequest request{.kind = SoundPackJobKind::Sweep,
                             .arguments = {"sweep", pathToUtf8(recording), "--load", load, "--cylinders", cylinders,
                                           "--out", pathToUtf8(pack)},
                             .label = format("Loops from %s (%s throttle, %s cylinders) into %s", nameOf(recording),
                                             load, cylinders, nameOf(pack)),
                             .folder = pathToUtf8(pack),
                             .packName = nameOf(pack)};
    // Only a new pack is given a name; for an existing one the script gets no --name.
    if (isNew) request.arguments.push_back(nameOption(pack));
    runner.startSoundPackJob(std::move(request), packsFolder);
}

void checkSoundPack(SoundPackRunner& runner, const Path& packsFolder, const SoundPackInfo& pack) {
    runner.startSoundPackJob({.kind = SoundPackJobKind::Check,
                              .arguments = {"check", pack.folder},
                              .label = "Checked " + pack.name,
                              .folder = pack.folder,
                              .packName = pack.name},
                             packsFolder);
}

void previewSoundPack(SoundPackRunner& runner, const Path& packsFolder, const SoundPackInfo& pack) {
    runner.stopPreview();  // its file is about to be replaced
    // The name is fixed, so each preview writes over the last one instead of adding a file to the
    // temporary folder.
    const Path wav = runner.tempFolder / "zrv-sound-pack-preview.wav";
    // The script's output argument and previewFile must be the same path: once the job ends with
    // code 0, the runner plays previewFile.
    runner.startSoundPackJob({.kind = SoundPackJobKind::Preview,
                              .arguments = {"preview", pack.folder, pathToUtf8(wav), "--seed", "1"},
                              .label = "Preview of " + pack.name,
                              .folder = pack.folder,
                              .packName = pack.name,
                              .previewFile = wav},
                             packsFolder);
}

}  // namespace zrvstock
