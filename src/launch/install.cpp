/*
 * Works out where the game is installed, which program to run and whether a disc image fits.
 * placeInstall sets the paths, lookAtRoot asks the disk about them and locateProgram picks the
 * program; all of them fill the same InstallPaths, so placing must come first. readCoreElf follows
 * the look, since it goes by coreElfFound. The rest derives folders and the log's path from those
 * fields, checks disc images, and turns a file's size and write time into a stamp that shows a
 * change.
 */
#include "launch/install.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>

#include "launch/build_kit.h"
#include "platform/files.h"
#include "util/crc32.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr int kFoldersClimbed = 7;  // the launcher's own and six above it

// The ISO 9660 primary volume descriptor is the 2048-byte sector 16.
constexpr std::uint64_t kDescriptorOffset = 0x8000;
constexpr std::size_t kDescriptorSize = 2048;
// An octal escape ends after three digits, so this is a byte of value 1 followed by "CD001", six
// bytes in all.
constexpr std::string_view kDescriptorStart = "\001CD001";
constexpr std::string_view kGameVolumeId = "ZORVANEVOL01";

constexpr std::string_view kUsualProgram = "Zorvane.exe";

Path coreElfUnder(const Path& root) { return root / "game" / "CORE.elf"; }

// A build kit beside the launcher settles the root before any climbing, as no CORE.elf need exist
// yet. When nothing is found the launcher's own folder is the root.
Path findRoot(const Path& launcherFolder) {
    if (isFile(launcherFolder / kBuildKitFolder / kBuildKitProgram)) return launcherFolder;
    Path folder = launcherFolder;
    // The parent of a drive's root is that root again, so the count is what ends the climb there.
    for (int i = 0; i < kFoldersClimbed; ++i, folder = folder.parent_path()) {
        if (isPresent(coreElfUnder(folder))) return folder;
    }
    return launcherFolder;
}

std::int64_t nanosecondsSince1970(const PathInfo& file) {
    if (file.kind != PathKind::File) return 0;
    const auto sinceEpoch = std::chrono::file_clock::to_sys(file.writeTime).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
}

void lookAtRoot(InstallPaths& install) {
    install.rootMissing = isMissing(install.root);
    install.coreElfFound = isFile(install.coreElfPath);
    install.looking = false;
}

