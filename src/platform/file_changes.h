// Every change that the program makes to files. An error code's value() is the system's own error number.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

// Both replace a file durably: they write a new file beside it, flush it to the disk and rename it over the path, so
// the file is always wholly old or wholly new. The new file's name, "<path>.<process>-<count>.tmp", is this write's
// own (see ownName), and only this write removes it, after any failure. Before it writes, it clears what writes of the
// same path that were cut off left beside it (see clearLeftovers). A rename or a removal that another program's hold
// refuses (Windows' sharing, lock and access errors) is tried again for 2 seconds before it fails. `error` is a text
// for the user.
//
// This one, for the launcher's own files, first creates missing folders.
bool writeFileAtomic(const Path& path, ByteSpan bytes, std::string& error);
bool writeFileAtomic(const Path& path, std::string_view text, std::string& error);
// This one, for the files of a save, does not, and names the system's error in every message.
// `notCreated`, when given, gets the system's error when the new file could not even be created beside the old one.
bool writeFileAtomically(const Path& path, ByteSpan bytes, std::string& error, std::error_code* notCreated = nullptr);

// What became of a replacement.
struct FileReplacement {
    std::error_code failure;  // none when the path holds the new file
    std::string error;        // for the user, as writeFileAtomic words it
    Path setAside;            // where the old file is kept, if it was set aside
    // Another program has the file open, and a later try may well write it once that program lets go.
    bool heldElsewhere = false;

    explicit operator bool() const { return !failure; }
};
// Replaces a file as writeFileAtomic does. With `setAsideOld`, what was at the path is also kept under the name that
// setAsideBadFile would give it, and the path is never free meanwhile: the old file first gets that name as a second
// name of its own (or a flushed copy of it takes the name, where the disk has no second names or every name is
// taken), and only then does the new file take the path, in one rename over the old one. A write that fails, as on a
// full disk, leaves the path as it was; should the new file then not take the path, the old one is still there, and its
// copy goes.
FileReplacement replaceFile(const Path& path, ByteSpan bytes, bool setAsideOld = false);
FileReplacement replaceFile(const Path& path, std::string_view text, bool setAsideOld = false);

// The replacements (writeFileAtomic, writeFileAtomically, replaceFile) that run now in this process, so that closing
// can tell what the end of the process would cut off. A replacement is renaming once it has begun to move files into
// place.
struct WriteUnderWay {
    Path path;
    bool renaming = false;
};
std::vector<WriteUnderWay> writesUnderWay();
// Each replacement that runs now and has not begun renaming never does: it fails, and its new file is removed, beside
// the caller, at once where the system lets it, else by the replacement itself. One that is renaming is let end.
void dropWritesNotRenaming();
// Waits until no replacement is renaming and the new files of those dropped are removed, for at most `most`; true
// then.
bool waitForRenames(std::chrono::milliseconds most);

// While one lives, a rename or a removal on this thread that a hold refuses is tried once and not waited for: for a
// try that is made again a few seconds later anyway, on the thread that draws the window.
class HoldsNotWaitedFor {
public:
    HoldsNotWaitedFor();
    ~HoldsNotWaitedFor();
    HoldsNotWaitedFor(const HoldsNotWaitedFor&) = delete;
    HoldsNotWaitedFor& operator=(const HoldsNotWaitedFor&) = delete;

private:
    bool waitedBefore_;
};

// Reads a whole file as readWholeFile does, and while another program's hold refuses the read, tries again for 2
// seconds as a rename is tried. `held` tells whether a hold that lasted is why it could not be read.
ReadResult readWaitingOutHolds(const Path& path, Bytes& bytes, std::uint64_t limit, bool* held = nullptr);

// Whether another program has the file or the folder open in a way that keeps this one from changing it; false when
// the system cannot tell.
bool isOpenInAnotherProgram(const Path& path);
// The folder, or the first file or folder in it at any depth, that another program has open, by its path from the
// folder's parent ("mc0", "mc0\\SAVE\\garage"); empty when the system tells of none. Windows moves no folder that
// holds one.
Path openElsewhereBelow(const Path& folder);

