#include "platform/file_changes.h"

#include <algorithm>

#include "platform/file_seam.h"
#include "platform/native_files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using native::IfPresent;

constexpr std::size_t kLargestWrite = 16 << 20;

struct Failure {
    FileStep step = FileStep::Create;
    std::error_code code;
};

template <class Call>
std::error_code take(FileStep step, const Path& path, Call call) {
    const std::error_code refusal = passFileGate(step, path);
    return refusal ? refusal : call();
}

Path withSuffix(Path path, std::string_view suffix) { return path += utf8ToPath(suffix); }
Path temporarySibling(const Path& path) { return withSuffix(path, ".tmp"); }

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

Failure replaceDurably(const Path& path, ByteSpan bytes) {
    const Path sibling = temporarySibling(path);
    if (const Failure failure = writeToDisk(sibling, bytes, IfPresent::Replace); failure.code) return failure;
    const auto error = take(FileStep::Rename, path, [&] { return native::rename(sibling, path, IfPresent::Replace); });
    if (error) removeFile(sibling);
    return {FileStep::Rename, error};
}

std::string describe(const Failure& failure, const Path& path) {
    if (failure.step == FileStep::Rename) return "cannot replace " + pathToUtf8(path);
    return (failure.step == FileStep::Create ? "cannot write " : "write failed: ") + pathToUtf8(temporarySibling(path));
}

std::string withNumber(const std::string& text, std::error_code code) {
    return format("%s (error %lu)", text, code.value());
}

// Moves the file to the first free one of its set-aside names, or else over the oldest of them. `keptAs` stays empty
// when there is no file.
std::error_code setAside(const Path& path, Path& keptAs) {
    if (isMissing(path)) return {};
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
    const IfPresent ifPresent = free.empty() ? IfPresent::Replace : IfPresent::Fail;
    if (free.empty()) free = oldest;
    const std::error_code code = take(FileStep::Rename, free, [&] { return native::rename(path, free, ifPresent); });
    if (!code) keptAs = free;
    return code;
}

std::string setAsideError(const Path& path, std::error_code code) {
    return withNumber("cannot set aside " + pathToUtf8(path), code);
}

}  // namespace

FileReplacement replaceFile(const Path& path, ByteSpan bytes, bool setAsideOld) {
    createFolders(path.parent_path());
    const Path sibling = temporarySibling(path);
    if (const Failure failure = writeToDisk(sibling, bytes, IfPresent::Replace); failure.code) {
        return {failure.code, describe(failure, path)};
    }
    FileReplacement done;
    if (setAsideOld) {
        if (const std::error_code code = setAside(path, done.setAside)) {
            removeFile(sibling);
            return {code, setAsideError(path, code)};
        }
    }
    // Once the old file has moved, a file that another program writes meanwhile is not replaced either.
    const IfPresent ifPresent = setAsideOld ? IfPresent::Fail : IfPresent::Replace;
    const auto code = take(FileStep::Rename, path, [&] { return native::rename(sibling, path, ifPresent); });
    if (!code) return done;
    removeFile(sibling);
    if (!done.setAside.empty() && !movePath(done.setAside, path)) done.setAside.clear();  // back in its place
    return {code, withNumber(describe({FileStep::Rename, code}, path), code), done.setAside};
}

FileReplacement replaceFile(const Path& path, std::string_view text, bool setAsideOld) {
    return replaceFile(path, asBytes(text), setAsideOld);
}

bool isDiskFull(std::error_code error) { return error == std::errc::no_space_on_device; }

std::string whyNotWritten(const Path& path, const FileReplacement& replaced) {
    const std::error_code error = replaced.failure;
    // A folder in the place of the file or of its sibling gives each system a reason of its own, if any.
    if (isFolder(path)) return "a folder of that name is in the way";
    if (const Path sibling = temporarySibling(path); isFolder(sibling)) {
        return format("a folder named %s is in the way", pathToUtf8(sibling.filename()));
    }
    if (isDiskFull(error)) return "the disk is full";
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

bool writeFileAtomically(const Path& path, ByteSpan bytes, std::string& error) {
    const Failure failure = replaceDurably(path, bytes);
    if (failure.code) error = withNumber(describe(failure, path), failure.code);
    return !failure.code;
}

std::error_code writeNewFile(const Path& path, ByteSpan bytes) {
    return writeToDisk(path, bytes, IfPresent::Fail).code;
}

std::error_code movePath(const Path& from, const Path& to) {
    return take(FileStep::Rename, to, [&] { return native::rename(from, to, IfPresent::Fail); });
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

std::error_code createFolders(const Path& folder) {
    if (!folder.has_relative_path() || isFolder(folder)) return {};
    createFolders(folder.parent_path());  // a parent that cannot be made shows in the next step
    const auto error = take(FileStep::CreateFolder, folder, [&] { return native::createFolder(folder); });
    return error && isFolder(folder) ? std::error_code{} : error;
}

std::error_code removeFile(const Path& path) {
    const auto error = take(FileStep::Remove, path, [&] { return native::remove(path); });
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
