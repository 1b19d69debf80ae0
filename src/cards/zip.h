// The zip archives that hold folder-card backups: stored or deflated entries with UTF-8 names, and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

// The reader refuses what no memory card could hold.
inline constexpr std::size_t kZipMaxEntries = 8192;
inline constexpr std::size_t kZipMaxUnpackedBytes = 64 << 20;

struct ZipEntry {
    std::string name;  // parts separated by "/"
    Bytes bytes;
    FileTime time{};  // zero: the time of writing. The reader leaves it zero.

    bool isFolder() const { return name.ends_with('/'); }
};

// True when the name cannot lead out of the folder that the archive is unpacked in.
bool isSafeZipName(std::string_view name);

// The archive in memory. A failure leaves the output as it was.
bool packZip(const std::vector<ZipEntry>& entries, Bytes& archive, std::string& error);
bool unpackZip(ByteSpan archive, std::vector<ZipEntry>& entries, std::string& error);

// The archive as a file. A failure leaves an earlier file, or the entries, as they were.
bool writeZip(const Path& path, const std::vector<ZipEntry>& entries, std::string& error);
bool readZip(const Path& path, std::vector<ZipEntry>& entries, std::string& error);

}  // namespace zrvstock
