#include "platform/file_changes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/background_task.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_seam.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/native_files.h"
#include "platform/waits.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using native::IfPresent;

constexpr std::size_t kLargestWrite = 16 << 20;

// A virus scanner, an indexer or a backup tool that opens each new file lets go of it within a moment, so a rename
// or a removal that such a hold refuses is tried again for 2 seconds, after waits that grow by 25 ms each time.
constexpr double kHoldWaitedOut = 2.0;
constexpr double kWaitGrowth = 0.025;
constexpr double kLongestWait = 0.25;

// Taken names are passed over, but only so often: past that, the folder itself is the trouble.
constexpr int kOwnNameTries = 16;
constexpr std::string_view kTemporaryEnding = ".tmp";
// Longer than any writer takes from its temporary file's last write to its rename.
constexpr auto kLeftoverAge = std::chrono::minutes{10};

struct Failure {
    FileStep step = FileStep::Create;
    std::error_code code;
    Path temporary;  // the file that was written first
};

template <class Call>
std::error_code take(FileStep step, const Path& path, Call call) {
    const std::error_code refusal = passFileGate(step, path);
    return refusal ? refusal : call();
}

// Off while a HoldsNotWaitedFor lives on this thread.
thread_local bool holdsWaitedFor = true;

// Each try passes the file seam on its own, and the waits go by the program's clock. A wait is told with `held`, the
// file that a hold keeps in place: the one that is replaced, or the one that moves.
template <class Call>
std::error_code takeWhileHeld(FileStep step, const Path& path, Call call, const Path* held = nullptr) {
    const double start = clockSeconds();
    std::optional<Waiting> waiting;  // told from the first refusal on
    for (double wait = kWaitGrowth;; wait = std::min(wait + kWaitGrowth, kLongestWait)) {
        const std::error_code error = take(step, path, call);
        if (!error || !holdsWaitedFor || !native::mayBeHeld(error) || clockSeconds() - start >= kHoldWaitedOut) {
            return error;
        }
        // Windows refuses a rename onto a folder as it refuses one onto a file held open, but the folder stays.
        if (step == FileStep::Rename && isFolder(path)) return error;
        if (!waiting) waiting.emplace(WaitNow::Kind::Hold, held ? *held : path, kHoldWaitedOut);
        pauseSeconds(wait);
    }
}

Path withSuffix(Path path, std::string_view suffix) { return path += utf8ToPath(suffix); }

// The replacements that run now, for closing.
struct Underway {
    Path path;
    Path temporary;  // once it is named
    bool renaming = false;
    bool dropped = false;
};
std::mutex underwayLock;
std::condition_variable underwayChanged;
std::list<Underway> underway;
int droppedFilesBeingRemoved = 0;  // the removals of the new files of dropped replacements that run

// One replacement's entry, for as long as it runs.
class WriteEntry {
public:
    explicit WriteEntry(const Path& path) {
        const std::lock_guard lock{underwayLock};
        entry_ = underway.insert(underway.end(), Underway{.path = path});
    }
    ~WriteEntry() {
        const std::lock_guard lock{underwayLock};
        underway.erase(entry_);
        underwayChanged.notify_all();
    }
    WriteEntry(const WriteEntry&) = delete;
    WriteEntry& operator=(const WriteEntry&) = delete;

    void name(const Path& temporary) {
        const std::lock_guard lock{underwayLock};
        entry_->temporary = temporary;
    }
    // False once closing has dropped it: the path is then left as it is.
    bool beginRenaming() {
        const std::lock_guard lock{underwayLock};
        entry_->renaming = !entry_->dropped;
        return entry_->renaming;
    }

private:
    std::list<Underway>::iterator entry_;
};

// What a dropped replacement gives: the new file is gone, and the path as it was.
Failure dropped(Failure written) {
    removeFile(written.temporary);
    written.code = std::make_error_code(std::errc::operation_canceled);
    return written;
}

