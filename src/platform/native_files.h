// The system's own file calls, one back end each in win32/ and posix/. Only files.cpp and file_changes.cpp use them.
#pragma once

#include <functional>
#include <system_error>

#include "platform/files.h"

namespace zrvstock::native {

using FileHandle = std::intptr_t;

enum class IfPresent { Replace, Fail };

PathInfo inspect(const Path& path);
// Gives `entry` the name of each entry of the folder but "." and "..", as the system spells it, in the system's order.
// A listing makes no path of its own for an entry: in a folder of many thousands, those would be most of its work.
std::error_code listNames(const Path& folder, const std::function<void(const Path::value_type* name)>& entry);
// The identity of the file that the path leads to; an unknown one when it cannot be opened for its attributes.
FileIdentity identify(const Path& path);

// Opens regular files only, and gives notAFile() for a device or a pipe. On failure the handle is left alone.
std::error_code openForReading(const Path& path, FileHandle& file, std::uint64_t& size);
inline std::error_code notAFile() { return std::make_error_code(std::errc::invalid_argument); }
std::error_code create(const Path& path, IfPresent ifPresent, FileHandle& file);
void close(FileHandle file);

// These move up to the span's size and say how many bytes that was.
std::error_code read(FileHandle file, std::uint64_t offset, std::span<std::uint8_t> buffer, std::size_t& count);
std::error_code write(FileHandle file, ByteSpan bytes, std::size_t& count);
std::error_code flush(FileHandle file);

// The new name is on the disk when this returns.
std::error_code rename(const Path& from, const Path& to, IfPresent ifPresent);
// Gives the file `from` a second name, `to`, which must be free: both then lead to the same file. Not every disk
// allows it (FAT, some shares).
std::error_code link(const Path& from, const Path& to);
// A file, a link or an empty folder.
std::error_code remove(const Path& path);
std::error_code createFolder(const Path& path);
std::error_code setWriteTime(const Path& path, FileTime time);

// The path as the system resolves it, through every link, junction and mapped drive, spelt as the file system keeps
// it; empty when the path cannot be opened.
Path finalPath(const Path& path);

// An error of a rename or a removal that another program's hold on one of the files can give, which may well be gone
// a moment later (a virus scanner, an indexer or a backup tool looks at each new file).
bool mayBeHeld(std::error_code error);
// One that only such a hold gives.
bool isHeld(std::error_code error);
// Whether another program has the file open, so that it cannot be replaced; false when the system cannot tell.
bool isOpenElsewhere(const Path& path);

}  // namespace zrvstock::native
