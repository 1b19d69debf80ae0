// Where the game's files are, and whether the disc image is the right one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

struct InstallPaths {
    Path launcherFolder;
    Path root;
    Path gameFolder;
    Path coreElfPath;
    Path programPath;  // the name to show the user when no program was found
    Path settingsPath;
    bool isPackage = false;    // the game program lies directly in the root
    std::string installKind;   // "Package" or "development tree"
    bool rootMissing = false;  // nothing is there by the root's name
    bool coreElfFound = false;
    bool programFound = false;
    // The root, CORE.elf and the program are being looked for, and nothing is known of them yet: on a slow share each
    // look waits, and the window starts before they are in.
    bool looking = false;
    bool coreElfRead = false;  // its size and checksum are known, or why not
    std::uint64_t coreElfSize = 0;
    std::uint32_t coreElfCrc = 0;
    std::string coreElfProblem;  // why a CORE.elf that is there has no size and checksum
};

// The game's program for the console is a few megabytes, to fit the console's memory.
inline constexpr std::uint64_t kLargestCoreElf = 64 << 20;

struct DiscCheck {
    std::string path;
    bool exists = false;
    bool sizeMatches = false;  // stays false while the retail size is unknown
    bool sizeChecked = false;  // the retail size is known and was compared
    bool isIso9660 = false;
    bool volumeIdMatches = false;
    std::uint64_t size = 0;
    std::string volumeId;
    bool checking = false;  // the image is being looked at, and nothing else is known yet

    // Every check that could be made has passed.
    bool isExpectedImage() const { return exists && volumeIdMatches && (sizeMatches || !sizeChecked); }
};

// Fills in the paths of the root, the game files and the settings, and looks at nothing else. `root` and `settings` are
// the user's choices, if any; without a root of the user's, the folders above the launcher are looked at for it: the
// settings file is the one in it.
void placeInstall(InstallPaths& install, const Path& launcherFolder, const Path& root, const Path& settings);

// placeInstall, and whether the root and CORE.elf are there.
void locateInstall(InstallPaths& install, const Path& launcherFolder, const Path& root, const Path& settings);

// Whether the root and CORE.elf of a placed install are there, and its game program (locateProgram).
void lookAtInstall(InstallPaths& install, const Path& requested, const Path& stored);

// The size and checksum of game\CORE.elf. It reads up to 64 MB: beside the frames.
void readCoreElf(InstallPaths& install);

// Picks the game program: the one asked for, the one stored in the settings, or one from its usual places.
void locateProgram(InstallPaths& install, const Path& requested, const Path& stored);

// Makes `program` the one that Play starts, and tells the kind of install from where it lies.
void useProgram(InstallPaths& install, const Path& program);

// The first .iso or .bin file in the install's disc folders; empty without one.
Path findDiscImage(const Path& root);

DiscCheck checkDisc(const std::string& path, std::optional<std::uint64_t> retailSize);

// Where the game looks for what lies beside it; the root while there is no program.
Path programFolder(const InstallPaths& install);

// Where the game's output ends up: it writes its own log in a package, and we capture it in a development tree.
Path gameLogPath(const InstallPaths& install);

// A file's last-write time in nanoseconds since 1970; 0 when it cannot be read.
std::int64_t writeStamp(const Path& file);

// Identifies the program file by size and write time; "none" without a program.
std::string programStamp(const InstallPaths& install);
// The same from a look at the program's file that was taken elsewhere.
std::string programStamp(const InstallPaths& install, const PathInfo& program);

}  // namespace zrvstock
