#include <unistd.h>

#include <fstream>
#include <sstream>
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

// The whole seconds since 1970 at which the machine started, from the "btime" line of /proc/stat.
std::optional<std::uint64_t> bootTime() {
    std::ifstream stat("/proc/stat");
    for (std::string line; std::getline(stat, line);) {
        std::int64_t seconds = 0;
        if (line.starts_with("btime ") && parseInt(std::string_view(line).substr(6), seconds) && seconds > 0) {
            return static_cast<std::uint64_t>(seconds);
        }
    }
    return std::nullopt;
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

// The 22nd field of /proc/<id>/stat is the start in clock ticks after the boot; the fields are counted after the
// name, which may hold blanks.
std::optional<std::uint64_t> SystemMachine::processStartTime(std::uint32_t id) {
    std::string stat;
    std::getline(std::ifstream(Path("/proc") / std::to_string(id) / "stat"), stat);
    const std::size_t close = stat.rfind(") ");
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 2));
    std::string state;
    fields >> state;
    if (state == "Z" || state == "X") return std::nullopt;
    std::string skipped;
    for (int field = 4; field < 22; ++field) fields >> skipped;
    std::uint64_t ticks = 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const std::optional<std::uint64_t> boot = bootTime();
    if (!(fields >> ticks) || ticksPerSecond <= 0 || !boot) return std::nullopt;
    return *boot * 1000 + ticks * 1000 / static_cast<std::uint64_t>(ticksPerSecond);
}

}  // namespace zrvstock
