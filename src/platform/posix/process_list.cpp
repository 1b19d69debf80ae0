#include <fstream>
#include <system_error>

#include "platform/system_machine.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

// /proc/<id>/stat reads "id (name) state ...", and the name may hold brackets itself. Empty for a process that
// has ended. The kernel keeps 15 bytes of a name, enough for the game's.
std::string liveProcessName(const Path& folder) {
    std::string stat;
    std::getline(std::ifstream(folder / "stat"), stat);
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(") ");
    if (open == std::string::npos || close == std::string::npos || stat[close + 2] == 'Z') return {};
    return stat.substr(open + 1, close - open - 1);
}

}  // namespace

ProcessList SystemMachine::processes() {
    ProcessList list;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        std::int64_t id = 0;
        if (!parseInt(entry->path().filename().native(), id)) continue;
        const std::string name = liveProcessName(entry->path());
        if (!name.empty()) list.entries.push_back({static_cast<std::uint32_t>(id), name});
    }
    // The launcher itself is always there, so an empty list means that /proc is not mounted.
    list.complete = !error && !list.entries.empty();
    return list;
}

Path SystemMachine::processFile(std::uint32_t id) {
    std::error_code ignored;
    return std::filesystem::read_symlink(Path("/proc") / std::to_string(id) / "exe", ignored);
}

}  // namespace zrvstock
