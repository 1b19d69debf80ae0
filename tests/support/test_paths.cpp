/*
 * Turns the source and build folders, compiled in as macros, into absolute paths that also hold
 * under Wine.
 */
#include "support/test_paths.h"

#include "platform/files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

// Under Wine the build machine's folders are drive Z.
Path onBuildMachine(const std::string& path) {
    // A Windows program gets a path with a leading slash here: "/src/zrv" becomes "Z:/src/zrv".
    const bool underWine = kOnWindows && path.starts_with('/');
    return absolutePath(utf8ToPath(underWine ? "Z:" + path : path));
}

}  // namespace

Path sourceFolder() { return onBuildMachine(ZRV_SOURCE_DIR); }

Path launcherProgram() { return onBuildMachine(ZRV_BINARY_DIR "/ZRVZizazuvirudoz" ZRV_SUFFIX); }

Path testProgram(std::string_view name) {
    return onBuildMachine(ZRV_BINARY_DIR "/tests/" + std::string{name} + ZRV_SUFFIX);
}

}  // namespace zrvtest
