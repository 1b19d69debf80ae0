// Files for tests. These go around the file seam, and throw when they fail.
#pragma once

#include <map>

#include "support/test_paths.h"

namespace zrvtest {

// A fresh folder that goes away with this object. Its name holds a space and non-ASCII letters, as a user's may.
class TempFolder {
public:
    TempFolder();
    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&& other) noexcept;
    ~TempFolder();

    const Path& path() const { return path_; }
    // Takes a relative UTF-8 path with forward slashes.
    Path operator/(std::string_view relative) const;

private:
    Path path_;
};

// These create missing folders and return the path.
Path putFile(const Path& path, ByteSpan bytes);
Path putFile(const Path& path, std::string_view text);
Path copyFile(const Path& from, const Path& to);  // a program stays executable

Bytes bytesOf(const Path& path);
std::string textOf(const Path& path);

// Every file below a folder, by its relative name with forward slashes. Empty when there is no such folder.
using FolderSnapshot = std::map<std::string, Bytes>;
FolderSnapshot snapshotOf(const Path& folder);
// The relative names of the files below a folder that end in ".tmp", as a write that is under way or was cut off
// leaves them.
std::vector<std::string> temporaryFilesIn(const Path& folder);

// Repeatable bytes that do not compress.
Bytes noise(std::size_t size, unsigned seed = 1);

}  // namespace zrvtest
