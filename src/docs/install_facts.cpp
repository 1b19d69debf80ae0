/*
 * Turns the state of an install search and of a disc check into short texts to show. Each function
 * tests the states in order, from still pending to known, and returns at the first that applies,
 * so a field is read only after the flags that give it a meaning. Keep that order when adding a
 * state.
 */
#include "docs/install_facts.h"

#include "util/format.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kNotFound = "not found";
constexpr const char* kNotLookedAt = "not looked at yet";

}  // namespace

std::string layoutFact(const InstallPaths& install) {
    if (install.looking) return kNotLookedAt;
    return install.installKind +
           (install.isPackage ? " (started without arguments)" : " (CORE.elf passed, settings as variables)");
}

std::string programFact(const InstallPaths& install, const PathInfo& look) {
    if (install.looking) return kNotLookedAt;
    if (!install.programFound) return kNotFound;
    const std::string path = relativePathUtf8(install.programPath, install.root);
    // Until a look has given a kind there is no size to show, so the path stands alone.
    return look.kind == PathKind::Unknown ? path : path + " · " + formatBytes(look.size);
}

std::string coreElfFact(const InstallPaths& install, std::optional<std::uint32_t> buildCrc) {
    if (install.looking) return kNotLookedAt;
    if (!install.coreElfFound) return kNotFound;
    if (!install.coreElfRead) return "not read yet";
    if (!install.coreElfProblem.empty()) return "cannot be read (" + install.coreElfProblem + ")";
    // The CRC is padded to eight digits, so 0x1a2b reads 00001a2b. An empty `buildCrc` equals no
    // number, so the suffix is then left out.
    return format("%s · CRC-32 %08x%s", formatBytes(install.coreElfSize), install.coreElfCrc,
                  install.coreElfCrc == buildCrc ? " (the build's)" : "");
}

std::string discFact(const DiscCheck& disc) {
    if (disc.checking) return "being checked";
    if (!disc.exists) return kNotFound;
    if (disc.isExpectedImage()) return "Zorvane (USA), KVRA-40215";
    // The size is named as a possible cause only when it was compared.
    return disc.sizeChecked ? "found (unexpected size or volume)" : "found (unexpected volume)";
}

}  // namespace zrvstock