// With an error code given, equivalent returns false for a folder that does not exist instead of
// throwing.
bool isSameFolder(const Path& first, const Path& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace

// Touches the disk for the root only when `root` is empty and findRoot must search. `looking`
// stays true until lookAtRoot has run, and the program counts as not found until useProgram has
// checked it.
void placeInstall(InstallPaths& install, const Path& launcherFolder, const Path& root, const Path& settings) {
    install.launcherFolder = launcherFolder;
    install.root = root.empty() ? findRoot(launcherFolder) : absolutePath(root);
    install.coreElfPath = coreElfUnder(install.root);
    install.gameFolder = install.coreElfPath.parent_path();
    install.settingsPath = settings.empty() ? install.root / "zrv-start.env" : absolutePath(settings);
    install.programPath = install.root / kUsualProgram;
    install.programFound = false;
    install.looking = true;
    install.coreElfRead = false;
}

void locateInstall(InstallPaths& install, const Path& launcherFolder, const Path& root, const Path& settings) {
    placeInstall(install, launcherFolder, root, settings);
    lookAtRoot(install);
}

void lookAtInstall(InstallPaths& install, const Path& requested, const Path& stored) {
    lookAtRoot(install);
    locateProgram(install, requested, stored);
}

// coreElfRead says that reading was tried, not that it worked. A failure leaves size and checksum
// at 0, and a problem is noted only for a file that the look had found: a missing one is no read
// error.
void readCoreElf(InstallPaths& install) {
    install.coreElfRead = true;
    install.coreElfSize = 0;
    install.coreElfCrc = 0;
    install.coreElfProblem.clear();
    Bytes code;
    const ReadResult read = readWholeFile(install.coreElfPath, code, kLargestCoreElf);
    if (read == ReadResult::Ok) {
        install.coreElfSize = code.size();
        install.coreElfCrc = crc32(code);
    } else if (install.coreElfFound) {
        install.coreElfProblem = whyUnreadable(install.coreElfPath, read, kLargestCoreElf);
    }
}

void locateProgram(InstallPaths& install, const Path& requested, const Path& stored) {
    const Path usual = install.root / kUsualProgram;
    const Path buildOutput = install.root / "recomp" / "out";
    // The order is the ranking: the requested program, the stored one, then the usual places. If
    // none is a file, the usual path is kept with programFound false, so there is still a path to
    // name.
    const std::array candidates{absolutePath(requested),
                                stored,
                                usual,
                                install.root / "ZRV.exe",
                                install.launcherFolder / "ZRV.exe",
                                buildOutput / "zrv-msvc" / "kirxRuntime" / "ZRV.exe",
                                buildOutput / "zrv-msvc-stock" / "kirxRuntime" / "ZRV.exe"};
    const auto found = std::ranges::find_if(candidates, isFile);
    useProgram(install, found == candidates.end() ? usual : *found);
}

void useProgram(InstallPaths& install, const Path& program) {
    install.programPath = program;
    install.programFound = isFile(program);
    // A program directly in the root makes a package; one in recomp/out below it makes a
    // development tree.
    install.isPackage = isSameFolder(absolutePath(program).parent_path(), install.root);
    install.installKind = install.isPackage ? "Package" : "development tree";
}

// Everything in "disc" goes before "Game iso", and the first match in the folder's listing wins.
// Extensions are compared in lower case, so "GAME.ISO" counts too. Empty when there is none.
Path findDiscImage(const Path& root) {
    for (const char* folder : {"disc", "Game iso"}) {
        for (const FolderEntry& entry : listFolder(root / folder)) {
            const std::string extension = toLower(pathToUtf8(entry.path.extension()));
            if (entry.kind == PathKind::File && (extension == ".iso" || extension == ".bin")) return entry.path;
        }
    }
    return {};
}

DiscCheck checkDisc(const std::string& path, std::optional<std::uint64_t> retailSize) {
    DiscCheck check;
    check.path = path;
    const PathInfo file = inspectPath(utf8ToPath(path));
    check.exists = file.kind == PathKind::File;
    if (!check.exists) return check;

    check.size = file.size;
    check.sizeChecked = retailSize.has_value();
    // Comparing with an empty optional gives false, so sizeMatches means something only where
    // sizeChecked is true.
    check.sizeMatches = file.size == retailSize;
    if (Bytes descriptor; InputFile(utf8ToPath(path)).read(kDescriptorOffset, kDescriptorSize, descriptor)) {
        check.isIso9660 = asText(descriptor).starts_with(kDescriptorStart);
        // Any other file has no volume name, only bytes where an image would have one.
        if (check.isIso9660) check.volumeId = trim(asText(descriptor).substr(40, 32));
        // The name was trimmed above because the 32-byte field is padded with spaces.
        check.volumeIdMatches = check.isIso9660 && check.volumeId == kGameVolumeId;
    }
    return check;
}

Path programFolder(const InstallPaths& install) {
    return install.programFound ? absolutePath(install.programPath).parent_path() : install.root;
}

Path gameLogPath(const InstallPaths& install) {
    return install.root / "logs" / (install.isPackage ? "zrv.log" : "launcher-play.log");
}

std::int64_t writeStamp(const Path& file) { return nanosecondsSince1970(inspectPath(file)); }

std::string programStamp(const InstallPaths& install) {
    return install.programFound ? programStamp(install, inspectPath(install.programPath)) : "none";
}

std::string programStamp(const InstallPaths& install, const PathInfo& program) {
    if (!install.programFound) return "none";
    // A program that has gone since it was found gets the largest size and time 0, which sets it
    // apart from an empty file, whose size is 0.
    const std::uint64_t size = program.kind == PathKind::File ? program.size : UINT64_MAX;
    return format("%llu-%lld", size, nanosecondsSince1970(program));
}

}  // namespace zrvstock