std::error_code writeAndFlush(native::FileHandle file, const Path& path, ByteSpan bytes) {
    for (std::size_t count = 0; !bytes.empty(); bytes = bytes.subspan(count)) {
        const ByteSpan piece = bytes.first(std::min(bytes.size(), kLargestWrite));
        if (const auto error = take(FileStep::Write, path, [&] { return native::write(file, piece, count); })) {
            return error;
        }
        if (count == 0) return std::make_error_code(std::errc::io_error);
    }
    return take(FileStep::Flush, path, [&] { return native::flush(file); });
}

Failure writeToDisk(const Path& path, ByteSpan bytes, IfPresent ifPresent) {
    native::FileHandle file{};
    if (const auto error = take(FileStep::Create, path, [&] { return native::create(path, ifPresent, file); })) {
        return {FileStep::Create, error};
    }
    const std::error_code error = writeAndFlush(file, path, bytes);
    native::close(file);
    if (error) removeFile(path);
    return {FileStep::Write, error};
}

// A file or a folder under an own name, made only where nothing is.
template <class Make>
Failure makeOwn(const Path& stem, std::string_view ending, const Make& make) {
    Failure failure;
    for (int tries = 0; tries < kOwnNameTries; ++tries) {
        const Path own = ownName(stem, ending);
        failure = make(own);
        failure.temporary = own;
        if (!failure.code || failure.step != FileStep::Create || !isPresent(own)) break;
    }
    return failure;
}

Failure writeOwn(const Path& stem, std::string_view ending, ByteSpan bytes) {
    return makeOwn(stem, ending, [&](const Path& own) { return writeToDisk(own, bytes, IfPresent::Fail); });
}

// Before it writes the file, a write clears what cut-off writes of it left: its leftovers are what fills a disk.
Failure writeTemporary(const Path& path, ByteSpan bytes, WriteEntry& entry) {
    const std::string file = pathToUtf8(path.filename());
    clearLeftovers(path.parent_path(), [&file](std::string_view name) {
        const std::optional<OwnName> left = writeLeftover(name);
        return left && left->stem == file ? left : std::nullopt;
    });
    // It ends in ".tmp", as a save's readers expect of what is not the save.
    return makeOwn(withSuffix(path, "."), kTemporaryEnding, [&](const Path& own) {
        entry.name(own);
        return writeToDisk(own, bytes, IfPresent::Fail);
    });
}

bool processRuns(std::uint32_t process) {
    return process == currentProcessId() || machine().processStartTime(process).has_value();
}

bool heldByAnotherProgram(const Path& path, std::error_code error) {
    if (native::isHeld(error)) return true;
    // Windows also refuses to replace a file that is open elsewhere as it refuses one that may not be written; only
    // the system can tell the two apart.
    return native::mayBeHeld(error) && isFile(path) && !passFileGate(FileStep::Inspect, path) &&
           native::isOpenElsewhere(path);
}

std::string withNumber(const std::string& text, std::error_code code) {
    return format("%s (error %lu)", text, code.value());
}

std::string replaceError(const Path& path, std::error_code code, bool held) {
    return withNumber("cannot replace " + pathToUtf8(path) + (held ? ": another program has it open" : ""), code);
}

// For a failure before the rename, which names the file that was written first.
std::string writeError(const Failure& failure) {
    return (failure.step == FileStep::Create ? "cannot write " : "write failed: ") + pathToUtf8(failure.temporary);
}

Failure replaceDurably(const Path& path, ByteSpan bytes) {
    WriteEntry entry{path};
    Failure written = writeTemporary(path, bytes, entry);
    if (written.code) return written;
    const Path& temporary = written.temporary;
    if (!entry.beginRenaming()) return dropped(written);
    written.step = FileStep::Rename;
    written.code =
        takeWhileHeld(FileStep::Rename, path, [&] { return native::rename(temporary, path, IfPresent::Replace); });
    if (written.code) removeFile(temporary);
    return written;
}

// The first free one of the file's set-aside names, or else the oldest of them, which then makes room.
struct SetAsideName {
    Path path;
    IfPresent ifPresent = IfPresent::Fail;
};

