// Looking at files and reading them. Nothing here throws, and "not there" is never confused with "cannot tell".
#pragma once

#include <limits>
#include <optional>
#include <system_error>

#include "util/types.h"

namespace zrvstock {

enum class PathKind {
    Missing,
    File,
    Folder,
    Other,    // a device or a pipe
    Unknown,  // the system would not say: something may well be there
};

// Which file a path leads to: another file moved into its place has another identity, whatever its size and time.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;  // none: not known
    bool known() const { return index != 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Two identities tell different files apart only when both are known.
inline bool sameIdentity(const FileIdentity& one, const FileIdentity& other) {
    return !one.known() || !other.known() || one == other;
}

struct PathInfo {
    PathKind kind = PathKind::Unknown;
    std::uint64_t size = 0;
    FileTime writeTime;
    bool isLink = false;    // the other fields then describe its target
    FileIdentity identity;  // of a file, where the look at it tells it at no extra cost
};

PathInfo inspectPath(const Path& path);
inline bool isFile(const Path& path) { return inspectPath(path).kind == PathKind::File; }
inline bool isFolder(const Path& path) { return inspectPath(path).kind == PathKind::Folder; }
// Something is there, and not "cannot tell".
inline bool isPresent(const PathInfo& info) { return info.kind != PathKind::Missing && info.kind != PathKind::Unknown; }
inline bool isPresent(const Path& path) { return isPresent(inspectPath(path)); }
inline bool isMissing(const Path& path) { return inspectPath(path).kind == PathKind::Missing; }

// How a file looked, without reading it, to tell whether another program has changed it since. A file system keeps
// write times to a resolution of its own (two seconds on FAT), so a look counts only once the file's time is further
// from now than that resolution: a rewrite of the same size in the same moment is then never missed.
struct FileLook {
    PathKind kind = PathKind::Unknown;
    std::uint64_t size = 0;
    FileTime writeTime;
    bool settled = false;
    FileIdentity identity;

    // False also while this look has not settled: the file may have changed unseen.
    bool sameFile(const PathInfo& now) const {
        return settled && kind == now.kind && size == now.size && writeTime == now.writeTime &&
               sameIdentity(identity, now.identity);
    }
    bool sameFile(const FileLook& now) const {
        return sameFile(
            PathInfo{.kind = now.kind, .size = now.size, .writeTime = now.writeTime, .identity = now.identity});
    }
};
FileLook lookAtFile(const PathInfo& info, FileTime now);  // as a look at `now` would find it
// With the file's identity, which on Windows takes a look of its own at a file.
FileLook lookAtFile(const Path& path);

// Against the current folder, without "." and "..". An empty path stays empty.
Path absolutePath(const Path& path);

// The one path that every way to the same file or folder leads to, as the system resolves it: through links,
// junctions and mapped drives, and spelt as the file system keeps it. A path that is not there is resolved as far as
// it goes, and the rest added as it stands.
Path resolvedPath(const Path& path);

struct FolderEntry : PathInfo {
    Path path;
    std::string name;
};

// Sorted by name. Nothing when the folder is missing or could not be read to its end.
std::optional<std::vector<FolderEntry>> tryListFolder(const Path& folder, std::error_code* reason = nullptr);
// What whyUnlisted and whyUnreadable say of a file or a folder that another program holds open.
inline constexpr std::string_view kOpenElsewhere = "another program has it open";
// Why such a listing failed, for the user: "another program has it open", the system's reason and the like.
std::string whyUnlisted(const Path& folder, std::error_code reason);
// For listings in which such a folder may as well be empty.
std::vector<FolderEntry> listFolder(const Path& folder);

// The size and number of the files below a folder, as far as they can be seen. Links to folders are not followed.
std::uint64_t folderSize(const Path& folder, std::uint64_t* count = nullptr);

enum class ReadResult { Ok, Missing, Unreadable, TooLarge };

inline constexpr std::uint64_t kDefaultReadLimit = 1ULL << 30;

// All of these leave their output alone unless the whole file was read. Texts lose their byte-order mark.
ReadResult readWholeFile(const Path& path, Bytes& bytes, std::uint64_t limit = kDefaultReadLimit);
ReadResult readWholeFile(const Path& path, std::string& text, std::uint64_t limit = kDefaultReadLimit);
inline bool readFile(const Path& path, Bytes& bytes) { return readWholeFile(path, bytes) == ReadResult::Ok; }
inline bool readTextFile(const Path& path, std::string& text) { return readWholeFile(path, text) == ReadResult::Ok; }
// Why such a read failed, for the user: "it is a folder", "it is larger than 1 MB", "another program has it open", the
// system's reason and the like.
std::string whyUnreadable(const Path& path, ReadResult result, std::uint64_t limit = kDefaultReadLimit);

// A file read in pieces, such as a disc image. Other programs may go on writing it.
class InputFile {
public:
    InputFile() = default;
    explicit InputFile(const Path& path);
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    ~InputFile();

    bool isOpen() const { return handle_ != kClosed; }
    std::uint64_t size() const { return size_; }
    std::error_code openError() const { return openError_; }  // why it is not open

    // False unless all of the range was read. The second form checks the range before it sizes the buffer.
    bool read(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    bool read(std::uint64_t offset, std::uint64_t count, Bytes& bytes) const;

private:
    static constexpr std::intptr_t kClosed = -1;

    std::intptr_t handle_ = kClosed;
    std::uint64_t size_ = 0;
    std::error_code openError_;
};

}  // namespace zrvstock