bool isDiskFull(std::error_code error);
// Why a replacement of the file at `path` failed, for the user: "the disk is full", "a folder of that name is in the
// way", "another program has zrv-start.env open", "permission denied" and the like, never the name of the file that
// was written first.
std::string whyNotWritten(const Path& path, const FileReplacement& replaced);

// Writes and flushes a file that must not exist yet; a failure leaves no part of it.
std::error_code writeNewFile(const Path& path, ByteSpan bytes);

// A file or a folder that is written first and renamed or removed afterwards gets a name that no other writer gives: a
// stem, this process's number, a count of this process's and an ending, as in "zrv-start.env.812-3.tmp". Two writers,
// in one launcher or in two, therefore never share one, and a name that was left behind tells which process made it.
Path ownName(const Path& stem, std::string_view ending);
// Writes and flushes a new file under an own name, which `written` then holds. A name that an earlier process of the
// same number left is passed over, and left alone. A failure leaves no part of the file.
std::error_code writeOwnFile(const Path& stem, std::string_view ending, ByteSpan bytes, Path& written);
// Creates a new folder under an own name, and the folders above it where they are missing, passing over names that
// are taken as writeOwnFile does. Empty, with `error` set for the user, when it cannot be made.
Path createOwnFolder(const Path& stem, std::string& error);

struct OwnName {
    std::string_view stem;
    std::uint32_t process = 0;  // 0: not known
};
// The stem and the process of an own name with this ending, which is compared without case, as Windows compares
// names; nothing for any other name.
std::optional<OwnName> parseOwnName(std::string_view name, std::string_view ending);
// What a replacement of a file (writeFileAtomic, writeFileAtomically, replaceFile) leaves when it is cut off:
// "<file>.<process>-<count>.tmp", or the "<file>.tmp" of launchers before this one, whose process is not known. The
// stem is the file's name; nothing for any other name.
std::optional<OwnName> writeLeftover(std::string_view name);

// Removes the files in `folder` that writers which were cut off left behind: each that `leftBy` tells as one (nothing
// for any other name) whose process no longer runs, and, whatever its process, one older than any writer takes (ten
// minutes). A leftover of a process that runs is its writer's while it is younger. Each removal is tried once and not
// waited for: a file that another program holds stays, for a later sweep.
using LeftoverTeller = std::function<std::optional<OwnName>(std::string_view name)>;
void clearLeftovers(const Path& folder, const LeftoverTeller& leftBy);
// The same for what cut-off replacements of any file in a folder that the launcher shares with the user and other
// programs left (see writeLeftover): only those whose own names tell their writers, and not those of the files named
// in `kept` while that file is missing, as what they hold may then be all that is left of it, which its reader keeps
// beside it (see keepWhatWasLeft).
void clearWriteLeftovers(const Path& folder, const std::vector<std::string>& kept = {});

// Renames a file or a folder, never over another.
std::error_code movePath(const Path& from, const Path& to);

// Renames a file that could not be understood, or that a write would otherwise lose, to "<path>.bad" (or ".bad2" up
// to ".bad10"), so that the user keeps it when a new one is written. When all of those are taken, the oldest of them
// makes room, so that setting aside never starts to fail. True when the path is free afterwards; `keptAs` then names
// the copy, and stays empty when there was nothing to set aside. A folder in the file's place is never moved.
inline constexpr int kMostSetAsideCopies = 10;
bool setAsideBadFile(const Path& path, std::string& error, Path* keptAs = nullptr);

// What is beside a missing file that may hold what it held: its set-aside copies and what cut-off writes of it left
// (of a process that no longer runs, or older than any writer takes), newest first. Each of the latter is first moved
// to a set-aside name, so that the next write of the file does not clear it away as a leftover.
std::vector<Path> keepWhatWasLeft(const Path& path);

// Creates the folder only where nothing is, in one step, so that of two that create it at once one fails.
std::error_code createNewFolder(const Path& folder);

// What is already there, or already gone, is no error.
std::error_code createFolders(const Path& folder);
std::error_code removeFile(const Path& path);  // or an empty folder
std::error_code removeTree(const Path& path);  // links are removed, not followed

std::error_code setWriteTime(const Path& path, FileTime time);

}  // namespace zrvstock
