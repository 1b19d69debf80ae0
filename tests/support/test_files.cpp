#include "support/test_files.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    do {
        path_ = fs::temp_directory_path() / utf8ToPath(format("zrv für Jörg %08x", random()));
    } while (!fs::create_directory(path_));
}

TempFolder::TempFolder(TempFolder&& other) noexcept { path_.swap(other.path_); }

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
    path_.swap(other.path_);
    return *this;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

Path TempFolder::operator/(std::string_view relative) const { return path_ / utf8ToPath(relative).make_preferred(); }

Path putFile(const Path& path, ByteSpan bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    if (!(file << asText(bytes) << std::flush)) throw std::runtime_error{"cannot write " + pathToUtf8(path)};
    return path;
}

Path putFile(const Path& path, std::string_view text) { return putFile(path, asBytes(text)); }

Path copyFile(const Path& from, const Path& to) {
    fs::create_directories(to.parent_path());
    fs::remove(to);
    fs::copy_file(from, to);
    return to;
}

Bytes bytesOf(const Path& path) {
    Bytes bytes(fs::file_size(path));
    std::ifstream file{path, std::ios::binary};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error{"cannot read " + pathToUtf8(path)};
    }
    return bytes;
}

std::string textOf(const Path& path) { return std::string{asText(bytesOf(path))}; }

FolderSnapshot snapshotOf(const Path& folder) {
    FolderSnapshot files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) continue;
        const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
        files[{name.begin(), name.end()}] = bytesOf(entry.path());
    }
    return files;
}

std::vector<std::string> temporaryFilesIn(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : snapshotOf(folder)) {
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

Bytes noise(std::size_t size, unsigned seed) {
    std::mt19937 random{seed};
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

}  // namespace zrvtest