SetAsideName setAsideName(const Path& path) {
    Path free;
    Path oldest;
    FileTime oldestTime = FileTime::max();
    for (int number = 1; number <= kMostSetAsideCopies && free.empty(); ++number) {
        const Path kept = withSuffix(path, number == 1 ? ".bad" : format(".bad%d", number));
        const PathInfo info = inspectPath(kept);
        if (info.kind == PathKind::Missing) {
            free = kept;
        } else if (info.writeTime < oldestTime) {
            oldest = kept;
            oldestTime = info.writeTime;
        }
    }
    // The oldest copy goes only as the file takes its name, in one rename: a file that cannot be moved costs none.
    return free.empty() ? SetAsideName{oldest, IfPresent::Replace} : SetAsideName{free, IfPresent::Fail};
}

// What is at the path, when it may be set aside: nothing to set aside (false), or an error when it may not be.
std::optional<std::error_code> mayBeSetAside(const Path& path) {
    const PathKind kind = inspectPath(path).kind;
    if (kind == PathKind::Missing) return std::nullopt;
    // A folder in the file's place, with all that it holds, is not the file, and stays where it is.
    if (kind == PathKind::Folder) return std::make_error_code(std::errc::is_a_directory);
    return std::error_code{};
}

// Moves the file to one of its set-aside names. `keptAs` stays empty when there is no file.
std::error_code setAside(const Path& path, Path& keptAs) {
    const std::optional<std::error_code> may = mayBeSetAside(path);
    if (!may || *may) return may.value_or(std::error_code{});
    const SetAsideName kept = setAsideName(path);
    const std::error_code code = takeWhileHeld(
        FileStep::Rename, kept.path, [&] { return native::rename(path, kept.path, kept.ifPresent); }, &path);
    if (!code) keptAs = kept.path;
    return code;
}

// A copy of the old file, as large as a file of the user's that is read whole may be.
constexpr std::uint64_t kLargestCopy = 256 << 20;

// Keeps the old file under one of its set-aside names while it stays at the path, so that the path is never free: as
// a second name of the same file where the disk has them and the name is free, or else as a flushed copy under an own
// name, which then takes the set-aside name in a rename. The copy is a file of its own, so that another program's
// hold on the old one does not keep it from moving. `keptAs` stays empty when there is no file.
std::error_code keepBeside(const Path& path, Path& keptAs) {
    const std::optional<std::error_code> may = mayBeSetAside(path);
    if (!may || *may) return may.value_or(std::error_code{});
    const SetAsideName kept = setAsideName(path);
    std::error_code linked;
    if (kept.ifPresent == IfPresent::Fail) {
        linked = take(FileStep::Create, kept.path, [&] { return native::link(path, kept.path); });
        if (!linked) {
            keptAs = kept.path;
            return {};
        }
    }
    Bytes bytes;
    if (readWaitingOutHolds(path, bytes, kLargestCopy) != ReadResult::Ok) {
        const std::error_code reason = InputFile{path}.openError();
        return reason ? reason : linked ? linked : std::make_error_code(std::errc::io_error);
    }
    const Failure copied = writeOwn(withSuffix(path, "."), kTemporaryEnding, bytes);
    if (copied.code) return copied.code;
    const std::error_code code = takeWhileHeld(
        FileStep::Rename, kept.path, [&] { return native::rename(copied.temporary, kept.path, kept.ifPresent); },
        &path);
    if (code) {
        removeFile(copied.temporary);
        return code;
    }
    keptAs = kept.path;
    return {};
}

std::string setAsideError(const Path& path, std::error_code code) {
    return withNumber("cannot set aside " + pathToUtf8(path), code);
}

}  // namespace

FileReplacement replaceFile(const Path& path, ByteSpan bytes, bool setAsideOld) {
    createFolders(path.parent_path());
    WriteEntry entry{path};
    const Failure written = writeTemporary(path, bytes, entry);
    if (written.code) return {written.code, writeError(written)};
    const Path& temporary = written.temporary;
    if (!entry.beginRenaming()) {
        const Failure failure = dropped(written);
        return {failure.code, "the launcher closed before it wrote " + pathToUtf8(path)};
    }
    FileReplacement done;
    // The old file is kept beside before the new one takes the path, and stays at the path until then.
    if (setAsideOld) {
        if (const std::error_code code = keepBeside(path, done.setAside)) {
            removeFile(temporary);
            return {code, setAsideError(path, code), {}, heldByAnotherProgram(path, code)};
        }
    }
    const auto code =
        takeWhileHeld(FileStep::Rename, path, [&] { return native::rename(temporary, path, IfPresent::Replace); });
    if (!code) return done;
    removeFile(temporary);
    // The old file is still in its place: its copy is not needed.
    if (!done.setAside.empty() && !removeFile(done.setAside)) done.setAside.clear();
    const bool held = heldByAnotherProgram(path, code);
    return {code, replaceError(path, code, held), done.setAside, held};
}

