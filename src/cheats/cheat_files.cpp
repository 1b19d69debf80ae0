/*
 * Names the picture of a cheat card, finds a path that nothing occupies yet, and tells whether the
 * game would list a saved file. Folders are compared as text, but only after comparableFolder has
 * brought both to one form.
 */
#include "cheats/cheat_files.h"

#include "cheats/code_texts.h"
#include "launch/probe.h"
#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// With links resolved, in lower case, and ending in a separator. Empty when the system cannot resolve the folder.
std::string comparableFolder(const Path& folder) {
    std::error_code failure;
    // Resolves the part that exists and keeps the rest, so a folder not yet created can still be
    // compared.
    const Path resolved = std::filesystem::weakly_canonical(folder, failure);
    // The closing separator keeps a folder Photos2 from passing as part of Photos.
    return failure ? std::string() : toLower(pathToUtf8(resolved / ""));
}

}  // namespace

std::string cheatCardFileName(const zrvcheats::Code& code, const CheatSettings& switches) {
    return format("ZRV cheat card - %s.png",
                  isFixedMission(code, switches) ? "Mission Hall (our fix)" : code.shortTitle);
}

Path uniqueFilePath(const Path& folder, std::string_view name, std::string* whyNone) {
    constexpr int kLastNumber = 999;
    // A name without a dot is all stem with an empty extension. The number goes between the two:
    // a.png becomes a (2).png.
    const std::string_view stem = name.substr(0, name.rfind('.'));
    const std::string_view extension = name.substr(stem.size());
    const auto numbered = [&](int number) {
        return number == 1 ? std::string(name) : format("%s (%d)%s", stem, number, extension);
    };
    for (int number = 1; number <= kLastNumber; ++number) {
        Path path = folder / utf8ToPath(numbered(number));
        const PathKind kind = inspectPath(path).kind;
        if (kind == PathKind::Missing) return path;
        if (kind == PathKind::Unknown) {
            if (whyNone) {
                *whyNone = format("the launcher cannot tell whether %s is there, as the folder cannot be looked at: "
                                  "check that it may read that folder",
                                  pathToUtf8(path.filename()));
            }
            return {};
        }
    }
    if (whyNone) {
        *whyNone =
            format("every name from %s to %s is taken: move some of them elsewhere", name, numbered(kLastNumber));
    }
    return {};
}

bool gameWouldList(const Path& file, const Path& photosFolder) {
    const std::string stick = comparableFolder(photosFolder);
    // Every text starts with an empty one, so an unresolved photos folder has to be refused first.
    // Only the start is compared, so subfolders count as well.
    return !stick.empty() && comparableFolder(file.parent_path()).starts_with(stick) &&
           isDosFileName(pathToUtf8(file.filename()));
}

}  // namespace zrvstock
