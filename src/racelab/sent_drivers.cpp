#include "racelab/sent_drivers.h"

#include <charconv>

#include "racelab/folders.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::string_view kHeader = "zrv-ai-drivers ";
constexpr std::string_view kCarLine = "car ";

// "car 2 Name of the driver". A line with a blank but no name after its number takes the name away.
void readCarLine(std::string_view line, SentDriverNames& names) {
    if (!line.starts_with(kCarLine)) return;
    line.remove_prefix(kCarLine.size());
    std::size_t car = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), car);
    const std::size_t blank = line.find(' ');
    if (error != std::errc{} || end == line.data() || blank == std::string_view::npos) return;
    if (car >= 1 && car < names.size()) names[car] = trim(line.substr(blank));
}

}  // namespace

std::optional<SentDriverNames> parseSentDrivers(std::string_view text) {
    SentDriverNames names;
    bool headerSeen = false;
    for (const std::string& untrimmed : split(text, '\n')) {
        std::string_view line = untrimmed;
        while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (headerSeen) {
            readCarLine(line, names);
        } else if (const std::string whole = trim(line); !whole.empty() && !whole.starts_with('#')) {
            if (!whole.starts_with(kHeader)) return std::nullopt;
            headerSeen = true;
        }
    }
    if (!headerSeen) return std::nullopt;
    return names;
}

bool readSentDrivers(SentDriversFile& file, const Path& root) {
    // Looked at before it is read, so that a change in between shows at the next look.
    const Path path = raceLabAiLinesPath(root);
    const FileLook look = lookAtFile(path);
    if (file.everRead && file.look.sameFile(look)) return false;

    std::string text;
    const ReadResult read = readWholeFile(path, text, kLargestAiLinesFile);
    file.names = read == ReadResult::Ok ? parseSentDrivers(text) : std::nullopt;
    file.problem.clear();
    if (read != ReadResult::Ok && read != ReadResult::Missing) {
        file.problem = format("%s cannot be read (%s)", pathToUtf8(path.filename()),
                              whyUnreadable(path, read, kLargestAiLinesFile));
    }
    // One that another program holds may be read at the next look, though it looks the same.
    file.look = read == ReadResult::Unreadable ? FileLook{} : look;
    file.everRead = true;
    return true;
}

}  // namespace zrvstock
