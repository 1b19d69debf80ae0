#include "platform/program_search.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// That folder holds stubs which open the Store instead of running the program.
bool isStoreStub(const Path& candidate) {
    return std::ranges::any_of(candidate,
                               [](const Path& part) { return equalsNoCase(pathToUtf8(part), "windowsapps"); });
}

}  // namespace

Path searchFolders(std::string_view folders, char separator, std::span<const std::string_view> names) {
    const std::vector<std::string> list = split(folders, separator);
    for (const std::string_view name : names) {
        for (const std::string& folder : list) {
            // A relative entry would run whatever lies in the folder that the launcher was started from.
            Path candidate = utf8ToPath(folder) / utf8ToPath(name);
            if (candidate.is_absolute() && !isStoreStub(candidate) && isFile(candidate)) return candidate;
        }
    }
    return {};
}

}  // namespace zrvstock
