/*
 * Gives tests folders of their own and direct file access through the standard library, with
 * failures thrown instead of returned. A TempFolder owns its folder from construction to
 * destruction, and a move hands that ownership on. Snapshots read whole files into a sorted map,
 * and the search for temporary files goes through such a snapshot.
 */
#include "support/test_files.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <vector>

#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {

namespace fs = std::filesystem;

// create_directory returns false for a folder that exists, so another name is drawn and no two
// tests share one. UiDriver::steadyText takes what follows the last space as the folder's tag:
// keep the random part there.
TempFolder::TempFolder() {
    std::random_device random;
    do {
        path_ = fs::temp_directory_path() / utf8ToPath(format("zrv für Jörg %08x", random()));
    } while (!fs::create_directory(path_));
}

// Leaves the other with an empty path, for which the destructor does nothing.
TempFolder::TempFolder(TempFolder&& other) noexcept { path_.swap(other.path_); }

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
    // The folder held until now passes to `other` and goes away with it.
    path_.swap(other.path_);
    return *this;
}

namespace {

// Removes one entry, as a user may be able to: a read-only file is made writable first.
bool removeEntry(const Path& entry) {
    std::error_code error;
    // An entry that is already gone gives false without an error, and counts as removed.
    if (fs::remove(entry, error) || !error) return true;
    fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, error);
    return fs::remove(entry, error) || !error;
}

}  // namespace

// The library's remove_all never ends on Windows when an entry cannot be removed, as one that another thread still
// has open: this walk tries each entry, deepest first, gives a file that is still open a moment, and then leaves it.
TempFolder::~TempFolder() {
    if (path_.empty()) return;
    constexpr int kTries = 40;
    constexpr std::chrono::milliseconds kBetweenTries{50};
    // 40 tries with 39 pauses of 50 ms: after about two seconds it gives up. Each try lists the
    // folder afresh, as files may have come or gone meanwhile.
    for (int tries = 1;; ++tries) {
        std::vector<Path> entries;
        std::error_code error;
        // Lists a folder before its contents, hence the reversed walk below. It does not enter
        // linked folders, so nothing outside is removed. The error codes keep exceptions out of
        // the destructor.
        for (fs::recursive_directory_iterator it{path_, error}, end; !error && it != end; it.increment(error)) {
            entries.push_back(it->path());
        }
        std::vector<Path> left;
        for (const Path& entry : std::ranges::reverse_view(entries)) {
            if (!removeEntry(entry)) left.push_back(entry);
        }
        if (left.empty() && removeEntry(path_)) return;
        if (tries == kTries) {
            for (const Path& entry : left) std::fprintf(stderr, "left behind: %s\n", pathToUtf8(entry).c_str());
            return;
        }
        std::this_thread::sleep_for(kBetweenTries);
    }
}

Path TempFolder::operator/(std::string_view relative) const { return path_ / utf8ToPath(relative).make_preferred(); }

Path putFile(const Path& path, ByteSpan bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    // Without the flush a failed write could show only when the stream closes, where nobody would
    // notice. The file is closed on return, so callers can rename it at once.
    if (!(file << asText(bytes) << std::flush)) throw std::runtime_error{"cannot write " + pathToUtf8(path)};
    return path;
}

Path putFile(const Path& path, std::string_view text) { return putFile(path, asBytes(text)); }

Path copyFile(const Path& from, const Path& to) {
    fs::create_directories(to.parent_path());
    // copy_file refuses a target that exists. `from` and `to` must therefore be different files.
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
        // Relative and with forward slashes on both systems, such as "a/b.txt". Empty folders
        // leave no trace in a snapshot.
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
    // The standard fixes this generator's numbers, so a seed gives the same bytes on every
    // platform.
    std::mt19937 random{seed};
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

}  // namespace zrvtest