FileReplacement replaceFile(const Path& path, std::string_view text, bool setAsideOld) {
    return replaceFile(path, asBytes(text), setAsideOld);
}

std::vector<WriteUnderWay> writesUnderWay() {
    const std::lock_guard lock{underwayLock};
    std::vector<WriteUnderWay> writes;
    for (const Underway& write : underway) writes.push_back({write.path, write.renaming});
    return writes;
}

void dropWritesNotRenaming() {
    std::vector<Path> temporaries;
    {
        const std::lock_guard lock{underwayLock};
        for (Underway& write : underway) {
            if (write.renaming || std::exchange(write.dropped, true) || write.temporary.empty()) continue;
            temporaries.push_back(write.temporary);
        }
        if (temporaries.empty()) return;
        ++droppedFilesBeingRemoved;
    }
    // Beside the caller, which is the window's thread, since a slow disk may take its time over a removal. A writer
    // may still be writing to the file: where the system refuses the removal, the writer removes it as it ends.
    const auto remove = [temporaries = std::move(temporaries)] {
        {
            const HoldsNotWaitedFor once;
            for (const Path& temporary : temporaries) removeFile(temporary);
        }
        const std::lock_guard lock{underwayLock};
        --droppedFilesBeingRemoved;
        underwayChanged.notify_all();
        return true;
    };
    try {
        BackgroundTask<bool>{}.start([remove](const std::stop_token&) { return remove(); });
    } catch (const std::system_error&) {  // no thread to be had
        remove();
    }
}

bool waitForRenames(std::chrono::milliseconds most) {
    std::unique_lock lock{underwayLock};
    return underwayChanged.wait_for(lock, most, [] {
        return droppedFilesBeingRemoved == 0 &&
               std::ranges::none_of(underway, [](const Underway& write) { return write.renaming; });
    });
}

HoldsNotWaitedFor::HoldsNotWaitedFor() : waitedBefore_{holdsWaitedFor} { holdsWaitedFor = false; }
HoldsNotWaitedFor::~HoldsNotWaitedFor() { holdsWaitedFor = waitedBefore_; }

ReadResult readWaitingOutHolds(const Path& path, Bytes& bytes, std::uint64_t limit, bool* held) {
    const double start = clockSeconds();
    for (double wait = kWaitGrowth;; wait = std::min(wait + kWaitGrowth, kLongestWait)) {
        const ReadResult result = readWholeFile(path, bytes, limit);
        const std::error_code reason =
            result == ReadResult::Unreadable ? InputFile{path}.openError() : std::error_code{};
        const bool refused = reason && native::mayBeHeld(reason);
        if (!refused || !holdsWaitedFor || clockSeconds() - start >= kHoldWaitedOut) {
            if (held) *held = refused && (native::isHeld(reason) || native::isOpenElsewhere(path));
            return result;
        }
        pauseSeconds(wait);
    }
}

bool isOpenInAnotherProgram(const Path& path) {
    return !passFileGate(FileStep::Inspect, path) && native::isOpenElsewhere(path);
}

Path openElsewhereBelow(const Path& folder) {
    Path name = folder.filename();
    if (isOpenInAnotherProgram(folder)) return name;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.isLink || (entry.kind != PathKind::File && entry.kind != PathKind::Folder)) continue;
        if (entry.kind == PathKind::Folder) {
            if (Path below = openElsewhereBelow(entry.path); !below.empty()) return name / below;
        } else if (isOpenInAnotherProgram(entry.path)) {
            return name / utf8ToPath(entry.name);
        }
    }
    return {};
}

bool isDiskFull(std::error_code error) { return error == std::errc::no_space_on_device; }

