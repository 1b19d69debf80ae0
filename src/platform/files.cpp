#include "platform/files.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/file_seam.h"
#include "platform/native_files.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// A name as the system spells it, in UTF-8; Windows spells it in wide text.
[[maybe_unused]] std::string nameToUtf8(std::wstring_view name) { return wideToUtf8(name); }
[[maybe_unused]] std::string nameToUtf8(std::string_view name) { return std::string{name}; }

}  // namespace

PathInfo inspectPath(const Path& path) {
    if (path.empty()) return {.kind = PathKind::Missing};
    return passFileGate(FileStep::Inspect, path) ? PathInfo{} : native::inspect(path);
}

FileLook lookAtFile(const PathInfo& info, FileTime now) {
    // Longer than any file system's resolution of write times.
    constexpr std::chrono::seconds kSettlesAfter{3};
    // A time far from now, even one ahead of this machine's clock, is not that of a write a moment ago.
    const auto age = now - info.writeTime;
    const bool recent = age < kSettlesAfter && age > -kSettlesAfter;
    return {.kind = info.kind,
            .size = info.size,
            .writeTime = info.writeTime,
            .settled = info.kind == PathKind::Missing || (info.kind != PathKind::Unknown && !recent),
            .identity = info.identity};
}

FileLook lookAtFile(const Path& path) {
    PathInfo info = inspectPath(path);
    if (info.kind == PathKind::File && !info.identity.known()) info.identity = native::identify(path);
    return lookAtFile(info, FileTime::clock::now());
}

Path absolutePath(const Path& path) {
    if (path.empty()) return {};
    std::error_code error;
    const Path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    // A folder given as "ZRV\" or "." ends in a separator, with which Windows' C library does not find it.
    const Path normal = absolute.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

Path resolvedPath(const Path& path) {
    Path absolute = absolutePath(path);
    Path rest;
    for (Path known = absolute; !known.empty(); known = known.parent_path()) {
        noteFileStep(FileStep::Inspect, known);
        if (Path resolved = native::finalPath(known); !resolved.empty())
            return rest.empty() ? resolved : resolved / rest;
        if (!known.has_filename() || known == known.parent_path()) break;
        rest = rest.empty() ? known.filename() : known.filename() / rest;
    }
    return absolute;
}

std::optional<std::vector<FolderEntry>> tryListFolder(const Path& folder, std::error_code* reason) {
    std::error_code error = passFileGate(FileStep::List, folder);
    std::vector<FolderEntry> entries;
    if (!error) {
        // Each entry's path is made from its folder's text at once, which costs far fewer allocations than joining
        // two paths: a listing of a hundred thousand entries makes only what it keeps.
        Path::string_type text = (folder / Path::string_type{}).native();
        const std::size_t folderLength = text.size();
        error = native::listNames(folder, [&](const Path::value_type* name) {
            text.resize(folderLength);
            text += name;
            FolderEntry& entry = entries.emplace_back();
            entry.path = text;
            entry.name = nameToUtf8(std::basic_string_view<Path::value_type>{name});
            static_cast<PathInfo&>(entry) = inspectPath(entry.path);
        });
    }
    if (reason) *reason = error;
    if (error) return std::nullopt;
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::string whyUnlisted(const Path& folder, std::error_code reason) {
    if (native::isHeld(reason) || native::isOpenElsewhere(folder)) return std::string(kOpenElsewhere);
    return reason ? reason.message() : "it broke off part-way";
}

std::vector<FolderEntry> listFolder(const Path& folder) {
    return tryListFolder(folder).value_or(std::vector<FolderEntry>{});
}

std::uint64_t folderSize(const Path& folder, std::uint64_t* count) {
    std::uint64_t size = 0;
    std::uint64_t files = 0;
    for (const FolderEntry& entry : listFolder(folder)) {
        if (entry.kind == PathKind::File) {
            size += entry.size;
            ++files;
        } else if (entry.kind == PathKind::Folder && !entry.isLink) {
            std::uint64_t filesBelow = 0;
            size += folderSize(entry.path, &filesBelow);
            files += filesBelow;
        }
    }
    if (count) *count = files;
    return size;
}

ReadResult readWholeFile(const Path& path, Bytes& bytes, std::uint64_t limit) {
    const InputFile file{path};
    if (!file.isOpen()) return isMissing(path) ? ReadResult::Missing : ReadResult::Unreadable;
    if (file.size() > limit) return ReadResult::TooLarge;
    return file.read(0, file.size(), bytes) ? ReadResult::Ok : ReadResult::Unreadable;
}

ReadResult readWholeFile(const Path& path, std::string& text, std::uint64_t limit) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Bytes bytes;
    const ReadResult result = readWholeFile(path, bytes, limit);
    if (result == ReadResult::Ok) {
        text = asText(bytes).substr(asText(bytes).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    }
    return result;
}

std::string whyUnreadable(const Path& path, ReadResult result, std::uint64_t limit) {
    if (result == ReadResult::Ok) return "";
    if (result == ReadResult::Missing) return "it is not there";
    if (result == ReadResult::TooLarge) return "it is larger than " + formatBytes(limit);
    constexpr const char* kNotAFile = "it is a device or a pipe, not a file";
    const PathKind kind = inspectPath(path).kind;
    if (kind == PathKind::Folder) return "it is a folder";
    if (kind == PathKind::Other) return kNotAFile;
    // Only opening the file tells the system's reason, so it is opened once more. One that broke off while it was
    // being read opens now and has none. Windows tells a device from a file only once it is open.
    const std::error_code reason = InputFile{path}.openError();
    if (native::isHeld(reason)) return std::string(kOpenElsewhere);
    if (reason == native::notAFile()) return kNotAFile;
    return reason ? reason.message() : "it broke off part-way";
}

InputFile::InputFile(const Path& path) {
    openError_ = passFileGate(FileStep::Read, path);
    if (!openError_) openError_ = native::openForReading(path, handle_, size_);
}

InputFile::InputFile(InputFile&& other) noexcept { *this = std::move(other); }

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(size_, other.size_);
    std::swap(openError_, other.openError_);
    return *this;
}

InputFile::~InputFile() {
    if (isOpen()) native::close(handle_);
}

bool InputFile::read(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    if (!isOpen()) return false;
    noteFileStep(FileStep::Read, {});
    for (std::size_t count = 0; !buffer.empty(); offset += count, buffer = buffer.subspan(count)) {
        if (native::read(handle_, offset, buffer, count) || count == 0) return false;
    }
    return true;
}

bool InputFile::read(std::uint64_t offset, std::uint64_t count, Bytes& bytes) const {
    if (offset > size_ || count > size_ - offset) return false;
    Bytes buffer(count);
    if (!read(offset, buffer)) return false;
    bytes = std::move(buffer);
    return true;
}

}  // namespace zrvstock