std::string whyNotWritten(const Path& path, const FileReplacement& replaced) {
    const std::error_code error = replaced.failure;
    // A folder in the file's place gives each system a reason of its own, if any.
    if (isFolder(path)) return "a folder of that name is in the way";
    if (isDiskFull(error)) return "the disk is full";
    if (replaced.heldElsewhere || native::isHeld(error)) {
        return format("another program has %s open", pathToUtf8(path.filename()));
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "the launcher may not write there (permission denied)";
    }
    if (error == std::errc::read_only_file_system) return "the disk is read-only";
    return withNumber(error.message(), error);
}

bool writeFileAtomic(const Path& path, ByteSpan bytes, std::string& error) {
    FileReplacement replaced = replaceFile(path, bytes);
    if (!replaced) error = std::move(replaced.error);
    return static_cast<bool>(replaced);
}

bool writeFileAtomic(const Path& path, std::string_view text, std::string& error) {
    return writeFileAtomic(path, asBytes(text), error);
}

bool writeFileAtomically(const Path& path, ByteSpan bytes, std::string& error, std::error_code* notCreated) {
    const Failure failure = replaceDurably(path, bytes);
    if (notCreated) *notCreated = failure.step == FileStep::Create ? failure.code : std::error_code{};
    if (!failure.code) return true;
    error = failure.step == FileStep::Rename
                ? replaceError(path, failure.code, heldByAnotherProgram(path, failure.code))
                : withNumber(writeError(failure), failure.code);
    return false;
}

std::error_code writeNewFile(const Path& path, ByteSpan bytes) {
    return writeToDisk(path, bytes, IfPresent::Fail).code;
}

std::error_code createNewFolder(const Path& folder) {
    return take(FileStep::Create, folder, [&] { return native::createFolder(folder); });
}

Path ownName(const Path& stem, std::string_view ending) {
    static std::atomic<std::uint32_t> given{0};
    return withSuffix(stem, format("%u-%u%s", currentProcessId(), ++given, ending));
}

std::error_code writeOwnFile(const Path& stem, std::string_view ending, ByteSpan bytes, Path& written) {
    const Failure failure = writeOwn(stem, ending, bytes);
    written = failure.temporary;
    return failure.code;
}

Path createOwnFolder(const Path& stem, std::string& error) {
    const auto cannot = [&error](const Path& path, std::error_code reason) {
        error = format("cannot create %s (%s)", pathToUtf8(path), reason.message());
        return Path{};
    };
    if (const std::error_code reason = createFolders(stem.parent_path())) return cannot(stem.parent_path(), reason);
    const Failure failure = makeOwn(stem, "", [](const Path& own) { return Failure{.code = createNewFolder(own)}; });
    return failure.code ? cannot(failure.temporary, failure.code) : failure.temporary;
}

std::optional<OwnName> parseOwnName(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size() || !equalsNoCase(name.substr(name.size() - ending.size()), ending)) {
        return std::nullopt;
    }
    name.remove_suffix(ending.size());
    const auto digitsAtEnd = [&name] {
        const std::size_t start = name.find_last_not_of("0123456789") + 1;
        const std::string_view digits = name.substr(start);
        name = name.substr(0, start);
        return digits;
    };
    const std::string_view count = digitsAtEnd();
    if (count.empty() || !name.ends_with('-')) return std::nullopt;
    name.remove_suffix(1);
    std::int64_t process = 0;
    if (!parseInt(digitsAtEnd(), process) || process <= 0 || process > UINT32_MAX || name.empty()) return std::nullopt;
    return OwnName{name, static_cast<std::uint32_t>(process)};
}

std::optional<OwnName> writeLeftover(std::string_view name) {
    if (std::optional<OwnName> own = parseOwnName(name, kTemporaryEnding); own && own->stem.ends_with('.')) {
        own->stem.remove_suffix(1);
        return own;
    }
    if (name.size() <= kTemporaryEnding.size() ||
        !equalsNoCase(name.substr(name.size() - kTemporaryEnding.size()), kTemporaryEnding)) {
        return std::nullopt;
    }
    return OwnName{name.substr(0, name.size() - kTemporaryEnding.size())};
}

void clearLeftovers(const Path& folder, const LeftoverTeller& leftBy) {
    const FileTime now = FileTime::clock::now();
    const HoldsNotWaitedFor once;
    for (const FolderEntry& entry : listFolder(folder)) {
        const std::optional<OwnName> left = leftBy(entry.name);
        if (!left || entry.kind != PathKind::File || entry.isLink) continue;
        const bool old = now - entry.writeTime >= kLeftoverAge;
        if (old || (left->process != 0 && !processRuns(left->process))) removeFile(entry.path);
    }
}

void clearWriteLeftovers(const Path& folder, const std::vector<std::string>& kept) {
    clearLeftovers(folder, [&](std::string_view name) {
        // A "<name>.tmp" may be anyone's.
        const std::optional<OwnName> left = writeLeftover(name);
        if (!left || left->process == 0) return std::optional<OwnName>{};
        const bool keptFile = std::ranges::find(kept, left->stem) != kept.end();
        return keptFile && isMissing(folder / utf8ToPath(left->stem)) ? std::nullopt : left;
    });
}

std::error_code movePath(const Path& from, const Path& to) {
    return takeWhileHeld(
        FileStep::Rename, to, [&] { return native::rename(from, to, IfPresent::Fail); }, &from);
}

bool setAsideBadFile(const Path& path, std::string& error, Path* keptAs) {
    Path kept;
    if (const std::error_code code = setAside(path, kept)) {
        error = setAsideError(path, code);
        return false;
    }
    if (keptAs) *keptAs = kept;
    return true;
}

std::vector<Path> keepWhatWasLeft(const Path& path) {
    const std::string file = pathToUtf8(path.filename());
    const FileTime now = FileTime::clock::now();
    const Path folder = path.parent_path();
    // Each move is tried once, as a leftover's removal is: one that another program holds stays where it is.
    for (const FolderEntry& entry : listFolder(folder)) {
        const std::optional<OwnName> left = writeLeftover(entry.name);
        if (!left || left->stem != file || entry.kind != PathKind::File || entry.isLink) continue;
        if (now - entry.writeTime < kLeftoverAge && (left->process == 0 || processRuns(left->process))) continue;
        const SetAsideName kept = setAsideName(path);
        take(FileStep::Rename, kept.path, [&] { return native::rename(entry.path, kept.path, kept.ifPresent); });
    }
    std::vector<std::pair<FileTime, Path>> copies;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.kind != PathKind::File || !entry.name.starts_with(file + ".bad")) continue;
        std::int64_t number = 1;
        const std::string_view rest = std::string_view{entry.name}.substr(file.size() + 4);
        if (!rest.empty() && (!parseInt(rest, number) || number < 2 || number > kMostSetAsideCopies)) continue;
        copies.emplace_back(entry.writeTime, entry.path);
    }
    std::ranges::sort(copies, std::greater{});
    std::vector<Path> found;
    for (auto& [time, copy] : copies) found.push_back(std::move(copy));
    return found;
}

std::error_code createFolders(const Path& folder) {
    if (!folder.has_relative_path() || isFolder(folder)) return {};
    createFolders(folder.parent_path());  // a parent that cannot be made shows in the next step
    const auto error = take(FileStep::CreateFolder, folder, [&] { return native::createFolder(folder); });
    return error && isFolder(folder) ? std::error_code{} : error;
}

std::error_code removeFile(const Path& path) {
    const auto error = takeWhileHeld(FileStep::Remove, path, [&] { return native::remove(path); });
    return error && isMissing(path) ? std::error_code{} : error;
}

std::error_code removeTree(const Path& path) {
    std::error_code firstError;
    if (const PathInfo info = inspectPath(path); info.kind == PathKind::Folder && !info.isLink) {
        for (const FolderEntry& entry : listFolder(path)) {
            const std::error_code error = removeTree(entry.path);
            if (!firstError) firstError = error;
        }
    }
    return firstError ? firstError : removeFile(path);
}

std::error_code setWriteTime(const Path& path, FileTime time) {
    return take(FileStep::SetTime, path, [&] { return native::setWriteTime(path, time); });
}

}  // namespace zrvstock
